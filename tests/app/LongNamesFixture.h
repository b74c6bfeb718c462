// A main window whose project names a well, its log, a curve of that log,
// its package, a template with a curve, and a zone at the bound of a
// thousand characters, beside the wells W6 and W8.
#pragma once

#include <wx/aui/auibook.h>

#include "FrameFixture.h"
#include "ObjectName.h"
#include "ScreenInput.h"

// Names at the bound, one letter each, so that a failure says which.
inline wxString AtBound(char letter) { return wxString(kMaxNameLength, letter); }

class LongNamesTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    for (const char* name : {"W6", "W8"}) frame->AddWell(Well(name));
    Well well(AtBound('W'));
    longWell = well.GetID();
    frame->AddWell(well);
    LasLog log;
    log.SetName(AtBound('L'));
    log.AddCurve("DEPT");
    log.AddCurve(AtBound('C'));
    for (double depth = 100; depth <= 200; depth += 10) {
      log.curves[0].samples.push_back(depth);
      log.curves[1].samples.push_back(50);
    }
    log.UpdateMinMax();
    log.loaded = true;
    longLog = log.GetID();
    frame->AddLog(longWell, log, well.GetName());
    CompPackage package;
    package.SetName(AtBound('P'));
    longPackage = package.GetID();
    frame->AddPackage(longWell, package);
    Template plotTemplate;
    plotTemplate.SetName(AtBound('T'));
    plotTemplate.loaded = true;
    plotTemplate.Scale = 500;
    plotTemplate.tracks.push_back(Template::NewLogTrack());
    plotTemplate.tracks[0].Width = 200;
    TemplateCurve curve = plotTemplate.NewCurve();
    curve.NameX = AtBound('C');
    plotTemplate.tracks[0].curves.push_back(curve);
    plotTemplate.tracks[0].nCurve = 1;
    plotTemplate.nTrack = 1;
    longTemplate = plotTemplate.GetID();
    frame->AddTemplate(plotTemplate);
    Zone zone(AtBound('Z'));
    zone.SetDepth(longWell, 150);
    longZone = zone.GetID();
    frame->AddZone(zone);
  }

  // The main window shown in this place (a screen's corner and its size).
  void ShowAt(const wxRect& place) {
    frame->Show();
    frame->SetSize(place);
    testsupport::WaitUntil([&] { return frame->GetSize() == place.GetSize(); });
    frame->Layout();
    testsupport::Settle(30);
  }

  void ShowPage(wxWindow* page) {
    frame->notebook->SetSelection(frame->notebook->GetPageIndex(page));
    page->Layout();
    testsupport::Settle();
  }

  int longWell = -1, longLog = -1, longPackage = -1, longTemplate = -1, longZone = -1;
};
