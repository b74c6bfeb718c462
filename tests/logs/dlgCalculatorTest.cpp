// The formula calculator dialog, its help viewer, and the Log Editor popup's
// "Advance Calculator" on a real page.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/html/htmlwin.h>
#include <wx/listbox.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <functional>
#include <memory>
#include <vector>

#include "CalculatorAnswers.h"
#include "ExpectMessage.h"
#include "PageHost.h"
#include "Project.h"
#include "TestSupport.h"
#include "dlgCalculator.h"
#include "dlgHelp.h"
#include "pnlLogEditor.h"

using formulatest::CalculatorAnswer;
using formulatest::CalculatorShown;
using formulatest::ExpectCalculator;
using formulatest::MakeLog;

namespace {

// The null sample used by the page tests. A formula leaves a null sample as null instead of
// computing on it: GR {10, null, 30} times 2 gives {20, null, 60}.
const double kNull = -999.25;

// A log with three curves of two samples each, so the variables grid gets rows X0, X1 and X2
// holding A, B and C.
LasLog AbcLog() { return MakeLog("RUN1", {{"A", {1, 2}}, {"B", {3, 4}}, {"C", {5, 6}}}); }

// Each test gets a fresh dialog with no parent. The history list, the variables grid, the name box
// and the formula box are looked up by their window names.
class CalculatorDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog = new dlgCalculator(nullptr);
    // dynamic_cast yields null both for a missing window and for one of another type, and the
    // assertion below catches either case.
    history = dynamic_cast<wxListBox*>(dialog->FindWindow("ID_LISTBOX1"));
    grid = dynamic_cast<wxGrid*>(dialog->FindWindow("ID_GRID1"));
    name = formulatest::Text(dialog, "ID_TEXTCTRL2");
    formula = formulatest::Text(dialog, "ID_TEXTCTRL3");
    // A fatal failure in SetUp skips the test body, so the tests may dereference these four
    // pointers without checks.
    ASSERT_TRUE(history && grid && name && formula);
  }
  // Gone at once, as a dialog of a command is when the command ends.
  void TearDown() override { delete dialog; }

  // Sends the button event to the button itself, as a real click does. A command event propagates
  // up to the dialog's handlers. The assertion returns only from this helper, not from the test.
  void Click(long id) {
    wxWindow* button = dialog->FindWindow(id);
    ASSERT_NE(button, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
  }

  // There is no null check here, so the id must name an existing window.
  wxString Label(long id) { return dialog->FindWindow(id)->GetLabel(); }

  // Copies the list into a vector so a whole history can be compared with one vector literal.
  std::vector<wxString> HistoryEntries() {
    std::vector<wxString> entries;
    for (const wxString& entry : history->GetStrings()) entries.push_back(entry);
    return entries;
  }

  dlgCalculator* dialog = nullptr;
  wxListBox* history = nullptr;
  wxGrid* grid = nullptr;
  wxTextCtrl* name = nullptr;
  wxTextCtrl* formula = nullptr;
};

}  // namespace

TEST_F(CalculatorDialogTest, VariablesGridListsTheCurvesAsXRows) {
  EXPECT_EQ(dialog->GetTitle(), "Stravik++");
  EXPECT_EQ(grid->GetColLabelValue(0), "Variable Name");
  dialog->SetLog(AbcLog());
  ASSERT_EQ(grid->GetNumberRows(), 3);
  const char* mnemonics[] = {"A", "B", "C"};
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(grid->GetRowLabelValue(row), wxString::Format("X%d", row));
    EXPECT_EQ(grid->GetCellValue(row, 0), mnemonics[row]);
  }
  // A second SetLog replaces the rows instead of adding to them, so three rows become one, and an
  // empty log leaves none.
  dialog->SetLog(MakeLog("R", {{"DEPT", {1}}}));
  ASSERT_EQ(grid->GetNumberRows(), 1);
  EXPECT_EQ(grid->GetCellValue(0, 0), "DEPT");
  dialog->SetLog(LasLog());
  EXPECT_EQ(grid->GetNumberRows(), 0);
}

TEST_F(CalculatorDialogTest, EachOperatorButtonAppendsItsPieceAtTheEnd) {
  // Each entry pairs a button id with its label and with the text it adds to the formula box.
  const struct {
    long id;
    const char* label;
    const char* piece;
  } buttons[] = {
      {dlgCalculator::ID_BUTTON2, "*", "*"},
      {dlgCalculator::ID_BUTTON5, "/", "/"},
      {dlgCalculator::ID_BUTTON4, "+", "+"},
      {dlgCalculator::ID_BUTTON6, "-", "-"},
      {dlgCalculator::ID_BUTTON7, "log", " log10( )"},
      {dlgCalculator::ID_BUTTON8, "x^y", "^"},
      {dlgCalculator::ID_BUTTON9, "sin", " sin( )"},
      {dlgCalculator::ID_BUTTON10, "cos", " cos( )"},
      {dlgCalculator::ID_BUTTON12, "tan", " tan( )"},
      {dlgCalculator::ID_BUTTON13, "if..", " if( , , )"},
      {dlgCalculator::ID_BUTTON14, "(", " ("},
      {dlgCalculator::ID_BUTTON15, ")", " )"},
  };
  for (const auto& b : buttons) {
    EXPECT_EQ(Label(b.id), b.label);
    formula->SetValue("x0\nx1");
    // The caret in the middle plays no part.
    formula->SetInsertionPoint(1);
    Click(b.id);
    // The piece is always added after the whole text, whatever the caret position: "x0\nx1" plus "
    // log10( )".
    EXPECT_EQ(dialog->GetFormula(), wxString("x0\nx1") + b.piece) << b.label;
  }
  // On an empty box the piece becomes the whole formula, with no separator added in front.
  formula->Clear();
  Click(dlgCalculator::ID_BUTTON7);
  EXPECT_EQ(dialog->GetFormula(), " log10( )");
}

TEST_F(CalculatorDialogTest, InsertVariableAppendsTheSelectedRowsLabelOnly) {
  formula->SetValue("X0+");
  Click(dlgCalculator::ID_BUTTON1);
  // Without a log the grid has no rows, so Insert Variable leaves the formula as it was.
  EXPECT_EQ(dialog->GetFormula(), "X0+");

  dialog->SetLog(AbcLog());
  grid->SetGridCursor(2, 0);
  Click(dlgCalculator::ID_BUTTON1);
  // Row 2 inserts its row label "X2", not the cell's mnemonic "C", and it goes at the end of the
  // text.
  EXPECT_EQ(dialog->GetFormula(), "X0+X2");
  // An edited cell still inserts the row's variable, never the text.
  grid->SetCellValue(2, 0, "RHOB");
  // The caret at the start changes nothing, because the label is still appended at the end.
  formula->SetInsertionPoint(0);
  Click(dlgCalculator::ID_BUTTON1);
  EXPECT_EQ(dialog->GetFormula(), "X0+X2X2");
  grid->SetGridCursor(1, 0);
  Click(dlgCalculator::ID_BUTTON1);
  EXPECT_EQ(dialog->GetFormula(), "X0+X2X2X1");
}

TEST_F(CalculatorDialogTest, DoubleClickOnAnEntryAddsItOnANewLine) {
  history->Append("x0*2");
  history->Append("x1+1");
  wxCommandEvent event(wxEVT_LISTBOX_DCLICK, dlgCalculator::ID_LISTBOX1);
  event.SetEventObject(history);
  // The event's integer carries the entry index. Every entry is added after a newline, even into
  // an empty box, so the first double-click gives "\nx1+1".
  event.SetInt(1);
  history->ProcessWindowEvent(event);
  EXPECT_EQ(dialog->GetFormula(), "\nx1+1");
  event.SetInt(0);
  history->ProcessWindowEvent(event);
  EXPECT_EQ(dialog->GetFormula(), "\nx1+1\nx0*2");
}

TEST_F(CalculatorDialogTest, ExecuteMovesEachNonEmptyLineIntoTheHistory) {
  dialog->SetLog(AbcLog());
  dialog->SetVariableName("D");
  history->Append("a");
  formula->SetValue("a\n\n   \nb");
  ASSERT_TRUE(dialog->Execute());
  // Only the empty line is dropped. The line of blanks is kept as typed, and "a" is added again
  // even though the history already holds it.
  EXPECT_EQ(HistoryEntries(), (std::vector<wxString>{"a", "a", "   ", "b"}));

  formula->Clear();
  // An empty formula still counts as executed, but it adds no entries to the history.
  ASSERT_TRUE(dialog->Execute());
  EXPECT_EQ(history->GetCount(), 4u);
}

TEST_F(CalculatorDialogTest, ExecuteRefusesANameTheLogAlreadyHasOrALasFileCannotCarry) {
  dialog->SetLog(AbcLog());
  formula->SetValue("x0*2");
  // Each name is paired with the exact message that refuses it. "b " and " C" show that names are
  // compared after trimming and regardless of case, so they clash with B and C.
  const std::pair<const char*, const char*> refused[] = {
      {"B", "Column name is already used! Please use a different name."},
      {"b ", "Column name is already used! Please use a different name."},
      {" C", "Column name is already used! Please use a different name."},
      {"", "Empty column name is not allowed! Please set a column name."},
      {"   ", "Empty column name is not allowed! Please set a column name."},
      {"#A",
       "Column name \"#A\" cannot be used: a LAS file reads a line beginning with \"#\" as a "
       "comment."},
      {"~A",
       "Column name \"~A\" cannot be used: a LAS file reads a line beginning with \"~\" as "
       "a section."},
      {"RHOB.1",
       "Column name \"RHOB.1\" cannot be used: in a LAS file the name ends at its first period "
       "(\".\")."},
      {"A:B",
       "Column name \"A:B\" cannot be used: in a LAS file the colon (\":\") begins the "
       "description."},
      {"D T",
       "Column name \"D T\" cannot be used: a name in a LAS file cannot hold a blank (\" \")."},
      {"A\tB", "Column name \"A\tB\" cannot be used: a name in a LAS file cannot hold a tab."},
      {"A\nB", "A column name cannot hold a line break or another control character."},
  };
  for (const auto& c : refused) {
    dialog->SetVariableName(c.first);
    bool executed = true;
    // executed starts as true, so if Execute is never reached the EXPECT_FALSE below catches it.
    // wxTEST_DIALOG fails the test unless a message box with this exact text appears.
    wxTEST_DIALOG(executed = dialog->Execute(), testsupport::ExpectMessage(c.second));
    EXPECT_FALSE(executed) << c.first;
    // The name stays as typed, for the user to put right.
    EXPECT_EQ(dialog->GetVariableName(), c.first);
    // A refused name stops Execute before the formula reaches the history.
    EXPECT_EQ(history->GetCount(), 0u);
  }
  dialog->SetVariableName("D");
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->GetVariableName(), "D");
}

TEST_F(CalculatorDialogTest, ExecuteEndsTheModalLoopWithOkAndTheCloseBoxOrEscapeWithCancel) {
  // Runs the action inside a real modal loop; a dialog still open after it
  // is ended with Abort, so a failure cannot hang the test.
  auto showAnd = [this](std::function<void()> action) {
    // CallAfter queues the action to run once ShowModal's loop is running. The second queued call
    // runs after it and ends a dialog that is still open.
    dialog->CallAfter(action);
    dialog->CallAfter([this] {
      if (dialog->IsModal()) dialog->EndModal(wxID_ABORT);
    });
    // The guard is held until ShowModal returns, so the dialog runs a real modal loop.
    const testsupport::ShownForReal forReal;
    return dialog->ShowModal();
  };
  dialog->SetLog(AbcLog());
  dialog->SetVariableName("D");
  formula->SetValue("x0");
  // The execute button runs the formula and also ends the loop with wxID_OK, so the formula
  // appears in the history.
  EXPECT_EQ(showAnd([this] { Click(dlgCalculator::ID_BUTTON_X); }), wxID_OK);
  EXPECT_EQ(HistoryEntries(), (std::vector<wxString>{"x0"}));

  formula->SetValue("x1");
  EXPECT_EQ(showAnd([this] { dialog->Close(); }), wxID_CANCEL);
  EXPECT_EQ(showAnd([this] {
              wxKeyEvent escape(wxEVT_CHAR_HOOK);
              escape.m_keyCode = WXK_ESCAPE;
              escape.SetEventObject(formula);
              formula->ProcessWindowEvent(escape);
            }),
            wxID_CANCEL);
  // Neither closing path executed "x1", so the history still holds only "x0".
  EXPECT_EQ(HistoryEntries(), (std::vector<wxString>{"x0"}));
}

TEST_F(CalculatorDialogTest, DeleteRemovesTheSelectedEntryOnly) {
  history->Append("a");
  history->Append("b");
  // With no entry selected, Delete leaves both entries in place.
  Click(dlgCalculator::ID_BUTTON18);
  EXPECT_EQ(history->GetCount(), 2u);
  history->SetSelection(0);
  Click(dlgCalculator::ID_BUTTON18);
  EXPECT_EQ(HistoryEntries(), (std::vector<wxString>{"b"}));
}

TEST_F(CalculatorDialogTest, HistoryLoadsAppendingAndSavesInNormalForm) {
  history->Append("kept");
  testsupport::WriteBytes("history.txt", "  a  \n\n\t\t\nb");
  dialog->LoadHistory("history.txt");
  dialog->LoadHistory("missing.txt");
  // Loading trims each line, drops blank lines and appends after the existing entries. A missing
  // file adds nothing.
  EXPECT_EQ(HistoryEntries(), (std::vector<wxString>{"kept", "a", "b"}));
  dialog->SaveHistory("history.txt");
  // Saving writes every entry followed by CRLF, the last one included, and rewrites the file it
  // was loaded from.
  EXPECT_EQ(testsupport::ReadBytes("history.txt"), "kept\r\na\r\nb\r\n");
}

TEST_F(CalculatorDialogTest, LoadFormulaFileReplacesTheFormulaBoxThroughTheOpenDialog) {
  testsupport::WriteBytes("in.FORMULA", " a \r\n\r\nb\r\n");
  formula->SetValue("old");
  wxTEST_DIALOG(Click(dlgCalculator::ID_BUTTON11),
                wxExpectModal<wxFileDialog>(wxGetCwd() + "/missing.FORMULA"));
  // A file that does not exist leaves the old formula untouched.
  EXPECT_EQ(dialog->GetFormula(), "old");
  wxTEST_DIALOG(Click(dlgCalculator::ID_BUTTON11),
                wxExpectModal<wxFileDialog>(wxGetCwd() + "/in.FORMULA"));
  // The file's text replaces the box, with CRLF turned into LF. Blank lines and surrounding spaces
  // are kept, so " a \r\n\r\nb\r\n" becomes " a \n\nb\n".
  EXPECT_EQ(dialog->GetFormula(), " a \n\nb\n");
  EXPECT_EQ(Label(dlgCalculator::ID_BUTTON11), "Load \nFormula\nFile");
}

TEST_F(CalculatorDialogTest, ExportWritesTheHistoryAndAsksBeforeReplacingAFile) {
  const wxString path = wxGetCwd() + "/out.FORMULA";
  formula->SetValue("not written");
  wxTEST_DIALOG(Click(dlgCalculator::ID_BUTTON17), wxExpectModal<wxFileDialog>(path));
  // Export writes the history, not the formula box, so an empty history gives an empty file even
  // though the box holds text.
  EXPECT_EQ(testsupport::ReadBytes(path), "");
  EXPECT_TRUE(wxFileExists(path));

  history->Append("x0*2");
  history->Append(wxString::FromUTF8("x1 \xC2\xB5"));
  wxTEST_DIALOG(Click(dlgCalculator::ID_BUTTON17), wxExpectModal<wxFileDialog>(path),
                wxExpectModal<wxMessageDialog>(wxNO));
  EXPECT_EQ(testsupport::ReadBytes(path), "");
  wxTEST_DIALOG(Click(dlgCalculator::ID_BUTTON17), wxExpectModal<wxFileDialog>(path),
                wxExpectModal<wxMessageDialog>(wxYES));
  // Answering Yes replaces the file. Each entry ends with CRLF, and the non-ASCII entry is written
  // as its UTF-8 bytes.
  EXPECT_EQ(testsupport::ReadBytes(path), "x0*2\r\nx1 \xC2\xB5\r\n");

  // What was exported loads back into the formula box, one formula a line.
  wxTEST_DIALOG(Click(dlgCalculator::ID_BUTTON11), wxExpectModal<wxFileDialog>(path));
  EXPECT_EQ(dialog->GetFormula(), wxString::FromUTF8("x0*2\nx1 \xC2\xB5\n"));
}

TEST_F(CalculatorDialogTest, ExportAddsTheFormulaExtensionToATypedNameWithoutIt) {
  history->Append("x0*2");
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {
      {"plain", "plain.FORMULA"},
      {"lower.formula", "lower.formula"},
      {"dotted.v2", "dotted.v2.FORMULA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const wxString folder = wxGetCwd() + "/";
    wxTEST_DIALOG(Click(dlgCalculator::ID_BUTTON17), wxExpectModal<wxFileDialog>(folder + c.typed));
    EXPECT_EQ(testsupport::ReadBytes(folder + c.written), "x0*2\r\n");
    // When the extension was added, no file is created under the name as typed.
    if (wxString(c.typed) != c.written) {
      EXPECT_FALSE(wxFileExists(folder + c.typed));
    }
  }
  // The name with its extension is the one checked before it is replaced.
  wxTEST_DIALOG(Click(dlgCalculator::ID_BUTTON17),
                wxExpectModal<wxFileDialog>(wxGetCwd() + "/plain"),
                wxExpectModal<wxMessageDialog>(wxNO));
}

TEST_F(CalculatorDialogTest, HelpViewerShowsTheShippedPageAsHtml) {
  dlgHelp* help = dialog->GetHelpViewer();
  ASSERT_NE(help, nullptr);
  // The help viewer is a child of the calculator, and its page is loaded from the doc folder.
  EXPECT_EQ(help->GetParent(), dialog);
  wxHtmlWindow* page = help->GetHtmlWindow();
  EXPECT_EQ(page->GetName(), "ID_HTMLWINDOW1");
  EXPECT_TRUE(page->GetOpenedPage().EndsWith("doc/advance_formula.zzo"));
  // The title exists only when the page was read as HTML, not as text.
  EXPECT_EQ(page->GetOpenedPageTitle(), "Advance Calculator");
  EXPECT_TRUE(page->ToText().Contains("X0"));

  // The help button shows the viewer modally, and the test dismisses it with wxID_CANCEL.
  wxTEST_DIALOG(Click(dlgCalculator::ID_BUTTON3), wxExpectDismissableModal<dlgHelp>(wxID_CANCEL));
}

namespace {

// The page on a frame, showing a log of one well.
class CalculatorPopupTest : public testsupport::PageHostTest<pnlLogEditor> {
 protected:
  // The page is hosted on a frame and given a project with one well whose log has a null GR
  // sample. The first entry is then selected, so the popup acts on the log that Log() reads back.
  void SetUp() override {
    HostPage("Log Editor");
    Well well("North");
    well.logs.push_back(MakeLog("RUN1", {{"DEPT", {100, 101, 102}}, {"GR", {10, kNull, 30}}}));
    // push_back stores a copy of the well, so its log is added before the well goes into the
    // project.
    project.wells.push_back(well);
    page->RefreshLists(&project);
    page->SetSelection(0, 0);
  }

  void ChooseAdvanceCalculator() {
    // This sends the menu event that choosing "Advance Calculator" sends on the page.
    wxCommandEvent event(wxEVT_MENU, pnlLogEditor::ID_MENUITEM3);
    event.SetEventObject(page);
    page->ProcessWindowEvent(event);
  }

  // Reads from the project handed to the page, so curves the page adds show up here.
  const LasLog& Log() const { return project.wells[0].logs[0]; }
  wxGrid* DataGrid() { return dynamic_cast<wxGrid*>(page->FindWindow("ID_GRID1")); }

  Project project;
};

}  // namespace

TEST_F(CalculatorPopupTest, NewCurveEntersTheLogAndThePageAndTheHistory) {
  testsupport::WriteBytes("Data/formula.Stravik++", "old one\r\n");
  CalculatorAnswer answer;
  answer.formula = "X1 * 2";
  CalculatorShown shown;
  wxTEST_DIALOG(ChooseAdvanceCalculator(), ExpectCalculator(answer, &shown));

  EXPECT_EQ(shown.name, "Column2");
  // The history file's line is what the calculator shows when it opens.
  EXPECT_EQ(shown.history, wxArrayString(1, "old one"));
  EXPECT_EQ(shown.variableRows, 2);
  ASSERT_EQ(Log().curves.size(), 3u);
  EXPECT_EQ(Log().curves[2].mnemonic, "Column2");
  // X1 is GR, the second row: 10*2 = 20 and 30*2 = 60, while the null sample stays null.
  EXPECT_EQ(Log().curves[2].samples, (std::vector<double>{20, kNull, 60}));

  wxGrid* grid = DataGrid();
  ASSERT_EQ(grid->GetNumberCols(), 3);
  EXPECT_EQ(grid->GetColLabelValue(2), "Column2");
  EXPECT_EQ(grid->GetCellValue(2, 2), "60");
  auto* statistics = dynamic_cast<wxGrid*>(page->FindWindow("ID_GRID2"));
  EXPECT_EQ(statistics->GetRowLabelValue(2), "Column2");
  EXPECT_EQ(statistics->GetCellValue(2, 0), "20");
  // The executed formula is added to the history file after the existing line, ending with CRLF.
  EXPECT_EQ(testsupport::ReadBytes("Data/formula.Stravik++"), "old one\r\nX1 * 2\r\n");
}

TEST_F(CalculatorPopupTest, ABadFormulaIsReportedAndTheHistoryIsStillKept) {
  CalculatorAnswer answer;
  // A curve mnemonic is not a variable, so "GR" is an unknown identifier and no curve is added.
  answer.formula = "GR * 2";
  wxTEST_DIALOG(ChooseAdvanceCalculator(), ExpectCalculator(answer),
                testsupport::ExpectMessage("Syntax error: Unknown identifier"));
  EXPECT_EQ(Log().curves.size(), 2u);
  EXPECT_EQ(DataGrid()->GetNumberCols(), 2);
  // The history file is still written, holding the formula that failed.
  EXPECT_EQ(testsupport::ReadBytes("Data/formula.Stravik++"), "GR * 2\r\n");
}

TEST_F(CalculatorPopupTest, CancelWritesBackTheHistoryWithoutDeletedEntries) {
  testsupport::WriteBytes("Data/formula.Stravik++", " a \n\nb\nc");
  CalculatorAnswer answer;
  answer.formula = "x0";
  // Entry 1 is "b" once the file is loaded and trimmed. Without execute the dialog is cancelled,
  // so no curve is added.
  answer.deleteEntries = {1};
  answer.execute = false;
  wxTEST_DIALOG(ChooseAdvanceCalculator(), ExpectCalculator(answer));
  EXPECT_EQ(Log().curves.size(), 2u);
  // " a \n\nb\nc" loads as a, b, c. Removing b writes back "a\r\nc\r\n", which is trimmed and uses
  // CRLF.
  EXPECT_EQ(testsupport::ReadBytes("Data/formula.Stravik++"), "a\r\nc\r\n");
}
