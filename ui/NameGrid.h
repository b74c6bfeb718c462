// A grid that shows long names as the drop-downs do. Its column and row
// labels, and the cells of the columns that hold names, cut a name wider
// than its room in its middle (FitName), so names alike but for their ends
// read apart; the pointer over a cut name shows it whole as the tooltip,
// in lines that fit the screen (ScreenFitTip). Only what is drawn or under
// the pointer is measured, so a grid fed by a table of many thousand rows
// or columns stays as quick as the toolkit's.
#pragma once

#include <wx/grid.h>

#include <vector>

// Draws a cell's text cut in its middle to the cell. A column whose cells
// are drawn by one (or by a renderer derived from it) holds names: its
// cells show their tips.
class NameCellRenderer : public wxGridCellStringRenderer {
 public:
  void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
            bool isSelected) override;
  wxGridCellRenderer* Clone() const override { return new NameCellRenderer; }

  // The text the cell stands for, whole: its value.
  virtual wxString WholeText(const wxGrid& grid, int row, int col) const;
  // The text as the cell shows it in a column this wide: a name cut in its
  // middle, a number (whole, or) cut at its end.
  wxString ShownText(const wxGrid& grid, int row, int col, const wxDC& dc, int width) const;
  // What a cell keeps about its text, on both sides together.
  static int TextInset();

 protected:
  // Draws the text cut to the cell, in the attribute's colours, or in ink
  // where one is given and the cell is not selected.
  void DrawText(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
                bool isSelected, const wxColour& ink = wxNullColour);
};

class NameGrid : public wxGrid {
 public:
  NameGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
           const wxSize& size = wxDefaultSize, long style = wxWANTS_CHARS,
           const wxString& name = wxASCII_STR(wxGridNameStr));
  ~NameGrid() override;

  // The cells of this column hold names: they are drawn by a
  // NameCellRenderer unless the cell or column has a renderer of its own.
  void ShowNamesIn(int col);
  // Every cell may hold a name, as in a table read from a file whose
  // columns the user assigns.
  void ShowNamesInEveryColumn();

  // Gives every column its width at once, 0 for the default: column by
  // column the toolkit moves the right edges of all the columns after
  // each, a table of 100,000 columns took minutes.
  void SetColumnWidths(const std::vector<int>& widths);

  // What a label or a cell shows of its text: whole, or cut in its middle.
  wxString ShownColLabel(int col) const;
  wxString ShownRowLabel(int row) const;
  wxString ShownCellText(int row, int col) const;

 protected:
  void DrawColLabel(wxDC& dc, int col) override;
  void DrawRowLabel(wxDC& dc, int row) override;
  wxGridCellRenderer* GetDefaultRendererForCell(int row, int col) const override;

 private:
  // The label or name cell under a point of one of the grid's windows, and
  // the tip it gives.
  void OnCellsMotion(wxMouseEvent& event);
  void OnColLabelsMotion(wxMouseEvent& event);
  void OnRowLabelsMotion(wxMouseEvent& event);
  // The renderer of a cell that holds a name, with a reference the caller
  // drops; null for another cell.
  NameCellRenderer* NameRendererOf(int row, int col) const;

  std::vector<int> nameColumns;
  bool namesEverywhere = false;
  wxGridCellRenderer* nameRenderer = nullptr;
};
