#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/spinctrl.h>
#include <wx/timer.h>

#include "DelimitedTable.h"
#include "ExpectMessage.h"
#include "ImportDialogSupport.h"
#include "ModalSupport.h"
#include "NameGrid.h"
#include "NameTipSupport.h"
#include "ScreenInput.h"
#include "Well.h"
#include "dlgZoneImport.h"

using namespace testsupport;

namespace {

std::vector<Well> ThreeWells() { return {Well("A"), Well("B 2"), Well("C")}; }

wxGrid* Table(wxWindow* dialog) { return Control<wxGrid>(dialog, "ID_GRID1"); }
wxGrid* Columns(wxWindow* dialog) { return Control<wxGrid>(dialog, "ID_GRID2"); }

}  // namespace

TEST(dlgZoneImport, BuildsItsControlsWithTheirLabelsAndStartingValues) {
  dlgZoneImport dialog(nullptr);
  EXPECT_EQ(dialog.GetTitle(), "Import Well");
  EXPECT_EQ(Control<wxButton>(&dialog, "ID_BUTTON2")->GetLabel(), "Parse Table");
  EXPECT_EQ(LabelOf(&dialog, "ID_STATICTEXT5"), "Select the appropriate column for:");
  EXPECT_EQ(LabelOf(&dialog, "ID_STATICTEXT3"), "Zone Name");
  EXPECT_EQ(LabelOf(&dialog, "ID_STATICTEXT4"), "Hints: \nUse 0 to ignore the well top column");
  wxSpinCtrl* spin = Control<wxSpinCtrl>(&dialog, "ID_SPINCTRL1");
  EXPECT_EQ(spin->GetValue(), 1);
  EXPECT_EQ(spin->GetMax(), 100);
  wxCheckBox* create = Control<wxCheckBox>(&dialog, "ID_CHECKBOX5");
  EXPECT_EQ(create->GetLabel(), "Create Zone if zone name doesn't exists");
  EXPECT_TRUE(create->GetValue());
  EXPECT_TRUE(dialog.IsCreateZone());
  // One empty column before the first parse.
  EXPECT_EQ(Table(&dialog)->GetNumberRows(), 0);
  EXPECT_EQ(Table(&dialog)->GetNumberCols(), 1);
  EXPECT_EQ(dialog.GetRowCount(), 0);
  EXPECT_EQ(ColumnLabels(Columns(&dialog)),
            (std::vector<std::string>{"Well Name", "Column of Well Top"}));
  EXPECT_EQ(Columns(&dialog)->GetNumberRows(), 0);
  // Both headers are read whole, and the grid shows both columns.
  wxClientDC dc(Columns(&dialog)->GetGridColLabelWindow());
  dc.SetFont(Columns(&dialog)->GetLabelFont());
  EXPECT_GE(Columns(&dialog)->GetColSize(0), 140);
  EXPECT_GT(Columns(&dialog)->GetColSize(1), dc.GetTextExtent("Column of Well Top").x);
  EXPECT_GE(Columns(&dialog)->GetSize().x,
            Columns(&dialog)->GetColSize(0) + Columns(&dialog)->GetColSize(1));
  EXPECT_NE(dialog.FindWindow("ID_STATICLINE4"), nullptr);
}

TEST(dlgZoneImport, SetWellsGivesEachWellARowWithoutAColumn) {
  std::vector<Well> wells = ThreeWells();
  dlgZoneImport dialog(nullptr);
  dialog.SetWells(&wells);
  dialog.SetWells(&wells);
  EXPECT_EQ(GridCells(Columns(&dialog)),
            (std::vector<std::vector<std::string>>{{"A", "0"}, {"B 2", "0"}, {"C", "0"}}));
  for (int i = 0; i < 3; ++i) EXPECT_LT(dialog.GetWellTopColumn(i), 0);
  EXPECT_EQ(dialog.GetWellTopColumn(3), -1);
}

TEST(dlgZoneImport, TheWellTopColumnIsTheTypedLeadingWholeNumberLessOneWithinTheTable) {
  const struct {
    const char* typed;
    int column;
  } cases[] = {{"2", 1},
               {"2.9", 1},
               {" 5", 4},
               {"1", 0},
               {"6", -1},
               {"0", -1},
               {"-3", -1},
               {"word", -1},
               {"", -1},
               {"2147483647", -1},
               {"-99999999999", -1},
               {"99999999999", -1}};
  std::vector<Well> wells = ThreeWells();
  dlgZoneImport dialog(nullptr);
  dialog.SetWells(&wells);
  BrowseTo(&dialog, WriteTable("five.txt", "Z,1,2,3,4\n"));
  ParseWith(&dialog, {});
  ASSERT_EQ(Table(&dialog)->GetNumberCols(), 5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Columns(&dialog)->SetCellValue(1, 1, c.typed);
    EXPECT_EQ(dialog.GetWellTopColumn(1), c.column);
  }
}

TEST(dlgZoneImport, ParseFillsOnlyTheTableAndTheGettersReadItsCellsAsEdited) {
  const wxString path = WriteTable("tops.txt", "Zone,A,B\nTop 1,100,\n\nTop 2,200,210,extra\n");
  dlgZoneImport dialog(nullptr);
  BrowseTo(&dialog, path);
  EXPECT_EQ(
      Control<wxTextCtrl>(&dialog, "ID_TEXTCTRL2")->GetValue(),
      "Line-1\t: Zone,A,B\nLine-2\t: Top 1,100,\nLine-3\t: \nLine-4\t: Top 2,200,210,extra\n");
  ParseSettings fromLine2;
  fromLine2.startLine = "2";
  ParseWith(&dialog, fromLine2);
  EXPECT_EQ(ColumnLabels(Table(&dialog)), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(dialog.GetRowCount(), 2);
  EXPECT_EQ(dialog.GetZoneName(0), "Top 1");
  EXPECT_EQ(dialog.GetCell(1, 0), "100");
  EXPECT_EQ(dialog.GetCell(2, 0), "");
  EXPECT_EQ(dialog.GetCell(3, 1), "extra");
  EXPECT_EQ(dialog.GetCell(4, 1), "");
  EXPECT_EQ(dialog.GetCell(-1, 1), "");

  // Edits after the parse are what the command reads.
  Table(&dialog)->SetCellValue(1, 0, "Renamed");
  Table(&dialog)->SetCellValue(0, 2, "105");
  EXPECT_EQ(dialog.GetZoneName(1), "Renamed");
  EXPECT_EQ(dialog.GetCell(2, 0), "105");
  EXPECT_EQ(dialog.GetTable().GetCell(0, 2), "105");

  // A zone-name column beyond the table gives empty names.
  Control<wxSpinCtrl>(&dialog, "ID_SPINCTRL1")->SetValue(9);
  EXPECT_EQ(dialog.GetZoneName(0), "");
}

TEST(dlgZoneImport, AMissingFileIsReportedAndLeavesTheTable) {
  dlgZoneImport dialog(nullptr);
  BrowseTo(&dialog, WriteTable("ok.txt", "Z,1\n"));
  ParseWith(&dialog, {});
  wxTEST_DIALOG(ClickButton(&dialog, "ID_BUTTON1"),
                wxExpectModal<wxFileDialog>(wxFileName("gone.txt").GetAbsolutePath()),
                ExpectMessage("File doesn't exists."));
  ParseWith(&dialog, {});
  EXPECT_EQ(dialog.GetRowCount(), 1);
  EXPECT_EQ(dialog.GetZoneName(0), "Z");
}

// The file's table makes a column of numbers wide enough to show its
// longest number whole: 560160.123456 showed as "560...3456". A number
// longer than the widest a column is made ends in an ellipsis instead,
// whole in its tip; the columns of names keep their width.
TEST(dlgZoneImport, AColumnOfNumbersShowsThemWhole) {
  const wxString longNumber = "1." + wxString('2', 80);
  dlgZoneImport dialog(nullptr);
  BrowseTo(&dialog, WriteTable("wide.txt",
                               "Zone,X,Y,Long\nTop,560160.123456,9412345.5,1\n"
                               "Base,1.5,-12345678.25," +
                                   std::string(longNumber.utf8_str()) + "\n"));
  ParseWith(&dialog, ParseSettings{});
  auto* table = dynamic_cast<NameGrid*>(Table(&dialog));
  ASSERT_NE(table, nullptr);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      SCOPED_TRACE(testing::Message() << "row " << row << ", column " << col);
      EXPECT_EQ(Utf8(table->ShownCellText(row, col)), Utf8(table->GetCellValue(row, col)));
    }
  EXPECT_EQ(table->GetColSize(0), table->GetDefaultColSize());
  const wxString shown = table->ShownCellText(2, 3);
  EXPECT_TRUE(shown.EndsWith("...")) << shown;
  EXPECT_TRUE(longNumber.StartsWith(shown.Left(shown.length() - 3))) << shown;
  const wxRect cell = table->CellToRect(2, 3);
  EXPECT_TRUE(
      TipHoldsTheWholeName(TipAt(table->GetGridWindow(),
                                 table->CalcScrolledPosition(cell.GetPosition()) + wxPoint(5, 5)),
                           longNumber, table));
}

// On a screen of 800 x 600 the well grid shows the rows of three wells whole
// under its headers read whole: it showed one and a half, under "Column
// o...ell Top".
TEST(dlgZoneImportSmallScreen, TheWellGridShowsEveryRowOfThreeWells) {
  const wxRect screen = wxDisplay(0u).GetClientArea();
  if (screen.width > 800 || screen.height > 600)
    GTEST_SKIP() << "for a screen of 800 x 600, as ctest runs it";
  std::vector<Well> wells = ThreeWells();
  dlgZoneImport dialog(nullptr);
  dialog.SetWells(&wells);
  dialog.Show();
  Settle(30);
  auto* columns = dynamic_cast<NameGrid*>(Columns(&dialog));
  ASSERT_NE(columns, nullptr);
  EXPECT_TRUE(screen.Contains(dialog.GetScreenRect()));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 2; ++col)
      EXPECT_TRUE(columns->IsVisible(row, col, true)) << row << ", " << col;
  for (int col = 0; col < 2; ++col)
    EXPECT_EQ(Utf8(columns->ShownColLabel(col)), Utf8(columns->GetColLabelValue(col)));
  EXPECT_EQ(ControlsOutOfView(&dialog, screen), std::vector<std::string>());
  dialog.Hide();
}

// As the user does it: a tab table of five wells parsed from its second
// line, the wells' columns typed each with Return, the last typed and OK
// clicked at once. GTK ends that last edit only when the event loop is next
// idle, and a quick click's OK ended the dialog before: the command read
// "0", and W5's tops were imported as missing.
TEST(dlgZoneImportOnScreen, AColumnTypedAndOkClickedAtOnceIsTheColumnRead) {
  std::vector<Well> wells = {Well("W1"), Well("W2"), Well("W3"), Well("W4"), Well("W5")};
  dlgZoneImport dialog(nullptr);
  dialog.SetWells(&wells);
  BrowseTo(&dialog, WriteTable("tabs.txt", "Zone\tW1\tW2\tW3\tW4\tW5\nTop\t100\t\t300\t\t500\n"));
  ParseSettings tabs;
  tabs.comma = false;
  tabs.tab = true;
  tabs.startLine = "2";
  ParseWith(&dialog, tabs);
  wxGrid* columns = Columns(&dialog);
  bool editing = false;
  dialog.CallAfter([&] {
    dialog.Raise();
    columns->SetFocus();
    columns->SetGridCursor(0, 1);
    Settle();
    for (const int key : {int{'2'}, int{WXK_RETURN}, int{'3'}, int{WXK_RETURN}, int{'4'},
                          int{WXK_RETURN}, int{'5'}, int{WXK_RETURN}})
      PressKey(key);
    PressKey('6');
    editing = columns->IsCellEditControlEnabled();
    QuickClick(CentreOf(dialog.FindWindow(wxID_OK)));
  });
  // A click that never came would leave the dialog open.
  wxTimer giveUp;
  giveUp.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
  });
  giveUp.StartOnce(10000);
  int result = wxID_NONE;
  {
    const ShownForReal forReal;
    result = dialog.ShowModal();
  }
  // Read as the command reads it, as soon as the dialog has ended.
  std::vector<int> read;
  for (int i = 0; i < 5; ++i) read.push_back(dialog.GetWellTopColumn(i));
  EXPECT_TRUE(editing);
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(read, (std::vector<int>{1, 2, 3, 4, 5}));
}
