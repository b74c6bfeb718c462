/*
 * Tests the package import: the functions that build rows, match and show tool types, list unknown
 * types and read a completion file's date, then the two import pages. The first page,
 * dlgToolImport, browses a delimited file, parses it into its table, and its "Next >>" button
 * opens the second page, dlgToolImportNext, modally with one row per table row taken from the
 * columns its four spins name. There the user picks a well, a package name and a record for each
 * type cell. An incomplete page is answered with a message and shown again, and GetPackage then
 * gives the package with the rows whose depths did not read as numbers left out.
 */
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/spinctrl.h>

#include <functional>
#include <string>
#include <tuple>

#include "CompletionTestSupport.h"
#include "DelimitedTable.h"
#include "ExpectMessage.h"
#include "ImportDialogSupport.h"
#include "PackageImport.h"
#include "ScreenInput.h"
#include "dlgToolImport.h"
#include "dlgToolImportNext.h"

using namespace testsupport;
using namespace comptest;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// Both import pages keep their table under the window name ID_GRID1, so one helper reaches either
// page's cells.
wxGrid* Table(wxWindow* dialog) { return Control<wxGrid>(dialog, "ID_GRID1"); }

// Well, name and the type cells of the second page set as a user would.
void FillSecondPage(dlgToolImportNext* page, int well, const wxString& name) {
  // A well of -1 leaves the choice as it stands, so a test can change only the name; the name goes
  // in exactly as typed, so any trimming seen later is the page's own.
  auto* wells = Control<wxItemContainer>(page, "ID_CHOICE1");
  if (well >= 0) wells->SetSelection(well);
  Control<wxTextCtrl>(page, "ID_TEXTCTRL1")->SetValue(name);
}

// Gathers literals into the std::vector<wxString> form that FindToolType, ShownToolType and
// UnknownToolTypesText take.
std::vector<wxString> Names(std::initializer_list<const char*> names) {
  std::vector<wxString> list;
  for (const char* name : names) list.push_back(name);
  return list;
}

}  // namespace

// Column numbers count from 1, and 0 asks for the default: name "", type "Default", depths "0".
// The empty third line makes no row, since every case expects two.
TEST(PackageImport, RowsTakeTheNamedColumnsAndTheDefaultsForTheOthers) {
  const DelimitedTable table =
      DelimitedTable::Parse({"a;Casing;10;20", "b;Packer", ""}, ";", 1, true);
  // The third case shows the two ways a column can miss. Column 5 lies past the table's four
  // columns and gives "0", as 0 does. Column 4 lies inside the table but past row b's two fields,
  // so it gives an empty cell. The fourth case gives -1 and 1000000 the defaults too.
  const struct {
    int name, type, top, bottom;
    std::vector<std::vector<const char*>> rows;
  } cases[] = {
      {1, 2, 3, 4, {{"a", "Casing", "10", "20"}, {"b", "Packer", "", ""}}},
      {0, 0, 0, 0, {{"", "Default", "0", "0"}, {"", "Default", "0", "0"}}},
      {2, 1, 5, 4, {{"Casing", "a", "0", "20"}, {"Packer", "b", "0", ""}}},
      {-1, 1000000, 4, 3, {{"", "Default", "20", "10"}, {"", "Default", "", ""}}},
  };
  for (const auto& c : cases) {
    // The trace runs the four column numbers together, for example "1234" for the first case.
    SCOPED_TRACE(testing::Message() << c.name << c.type << c.top << c.bottom);
    const std::vector<PackageImportRow> rows =
        PackageImportRows(table, c.name, c.type, c.top, c.bottom);
    ASSERT_EQ(rows.size(), c.rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
      EXPECT_EQ(rows[r].name, c.rows[r][0]);
      EXPECT_EQ(rows[r].type, c.rows[r][1]);
      EXPECT_EQ(rows[r].top, c.rows[r][2]);
      EXPECT_EQ(rows[r].bottom, c.rows[r][3]);
    }
  }
}

// Matching is exact: a different case or a leading or trailing space gives -1. "Packer" is listed
// at 1 and 3 and gives 1, the first match. Neither "" nor "Default" is a record.
TEST(PackageImport, ToolTypesMatchExactly) {
  const std::vector<wxString> names = Names({"Casing", "Packer", "casing", "Packer"});
  const struct {
    const char* type;
    int position;
  } cases[] = {{"Casing", 0},   {"casing", 2}, {"CASING", -1}, {" Casing", -1},
               {"Casing ", -1}, {"Packer", 1}, {"", -1},       {"Default", -1}};
  for (const auto& c : cases) EXPECT_EQ(FindToolType(names, c.type), c.position) << c.type;
}

// The page's rows keep the types exactly as the file wrote them. The page counts as complete only
// with a well chosen, a name that is not blank, and every type cell naming a record.
TEST(dlgToolImportNext, RowsKeepTheFilesTypesAndCompletenessNeedsEveryTypeToBeARecord) {
  Project project = SampleProject();
  dlgToolImportNext page(nullptr);
  EXPECT_EQ(ColumnLabels(Table(&page)),
            (std::vector<std::string>{"Tool Name", "Tool Type", "Top Depth", "Bottom Depth"}));
  // The trailing spaces of the label are part of the expected text.
  EXPECT_EQ(LabelOf(&page, "ID_STATICTEXT2"), "Package Name               ");
  page.SetProject(&project);
  // No well is chosen until the user chooses one, even once a project is set.
  EXPECT_EQ(page.GetWellIndex(), -1);
  page.AddRow("Surface", "Casing", "0", "1500");
  page.AddRow("Lower", "casing", "1500", "2000 m");
  page.AddRow("", "Default", "", "x");
  // A type no record has stays as the file named it, never another record.
  EXPECT_EQ(GridCells(Table(&page)), (Rows{{"Surface", "Casing", "0", "1500"},
                                           {"Lower", "casing", "1500", "2000 m"},
                                           {"", "Default", "", "x"}}));
  // Only row 0's "Casing" is a record. "casing" differs in case and "Default" is no record, so the
  // page is not complete yet.
  FillSecondPage(&page, 0, "  Main ");
  EXPECT_FALSE(page.IsInputComplete());
  Table(&page)->SetCellValue(1, 1, "Casing");
  EXPECT_FALSE(page.IsInputComplete());
  // With every type now a record, row 2's depths "" and "x" do not stop completeness; they only
  // leave the row out of the package.
  Table(&page)->SetCellValue(2, 1, "Perforation");
  EXPECT_TRUE(page.IsInputComplete());
  // Well -1 keeps well 0 chosen, so it is the name of spaces alone that makes the page incomplete.
  FillSecondPage(&page, -1, "   ");
  EXPECT_FALSE(page.IsInputComplete());
  // Clearing the well shows the reverse: a good name without a well is not complete either.
  Control<wxItemContainer>(&page, "ID_CHOICE1")->SetSelection(wxNOT_FOUND);
  FillSecondPage(&page, -1, "Main");
  EXPECT_FALSE(page.IsInputComplete());
  FillSecondPage(&page, 1, "  Main ");
  ASSERT_TRUE(page.IsInputComplete());

  const CompPackage package = page.GetPackage();
  // The name is trimmed.
  EXPECT_EQ(package.GetName(), "Main");
  // Without a date from a completion file, the package is dated today.
  EXPECT_EQ(package.date, wxDateTime::Today());
  // The row whose depths are no numbers is left out, not given 0 and 0.
  EXPECT_EQ(page.CountRowsLeftOut(), 1);
  ASSERT_EQ(package.items.size(), 2u);
  EXPECT_EQ(package.items[1].GetName(), "Lower");
  // The record comes from the edited cell "Casing", so the item links to tools[0], the first of
  // the sample project's tools.
  EXPECT_EQ(package.items[1].toolId, project.tools[0].id);
  EXPECT_EQ(package.items[1].GetTool().GetName(), "Casing");
  // "2000 m" gives 2000: text after the number is accepted, as long as there is only one number.
  EXPECT_EQ(package.items[1].bottom, 2000);
}

// Of the nine rows, two are kept. " Packer | 2 " is trimmed, "1500 m" reads as 1500 and "1.6e3" as
// 1600. The rest are left out: letters, a thousands comma, a decimal comma, an empty depth, two
// numbers, 1e400 (beyond a double) and a name with ",".
TEST(dlgToolImportNext, ARowIsLeftOutUnlessItsNameFitsAndBothDepthsAreOneNumber) {
  Project project = SampleProject();
  dlgToolImportNext page(nullptr);
  page.SetProject(&project);
  const struct {
    const char *name, *top, *bottom;
    bool kept;
  } cases[] = {{"Item", "0", "2230", true},
               {" Packer | 2 ", "1500 m", "1.6e3", true},
               {"Item", "abc", "2230", false},
               {"Item", "1,784.5", "1800", false},
               {"Item", "1500,5", "1600", false},
               {"Item", "1500", "", false},
               {"Item", "1500 1600", "1700", false},
               {"Item", "1500", "1e400", false},
               // The completion file separates its fields with ",".
               {"Packer,2", "1600", "1700", false}};
  for (const auto& c : cases) page.AddRow(c.name, "Casing", c.top, c.bottom);
  FillSecondPage(&page, 0, "Main");
  ASSERT_TRUE(page.IsInputComplete());
  const CompPackage package = page.GetPackage();
  std::vector<std::tuple<std::string, double, double>> items;
  for (const CompItem& item : package.items)
    items.emplace_back(Utf8(item.GetName()), item.top, item.bottom);
  EXPECT_EQ(items, (std::vector<std::tuple<std::string, double, double>>{
                       {"Item", 0, 2230}, {"Packer | 2", 1500, 1600}}));
  // Nine rows less the two kept leaves 7.
  EXPECT_EQ(page.CountRowsLeftOut(), 7);
}

// An empty table does not stop completeness; the package simply has no items.
TEST(dlgToolImportNext, AnEmptyTableWithAWellAndANameGivesAPackageWithoutItems) {
  Project project = SampleProject();
  dlgToolImportNext page(nullptr);
  page.SetProject(&project);
  FillSecondPage(&page, 0, "P");
  EXPECT_TRUE(page.IsInputComplete());
  EXPECT_TRUE(page.GetPackage().items.empty());
}

namespace {

// The type cell's editor before the database's names went into the
// program's own list: the toolkit's choice editor, which never chooses a
// record by itself.
class ToolkitTypeEditor : public wxGridCellChoiceEditor {
 public:
  // The false makes the combo read-only, so only the listed names can be chosen.
  explicit ToolkitTypeEditor(const wxArrayString& choices)
      : wxGridCellChoiceEditor(choices, false) {}
  // Selects the entry equal to the cell's text, with case counted, so a type no record has leaves
  // nothing selected.
  void Reset() override { Combo()->SetSelection(Combo()->FindString(m_value, true)); }
  bool EndEdit(int row, int col, const wxGrid* grid, const wxString& oldval,
               wxString* newval) override {
    // With nothing selected, ending the edit reports no change, so the cell keeps its old text and
    // is not given the first entry.
    if (Combo()->GetSelection() == wxNOT_FOUND) return false;
    return wxGridCellChoiceEditor::EndEdit(row, col, grid, oldval, newval);
  }
  // The grid copies editors through Clone; the copy keeps the same choices.
  wxGridCellEditor* Clone() const override { return new ToolkitTypeEditor(*this); }
};

// Opens the type cell of a row, shows what its list chose, picks an entry
// (or none) as the list's selection and leaves the cell.
int OpenPickAndLeave(wxGrid* grid, int row, int choice) {
  // Column 1 is the type column of both grids.
  grid->SetGridCursor(row, 1);
  grid->EnableCellEditControl();
  EXPECT_TRUE(grid->IsCellEditControlShown());
  // GetCellEditor adds a reference to the editor, and DecRef gives it back once the control has
  // been taken.
  wxGridCellEditor* editor = grid->GetCellEditor(row, 1);
  auto* list = dynamic_cast<wxItemContainer*>(editor->GetControl());
  editor->DecRef();
  EXPECT_NE(list, nullptr);
  // -2 stands for "no list control found", kept apart from wxNOT_FOUND (-1), which means the list
  // chose nothing.
  const int shown = list ? list->GetSelection() : -2;
  // wxNOT_FOUND picks nothing, so leaving the cell tests what the list chose on its own when it
  // opened.
  if (list && choice != wxNOT_FOUND) list->SetSelection(choice);
  // Leaving the cell ends the edit, which stores the list's choice or, with none, keeps the old
  // text.
  grid->DisableCellEditControl();
  return shown;
}

}  // namespace

// Opening the type cell of a type the database lacks, and leaving it, once
// put the first record there (a casing of another size); a choice made in
// the cell is still taken. The page's cells answer as the toolkit's choice
// editor beside them does.
TEST(dlgToolImportNext, OpeningTheCellOfAnUnknownTypeChoosesNoRecord) {
  Project project = SampleProject();
  dlgToolImportNext page(nullptr);
  page.SetProject(&project);
  page.AddRow("Shoe", "7in Casing", "0", "2230");
  page.AddRow("Tubing", "Tubing", "0", "2000");
  page.Show();
  wxGrid* grid = Table(&page);

  wxFrame frame(nullptr, wxID_ANY, "toolkit");
  auto* toolkit = new wxGrid(&frame, wxID_ANY);
  toolkit->CreateGrid(2, 2);
  wxArrayString names;
  for (const Tool& tool : project.tools) names.Add(tool.GetName());
  for (int row = 0; row < 2; ++row) {
    // The toolkit grid starts from the page's type cells, so both grids are asked the same
    // questions.
    toolkit->SetCellEditor(row, 1, new ToolkitTypeEditor(names));
    toolkit->SetCellValue(row, 1, grid->GetCellValue(row, 1));
  }
  frame.Show();

  // Tools run Casing 0, Tubing 1, Packer 2, Perforation 3. "7in Casing" is no record, so its list
  // shows nothing and the cell keeps its text; "Tubing" shows 1. Picking 2 stores "Packer" and
  // picking 0 stores "Casing".
  const struct {
    int row, choice;
    int shown;
    const char* stored;
  } steps[] = {{0, wxNOT_FOUND, wxNOT_FOUND, "7in Casing"},
               {1, wxNOT_FOUND, 1, "Tubing"},
               {0, 2, wxNOT_FOUND, "Packer"},
               {1, 0, 1, "Casing"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.stored);
    // The toolkit grid answers each step first, then the page must give the same selection and the
    // same stored text.
    EXPECT_EQ(OpenPickAndLeave(toolkit, step.row, step.choice), step.shown);
    EXPECT_EQ(toolkit->GetCellValue(step.row, 1), step.stored);
    EXPECT_EQ(OpenPickAndLeave(grid, step.row, step.choice), step.shown);
    EXPECT_EQ(grid->GetCellValue(step.row, 1), step.stored);
  }
  page.Hide();
}

// A database of 10,000 records: a type cell offers them all in the
// program's own list.
TEST(dlgToolImportNext, ATypeCellOffersTenThousandRecords) {
  // The last name, "Tool 9999", is a record, so opening and leaving its cell without a pick must
  // keep it.
  const wxArrayString names = NumberedNames("Tool ", 10000);
  Project project;
  for (const wxString& name : names) project.tools.push_back(MakeTool(name));
  dlgToolImportNext page(nullptr);
  page.SetProject(&project);
  page.AddRow("Shoe", "Tool 9999", "0", "2230");
  page.Show();
  wxGrid* grid = Table(&page);
  grid->SetGridCursor(0, 1);
  grid->EnableCellEditControl();
  // Checks that the list under ID_TOOLTYPE offers every one of the 10,000 names.
  ExpectLongList(grid, "ID_TOOLTYPE", names);
  grid->DisableCellEditControl();
  EXPECT_EQ(grid->GetCellValue(0, 1), "Tool 9999");
  page.Hide();
}

// As the user does it: the type cell opened, its list opened with the
// pointer, an entry clicked; then the list opened again and closed with
// Escape. The cell keeps its edit while the list is open, takes the entry
// clicked, and the edit ends with the list, as the toolkit's choice editor's
// does beside it.
TEST(dlgToolImportNextOnScreen, TheEditEndsWithTheOpenListAsTheToolkitsDoes) {
  Project project = SampleProject();
  dlgToolImportNext page(nullptr);
  page.SetProject(&project);
  page.AddRow("Shoe", "7in Casing", "0", "2230");
  // The page is shown so that clicks and keys reach it.
  ShowForKeys(&page);
  wxGrid* grid = Table(&page);
  grid->SetGridCursor(0, 1);
  grid->EnableCellEditControl();
  Settle();
  auto* list = dynamic_cast<ListChoice*>(grid->FindWindow("ID_TOOLTYPE"));
  ASSERT_NE(list, nullptr);
  // A click on the list opens its popup, and the cell edit must stay shown while the popup is
  // open.
  ClickAt(CentreOf(list));
  ASSERT_TRUE(list->IsPopupShown());
  EXPECT_TRUE(grid->IsCellEditControlShown()) << "the open list ended the edit";
  // Entry 2 of the sample tools is "Packer"; clicking it closes the popup and ends the edit with
  // that value.
  ClickAt(ListEntryPoint(list, 2));
  EXPECT_FALSE(list->IsPopupShown());
  EXPECT_FALSE(grid->IsCellEditControlShown());
  EXPECT_EQ(grid->GetCellValue(0, 1), "Packer");

  // Focuses the grid, starts the type cell's edit, opens the list the way the caller gives,
  // presses Escape and waits. It returns whether the edit is still shown.
  const auto openAndEscape = [](wxGrid* cells, const std::function<void()>& openList) {
    cells->SetFocus();
    cells->SetGridCursor(0, 1);
    cells->EnableCellEditControl();
    Settle();
    openList();
    PressKey(WXK_ESCAPE);
    Settle(30);
    return cells->IsCellEditControlShown();
  };
  const bool pageEditing = openAndEscape(grid, [list] { ClickAt(CentreOf(list)); });
  // Escape from the open list does not change the stored value.
  EXPECT_EQ(grid->GetCellValue(0, 1), "Packer");
  page.Hide();

  wxFrame frame(nullptr, wxID_ANY, "toolkit", wxDefaultPosition, wxSize(400, 200));
  auto* toolkit = new wxGrid(&frame, wxID_ANY);
  toolkit->CreateGrid(1, 2);
  wxArrayString names;
  for (const Tool& tool : project.tools) names.Add(tool.GetName());
  toolkit->SetCellEditor(0, 1, new ToolkitTypeEditor(names));
  toolkit->SetCellValue(0, 1, "Packer");
  ShowForKeys(&frame);
  // The toolkit's combo is reached through its editor, with the reference given back as before,
  // and opened by Popup.
  const bool toolkitEditing = openAndEscape(toolkit, [toolkit] {
    wxGridCellEditor* editor = toolkit->GetCellEditor(0, 1);
    auto* combo = dynamic_cast<wxComboBox*>(editor->GetControl());
    editor->DecRef();
    ASSERT_NE(combo, nullptr);
    combo->Popup();
    Settle(30);
  });
  EXPECT_EQ(toolkit->GetCellValue(0, 1), "Packer");
  // Both grids must agree, and neither may still be editing after Escape.
  EXPECT_EQ(pageEditing, toolkitEditing);
  EXPECT_FALSE(toolkitEditing);
}

// An unknown type is drawn in red, marked; a record's name as it is.
TEST(dlgToolImportNext, AnUnknownTypeIsShownMarkedInRed) {
  Project project = SampleProject();
  dlgToolImportNext page(nullptr);
  page.SetProject(&project);
  page.AddRow("Shoe", "7in Casing", "0", "2230");
  page.AddRow("Tubing", "Tubing", "0", "2000");
  wxGrid* grid = Table(&page);
  // Draws a row's type cell with the grid's own renderer onto a white 220 x 24 bitmap. It then
  // counts the strongly red pixels: red above 150, green and blue below 90.
  const auto redPixels = [grid](int row) {
    wxBitmap bitmap(220, 24);
    {
      wxMemoryDC dc(bitmap);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      // Both calls hand back a reference, which DecRef returns after drawing.
      wxGridCellAttr* attr = grid->GetOrCreateCellAttr(row, 1);
      wxGridCellRenderer* renderer = grid->GetCellRenderer(row, 1);
      renderer->Draw(*grid, *attr, dc, wxRect(0, 0, 220, 24), row, 1, false);
      renderer->DecRef();
      attr->DecRef();
    }
    const wxImage image = bitmap.ConvertToImage();
    int red = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
      for (int x = 0; x < image.GetWidth(); ++x)
        if (image.GetRed(x, y) > 150 && image.GetGreen(x, y) < 90 && image.GetBlue(x, y) < 90)
          ++red;
    return red;
  };
  // More than 20 red pixels marks the unknown type; a record's name must have none.
  EXPECT_GT(redPixels(0), 20);
  EXPECT_EQ(redPixels(1), 0);
  const std::vector<wxString> names = Names({"Casing", "Tubing"});
  // An unknown type is shown with " (unknown)" after it, and an empty type as "(unknown)" alone.
  EXPECT_EQ(ShownToolType(names, "7in Casing"), "7in Casing (unknown)");
  EXPECT_EQ(ShownToolType(names, ""), "(unknown)");
  EXPECT_EQ(ShownToolType(names, "Tubing"), "Tubing");
}

// Rows count from 1. A list that is empty or fully known gives "". "packer" counts as unknown
// because matching is exact. Three unknown rows use the plural heading, and a single one uses
// "this row", as the import tests below show.
TEST(PackageImport, TheRowsOfUnknownTypesAreNamedTheFirstTenOfThem) {
  const std::vector<wxString> names = Names({"Casing", "Packer"});
  EXPECT_EQ(UnknownToolTypesText(names, Names({"Casing", "Packer"})), "");
  EXPECT_EQ(UnknownToolTypesText(names, {}), "");
  EXPECT_EQ(UnknownToolTypesText(names, Names({"Casing", "9 5/8in Casing", "", "packer"})),
            "The Tool Type of these rows names no tool of the database; choose one in its cell:\n"
            "Row 2: \"9 5/8in Casing\"\nRow 3: \"\"\nRow 4: \"packer\"");
  // Thirteen "Gauge" rows with row 6 a record make 12 unknown. The first ten are listed (1 to 5
  // and 7 to 11), and rows 12 and 13 become "and 2 more."
  std::vector<wxString> many(13, "Gauge");
  many[5] = "Casing";
  EXPECT_EQ(UnknownToolTypesText(names, many),
            "The Tool Type of these rows names no tool of the database; choose one in its cell:\n"
            "Row 1: \"Gauge\"\nRow 2: \"Gauge\"\nRow 3: \"Gauge\"\nRow 4: \"Gauge\"\n"
            "Row 5: \"Gauge\"\nRow 7: \"Gauge\"\nRow 8: \"Gauge\"\nRow 9: \"Gauge\"\n"
            "Row 10: \"Gauge\"\nRow 11: \"Gauge\"\nand 2 more.");
}

// Each test gets a fresh sample project and a first page bound to it; the page is a top-level
// window made with new, so TearDown destroys it.
class ToolImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    project = SampleProject();
    page = new dlgToolImport(nullptr);
    page->SetProject(&project);
  }
  void TearDown() override { page->Destroy(); }

  // Writes the bytes to package.txt, browses to it and parses it with ";" as the only separator,
  // from the line given (the first by default).
  void ParseSemicolons(const std::string& bytes, const wxString& startLine = "1") {
    BrowseTo(page, WriteTable("package.txt", bytes));
    ParseSettings settings;
    settings.comma = false;
    settings.others = true;
    settings.othersText = ";";
    settings.startLine = startLine;
    ParseWith(page, settings);
  }

  // A package dated 17 Aug 2011 exported to a completion file, browsed and
  // parsed from its first item line.
  void ParseDatedExport() {
    Project exported = SampleProject();
    CompPackage& package = exported.wells[0].packages[0];
    package = MakePackage("Main", {MakeItem("Shoe", exported.tools[0], 0, 2230.5)});
    package.SetDate(wxDateTime(17, wxDateTime::Aug, 2011));
    ASSERT_TRUE(exported.ExportCompletion(0, 0, true, "main.comp"));
    BrowseTo(page, wxGetCwd() + "/main.comp");
    ParseSettings settings;
    settings.startLine = "5";
    ParseWith(page, settings);
  }

  // "Next >>" confirmed for the first well as "Main"; the date the second
  // page showed.
  wxDateTime NextShowsDate() {
    wxDateTime shown;
    // ID_BUTTON3 is "Next >>". The date picker is read before the page is filled, so the date is
    // the one the page opened with.
    wxTEST_DIALOG(ClickButton(page, "ID_BUTTON3"),
                  Answer<dlgToolImportNext>([&shown](dlgToolImportNext* next) {
                    shown = Control<wxDatePickerCtrl>(next, "ID_DATEPICKERCTRL1")->GetValue();
                    FillSecondPage(next, 0, "Main");
                  }));
    return shown;
  }

  Project project;
  dlgToolImport* page = nullptr;
};

// ID_BUTTON2 parses; the page has no OK button and moves on only through "Next >>".
TEST_F(ToolImportTest, BuildsItsControls) {
  EXPECT_EQ(page->GetTitle(), "Import Package");
  EXPECT_EQ(Control<wxButton>(page, "ID_BUTTON2")->GetLabel(), "Parse Table >>");
  EXPECT_EQ(Control<wxButton>(page, "ID_BUTTON3")->GetLabel(), "Next >>");
  EXPECT_EQ(page->FindWindow(wxID_OK), nullptr);
  EXPECT_EQ(LabelOf(page, "ID_STATICTEXT7"),
            "Hints:\n- Parse first before continue\n- Select \"0\" column if data is unavailable");
  const char* labels[] = {"ID_STATICTEXT3", "ID_STATICTEXT4", "ID_STATICTEXT6", "ID_STATICTEXT8"};
  const char* spins[] = {"ID_SPINCTRL1", "ID_SPINCTRL2", "ID_SPINCTRL3", "ID_SPINCTRL4"};
  const char* texts[] = {"Tool Names", "Tool Types", "Top Depths", "Bottom Depths"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(LabelOf(page, labels[i]), texts[i]);
    // The spins start at columns 1 to 4 and range from 0, the default column, up to 1000000.
    EXPECT_EQ(Control<wxSpinCtrl>(page, spins[i])->GetValue(), i + 1);
    EXPECT_EQ(Control<wxSpinCtrl>(page, spins[i])->GetMin(), 0);
    EXPECT_EQ(Control<wxSpinCtrl>(page, spins[i])->GetMax(), 1000000);
  }
  // Before a parse the table has no rows or columns.
  EXPECT_EQ(Table(page)->GetNumberRows(), 0);
  EXPECT_EQ(Table(page)->GetNumberCols(), 0);
  EXPECT_EQ(page->GetWellIndex(), -1);
}

// The "Tool Names" spin was 120 pixels wide, its "+" cut to a sliver.
TEST_F(ToolImportTest, EveryColumnSpinShowsItsNumberAndBothButtons) {
  // WindowsTooNarrow names each control drawn narrower than it needs; an empty list means none.
  page->Show();
  Settle();
  EXPECT_EQ(WindowsTooNarrow(page), std::vector<std::string>());
}

TEST_F(ToolImportTest, ASemicolonFileBecomesAPackageWithExactlyMatchedTypes) {
  ParseSemicolons(
      "Name;Type;Top;Bottom\n"
      " Surface casing ; Casing ; 0 ; 1500 \n"
      "Packer 1;packer;1234.5;1240\n"
      "\n"
      "Perfs;Perforation;1300;1310.25\n");
  EXPECT_EQ(GridCells(Table(page)), (Rows{{"Name", "Type", "Top", "Bottom"},
                                          {"Surface casing", "Casing", "0", "1500"},
                                          {"Packer 1", "packer", "1234.5", "1240"},
                                          {"Perfs", "Perforation", "1300", "1310.25"}}));
  // Parsed again below the header line; an edit in the table reaches the
  // next page.
  ParseWith(page, [] {
    ParseSettings settings;
    settings.comma = false;
    settings.others = true;
    settings.othersText = ";";
    settings.startLine = "2";
    return settings;
  }());
  // An edit in the first page's table must reach the second page, as received shows.
  Table(page)->SetCellValue(2, 0, "Perforations");
  Rows received;
  // The first answer fills well 1 and the name. OK is refused because "packer" is no record, the
  // page comes back, and setting "Packer" lets the second OK through.
  wxTEST_DIALOG(
      ClickButton(page, "ID_BUTTON3"), Answer<dlgToolImportNext>([&](dlgToolImportNext* next) {
        received = GridCells(Table(next));
        FillSecondPage(next, 1, "Imported");
      }),
      ExpectMessage("Please complete field of Well Name, Package Name, and each Tool Type!\n\n"
                    "The Tool Type of this row names no tool of the database; choose one in its "
                    "cell:\nRow 2: \"packer\""),
      Answer<dlgToolImportNext>([](dlgToolImportNext* next) {
        // Shown again with the user's entries: only the type is missing.
        EXPECT_EQ(next->GetWellIndex(), 1);
        Table(next)->SetCellValue(1, 1, "Packer");
      }));
  EXPECT_EQ(received, (Rows{{"Surface casing", "Casing", "0", "1500"},
                            {"Packer 1", "packer", "1234.5", "1240"},
                            {"Perforations", "Perforation", "1300", "1310.25"}}));
  EXPECT_EQ(page->GetReturnCode(), wxID_OK);
  EXPECT_EQ(page->GetWellIndex(), 1);
  const CompPackage package = page->GetPackage();
  EXPECT_EQ(package.GetName(), "Imported");
  ASSERT_EQ(package.items.size(), 3u);
  // tools[2] is "Packer", the record chosen in row 1's cell.
  EXPECT_EQ(package.items[1].toolId, project.tools[2].id);
  EXPECT_EQ(package.items[1].top, 1234.5);
  EXPECT_EQ(package.items[2].GetName(), "Perforations");
  EXPECT_EQ(package.items[2].bottom, 1310.25);
}

// A package file naming tools the database lacks: OK says which rows, and
// the page comes back with the file's types until records are chosen.
TEST_F(ToolImportTest, OkNamesTheRowsWhoseToolTheDatabaseLacks) {
  // Rows 1 and 3 name no record. Each refusal lists the rows still unknown, so the message shrinks
  // as records are chosen.
  ParseSemicolons("Shoe;7in Casing;0;2230\nTubing;Tubing;0;2000\nGauge;Memory gauge;1990;1991\n");
  Rows received;
  wxTEST_DIALOG(
      ClickButton(page, "ID_BUTTON3"), Answer<dlgToolImportNext>([&](dlgToolImportNext* next) {
        received = GridCells(Table(next));
        FillSecondPage(next, 0, "Main");
      }),
      ExpectMessage("Please complete field of Well Name, Package Name, and each Tool Type!\n\n"
                    "The Tool Type of these rows names no tool of the database; choose one in "
                    "its cell:\nRow 1: \"7in Casing\"\nRow 3: \"Memory gauge\""),
      Answer<dlgToolImportNext>([](dlgToolImportNext* next) {
        EXPECT_EQ(Table(next)->GetCellValue(0, 1), "7in Casing");
        Table(next)->SetCellValue(0, 1, "Casing");
      }),
      ExpectMessage("Please complete field of Well Name, Package Name, and each Tool Type!\n\n"
                    "The Tool Type of this row names no tool of the database; choose one in its "
                    "cell:\nRow 3: \"Memory gauge\""),
      Answer<dlgToolImportNext>(
          [](dlgToolImportNext* next) { Table(next)->SetCellValue(2, 1, "Perforation"); }));
  EXPECT_EQ(received, (Rows{{"Shoe", "7in Casing", "0", "2230"},
                            {"Tubing", "Tubing", "0", "2000"},
                            {"Gauge", "Memory gauge", "1990", "1991"}}));
  ASSERT_EQ(page->GetPackage().items.size(), 3u);
  EXPECT_EQ(page->GetPackage().items[0].GetTool().GetName(), "Casing");
  EXPECT_EQ(page->GetPackage().items[2].GetTool().GetName(), "Perforation");
}

// After the cancel, the second Next must build a fresh page from the spins as they are now, not
// the cancelled one.
TEST_F(ToolImportTest, CancellingTheSecondPageKeepsThisPageAndANewNextUsesTheNewColumns) {
  ParseSemicolons("Packer 1;Packer;1;2\n");
  wxTEST_DIALOG(ClickButton(page, "ID_BUTTON3"),
                Answer<dlgToolImportNext>(
                    [](dlgToolImportNext* next) { FillSecondPage(next, 0, "Lost"); }, wxID_CANCEL));
  EXPECT_EQ(page->GetWellIndex(), -1);
  EXPECT_NE(page->GetReturnCode(), wxID_OK);
  // Types and top depths set to 0 take their defaults. Bottom column 7 lies past the file's four
  // columns, so it gives "0" as well.
  Control<wxSpinCtrl>(page, "ID_SPINCTRL2")->SetValue(0);
  Control<wxSpinCtrl>(page, "ID_SPINCTRL3")->SetValue(0);
  Control<wxSpinCtrl>(page, "ID_SPINCTRL4")->SetValue(7);
  Rows received;
  int well = -2;
  wxString name;
  wxTEST_DIALOG(ClickButton(page, "ID_BUTTON3"),
                Answer<dlgToolImportNext>(
                    [&](dlgToolImportNext* next) {
                      received = GridCells(Table(next));
                      well = next->GetWellIndex();
                      name = Control<wxTextCtrl>(next, "ID_TEXTCTRL1")->GetValue();
                    },
                    wxID_CANCEL));
  // "Default" names no record: the cell shows it, marked unknown.
  EXPECT_EQ(received, (Rows{{"Packer 1", "Default", "0", "0"}}));
  EXPECT_EQ(well, -1);
  // The cancelled name "Lost" does not carry over; the new page opens with its own text and no
  // well.
  EXPECT_EQ(name, "PackageName");
}

// Without a parse, Next still opens the second page, and the result is a package without items on
// well 0.
TEST_F(ToolImportTest, NextWithoutATableYieldsAPackageWithoutItems) {
  wxTEST_DIALOG(
      ClickButton(page, "ID_BUTTON3"),
      Answer<dlgToolImportNext>([](dlgToolImportNext* next) { FillSecondPage(next, 0, "Empty"); }));
  EXPECT_EQ(page->GetWellIndex(), 0);
  EXPECT_TRUE(page->GetPackage().items.empty());
}

TEST_F(ToolImportTest, LeftOutRowsAreCountedForTheUser) {
  // "abc" and "1,300" fail as depths, so two rows are left out and counted in a message after OK.
  ParseSemicolons("Surface;Casing;0;1500\nPacker;Packer;abc;1240\nPerfs;Perforation;1,300;1310\n");
  wxTEST_DIALOG(
      ClickButton(page, "ID_BUTTON3"),
      Answer<dlgToolImportNext>([](dlgToolImportNext* next) { FillSecondPage(next, 0, "Main"); }),
      ExpectMessage("2 rows of the table were left out: an item name cannot hold \",\" or more "
                    "than 1000 characters, and a "
                    "Top Depth or Bottom Depth must be one number, such as 1784.5, with \".\" "
                    "as the decimal point."));
  ASSERT_EQ(page->GetPackage().items.size(), 1u);
  EXPECT_EQ(page->GetPackage().items[0].GetName(), "Surface");
}

// An exported package read back through the import keeps its date.
TEST_F(ToolImportTest, AnExportedPackageComesBackWithItsDate) {
  // The date on the fourth line of the export must reach both the second page's picker and the
  // package.
  ParseDatedExport();
  const wxDateTime shown = NextShowsDate();
  EXPECT_EQ(shown.Format("%Y-%m-%d"), "2011-08-17");
  EXPECT_EQ(page->GetPackage().date.Format("%Y-%m-%d"), "2011-08-17");
  ASSERT_EQ(page->GetPackage().items.size(), 1u);
  EXPECT_EQ(page->GetPackage().items[0].bottom, 2230.5);
  EXPECT_EQ(page->GetPackage().items[0].toolId, project.tools[0].id);
}

// A missing file chosen after a completion file forgets that file's date,
// while the table of the last parse stays for "Next >>".
TEST_F(ToolImportTest, AMissingFileForgetsTheDateOfTheFileBefore) {
  // ID_BUTTON1 browses: the file dialog returns a path that does not exist, and the page reports
  // it.
  ParseDatedExport();
  wxTEST_DIALOG(ClickButton(page, "ID_BUTTON1"),
                wxExpectModal<wxFileDialog>(wxGetCwd() + "/gone.comp"),
                ExpectMessage("File doesn't exists."));
  const wxDateTime shown = NextShowsDate();
  // The page then shows today's date, while the table parsed before still gives its one item.
  EXPECT_EQ(shown.Format("%Y-%m-%d"), wxDateTime::Today().Format("%Y-%m-%d"));
  ASSERT_EQ(page->GetPackage().items.size(), 1u);
  EXPECT_EQ(page->GetPackage().items[0].bottom, 2230.5);
}

// On a screen of 800 x 600 the first page, parsed, lies whole on the screen
// with every control in view and nothing of it in a window that scrolls: its
// four spins one below the other made it higher than the screen, and it
// scrolled both ways.
class ToolImportSmallScreen : public ToolImportTest {};

// Runs only where the screen's client area is at most 800 x 600; larger screens skip the test.
TEST_F(ToolImportSmallScreen, TheFirstPageFitsTheScreenWithoutScrollingAfterParse) {
  const wxRect screen = wxDisplay(0u).GetClientArea();
  if (screen.width > 800 || screen.height > 600)
    GTEST_SKIP() << "for a screen of 800 x 600, as ctest runs it";
  page->Show();
  Settle();
  // Thirty rows plus the header, parsed with the default settings, give 31 table rows.
  std::string table = "Tool,Type,Top,Bottom\n";
  for (int i = 0; i < 30; ++i)
    table += "Packer " + std::to_string(i) + ",Packer,1784.123456,1790.5\n";
  BrowseTo(page, WriteTable("tools.txt", table));
  ParseWith(page, ParseSettings{});
  Settle();
  EXPECT_EQ(Table(page)->GetNumberRows(), 31);
  // No window named "DialogBody" exists, so nothing on the page sits in a scrolling body.
  EXPECT_EQ(page->FindWindow("DialogBody"), nullptr);
  EXPECT_TRUE(screen.Contains(page->GetScreenRect()));
  EXPECT_EQ(ControlsOutOfView(page, screen), std::vector<std::string>());
  EXPECT_EQ(WindowsSqueezed(page), std::vector<std::string>());
}

// A date is read only when the first line is "#COMPLETION" and the fourth is "#" followed by a
// whole date, either 2011-08-17 or "Wed Aug 17 00:00:00 2011". Text after the date, a different
// first line, or fewer than four lines give none.
TEST(PackageImport, TheDateOfACompletionFileIsItsFourthLine) {
  const struct {
    std::vector<wxString> lines;
    const char* date;  // "" for none
  } cases[] = {
      {{"#COMPLETION", "#W", "#P", "#2011-08-17", "a,b,1,2"}, "2011-08-17"},
      {{"#COMPLETION", "#W", "#P", "#Wed Aug 17 00:00:00 2011"}, "2011-08-17"},
      {{"#COMPLETION", "#W", "#P", "#Invalid"}, ""},
      {{"#COMPLETION", "#W", "#P", "#2011-08-17 and more"}, ""},
      {{"Name,Type", "#W", "#P", "#2011-08-17"}, ""},
      {{"#COMPLETION", "#W", "#P"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    const wxDateTime date = CompletionFileDate(c.lines);
    // An invalid date is compared as "", the value the table uses for none.
    EXPECT_EQ(date.IsValid() ? date.Format("%Y-%m-%d") : wxString(), c.date);
  }
}
