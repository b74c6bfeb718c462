#include "LabelSizedGrid.h"

#include <wx/dcclient.h>

#include <algorithm>

namespace {
// What the toolkit adds to a label's text width when it fits a column to it.
constexpr int kLabelMargin = 6;
}  // namespace

void LabelSizedGrid::FitColsToLabels(int narrowest, int widest) {
  const int cols = GetNumberCols();
  if (cols == 0) return;
  // As AutoSizeColLabelSize does: the editor's text is kept before resizing.
  if (IsCellEditControlShown()) DisableCellEditControl();
  if (m_colWidths.IsEmpty()) InitColWidths();

  wxClientDC dc(GetGridColLabelWindow());
  dc.SetFont(GetLabelFont());
  const bool horizontal = GetColLabelTextOrientation() == wxHORIZONTAL;
  const int acceptable = GetColMinimalAcceptableWidth();
  wxArrayString lines;
  for (int col = 0; col < cols; ++col) {
    lines.Clear();
    StringToLines(GetColLabelValue(col), lines);
    long width = 0, height = 0;
    if (horizontal)
      GetTextBoxSize(dc, lines, &width, &height);
    else
      GetTextBoxSize(dc, lines, &height, &width);
    const int label = static_cast<int>(std::min<long>(width + kLabelMargin, widest));
    const int fitted = std::max(label, GetColMinimalWidth(col));
    // The toolkit refuses a width below the acceptable one and keeps the old.
    if (fitted >= acceptable) m_colWidths[col] = fitted;
    m_colWidths[col] = std::max(m_colWidths[col], narrowest);
  }
  int right = 0;
  for (int pos = 0; pos < cols; ++pos) {
    const int col = GetColAt(pos);
    right += std::max(0, m_colWidths[col]);
    m_colRights[col] = right;
  }
  InvalidateBestSize();
  // Recomputes the extent and repaints, unless a batch is open: then its end
  // does.
  ForceRefresh();
}
