// A Log Plot page on a window of its own over a small two-well project, and
// the user's gestures on its controls.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "CheckList.h"
#include "ControlSupport.h"
#include "ExpectMessage.h"
#include "PageHost.h"
#include "PlotFixtures.h"
#include "Project.h"
#include "myStravik.h"
#include "pnlLogPlot.h"

namespace logplotfixture {

using namespace plotfixture;

using testsupport::ExpectMessage;

inline LasLog NamedLog(const wxString& name, double bottom) {
  LasLog log = MakeLog(0, bottom, 5, {{"GR", [](double depth) { return depth / 10; }}});
  log.SetName(name);
  return log;
}

inline Template NamedTemplate(const wxString& name, double trackWidth) {
  Template t = MakeTemplate(100);
  t.SetName(name);
  TemplateTrack track = LogTrack(20, trackWidth);
  AddCurve(track, Curve("GR", 0, 100, "rgb(0,0,255)"));
  AddArea(track, "$LEFT_BORDER", "GR", "rgb(0,160,0)");
  AddTrack(t, track);
  return t;
}

inline Zone NamedZone(const wxString& name, const wxString& colour) {
  Zone zone(name);
  zone.SetColour(colour);
  return zone;
}

// W1 (L1a, L1b; P1), W2 (L2a, L2b; P2a, P2b); templates T1, T2; zones Z1, Z2
// with depths in both wells.
inline Project TwoWellProject() {
  Project project;
  Well w1("W1");
  w1.logs = {NamedLog("L1a", 800), NamedLog("L1b", 600)};
  CompPackage p1;
  p1.SetName("P1");
  w1.packages = {p1};
  Well w2("W2");
  w2.logs = {NamedLog("L2a", 1000), NamedLog("L2b", 400)};
  CompPackage p2a, p2b;
  p2a.SetName("P2a");
  p2b.SetName("P2b");
  w2.packages = {p2a, p2b};
  project.wells = {w1, w2};
  project.templates = {NamedTemplate("T1", 300), NamedTemplate("T2", 500)};
  Zone z1 = NamedZone("Z1", "rgb(255,0,0)");
  z1.SetDepth(w1.GetID(), 100);
  z1.SetDepth(w2.GetID(), 200);
  Zone z2 = NamedZone("Z2", "rgb(0,0,255)");
  z2.SetDepth(w2.GetID(), 300);
  project.zones = {z1, z2};
  return project;
}

class LogPlotTest : public testsupport::PageHostTest<pnlLogPlot> {
 protected:
  void SetUp() override {
    HostPage("Log Plot", wxSize(1200, 800));
    page->RefreshLists(&project);
  }

  static void Send(wxWindow* control, wxEventType type, int value) {
    testsupport::SendCommand(control, type, value);
  }
  static void Choose(wxItemContainer* choice, int index) {
    testsupport::ChooseEntry(choice, index);
  }
  static void Click(wxButton* button) { Send(button, wxEVT_BUTTON, 0); }
  void Tick(unsigned zone, bool ticked) {
    page->wellTopList->Check(zone, ticked);
    Send(page->wellTopList, wxEVT_CHECKLISTBOX, static_cast<int>(zone));
  }
  void ClickCustomDepth(bool ticked) {
    page->customDepthBox->SetValue(ticked);
    Send(page->customDepthBox, wxEVT_CHECKBOX, ticked ? 1 : 0);
  }
  // Well, log and template picked with the choices.
  void Pick(int well, int las, int templ) {
    Choose(page->wellChoice, well);
    Choose(page->lasChoice, las);
    Choose(page->templateChoice, templ);
  }

  // W2's second log through T2 with its package P2b, Z2 ticked and a
  // custom range of 50 to 350, plotted.
  void PlotEverything() {
    Pick(1, 1, 1);
    Choose(page->packageChoice, 1);
    Tick(1, true);
    ClickCustomDepth(true);
    page->topText->SetValue("50");
    page->bottomText->SetValue("350");
    Click(page->updateButton);
  }

  Project project = TwoWellProject();
};

}  // namespace logplotfixture
