// A page's state carried through the project to a fresh page of its kind.
#pragma once

#include <wx/window.h>

#include "Project.h"

namespace testsupport {

template <typename Page>
struct StoredRoundTrip {
  Project saved;  // what the page stored
  Project again;  // what the fresh page stored after restoring from it
  Page* fresh = nullptr;
};

// Stores the page's state into a copy of the project, makes a fresh page on
// parent over the same project, restores it from that copy and stores it
// again. The caller destroys the fresh page.
template <typename Page>
StoredRoundTrip<Page> StoreAndRestoreFresh(const Page& page, Project& project, wxWindow* parent) {
  StoredRoundTrip<Page> trip{project, project, nullptr};
  page.StoreState(trip.saved);
  trip.fresh = new Page(parent);
  trip.fresh->RefreshLists(&project);
  trip.fresh->RestoreState(trip.saved);
  trip.fresh->StoreState(trip.again);
  return trip;
}

}  // namespace testsupport
