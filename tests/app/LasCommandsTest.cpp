// The ribbon's Log Data Import and Export on a real main window.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/treectrl.h>

#include "../logs/LasDialogAnswers.h"
#include "FrameFixture.h"
#include "LasLog.h"
#include "RibbonSupport.h"
#include "TestSupport.h"
#include "TreeSupport.h"
#include "pnlLogEditor.h"

using lasio::ExpectMessage;
using lasio::LasExportAnswer;
using lasio::WellLogAnswer;

namespace {

wxString Fixture(const char* name) { return testsupport::TestDataPath(wxString("lasio/") + name); }

const auto Children = testsupport::ChildTexts<wxString>;

}  // namespace

class LasCommandsTest : public FrameTest {
 protected:
  // Clicks a button of the ribbon's "Log Data" page the way the bar reports a click.
  void ClickLogData(const wxString& label) {
    testsupport::ClickRibbon(frame->ribbon, "Log Data", label);
  }

  wxItemContainer* EditorChoice(const char* name) {
    return dynamic_cast<wxItemContainer*>(frame->logEditor->FindWindow(name));
  }
};

TEST_F(LasCommandsTest, ImportIntoANewAndThenAnExistingWellShowsInTreeLinksAndLogEditor) {
  Project& project = frame->project;
  WellLogAnswer newWell;
  newWell.newWellName = "North 7";
  wxTEST_DIALOG(ClickLogData("Import"), wxExpectModal<wxFileDialog>(Fixture("north7.las")),
                lasio::AnswerWellLog(newWell));
  ASSERT_EQ(project.wells.size(), 1u);
  const Well& well = project.wells[0];
  EXPECT_EQ(well.GetName(), "North 7");
  ASSERT_EQ(well.logs.size(), 1u);
  EXPECT_EQ(well.logs[0].GetName(), "NORTH-7");

  WellLogAnswer existing;
  existing.choice = 1;
  existing.logName = "repeat section";
  wxTEST_DIALOG(ClickLogData("Import"), wxExpectModal<wxFileDialog>(Fixture("short.las")),
                lasio::AnswerWellLog(existing));
  ASSERT_EQ(project.wells.size(), 1u);
  ASSERT_EQ(project.wells[0].logs.size(), 2u);
  EXPECT_EQ(project.wells[0].logs[1].GetName(), "repeat section");

  // The tree: the well under "Well", both logs under its "Well Log" folder, all visible.
  wxTreeCtrl* tree = frame->dataTree;
  EXPECT_EQ(Children(tree, project.wellRootItem), std::vector<wxString>{"North 7"});
  EXPECT_EQ(Children(tree, project.wells[0].logFolderItem),
            (std::vector<wxString>{"NORTH-7", "repeat section"}));
  EXPECT_TRUE(tree->IsExpanded(project.wells[0].logFolderItem));
  // One link for the well, one for each log, pointing at their items.
  ASSERT_EQ(project.treeLinks.size(), 3u);
  for (size_t i = 0; i < 2; ++i) {
    const TreeLink& link =
        project.treeLinks[project.FindTreeLink(project.wells[0].logs[i].GetID())];
    EXPECT_EQ(link.kind, TreeKind::Log);
    EXPECT_EQ(tree->GetItemText(link.item), project.wells[0].logs[i].GetName());
  }

  // The Log Editor was handed the project with the new log in it.
  frame->logEditor->SetSelection(0, 1);
  EXPECT_EQ(frame->logEditor->GetWellId(), project.wells[0].GetID());
  EXPECT_EQ(frame->logEditor->GetLogId(), project.wells[0].logs[1].GetID());
  wxItemContainer* wells = EditorChoice("ID_CHOICE3");
  ASSERT_NE(wells, nullptr) << "the Log Editor's well choice";
  ASSERT_EQ(wells->GetCount(), 1u);
  EXPECT_EQ(wells->GetString(0), "North 7");
  // Its log choice lists both logs of the well, the new one shown.
  wxItemContainer* logs = EditorChoice("ID_CHOICE1");
  ASSERT_NE(logs, nullptr) << "the Log Editor's log choice";
  ASSERT_EQ(logs->GetCount(), 2u);
  EXPECT_EQ(logs->GetString(1), project.wells[0].logs[1].GetName());
  EXPECT_EQ(logs->GetSelection(), 1);
}

TEST_F(LasCommandsTest, RefusedImportsLeaveTheProjectAndTreeAsTheyWere) {
  frame->AddWell(Well("Alpha"));
  WellLogAnswer taken;
  taken.newWellName = "Alpha";
  WellLogAnswer empty;
  empty.newWellName = "";
  WellLogAnswer cancel;
  cancel.result = wxID_CANCEL;
  wxTEST_DIALOG(ClickLogData("Import"), wxExpectModal<wxFileDialog>("absent.las"),
                ExpectMessage("File doesn't exists.", "Message"));
  wxTEST_DIALOG(ClickLogData("Import"), wxExpectModal<wxFileDialog>(Fixture("short.las")),
                lasio::AnswerWellLog(taken), ExpectMessage("Well is already exists", "Message"),
                lasio::AnswerWellLog(empty),
                ExpectMessage("Empty well name is not allowed", "Message"),
                lasio::AnswerWellLog(cancel));
  ASSERT_EQ(frame->project.wells.size(), 1u);
  EXPECT_TRUE(frame->project.wells[0].logs.empty());
  EXPECT_EQ(frame->project.treeLinks.size(), 1u);
  EXPECT_TRUE(Children(frame->dataTree, frame->project.wells[0].logFolderItem).empty());
}

// Names the project's files cannot hold, and names taken once trimmed, are
// refused with the character named, and the dialog is shown again.
TEST_F(LasCommandsTest, ImportRefusesNamesTheFilesCannotHold) {
  frame->AddWell(Well("Alpha"));
  WellLogAnswer piped;
  piped.newWellName = " North|7 ";
  WellLogAnswer padded;
  padded.newWellName = " Alpha ";
  WellLogAnswer logPiped;
  logPiped.newWellName = "North 7";
  logPiped.logName = "run|1";
  WellLogAnswer accepted;
  accepted.newWellName = " North 7 ";
  accepted.logName = " run 1 ";
  wxTEST_DIALOG(ClickLogData("Import"), wxExpectModal<wxFileDialog>(Fixture("short.las")),
                lasio::AnswerWellLog(piped),
                ExpectMessage("Well name \"North|7\" cannot be used: the project's index files "
                              "separate their fields with \"|\".",
                              "Message"),
                lasio::AnswerWellLog(padded), ExpectMessage("Well is already exists", "Message"),
                lasio::AnswerWellLog(logPiped),
                ExpectMessage("Log name \"run|1\" cannot be used: the project's index files "
                              "separate their fields with \"|\".",
                              "Message"),
                lasio::AnswerWellLog(accepted));
  ASSERT_EQ(frame->project.wells.size(), 2u);
  EXPECT_EQ(frame->project.wells[1].GetName(), "North 7");
  ASSERT_EQ(frame->project.wells[1].logs.size(), 1u);
  EXPECT_EQ(frame->project.wells[1].logs[0].GetName(), "run 1");

  // Into the well: a log name the well has, once trimmed, is taken.
  WellLogAnswer again;
  again.choice = 2;
  again.logName = "run 1  ";
  WellLogAnswer cancel;
  cancel.result = wxID_CANCEL;
  wxTEST_DIALOG(ClickLogData("Import"), wxExpectModal<wxFileDialog>(Fixture("short.las")),
                lasio::AnswerWellLog(again),
                ExpectMessage("Log name is already used! Please use a different name.", "Message"),
                lasio::AnswerWellLog(cancel));
  EXPECT_EQ(frame->project.wells[1].logs.size(), 1u);
}

// Once the log is in, the import tells what its rows did: a cell that runs
// two values together leaves its row short, so the next curve takes its
// neighbour's value; a depth column of text leaves the log without depths.
TEST_F(LasCommandsTest, ImportTellsShortRowsAndALostDepthColumn) {
  wxTEST_DIALOG(
      ClickLogData("Import"), wxExpectModal<wxFileDialog>(Fixture("run-on.las")),
      lasio::AnswerWellLog(WellLogAnswer()),
      ExpectMessage("Cells of the file that are not numbers were read as missing (-999.25):\n"
                    "CALI: 1 cell, \"7.020101130.188\" in row 2\n\n"
                    "Rows of the file with fewer values than curves were read from the left, and "
                    "the curves they lack as missing (-999.25): after a value that is missing or "
                    "runs into the next one, each curve holds its neighbour's value.\n"
                    "1 row, row 2 with 6 values for 7 curves",
                    "Stravik++"));
  wxTEST_DIALOG(ClickLogData("Import"), wxExpectModal<wxFileDialog>(Fixture("text-depth.las")),
                lasio::AnswerWellLog(WellLogAnswer()),
                ExpectMessage("Cells of the file that are not numbers were read as missing "
                              "(-999.25):\nDEPT: 3 cells, the first \"TOP\" in row 1\n\n"
                              "The depth column DEPT holds no number in any row: the log has no "
                              "depths.",
                              "Stravik++"));
  // Both logs are in, as read.
  const Project& project = frame->project;
  ASSERT_EQ(project.wells.size(), 2u);
  ASSERT_EQ(project.wells[0].logs.size(), 1u);
  EXPECT_EQ(project.wells[0].logs[0].GetCurveDataByName("DT"),
            (std::vector<double>{131.5, -42.5, 129.7}));
  ASSERT_EQ(project.wells[1].logs.size(), 1u);
  EXPECT_EQ(project.wells[1].logs[0].GetCurveDataByName("DEPT"),
            (std::vector<double>{-999.25, -999.25, -999.25}));
}

TEST_F(LasCommandsTest, ExportWritesTheChosenLogThatReadsBack) {
  LasLog log;
  ASSERT_TRUE(log.Load(Fixture("south2-wrapped.las")));
  frame->AddLog(-1, log, "South");
  const wxString path = wxFileName("south.las").GetAbsolutePath();
  wxTEST_DIALOG(ClickLogData("Export"), lasio::AnswerLasExport(LasExportAnswer{0, 0}),
                wxExpectModal<wxFileDialog>(path));
  LasLog back;
  ASSERT_TRUE(back.Load(path));
  ASSERT_EQ(back.curves.size(), log.curves.size());
  for (size_t c = 0; c < log.curves.size(); ++c) {
    EXPECT_EQ(back.curves[c].mnemonic, log.curves[c].mnemonic);
    ASSERT_EQ(back.curves[c].samples.size(), log.curves[c].samples.size());
    for (size_t r = 0; r < log.curves[c].samples.size(); ++r)
      EXPECT_NEAR(back.curves[c].samples[r], log.curves[c].samples[r], 5e-6);
  }
  EXPECT_DOUBLE_EQ(back.nullValue, -9999);

  // Nothing chosen: asked again, nothing written.
  wxTEST_DIALOG(ClickLogData("Export"), lasio::AnswerLasExport(LasExportAnswer{0, -1}),
                ExpectMessage("Choose a well and one of its logs to export.", "Stravik++"),
                lasio::AnswerLasExport(LasExportAnswer{-1, -1, wxID_CANCEL}));
}
