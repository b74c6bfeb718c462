// Well import and the zone commands on a real main window, their dialogs
// answered through their controls.
#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "ChooserAnswers.h"
#include "DelimitedTable.h"
#include "ExpectFile.h"
#include "ExpectMessage.h"
#include "FakeUserServices.h"
#include "FrameFixture.h"
#include "ImportDialogSupport.h"
#include "ModalSupport.h"
#include "ObjectName.h"
#include "RibbonSupport.h"
#include "TreeSupport.h"
#include "ZipSupport.h"
#include "dlgWellImport.h"
#include "dlgZone.h"
#include "dlgZoneImport.h"
#include "pnlLogEditor.h"
#include "pnlLogPlot.h"
#include "pnlZoneEditor.h"

using namespace testsupport;

namespace {

// A message box with exactly this text, caption and kind, answered.
ExpectBox Question(const wxString& text, const wxString& caption, long icon, int answer) {
  return ExpectBox(text).Caption(caption).With(icon).Answer(answer);
}

}  // namespace

// What a test does inside a custom dialog before it answers.
struct DialogAnswer {
  std::function<void(wxDialog*)> fill;
  int result = wxID_OK;
};

// One of the zone and import dialogs, answered as answer says.
template <typename T>
Answer<T> Answered(const DialogAnswer& answer) {
  return Answer<T>(
      [fill = answer.fill](T* dialog) {
        if (fill) fill(dialog);
      },
      answer.result);
}

class ZoneCommandsTest : public FrameTest {
 protected:
  // Clicks a ribbon button the way the bar reports a click.
  void Click(const wxString& pageLabel, const wxString& label) {
    ClickRibbon(frame->ribbon, pageLabel, label);
  }

  wxTreeCtrl* Tree() const { return frame->dataTree; }
  wxGrid* ZoneGrid() const { return ShownZoneGrid(); }
  Project& P() const { return frame->project; }

  double Depth(const wxString& zone, const wxString& well) const {
    const int z = P().FindZoneByName(zone);
    const int w = P().FindWellByName(well);
    if (z < 0 || w < 0) return std::nan("");
    for (const ZoneDepth& entry : P().zones[z].depths)
      if (entry.wellId == P().wells[w].GetID()) return entry.depth;
    return std::nan("");
  }
};

// Browses to the file and parses it with the dialog's own settings.
DialogAnswer Parsed(const wxString& path, std::function<void(wxDialog*)> more = nullptr) {
  DialogAnswer answer;
  answer.fill = [path, more](wxDialog* dialog) {
    BrowseTo(dialog, path);
    ClickButton(dialog, "ID_BUTTON2");
    if (more) more(dialog);
  };
  return answer;
}

TEST_F(ZoneCommandsTest, WellImportUpdatesExistingWellsAndAddsTheRestOnce) {
  Well existing("W1", 1, 1);
  existing.logs.emplace_back();
  frame->AddWell(existing);
  const wxString path = WriteTable(
      "coords.txt", "W1,5,6\nNEW,1,2\nNEW,3,4\n,7,8\n  ,9,9\nW 2,8\nW3,abc,1\nW4,1,1e400\n");
  // Coordinates that are not numbers leave their rows out, and the user is told.
  wxTEST_DIALOG(
      Click("Well", "Import"), Answered<dlgWellImport>(Parsed(path)),
      Question(
          "5 rows of the table were left out: each needs a well name of at most 1000 characters "
          "without "
          "\"|\" or \",\", and a coordinate must be one number, such as 1784.5, with \".\" as the "
          "decimal point.",
          "Stravik++", wxICON_INFORMATION, wxID_OK));
  ASSERT_EQ(P().wells.size(), 2u);
  const Well& w1 = P().wells[0];
  EXPECT_EQ(w1.GetID(), existing.GetID());
  EXPECT_EQ(w1.x, 5);
  EXPECT_EQ(w1.y, 6);
  EXPECT_EQ(w1.logs.size(), 1u);
  EXPECT_EQ(P().wells[1].GetName(), "NEW");
  EXPECT_EQ(P().wells[1].x, 3);
  EXPECT_EQ(P().wells[1].y, 4);
  // Rows without a name, or without a Y ("W 2,8"), add no well.
  EXPECT_EQ(ChildTexts(Tree(), P().wellRootItem), (std::vector<std::string>{"W1", "NEW"}));
  EXPECT_EQ(P().treeLinks.size(), 2u);
  EXPECT_EQ(ZoneGrid()->GetNumberCols(), 2);
}

// A well name holds at most kMaxNameLength characters: a row one past the
// bound is left out and told of; one at the bound is taken, and comes back
// whole from the saved project.
TEST_F(ZoneCommandsTest, WellImportLeavesOutANameOnePastTheBoundAndKeepsOneAtIt) {
  // Four bytes a character: the longest such a name can be in a file.
  std::string atBound;
  for (size_t i = 0; i < kMaxNameLength; ++i) atBound += "\xF0\x9F\x98\x80";
  const std::string pastBound(kMaxNameLength + 1, 'B');
  const wxString path =
      WriteTable("long.txt", pastBound + ",1,2\n" + atBound + ",3,4\n" + pastBound + "B,5,6\n");
  wxTEST_DIALOG(
      Click("Well", "Import"), Answered<dlgWellImport>(Parsed(path)),
      Question("2 rows of the table were left out: each needs a well name of at most 1000 "
               "characters without \"|\" or \",\", and a coordinate must be one number, such as "
               "1784.5, with \".\" as the decimal point.",
               "Stravik++", wxICON_INFORMATION, wxID_OK));
  const wxString name = wxString::FromUTF8(atBound.data(), atBound.size());
  ASSERT_EQ(P().wells.size(), 1u);
  EXPECT_EQ(P().wells[0].GetName(), name);
  EXPECT_EQ(P().wells[0].x, 3);

  const wxString archive = wxGetCwd() + "/long.pro++";
  P().path = archive;
  ASSERT_TRUE(frame->SaveProject());
  auto* opened = new Stravik2Frame(nullptr);
  opened->OpenProject(archive);
  ASSERT_EQ(opened->project.wells.size(), 1u);
  EXPECT_EQ(opened->project.wells[0].GetName(), name);
  EXPECT_EQ(opened->project.wells[0].y, 4);
  opened->Destroy();
}

// A field's table: every well reaches the tree and the pages, under one
// progress that runs to its end.
TEST_F(ZoneCommandsTest, WellImportOfAFieldShowsEveryWellInTheTreeAndThePagesWithItsProgress) {
  frame->AddWell(Well("Old", 1, 1));
  std::string table;
  std::vector<std::string> names = {"Old"};
  for (int i = 0; i < 300; ++i) {
    names.push_back("F-" + std::to_string(i));
    table += names.back() + "," + std::to_string(i) + ",7\n";
  }
  FakeUserServices user;
  user.ChooseFile(WriteTable("field.txt", table));
  DialogAnswer answer;
  answer.fill = [](wxDialog* dialog) {
    ClickButton(dialog, "ID_BUTTON1");
    ClickButton(dialog, "ID_BUTTON2");
  };
  wxTEST_DIALOG(Click("Well", "Import"), Answered<dlgWellImport>(answer));

  ASSERT_EQ(P().wells.size(), 301u);
  EXPECT_EQ(P().wells[300].x, 299);
  EXPECT_EQ(ChildTexts(Tree(), P().wellRootItem), names);
  wxArrayString expected;
  for (const std::string& name : names) expected.push_back(name);
  EXPECT_EQ(ChoiceEntries(frame->logEditor, "ID_CHOICE3"), expected);
  EXPECT_EQ(ChoiceEntries(frame->logPlot, "ID_CHOICE1"), expected);
  EXPECT_EQ(ZoneGrid()->GetNumberCols(), 301);
  EXPECT_EQ(ZoneGrid()->GetColLabelValue(300), "F-299");

  ASSERT_EQ(user.progress.size(), 1u);
  const FakeUserServices::Progress& progress = user.progress[0];
  EXPECT_EQ(progress.title, "Stravik++");
  EXPECT_EQ(progress.message, "Importing wells");
  EXPECT_TRUE(progress.hasParent);
  EXPECT_TRUE(progress.closed);
  ASSERT_FALSE(progress.percents.empty());
  EXPECT_TRUE(std::is_sorted(progress.percents.begin(), progress.percents.end()));
  EXPECT_EQ(progress.percents.back(), 100);
  // Reported along the way, not once per well.
  EXPECT_GT(progress.percents.size(), 10u);
  EXPECT_LT(progress.percents.size(), 150u);
}

// With Tab chosen, a row whose first cell is empty has no well name: it
// was once a well named "300" at X=400.
TEST_F(ZoneCommandsTest, WellImportWithTabsKeepsAnEmptyFirstCellInItsColumn) {
  const wxString path = WriteTable("coords.tsv", "\t300\t400\nW1\t5\t6\nW2\t\t7\n");
  DialogAnswer answer;
  answer.fill = [path](wxDialog* dialog) {
    BrowseTo(dialog, path);
    ParseSettings tab;
    tab.comma = false;
    tab.tab = true;
    ParseWith(dialog, tab);
  };
  wxTEST_DIALOG(
      Click("Well", "Import"), Answered<dlgWellImport>(answer),
      Question(
          "2 rows of the table were left out: each needs a well name of at most 1000 characters "
          "without "
          "\"|\" or \",\", and a coordinate must be one number, such as 1784.5, with \".\" as the "
          "decimal point.",
          "Stravik++", wxICON_INFORMATION, wxID_OK));
  ASSERT_EQ(P().wells.size(), 1u);
  EXPECT_EQ(P().wells[0].GetName(), "W1");
  EXPECT_EQ(P().wells[0].x, 5);
  EXPECT_EQ(P().wells[0].y, 6);
}

TEST_F(ZoneCommandsTest, WellImportCancelledOrUnparsedChangesNothing) {
  DialogAnswer cancel;
  cancel.result = wxID_CANCEL;
  wxTEST_DIALOG(Click("Well", "Import"), Answered<dlgWellImport>(cancel));
  wxTEST_DIALOG(Click("Well", "Import"), Answered<dlgWellImport>(DialogAnswer{}));
  EXPECT_TRUE(P().wells.empty());
}

TEST_F(ZoneCommandsTest, NewZoneProposesTheNextNameAndRefusesATakenOne) {
  wxString proposed;
  DialogAnswer accept;
  accept.fill = [&proposed](wxDialog* dialog) {
    proposed = Control<wxTextCtrl>(dialog, "ID_TEXTCTRL1")->GetValue();
    Control<wxTextCtrl>(dialog, "ID_TEXTCTRL2")->SetValue("3");
  };
  wxTEST_DIALOG(Click("Zonation", "New"), Answered<dlgZone>(accept));
  EXPECT_EQ(proposed, "ZoneName1");
  ASSERT_EQ(P().zones.size(), 1u);
  EXPECT_EQ(P().zones[0].GetName(), "ZoneName1");
  EXPECT_EQ(P().zones[0].GetLineWidth(), 3);
  EXPECT_EQ(ChildTexts(Tree(), P().wellTopRootItem), (std::vector<std::string>{"ZoneName1"}));
  EXPECT_EQ(ZoneGrid()->GetNumberRows(), 1);

  wxTEST_DIALOG(Click("Zonation", "New"), Answered<dlgZone>(accept));
  EXPECT_EQ(proposed, "ZoneName2");

  // A taken name, also with blanks around it, and an empty one: the message,
  // then the same dialog with the entries kept.
  auto named = [](const wxString& name, wxString* shown = nullptr) {
    DialogAnswer answer;
    answer.fill = [name, shown](wxDialog* dialog) {
      if (shown) *shown = Control<wxTextCtrl>(dialog, "ID_TEXTCTRL1")->GetValue();
      Control<wxTextCtrl>(dialog, "ID_TEXTCTRL1")->SetValue(name);
    };
    return answer;
  };
  wxString shownAgain, shownLast;
  wxTEST_DIALOG(Click("Zonation", "New"), Answered<dlgZone>(named("ZoneName1")),
                Question("Zone is already exists.", "Message", wxOK, wxID_OK),
                Answered<dlgZone>(named(" ZoneName1 ", &shownAgain)),
                Question("Zone is already exists.", "Message", wxOK, wxID_OK),
                Answered<dlgZone>(named("   ")),
                Question("Empty zone name is not allowed", "Message", wxOK, wxID_OK),
                Answered<dlgZone>(named(" Top A ")));
  EXPECT_EQ(shownAgain, "ZoneName1");
  ASSERT_EQ(P().zones.size(), 3u);
  EXPECT_EQ(P().zones[2].GetName(), "Top A");
  EXPECT_EQ(ChildTexts(Tree(), P().wellTopRootItem),
            (std::vector<std::string>{"ZoneName1", "ZoneName2", "Top A"}));

  DialogAnswer cancel;
  cancel.result = wxID_CANCEL;
  wxTEST_DIALOG(Click("Zonation", "New"), Answered<dlgZone>(cancel));
  EXPECT_EQ(P().zones.size(), 3u);

  // A name the well-tops table cannot hold: the character named, the dialog
  // shown again with what was typed.
  wxTEST_DIALOG(Click("Zonation", "New"), Answered<dlgZone>(named(" Top,A ")),
                Question("Zone name \"Top,A\" cannot be used: the well-tops table separates "
                         "its fields with \",\".",
                         "Message", wxOK, wxID_OK),
                Answered<dlgZone>(named(" Top|A ", &shownLast)));
  EXPECT_EQ(shownLast, " Top,A ");
  ASSERT_EQ(P().zones.size(), 4u);
  EXPECT_EQ(P().zones[3].GetName(), "Top|A");
}

TEST_F(ZoneCommandsTest, EditZoneKeepsIdAndDepthsAndRefusesAnEmptyNameOrAnotherZonesName) {
  frame->AddWell(Well("W1"));
  Zone top("Top");
  top.SetDepth(P().wells[0].GetID(), 100);
  frame->AddZone(top);
  frame->AddZone(Zone("Base"));
  auto named = [](const wxString& name, const wxString& width) {
    DialogAnswer answer;
    answer.fill = [name, width](wxDialog* dialog) {
      EXPECT_EQ(dialog->GetTitle(), "New Zone");
      Control<wxTextCtrl>(dialog, "ID_TEXTCTRL1")->SetValue(name);
      Control<wxTextCtrl>(dialog, "ID_TEXTCTRL2")->SetValue(width);
    };
    return answer;
  };
  wxString shown;
  DialogAnswer look;
  look.fill = [&shown](wxDialog* dialog) {
    shown = Control<wxTextCtrl>(dialog, "ID_TEXTCTRL1")->GetValue();
    Control<wxTextCtrl>(dialog, "ID_TEXTCTRL1")->SetValue("Base ");
  };
  wxTEST_DIALOG(frame->EditZone(top.GetID()), Answered<dlgZone>(look),
                Question("Zone is already exists.", "Message", wxOK, wxID_OK),
                Answered<dlgZone>(named("", "5")),
                Question("Empty zone name is not allowed", "Message", wxOK, wxID_OK),
                Answered<dlgZone>(named(" Upper Top ", "6")));
  EXPECT_EQ(shown, "Top");
  const Zone& edited = P().zones[0];
  EXPECT_EQ(edited.GetID(), top.GetID());
  EXPECT_EQ(edited.GetName(), "Upper Top");
  EXPECT_EQ(edited.GetLineWidth(), 6);
  EXPECT_EQ(edited.GetColour(), [&] {
    wxColour c(top.GetColour());
    return wxString::Format("rgb(%d, %d, %d)", c.Red(), c.Green(), c.Blue());
  }());
  ASSERT_EQ(edited.depths.size(), 1u);
  EXPECT_EQ(edited.depths[0].depth, 100);
  EXPECT_EQ(ChildTexts(Tree(), P().wellTopRootItem),
            (std::vector<std::string>{"Upper Top", "Base"}));
  EXPECT_EQ(ZoneGrid()->GetRowLabelValue(0), "Upper Top");

  // A zone keeps its own name.
  wxTEST_DIALOG(frame->EditZone(P().zones[1].GetID()), Answered<dlgZone>(named("Base", "4")));
  EXPECT_EQ(P().zones[1].GetLineWidth(), 4);

  DialogAnswer cancel = named("Base", "6");
  cancel.result = wxID_CANCEL;
  wxTEST_DIALOG(frame->EditZone(P().zones[1].GetID()), Answered<dlgZone>(cancel));
  EXPECT_EQ(P().zones[1].GetLineWidth(), 4);
}

TEST_F(ZoneCommandsTest, DeleteZoneAsksAndRemovesItsTreeItemLinkAndRow) {
  frame->AddZone(Zone("Top"));
  frame->AddZone(Zone("Base"));
  const int topId = P().zones[0].GetID();
  wxTEST_DIALOG(frame->DeleteZone(topId), Question("Are you sure to delete well top: Top?",
                                                   "Stravik++", wxICON_QUESTION, wxID_NO));
  EXPECT_EQ(P().zones.size(), 2u);
  wxTEST_DIALOG(frame->DeleteZone(topId), Question("Are you sure to delete well top: Top?",
                                                   "Stravik++", wxICON_QUESTION, wxID_YES));
  ASSERT_EQ(P().zones.size(), 1u);
  EXPECT_EQ(P().zones[0].GetName(), "Base");
  EXPECT_EQ(P().FindTreeLink(topId), -1);
  EXPECT_EQ(P().treeLinks.size(), 1u);
  EXPECT_EQ(ChildTexts(Tree(), P().wellTopRootItem), (std::vector<std::string>{"Base"}));
  EXPECT_EQ(ZoneGrid()->GetNumberRows(), 1);
  EXPECT_EQ(ZoneGrid()->GetRowLabelValue(0), "Base");
}

TEST_F(ZoneCommandsTest, RibbonDeleteRemovesThePickedZoneOnly) {
  frame->AddZone(Zone("Top"));
  frame->AddZone(Zone("Base"));
  choosers::DeleteAnswer cancel;
  cancel.wellTop = 0;
  cancel.result = wxID_CANCEL;
  wxTEST_DIALOG(Click("Zonation", "Delete"), choosers::AnswerDelete(cancel));
  wxTEST_DIALOG(Click("Zonation", "Delete"), choosers::AnswerDelete(choosers::DeleteAnswer{}));
  EXPECT_EQ(P().zones.size(), 2u);
  choosers::DeleteAnswer second;
  second.wellTop = 1;
  wxTEST_DIALOG(
      Click("Zonation", "Delete"), choosers::AnswerDelete(second),
      Question("Are you sure to delete well top: Base?", "Stravik++", wxICON_QUESTION, wxID_YES));
  ASSERT_EQ(P().zones.size(), 1u);
  EXPECT_EQ(P().zones[0].GetName(), "Top");
}

TEST_F(ZoneCommandsTest, ExportAsksBeforeReplacingAFile) {
  frame->AddWell(Well("W1"));
  Zone top("Top");
  top.SetDepth(P().wells[0].GetID(), 12.5);
  frame->AddZone(top);
  const wxString path = wxFileName("tops-out.txt").GetAbsolutePath();
  wxTEST_DIALOG(Click("Zonation", "Export"), wxExpectModal<wxFileDialog>(path));
  const std::string written = ReadBytes(path);
  EXPECT_EQ(written, "#WELLTOPS, W1\r\nTop, 12.5\r\n");

  WriteBytes(path, "keep");
  wxTEST_DIALOG(Click("Zonation", "Export"), wxExpectModal<wxFileDialog>(path),
                Question("File is already exist. Overwrite anyway?", "Export well tops",
                         wxICON_QUESTION, wxID_NO));
  EXPECT_EQ(ReadBytes(path), "keep");
  wxTEST_DIALOG(Click("Zonation", "Export"), wxExpectModal<wxFileDialog>(path),
                Question("File is already exist. Overwrite anyway?", "Export well tops",
                         wxICON_QUESTION, wxID_YES));
  EXPECT_EQ(ReadBytes(path), written);
  wxTEST_DIALOG(Click("Zonation", "Export"), wxExpectModal<wxFileDialog>(path, wxID_CANCEL));
}

// A well-tops table larger than Zonation > Import reads is told before a
// file is chosen: No exports nothing, Yes goes on to the file choice. A table
// of just the size the import reads is exported without a word.
TEST_F(ZoneCommandsTest, ExportOfATableTheImportCannotReadAsksFirst) {
  // The largest field the benchmarks build, its wells and zones named at the
  // bound, four UTF-8 bytes a character; the wells go straight into the
  // project, since the export reads nothing else.
  const wxString longName(wxUniChar(0x1F600), kMaxNameLength);
  const uint64_t nameBytes = 4 * kMaxNameLength;
  const uint64_t wells = 20000;
  for (uint64_t i = 0; i < wells; ++i) P().wells.push_back(Well(longName));
  // "#WELLTOPS" and ", <name>" per well; per zone a line end, its name and
  // ", -999.25" per well; the final line end.
  const uint64_t header = 9 + wells * (2 + nameBytes);
  const uint64_t zoneLine = 2 + nameBytes + wells * 9;
  const uint64_t zones = (DelimitedText::kMaxFileBytes - header - 2) / zoneLine;
  ASSERT_GT(header + (zones + 1) * zoneLine + 2, DelimitedText::kMaxFileBytes);
  P().zones.assign(zones, Zone(longName));
  const wxString path = wxFileName("big-tops.txt").GetAbsolutePath();
  wxTEST_DIALOG(Click("Zonation", "Export"), wxExpectModal<wxFileDialog>(path, wxID_CANCEL));

  P().zones.push_back(Zone(longName));
  const wxString question =
      "The well-tops table of this project would take more than 512 MB, more than the well-top "
      "import reads: the exported file could not be imported again. Export it anyway?";
  wxTEST_DIALOG(Click("Zonation", "Export"),
                Question(question, "Export well tops", wxICON_QUESTION, wxID_NO));
  EXPECT_FALSE(wxFileExists(path));
  wxTEST_DIALOG(Click("Zonation", "Export"),
                Question(question, "Export well tops", wxICON_QUESTION, wxID_YES),
                wxExpectModal<wxFileDialog>(path, wxID_CANCEL));
  EXPECT_FALSE(wxFileExists(path));
  P().zones.clear();
  P().wells.clear();
}

// The old file is replaced only by a whole new one: a write that fails keeps
// it and says so, naming it.
TEST_F(ZoneCommandsTest, ExportThatCannotWriteKeepsTheOldFileAndSaysSo) {
  frame->AddZone(Zone("Top"));
  // A name at the file system's limit leaves no room for the new file beside it.
  const wxString path = wxFileName::GetCwd() + "/" + wxString('t', 250);
  WriteBytes(path, "old tops");
  testsupport::ErrorLog log;
  wxTEST_DIALOG(Click("Zonation", "Export"), wxExpectModal<wxFileDialog>(path),
                Question("File is already exist. Overwrite anyway?", "Export well tops",
                         wxICON_QUESTION, wxID_YES));
  EXPECT_EQ(ReadBytes(path), "old tops");
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find(Utf8("\"" + path + "\"")), std::string::npos) << log.errors[0];
}

TEST_F(ZoneCommandsTest, ZoneImportCreatesZonesSetsDepthsAndRefreshesTheGrid) {
  for (const char* name : {"A", "B", "C"}) frame->AddWell(Well(name));
  Zone old("Old");
  old.SetDepth(P().wells[0].GetID(), 10);
  old.SetDepth(P().wells[2].GetID(), 30);
  frame->AddZone(old);
  const wxString path =
      WriteTable("tops.txt", "Zone,A,B,C\nOld,11,,13\nNew,1,word,3\nOld,21,22,23\nNext,4,,5\n");
  // A takes column 2, B column 3, C is ignored; the header line is skipped.
  DialogAnswer answer = Parsed(path, [](wxDialog* dialog) {
    wxGrid* columns = Control<wxGrid>(dialog, "ID_GRID2");
    columns->SetCellValue(0, 1, "2");
    columns->SetCellValue(1, 1, "3");
  });
  auto fill = answer.fill;
  answer.fill = [fill](wxDialog* dialog) {
    Control<wxTextCtrl>(dialog, "ID_TEXTCTRL4")->SetValue("2");
    fill(dialog);
  };
  wxTEST_DIALOG(Click("Zonation", "Import"), Answered<dlgZoneImport>(answer),
                Question("1 cell of the table was left out: a depth must be one number, such as "
                         "1784.5, with \".\" as the decimal point.\n"
                         "Zone \"New\", well \"B\": \"word\"",
                         "Stravik++", wxICON_INFORMATION, wxID_OK));
  // Only the word is left out: zone "New" has its depth in A.
  ASSERT_EQ(P().zones.size(), 3u);
  EXPECT_EQ(Depth("New", "A"), 1);
  EXPECT_TRUE(std::isnan(Depth("New", "B")));
  EXPECT_EQ(Depth("Old", "A"), 21);
  EXPECT_EQ(Depth("Old", "B"), 22);
  EXPECT_EQ(Depth("Old", "C"), 30);
  EXPECT_EQ(Depth("Next", "A"), 4);
  // An empty cell gives no depth, not 0: the well gets no entry.
  EXPECT_TRUE(std::isnan(Depth("Next", "B")));
  EXPECT_TRUE(std::isnan(Depth("Next", "C")));
  EXPECT_EQ(ChildTexts(Tree(), P().wellTopRootItem),
            (std::vector<std::string>{"Old", "New", "Next"}));
  EXPECT_EQ(GridCells(ZoneGrid()), (std::vector<std::vector<std::string>>{
                                       {"21", "22", "30"}, {"1", "", ""}, {"4", "", ""}}));
}

// With Tab chosen, an empty cell between two tabs is an empty cell in its
// column: the second well no longer gets the third well's depth, and a row
// whose first cell is empty makes no zone named after its first depth.
TEST_F(ZoneCommandsTest, ZoneImportWithTabsKeepsEveryDepthWithItsWell) {
  for (const char* name : {"A", "B", "C"}) frame->AddWell(Well(name));
  const wxString path =
      WriteTable("tops.tsv", "Zone\tA\tB\tC\nTopH\t1900\t\t1902\n\t1300\t1301\t1302\n");
  DialogAnswer answer;
  answer.fill = [path](wxDialog* dialog) {
    BrowseTo(dialog, path);
    ParseSettings tab;
    tab.comma = false;
    tab.tab = true;
    tab.startLine = "2";
    ParseWith(dialog, tab);
    wxGrid* columns = Control<wxGrid>(dialog, "ID_GRID2");
    for (int well = 0; well < 3; ++well)
      columns->SetCellValue(well, 1, wxString::Format("%d", well + 2));
  };
  wxTEST_DIALOG(Click("Zonation", "Import"), Answered<dlgZoneImport>(answer),
                Question("1 row of the table was left out: each needs a zone name of at most 1000 "
                         "characters without \",\".",
                         "Stravik++", wxICON_INFORMATION, wxID_OK));
  EXPECT_EQ(ChildTexts(Tree(), P().wellTopRootItem), (std::vector<std::string>{"TopH"}));
  EXPECT_EQ(Depth("TopH", "A"), 1900);
  EXPECT_TRUE(std::isnan(Depth("TopH", "B")));
  EXPECT_EQ(Depth("TopH", "C"), 1902);
}

TEST_F(ZoneCommandsTest, ZoneImportWithoutCreationSkipsUnknownZones) {
  frame->AddWell(Well("A"));
  frame->AddZone(Zone("Old"));
  const wxString path = WriteTable("tops2.txt", "Missing,5\nOld,6\n");
  DialogAnswer answer = Parsed(path, [](wxDialog* dialog) {
    Control<wxGrid>(dialog, "ID_GRID2")->SetCellValue(0, 1, "2");
    Control<wxCheckBox>(dialog, "ID_CHECKBOX5")->SetValue(false);
  });
  wxTEST_DIALOG(Click("Zonation", "Import"), Answered<dlgZoneImport>(answer));
  ASSERT_EQ(P().zones.size(), 1u);
  EXPECT_EQ(Depth("Old", "A"), 6);
}

// The Zone Editor hidden behind another page is not rebuilt at every step of
// an edit; shown, it shows the field as it is then, and a typed depth lands
// in the zone and the well of its cell.
TEST_F(ZoneCommandsTest, AHiddenZoneEditorShowsTheFieldAsItIsWhenShown) {
  frame->Show();
  for (const char* name : {"W1", "W2"}) frame->AddWell(Well(name));
  Zone top("Top");
  top.SetDepth(P().wells[0].GetID(), 100);
  top.SetDepth(P().wells[1].GetID(), 200);
  frame->AddZone(top);
  EXPECT_EQ(ColumnLabels(ZoneGrid()), (std::vector<std::string>{"W1", "W2"}));
  frame->notebook->SetSelection(frame->notebook->GetPageIndex(frame->logEditor));
  ASSERT_FALSE(frame->zoneEditor->IsShown());

  // The first well deleted and a third imported while the page is hidden.
  wxTEST_DIALOG(frame->DeleteWell(P().wells[0].GetID()),
                Question("Are you sure to delete well: W1 and its all data?", "Stravik++",
                         wxICON_QUESTION, wxID_YES));
  wxTEST_DIALOG(Click("Well", "Import"),
                Answered<dlgWellImport>(Parsed(WriteTable("w3.txt", "W3,1,2\n"))));
  frame->AddZone(Zone("Base"));

  wxGrid* grid = ZoneGrid();
  EXPECT_EQ(ColumnLabels(grid), (std::vector<std::string>{"W2", "W3"}));
  EXPECT_EQ(GridCells(grid), (std::vector<std::vector<std::string>>{{"200", ""}, {"", ""}}));
  TypeIntoCell(grid, 0, 1, "321.5");
  TypeIntoCell(grid, 1, 0, "400");
  EXPECT_EQ(Depth("Top", "W3"), 321.5);
  EXPECT_EQ(Depth("Top", "W2"), 200);
  EXPECT_EQ(Depth("Base", "W2"), 400);
  EXPECT_TRUE(std::isnan(Depth("Base", "W3")));
}

namespace {

// Zones straight into the project, as many as it takes to reach count: the
// limit's tests need thousands, which the tree and the pages need not show.
void FillZones(Project& project, size_t count) {
  for (size_t k = project.zones.size(); k < count; ++k)
    project.zones.push_back(Zone(wxString::Format("Filler %zu", k)));
}

const wxString kZonesFull =
    "A project holds at most 10000 zones: delete one before adding another.";

}  // namespace

// A project of more zones than its well-tops table may hold would be saved
// and never opened again: New and Duplicate refuse the ten thousand and first.
TEST_F(ZoneCommandsTest, NewAndDuplicateZoneRefuseAZonePastTheLimit) {
  frame->AddZone(Zone("Top"));
  const int topId = P().zones[0].GetID();
  FillZones(P(), Project::kMaxZones);
  // No dialog: the message alone.
  wxTEST_DIALOG(Click("Zonation", "New"), ExpectMessage(kZonesFull));
  frame->popupLink = P().FindTreeLink(topId);
  wxTEST_DIALOG(EXPECT_FALSE(frame->DuplicateObject(frame->popupLink)), ExpectMessage(kZonesFull));
  EXPECT_EQ(P().zones.size(), Project::kMaxZones);
  EXPECT_EQ(ChildTexts(Tree(), P().wellTopRootItem), (std::vector<std::string>{"Top"}));
  // One fewer, and the duplicate is made (the pages, slow to list ten
  // thousand zones, left alone).
  P().zones.pop_back();
  frame->loading = true;
  EXPECT_TRUE(frame->DuplicateObject(frame->popupLink));
  frame->loading = false;
  EXPECT_EQ(P().zones.size(), Project::kMaxZones);
}

// The import of a well-tops table naming one zone too many, through the
// real dialog: refused with a message, the dialog back with the user's
// choices, and nothing of the table imported.
TEST_F(ZoneCommandsTest, ZoneImportPastTheLimitRefusesAndChangesNothing) {
  frame->AddWell(Well("A"));
  Zone top("Top");
  top.SetDepth(P().wells[0].GetID(), 10);
  frame->AddZone(top);
  std::string table = "Top,99\n";
  for (int k = 1; k <= static_cast<int>(Project::kMaxZones); ++k)
    table += "Zone " + std::to_string(k) + "," + std::to_string(1000 + k) + "\n";
  const wxString path = WriteTable("many-tops.txt", table);
  wxString shownPath;
  DialogAnswer again;
  again.fill = [&shownPath](wxDialog* dialog) {
    shownPath = Control<wxTextCtrl>(dialog, "ID_TEXTCTRL1")->GetValue();
  };
  again.result = wxID_CANCEL;
  wxTEST_DIALOG(
      Click("Zonation", "Import"),
      Answered<dlgZoneImport>(Parsed(
          path,
          [](wxDialog* dialog) { Control<wxGrid>(dialog, "ID_GRID2")->SetCellValue(0, 1, "2"); })),
      ExpectMessage("A project holds at most 10000 zones; this table would make them "
                    "10001. Nothing was imported."),
      Answered<dlgZoneImport>(again));
  EXPECT_EQ(shownPath, path);
  ASSERT_EQ(P().zones.size(), 1u);
  EXPECT_EQ(Depth("Top", "A"), 10);
  EXPECT_EQ(ChildTexts(Tree(), P().wellTopRootItem), (std::vector<std::string>{"Top"}));
}

// A project of more wells than its index may list would not open again: a
// well table that would make them so adds none.
TEST_F(ZoneCommandsTest, WellImportPastTheLimitRefusesAndChangesNothing) {
  frame->AddWell(Well("W1", 1, 1));
  for (size_t k = P().wells.size(); k + 1 < 200000; ++k)
    P().wells.push_back(Well(wxString::Format("F%zu", k)));
  // W1 is there already: two new wells, one too many.
  const wxString path = WriteTable("wells.txt", "W1,5,6\nN1,1,1\nN2,2,2\nN1,3,3\n");
  DialogAnswer cancel;
  cancel.result = wxID_CANCEL;
  wxTEST_DIALOG(Click("Well", "Import"), Answered<dlgWellImport>(Parsed(path)),
                ExpectMessage("A project holds at most 200000 wells; this table would make them "
                              "200001. Nothing was imported."),
                Answered<dlgWellImport>(cancel));
  EXPECT_EQ(P().wells.size(), 199999u);
  EXPECT_EQ(P().wells[0].x, 1);
  EXPECT_EQ(ChildTexts(Tree(), P().wellRootItem), (std::vector<std::string>{"W1"}));
  // One new well reaches the limit.
  wxTEST_DIALOG(Click("Well", "Import"),
                Answered<dlgWellImport>(Parsed(WriteTable("one.txt", "W1,5,6\nN1,1,1\n"))));
  EXPECT_EQ(P().wells.size(), 200000u);
  EXPECT_EQ(P().wells[0].x, 5);
}

// A depth being typed into the Zone Editor, not yet ended by Return, is what
// the next step reads. The ribbon takes no focus, so the grid kept the edit
// while Project › Save wrote the file without it, every time, though the
// grid showed the new depth.
TEST_F(ZoneCommandsTest, ADepthBeingTypedIsReadByASaveACommandAPageChangeAndTheClose) {
  frame->AddWell(Well("W1"));
  frame->AddZone(Zone("Top"));
  P().path = wxGetCwd() + "/typed.pro++";
  const auto saved = [](const wxString& archive) {
    const wxString folder = wxGetCwd() + "/unpacked";
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    EXPECT_TRUE(ExtractZipFiles(archive, folder));
    return ReadBytes(folder + "/ZONES/zones.zone");
  };
  const wxString exported = wxGetCwd() + "/tops.txt";
  const struct {
    const char* what;
    const char* typed;
    std::function<std::string()> step;  // what the step wrote
  } steps[] = {
      {"Project > Save", "1111.5",
       [&] {
         Click("Project", "Save");
         return saved(P().path);
       }},
      {"Zonation > Export", "2222.5",
       [&] {
         wxTEST_DIALOG(Click("Zonation", "Export"), ExpectFile("Export well tops", exported));
         return ReadBytes(exported);
       }},
      {"another page", "3333.5",
       [&] {
         frame->notebook->SetSelection(frame->notebook->GetPageIndex(frame->logEditor));
         return std::to_string(Depth("Top", "W1"));
       }},
      {"the close box, saving", "4444.5",
       [&] {
         wxTEST_DIALOG(frame->Close(),
                       ExpectQuestion("Do you want to save the project?", wxID_YES));
         return saved(P().path);
       }},
  };
  frame->Show();
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    StartTypingIntoCell(ZoneGrid(), 0, 0, step.typed);
    const std::string written = step.step();
    EXPECT_NE(written.find(step.typed), std::string::npos) << written;
    EXPECT_EQ(Depth("Top", "W1"), std::stod(step.typed));
  }
  EXPECT_TRUE(IsClosing());
}
