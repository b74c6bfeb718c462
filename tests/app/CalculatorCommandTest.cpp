// The ribbon's Log Data/Advance Calculator on a real main window.
#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/testing.h>

#include "../logs/CalculatorAnswers.h"
#include "ChooserAnswers.h"
#include "ExpectMessage.h"
#include "FrameFixture.h"
#include "Project.h"
#include "RibbonSupport.h"
#include "TestSupport.h"
#include "pnlLogEditor.h"

using formulatest::CalculatorAnswer;
using formulatest::CalculatorShown;
using formulatest::ExpectCalculator;
using formulatest::MakeLog;

namespace {

// Sample value the tests treat as missing; GR's middle row uses it so the ratio test can check
// that a missing input stays missing.
const double kNull = -999.25;

// Picks a well and a log by position in the chooser (-1 picks nothing).
testsupport::Answer<dlgFindWellLog> ExpectChooser(int well, int log, int result = wxID_OK) {
  // Both indexes count from 0 in the chooser's lists, and result is the button the chooser closes
  // with.
  choosers::WellLogAnswer answer;
  answer.well = well;
  answer.log = log;
  answer.result = result;
  return choosers::AnswerFindWellLog(answer);
}

class CalculatorCommandTest : public FrameTest {
 protected:
  // Adds the wells and logs in a fixed order, so the South well is wells[1] and its MAIN log
  // (DEPT, GR, RHOB) is logs[0]; the formula history file starts with the single entry "old".
  void SetUp() override {
    FrameTest::SetUp();
    Well first("North");
    const int firstId = first.GetID();
    frame->AddWell(first);
    frame->AddLog(firstId, MakeLog("RUN1", {{"DEPT", {1, 2}}}), "North");
    Well second("South");
    const int secondId = second.GetID();
    frame->AddWell(second);
    frame->AddLog(
        secondId,
        MakeLog("MAIN", {{"DEPT", {100, 101, 102}}, {"GR", {10, kNull, 30}}, {"RHOB", {2, 0, 1}}}),
        "South");
    frame->AddLog(secondId, MakeLog("RUN2", {{"DEPT", {5}}}), "South");
    testsupport::WriteBytes("Data/formula.Stravik++", "old\r\n");
  }

  // Clicks "Advance Calculator" on the ribbon's "Log Data" page as the bar
  // reports a click.
  void ClickCalculator() {
    testsupport::ClickRibbon(frame->ribbon, "Log Data", "Advance Calculator");
  }

  // Depends on the order of adds in SetUp, so inserting a well or log before South/MAIN changes
  // which log every test checks.
  LasLog& Main() { return frame->project.wells[1].logs[0]; }
  std::string History() { return testsupport::ReadBytes("Data/formula.Stravik++"); }
};

}  // namespace

// Picks South/MAIN, where x1 is GR and x2 is RHOB. Row by row: 10/2=5, missing/0 stays missing,
// and 30/1=30, so min and max skip the missing row.
TEST_F(CalculatorCommandTest, ChosenLogGetsTheCurveAndTheHistoryTheFormula) {
  CalculatorAnswer answer;
  answer.formula = "x1 / x2";
  answer.name = "RATIO";
  CalculatorShown shown;
  wxTEST_DIALOG(ClickCalculator(), ExpectChooser(1, 0), ExpectCalculator(answer, &shown));
  // The suggested name is Column3 because MAIN already has three curves, and there is one variable
  // row for each of them.
  EXPECT_EQ(shown.name, "Column3");
  EXPECT_EQ(shown.variableRows, 3);
  EXPECT_EQ(shown.history, wxArrayString(1, "old"));
  ASSERT_EQ(Main().curves.size(), 4u);
  EXPECT_EQ(Main().curves[3].mnemonic, "RATIO");
  EXPECT_EQ(Main().curves[3].samples, (std::vector<double>{5, kNull, 30}));
  EXPECT_EQ(Main().curves[3].min, 5);
  EXPECT_EQ(Main().curves[3].max, 30);
  // The formula is appended to the old entry, and every entry ends in CRLF.
  EXPECT_EQ(History(), "old\r\nx1 / x2\r\n");
}

// Choosing no log, choosing no well, or cancelling the chooser each stops before the calculator
// opens, so neither the log nor the history changes.
TEST_F(CalculatorCommandTest, NothingChosenOrCancelledLeavesLogsAndHistory) {
  wxTEST_DIALOG(ClickCalculator(), ExpectChooser(1, -1));
  wxTEST_DIALOG(ClickCalculator(), ExpectChooser(-1, -1));
  wxTEST_DIALOG(ClickCalculator(), ExpectChooser(1, 0, wxID_CANCEL));
  EXPECT_EQ(Main().curves.size(), 3u);
  EXPECT_EQ(History(), "old\r\n");
}

TEST_F(CalculatorCommandTest, CancelledCalculatorWritesTheHistoryBackAndChangesNoLog) {
  // Seeds padding, a blank line and bare LF endings, so the expected result shows that entries are
  // trimmed, blank ones dropped and CRLF written.
  testsupport::WriteBytes("Data/formula.Stravik++", "  a\n\nb \nc\n");
  CalculatorAnswer answer;
  answer.formula = "x0";
  answer.deleteEntries = {0};
  // Closing without running drops the typed x0 and keeps only the remaining entries after "a" is
  // deleted.
  answer.execute = false;
  wxTEST_DIALOG(ClickCalculator(), ExpectChooser(1, 0), ExpectCalculator(answer));
  EXPECT_EQ(Main().curves.size(), 3u);
  EXPECT_EQ(History(), "b\r\nc\r\n");
}

TEST_F(CalculatorCommandTest, BadFormulaShowsTheParserMessageAndKeepsTheHistory) {
  CalculatorAnswer answer;
  // GR is not a variable name here, so the parser rejects it, yet the formula is still added to
  // the history.
  answer.formula = "x0 + GR";
  wxTEST_DIALOG(ClickCalculator(), ExpectChooser(1, 0), ExpectCalculator(answer),
                testsupport::ExpectMessage("Syntax error: Unknown identifier"));
  EXPECT_EQ(Main().curves.size(), 3u);
  EXPECT_EQ(History(), "old\r\nx0 + GR\r\n");
}

TEST_F(CalculatorCommandTest, AFormulaFileNestedTooDeeplyIsRefusedWithAMessage) {
  std::string deep;
  // Builds 100000 nested abs( calls around x1, far beyond the 200-level limit in the message.
  for (int i = 0; i < 100000; ++i) deep += "abs(";
  deep += "x1" + std::string(100000, ')');
  testsupport::WriteBytes("deep.FORMULA", deep + "\r\n");
  CalculatorAnswer answer;
  answer.loadFormulaFile = true;
  CalculatorShown shown;
  wxTEST_DIALOG(ClickCalculator(), ExpectChooser(1, 0), ExpectCalculator(answer, &shown),
                wxExpectModal<wxFileDialog>(wxFileName::GetCwd() + "/deep.FORMULA"),
                testsupport::ExpectMessage(
                    "The formula is nested more than 200 levels deep (brackets, functions, signs "
                    "and powers inside one another). Please write it in simpler steps."));
  EXPECT_EQ(Main().curves.size(), 3u);
  // Kept in the history as any refused formula is (compared whole: too long
  // to print).
  EXPECT_TRUE(History() == "old\r\n" + deep + "\r\n");
}

TEST_F(CalculatorCommandTest, TheLogEditorShowingTheLogFollowsTheNewCurve) {
  // Shows South/MAIN in the editor grid, so the grid starts with one column for each of its three
  // curves.
  frame->logEditor->SetSelection(1, 0);
  auto* grid = dynamic_cast<wxGrid*>(frame->logEditor->FindWindow("ID_GRID1"));
  ASSERT_EQ(grid->GetNumberCols(), 3);

  CalculatorAnswer answer;
  answer.formula = "x0 * 2";
  wxTEST_DIALOG(ClickCalculator(), ExpectChooser(1, 0), ExpectCalculator(answer));
  ASSERT_EQ(grid->GetNumberCols(), 4);
  EXPECT_EQ(grid->GetColLabelValue(3), "Column3");
  // Row 2, column 3 holds DEPT 102 times 2.
  EXPECT_EQ(grid->GetCellValue(2, 3), "204");

  // Another log shown stays as it is.
  frame->logEditor->SetSelection(1, 1);
  ASSERT_EQ(grid->GetNumberCols(), 1);
  answer.formula = "x1";
  wxTEST_DIALOG(ClickCalculator(), ExpectChooser(1, 0), ExpectCalculator(answer));
  EXPECT_EQ(Main().curves.size(), 5u);
  EXPECT_EQ(grid->GetNumberCols(), 1);
}
