#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>

#include "ImportDialogSupport.h"
#include "Project.h"
#include "pnlZoneEditor.h"

using namespace testsupport;

namespace {

const double kNull = -999.25;

// The page shown in a frame of its own, so its grid can open a cell editor.
class ZoneEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "zones", wxDefaultPosition, wxSize(900, 600));
    page = new pnlZoneEditor(frame);
    frame->Show();
    frame->Layout();
    for (const char* name : {"W1", "W2", "W3"}) project.wells.push_back(Well(name));
    Zone top("Top");
    top.SetDepth(Id(0), 1500.5);
    top.SetDepth(Id(1), kNull);
    top.SetDepth(Id(2), 1500);
    Zone base("Base");
    base.SetDepth(Id(1), 0.30000000000000004);
    project.zones = {top, base};
  }
  void TearDown() override { frame->Destroy(); }

  int Id(int well) const { return project.wells[well].GetID(); }
  wxGrid* Grid() const { return page->GetGrid(); }

  // Types into a cell through the grid's own editor, as a user does.
  void Type(int row, int col, const wxString& text) {
    Grid()->SetGridCursor(row, col);
    Grid()->EnableCellEditControl();
    ASSERT_TRUE(Grid()->IsCellEditControlEnabled());
    wxGridCellEditor* editor = Grid()->GetCellEditor(row, col);
    static_cast<wxTextCtrl*>(editor->GetControl())->SetValue(text);
    editor->DecRef();
    Grid()->SaveEditControlValue();
    Grid()->DisableCellEditControl();
  }

  // The zone's entries for one well, in entry order.
  std::vector<double> Depths(int zone, int well) const {
    std::vector<double> depths;
    for (const ZoneDepth& entry : project.zones[zone].depths)
      if (entry.wellId == Id(well)) depths.push_back(entry.depth);
    return depths;
  }

  wxFrame* frame = nullptr;
  pnlZoneEditor* page = nullptr;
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

TEST_F(ZoneEditorTest, TypedDepthsGoIntoTheZoneAtOnce) {
  page->RefreshLists(&project);
  const struct {
    int row, col;
    const char* typed;
    double stored;
    const char* shownAfterRefresh;
  } cases[] = {
      {0, 0, "1234.25", 1234.25, "1234.25"},
      {0, 2, "12.5m", 12.5, "12.5"},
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
    EXPECT_EQ(Grid()->GetCellValue(c.row, c.col), c.typed);
  }
  page->RefreshLists(&project);
  EXPECT_EQ(GridCells(Grid()),
            (std::vector<std::vector<std::string>>{{"", "", ""}, {"42", "", ""}}));
  // The other wells of a zone keep their entries.
  EXPECT_EQ(project.zones[0].depths.size(), 3u);
}

TEST_F(ZoneEditorTest, TextThatIsNoNumberIsRefusedAndTheCellKeepsItsDepth) {
  page->RefreshLists(&project);
  for (const char* typed : {"abc", "m12", "-", "nan"}) {
    SCOPED_TRACE(typed);
    Type(0, 0, typed);
    EXPECT_EQ(Depths(0, 0), std::vector<double>{1500.5});
    EXPECT_EQ(Grid()->GetCellValue(0, 0), "1500.5");
  }
}

TEST_F(ZoneEditorTest, ResetEmptiesTheGridButKeepsTheProject) {
  page->RefreshLists(&project);
  page->Reset();
  EXPECT_EQ(Grid()->GetNumberRows(), 0);
  EXPECT_EQ(Grid()->GetNumberCols(), 0);
  page->RefreshLists(&project);
  EXPECT_EQ(Grid()->GetNumberRows(), 2);
}
