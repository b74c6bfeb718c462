#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "ControlSupport.h"
#include "ExpectMessage.h"
#include "ImportDialogSupport.h"
#include "PageHost.h"
#include "Project.h"
#include "pnlZoneEditor.h"

using namespace testsupport;

namespace {

const double kNull = -999.25;

// The page shown in a frame of its own, so its grid can open a cell editor.
class ZoneEditorTest : public testsupport::PageHostTest<pnlZoneEditor> {
 protected:
  void SetUp() override {
    HostPage("zones", wxSize(900, 600));
    for (const char* name : {"W1", "W2", "W3"}) project.wells.push_back(Well(name));
    Zone top("Top");
    top.SetDepth(Id(0), 1500.5);
    top.SetDepth(Id(1), kNull);
    top.SetDepth(Id(2), 1500);
    Zone base("Base");
    base.SetDepth(Id(1), 0.30000000000000004);
    project.zones = {top, base};
  }

  int Id(int well) const { return project.wells[well].GetID(); }
  wxGrid* Grid() const { return page->GetGrid(); }

  void Type(int row, int col, const wxString& text) { TypeIntoCell(Grid(), row, col, text); }

  // The zone's entries for one well, in entry order.
  std::vector<double> Depths(int zone, int well) const {
    std::vector<double> depths;
    for (const ZoneDepth& entry : project.zones[zone].depths)
      if (entry.wellId == Id(well)) depths.push_back(entry.depth);
    return depths;
  }

  Project project;
};

}  // namespace

TEST_F(ZoneEditorTest, StartsWithTheCaptionAndAnEmptyGrid) {
  auto* caption = Control<wxStaticText>(page, "ID_STATICTEXT1");
  EXPECT_EQ(caption->GetLabel(), "Depth of Well Top:");
  EXPECT_EQ(caption->GetFont().GetPointSize(), 12);
  EXPECT_EQ(caption->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_EQ(Control<wxGrid>(page, "ID_GRID1"), Grid());
  EXPECT_EQ(Grid()->GetNumberRows(), 0);
  EXPECT_EQ(Grid()->GetNumberCols(), 0);
}

TEST_F(ZoneEditorTest, RefreshShowsZonesAsRowsWellsAsColumnsAndNullDepthsEmpty) {
  page->RefreshLists(&project);
  EXPECT_EQ(Grid()->GetNumberRows(), 2);
  EXPECT_EQ(Grid()->GetRowLabelValue(0), "Top");
  EXPECT_EQ(Grid()->GetRowLabelValue(1), "Base");
  EXPECT_EQ(ColumnLabels(Grid()), (std::vector<std::string>{"W1", "W2", "W3"}));
  EXPECT_EQ(Grid()->GetRowLabelSize(), 200);
  EXPECT_EQ(GridCells(Grid()),
            (std::vector<std::vector<std::string>>{{"1500.5", "", "1500"}, {"", "0.3", ""}}));
  // A refresh rebuilds: a removed well's column goes.
  project.wells.erase(project.wells.begin());
  page->RefreshLists(&project);
  EXPECT_EQ(GridCells(Grid()), (std::vector<std::vector<std::string>>{{"", "1500"}, {"0.3", ""}}));
}

TEST_F(ZoneEditorTest, OnlyTheFirstEntryOfAWellIsShown) {
  project.zones[1].depths.push_back(ZoneDepth{Id(1), 77});
  page->RefreshLists(&project);
  EXPECT_EQ(Grid()->GetCellValue(1, 1), "0.3");
}

TEST_F(ZoneEditorTest, TypedDepthsGoIntoTheZoneAtOnceAndShowAsStored) {
  page->RefreshLists(&project);
  const struct {
    int row, col;
    const char* typed;
    double stored;
    const char* shown;
  } cases[] = {
      {0, 0, "1234.25", 1234.25, "1234.25"},
      {0, 2, "12.5m", 12.5, "12.5"},
      {0, 2, " 1.5e3 ft ", 1500, "1500"},
      {1, 1, "0.30000000000000004", 0.30000000000000004, "0.3"},
      // Cleared or blank: the null depth, shown empty.
      {0, 0, "", kNull, ""},
      {0, 2, "   ", kNull, ""},
      {1, 1, "-999.25", kNull, ""},
      // A well without an entry gets one.
      {1, 0, "42", 42, "42"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.row, c.col, c.typed);
    EXPECT_EQ(Depths(c.row, c.col), std::vector<double>{c.stored});
    EXPECT_EQ(Grid()->GetCellValue(c.row, c.col), c.shown);
  }
  const std::vector<std::vector<std::string>> shown = GridCells(Grid());
  page->RefreshLists(&project);
  EXPECT_EQ(GridCells(Grid()), shown);
  EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"", "", ""}, {"42", "", ""}}));
  // The other wells of a zone keep their entries.
  EXPECT_EQ(project.zones[0].depths.size(), 3u);
}

TEST_F(ZoneEditorTest, TextThatIsNotOneNumberIsRefusedNamingTheCellAndTheDepthStays) {
  page->RefreshLists(&project);
  for (const char* typed :
       {"1,784.5", "1500,5", "abc", "m12", "-", "nan", "1500 1600", "1e400", "12.5 m ft"}) {
    SCOPED_TRACE(typed);
    wxTEST_DIALOG(Type(0, 0, typed),
                  ExpectMessage(wxString::Format(
                      "\"%s\" is not a number for the depth of Top in W1. Type one "
                      "number, such as 1784.5, with \".\" as the decimal point and "
                      "no thousands separator.",
                      typed)));
    EXPECT_EQ(Depths(0, 0), std::vector<double>{1500.5});
    EXPECT_EQ(Grid()->GetCellValue(0, 0), "1500.5");
  }
}

TEST_F(ZoneEditorTest, DeleteClearsTheChosenCellsToNoDepth) {
  page->RefreshLists(&project);
  auto pressDelete = [this] {
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_DELETE;
    key.SetEventObject(Grid()->GetGridWindow());
    Grid()->GetGridWindow()->GetEventHandler()->ProcessEvent(key);
  };
  Grid()->SetGridCursor(0, 0);
  pressDelete();
  EXPECT_FALSE(Grid()->IsCellEditControlEnabled());
  EXPECT_EQ(Depths(0, 0), std::vector<double>{kNull});
  EXPECT_EQ(Grid()->GetCellValue(0, 0), "");
  EXPECT_EQ(Depths(0, 2), std::vector<double>{1500});

  // A selected block: every cell of it.
  Grid()->SelectBlock(0, 1, 1, 2);
  pressDelete();
  EXPECT_EQ(Depths(0, 2), std::vector<double>{kNull});
  EXPECT_EQ(Depths(1, 1), std::vector<double>{kNull});
  EXPECT_EQ(GridCells(Grid()), (std::vector<std::vector<std::string>>{{"", "", ""}, {"", "", ""}}));
}

TEST_F(ZoneEditorTest, ColumnsAreAsWideAsTheToolkitFitsTheirWellNamesButNeverNarrowerThanADepth) {
  const char* names[] = {
      "W1", "SA-603818 Deviated Sidetrack 2", "", "Ødegård-Ærø 北 Süd 7", "MMMMMMMMMMMM",
      "i",  "Well-Top 42/7-A3 (re-entry)"};
  project.wells.clear();
  for (const char* name : names) project.wells.push_back(Well(wxString::FromUTF8(name)));
  page->RefreshLists(&project);
  const int cols = Grid()->GetNumberCols();
  ASSERT_EQ(cols, static_cast<int>(std::size(names)));
  // A plain grid of the same names, each column fitted by the toolkit.
  wxGrid reference(frame, wxID_ANY, wxDefaultPosition, Grid()->GetSize());
  reference.CreateGrid(1, cols);
  reference.SetRowLabelSize(Grid()->GetRowLabelSize());
  const int narrowest = Grid()->GetDefaultColSize();
  ASSERT_EQ(reference.GetDefaultColSize(), narrowest);
  for (int i = 0; i < cols; ++i) {
    reference.SetColLabelValue(i, project.wells[i].GetName());
    reference.AutoSizeColLabelSize(i);
    if (reference.GetColSize(i) < narrowest) reference.SetColSize(i, narrowest);
  }
  wxClientDC dc(Grid()->GetGridColLabelWindow());
  dc.SetFont(Grid()->GetLabelFont());
  std::vector<int> widths;
  for (int i = 0; i < cols; ++i) {
    SCOPED_TRACE(names[i]);
    widths.push_back(Grid()->GetColSize(i));
    EXPECT_EQ(widths[i], reference.GetColSize(i));
    const int text = dc.GetTextExtent(project.wells[i].GetName()).x;
    EXPECT_EQ(widths[i], std::max(narrowest, text + 6));
    // Cells are drawn where the widths put them.
    EXPECT_EQ(Grid()->CellToRect(0, i).x, reference.CellToRect(0, i).x);
  }
  EXPECT_EQ(Grid()->GetGridWindow()->GetVirtualSize().x,
            reference.GetGridWindow()->GetVirtualSize().x);
  // The table holds both kinds: names wider and narrower than a depth.
  EXPECT_EQ(widths[0], narrowest);
  EXPECT_GT(widths[1], narrowest);
  EXPECT_GT(widths[3], narrowest);
}

// A name at its bound would make its column thousands of pixels wide and
// put every later well out of reach: the column stops at about 40
// characters, as wide as the widest name of a plain field.
TEST_F(ZoneEditorTest, AWellNamedAtTheBoundGetsAColumnOfFortyCharactersAndTheNextWellStaysInView) {
  project.wells = {Well("W1"), Well(wxString('M', 1000)), Well("W3"), Well(wxString('M', 41))};
  page->RefreshLists(&project);
  wxClientDC dc(Grid()->GetGridColLabelWindow());
  dc.SetFont(Grid()->GetLabelFont());
  const int widest = 40 * dc.GetCharWidth();
  EXPECT_EQ(Grid()->GetColSize(1), widest);
  EXPECT_LT(Grid()->GetColSize(2), widest);
  EXPECT_EQ(Grid()->GetColSize(3), widest);
  // At 1024 pixels, the well after the long one is in view beside the tree.
  EXPECT_LT(Grid()->GetRowLabelSize() + Grid()->CellToRect(0, 3).x, 1024 - 200);
}

TEST_F(ZoneEditorTest, ResetEmptiesTheGridButKeepsTheProject) {
  page->RefreshLists(&project);
  page->Reset();
  EXPECT_EQ(Grid()->GetNumberRows(), 0);
  EXPECT_EQ(Grid()->GetNumberCols(), 0);
  page->RefreshLists(&project);
  EXPECT_EQ(Grid()->GetNumberRows(), 2);
}

// Every change of what the grid shows reaches it at the next refresh, as a
// page built afresh shows it; a refresh that changes nothing leaves the
// grid as the user left it, the chosen cell too.
TEST_F(ZoneEditorTest, ARefreshShowsEveryChangeOfTheWellsAndZonesAndKeepsAnUnchangedGrid) {
  const std::pair<const char*, std::function<void(Project&)>> changes[] = {
      {"nothing", [](Project&) {}},
      {"a well renamed", [](Project& p) { p.wells[1].SetName("W2b"); }},
      {"a well added", [](Project& p) { p.wells.push_back(Well("W4")); }},
      {"a well removed", [](Project& p) { p.wells.erase(p.wells.begin()); }},
      {"wells in another order", [](Project& p) { std::swap(p.wells[0], p.wells[2]); }},
      {"a well in another's place", [](Project& p) { p.wells[2] = Well(p.wells[2].GetName()); }},
      {"a zone renamed", [](Project& p) { p.zones[0].SetName("Top A"); }},
      {"a zone added", [](Project& p) { p.zones.push_back(Zone("Mid")); }},
      {"a zone removed", [](Project& p) { p.zones.erase(p.zones.begin()); }},
      {"a depth changed", [](Project& p) { p.zones[0].depths[0].depth = 1600; }},
      {"a depth added", [](Project& p) { p.zones[1].SetDepth(p.wells[2].GetID(), 7); }},
      {"a depth cleared", [](Project& p) { p.zones[0].SetDepth(p.wells[2].GetID(), kNull); }},
      {"a depth of -0", [](Project& p) { p.zones[0].SetDepth(p.wells[2].GetID(), -0.0); }},
  };
  pnlZoneEditor fresh(frame);
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    Project shown = project;
    page->RefreshLists(&shown);
    Grid()->SetGridCursor(1, 1);
    change(shown);
    page->RefreshLists(&shown);
    fresh.RefreshLists(&shown);
    EXPECT_EQ(GridCells(Grid()), GridCells(fresh.GetGrid()));
    EXPECT_EQ(ColumnLabels(Grid()), ColumnLabels(fresh.GetGrid()));
    std::vector<wxString> rowLabels, freshRowLabels;
    for (int row = 0; row < Grid()->GetNumberRows(); ++row)
      rowLabels.push_back(Grid()->GetRowLabelValue(row));
    for (int row = 0; row < fresh.GetGrid()->GetNumberRows(); ++row)
      freshRowLabels.push_back(fresh.GetGrid()->GetRowLabelValue(row));
    EXPECT_EQ(rowLabels, freshRowLabels);
    if (std::string(what) == "nothing") {
      EXPECT_EQ(Grid()->GetGridCursorRow(), 1);
      EXPECT_EQ(Grid()->GetGridCursorCol(), 1);
    }
    // Typed depths land in the zone and the well of their cell.
    Type(0, 1, "4321");
    EXPECT_EQ(shown.zones[0].GetName(), Grid()->GetRowLabelValue(0));
    for (const ZoneDepth& entry : shown.zones[0].depths) {
      if (entry.wellId == shown.wells[1].GetID()) {
        EXPECT_EQ(entry.depth, 4321);
      }
    }
    page->RefreshLists(nullptr);
  }
}

// The page in a notebook, as the main window holds it: hidden, it waits, and
// shown it shows the project as it is then.
TEST_F(ZoneEditorTest, AHiddenPageShowsTheProjectAsItIsWhenShown) {
  page->RefreshLists(&project);
  page->Hide();
  project.wells.push_back(Well("New"));
  project.zones[1].SetDepth(project.wells.back().GetID(), 250);
  page->RefreshLists(&project);
  page->Show();
  EXPECT_EQ(ColumnLabels(Grid()), (std::vector<std::string>{"W1", "W2", "W3", "New"}));
  EXPECT_EQ(Grid()->GetCellValue(1, 3), "250");
  Type(0, 3, "99");
  EXPECT_EQ(Depths(0, 3), std::vector<double>{99});
}
