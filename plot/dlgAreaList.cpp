/*
 * Reuses the track-and-curve picker for area fills.
 */
#include "dlgAreaList.h"

#include <wx/stattext.h>

#include "ListChoice.h"

dlgAreaList::dlgAreaList(wxWindow* parent, wxWindowID id) : dlgCurveList(parent, id) {
  StaticText2->SetLabel("Area");
}

void dlgAreaList::FillSecondList() {
  const int t = Choice1->GetSelection();
  // No chosen track (-1), or one beyond the layout, lists no areas.
  const bool known = t >= 0 && t < static_cast<int>(layout.tracks.size());
  FillSecondListWith("Area-", known ? layout.tracks[t].nArea : 0);
}
