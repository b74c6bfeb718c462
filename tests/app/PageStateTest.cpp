// The pages' state saved with the project comes back when it is opened: the
// cross section restored, given its global options and drawn once, in that
// order; and every page's selection made with its controls shown again in a
// fresh window as the user left it; without setting.ini the pages stay as
// the open's refresh left them.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/grid.h>
#include <wx/radiobut.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "CheckList.h"
#include "ControlSupport.h"
#include "ExpectMessage.h"
#include "FrameFixture.h"
#include "ModalSupport.h"
#include "SavedStateSupport.h"
#include "TestSupport.h"
#include "ZipSupport.h"
#include "dlgCrossSection.h"
#include "myCrossView.h"
#include "myStravik.h"
#include "pnlCompEditor.h"
#include "pnlCrossSection.h"
#include "pnlLogEditor.h"
#include "pnlLogPlot.h"
#include "pnlTemplateEditor.h"

namespace {

// Builds an absolute path in the working directory for file dialog answers and archive work.
wxString Here(const wxString& name) { return wxGetCwd() + "/" + name; }

// A button id missing from the ribbon fails the test here instead of silently doing nothing.
void Click(Stravik2Frame* frame, long buttonId) {
  EXPECT_TRUE(testsupport::ClickRibbonButton(frame, frame->ribbon, buttonId));
}

using testsupport::SendCommand;

void Choose(wxItemContainer* choice, int entry) { testsupport::ChooseEntry(choice, entry); }

// A control missing under that page fails the test with its name, and the caller then gets
// nullptr.
wxItemContainer* ChoiceOf(wxWindow* page, const char* name) {
  auto* choice = dynamic_cast<wxItemContainer*>(wxWindow::FindWindowByName(name, page));
  EXPECT_NE(choice, nullptr) << name;
  return choice;
}

// Setting the tick alone does not make the page react. The test sends wxEVT_CHECKLISTBOX with the
// row itself, as a user's click would.
void Tick(CheckList* list, unsigned row, bool ticked) {
  list->Check(row, ticked);
  SendCommand(list, wxEVT_CHECKLISTBOX, static_cast<int>(row));
}

// Builds a DEPT curve from top to bottom in steps of 10, bottom included, with GR held at 50. For
// example, 100 to 1000 gives 91 samples. UpdateMinMax runs after the samples are filled.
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

// One log track at x 0 and width 200, at scale 500. nTrack is kept equal to the number of tracks.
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

// Refers to the well, log and template by their positions in the project's lists. The restored
// items hold ids instead, as the first test checks.
PlotSetting SectionItem(int item, int well, int las, int templ, bool shown) {
  PlotSetting setting;
  setting.name = wxString::Format("Item %d", item);
  setting.wellIndex = well;
  setting.lasIndex = las;
  setting.templateIndex = templ;
  setting.shown = shown;
  return setting;
}

// What the user sees of every page's selection, with objects named by their
// positions in the project so that two windows can be compared.
struct PagesShown {
  // These are choice selections, where -1 means nothing chosen, and row counts of the page grids.
  int editorWell, editorLog, editorRows;
  int compWell, compPackage, compRows;
  int templateChosen;
  // The name of the working copy the Template Editor holds, which may differ from the chosen
  // entry.
  wxString templateEdited;
  int plotWell, plotLas, plotTemplate, plotPackage;
  std::vector<bool> plotTicks;
  bool plotCustom;
  wxString plotTop, plotBottom;
  bool plotDrawn;
  std::vector<wxString> sectionItems;
  std::vector<bool> sectionItemTicks, sectionZoneTicks;
  bool flatAtDepth;
  wxString flatDepth;
  // The number of columns in the cross section's model, one for each ticked item that was drawn.
  size_t sectionColumns;
};

std::vector<bool> Ticks(const CheckList* list) {
  std::vector<bool> ticks;
  for (unsigned i = 0; i < list->GetCount(); ++i) ticks.push_back(list->IsChecked(i));
  return ticks;
}

// Reads every page through its controls, as a user would see them. Each control must exist: the
// grids are cast without a null check.
PagesShown ShownBy(Stravik2Frame* frame) {
  PagesShown shown;
  shown.editorWell = ChoiceOf(frame->logEditor, "ID_CHOICE3")->GetSelection();
  shown.editorLog = ChoiceOf(frame->logEditor, "ID_CHOICE1")->GetSelection();
  shown.editorRows = static_cast<wxGrid*>(wxWindow::FindWindowByName("ID_GRID1", frame->logEditor))
                         ->GetNumberRows();
  shown.compWell = ChoiceOf(frame->compEditor, "ID_CHOICE1")->GetSelection();
  shown.compPackage = ChoiceOf(frame->compEditor, "ID_CHOICE2")->GetSelection();
  shown.compRows = static_cast<wxGrid*>(wxWindow::FindWindowByName("ID_GRID1", frame->compEditor))
                       ->GetNumberRows();
  shown.templateChosen = frame->templateEditor->templateChoice->GetSelection();
  shown.templateEdited = frame->templateEditor->GetTemplateCopy().GetName();
  pnlLogPlot* plot = frame->logPlot;
  shown.plotWell = plot->wellChoice->GetSelection();
  shown.plotLas = plot->lasChoice->GetSelection();
  shown.plotTemplate = plot->templateChoice->GetSelection();
  shown.plotPackage = plot->packageChoice->GetSelection();
  shown.plotTicks = Ticks(plot->wellTopList);
  shown.plotCustom = plot->customDepthBox->GetValue();
  shown.plotTop = plot->topText->GetValue();
  shown.plotBottom = plot->bottomText->GetValue();
  shown.plotDrawn = plot->canvas->HasPlot();
  pnlCrossSection* section = frame->crossSection;
  for (unsigned i = 0; i < section->plotList->GetCount(); ++i)
    shown.sectionItems.push_back(section->plotList->GetString(i));
  shown.sectionItemTicks = Ticks(section->plotList);
  shown.sectionZoneTicks = Ticks(section->wellTopsList);
  shown.flatAtDepth = section->flatDepthRadio->GetValue();
  shown.flatDepth = section->flatDepthText->GetValue();
  shown.sectionColumns = section->canvas->model.columns.size();
  return shown;
}

// The fields are compared one at a time, so a failure names the field that differs.
void ExpectSameShown(const PagesShown& actual, const PagesShown& expected) {
  EXPECT_EQ(actual.editorWell, expected.editorWell);
  EXPECT_EQ(actual.editorLog, expected.editorLog);
  EXPECT_EQ(actual.editorRows, expected.editorRows);
  EXPECT_EQ(actual.compWell, expected.compWell);
  EXPECT_EQ(actual.compPackage, expected.compPackage);
  EXPECT_EQ(actual.compRows, expected.compRows);
  EXPECT_EQ(actual.templateChosen, expected.templateChosen);
  EXPECT_EQ(actual.templateEdited, expected.templateEdited);
  EXPECT_EQ(actual.plotWell, expected.plotWell);
  EXPECT_EQ(actual.plotLas, expected.plotLas);
  EXPECT_EQ(actual.plotTemplate, expected.plotTemplate);
  EXPECT_EQ(actual.plotPackage, expected.plotPackage);
  EXPECT_EQ(actual.plotTicks, expected.plotTicks);
  EXPECT_EQ(actual.plotCustom, expected.plotCustom);
  EXPECT_EQ(actual.plotTop, expected.plotTop);
  EXPECT_EQ(actual.plotBottom, expected.plotBottom);
  EXPECT_EQ(actual.plotDrawn, expected.plotDrawn);
  EXPECT_EQ(actual.sectionItems, expected.sectionItems);
  EXPECT_EQ(actual.sectionItemTicks, expected.sectionItemTicks);
  EXPECT_EQ(actual.sectionZoneTicks, expected.sectionZoneTicks);
  EXPECT_EQ(actual.flatAtDepth, expected.flatAtDepth);
  EXPECT_EQ(actual.flatDepth, expected.flatDepth);
  EXPECT_EQ(actual.sectionColumns, expected.sectionColumns);
}

}  // namespace

class PageStateTest : public FrameTest {};

// Three wells W1 to W3, each with a log L whose depths start 100 lower than the next. Zones Z1 at
// 500 and Z2 at 700 are set in every well.
TEST_F(PageStateTest, SavedSectionComesBackWhenTheProjectIsOpened) {
  for (int i = 0; i < 3; ++i) {
    Well well(wxString::Format("W%d", i + 1));
    const int wellId = well.GetID();
    frame->AddWell(well);
    frame->AddLog(wellId, DepthLog("L", 100.0 * i, 1000 + 100.0 * i), well.GetName());
  }
  frame->AddTemplate(OneTrack("T1"));
  frame->AddTemplate(OneTrack("T2"));
  Zone first("Z1"), second("Z2");
  for (const Well& well : frame->project.wells) {
    first.SetDepth(well.GetID(), 500);
    second.SetDepth(well.GetID(), 700);
  }
  frame->AddZone(first);
  frame->AddZone(second);

  pnlCrossSection* page = frame->crossSection;
  std::vector<PlotSetting> settings;
  // Item i uses well i, log 0 and template i % 2, giving templates 0, 1 and 0. Item 2 is hidden,
  // so two columns are drawn.
  for (int i = 0; i < 3; ++i) settings.push_back(SectionItem(i + 1, i, 0, i % 2, i != 1));
  // The zone ticks {true, false} tick Z1 and leave Z2 unticked, as the restored list shows.
  page->LoadState(settings, 1000, -1, {true, false}, 0);
  page->flatZoneRadio->SetValue(true);
  // SetValue sends no event, so the radio's command is sent by hand for the page to switch to zone
  // flattening.
  SendCommand(page->flatZoneRadio, wxEVT_RADIOBUTTON, 1);
  page->flatZoneChoice->SetSelection(0);
  SendCommand(page->flatZoneChoice, wxEVT_CHOICE, 0);
  // Turns on the global template and global depth range, with template 1 and a range of 200 to
  // 900, as the restored controls and columns show.
  page->SetGlobalOptions(true, true, 1, 200, 900);
  ASSERT_EQ(page->canvas->model.columns.size(), 2u);

  const wxString path = Here("section.pro++");
  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_SAVEAS), wxExpectModal<wxFileDialog>(path));
  ASSERT_TRUE(wxFileExists(path));

  // A second window opens the saved file. It is destroyed at the end, and ProcessIdle runs the
  // deferred deletion.
  auto* opened = new Stravik2Frame(nullptr);
  wxTEST_DIALOG(Click(opened, Stravik2Frame::ID_RIBBON_OPEN), wxExpectModal<wxFileDialog>(path));
  const Project& project = opened->project;
  pnlCrossSection* restored = opened->crossSection;
  ASSERT_EQ(restored->items.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(restored->items[i].name, wxString::Format("Item %d", i + 1));
    // The restored items hold ids taken from the opened project at the same positions.
    EXPECT_EQ(restored->items[i].wellId, project.wells[i].GetID());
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
    // Z1 lies at 500 in every well, so flattening on it shifts no column.
    EXPECT_EQ(column.yShift, 0);  // Z1 lies at 500 in both
  }
  EXPECT_TRUE(restored->canvas->HasPicture());
  // And a save stores it as it came.
  opened->StorePageStates();
  EXPECT_EQ(project.crossSectionFlatZone, 0);
  EXPECT_EQ(project.crossSectionGlobalTemplate, 1);

  opened->Destroy();
  wxTheApp->ProcessIdle();
}

// A plot named in the Cross Section page's add dialog comes back with its
// name as typed, blanks at its ends included, after Save As, Close and Open.
TEST_F(PageStateTest, PlotNamesComeBackAsTypedAfterSaveCloseAndOpen) {
  Well well("W1");
  const int wellId = well.GetID();
  frame->AddWell(well);
  frame->AddLog(wellId, DepthLog("L", 100, 1000), well.GetName());
  frame->AddTemplate(OneTrack("T1"));
  pnlCrossSection* page = frame->crossSection;
  const std::vector<wxString> names = {" P1", "P2 ", "  P3  "};
  // ID_BUTTON1 opens the add dialog. Each answer picks the first well, log and template.
  for (const wxString& name : names)
    wxTEST_DIALOG(testsupport::ClickButton(page, "ID_BUTTON1"),
                  testsupport::Answer<dlgCrossSection>([name](dlgCrossSection* dialog) {
                    dialog->nameText->SetValue(name);
                    Choose(dialog->wellChoice, 0);
                    Choose(dialog->logChoice, 0);
                    Choose(dialog->templateChoice, 0);
                  }));
  ASSERT_EQ(page->items.size(), names.size());

  const wxString path = Here("names.pro++");
  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_SAVEAS), wxExpectModal<wxFileDialog>(path));
  // Close asks whether to save. No is given, since the file was just saved, and the page is
  // emptied.
  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_CLOSE),
                testsupport::ExpectQuestion("Do you want to save the project?", wxID_NO));
  ASSERT_TRUE(page->items.empty());
  // Opened again in the same window, so the page that was just emptied is the one checked.
  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_OPEN), wxExpectModal<wxFileDialog>(path));
  ASSERT_EQ(page->items.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(page->items[i].name, names[i]);
    EXPECT_EQ(page->plotList->GetString(static_cast<unsigned>(i)), names[i]);
  }
}

TEST_F(PageStateTest, EveryPageComesBackAsLeftAfterSaveAndOpen) {
  // Two wells of two logs, the first with two packages; two templates; two
  // zones: nothing a page shows sits at position 0 of every list.
  for (int w = 0; w < 2; ++w) {
    Well well(wxString::Format("W%d", w + 1));
    const int wellId = well.GetID();
    frame->AddWell(well);
    for (int l = 0; l < 2; ++l)
      frame->AddLog(wellId, DepthLog(wxString::Format("L%d%c", w + 1, 'a' + l), 100, 900 + 100 * l),
                    well.GetName());
  }
  for (const char* name : {"P1", "P2"}) {
    CompPackage package;
    package.SetName(name);
    CompItem item;
    item.Set("Casing", frame->project.tools.at(0), 0, 500);
    package.items = {item};
    frame->AddPackage(frame->project.wells[0].GetID(), package);
  }
  frame->AddTemplate(OneTrack("T1"));
  frame->AddTemplate(OneTrack("T2"));
  for (const char* name : {"Z1", "Z2"}) {
    Zone zone(name);
    for (const Well& well : frame->project.wells) zone.SetDepth(well.GetID(), 400);
    frame->AddZone(zone);
  }

  // Every page left with a selection of its own, through its controls.
  Choose(ChoiceOf(frame->logEditor, "ID_CHOICE3"), 1);
  Choose(ChoiceOf(frame->logEditor, "ID_CHOICE1"), 1);
  Choose(ChoiceOf(frame->compEditor, "ID_CHOICE1"), 0);
  Choose(ChoiceOf(frame->compEditor, "ID_CHOICE2"), 1);
  Choose(frame->templateEditor->templateChoice, 1);
  pnlLogPlot* plot = frame->logPlot;
  Choose(plot->wellChoice, 0);
  Choose(plot->lasChoice, 1);
  Choose(plot->templateChoice, 1);
  Choose(plot->packageChoice, 1);
  // Z2 is ticked and a depth range of 200 to 700 is typed before Update draws the log plot.
  Tick(plot->wellTopList, 1, true);
  plot->topText->SetValue("200");
  plot->bottomText->SetValue("700");
  SendCommand(plot->updateButton, wxEVT_BUTTON, 0);
  pnlCrossSection* section = frame->crossSection;
  std::vector<PlotSetting> items;
  // Each item uses well w, log 1 and template 1 - w, and is shown.
  for (int w = 0; w < 2; ++w) items.push_back(SectionItem(w + 1, w, 1, 1 - w, true));
  section->LoadState(items, 1000, -1, {}, 0);
  // Unticking the first item leaves one column. Unticking Z2 leaves only Z1 ticked.
  Tick(section->plotList, 0, false);
  Tick(section->wellTopsList, 1, false);
  // The flat depth text is filled before the depth radio is chosen and its event sent.
  section->flatDepthText->SetValue("450");
  section->flatDepthRadio->SetValue(true);
  SendCommand(section->flatDepthRadio, wxEVT_RADIOBUTTON, 1);
  section->UpdatePlot();
  const PagesShown left = ShownBy(frame);
  // These guards make sure the left state is not the default, so a restore that fell back to
  // defaults could not pass.
  ASSERT_EQ(left.editorLog, 1);
  ASSERT_EQ(left.compPackage, 1);
  ASSERT_TRUE(left.plotDrawn);
  ASSERT_EQ(left.sectionColumns, 1u);

  const wxString path = Here("pages.pro++");
  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_SAVEAS), wxExpectModal<wxFileDialog>(path));
  ASSERT_TRUE(wxFileExists(path));

  auto* opened = new Stravik2Frame(nullptr);
  wxTEST_DIALOG(Click(opened, Stravik2Frame::ID_RIBBON_OPEN), wxExpectModal<wxFileDialog>(path));
  ASSERT_EQ(opened->project.wells.size(), 2u);
  ExpectSameShown(ShownBy(opened), left);
  // And the opened window would save the same page state again.
  opened->StorePageStates();
  // The opened window's stored page state must equal the one the first window saved.
  testsupport::ExpectSameSavedState(opened->project, frame->project);

  opened->Destroy();
  wxTheApp->ProcessIdle();
}

// An archive without setting.ini opens with every object and leaves the
// pages as the open's refresh left them, as a refresh of the same project
// does; a setting.ini that holds no keys is read, and restores the first
// well, log and template as its defaults say.
TEST_F(PageStateTest, WithoutItsPageStateAProjectOpensWithThePagesAsRefreshed) {
  // Builds the same objects in any window. A window built this way without opening anything serves
  // as the reference for the pages as refreshed.
  auto build = [](Stravik2Frame* target) {
    for (int w = 0; w < 2; ++w) {
      Well well(wxString::Format("W%d", w + 1));
      const int wellId = well.GetID();
      target->AddWell(well);
      for (int l = 0; l < 2; ++l)
        target->AddLog(wellId, DepthLog(wxString::Format("L%d%c", w + 1, 'a' + l), 100, 900),
                       well.GetName());
    }
    target->AddTemplate(OneTrack("T1"));
    target->AddTemplate(OneTrack("T2"));
  };
  build(frame);
  // Selections other than the first are left before saving, so that pages restored from defaults
  // would differ from them.
  Choose(ChoiceOf(frame->logEditor, "ID_CHOICE3"), 1);
  Choose(ChoiceOf(frame->logEditor, "ID_CHOICE1"), 1);
  Choose(frame->templateEditor->templateChoice, 1);
  const wxString path = Here("pages.pro++");
  wxTEST_DIALOG(Click(frame, Stravik2Frame::ID_RIBBON_SAVEAS), wxExpectModal<wxFileDialog>(path));
  // The archive is unpacked, its setting.ini removed and the rest zipped as unset.pro++. A
  // setting.ini holding only a line break is then added and zipped as nokeys.pro++.
  ASSERT_TRUE(testsupport::ExtractZipFiles(path, Here("tree")));
  ASSERT_TRUE(wxRemoveFile(Here("tree/setting.ini")));
  ASSERT_TRUE(testsupport::ZipFolder(Here("unset.pro++"), Here("tree")));
  testsupport::WriteBytes(Here("tree/setting.ini"), "\r\n");
  ASSERT_TRUE(testsupport::ZipFolder(Here("nokeys.pro++"), Here("tree")));

  auto* refreshed = new Stravik2Frame(nullptr);
  build(refreshed);
  auto* unset = new Stravik2Frame(nullptr);
  wxTEST_DIALOG(Click(unset, Stravik2Frame::ID_RIBBON_OPEN),
                wxExpectModal<wxFileDialog>(Here("unset.pro++")));
  ASSERT_EQ(unset->project.wells.size(), 2u);
  ASSERT_EQ(unset->project.wells[1].logs.size(), 2u);
  ASSERT_EQ(unset->project.templates.size(), 2u);
  EXPECT_EQ(unset->project.path, Here("unset.pro++"));
  // Without setting.ini, the pages match those of a window that simply had the same objects added.
  ExpectSameShown(ShownBy(unset), ShownBy(refreshed));

  auto* noKeys = new Stravik2Frame(nullptr);
  wxTEST_DIALOG(Click(noKeys, Stravik2Frame::ID_RIBBON_OPEN),
                wxExpectModal<wxFileDialog>(Here("nokeys.pro++")));
  const PagesShown defaults = ShownBy(noKeys);
  EXPECT_EQ(defaults.editorWell, 0);
  EXPECT_EQ(defaults.editorLog, 0);
  EXPECT_EQ(defaults.templateChosen, 0);
  // The refresh leaves a log other than the first, so the first log chosen from the key-less file
  // shows that the file was read rather than skipped.
  EXPECT_NE(ShownBy(unset).editorLog, defaults.editorLog) << "setting.ini was read";

  // All three extra windows are destroyed, and ProcessIdle carries out their deferred deletion.
  for (Stravik2Frame* window : {refreshed, unset, noKeys}) window->Destroy();
  wxTheApp->ProcessIdle();
}
