// A cross section saved with its project comes back when the project is
// opened: the settings reader restores the page, applies the global options
// and draws it once, in that order.
#include <gtest/gtest.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/testing.h>
#include <wx/utils.h>

#include "FrameFixture.h"
#include "myCrossView.h"
#include "pnlCrossSection.h"

namespace {

// Paths in the working directory, which the save and open dialogs are answered with.
wxString Here(const wxString& name) { return wxGetCwd() + "/" + name; }

// Sends the click straight into the frame's event handling with the ribbon as its source; the
// expectation fails if no handler processes it.
void Click(Stravik2Frame* frame, long buttonId) {
  wxRibbonButtonBarEvent event(wxEVT_RIBBONBUTTONBAR_CLICKED, buttonId);
  event.SetEventObject(frame->ribbon);
  EXPECT_TRUE(frame->ProcessWindowEvent(event));
}

// The caller sets the control's value first; this then delivers the matching command event from
// the control, with value as its int, so the page's handler runs as it would after user input.
void Send(wxWindow* control, wxEventType type, int value) {
  wxCommandEvent event(type, control->GetId());
  event.SetEventObject(control);
  event.SetInt(value);
  control->GetEventHandler()->ProcessEvent(event);
}

// Samples every 10 depth units from top to bottom inclusive with a constant GR of 50; for example,
// 0 to 1000 gives 101 samples.
LasLog DepthLog(const wxString& name, double top, double bottom) {
  LasLog log;
  log.SetName(name);
  log.AddCurve("DEPT");
  log.AddCurve("GR");
  for (double depth = top; depth <= bottom; depth += 10) {
    log.curves[0].samples.push_back(depth);
    log.curves[1].samples.push_back(50);
  }
  log.UpdateMinMax();
  log.loaded = true;
  return log;
}

// One log track 200 wide at scale 500, with nTrack set to the one track pushed.
Template OneTrack(const wxString& name) {
  Template t;
  t.SetName(name);
  t.loaded = true;
  t.Scale = 500;
  t.tracks.push_back(Template::NewLogTrack());
  t.tracks[0].PosX = 0;
  t.tracks[0].Width = 200;
  t.nTrack = 1;
  return t;
}

}  // namespace

class CrossSectionRestoreTest : public FrameTest {};

TEST_F(CrossSectionRestoreTest, SavedSectionComesBackWhenTheProjectIsOpened) {
  // W1 logs 0 to 1000, W2 100 to 1100, W3 200 to 1200; the id is read before the well is added, so
  // each log goes to its own well.
  for (int i = 0; i < 3; ++i) {
    Well well(wxString::Format("W%d", i + 1));
    const int wellId = well.GetID();
    frame->AddWell(well);
    frame->AddLog(wellId, DepthLog("L", 100.0 * i, 1000 + 100.0 * i), well.GetName());
  }
  frame->AddTemplate(OneTrack("T1"));
  frame->AddTemplate(OneTrack("T2"));
  Zone first("Z1"), second("Z2");
  // Both zones lie at the same depth in every well, so flattening on Z1 shifts no column.
  for (const Well& well : frame->project.wells) {
    first.SetDepth(well.GetID(), 500);
    second.SetDepth(well.GetID(), 700);
  }
  frame->AddZone(first);
  frame->AddZone(second);

  pnlCrossSection* page = frame->crossSection;
  std::vector<PlotSetting> settings;
  // Item 2 is hidden, and the items alternate templates T1, T2, T1.
  for (int i = 0; i < 3; ++i) {
    PlotSetting item;
    item.name = wxString::Format("Item %d", i + 1);
    item.wellIndex = i;
    item.lasIndex = 0;
    item.templateIndex = i % 2;
    item.shown = i != 1;
    settings.push_back(item);
  }
  page->LoadState(settings, 1000, -1, {true, false}, 0);
  // Each control is set and then its event is sent, so the page takes up the flatten choice as it
  // would after user input.
  page->flatZoneRadio->SetValue(true);
  Send(page->flatZoneRadio, wxEVT_RADIOBUTTON, 1);
  page->flatZoneChoice->SetSelection(0);
  Send(page->flatZoneChoice, wxEVT_CHOICE, 0);
  page->SetGlobalOptions(true, true, 1, 200, 900);
  // Two columns, one for each shown item.
  ASSERT_EQ(page->canvas->model.columns.size(), 2u);

  const wxString path = Here("section.pro++");
  // Save As is answered with the path, and the file must exist before a second frame opens it.
  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_SAVEAS), wxExpectModal<wxFileDialog>(path));
  ASSERT_TRUE(wxFileExists(path));

  // A new frame opens the file, so nothing restored can come from the first frame's state.
  auto* opened = new Stravik2Frame(nullptr);
  wxTEST_DIALOG(Click(opened, Stravik2Frame::ID_RIBBON_OPEN), wxExpectModal<wxFileDialog>(path));
  const Project& project = opened->project;
  pnlCrossSection* restored = opened->crossSection;
  ASSERT_EQ(restored->items.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(restored->items[i].name, wxString::Format("Item %d", i + 1));
    EXPECT_EQ(restored->items[i].wellId, project.wells[i].GetID());
    // Saved positions come back as the ids of the reopened project's wells and logs.
    EXPECT_EQ(restored->items[i].lasId, project.wells[i].logs[0].GetID());
    EXPECT_EQ(restored->items[i].shown, i != 1);
    EXPECT_EQ(restored->plotList->IsChecked(i), i != 1);
  }
  EXPECT_TRUE(restored->wellTopsList->IsChecked(0));
  EXPECT_FALSE(restored->wellTopsList->IsChecked(1));
  EXPECT_TRUE(restored->flatZoneRadio->GetValue());
  EXPECT_EQ(restored->flatZoneChoice->GetSelection(), 0);
  EXPECT_TRUE(restored->globalTemplateBox->GetValue());
  EXPECT_EQ(restored->globalTemplateChoice->GetSelection(), 1);
  EXPECT_TRUE(restored->globalDepthBox->GetValue());

  // Drawn once, after the global options were in place: every column uses
  // the global template and range, flattened on Z1.
  EXPECT_EQ(restored->canvas->redraws, 1);
  EXPECT_FALSE(restored->plotEmpty);
  EXPECT_TRUE(restored->GetAutoRefresh());
  EXPECT_EQ(restored->flattening, 1002);
  const CrossSectionModel& model = restored->canvas->model;
  ASSERT_EQ(model.columns.size(), 2u);
  for (const CrossSectionColumn& column : model.columns) {
    EXPECT_EQ(column.plot.plotTemplate.GetID(), project.templates[1].GetID());
    EXPECT_TRUE(column.plot.useCustomDepth);
    EXPECT_EQ(column.plot.customTop, 200);
    EXPECT_EQ(column.plot.customBottom, 900);
    EXPECT_EQ(column.yShift, 0);  // Z1 lies at 500 in both
  }
  EXPECT_TRUE(restored->canvas->HasPicture());
  EXPECT_EQ(project.crossSectionFlatZone, 0);
  EXPECT_EQ(project.crossSectionGlobalTemplate, 1);

  // Destroy defers deletion of a top-level window to idle time, so idle processing lets the frame
  // go before the test ends.
  opened->Destroy();
  wxTheApp->ProcessIdle();
}
