/*
 * Tests the well, log, template, well-top and package choosers and the name prompt. Each dialog is
 * built without a parent, given a project or a list of wells, switched to a mode, and then driven
 * through its named choice controls. The tests check which rows are enabled, what entries each row
 * lists, and which positions the getters hand back. SampleProject supplies a fixed project in
 * which W1 has three logs and two packages, W2 has two logs and W3 has none, so a test can tell
 * which well's list is shown. Modal runs are answered through wxTEST_DIALOG with the chooser
 * answers, and one test drives the shown dialog with real clicks and keys.
 */
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "ChooserAnswers.h"
#include "ListChoice.h"
#include "LogSupport.h"
#include "ModalSupport.h"
#include "Project.h"
#include "ScreenInput.h"
#include "dlgCompExport.h"

using testsupport::ChoiceEntries;
using testsupport::ChooseEntry;

namespace {

// Looks a child up by its window name; the cast yields nullptr when the name is missing or the
// control is not a static text.
wxStaticText* Label(wxWindow* dialog, const char* name) {
  return dynamic_cast<wxStaticText*>(dialog->FindWindow(name));
}

// Casts to the wxItemContainer interface so the selection can be read whatever concrete control
// holds the entries; ID_CHOICE2 is also cast to ListChoice in the on-screen test.
wxItemContainer* ChoiceNamed(wxWindow* dialog, const char* name) {
  return dynamic_cast<wxItemContainer*>(dialog->FindWindow(name));
}

// The logs keep the order given, each made by NamedLog from its name; an empty list gives a well
// with no logs, like W3.
Well WellWithLogs(const wxString& name, std::initializer_list<const char*> logNames) {
  Well well(name);
  for (const char* logName : logNames) well.logs.push_back(testsupport::NamedLog(logName));
  return well;
}

// Three wells (three logs, two logs, none; W1 with two packages), two
// zones, two templates of one name.
Project SampleProject() {
  Project project;
  project.wells.push_back(WellWithLogs("W1", {"GR", "RES", "SON"}));
  project.wells.push_back(WellWithLogs("W2", {"DEN", "NEU"}));
  project.wells.push_back(WellWithLogs("W3", {}));
  // The packages go to W1 only, so the package list differs between W1 and the other wells.
  for (const char* name : {"Upper", "Lower"}) {
    CompPackage package;
    package.SetName(name);
    project.wells[0].packages.push_back(package);
  }
  project.zones.emplace_back("Top A");
  project.zones.emplace_back("Top B");
  // Both templates share the name Same, so a chooser listing them must keep two entries and tell
  // them apart by position.
  for (int i = 0; i < 2; ++i) {
    Template plotTemplate;
    plotTemplate.SetName("Same");
    project.templates.push_back(plotTemplate);
  }
  return project;
}

// Builds the expected array for EXPECT_EQ against ChoiceEntries, keeping the order given.
wxArrayString Strings(std::initializer_list<const char*> items) {
  wxArrayString strings;
  for (const char* item : items) strings.Add(item);
  return strings;
}

}  // namespace

TEST(dlgDelete, BuildsItsRowsWithTheirLabels) {
  dlgDelete dialog(nullptr);
  EXPECT_EQ(dialog.GetTitle(), "Delete");
  // Each row pairs a label, its exact text with trailing spaces (compared as shown), and the
  // choice beside it; ASSERT_NE stops the row before a missing label is read.
  const struct {
    const char* label;
    const char* text;
    const char* choice;
  } rows[] = {{"ID_STATICTEXT2", "Well name            ", "ID_CHOICE2"},
              {"ID_STATICTEXT3", "Log data ", "ID_CHOICE3"},
              {"ID_STATICTEXT1", "Template ", "ID_CHOICE1"},
              {"ID_STATICTEXT4", "Well top ", "ID_CHOICE4"},
              {"ID_STATICTEXT5", "Map ", "ID_CHOICE5"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    ASSERT_NE(Label(&dialog, row.label), nullptr);
    EXPECT_EQ(Label(&dialog, row.label)->GetLabel(), row.text);
    ASSERT_NE(ChoiceNamed(&dialog, row.choice), nullptr);
  }
  EXPECT_GE(dialog.FindWindow("ID_CHOICE2")->GetSize().x, 300);
  EXPECT_NE(dialog.FindWindow("ID_STATICLINE1"), nullptr);
  EXPECT_NE(dialog.FindWindow(wxID_OK), nullptr);
  EXPECT_NE(dialog.FindWindow(wxID_CANCEL), nullptr);
  // Before SetProject and SetMode every getter returns -1, the same value as an unmade pick.
  EXPECT_EQ(dialog.GetWellIndex(), -1);
  EXPECT_EQ(dialog.GetLogIndex(), -1);
  EXPECT_EQ(dialog.GetTemplateIndex(), -1);
  EXPECT_EQ(dialog.GetWellTopIndex(), -1);
}

TEST(dlgDelete, EachModeEnablesAndFillsOnlyItsRows) {
  Project project = SampleProject();
  const char* choices[] = {"ID_CHOICE2", "ID_CHOICE3", "ID_CHOICE1", "ID_CHOICE4", "ID_CHOICE5"};
  const char* labels[] = {"ID_STATICTEXT2", "ID_STATICTEXT3", "ID_STATICTEXT1", "ID_STATICTEXT4",
                          "ID_STATICTEXT5"};
  // enabled and entries are indexed like choices and labels: wells, logs, templates, well tops,
  // maps. Mode 1 enables wells and logs but fills only wells, since logs appear once a well is
  // picked; the map row is disabled and empty in every case.
  const struct {
    int mode;
    bool enabled[5];
    wxArrayString entries[5];
  } cases[] = {
      {1, {true, true, false, false, false}, {Strings({"W1", "W2", "W3"}), {}, {}, {}, {}}},
      {2, {false, false, false, true, false}, {{}, {}, {}, Strings({"Top A", "Top B"}), {}}},
      // Two templates of one name are two entries; the position tells them apart.
      {4, {false, false, true, false, false}, {{}, {}, Strings({"Same", "Same"}), {}, {}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    // A fresh dialog for each case, so no fill or selection from an earlier mode carries over.
    dlgDelete dialog(nullptr);
    dialog.SetProject(&project);
    dialog.SetMode(c.mode);
    for (int row = 0; row < 5; ++row) {
      SCOPED_TRACE(choices[row]);
      EXPECT_EQ(dialog.FindWindow(choices[row])->IsEnabled(), c.enabled[row]);
      EXPECT_EQ(Label(&dialog, labels[row])->IsEnabled(), c.enabled[row]);
      EXPECT_EQ(ChoiceEntries(&dialog, choices[row]), c.entries[row]);
      // No row starts with a pick, so OK without a pick hands back -1.
      EXPECT_EQ(ChoiceNamed(&dialog, choices[row])->GetSelection(), wxNOT_FOUND);
    }
  }
}

// Another well lists its logs with none chosen, and OK then hands back no
// log: the dialog acts on what it shows. The well whose logs are listed,
// picked again, keeps the list and its pick.
TEST(dlgDelete, LogModeListsThePickedWellsLogsAndKeepsThemWhenTheWellIsPickedAgain) {
  Project project = SampleProject();
  dlgDelete dialog(nullptr);
  dialog.SetProject(&project);
  dialog.SetMode(1);
  // Picking W1 fills the log list with GR, RES and SON.
  ChooseEntry(&dialog, "ID_CHOICE2", 0);
  EXPECT_EQ(ChoiceEntries(&dialog, "ID_CHOICE3"), Strings({"GR", "RES", "SON"}));
  ChooseEntry(&dialog, "ID_CHOICE3", 1);
  // Picking W1 again must not refill the log list, or the pick of RES at position 1 would be lost.
  ChooseEntry(&dialog, "ID_CHOICE2", 0);
  EXPECT_EQ(ChoiceEntries(&dialog, "ID_CHOICE3"), Strings({"GR", "RES", "SON"}));
  EXPECT_EQ(ChoiceNamed(&dialog, "ID_CHOICE3")->GetSelection(), 1);
  EXPECT_EQ(dialog.GetWellIndex(), 0);
  EXPECT_EQ(dialog.GetLogIndex(), 1);

  // Switching to W2 refills the logs and clears the pick, so GetLogIndex reads -1 rather than a
  // stale 1 that would now point at NEU.
  ChooseEntry(&dialog, "ID_CHOICE2", 1);
  EXPECT_EQ(ChoiceEntries(&dialog, "ID_CHOICE3"), Strings({"DEN", "NEU"}));
  EXPECT_EQ(ChoiceNamed(&dialog, "ID_CHOICE3")->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(dialog.GetWellIndex(), 1);
  EXPECT_EQ(dialog.GetLogIndex(), -1);
  // W3 has no logs, so the list ends empty.
  ChooseEntry(&dialog, "ID_CHOICE2", 2);
  EXPECT_TRUE(ChoiceEntries(&dialog, "ID_CHOICE3").empty());
}

TEST(dlgDelete, HandsBackWhatWasPickedInTheShownDialog) {
  Project project = SampleProject();
  // Each case gives the mode, the answer (well, log, template and well-top positions, then the
  // result) and the positions expected back. The second case picks W2 but no log, so the log comes
  // back -1; the last takes the default answer, which picks nothing and presses OK.
  const struct {
    int mode;
    choosers::DeleteAnswer answer;
    int well, log, templ, wellTop;
  } cases[] = {
      {1, {0, 2, -1, -1, wxID_OK}, 0, 2, -1, -1},
      {1, {1, -1, -1, -1, wxID_OK}, 1, -1, -1, -1},
      {2, {-1, -1, -1, 1, wxID_OK}, -1, -1, -1, 1},
      {4, {-1, -1, 1, -1, wxID_OK}, -1, -1, 1, -1},
      {4, {}, -1, -1, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    dlgDelete dialog(nullptr);
    dialog.SetProject(&project);
    dialog.SetMode(c.mode);
    // AnswerDelete picks inside the modal loop and closes it with the answer's result, which
    // ShowModal must return.
    wxTEST_DIALOG(EXPECT_EQ(dialog.ShowModal(), wxID_OK), choosers::AnswerDelete(c.answer));
    EXPECT_EQ(dialog.GetWellIndex(), c.well);
    EXPECT_EQ(dialog.GetLogIndex(), c.log);
    EXPECT_EQ(dialog.GetTemplateIndex(), c.templ);
    EXPECT_EQ(dialog.GetWellTopIndex(), c.wellTop);
  }
}

// A field of 10,000 zones, templates, or logs of one well: each list of the
// chooser holds them all in order with none chosen, shows the dialog at its
// fill, and hands back the last entry picked.
TEST(dlgDelete, EachListHoldsTenThousandEntriesAndHandsBackTheLast) {
  const int count = 10000;
  const wxArrayString zoneNames = testsupport::NumberedNames("Zone ", count);
  const wxArrayString templateNames = testsupport::NumberedNames("Template ", count);
  const wxArrayString logNames = testsupport::NumberedNames("Run ", count);
  Project project;
  project.wells.emplace_back("W1");
  for (int i = 0; i < count; ++i) {
    project.zones.emplace_back(zoneNames[i]);
    Template plotTemplate;
    plotTemplate.SetName(templateNames[i]);
    project.templates.push_back(plotTemplate);
    project.wells[0].logs.push_back(testsupport::NamedLog(logNames[i]));
  }
  // entries refers to the name arrays above, which outlive the loop; picked is the getter that
  // reads back this list's position.
  const struct {
    int mode;
    const char* list;
    const wxArrayString& entries;
    int (dlgDelete::*picked)() const;
  } cases[] = {{2, "ID_CHOICE4", zoneNames, &dlgDelete::GetWellTopIndex},
               {4, "ID_CHOICE1", templateNames, &dlgDelete::GetTemplateIndex},
               {1, "ID_CHOICE3", logNames, &dlgDelete::GetLogIndex}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    dlgDelete dialog(nullptr);
    dialog.SetProject(&project);
    dialog.SetMode(c.mode);
    // In log mode the logs are listed only after W1 is picked.
    if (c.mode == 1) ChooseEntry(&dialog, "ID_CHOICE2", 0);
    testsupport::ExpectLongList(&dialog, c.list, c.entries);
    EXPECT_EQ(ChoiceNamed(&dialog, c.list)->GetSelection(), wxNOT_FOUND);
    // The pick is made after the dialog is shown and settled, with the long list already filled.
    dialog.Show();
    testsupport::Settle();
    // count - 1 = 9999 is the last entry, and the getter must return that same number.
    ChooseEntry(&dialog, c.list, count - 1);
    EXPECT_EQ((dialog.*c.picked)(), count - 1);
  }
}

TEST(dlgDelete, LogModeWithoutWellsOffersNothing) {
  Project project;
  dlgDelete dialog(nullptr);
  dialog.SetProject(&project);
  dialog.SetMode(1);
  // With an empty project both the well and the log list are empty.
  EXPECT_TRUE(ChoiceEntries(&dialog, "ID_CHOICE2").empty());
  EXPECT_TRUE(ChoiceEntries(&dialog, "ID_CHOICE3").empty());
  // OK without any pick, so both getters must give -1.
  wxTEST_DIALOG(EXPECT_EQ(dialog.ShowModal(), wxID_OK),
                choosers::AnswerDelete(choosers::DeleteAnswer{}));
  EXPECT_EQ(dialog.GetWellIndex(), -1);
  EXPECT_EQ(dialog.GetLogIndex(), -1);
}

// The real dialog under the real pointer and keys, as a user meets it: W1,
// its second log, then W1 again from the open well list. The log list still
// shows RES chosen, and OK hands back W1 and RES, what the dialog shows.
TEST(dlgDeleteOnScreen, PickingTheSameWellAgainKeepsTheLogListAndItsPick) {
  using namespace testsupport;
  Project project = SampleProject();
  dlgDelete dialog(nullptr);
  dialog.SetProject(&project);
  dialog.SetMode(1);
  // The well list is a ListChoice, whose open list gives points for the pointer to click.
  auto* wells = dynamic_cast<ListChoice*>(dialog.FindWindow("ID_CHOICE2"));
  ASSERT_NE(wells, nullptr);
  wxArrayString logsShown;
  // -2 is neither a valid position nor wxNOT_FOUND, so the check against 1 fails if the callback
  // never reads the log list.
  int logShown = -2;
  // Queued with CallAfter so the steps run inside the modal loop that ShowModal starts below; the
  // click on OK ends that loop.
  dialog.CallAfter([&] {
    dialog.Raise();
    Settle(40);
    // Opens the well list and clicks its first entry, W1.
    ClickAt(CentreOf(wells));
    ClickAt(ListEntryPoint(wells, 0));
    // To the log list with Tab, the second log with Down twice.
    PressKey(WXK_TAB);
    PressKey(WXK_DOWN);
    PressKey(WXK_DOWN);
    // W1 again from the opened list; the log list must keep its entries and RES chosen.
    ClickAt(CentreOf(wells));
    ClickAt(ListEntryPoint(wells, 0));
    // Read while the dialog is still shown, before OK closes it.
    logsShown = ChoiceEntries(&dialog, "ID_CHOICE3");
    logShown = ChoiceNamed(&dialog, "ID_CHOICE3")->GetSelection();
    ClickAt(CentreOf(dialog.FindWindow(wxID_OK)));
  });
  // wxID_NONE stays only if ShowModal never returns a value.
  int result = wxID_NONE;
  {
    const ShownForReal forReal;
    result = dialog.ShowModal();
  }
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(logsShown, Strings({"GR", "RES", "SON"}));
  EXPECT_EQ(logShown, 1);
  EXPECT_EQ(dialog.GetWellIndex(), 0);
  EXPECT_EQ(dialog.GetLogIndex(), 1);
}

// The completion export chooser keeps the package list and its pick when
// the listed well is picked again; another well lists its packages with
// none chosen.
TEST(dlgCompExport, PickingTheListedWellAgainKeepsThePackagePick) {
  Project project = SampleProject();
  dlgCompExport dialog(nullptr);
  dialog.SetWells(&project.wells);
  // W1, its second package Lower, then W1 again: the list and the pick stay.
  ChooseEntry(&dialog, "ID_CHOICE1", 0);
  ChooseEntry(&dialog, "ID_CHOICE2", 1);
  ChooseEntry(&dialog, "ID_CHOICE1", 0);
  EXPECT_EQ(ChoiceEntries(&dialog, "ID_CHOICE2"), Strings({"Upper", "Lower"}));
  EXPECT_EQ(dialog.GetPackageIndex(), 1);
  // W2 has no packages, so the list empties.
  ChooseEntry(&dialog, "ID_CHOICE1", 1);
  EXPECT_TRUE(ChoiceEntries(&dialog, "ID_CHOICE2").empty());
  // Back to W1 after another well: the list is refilled with no pick, so GetPackageIndex is
  // wxNOT_FOUND though Lower was picked earlier.
  ChooseEntry(&dialog, "ID_CHOICE1", 0);
  EXPECT_EQ(ChoiceEntries(&dialog, "ID_CHOICE2"), Strings({"Upper", "Lower"}));
  EXPECT_EQ(dialog.GetPackageIndex(), wxNOT_FOUND);
  // A fresh fill of the wells forgets which well's packages were listed.
  dialog.SetWells(&project.wells);
  // After SetWells, picking W1 refills the list even though W1 was the last well listed.
  ChooseEntry(&dialog, "ID_CHOICE1", 0);
  EXPECT_EQ(ChoiceEntries(&dialog, "ID_CHOICE2"), Strings({"Upper", "Lower"}));
}

TEST(dlgCompExport, ListsTenThousandPackagesOfAWell) {
  const wxArrayString names = testsupport::NumberedNames("Package ", 10000);
  std::vector<Well> wells{Well("W1")};
  for (const wxString& name : names) {
    CompPackage package;
    package.SetName(name);
    wells[0].packages.push_back(package);
  }
  dlgCompExport dialog(nullptr);
  dialog.SetWells(&wells);
  // The package list fills only once a well is picked.
  ChooseEntry(&dialog, "ID_CHOICE1", 0);
  testsupport::ExpectLongList(&dialog, "ID_CHOICE2", names);
  // 9999 is the last of the 10000 packages.
  ChooseEntry(&dialog, "ID_CHOICE2", 9999);
  EXPECT_EQ(dialog.GetPackageIndex(), 9999);
}

TEST(dlgFindWellLog, ListsWellsThenThePickedWellsLogs) {
  Project project = SampleProject();
  dlgFindWellLog dialog(nullptr);
  EXPECT_EQ(dialog.GetTitle(), "Select Well Log");
  EXPECT_EQ(Label(&dialog, "ID_STATICTEXT1")->GetLabel(), "Well                  ");
  EXPECT_EQ(Label(&dialog, "ID_STATICTEXT2")->GetLabel(), "Log");
  EXPECT_NE(dialog.FindWindow("ID_STATICLINE1"), nullptr);
  EXPECT_GE(dialog.FindWindow("ID_CHOICE1")->GetSize().x, 200);

  // After SetWells the well list holds W1, W2 and W3 with none chosen, and the log list stays
  // empty until a well is picked.
  dialog.SetWells(&project.wells);
  EXPECT_EQ(ChoiceEntries(&dialog, "ID_CHOICE1"), Strings({"W1", "W2", "W3"}));
  EXPECT_EQ(ChoiceNamed(&dialog, "ID_CHOICE1")->GetSelection(), wxNOT_FOUND);
  EXPECT_TRUE(ChoiceEntries(&dialog, "ID_CHOICE2").empty());

  ChooseEntry(&dialog, "ID_CHOICE1", 0);
  EXPECT_EQ(ChoiceEntries(&dialog, "ID_CHOICE2"), Strings({"GR", "RES", "SON"}));
  // Position 2 is SON.
  ChooseEntry(&dialog, "ID_CHOICE2", 2);
  EXPECT_EQ(dialog.GetLogIndex(), 2);
  // Another well: none of its logs is chosen, as its empty choice shows.
  ChooseEntry(&dialog, "ID_CHOICE1", 1);
  EXPECT_EQ(ChoiceEntries(&dialog, "ID_CHOICE2"), Strings({"DEN", "NEU"}));
  EXPECT_EQ(dialog.GetWellIndex(), 1);
  EXPECT_EQ(dialog.GetLogIndex(), -1);
}

TEST(dlgFindWellLog, ListsTenThousandLogsOfAWell) {
  const wxArrayString logNames = testsupport::NumberedNames("Run ", 10000);
  std::vector<Well> wells{Well("W1")};
  for (const wxString& name : logNames) wells[0].logs.push_back(testsupport::NamedLog(name));
  dlgFindWellLog dialog(nullptr);
  dialog.SetWells(&wells);
  ChooseEntry(&dialog, "ID_CHOICE1", 0);
  testsupport::ExpectLongList(&dialog, "ID_CHOICE2", logNames);
  ChooseEntry(&dialog, "ID_CHOICE2", 9999);
  EXPECT_EQ(dialog.GetLogIndex(), 9999);
}

TEST(dlgFindWellLog, HandsBackThePickedPositionsOrMinusOne) {
  Project project = SampleProject();
  // The second case picks W3, which has no logs, so the log comes back -1; the empty answer picks
  // nothing and presses OK.
  const struct {
    choosers::WellLogAnswer answer;
    int well, log;
  } cases[] = {{{1, 0, wxID_OK}, 1, 0}, {{2, -1, wxID_OK}, 2, -1}, {{}, -1, -1}};
  for (const auto& c : cases) {
    dlgFindWellLog dialog(nullptr);
    dialog.SetWells(&project.wells);
    wxTEST_DIALOG(EXPECT_EQ(dialog.ShowModal(), wxID_OK), choosers::AnswerFindWellLog(c.answer));
    EXPECT_EQ(dialog.GetWellIndex(), c.well);
    EXPECT_EQ(dialog.GetLogIndex(), c.log);
  }
}

TEST(dlgGeneralSetting, ShowsTheGivenNameAndHandsBackTheTextAsTyped) {
  dlgGeneralSetting dialog(nullptr);
  EXPECT_EQ(dialog.GetTitle(), "Setting");
  EXPECT_EQ(Label(&dialog, "ID_STATICTEXT1")->GetLabel(), "Name               ");
  EXPECT_NE(dialog.FindWindow("ID_STATICLINE1"), nullptr);
  auto* field = dynamic_cast<wxTextCtrl*>(dialog.FindWindow("ID_TEXTCTRL1"));
  ASSERT_NE(field, nullptr);
  EXPECT_GE(field->GetSize().x, 200);
  // An unset name reads back as empty.
  EXPECT_EQ(dialog.GetName(), "");

  // The given name must be what the field shows when the dialog opens; AnswerName records it in
  // shown before typing.
  dialog.SetName("GR main");
  wxString shown;
  wxTEST_DIALOG(EXPECT_EQ(dialog.ShowModal(), wxID_OK),
                choosers::AnswerName(choosers::NameAnswer{"  new name  ", wxID_OK, &shown}));
  EXPECT_EQ(shown, "GR main");
  // The spaces around the typed text are kept: GetName returns the field as typed.
  EXPECT_EQ(dialog.GetName(), "  new name  ");
}
