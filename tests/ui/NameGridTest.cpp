// A grid of names: a name wider than its cell, column label or row label is
// cut in its middle, so names alike but for their ends read apart, and the
// pointer over it shows it whole in a tip that fits the screen; a name
// shown whole, and a column that holds no names, give no tip.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <functional>

#include "NameGrid.h"
#include "NameTipSupport.h"
#include "ScreenInput.h"
#include "ScreenPixels.h"

using testsupport::CutInItsMiddle;
using testsupport::Settle;
using testsupport::TipAt;
using testsupport::TipHoldsTheWholeName;

namespace {

// A thousand characters, alike but for the last.
wxString AlikeButForTheEnd(const char* end) { return wxString(999, 'W') + end; }

class NameGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(700, 400));
    grid = new NameGrid(frame, wxID_ANY);
    grid->CreateGrid(3, 2);
    grid->ShowNamesIn(0);
    grid->SetRowLabelSize(150);
    grid->SetColSize(0, 200);
    grid->SetColSize(1, 200);
    grid->SetCellValue(0, 0, AlikeButForTheEnd("1"));
    grid->SetCellValue(1, 0, AlikeButForTheEnd("2"));
    grid->SetCellValue(2, 0, "Well 9");
    grid->SetCellValue(0, 1, wxString(100, '7'));  // no name: left to the toolkit
    grid->SetColLabelValue(0, AlikeButForTheEnd("1"));
    grid->SetColLabelValue(1, AlikeButForTheEnd("2"));
    grid->SetRowLabelValue(0, AlikeButForTheEnd("1"));
    grid->SetRowLabelValue(1, AlikeButForTheEnd("2"));
    grid->SetRowLabelValue(2, "Zone 9");
    // The cursor's frame would tell the cells apart by itself.
    grid->SetGridCursor(2, 1);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Show();
    Settle(30);
  }
  void TearDown() override {
    frame->Destroy();
    wxYield();
  }

  wxPoint InCell(int row, int col) const {
    const wxRect cell = grid->CellToRect(row, col);
    return grid->CalcScrolledPosition(cell.GetPosition()) + wxPoint(5, 5);
  }
  wxPoint InColLabel(int col) const {
    return wxPoint(grid->CalcScrolledPosition(grid->CellToRect(0, col).GetPosition()).x + 5, 5);
  }
  wxPoint InRowLabel(int row) const {
    return wxPoint(5, grid->CalcScrolledPosition(grid->CellToRect(row, 0).GetPosition()).y + 5);
  }

  wxFrame* frame = nullptr;
  NameGrid* grid = nullptr;
};

// Where a grid shows names: what it shows of two alike but for their ends,
// and the tip over each.
struct NamePlace {
  const char* what;
  std::function<wxString(int)> shown;
  std::function<wxString(int)> tip;
};

TEST_F(NameGridTest, NamesAlikeButForTheirEndsReadApartAndTheirTipsHoldThemWhole) {
  const NamePlace places[] = {
      {"cells of a column of names", [this](int n) { return grid->ShownCellText(n, 0); },
       [this](int n) { return TipAt(grid->GetGridWindow(), InCell(n, 0)); }},
      {"column labels", [this](int n) { return grid->ShownColLabel(n); },
       [this](int n) { return TipAt(grid->GetGridColLabelWindow(), InColLabel(n)); }},
      {"row labels", [this](int n) { return grid->ShownRowLabel(n); },
       [this](int n) { return TipAt(grid->GetGridRowLabelWindow(), InRowLabel(n)); }},
  };
  for (const NamePlace& place : places) {
    SCOPED_TRACE(place.what);
    const wxString first = place.shown(0);
    const wxString second = place.shown(1);
    EXPECT_TRUE(CutInItsMiddle(first, AlikeButForTheEnd("1")));
    EXPECT_TRUE(CutInItsMiddle(second, AlikeButForTheEnd("2")));
    EXPECT_NE(first, second);
    EXPECT_TRUE(TipHoldsTheWholeName(place.tip(0), AlikeButForTheEnd("1"), grid));
    EXPECT_TRUE(TipHoldsTheWholeName(place.tip(1), AlikeButForTheEnd("2"), grid));
  }
  // Over a name shown whole, the tip goes.
  EXPECT_EQ(grid->ShownCellText(2, 0), "Well 9");
  EXPECT_EQ(TipAt(grid->GetGridWindow(), InCell(2, 0)), "");
  EXPECT_EQ(grid->ShownRowLabel(2), "Zone 9");
  EXPECT_EQ(TipAt(grid->GetGridRowLabelWindow(), InRowLabel(2)), "");
  // A column that holds no names is the toolkit's: no cut, no tip.
  EXPECT_EQ(grid->ShownCellText(0, 1), wxString(100, '7'));
  EXPECT_EQ(TipAt(grid->GetGridWindow(), InCell(0, 1)), "");

  // A wider column shows more of the name, and a name that fits shows whole.
  const size_t narrow = grid->ShownCellText(0, 0).length();
  grid->SetColSize(0, 400);
  EXPECT_GT(grid->ShownCellText(0, 0).length(), narrow);
  grid->SetCellValue(0, 0, "Well 1");
  EXPECT_EQ(grid->ShownCellText(0, 0), "Well 1");
  EXPECT_EQ(TipAt(grid->GetGridWindow(), InCell(0, 0)), "");
}

// A number cut in its middle reads as another number: 560160.123456 was
// shown as "560...3456". One wider than its cell keeps its start and ends
// in the ellipsis, whole in its tip; a name beside it is still cut in its
// middle.
TEST_F(NameGridTest, ANumberWiderThanItsCellEndsInAnEllipsis) {
  grid->ShowNamesInEveryColumn();
  grid->SetColSize(1, grid->GetTextExtent("560160.1").x);
  const struct {
    const char* what;
    wxString number;
  } numbers[] = {
      {"a decimal", "560160.123456"},
      {"a negative one", "-999.2512345678"},
      {"with an exponent", "1.23456789e+10"},
      {"with a unit", "1784.123456 m"},
  };
  for (const auto& n : numbers) {
    SCOPED_TRACE(n.what);
    grid->SetCellValue(0, 1, n.number);
    const wxString shown = grid->ShownCellText(0, 1);
    ASSERT_TRUE(shown.EndsWith("...")) << shown;
    EXPECT_TRUE(n.number.StartsWith(shown.Left(shown.length() - 3))) << shown;
    EXPECT_GT(shown.length(), 4u) << shown;
    EXPECT_TRUE(TipHoldsTheWholeName(TipAt(grid->GetGridWindow(), InCell(0, 1)), n.number, grid));
  }
  // A text that is no number, in the same cell, is a name.
  grid->SetCellValue(0, 1, "560160 north 123456");
  EXPECT_TRUE(CutInItsMiddle(grid->ShownCellText(0, 1), "560160 north 123456"));
  // Whole where it fits, without a tip.
  grid->SetCellValue(0, 1, "560160");
  EXPECT_EQ(grid->ShownCellText(0, 1), "560160");
  EXPECT_EQ(TipAt(grid->GetGridWindow(), InCell(0, 1)), "");
}

class NameGridOnScreen : public NameGridTest {
 protected:
  wxImage Grab(wxWindow* window, const wxRect& rect) {
    return screenpixels::Grab(wxRect(window->ClientToScreen(rect.GetPosition()), rect.GetSize()));
  }
};

// The two names as drawn: their cells, their column labels and their row
// labels show different pixels, where the toolkit cuts both to the same.
TEST_F(NameGridOnScreen, NamesAlikeButForTheirEndsAreDrawnApart) {
  const auto cell = [this](int row) {
    wxRect rect = grid->CellToRect(row, 0);
    rect.SetPosition(grid->CalcScrolledPosition(rect.GetPosition()));
    return Grab(grid->GetGridWindow(), rect);
  };
  const auto colLabel = [this](int col) {
    const wxRect rect = grid->CellToRect(0, col);
    return Grab(grid->GetGridColLabelWindow(),
                wxRect(grid->CalcScrolledPosition(rect.GetPosition()).x, 0, rect.width,
                       grid->GetColLabelSize()));
  };
  const auto rowLabel = [this](int row) {
    const wxRect rect = grid->CellToRect(row, 0);
    return Grab(grid->GetGridRowLabelWindow(),
                wxRect(0, grid->CalcScrolledPosition(rect.GetPosition()).y, grid->GetRowLabelSize(),
                       rect.height));
  };
  const struct {
    const char* what;
    std::function<wxImage(int)> grab;
  } places[] = {{"cells", cell}, {"column labels", colLabel}, {"row labels", rowLabel}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.what);
    const wxImage first = place.grab(0);
    const wxImage second = place.grab(1);
    ASSERT_TRUE(first.IsOk() && second.IsOk());
    ASSERT_EQ(first.GetSize(), second.GetSize());
    EXPECT_GT(screenpixels::Differing(first, second), 0);
  }
}

}  // namespace
