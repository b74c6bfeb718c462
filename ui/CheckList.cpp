#include "CheckList.h"

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>

#include "NameTips.h"

namespace {

// Where GTK's tree view puts a row's box and text, and how far a press
// left of the text reaches the box.
const int kBoxLeft = 4;
const int kBoxSize = 16;
const int kTextLeft = 26;
// Room kept right of a name cut to its row.
const int kTextRight = 4;
const int kBoxColumnRight = 24;
// A row is the font's height with GTK's padding of its cells and rows.
const int kRowPadding = 6;
const int kLeastRows = 3;
const int kLeastWidth = 150;

// The one-pixel frame GTK's list has, drawn around the rows: a generic
// window's border is not drawn so on GTK.
class CheckListFrame : public wxPanel {
 public:
  explicit CheckListFrame(wxWindow* parent)
      : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                wxTAB_TRAVERSAL | wxBORDER_NONE) {
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
      wxPaintDC dc(this);
      dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      dc.DrawRectangle(wxRect(GetClientSize()));
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
      const wxSize size = GetClientSize();
      if (!GetChildren().empty())
        GetChildren().front()->SetSize(1, 1, std::max(0, size.x - 2), std::max(0, size.y - 2));
      Refresh();
      event.Skip();
    });
  }

 protected:
  wxSize DoGetBestSize() const override { return GetMinSize(); }
};

}  // namespace

CheckList::CheckList(wxWindow* parent, wxWindowID id, const wxSize& leastSize, const wxString& name)
    : wxVListBox(new CheckListFrame(parent), id, wxPoint(1, 1), wxDefaultSize, wxBORDER_NONE,
                 name) {
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
  rowHeight = std::max(GetCharHeight() + kRowPadding, kBoxSize + kRowPadding);
  wxSize outer = leastSize;
  if (outer.x <= 0) outer.x = kLeastWidth;
  if (outer.y <= 0) outer.y = kLeastRows * rowHeight + 2;
  least = outer - wxSize(2, 2);
  SetInitialSize(least);
  // Both sides fixed: a layout never asks what the rows would need.
  GetFrame()->SetInitialSize(outer);
  Bind(wxEVT_LEFT_DOWN, &CheckList::OnLeftDown, this);
  Bind(wxEVT_LEFT_DCLICK, &CheckList::OnLeftDoubleClick, this);
  Bind(wxEVT_MOTION, &CheckList::OnMotion, this);
  Bind(wxEVT_KEY_DOWN, &CheckList::OnKeyDown, this);
  Bind(wxEVT_SET_FOCUS, &CheckList::OnFocus, this);
}

wxSize CheckList::DoGetBestSize() const { return least; }

void CheckList::Set(const wxArrayString& newNames) {
  names.assign(newNames.begin(), newNames.end());
  ticks.assign(names.size(), 0);
  RowsReplaced();
}

bool CheckList::ShowNames(const wxArrayString& newNames) {
  if (newNames.size() == names.size() && std::equal(names.begin(), names.end(), newNames.begin()))
    return false;
  Set(newNames);
  return true;
}

int CheckList::Append(const wxString& name) {
  names.push_back(name);
  ticks.push_back(0);
  SetItemCount(names.size());
  return static_cast<int>(names.size()) - 1;
}

void CheckList::Clear() {
  names.clear();
  ticks.clear();
  RowsReplaced();
}

// As GTK's list after its rows are replaced: nothing selected, no cursor,
// scrolled to the top.
void CheckList::RowsReplaced() {
  wxVListBox::SetSelection(wxNOT_FOUND);
  cursor = wxNOT_FOUND;
  pageOffset = 0;
  SetItemCount(names.size());
  if (!names.empty()) ScrollToRow(0);
  // The tip named a row that has gone; the pointer's next move shows the new one's.
  SetTipText(this, wxString());
  Refresh();
}

wxString CheckList::GetString(unsigned int n) const {
  return n < names.size() ? names[n] : wxString();
}

bool CheckList::IsChecked(unsigned int n) const { return n < ticks.size() && ticks[n]; }

void CheckList::Check(unsigned int n, bool ticked) {
  if (n >= ticks.size() || static_cast<bool>(ticks[n]) == ticked) return;
  ticks[n] = ticked;
  RefreshRow(n);
}

void CheckList::SetChecks(const std::vector<bool>& newTicks) {
  const size_t count = std::min(newTicks.size(), ticks.size());
  for (size_t i = 0; i < count; ++i) ticks[i] = newTicks[i];
  Refresh();
}

void CheckList::SetSelection(int n) {
  if (n < 0 || n >= static_cast<int>(names.size())) n = wxNOT_FOUND;
  if (n == GetSelection()) return;
  // wxVListBox would scroll a row out of view to the top; GTK scrolls only
  // as far as it must.
  ScrollIntoView(n);
  wxVListBox::SetSelection(n);
}

void CheckList::ScrollIntoView(int row) {
  if (row < 0 || row >= static_cast<int>(names.size())) return;
  const int first = static_cast<int>(GetVisibleRowsBegin());
  const int whole = std::max(1, GetClientSize().y / rowHeight);
  if (row < first)
    ScrollToRow(row);
  else if (row >= first + whole)
    ScrollToRow(row - whole + 1);
}

wxCoord CheckList::OnMeasureItem(size_t) const { return rowHeight; }

void CheckList::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const {
  if (!IsSelected(n)) return;
  const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
  dc.SetBrush(wxBrush(highlight));
  dc.SetPen(wxPen(highlight));
  dc.DrawRectangle(rect);
}

void CheckList::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
  int flags = 0;
  if (ticks[n]) flags |= wxCONTROL_CHECKED;
  if (!IsEnabled()) flags |= wxCONTROL_DISABLED;
  const wxRect box(rect.x + kBoxLeft, rect.y + (rect.height - kBoxSize) / 2, kBoxSize, kBoxSize);
  wxRendererNative::Get().DrawCheckBox(const_cast<CheckList*>(this), dc, box, flags);
  dc.SetFont(GetFont());
  wxSystemColour ink = wxSYS_COLOUR_LISTBOXTEXT;
  if (!IsEnabled())
    ink = wxSYS_COLOUR_GRAYTEXT;
  else if (IsSelected(n))
    ink = wxSYS_COLOUR_HIGHLIGHTTEXT;
  dc.SetTextForeground(wxSystemSettings::GetColour(ink));
  dc.DrawText(FitRow(dc, n), rect.x + kTextLeft, rect.y + (rect.height - dc.GetCharHeight()) / 2);
}

wxString CheckList::FitRow(const wxDC& dc, size_t n) const {
  return FitName(names[n], dc, GetClientSize().x - kTextLeft - kTextRight);
}

wxString CheckList::ShownName(unsigned int n) const {
  if (n >= names.size()) return wxString();
  wxClientDC dc(const_cast<CheckList*>(this));
  dc.SetFont(GetFont());
  return FitRow(dc, n);
}

// The pointer over a cut name shows it whole.
void CheckList::OnMotion(wxMouseEvent& event) {
  event.Skip();
  const int row = VirtualHitTest(event.GetPosition().y);
  wxString tip;
  if (row != wxNOT_FOUND && row < static_cast<int>(names.size()))
    tip = CutNameTip(names[row], ShownName(row), this);
  SetTipText(this, tip);
}

void CheckList::SendRowEvent(wxEventType type, int row) {
  wxCommandEvent event(type, GetId());
  event.SetEventObject(this);
  event.SetInt(row);
  if (type == wxEVT_LISTBOX) {
    event.SetString(GetString(row));
    event.SetExtraLong(1);
  }
  HandleWindowEvent(event);
}

// A user's selection: the page hears of it only when another row is chosen.
void CheckList::SelectByUser(int row) {
  ScrollIntoView(row);
  if (GetSelection() == row) return;
  wxVListBox::SetSelection(row);
  SendRowEvent(wxEVT_LISTBOX, row);
}

void CheckList::MoveCursor(int row, bool select) {
  if (names.empty()) return;
  row = std::clamp(row, 0, static_cast<int>(names.size()) - 1);
  cursor = row;
  if (select)
    SelectByUser(row);
  else
    ScrollIntoView(row);
}

// GTK's page keys move by nine tenths of the view from the cursor's row and
// the place within it the last page move reached.
void CheckList::MovePage(int from, int direction, bool select) {
  const int total = static_cast<int>(names.size()) * rowHeight;
  int y = from * rowHeight + pageOffset + direction * (GetClientSize().y * 9 / 10);
  y = std::max(0, y);
  if (y >= total) y = total - 1;
  pageOffset = y % rowHeight;
  MoveCursor(y / rowHeight, select);
}

// A press on a row's box ticks or unticks it, and then selects the row as a
// press elsewhere on the row does; the page hears of the tick first.
void CheckList::Press(const wxPoint& where, bool twice) {
  if (!HasFocus()) {
    // The focus event may come now or later: it is this press's either way.
    focusByPointer = true;
    SetFocus();
  }
  const int row = VirtualHitTest(where.y);
  if (row == wxNOT_FOUND || row >= static_cast<int>(names.size())) return;
  cursor = row;
  boxFocused = where.x < kBoxColumnRight;
  if (boxFocused) {
    ticks[row] = !ticks[row];
    RefreshRow(row);
    SendRowEvent(wxEVT_CHECKLISTBOX, row);
    // The page may have refilled the list meanwhile.
    if (row >= static_cast<int>(names.size())) return;
  }
  SelectByUser(row);
  if (twice && row < static_cast<int>(names.size())) SendRowEvent(wxEVT_LISTBOX_DCLICK, row);
}

void CheckList::OnLeftDown(wxMouseEvent& event) { Press(event.GetPosition(), false); }

void CheckList::OnLeftDoubleClick(wxMouseEvent& event) { Press(event.GetPosition(), true); }

// The keys of GTK's list: arrows, Home, End and the page keys select the row
// they move to (with Ctrl they move only the cursor, and Ctrl+Space selects
// it); Space ticks or unticks the cursor's row while its box has the focus
// (after Tab, or a press on a box) and otherwise activates the row, as
// Return and a double click do; letters do nothing.
void CheckList::OnKeyDown(wxKeyEvent& key) {
  const int code = key.GetKeyCode();
  const int modifiers = key.GetModifiers();
  if (code == WXK_TAB) {
    Navigate(modifiers == wxMOD_SHIFT ? wxNavigationKeyEvent::IsBackward
                                      : wxNavigationKeyEvent::IsForward);
    return;
  }
  if ((modifiers & wxMOD_ALT) != 0 || names.empty()) {
    key.Skip();
    return;
  }
  const bool control = (modifiers & wxMOD_CONTROL) != 0;
  const int from = cursor >= 0 ? cursor : std::max(GetSelection(), 0);
  const int last = static_cast<int>(names.size()) - 1;
  // The first arrow on an unselected cursor row selects that row.
  const bool onCursor = !control && GetSelection() != from;
  switch (code) {
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
      MoveCursor(onCursor ? from : std::min(from + 1, last), !control);
      break;
    case WXK_UP:
    case WXK_NUMPAD_UP:
      MoveCursor(onCursor ? from : std::max(from - 1, 0), !control);
      break;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
      MoveCursor(0, !control);
      break;
    case WXK_END:
    case WXK_NUMPAD_END:
      MoveCursor(last, !control);
      break;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
      MovePage(from, 1, !control);
      break;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
      MovePage(from, -1, !control);
      break;
    case WXK_SPACE:
      cursor = from;
      if (control) {
        SelectByUser(from);
      } else if (boxFocused) {
        ticks[from] = !ticks[from];
        RefreshRow(from);
        SendRowEvent(wxEVT_CHECKLISTBOX, from);
      } else {
        SendRowEvent(wxEVT_LISTBOX_DCLICK, from);
      }
      break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
      cursor = from;
      SendRowEvent(wxEVT_LISTBOX_DCLICK, GetSelection() >= 0 ? GetSelection() : from);
      break;
    case WXK_LEFT:
    case WXK_RIGHT:
    case WXK_NUMPAD_LEFT:
    case WXK_NUMPAD_RIGHT:
      break;
    default:
      key.Skip();
  }
}

// Focus that comes by the keyboard or from the program puts the cursor on
// the selected row, or selects the first row when none is, as GTK does.
void CheckList::OnFocus(wxFocusEvent& event) {
  event.Skip();
  if (focusByPointer) {
    focusByPointer = false;
    return;
  }
  boxFocused = true;
  if (cursor >= 0 || names.empty()) return;
  if (GetSelection() >= 0) {
    cursor = GetSelection();
    return;
  }
  cursor = 0;
  SelectByUser(0);
}
