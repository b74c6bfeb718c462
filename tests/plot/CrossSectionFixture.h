// Wells, logs, templates and zones for the cross-section tests, and the
// answers that fill the item dialog as a user would.
#pragma once

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <vector>

#include "ControlSupport.h"
#include "CrossSectionModel.h"
#include "ModalSupport.h"
#include "PlotFixtures.h"
#include "Project.h"
#include "dlgCrossSection.h"

namespace crossfixture {

using namespace plotfixture;

// A log named name with DEPT from top to bottom every 10 and a GR curve.
inline LasLog RangeLog(const wxString& name, double top, double bottom) {
  LasLog log = MakeLog(top, bottom, 10, {{"GR", Constant(50)}});
  log.SetName(name);
  return log;
}

// One log track from x 0 over trackWidth, without curves.
inline Template TrackTemplate(const wxString& name, double trackWidth, double scale) {
  Template t = MakeTemplate(scale);
  t.SetName(name);
  AddTrack(t, LogTrack(0, trackWidth));
  return t;
}

// The whole section drawn at its own size, as an export writes it; an
// invalid image when there is nothing to draw.
inline wxImage SectionImage(CrossSectionModel& model) {
  const wxSize size = model.SectionSize();
  if (size.x <= 0 || size.y <= 0) return wxImage();
  wxBitmap bitmap(size);
  model.RenderPart(bitmap, wxRect(size), 1, 1, false);
  return bitmap.ConvertToImage();
}

inline Zone ColouredZone(const wxString& name, const wxString& colour) {
  Zone zone(name);
  zone.SetColour(colour);
  zone.SetLineWidth(2);
  return zone;
}

// Wells W1..Wn, each with one log of that depth range, and templates T1
// (track 200 wide, scale 500) and T2 (track 300 wide, scale 250).
inline Project Wells(const std::vector<std::pair<double, double>>& ranges) {
  Project project;
  for (size_t i = 0; i < ranges.size(); ++i) {
    Well well(wxString::Format("W%zu", i + 1));
    well.logs.push_back(
        RangeLog(wxString::Format("L%zu", i + 1), ranges[i].first, ranges[i].second));
    project.wells.push_back(well);
  }
  project.templates = {TrackTemplate("T1", 200, 500), TrackTemplate("T2", 300, 250)};
  return project;
}

// How a test answers the item dialog. Positions of -1 leave a choice as the
// dialog shows it; texts that are empty leave the text as it is.
struct ItemAnswer {
  wxString name;
  int well = -1;
  int log = -1;
  int templ = -1;
  int package = -1;
  int custom = -1;  // -1 keep, 0 untick, 1 tick
  wxString top;
  wxString bottom;
  int result = wxID_OK;
};

// What the dialog showed when it opened.
struct ItemShown {
  wxString name;
  int well = -1, log = -1, templ = -1, package = -1;
  bool custom = false;
  wxString top, bottom;
};

using testsupport::ChooseEntry;

// The plot dialog: what it showed kept in shown, then filled as answer says.
inline testsupport::Answer<dlgCrossSection> AnswerItem(ItemAnswer answer,
                                                       ItemShown* shown = nullptr) {
  return testsupport::Answer<dlgCrossSection>::Returning([answer, shown](dlgCrossSection* dialog) {
    if (shown) {
      shown->name = dialog->nameText->GetValue();
      shown->well = dialog->wellChoice->GetSelection();
      shown->log = dialog->logChoice->GetSelection();
      shown->templ = dialog->templateChoice->GetSelection();
      shown->package = dialog->packageChoice->GetSelection();
      shown->custom = dialog->customDepthBox->GetValue();
      shown->top = dialog->topText->GetValue();
      shown->bottom = dialog->bottomText->GetValue();
    }
    if (!answer.name.empty()) dialog->nameText->SetValue(answer.name);
    if (answer.well >= 0) ChooseEntry(dialog->wellChoice, answer.well);
    if (answer.log >= 0) ChooseEntry(dialog->logChoice, answer.log);
    if (answer.templ >= 0) ChooseEntry(dialog->templateChoice, answer.templ);
    if (answer.package >= 0) ChooseEntry(dialog->packageChoice, answer.package);
    if (answer.custom >= 0) dialog->customDepthBox->SetValue(answer.custom == 1);
    if (!answer.top.empty()) dialog->topText->SetValue(answer.top);
    if (!answer.bottom.empty()) dialog->bottomText->SetValue(answer.bottom);
    return answer.result;
  });
}

}  // namespace crossfixture
