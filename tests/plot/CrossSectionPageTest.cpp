// The Cross Section page driven through its controls: items added, edited,
// moved and removed through the item dialog; the in-use answers with their
// program-log lines; restoring; zoom; export; and the page's state as a save
// stores it.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <cmath>

#include "CheckList.h"
#include "ControlSupport.h"
#include "CrossSectionFixture.h"
#include "ExpectMessage.h"
#include "FakeUserServices.h"
#include "ListChoice.h"
#include "PageHost.h"
#include "PageStateSupport.h"
#include "SavedStateSupport.h"
#include "ScreenInput.h"
#include "TestSupport.h"
#include "function.h"
#include "myCrossView.h"
#include "pnlCrossSection.h"

using namespace crossfixture;
using testsupport::ExpectMessage;

// Runs code and fails if it shows any modal dialog.
#define EXPECT_NO_DIALOG(code)                                   \
  {                                                              \
    wxTestingModalHook wx_hook(__FILE__, __LINE__, "no dialog"); \
    code;                                                        \
    wx_hook.CheckUnmetExpectations();                            \
  }

namespace {

wxString ProgramLog() {
  wxString text;
  ReadTextFile("stravik++.log", text);
  return text;
}

class CrossSectionPageTest : public testsupport::PageHostTest<pnlCrossSection> {
 protected:
  void SetUp() override {
    CompPackage package;
    package.SetName("P1");
    project.wells[0].packages = {package};
    Zone z1 = ColouredZone("Z1", "rgb(255,0,0)");
    Zone z2 = ColouredZone("Z2", "rgb(0,0,255)");
    for (const Well& well : project.wells) {
      z1.SetDepth(well.GetID(), 400);
      z2.SetDepth(well.GetID(), 700);
    }
    project.zones = {z1, z2};
    HostPage("Cross Section", wxSize(1400, 900));
    page->RefreshLists(&project);
  }

  static void Send(wxWindow* control, wxEventType type, int value) {
    testsupport::SendCommand(control, type, value);
  }
  static void Click(wxButton* button) { Send(button, wxEVT_BUTTON, 0); }
  static void ClickBox(wxCheckBox* box, bool ticked) {
    box->SetValue(ticked);
    Send(box, wxEVT_CHECKBOX, ticked);
  }
  static void ClickRadio(wxRadioButton* radio) {
    radio->SetValue(true);
    Send(radio, wxEVT_RADIOBUTTON, 1);
  }
  void SelectRow(int row) {
    page->plotList->SetSelection(row);
    Send(page->plotList, wxEVT_LISTBOX, row);
  }
  void TickRow(CheckList* list, int row, bool ticked) {
    list->Check(row, ticked);
    Send(list, wxEVT_CHECKLISTBOX, row);
  }
  // Adds an item of well w (its first log) through template t.
  void Add(const wxString& name, int well, int templ, int package = -1) {
    ItemAnswer answer;
    answer.name = name;
    answer.well = well;
    answer.log = 0;
    answer.templ = templ;
    answer.package = package;
    wxTEST_DIALOG(Click(page->addButton), AnswerItem(answer));
  }
  std::vector<wxString> ItemNames() const {
    std::vector<wxString> names;
    for (const CrossSectionItem& item : page->items) names.push_back(item.name);
    return names;
  }

  Project project = Wells({{0, 1000}, {100, 1100}, {0, 1000}});
};

}  // namespace

TEST_F(CrossSectionPageTest, ItemsAreAddedEditedMovedAndRemovedThroughTheDialog) {
  // A dialog without a log, a name the settings file cannot hold and a
  // custom range upside down are each told and the dialog shown again; it
  // keeps what the user chose.
  ItemAnswer wellOnly;
  wellOnly.name = "A,B";
  wellOnly.well = 0;
  ItemAnswer rest;
  rest.log = 0;
  rest.templ = 1;
  rest.package = 0;
  ItemAnswer equalsName;
  equalsName.name = "x=y";
  ItemAnswer blankName;
  blankName.name = "   ";
  ItemAnswer upsideDown;
  upsideDown.name = "First";
  upsideDown.custom = 1;
  upsideDown.top = "900";
  upsideDown.bottom = "100";
  ItemAnswer fixed;
  fixed.bottom = "950";
  ItemShown shownAgain;
  {
    // More answers than the test macro takes.
    const testsupport::Answer<dlgCrossSection> e1 = AnswerItem(wellOnly),
                                               e3 = AnswerItem(rest, &shownAgain),
                                               e5 = AnswerItem(equalsName),
                                               e7 = AnswerItem(blankName),
                                               e9 = AnswerItem(upsideDown), e11 = AnswerItem(fixed);
    const testsupport::ExpectBox
        e2 = ExpectMessage("Please select well, las file, and template!"),
        e4 = ExpectMessage("Plot name must not be empty, and must not contain \",\" or \"=\"."),
        e6 = ExpectMessage("Plot name must not be empty, and must not contain \",\" or \"=\"."),
        e8 = ExpectMessage("Plot name must not be empty, and must not contain \",\" or \"=\"."),
        e10 = ExpectMessage("Top Depth must be less than Bottom Depth.");
    wxTestingModalHook hook(__FILE__, __LINE__, "add");
    for (const wxModalExpectation* e : std::initializer_list<const wxModalExpectation*>{
             &e1, &e2, &e3, &e4, &e5, &e6, &e7, &e8, &e9, &e10, &e11})
      hook.AddExpectation(*e);
    Click(page->addButton);
    hook.CheckUnmetExpectations();
  }
  EXPECT_EQ(shownAgain.well, 0);
  EXPECT_EQ(shownAgain.name, "A,B");
  ASSERT_EQ(page->items.size(), 1u);
  const CrossSectionItem& first = page->items[0];
  EXPECT_EQ(first.name, "First");
  EXPECT_EQ(first.wellId, project.wells[0].GetID());
  EXPECT_EQ(first.lasId, project.wells[0].logs[0].GetID());
  EXPECT_EQ(first.templateId, project.templates[1].GetID());
  EXPECT_EQ(first.packageId, project.wells[0].packages[0].GetID());
  EXPECT_TRUE(first.useCustomDepth);
  EXPECT_EQ(first.top, 900);
  EXPECT_EQ(first.bottom, 950);
  EXPECT_TRUE(first.shown);
  EXPECT_EQ(page->selectedItem, 0);
  EXPECT_EQ(page->plotList->GetSelection(), 0);

  Add("Second", 1, 0);
  Add("Third", 2, 0);
  EXPECT_EQ(ItemNames(), (std::vector<wxString>{"First", "Second", "Third"}));
  EXPECT_EQ(page->selectedItem, 2);
  EXPECT_EQ(page->canvas->model.columns.size(), 3u);

  // Cancel changes nothing.
  ItemAnswer cancel;
  cancel.name = "Never";
  cancel.result = wxID_CANCEL;
  wxTEST_DIALOG(Click(page->addButton), AnswerItem(cancel));
  EXPECT_EQ(page->items.size(), 3u);

  // An unticked item is left out; editing it shows what it holds and ticks it.
  TickRow(page->plotList, 0, false);
  EXPECT_FALSE(page->items[0].shown);
  EXPECT_EQ(page->canvas->model.columns.size(), 2u);
  SelectRow(0);
  ItemShown shown;
  ItemAnswer rename;
  rename.name = "Renamed";
  rename.well = 2;
  rename.log = 0;
  wxTEST_DIALOG(Click(page->editButton), AnswerItem(rename, &shown));
  EXPECT_EQ(shown.name, "First");
  EXPECT_EQ(shown.well, 0);
  EXPECT_EQ(shown.log, 0);
  EXPECT_EQ(shown.templ, 1);
  EXPECT_EQ(shown.package, 0);
  EXPECT_TRUE(shown.custom);
  EXPECT_EQ(shown.top, "900");
  EXPECT_EQ(shown.bottom, "950");
  EXPECT_EQ(page->items[0].name, "Renamed");
  EXPECT_EQ(page->items[0].wellId, project.wells[2].GetID());
  EXPECT_EQ(page->items[0].packageId, -1);  // another well: its package choice starts empty
  EXPECT_TRUE(page->items[0].shown);
  EXPECT_TRUE(page->plotList->IsChecked(0));
  EXPECT_EQ(page->selectedItem, 0);

  // Up on the first and Down on the last do nothing.
  EXPECT_NO_DIALOG(Click(page->upButton));
  EXPECT_EQ(ItemNames(), (std::vector<wxString>{"Renamed", "Second", "Third"}));
  Click(page->downButton);
  Click(page->downButton);
  EXPECT_EQ(ItemNames(), (std::vector<wxString>{"Second", "Third", "Renamed"}));
  EXPECT_EQ(page->selectedItem, 2);
  EXPECT_EQ(page->plotList->GetSelection(), 2);
  Click(page->downButton);
  EXPECT_EQ(page->selectedItem, 2);
  Click(page->upButton);
  EXPECT_EQ(ItemNames(), (std::vector<wxString>{"Second", "Renamed", "Third"}));
  page->StoreState(project);
  EXPECT_EQ(project.crossSectionItems[1].name, "Renamed");
  EXPECT_EQ(project.crossSectionItems[1].wellIndex, 2);

  // "No" keeps the item; "Yes" removes it and leaves nothing chosen, so the
  // buttons that act on a chosen item do nothing.
  SelectRow(1);
  wxTEST_DIALOG(Click(page->deleteButton), wxExpectModal<wxMessageDialog>(wxNO));
  EXPECT_EQ(page->items.size(), 3u);
  wxTEST_DIALOG(Click(page->deleteButton), wxExpectModal<wxMessageDialog>(wxYES));
  EXPECT_EQ(ItemNames(), (std::vector<wxString>{"Second", "Third"}));
  EXPECT_EQ(page->selectedItem, -1);
  EXPECT_EQ(page->plotList->GetSelection(), wxNOT_FOUND);
  EXPECT_NO_DIALOG(Click(page->editButton); Click(page->deleteButton); Click(page->upButton);
                   Click(page->downButton));
  EXPECT_EQ(ItemNames(), (std::vector<wxString>{"Second", "Third"}));
  page->StoreState(project);
  EXPECT_EQ(project.crossSectionItems.size(), 2u);
  EXPECT_EQ(page->canvas->model.columns.size(), 2u);
}

// Shown for real: a refusal brings the dialog back with the name typed and
// the well and template picked, at the size it first had.
TEST_F(CrossSectionPageTest, ARefusedItemComesBackAsTheUserLeftIt) {
  project.wells.push_back(Well("No logs"));
  page->RefreshLists(&project);
  testsupport::FakeUserServices user;
  wxSize firstSize, secondSize;
  wxString nameShown, wellShown, templateShown;
  testsupport::WhenModal<dlgCrossSection>(page, [&](dlgCrossSection* dialog) {
    testsupport::Settle();  // laid out as the user sees it
    firstSize = dialog->GetSize();
    dialog->nameText->SetValue("Kept name");
    testsupport::ChooseEntry(dialog, "ID_CHOICE1", 3);
    testsupport::ChooseEntry(dialog, "ID_CHOICE3", 1);
    testsupport::WhenModal<dlgCrossSection>(page, [&](dlgCrossSection* again) {
      testsupport::Settle();
      secondSize = again->GetSize();
      nameShown = again->nameText->GetValue();
      wellShown = again->wellChoice->GetStringSelection();
      templateShown = again->templateChoice->GetStringSelection();
    });
    testsupport::PressOk(dialog);
  });
  Click(page->addButton);
  EXPECT_EQ(user.MessageTexts(),
            std::vector<wxString>{"Please select well, las file, and template!"});
  EXPECT_EQ(nameShown, "Kept name");
  EXPECT_EQ(wellShown, "No logs");
  EXPECT_EQ(templateShown, "T2");
  EXPECT_EQ(secondSize.x, firstSize.x);
  EXPECT_EQ(secondSize.y, firstSize.y);
  EXPECT_TRUE(page->items.empty());
}

// A save writes every plot name into one line of setting.ini, which the open
// takes only up to a number of plots and a line length: a name longer than
// the page keeps is told and the dialog shown again, and once the section
// is full "+" refuses before asking anything, changing nothing.
TEST_F(CrossSectionPageTest, AddPlotRefusesWhatASaveCouldNotStore) {
  // The test is about the list, not about drawing a thousand wells.
  ClickBox(page->autoRefreshBox, false);
  ItemAnswer tooLong;
  tooLong.name = wxString('n', Project::kMaxPlotName + 1);
  tooLong.well = 0;
  tooLong.log = 0;
  tooLong.templ = 0;
  ItemAnswer longest;
  longest.name = wxString('n', Project::kMaxPlotName);
  wxTEST_DIALOG(Click(page->addButton), AnswerItem(tooLong),
                ExpectMessage("Plot name must not be longer than 256 characters."),
                AnswerItem(longest));
  ASSERT_EQ(page->items.size(), 1u);
  EXPECT_EQ(page->items[0].name, longest.name);

  page->items.resize(Project::kMaxCrossSectionItems - 1, page->items[0]);
  page->RefreshLists();
  Add("Last", 1, 1);
  ASSERT_EQ(page->items.size(), Project::kMaxCrossSectionItems);
  EXPECT_EQ(page->items.back().name, "Last");

  wxTEST_DIALOG(
      Click(page->addButton),
      ExpectMessage("A cross section holds at most 1000 plots: delete one before adding another."));
  EXPECT_EQ(page->items.size(), Project::kMaxCrossSectionItems);
  EXPECT_EQ(page->plotList->GetCount(), Project::kMaxCrossSectionItems);
  EXPECT_EQ(page->items.back().name, "Last");
  EXPECT_EQ(page->selectedItem, static_cast<int>(Project::kMaxCrossSectionItems) - 1);
  page->StoreState(project);
  EXPECT_EQ(project.crossSectionItems.size(), Project::kMaxCrossSectionItems);
}

TEST_F(CrossSectionPageTest, InUseAnswersWriteTheirLogLines) {
  Add("One", 0, 1, 0);
  Add("Two", 2, 0);
  struct Case {
    const char* what;
    int id;
    bool inUse;
    const char* line;
  };
  const Case cases[] = {
      {"well", project.wells[2].GetID(), true, "Well W3 is being used in cross section window."},
      {"log", project.wells[0].logs[0].GetID(), true,
       "Log L1 is being used in cross section window."},
      {"package", project.wells[0].packages[0].GetID(), true,
       "Completion package P1 is being used in cross section window."},
      {"template", project.templates[1].GetID(), true,
       "Template T2 is being used in cross section window."},
      {"well not plotted", project.wells[1].GetID(), false, ""},
      {"log not plotted", project.wells[1].logs[0].GetID(), false, ""},
      {"zone shown as tops only", project.zones[0].GetID(), false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (wxFileExists("stravik++.log")) wxRemoveFile("stravik++.log");
    EXPECT_EQ(page->IsInUse(c.id), c.inUse);
    if (c.inUse)
      EXPECT_TRUE(ProgramLog().Contains(wxString("\t") + c.line)) << ProgramLog();
    else
      EXPECT_EQ(ProgramLog(), "");
  }

  // The global template is claimed without a line.
  project.templates.push_back(TrackTemplate("T3", 100, 500));
  page->RefreshLists(&project);
  page->globalTemplateChoice->SetSelection(2);
  Send(page->globalTemplateChoice, wxEVT_CHOICE, 2);
  EXPECT_TRUE(page->globalTemplateBox->GetValue());
  if (wxFileExists("stravik++.log")) wxRemoveFile("stravik++.log");
  EXPECT_TRUE(page->IsInUse(project.templates[2].GetID()));
  EXPECT_EQ(ProgramLog(), "");

  // The flattening zone is in use once chosen.
  ClickRadio(page->flatZoneRadio);
  page->flatZoneChoice->SetSelection(1);
  Send(page->flatZoneChoice, wxEVT_CHOICE, 1);
  EXPECT_TRUE(page->IsInUse(project.zones[1].GetID()));
  EXPECT_TRUE(
      ProgramLog().Contains("\tZone Z2 is being used as flattening in cross section window."));
  EXPECT_FALSE(page->IsInUse(project.zones[0].GetID()));

  // A well deleted before the plotted ones: the items still name their own
  // objects, in the answers and in what a save would store.
  project.wells.erase(project.wells.begin() + 1);
  page->RefreshLists(&project);
  if (wxFileExists("stravik++.log")) wxRemoveFile("stravik++.log");
  EXPECT_TRUE(page->IsInUse(project.wells[1].GetID()));
  EXPECT_TRUE(ProgramLog().Contains("Well W3 is being used")) << ProgramLog();
  EXPECT_FALSE(page->IsInUse(project.wells.size() > 2 ? project.wells[2].GetID() : -5));
  page->StoreState(project);
  EXPECT_EQ(project.crossSectionItems[1].wellIndex, 1);
  EXPECT_EQ(project.crossSectionItems[1].templateIndex, 0);
}

// The order the settings reader restores the page in: the saved state comes
// back, with each control showing it, and one update draws the section.
TEST_F(CrossSectionPageTest, RestoreShowsTheSavedState) {
  PlotSetting a;
  a.name = "A";
  a.wellIndex = 0;
  a.lasIndex = 0;
  a.templateIndex = 1;
  a.packageIndex = 0;
  a.shown = true;
  PlotSetting b = a;
  b.name = "B";
  b.wellIndex = 1;
  b.packageIndex = 5;  // beyond the well's packages: none
  b.shown = false;
  PlotSetting c = a;
  c.name = "C";
  c.wellIndex = 9;  // no such well
  c.shown = true;

  const bool autoRefresh = page->GetAutoRefresh();
  page->SetAutoRefresh(false);
  page->LoadState({a, b, c}, 1002, 1, {false}, 1234.5);
  page->SetGlobalOptions(false, true, 0, 150, 850);
  EXPECT_TRUE(page->plotEmpty);
  page->UpdatePlot();
  page->SetAutoRefresh(autoRefresh);

  ASSERT_EQ(page->items.size(), 3u);
  EXPECT_EQ(page->items[0].packageId, project.wells[0].packages[0].GetID());
  EXPECT_EQ(page->items[1].wellId, project.wells[1].GetID());
  EXPECT_EQ(page->items[1].packageId, -1);
  EXPECT_EQ(page->items[2].wellId, -1);
  EXPECT_EQ(page->items[2].templateId, project.templates[1].GetID());
  EXPECT_TRUE(page->plotList->IsChecked(0));
  EXPECT_FALSE(page->plotList->IsChecked(1));
  EXPECT_FALSE(page->wellTopsList->IsChecked(0));
  EXPECT_TRUE(page->wellTopsList->IsChecked(1));
  EXPECT_TRUE(page->flatZoneRadio->GetValue());
  EXPECT_EQ(page->flatZoneChoice->GetSelection(), 1);
  EXPECT_EQ(page->flatDepthText->GetValue(), "1234.5");
  EXPECT_TRUE(page->globalDepthBox->GetValue());
  EXPECT_EQ(page->globalTopText->GetValue(), "150");
  EXPECT_EQ(page->globalBottomText->GetValue(), "850");
  EXPECT_FALSE(page->globalTemplateBox->GetValue());
  EXPECT_FALSE(page->plotEmpty);
  EXPECT_EQ(page->flattening, 1002);
  // Only A is drawn: B is not shown and C names no well.
  ASSERT_EQ(page->canvas->model.columns.size(), 1u);
  EXPECT_TRUE(page->canvas->HasPicture());

  // Stored into the project, with the positions the ids give.
  page->StoreState(project);
  ASSERT_EQ(project.crossSectionItems.size(), 3u);
  EXPECT_FALSE(project.crossSectionItems[1].shown);
  EXPECT_EQ(project.crossSectionItems[1].packageIndex, -1);
  EXPECT_EQ(project.crossSectionItems[2].wellIndex, -1);
  EXPECT_EQ(project.crossSectionFlattening, 1002);
  EXPECT_EQ(project.crossSectionFlatZone, 1);
  EXPECT_EQ(project.crossSectionFlatDepth, 1234.5);
  EXPECT_TRUE(project.crossSectionUseGlobalDepth);
  EXPECT_EQ(project.crossSectionGlobalTop, 150);
  EXPECT_EQ(project.crossSectionShownZones, (std::vector<bool>{false, true}));

  // A saved global template is ticked and chosen.
  page->SetGlobalOptions(true, false, 1, 0, 0);
  EXPECT_TRUE(page->globalTemplateBox->GetValue());
  EXPECT_EQ(page->globalTemplateChoice->GetSelection(), 1);
  EXPECT_FALSE(page->globalDepthBox->GetValue());
  EXPECT_EQ(page->globalTopText->GetValue(), "0");
  EXPECT_EQ(page->globalBottomText->GetValue(), "1000");

  // Closing the project puts every control back to its start, the ticked
  // "Use Global Custom Depth" too.
  ClickBox(page->globalDepthBox, true);
  ASSERT_TRUE(page->globalDepthBox->GetValue());
  page->Reset();
  EXPECT_EQ(page->plotList->GetCount(), 0u);
  EXPECT_EQ(page->wellTopsList->GetCount(), 0u);
  EXPECT_FALSE(page->globalTemplateBox->GetValue());
  EXPECT_FALSE(page->globalDepthBox->GetValue());
  EXPECT_EQ(page->globalTopText->GetValue(), "0");
  EXPECT_EQ(page->globalBottomText->GetValue(), "1000");
  EXPECT_TRUE(page->noFlatRadio->GetValue());
  EXPECT_EQ(page->flatDepthText->GetValue(), "0");
  EXPECT_EQ(page->flatZoneChoice->GetCount(), 0u);
  EXPECT_TRUE(page->autoRefreshBox->GetValue());
  EXPECT_TRUE(page->plotEmpty);
  EXPECT_FALSE(page->exportButton->IsEnabled());
}

// A fresh page restored from what the page stores shows the same items,
// options and flattening, draws the same columns and stores the same again.
TEST_F(CrossSectionPageTest, StoredStateRestoresAFreshPage) {
  Add("One", 0, 1, 0);
  Add("Two", 1, 0);
  Add("Three", 2, 0);
  TickRow(page->plotList, 1, false);
  TickRow(page->wellTopsList, 0, false);
  page->globalTemplateChoice->SetSelection(1);
  Send(page->globalTemplateChoice, wxEVT_CHOICE, 1);
  ClickBox(page->globalDepthBox, true);
  page->globalTopText->SetValue("50");
  page->globalBottomText->SetValue("900");
  page->flatDepthText->SetValue("1234.5");
  ClickRadio(page->flatZoneRadio);
  page->flatZoneChoice->SetSelection(1);
  Send(page->flatZoneChoice, wxEVT_CHOICE, 1);
  page->UpdatePlot();
  const auto trip = testsupport::StoreAndRestoreFresh(*page, project, frame);
  pnlCrossSection* fresh = trip.fresh;
  testsupport::ExpectSameSavedState(trip.again, trip.saved);

  ASSERT_EQ(fresh->items.size(), page->items.size());
  for (size_t i = 0; i < page->items.size(); ++i) {
    SCOPED_TRACE(i);
    const CrossSectionItem& before = page->items[i];
    const CrossSectionItem& after = fresh->items[i];
    EXPECT_EQ(after.name, before.name);
    EXPECT_EQ(after.wellId, before.wellId);
    EXPECT_EQ(after.lasId, before.lasId);
    EXPECT_EQ(after.templateId, before.templateId);
    EXPECT_EQ(after.packageId, before.packageId);
    EXPECT_EQ(after.shown, before.shown);
    EXPECT_EQ(fresh->plotList->IsChecked(i), page->plotList->IsChecked(i));
  }
  for (unsigned i = 0; i < page->wellTopsList->GetCount(); ++i)
    EXPECT_EQ(fresh->wellTopsList->IsChecked(i), page->wellTopsList->IsChecked(i)) << i;
  EXPECT_TRUE(fresh->globalTemplateBox->GetValue());
  EXPECT_EQ(fresh->globalTemplateChoice->GetSelection(), 1);
  EXPECT_TRUE(fresh->globalDepthBox->GetValue());
  EXPECT_EQ(fresh->globalTopText->GetValue(), "50");
  EXPECT_EQ(fresh->globalBottomText->GetValue(), "900");
  EXPECT_TRUE(fresh->flatZoneRadio->GetValue());
  EXPECT_EQ(fresh->flatZoneChoice->GetSelection(), 1);
  EXPECT_EQ(fresh->flatDepthText->GetValue(), "1234.5");
  EXPECT_EQ(fresh->flattening, page->flattening);
  EXPECT_EQ(fresh->canvas->model.columns.size(), page->canvas->model.columns.size());
  EXPECT_TRUE(fresh->GetAutoRefresh());
  fresh->Destroy();
}

// With "Auto Refresh" off nothing is drawn, but every change is what the page
// stores, so a save keeps it.
TEST_F(CrossSectionPageTest, ChangesReachTheProjectWithoutAnUpdate) {
  ClickBox(page->autoRefreshBox, false);
  Add("One", 0, 0);
  EXPECT_TRUE(page->plotEmpty);
  EXPECT_TRUE(page->canvas->model.columns.empty());
  page->StoreState(project);
  ASSERT_EQ(project.crossSectionItems.size(), 1u);
  TickRow(page->plotList, 0, false);
  page->StoreState(project);
  EXPECT_FALSE(project.crossSectionItems[0].shown);
  TickRow(page->wellTopsList, 1, false);
  page->StoreState(project);
  EXPECT_EQ(project.crossSectionShownZones, (std::vector<bool>{true, false}));
  ClickBox(page->globalDepthBox, true);
  page->globalTopText->SetValue("10");
  page->globalBottomText->SetValue("20");
  page->StoreState(project);
  EXPECT_TRUE(project.crossSectionUseGlobalDepth);
  EXPECT_EQ(project.crossSectionGlobalTop, 10);
  EXPECT_EQ(project.crossSectionGlobalBottom, 20);
  ClickRadio(page->flatDepthRadio);
  page->flatDepthText->SetValue("555");
  page->StoreState(project);
  EXPECT_EQ(project.crossSectionFlattening, 1001);
  EXPECT_EQ(project.crossSectionFlatDepth, 555);
  ClickRadio(page->flatZoneRadio);
  page->StoreState(project);
  EXPECT_EQ(project.crossSectionFlattening, 1000);  // no zone chosen yet
  page->flatZoneChoice->SetSelection(0);
  Send(page->flatZoneChoice, wxEVT_CHOICE, 0);
  page->StoreState(project);
  EXPECT_EQ(project.crossSectionFlattening, 1002);
  EXPECT_EQ(project.crossSectionFlatZone, 0);
  EXPECT_TRUE(page->plotEmpty);

  // An upside-down global range is refused when the plot is updated.
  page->globalTopText->SetValue("30");
  wxTEST_DIALOG(Click(page->updateButton),
                ExpectMessage("Global Top Depth (30) must be less than Global Bottom Depth (20). "
                              "The plot was not updated."));
  EXPECT_TRUE(page->plotEmpty);
}

TEST_F(CrossSectionPageTest, UseGlobalTemplateWithoutATemplateSaysWhyNothingIsDrawn) {
  ClickBox(page->autoRefreshBox, false);
  Add("One", 0, 0);
  Click(page->updateButton);
  ASSERT_EQ(page->canvas->model.columns.size(), 1u);
  ClickBox(page->globalTemplateBox, true);
  wxTEST_DIALOG(Click(page->updateButton),
                ExpectMessage("\"Use Global Template\" is ticked but no global template is "
                              "chosen, so no well can be drawn. Choose a template beside it, or "
                              "untick \"Use Global Template\"."));
  EXPECT_TRUE(page->canvas->model.columns.empty());
  // With a template chosen the section is drawn through it, without a word.
  page->globalTemplateChoice->SetSelection(1);
  Send(page->globalTemplateChoice, wxEVT_CHOICE, 1);
  Click(page->updateButton);
  EXPECT_EQ(page->canvas->model.columns.size(), 1u);
}

TEST_F(CrossSectionPageTest, ZoomStaysWithinItsLimits) {
  Add("One", 0, 0);
  for (int i = 0; i < 13; ++i) Click(page->zoomInButton);
  EXPECT_NEAR(page->zoom, std::pow(1.2, 13), 1e-9);
  EXPECT_NEAR(page->canvas->zoomX, 10.6993, 1e-3);
  Click(page->zoomInButton);
  EXPECT_NEAR(page->zoom, std::pow(1.2, 13), 1e-9);
  Click(page->normalViewButton);
  EXPECT_EQ(page->canvas->zoomY, 1.0);
  for (int i = 0; i < 13; ++i) Click(page->zoomOutButton);
  EXPECT_NEAR(page->zoom, 0.0935, 1e-4);
  EXPECT_NEAR(page->canvas->zoomX, 0.1122, 1e-4);  // the canvas ignores a factor below 0.1
  Click(page->zoomOutButton);
  EXPECT_NEAR(page->zoom, 0.0935, 1e-4);
  Click(page->zoomInButton);
  EXPECT_NEAR(page->canvas->zoomX, 0.1122, 1e-4);

  // 1 unit of scroll per 20 pixels of the section, times the zoom.
  Click(page->normalViewButton);
  for (int i = 0; i < 13; ++i) Click(page->zoomInButton);
  int width = 0, height = 0;
  page->canvas->GetVirtualSize(&width, &height);
  const double zoom = std::pow(1.2, 13);
  EXPECT_EQ(width, static_cast<int>(page->canvas->model.totalWidth / 20.0 * zoom) * 20);
  EXPECT_EQ(height, static_cast<int>(page->canvas->model.GetHeight() / 20.0 * zoom) * 20);
}

TEST_F(CrossSectionPageTest, ExportWritesTheSectionAsShown) {
  const wxString path = wxFileName::GetCwd() + "/section.png";
  EXPECT_NO_DIALOG(Click(page->exportButton));  // nothing drawn yet
  Add("One", 0, 0);
  Add("Two", 1, 1);
  EXPECT_TRUE(page->exportButton->IsEnabled());
  wxTEST_DIALOG(Click(page->exportButton), wxExpectModal<wxFileDialog>(path));
  wxImage exported;
  ASSERT_TRUE(exported.LoadFile(path, wxBITMAP_TYPE_PNG));
  const wxImage shown = SectionImage(page->canvas->model);
  EXPECT_EQ(exported.GetSize(), shown.GetSize());
  EXPECT_EQ(exported.GetWidth(), 20 + 210 + 20 + 310);
  // Z1 at 400 joins the two wells across the gap.
  const int x = 20 + 200 + 15;
  const CrossSectionModel& model = page->canvas->model;
  const int y1 = static_cast<int>(model.DepthToY(model.columns[0], 400) + model.columns[0].yShift);
  const int y2 = static_cast<int>(model.DepthToY(model.columns[1], 400) + model.columns[1].yShift);
  EXPECT_TRUE(HasColour(exported, x, (y1 + y2) / 2, wxColour(255, 0, 0), 100));

  // Unticking every item leaves an empty section: nothing to draw or export.
  TickRow(page->plotList, 0, false);
  TickRow(page->plotList, 1, false);
  EXPECT_FALSE(page->canvas->HasPicture());
  EXPECT_FALSE(page->exportButton->IsEnabled());
  EXPECT_NO_DIALOG(Click(page->exportButton));
}

TEST_F(CrossSectionPageTest, ExportAddsThePngExtensionToATypedName) {
  Add("One", 0, 0);
  const wxString typed = wxFileName::GetCwd() + "/section";
  wxTEST_DIALOG(Click(page->exportButton), wxExpectModal<wxFileDialog>(typed));
  EXPECT_FALSE(wxFileExists(typed));
  wxImage exported;
  EXPECT_TRUE(exported.LoadFile(typed + ".png", wxBITMAP_TYPE_PNG));
}

// A refresh after a change that renames nothing here (a well added) leaves
// the lists as the user left them, scrolled down, ticked and selected; a
// zone renamed fills the zone list anew, its ticks kept by zone.
TEST_F(CrossSectionPageTest, ARefreshThatRenamesNothingLeavesTheListsWhereTheyAre) {
  for (int i = 3; i <= 40; ++i)
    project.zones.push_back(ColouredZone(wxString::Format("Z%d", i), "rgb(0,0,0)"));
  page->RefreshLists(&project);
  std::vector<PlotSetting> plots(40);
  for (size_t i = 0; i < plots.size(); ++i) plots[i].name = wxString::Format("Plot %zu", i);
  page->SetAutoRefresh(false);
  page->LoadState(plots, 1000, -1, {}, 0);
  page->wellTopsList->ScrollToRow(30);
  TickRow(page->wellTopsList, 31, false);
  page->plotList->ScrollToRow(20);
  SelectRow(33);
  const size_t zonesTop = page->wellTopsList->GetVisibleRowsBegin();
  const size_t plotsTop = page->plotList->GetVisibleRowsBegin();
  ASSERT_GT(zonesTop, 0u);
  ASSERT_GT(plotsTop, 0u);

  project.wells.push_back(Well("W4"));
  page->RefreshLists(&project);
  EXPECT_EQ(page->wellTopsList->GetVisibleRowsBegin(), zonesTop);
  EXPECT_FALSE(page->wellTopsList->IsChecked(31));
  EXPECT_TRUE(page->wellTopsList->IsChecked(30));
  EXPECT_EQ(page->plotList->GetVisibleRowsBegin(), plotsTop);
  EXPECT_EQ(page->plotList->GetSelection(), 33);

  project.zones[0].SetName("Z1 renamed");
  page->RefreshLists(&project);
  EXPECT_EQ(page->wellTopsList->GetString(0), "Z1 renamed");
  EXPECT_EQ(page->wellTopsList->GetVisibleRowsBegin(), 0u);
  EXPECT_FALSE(page->wellTopsList->IsChecked(31));
  EXPECT_EQ(page->plotList->GetVisibleRowsBegin(), plotsTop);
}

// A log added or deleted in the project moves or frees the logs the columns
// read: after the refresh every column reads its log where it now is.
TEST_F(CrossSectionPageTest, ColumnsFindTheirLogsAfterProjectChanges) {
  Add("One", 0, 0);
  Add("Two", 1, 0);
  for (int i = 0; i < 30; ++i) project.wells[1].logs.push_back(RangeLog("x", 0, 10));
  page->RefreshLists(&project);
  EXPECT_EQ(page->canvas->model.columns[1].plot.log, &project.wells[1].logs[0]);
  Click(page->zoomInButton);
  project.wells[1].logs.erase(project.wells[1].logs.begin());
  page->RefreshLists(&project);
  EXPECT_EQ(page->canvas->model.columns[1].plot.log, nullptr);
  Click(page->zoomOutButton);
  Click(page->updateButton);
  EXPECT_EQ(page->canvas->model.columns.size(), 1u);
}

// With "Auto Refresh" each list action updates the section, but only what
// the action changed is drawn: a new well, an edited item; a new order,
// another zone shown or a flattening draw nothing.
TEST_F(CrossSectionPageTest, AutoRefreshDrawsOnlyWhatAChangeTouches) {
  const ColumnPictures& pictures = page->canvas->model.pictures;
  // One tile for a well through T1 (450 pixels high), two through T2 (700).
  Add("One", 0, 0);
  EXPECT_EQ(pictures.tilesDrawn, 1);
  Add("Two", 1, 1);
  EXPECT_EQ(pictures.tilesDrawn, 3);
  Add("Three", 2, 0);
  EXPECT_EQ(pictures.tilesDrawn, 4);

  SelectRow(0);
  Click(page->downButton);
  EXPECT_EQ(ItemNames(), (std::vector<wxString>{"Two", "One", "Three"}));
  TickRow(page->wellTopsList, 0, false);
  ClickRadio(page->flatZoneRadio);
  page->flatZoneChoice->SetSelection(1);
  Send(page->flatZoneChoice, wxEVT_CHOICE, 1);
  Click(page->updateButton);
  EXPECT_EQ(page->flattening, 1002);
  EXPECT_EQ(pictures.tilesDrawn, 4);

  // "Two" over 100 to 600 only: 450 pixels high, one tile.
  SelectRow(0);
  ItemAnswer range;
  range.custom = 1;
  range.top = "100";
  range.bottom = "600";
  wxTEST_DIALOG(Click(page->editButton), AnswerItem(range));
  EXPECT_TRUE(page->items[0].useCustomDepth);
  EXPECT_EQ(pictures.tilesDrawn, 5);
}

// A section that cannot be written says so with the section's own message.
TEST_F(CrossSectionPageTest, FailedExportIsReported) {
  Add("One", 0, 0);
  const wxString path = wxFileName::GetCwd() + "/no such folder/section.png";
  testsupport::ErrorLog shown;
  wxTEST_DIALOG(Click(page->exportButton), wxExpectModal<wxFileDialog>(path),
                ExpectMessage("Unable to save the picture to " + path));
  shown.ExpectOne(
      ("Cannot write the file \"" + path + "\": No such file or directory.").utf8_str());
  EXPECT_FALSE(wxFileExists(path));
}

// The export is offered under the cross section's own title; a section too
// wide for one PNG file is refused before the file is even asked for.
TEST_F(CrossSectionPageTest, ExportIsTitledForTheSectionAndRefusesWhatNoPngHolds) {
  Add("One", 0, 0);
  const wxString path = wxFileName::GetCwd() + "/titled.png";
  wxTEST_DIALOG(Click(page->exportButton), ExpectPngFile("Export Cross Section", path));
  EXPECT_TRUE(wxFileExists(path));

  // 63 wells of 16,010 pixels: 1,009,890 pixels across.
  project.templates.push_back(TrackTemplate("Wide", 16000, 500));
  page->RefreshLists(&project);
  std::vector<PlotSetting> settings;
  for (int i = 0; i < 63; ++i) {
    PlotSetting item;
    item.name = wxString::Format("W%d", i);
    item.wellIndex = i % 3;
    item.lasIndex = 0;
    item.templateIndex = 2;
    item.shown = true;
    settings.push_back(item);
  }
  page->LoadState(settings, 1000, -1, {}, 0);
  ASSERT_EQ(page->canvas->model.columns.size(), 63u);
  EXPECT_EQ(page->canvas->model.SectionSize().x, 1009890);
  wxTEST_DIALOG(Click(page->exportButton),
                ExpectMessage("The cross section is too large for one PNG picture: 1009890 x 460 "
                              "pixels, while a PNG picture can be at most 1000000 pixels wide and "
                              "high. Plot fewer wells or narrower tracks."));
}

// A flattening that cannot be drawn is told once; moving wells with Auto
// Refresh on redraws without it and without a word, until another
// flattening is asked for.
TEST_F(CrossSectionPageTest, ARefusedFlatteningIsToldOncePerChange) {
  project = Wells({{0, 1000}, {1e7, 1e7 + 1000}});
  page->RefreshLists(&project);
  Add("One", 0, 0);
  Add("Two", 1, 0);
  ClickRadio(page->flatDepthRadio);
  page->flatDepthText->SetValue("500");
  const char* refusal =
      "Flattening at depth 500 would move a well further than the largest picture that can be "
      "drawn. The section is drawn without flattening.";
  wxTEST_DIALOG(Click(page->updateButton), ExpectMessage(refusal));
  EXPECT_EQ(page->flattening, 1000);
  // Up and down redraw the section: nothing is said again.
  SelectRow(0);
  Click(page->downButton);
  Click(page->upButton);
  Click(page->updateButton);
  EXPECT_EQ(ItemNames(), (std::vector<wxString>{"One", "Two"}));
  // Another depth is another flattening: told again, once.
  page->flatDepthText->SetValue("600");
  wxTEST_DIALOG(Click(page->updateButton),
                ExpectMessage("Flattening at depth 600 would move a well further than the largest "
                              "picture that can be drawn. The section is drawn without "
                              "flattening."));
  Click(page->downButton);
  // Back to one that is drawn, then to the refused one: told again.
  ClickRadio(page->noFlatRadio);
  Click(page->updateButton);
  ClickRadio(page->flatDepthRadio);
  page->flatDepthText->SetValue("500");
  wxTEST_DIALOG(Click(page->updateButton), ExpectMessage(refusal));
}
