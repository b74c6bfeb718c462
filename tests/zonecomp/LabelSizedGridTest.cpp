#include <gtest/gtest.h>
#include <wx/frame.h>

#include <vector>

#include "LabelSizedGrid.h"
#include "PageHost.h"

namespace {

class LabelSizedGridTest : public testsupport::PageHostTest<wxPanel> {
 protected:
  void SetUp() override { HostPage("grid", wxSize(900, 600)); }

  // Both grids get the same labels, order and minimal widths.
  void Prepare(wxGrid& grid) {
    grid.CreateGrid(2, static_cast<int>(labels.size()));
    for (size_t i = 0; i < labels.size(); ++i)
      grid.SetColLabelValue(static_cast<int>(i), wxString::FromUTF8(labels[i]));
    grid.SetColMinimalWidth(4, 300);
    grid.SetColPos(0, 3);
  }

  std::vector<const char*> labels{
      "A", "Short", "A much longer label than a column", "", "Two\nlines of text", "Ünïcødé 井 名"};
};

}  // namespace

// Outside a batch, as a page that does not open one would use it.
TEST_F(LabelSizedGridTest, SizesLikeTheToolkitColumnByColumnAndMovesTheCells) {
  LabelSizedGrid grid(page, wxID_ANY, wxPoint(0, 0), wxSize(800, 250));
  wxGrid reference(page, wxID_ANY, wxPoint(0, 300), wxSize(800, 250));
  Prepare(grid);
  Prepare(reference);
  const int narrowest = 60;
  for (int col = 0; col < reference.GetNumberCols(); ++col) {
    reference.AutoSizeColLabelSize(col);
    if (reference.GetColSize(col) < narrowest) reference.SetColSize(col, narrowest);
  }
  grid.FitColsToLabels(narrowest);

  for (int col = 0; col < grid.GetNumberCols(); ++col) {
    SCOPED_TRACE(labels[col]);
    EXPECT_EQ(grid.GetColSize(col), reference.GetColSize(col));
    EXPECT_EQ(grid.CellToRect(1, col), reference.CellToRect(1, col));
  }
  // The grid scrolls over the new width.
  EXPECT_EQ(grid.GetGridWindow()->GetVirtualSize().x,
            reference.GetGridWindow()->GetVirtualSize().x);
  EXPECT_EQ(grid.GetScrollRange(wxHORIZONTAL), reference.GetScrollRange(wxHORIZONTAL));
  // The table holds every case: the narrowest, a label's width, the minimal.
  EXPECT_EQ(grid.GetColSize(0), narrowest);
  EXPECT_GT(grid.GetColSize(2), narrowest);
  EXPECT_EQ(grid.GetColSize(4), 300);
}

// A column made as wide as its label shows the label whole, not cut.
TEST_F(LabelSizedGridTest, ALabelItsColumnWasSizedForShowsWhole) {
  LabelSizedGrid grid(page, wxID_ANY, wxPoint(0, 0), wxSize(800, 250));
  Prepare(grid);
  grid.FitColsToLabels(1);
  for (int col = 0; col < grid.GetNumberCols(); ++col) {
    const wxString label = grid.GetColLabelValue(col);
    if (label.Contains('\n')) continue;
    SCOPED_TRACE(label);
    EXPECT_EQ(grid.ShownColLabel(col), label);
  }
}
