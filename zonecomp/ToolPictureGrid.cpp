/*
 * A scrolled canvas that lays a count of thumbnails out in a grid of equal cells, each a picture
 * over its index number, with at most one selected. SetPictures sets the count and thumbnail size
 * and empties the cache; each thumbnail is made through the maker callback the first time its cell
 * is drawn. UpdateLayout derives the column count and cell width from the client width, and
 * GetItemRect, HitTest and Draw all rely on those two values. Clicks and arrow keys go through
 * Choose, which sends a list event only when the selection changes.
 */
#include "ToolPictureGrid.h"

#include <wx/dcbuffer.h>
#include <wx/listctrl.h>
#include <wx/settings.h>

#include <algorithm>

#include "function.h"

namespace {

constexpr int kMargin = 8;

}  // namespace

ToolPictureGrid::ToolPictureGrid(wxWindow* parent, wxWindowID id, const wxSize& size,
                                 const wxString& name)
    : wxScrolledCanvas(parent, id, wxDefaultPosition, size,
                       wxVSCROLL | wxBORDER_SUNKEN | wxWANTS_CHARS, name) {
  // The paint handler clears and draws the whole area itself, so the toolkit erases nothing first.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetScrollRate(0, 20);
  ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_ALWAYS);
  Bind(wxEVT_PAINT, &ToolPictureGrid::OnPaint, this);
  Bind(wxEVT_SIZE, &ToolPictureGrid::OnSize, this);
  Bind(wxEVT_LEFT_DOWN, &ToolPictureGrid::OnLeftDown, this);
  Bind(wxEVT_KEY_DOWN, &ToolPictureGrid::OnKeyDown, this);
}

wxSize ToolPictureGrid::CellSize() const {
  // With no pictures the cell holds only margins and one text line, so its size stays non-zero.
  if (count == 0) return wxSize(2 * kMargin, GetCharHeight() + 3 * kMargin);
  return wxSize(thumbnailSize.x + 2 * kMargin, thumbnailSize.y + GetCharHeight() + 3 * kMargin);
}

void ToolPictureGrid::UpdateLayout() {
  const wxSize cell = CellSize();
  const int width = GetClientSize().x;
  // There is at least one column even when the window is narrower than a cell; e.g. width 650 and
  // cell width 216 give 3 columns, each 216 wide.
  columns = std::max(1, width / std::max(1, cell.x));
  // The columns share the width evenly.
  cellWidth = std::max(cell.x, width / columns);
  // Rows round up: 7 pictures in 3 columns make 3 rows.
  const int rows = (GetCount() + columns - 1) / columns;
  SetVirtualSize(columns * cellWidth, rows * cell.y);
}

void ToolPictureGrid::SetPictures(int newCount, const wxSize& size, ThumbnailMaker make) {
  count = std::max(0, newCount);
  thumbnailSize = size;
  makeThumbnail = std::move(make);
  thumbnails.assign(count, wxBitmap());
  selection = -1;
  UpdateLayout();
  Scroll(0, 0);
  Refresh();
}

void ToolPictureGrid::SetSelection(int item) {
  // An item out of range clears the selection; no event is sent here, only Choose notifies.
  selection = item >= 0 && item < GetCount() ? item : -1;
  if (selection >= 0) {
    // The chosen picture is scrolled into view.
    const wxRect rect = GetItemRect(selection);
    int unitX = 0, unitY = 0, viewX = 0, viewY = 0;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    GetViewStart(&viewX, &viewY);
    const int top = viewY * unitY;
    const int height = GetClientSize().y;
    // When any part of the cell lies outside the view, its top becomes the first visible line,
    // rounded down to the scroll unit.
    if (unitY > 0 && (rect.y < top || rect.GetBottom() > top + height)) Scroll(-1, rect.y / unitY);
  }
  Refresh();
}

void ToolPictureGrid::Choose(int item) {
  const int before = selection;
  if (item < 0 || item >= GetCount()) item = -1;
  // Choosing the current item again, or nothing while nothing is chosen, sends no event.
  if (item == before) return;
  SetSelection(item);
  wxListEvent event(item >= 0 ? wxEVT_LIST_ITEM_SELECTED : wxEVT_LIST_ITEM_DESELECTED, GetId());
  event.SetEventObject(this);
  // A deselection carries the item selected before, since item is -1 then.
  event.m_itemIndex = item >= 0 ? item : before;
  ProcessWindowEvent(event);
}

wxRect ToolPictureGrid::GetItemRect(int item) const {
  if (item < 0 || item >= GetCount()) return wxRect();
  const wxSize cell = CellSize();
  return wxRect((item % columns) * cellWidth, (item / columns) * cell.y, cellWidth, cell.y);
}

int ToolPictureGrid::HitTest(const wxPoint& point) const {
  const wxSize cell = CellSize();
  if (point.x < 0 || point.y < 0 || cellWidth <= 0 || cell.y <= 0) return -1;
  const int column = point.x / cellWidth;
  if (column >= columns) return -1;
  // A point below the last row, or past the end of a partial last row, gives an index at or past
  // the count, hence -1.
  const int item = (point.y / cell.y) * columns + column;
  return item < GetCount() ? item : -1;
}

const wxBitmap& ToolPictureGrid::Thumbnail(int item) const {
  // Expects an item within 0..count-1, as Draw passes; the bitmap is kept until SetPictures, and
  // without a maker the slot stays invalid and nothing is drawn.
  wxBitmap& thumbnail = thumbnails[item];
  if (!thumbnail.IsOk() && makeThumbnail) thumbnail = makeThumbnail(item);
  return thumbnail;
}

void ToolPictureGrid::Draw(wxDC& dc) const {
  const wxSize area = GetVirtualSize();
  Draw(dc, wxRect(0, 0, area.x, area.y));
}

void ToolPictureGrid::Draw(wxDC& dc, const wxRect& area) const {
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX)));
  dc.Clear();
  if (count == 0 || area.IsEmpty()) return;
  dc.SetFont(GetFont());
  const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
  const wxSize cellSize = CellSize();
  // Only rows crossing the area are visited; e.g. with cells 240 high, an area from y 250 to 449
  // visits row 1 only.
  const int firstRow = std::max(0, area.y / cellSize.y);
  const int lastRow = area.GetBottom() / cellSize.y;
  const int first = firstRow * columns;
  const int end = std::min(count, (lastRow + 1) * columns);
  for (int i = first; i < end; ++i) {
    const wxRect cell = GetItemRect(i);
    if (!cell.Intersects(area)) continue;
    const wxBitmap& picture = Thumbnail(i);
    const int x = cell.x + (cell.width - thumbnailSize.x) / 2;
    const int y = cell.y + kMargin;
    const wxString number = IntToString(i);
    const wxSize text = dc.GetTextExtent(number);
    // The number's backing box reaches 4 pixels past the text on each side and sits half a margin
    // below the picture.
    const wxRect label(cell.x + (cell.width - text.x) / 2 - 4, y + thumbnailSize.y + kMargin / 2,
                       text.x + 8, text.y);
    if (i == selection) {
      // The chosen picture is framed and its number shown as selected text.
      dc.SetPen(wxPen(highlight, 3));
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      dc.DrawRectangle(x - 3, y - 3, thumbnailSize.x + 6, thumbnailSize.y + 6);
      dc.SetPen(*wxTRANSPARENT_PEN);
      dc.SetBrush(wxBrush(highlight));
      dc.DrawRectangle(label);
      dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    } else {
      dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT));
    }
    if (picture.IsOk()) dc.DrawBitmap(picture, x, y, false);
    dc.DrawText(number, label.x + 4, label.y);
  }
}

void ToolPictureGrid::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  // DoPrepareDC applies the scroll offset, so Draw works in unscrolled coordinates, like the
  // update box converted below.
  DoPrepareDC(dc);
  wxRect area = GetUpdateRegion().GetBox();
  area.SetPosition(CalcUnscrolledPosition(area.GetPosition()));
  Draw(dc, area);
}

void ToolPictureGrid::OnSize(wxSizeEvent& event) {
  UpdateLayout();
  Refresh();
  event.Skip();
}

void ToolPictureGrid::OnLeftDown(wxMouseEvent& event) {
  // Focus is taken so arrow keys reach OnKeyDown; a click outside any cell deselects through
  // Choose(-1).
  SetFocus();
  Choose(HitTest(CalcUnscrolledPosition(event.GetPosition())));
}

void ToolPictureGrid::OnKeyDown(wxKeyEvent& event) {
  if (GetCount() == 0) {
    event.Skip();
    return;
  }
  const int current = selection;
  int next = current;
  // With nothing chosen every arrow picks item 0; Up and Down stay put at the first and last rows
  // rather than wrapping.
  switch (event.GetKeyCode()) {
    case WXK_LEFT:
      next = current > 0 ? current - 1 : 0;
      break;
    case WXK_RIGHT:
      next = current < 0 ? 0 : std::min(current + 1, GetCount() - 1);
      break;
    case WXK_UP:
      next = current < 0 ? 0 : (current >= columns ? current - columns : current);
      break;
    case WXK_DOWN:
      next = current < 0 ? 0 : (current + columns < GetCount() ? current + columns : current);
      break;
    case WXK_HOME:
      next = 0;
      break;
    case WXK_END:
      next = GetCount() - 1;
      break;
    default:
      // Other keys are skipped so other handlers can take them.
      event.Skip();
      return;
  }
  Choose(next);
}
