/*
 * Tests a well-import dialog by building it with no parent and driving it as a user would, through
 * the shared helpers: BrowseTo picks a file and fills the preview, ParseWith sets the delimiters
 * and start line and then parses into the grid, and TypeIntoCell edits grid cells. The checks then
 * compare the controls, the grid and the rows from GetRows and GetRowsLeftOut. A parse only reads
 * the file that the last successful Browse chose. Several tests reuse one dialog across cases, so
 * each parse or edit builds on the state the previous step left.
 */
#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/spinctrl.h>

#include "ExpectMessage.h"
#include "ImportDialogSupport.h"
#include "ModalSupport.h"
#include "dlgWellImport.h"

using namespace testsupport;

namespace {

// Gives EXPECT_EQ a plain value type to compare row vectors against. Exact double equality holds
// because every expected coordinate is a small integer parsed from text.
struct RowValue {
  std::string name;
  double x, y;
  bool operator==(const RowValue& o) const { return name == o.name && x == o.x && y == o.y; }
};

// Lets gtest print a failing RowValue as (name, x, y) instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const RowValue& row) {
  return out << "(" << row.name << ", " << row.x << ", " << row.y << ")";
}

// Converts the dialog's rows to std::string names through Utf8, so expectations can be written as
// narrow literals.
std::vector<RowValue> Rows(const dlgWellImport& dialog) {
  std::vector<RowValue> rows;
  for (const WellCoordRow& row : dialog.GetRows()) rows.push_back({Utf8(row.name), row.x, row.y});
  return rows;
}

wxGrid* Table(wxWindow* dialog) { return Control<wxGrid>(dialog, "ID_GRID1"); }

}  // namespace

TEST(dlgWellImport, BuildsItsControlsWithTheirLabelsAndStartingValues) {
  dlgWellImport dialog(nullptr);
  EXPECT_EQ(dialog.GetTitle(), "Import Well");
  EXPECT_TRUE(dialog.GetIcon().IsOk());
  EXPECT_FALSE(Control<wxTextCtrl>(&dialog, "ID_TEXTCTRL1")->IsEnabled());
  EXPECT_EQ(Control<wxButton>(&dialog, "ID_BUTTON1")->GetLabel(), "Browse");
  EXPECT_EQ(Control<wxButton>(&dialog, "ID_BUTTON2")->GetLabel(), "Parse Table");
  EXPECT_TRUE(Control<wxTextCtrl>(&dialog, "ID_TEXTCTRL2")->IsMultiLine());
  EXPECT_EQ(LabelOf(&dialog, "ID_STATICTEXT1"), "Delimiters:");
  EXPECT_EQ(LabelOf(&dialog, "ID_STATICTEXT2"), "Start at line number   ");
  EXPECT_EQ(LabelOf(&dialog, "ID_STATICTEXT5"), "Select the appropriate column for:");
  EXPECT_EQ(LabelOf(&dialog, "ID_STATICTEXT3"), "Well Name");
  EXPECT_EQ(LabelOf(&dialog, "ID_STATICTEXT4"), "X-Coord");
  EXPECT_EQ(LabelOf(&dialog, "ID_STATICTEXT6"), "Y-Coord");
  EXPECT_EQ(LabelOf(&dialog, "ID_STATICTEXT7"),
            "Hints:\n- Existing well will be updated.\n- Non-exist well will be created.");
  // Comma is the only delimiter checked when the dialog opens.
  const struct {
    const char* name;
    const char* label;
    bool checked;
  } boxes[] = {{"ID_CHECKBOX3", "Comma", true},
               {"ID_CHECKBOX2", "Tab", false},
               {"ID_CHECKBOX1", "Space", false},
               {"ID_CHECKBOX4", "Others", false}};
  for (const auto& box : boxes) {
    SCOPED_TRACE(box.name);
    EXPECT_EQ(Control<wxCheckBox>(&dialog, box.name)->GetLabel(), box.label);
    EXPECT_EQ(Control<wxCheckBox>(&dialog, box.name)->GetValue(), box.checked);
  }
  EXPECT_EQ(Control<wxTextCtrl>(&dialog, "ID_TEXTCTRL4")->GetValue(), "1");
  const char* spins[] = {"ID_SPINCTRL1", "ID_SPINCTRL2", "ID_SPINCTRL3"};
  // The name, X and Y spins start at 1, 2 and 3, the first three columns, and each allows 1 to
  // 100.
  for (int i = 0; i < 3; ++i) {
    wxSpinCtrl* spin = Control<wxSpinCtrl>(&dialog, spins[i]);
    EXPECT_EQ(spin->GetValue(), i + 1);
    EXPECT_EQ(spin->GetMin(), 1);
    EXPECT_EQ(spin->GetMax(), 100);
  }
  for (const char* line : {"ID_STATICLINE1", "ID_STATICLINE2", "ID_STATICLINE3", "ID_STATICLINE4"})
    EXPECT_NE(dialog.FindWindow(line), nullptr) << line;
  EXPECT_EQ(Table(&dialog)->GetNumberRows(), 0);
  EXPECT_EQ(Table(&dialog)->GetNumberCols(), 0);
  EXPECT_TRUE(dialog.GetRows().empty());
  // Asking for a name at index 0 with no rows yields an empty string instead of failing.
  EXPECT_EQ(dialog.GetWellName(0), "");
}

TEST(dlgWellImport, BrowseShowsEveryLineNumberedAndParseBuildsTableAndRows) {
  // CRLF line endings check that the carriage returns are stripped before each line is numbered in
  // the preview.
  const wxString path = WriteTable("wells.txt", "W1,100,200\r\nW2,300,400\r\n");
  dlgWellImport dialog(nullptr);
  BrowseTo(&dialog, path);
  EXPECT_EQ(Control<wxTextCtrl>(&dialog, "ID_TEXTCTRL1")->GetValue(), path);
  EXPECT_EQ(Control<wxTextCtrl>(&dialog, "ID_TEXTCTRL2")->GetValue(),
            "Line-1\t: W1,100,200\nLine-2\t: W2,300,400\n");
  // Browsing alone parses nothing.
  EXPECT_EQ(Table(&dialog)->GetNumberRows(), 0);

  ParseWith(&dialog, {});
  EXPECT_EQ(ColumnLabels(Table(&dialog)), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(GridCells(Table(&dialog)),
            (std::vector<std::vector<std::string>>{{"W1", "100", "200"}, {"W2", "300", "400"}}));
  EXPECT_EQ(Rows(dialog), (std::vector<RowValue>{{"W1", 100, 200}, {"W2", 300, 400}}));
  EXPECT_EQ(dialog.GetWellName(1), "W2");
  // Index 2 is one past the last row and -1 is before the first, and both give an empty name.
  EXPECT_EQ(dialog.GetWellName(2), "");
  EXPECT_EQ(dialog.GetWellName(-1), "");
}

TEST(dlgWellImport, ParseFollowsTheDelimitersStartLineAndSpins) {
  const wxString path = WriteTable(
      "mixed.txt", "Name X Y\n\nW1   100   200\nW2;7;8\n  \nW3,, 9\n\tW4\t1\t2\n\t5\t6\n");
  dlgWellImport dialog(nullptr);
  BrowseTo(&dialog, path);
  // Rows without a name, or whose X or Y is empty or no number, are left out.
  const struct {
    const char* what;
    // Each ParseSettings lists, in order, comma, tab, space, others, the other-delimiter text and
    // the start line.
    ParseSettings settings;
    int nameSpin, xSpin, ySpin;
    std::vector<RowValue> rows;
    int leftOut;
    int tableRows;
    int columns;
  } cases[] = {
      {"space alone, header skipped",
       {false, false, true, false, "", "3"},
       1,
       2,
       3,
       {{"W1", 100, 200}},
       4,
       5,
       3},
      {"space and comma: every blank separates",
       {true, false, true, false, "", "3"},
       1,
       4,
       7,
       {{"W1", 100, 200}},
       4,
       5,
       7},
      {"others", {false, false, false, true, ";", "4"}, 1, 2, 3, {{"W2", 7, 8}}, 3, 4, 3},
      {"comma: an empty X is no number",
       {true, false, false, false, "", "6"},
       1,
       2,
       3,
       {},
       3,
       3,
       3},
      {"tab: a leading tab begins an empty first cell",
       {false, true, false, false, "", "7"},
       2,
       3,
       4,
       {{"W4", 1, 2}},
       1,
       2,
       4},
      {"spins beyond the table", {true, false, false, false, "", "6"}, 9, 10, 11, {}, 3, 3, 3},
      {"start line 0 is the first line",
       {false, false, false, false, "", "0"},
       1,
       2,
       3,
       {},
       6,
       6,
       1},
      {"start line beyond the file", {true, false, false, false, "", "40"}, 1, 2, 3, {}, 0, 0, 0},
  };
  // All cases share one dialog, so each parse must fully replace the previous table and rows.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Control<wxSpinCtrl>(&dialog, "ID_SPINCTRL1")->SetValue(c.nameSpin);
    Control<wxSpinCtrl>(&dialog, "ID_SPINCTRL2")->SetValue(c.xSpin);
    Control<wxSpinCtrl>(&dialog, "ID_SPINCTRL3")->SetValue(c.ySpin);
    // With comma checked as well as space, "W1   100   200" splits into W1, two empty cells, 100,
    // two empty cells and 200. That is 7 columns, which is why that case points X at 4 and Y at 7.
    // In the tab case, "\t5\t6" gives the name 5 and the X 6 but has no fourth column for Y, so it
    // is the single row left out.
    ParseWith(&dialog, c.settings);
    EXPECT_EQ(Rows(dialog), c.rows);
    EXPECT_EQ(dialog.GetRowsLeftOut(), c.leftOut);
    EXPECT_EQ(Table(&dialog)->GetNumberCols(), c.columns);
    EXPECT_EQ(Table(&dialog)->GetNumberRows(), c.tableRows);
  }
}

TEST(dlgWellImport, AMissingFileIsReportedAndTheLastGoodParseStays) {
  const wxString path = WriteTable("good.txt", "W1,1,2\n");
  dlgWellImport dialog(nullptr);
  BrowseTo(&dialog, path);
  ParseWith(&dialog, {});
  // An absolute path to a file that was never written, so the dialog's existence check fails.
  const wxString missing = wxFileName("missing.txt").GetAbsolutePath();
  wxTEST_DIALOG(ClickButton(&dialog, "ID_BUTTON1"), wxExpectModal<wxFileDialog>(missing),
                ExpectMessage("File doesn't exists."));
  EXPECT_EQ(Control<wxTextCtrl>(&dialog, "ID_TEXTCTRL1")->GetValue(), path);
  EXPECT_EQ(Control<wxTextCtrl>(&dialog, "ID_TEXTCTRL2")->GetValue(), "Line-1\t: W1,1,2\n");
  // Parsing the missing file does nothing.
  ParseSettings spaceOnly;
  spaceOnly.space = true;
  // A space-only parse of "W1,1,2" would give one column. Still seeing 3 columns shows that the
  // earlier comma parse was kept.
  ParseWith(&dialog, spaceOnly);
  EXPECT_EQ(Rows(dialog), (std::vector<RowValue>{{"W1", 1, 2}}));
  EXPECT_EQ(Table(&dialog)->GetNumberCols(), 3);
}

// The table takes edits, and what the user typed over a parsed cell is
// imported: the rows were once built at the parse alone, so a corrected
// coordinate or name was imported as the file had it. The columns stay
// those of the parse, and a Browse leaves the parsed table and its rows.
TEST(dlgWellImport, TheRowsFollowTheEditedCellsInTheColumnsOfTheParse) {
  dlgWellImport dialog(nullptr);
  // The dialog is shown so the grid can open cell editors for the typed edits.
  dialog.Show();
  BrowseTo(&dialog, WriteTable("first.txt", "A,1,2\nB,x,4\n"));
  ParseWith(&dialog, {});
  ASSERT_EQ(Rows(dialog), (std::vector<RowValue>{{"A", 1, 2}}));
  // Row "B,x,4" has no numeric X, so it is counted as left out instead of imported.
  ASSERT_EQ(dialog.GetRowsLeftOut(), 1);

  const struct {
    const char* what;
    int row, col;
    const char* typed;
    std::vector<RowValue> rows;
    int leftOut;
  } edits[] = {
      {"a corrected X", 0, 1, "55", {{"A", 55, 2}}, 1},
      {"a number where there was none", 1, 1, "3", {{"A", 55, 2}, {"B", 3, 4}}, 0},
      {"a new name", 1, 0, " C ", {{"A", 55, 2}, {"C", 3, 4}}, 0},
      {"a name cleared", 0, 0, "", {{"C", 3, 4}}, 1},
  };
  for (const auto& edit : edits) {
    SCOPED_TRACE(edit.what);
    TypeIntoCell(Table(&dialog), edit.row, edit.col, edit.typed);
    EXPECT_EQ(Rows(dialog), edit.rows);
    EXPECT_EQ(dialog.GetRowsLeftOut(), edit.leftOut);
  }

  // A spin changed without a parse moves no column.
  Control<wxSpinCtrl>(&dialog, "ID_SPINCTRL2")->SetValue(3);
  // X still comes from column 2, the column chosen at the parse, even though the spin now says 3.
  TypeIntoCell(Table(&dialog), 1, 1, "6");
  EXPECT_EQ(Rows(dialog), (std::vector<RowValue>{{"C", 6, 4}}));

  // Browsing only refreshes the path and preview. Until the next parse, the grid and rows still
  // hold the edited first table.
  BrowseTo(&dialog, WriteTable("second.txt", "D,3,4\n"));
  EXPECT_EQ(Rows(dialog), (std::vector<RowValue>{{"C", 6, 4}}));
  EXPECT_EQ(Table(&dialog)->GetCellValue(1, 0), " C ");
}

// OK clicked while a cell is still being edited imports what was typed.
TEST(dlgWellImport, OkTakesTheCellBeingEdited) {
  dlgWellImport dialog(nullptr);
  dialog.Show();
  BrowseTo(&dialog, WriteTable("one.txt", "A,1,2\n"));
  ParseWith(&dialog, {});
  // The editor is left open, so the value 20 exists only in the editor when OK is pressed.
  StartTypingIntoCell(Table(&dialog), 0, 2, "20");
  // Pressing OK must commit the open editor before the dialog hides and the rows are read.
  PressOk(&dialog);
  EXPECT_FALSE(dialog.IsShown());
  EXPECT_EQ(Rows(dialog), (std::vector<RowValue>{{"A", 1, 20}}));
}

TEST(dlgWellImport, ACancelledBrowseChangesNothing) {
  dlgWellImport dialog(nullptr);
  // A cancelled file dialog leaves the path empty, so the parse that follows has no file and
  // builds no columns.
  wxTEST_DIALOG(ClickButton(&dialog, "ID_BUTTON1"), wxExpectModal<wxFileDialog>("", wxID_CANCEL));
  EXPECT_EQ(Control<wxTextCtrl>(&dialog, "ID_TEXTCTRL1")->GetValue(), "");
  ParseWith(&dialog, {});
  EXPECT_EQ(Table(&dialog)->GetNumberCols(), 0);
}
