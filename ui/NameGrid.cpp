#include "NameGrid.h"

#include <wx/control.h>
#include <wx/dcclient.h>

#include <algorithm>

#include "NameTips.h"
#include "Numbers.h"

namespace {

// What the toolkit keeps around a cell's text: a pixel of the cell's edge
// and its text margin on both sides.
constexpr int kCellTextInset = 6;
// Around a label's text: what the toolkit adds to a label's text when it
// sizes a column for it (the header's border and margin), so a column sized
// for its label shows it whole.
constexpr int kLabelTextInset = 6;

// The labels of a table without an attribute provider are drawn as the
// toolkit draws them then.
const wxGridColumnHeaderRendererDefault kColumnHeader;
const wxGridRowHeaderRendererDefault kRowHeader;

// A label as it fits a header cell this wide: on one line, cut in its
// middle; a label of several lines is left to the toolkit.
wxString FitLabel(const wxString& label, const wxDC& dc, int width) {
  if (label.Contains('\n')) return label;
  return FitName(label, dc, width - kLabelTextInset);
}

// A cut label drawn as the toolkit draws a label, with the cut text.
void DrawCutLabel(wxGrid& grid, wxDC& dc, wxRect rect, const wxColour& background,
                  const wxGridHeaderLabelsRenderer& header, const wxString& shown, int horizontal,
                  int vertical) {
  {
    wxDCBrushChanger fill(dc, background);
    wxDCPenChanger noPen(dc, *wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
  }
  // The border takes its room from the rectangle the label is drawn in.
  header.DrawBorder(grid, dc, rect);
  header.DrawLabel(grid, dc, shown, rect, horizontal, vertical, wxHORIZONTAL);
}

}  // namespace

wxString NameCellRenderer::WholeText(const wxGrid& grid, int row, int col) const {
  return grid.GetCellValue(row, col);
}

wxString NameCellRenderer::ShownText(const wxGrid& grid, int row, int col, const wxDC& dc,
                                     int width) const {
  const wxString text = WholeText(grid, row, col);
  // A number cut in its middle reads as another number ("560...3456"): one
  // wider than its cell keeps its start and ends in the ellipsis.
  const wxScopedCharBuffer bytes = text.utf8_str();
  if (IsTypedNumber(bytes.data(), bytes.length()))
    return wxControl::Ellipsize(text, dc, wxELLIPSIZE_END, std::max(0, width - kCellTextInset),
                                wxELLIPSIZE_FLAGS_NONE);
  return FitName(text, dc, width - kCellTextInset);
}

int NameCellRenderer::TextInset() { return kCellTextInset; }

void NameCellRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect,
                            int row, int col, bool isSelected) {
  DrawText(grid, attr, dc, rect, row, col, isSelected);
}

void NameCellRenderer::DrawText(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect,
                                int row, int col, bool isSelected, const wxColour& ink) {
  // The background as the toolkit's text cells draw it; the text never
  // runs into the next cell.
  wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
  SetTextColoursAndFont(grid, attr, dc, isSelected);
  if (ink.IsOk() && !isSelected) dc.SetTextForeground(ink);
  int horizontal = wxALIGN_LEFT;
  int vertical = wxALIGN_CENTRE;
  attr.GetAlignment(&horizontal, &vertical);
  grid.DrawTextRectangle(dc, ShownText(grid, row, col, dc, rect.width), rect.Deflate(1, 1),
                         horizontal, vertical);
}

NameGrid::NameGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                   long style, const wxString& name)
    : wxGrid(parent, id, pos, size, style, name), nameRenderer(new NameCellRenderer) {
  GetGridWindow()->Bind(wxEVT_MOTION, &NameGrid::OnCellsMotion, this);
  GetGridColLabelWindow()->Bind(wxEVT_MOTION, &NameGrid::OnColLabelsMotion, this);
  GetGridRowLabelWindow()->Bind(wxEVT_MOTION, &NameGrid::OnRowLabelsMotion, this);
}

NameGrid::~NameGrid() { nameRenderer->DecRef(); }

void NameGrid::ShowNamesIn(int col) {
  if (std::find(nameColumns.begin(), nameColumns.end(), col) == nameColumns.end())
    nameColumns.push_back(col);
  Refresh();
}

void NameGrid::ShowNamesInEveryColumn() {
  namesEverywhere = true;
  Refresh();
}

void NameGrid::SetColumnWidths(const std::vector<int>& widths) {
  InitColWidths();
  int right = 0;
  for (int position = 0; position < m_numCols; ++position) {
    const int col = GetColAt(position);
    const size_t at = static_cast<size_t>(col);
    if (at < widths.size() && widths[at] > 0) m_colWidths[col] = widths[at];
    right += m_colWidths[col];
    m_colRights[col] = right;
  }
  CalcDimensions();
  Refresh();
}

wxGridCellRenderer* NameGrid::GetDefaultRendererForCell(int row, int col) const {
  if (!namesEverywhere &&
      std::find(nameColumns.begin(), nameColumns.end(), col) == nameColumns.end())
    return wxGrid::GetDefaultRendererForCell(row, col);
  nameRenderer->IncRef();
  return nameRenderer;
}

NameCellRenderer* NameGrid::NameRendererOf(int row, int col) const {
  wxGridCellRenderer* renderer = GetCellRenderer(row, col);
  auto* names = dynamic_cast<NameCellRenderer*>(renderer);
  if (!names && renderer) renderer->DecRef();
  return names;
}

wxString NameGrid::ShownColLabel(int col) const {
  wxClientDC dc(GetGridColLabelWindow());
  dc.SetFont(GetLabelFont());
  return FitLabel(GetColLabelValue(col), dc, GetColWidth(col));
}

wxString NameGrid::ShownRowLabel(int row) const {
  wxClientDC dc(GetGridRowLabelWindow());
  dc.SetFont(GetLabelFont());
  return FitLabel(GetRowLabelValue(row), dc, GetRowLabelSize());
}

wxString NameGrid::ShownCellText(int row, int col) const {
  NameCellRenderer* renderer = NameRendererOf(row, col);
  if (!renderer) return GetCellValue(row, col);
  wxClientDC dc(GetGridWindow());
  dc.SetFont(GetCellFont(row, col));
  const wxString shown = renderer->ShownText(*this, row, col, dc, GetColWidth(col));
  renderer->DecRef();
  return shown;
}

// A label cut to its cell is drawn as the toolkit draws a label, with the
// cut text; every other label is left to the toolkit.
void NameGrid::DrawColLabel(wxDC& dc, int col) {
  const int width = GetColWidth(col);
  if (width <= 0 || GetColLabelSize() <= 0 || m_nativeColumnLabels ||
      GetColLabelTextOrientation() != wxHORIZONTAL) {
    wxGrid::DrawColLabel(dc, col);
    return;
  }
  dc.SetFont(GetLabelFont());
  const wxString label = GetColLabelValue(col);
  const wxString shown = FitLabel(label, dc, width);
  if (shown == label) {
    wxGrid::DrawColLabel(dc, col);
    return;
  }
  wxGridCellAttrProvider* provider = GetTable() ? GetTable()->GetAttrProvider() : nullptr;
  int horizontal = wxALIGN_CENTRE;
  int vertical = wxALIGN_CENTRE;
  GetColLabelAlignment(&horizontal, &vertical);
  DrawCutLabel(*this, dc, wxRect(GetColLeft(col), 0, width, GetColLabelSize()),
               GetGridColLabelWindow()->GetBackgroundColour(),
               provider ? provider->GetColumnHeaderRenderer(col) : kColumnHeader, shown, horizontal,
               vertical);
}

void NameGrid::DrawRowLabel(wxDC& dc, int row) {
  const int width = GetRowLabelSize();
  if (width <= 0 || GetRowHeight(row) <= 0) {
    wxGrid::DrawRowLabel(dc, row);
    return;
  }
  dc.SetFont(GetLabelFont());
  const wxString label = GetRowLabelValue(row);
  const wxString shown = FitLabel(label, dc, width);
  if (shown == label) {
    wxGrid::DrawRowLabel(dc, row);
    return;
  }
  wxGridCellAttrProvider* provider = GetTable() ? GetTable()->GetAttrProvider() : nullptr;
  int horizontal = wxALIGN_CENTRE;
  int vertical = wxALIGN_CENTRE;
  GetRowLabelAlignment(&horizontal, &vertical);
  DrawCutLabel(*this, dc, wxRect(0, GetRowTop(row), width, GetRowHeight(row)),
               GetGridRowLabelWindow()->GetBackgroundColour(),
               provider ? provider->GetRowHeaderRenderer(row) : kRowHeader, shown, horizontal,
               vertical);
}

void NameGrid::OnCellsMotion(wxMouseEvent& event) {
  event.Skip();
  const wxPoint point = CalcUnscrolledPosition(event.GetPosition());
  const int row = YToRow(point.y);
  const int col = XToCol(point.x);
  wxString tip;
  if (row >= 0 && col >= 0) {
    if (NameCellRenderer* renderer = NameRendererOf(row, col)) {
      tip = CutNameTip(renderer->WholeText(*this, row, col), ShownCellText(row, col),
                       GetGridWindow());
      renderer->DecRef();
    }
  }
  SetTipText(GetGridWindow(), tip);
}

void NameGrid::OnColLabelsMotion(wxMouseEvent& event) {
  event.Skip();
  int x = 0;
  CalcUnscrolledPosition(event.GetPosition().x, 0, &x, nullptr);
  const int col = XToCol(x);
  SetTipText(GetGridColLabelWindow(),
             col >= 0
                 ? CutNameTip(GetColLabelValue(col), ShownColLabel(col), GetGridColLabelWindow())
                 : wxString());
}

void NameGrid::OnRowLabelsMotion(wxMouseEvent& event) {
  event.Skip();
  int y = 0;
  CalcUnscrolledPosition(0, event.GetPosition().y, nullptr, &y);
  const int row = YToRow(y);
  SetTipText(GetGridRowLabelWindow(),
             row >= 0
                 ? CutNameTip(GetRowLabelValue(row), ShownRowLabel(row), GetGridRowLabelWindow())
                 : wxString());
}
