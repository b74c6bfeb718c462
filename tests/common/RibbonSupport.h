// Clicking the main window's ribbon as the button bar reports a click: by the
// labels the user reads, or by the button's id.
#pragma once

#include <gtest/gtest.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>

#include <vector>

namespace testsupport {

// The button bars of a ribbon page, panel by panel.
inline std::vector<wxRibbonButtonBar*> ButtonBarsOf(wxRibbonPage* page) {
  std::vector<wxRibbonButtonBar*> bars;
  for (wxWindow* panel : page->GetChildren())
    if (auto* ribbonPanel = dynamic_cast<wxRibbonPanel*>(panel))
      for (wxWindow* child : ribbonPanel->GetChildren())
        if (auto* bar = dynamic_cast<wxRibbonButtonBar*>(child)) bars.push_back(bar);
  return bars;
}

// The label a button shows (kept as its client data).
inline wxString RibbonButtonLabel(wxRibbonButtonBar* bar, size_t i) {
  auto* data = dynamic_cast<wxStringClientData*>(bar->GetItemClientObject(bar->GetItem(i)));
  return data ? data->GetData() : wxString();
}

// The id of the button with this label on the page with this label, and its
// bar; wxID_NONE when there is none.
inline int FindRibbonButton(wxRibbonBar* ribbon, const wxString& pageLabel,
                            const wxString& buttonLabel, wxRibbonButtonBar** barOut = nullptr) {
  for (size_t p = 0; p < ribbon->GetPageCount(); ++p) {
    if (ribbon->GetPage(p)->GetLabel() != pageLabel) continue;
    for (wxRibbonButtonBar* bar : ButtonBarsOf(ribbon->GetPage(p)))
      for (size_t i = 0; i < bar->GetButtonCount(); ++i)
        if (RibbonButtonLabel(bar, i) == buttonLabel) {
          if (barOut) *barOut = bar;
          return bar->GetItemId(bar->GetItem(i));
        }
  }
  return wxID_NONE;
}

// Clicks the button with this label on the page with this label through its
// bar; false when the click was not handled.
inline bool ClickRibbon(wxRibbonBar* ribbon, const wxString& pageLabel,
                        const wxString& buttonLabel) {
  wxRibbonButtonBar* bar = nullptr;
  const int id = FindRibbonButton(ribbon, pageLabel, buttonLabel, &bar);
  if (id == wxID_NONE) {
    ADD_FAILURE() << "no ribbon button " << pageLabel << "/" << buttonLabel;
    return false;
  }
  wxRibbonButtonBarEvent event(wxEVT_RIBBONBUTTONBAR_CLICKED, id, bar, bar->GetItemById(id));
  event.SetEventObject(bar);
  return bar->ProcessWindowEvent(event);
}

// Sends the click of the button with this id to the window that holds the
// ribbon, as the bar reports it; false when the window did not handle it.
inline bool ClickRibbonButton(wxWindow* window, wxRibbonBar* ribbon, long buttonId) {
  wxRibbonButtonBarEvent event(wxEVT_RIBBONBUTTONBAR_CLICKED, buttonId);
  event.SetEventObject(ribbon);
  return window->ProcessWindowEvent(event);
}

}  // namespace testsupport
