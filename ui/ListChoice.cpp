#include "ListChoice.h"

#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/popupwin.h>
#include <wx/renderer.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/time.h>
#include <wx/vlbox.h>

#include <algorithm>
#include <numeric>

#include "NameTips.h"
#include "ScreenArea.h"

namespace {

// What a wxChoice of this toolkit and theme measures, taken once from a
// throwaway one: its height and what it adds around the text of its entry.
struct ChoiceMetrics {
  int height = 0;
  int emptyWidth = 0;
  int aroundText = 0;
};

ChoiceMetrics metrics;

void MeasureChoice(wxWindow* parent) {
  if (metrics.height > 0) return;
  auto* probe = new wxChoice(parent, wxID_ANY);
  probe->Hide();
  const wxSize empty = probe->GetBestSize();
  probe->Append("MMMMMMMMMM");
  probe->InvalidateBestSize();
  const wxSize filled = probe->GetBestSize();
  metrics.height = std::max(empty.y, filled.y);
  metrics.emptyWidth = empty.x;
  metrics.aroundText = filled.x - probe->GetTextExtent("MMMMMMMMMM").x;
  probe->Destroy();
}

bool IsModifier(int code) {
  switch (code) {
    case WXK_SHIFT:
    case WXK_CONTROL:
    case WXK_ALT:
    case WXK_WINDOWS_LEFT:
    case WXK_WINDOWS_RIGHT:
    case WXK_WINDOWS_MENU:
    case WXK_CAPITAL:
    case WXK_NUMLOCK:
    case WXK_SCROLL:
      return true;
    default:
      return false;
  }
}

// Where the closed control puts its text and its arrow, as a wxChoice does.
const int kTextLeft = 12;
const int kArrowRight = 12;
const int kArrowWidth = 12;
const int kArrowHeight = 6;
// Where a row of the open list puts its text.
const int kRowTextLeft = 6;
// The longest names are measured to size the control; measuring every entry
// of a field would cost as much as filling a wxChoice.
const size_t kMeasuredEntries = 32;
// Typed letters within this time look up one name together.
const long kTypeAheadPauseMs = 1000;
const int kMaxListHeight = 400;
// The best width lies between these many average characters: room for most
// names, and never so much that a long one pushes its neighbours, or a
// dialog's buttons, out of reach. A longer name is cut with an ellipsis.
const int kLeastCharacters = 10;
const int kMostCharacters = 30;
// Room between the open list and the screen's edges.
const int kScreenMargin = 2;

bool IsEnter(int code) { return code == WXK_RETURN || code == WXK_NUMPAD_ENTER; }

// Whether the window lies in a scrolled panel, such as the plot pages'
// columns, whose wheel scrolls it.
bool InScrolledPanel(const wxWindow* window) {
  for (const wxWindow* up = window->GetParent(); up && !up->IsTopLevel(); up = up->GetParent())
    if (dynamic_cast<const wxScrolledWindow*>(up)) return true;
  return false;
}

}  // namespace

// The rows of the open list: only those in view are drawn.
class ListChoiceRows : public wxVListBox {
 public:
  ListChoiceRows(wxWindow* parent, ListChoice* owner)
      : wxVListBox(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE),
        owner(owner) {
    rowHeight = GetCharHeight() + 8;
  }

  int RowHeight() const { return rowHeight; }

  // The whole name of the entry under the pointer, where its row cuts it,
  // as the tooltip; none over a name shown whole or off the rows.
  void ShowTipOf(int entry) {
    wxString tip;
    if (entry >= 0 && entry < static_cast<int>(owner->entries.size())) {
      wxClientDC dc(this);
      dc.SetFont(GetFont());
      tip = CutNameTip(owner->entries[entry], ShownEntry(dc, entry, GetClientSize().x), this);
    }
    SetTipText(this, tip);
  }

 protected:
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override {
    dc.SetFont(GetFont());
    dc.SetTextForeground(IsSelected(n) ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                                       : wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT));
    // A name longer than the list is wide is cut, as on the closed control.
    dc.DrawText(ShownEntry(dc, n, rect.width), rect.x + kRowTextLeft,
                rect.y + (rect.height - dc.GetCharHeight()) / 2);
  }
  wxCoord OnMeasureItem(size_t) const override { return rowHeight; }
  void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override {
    if (!IsSelected(n)) return;
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    dc.SetBrush(wxBrush(highlight));
    dc.SetPen(wxPen(highlight));
    dc.DrawRectangle(rect);
  }

 private:
  wxString ShownEntry(const wxDC& dc, size_t n, int rowWidth) const {
    return FitName(owner->entries[n], dc, std::max(0, rowWidth - 2 * kRowTextLeft));
  }

  ListChoice* owner;
  int rowHeight;
};

// The window the open list lives in: it closes on a click outside it, as the
// toolkit's own drop-down menus do.
class ListChoicePopup : public wxPopupTransientWindow {
 public:
  explicit ListChoicePopup(ListChoice* owner)
      : wxPopupTransientWindow(owner, wxBORDER_SIMPLE), owner(owner) {
    rows = new ListChoiceRows(this, owner);
    rows->Bind(wxEVT_CHAR_HOOK, &ListChoicePopup::OnKey, this);
    rows->Bind(wxEVT_KEY_DOWN, &ListChoicePopup::OnKey, this);
    rows->Bind(wxEVT_MOTION, &ListChoicePopup::OnMotion, this);
    rows->Bind(wxEVT_LEFT_DOWN, &ListChoicePopup::OnPress, this);
    rows->Bind(wxEVT_LEFT_DCLICK, &ListChoicePopup::OnPress, this);
    rows->Bind(wxEVT_LEFT_UP, &ListChoicePopup::OnRelease, this);
  }

  ListChoiceRows* Rows() const { return rows; }

  // Highlights an entry and scrolls it into view: to the middle as the list
  // opens, just far enough as the highlight moves.
  void Highlight(int entry, bool centred = false) {
    rows->SetSelection(entry);
    if (entry < 0) return;
    const int first = static_cast<int>(rows->GetVisibleRowsBegin());
    if (centred)
      rows->ScrollToRow(std::max(0, entry - VisibleRows() / 2));
    else if (entry < first)
      rows->ScrollToRow(entry);
    else if (entry >= first + VisibleRows())
      rows->ScrollToRow(entry - VisibleRows() + 1);
  }
  int Highlighted() const { return rows->GetSelection(); }
  int VisibleRows() const { return std::max(1, rows->GetClientSize().y / rows->RowHeight()); }

  void ForgetTyped() { typed.clear(); }
  // Whether a name is being typed: a letter came a moment ago.
  bool Typing() const {
    return !typed.empty() && wxGetLocalTimeMillis() - lastTyped <= kTypeAheadPauseMs;
  }

  // Typed letters move the highlight to the first name they begin; only a
  // pick chooses.
  void TypeAhead(wxChar letter) {
    const wxLongLong now = wxGetLocalTimeMillis();
    if (now - lastTyped > kTypeAheadPauseMs) typed.clear();
    lastTyped = now;
    typed += letter;
    const wxString wanted = typed.Lower();
    const int count = static_cast<int>(owner->entries.size());
    for (int i = 0; i < count; ++i) {
      if (owner->entries[i].Lower().StartsWith(wanted)) {
        Highlight(i);
        return;
      }
    }
  }

 protected:
  void OnDismiss() override { owner->ListClosed(); }

 private:
  void OnKey(wxKeyEvent& key) {
    if (!owner->OpenListKey(key)) key.Skip();
  }
  // The row under the pointer is highlighted, as in a menu.
  void OnMotion(wxMouseEvent& event) {
    const bool inside = rows->GetClientRect().Contains(event.GetPosition());
    const int row = inside ? rows->VirtualHitTest(event.GetPosition().y) : wxNOT_FOUND;
    if (row != wxNOT_FOUND && row != Highlighted()) rows->SetSelection(row);
    rows->ShowTipOf(row);
  }
  void OnPress(wxMouseEvent& event) { OnMotion(event); }
  // A release over a row picks it; one elsewhere (the click that opened the
  // list) leaves the list open.
  void OnRelease(wxMouseEvent& event) {
    if (!rows->GetClientRect().Contains(event.GetPosition())) return;
    const int row = rows->VirtualHitTest(event.GetPosition().y);
    if (row == wxNOT_FOUND) return;
    owner->Dismiss();
    owner->Pick(row);
  }

  ListChoice* owner;
  ListChoiceRows* rows = nullptr;
  wxString typed;
  wxLongLong lastTyped = 0;
};

ListChoice::ListChoice(wxWindow* parent, wxWindowID id, const wxSize& size, const wxString& name) {
  Create(parent, id, wxDefaultPosition, size, wxBORDER_NONE, wxDefaultValidator, name);
  MeasureChoice(parent);
  SetInitialSize(size);
  // Made now, so that opening the list only shows it.
  popup = new ListChoicePopup(this);
  CountChanged();
  // GTK draws a focused control's focus once a key has been pressed in its
  // window, wherever that key went.
  if (wxWindow* top = wxGetTopLevelParent(parent)) {
    const std::weak_ptr<bool> seen = keyboardUsed;
    top->Bind(wxEVT_CHAR_HOOK, [seen](wxKeyEvent& key) {
      if (const std::shared_ptr<bool> used = seen.lock())
        if (!IsModifier(key.GetKeyCode())) *used = true;
      key.Skip();
    });
  }
  Bind(wxEVT_PAINT, &ListChoice::OnPaint, this);
  Bind(wxEVT_KEY_DOWN, &ListChoice::OnKeyDown, this);
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& key) {
    if (!IsModifier(key.GetKeyCode())) *keyboardUsed = true;
    if (!IsPopupShown() || !OpenListKey(key)) key.Skip();
  });
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    UpdateTip();
    event.Skip();
  });
  Bind(wxEVT_LEFT_DOWN, &ListChoice::OnLeftDown, this);
  Bind(wxEVT_LEFT_DCLICK, &ListChoice::OnLeftDown, this);
  Bind(wxEVT_MOUSEWHEEL, &ListChoice::OnWheel, this);
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    Refresh();
    event.Skip();
  });
  Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    Refresh();
    event.Skip();
  });
  Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent& event) {
    hovered = true;
    Refresh();
    event.Skip();
  });
  Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) {
    hovered = false;
    Refresh();
    event.Skip();
  });
}

// The open list, a child window, goes with the control; its hold on the
// pointer goes first.
ListChoice::~ListChoice() {
  if (IsPopupShown()) popup->Dismiss();
}

void ListChoice::SetEntries(const wxArrayString& newEntries) {
  Clear();
  Append(newEntries);
}

bool ListChoice::ShowEntries(const wxArrayString& newEntries) {
  if (newEntries.size() == entries.size() &&
      std::equal(entries.begin(), entries.end(), newEntries.begin()))
    return false;
  SetEntries(newEntries);
  return true;
}

wxString ListChoice::GetString(unsigned int n) const {
  return n < entries.size() ? entries[n] : wxString();
}

void ListChoice::SetString(unsigned int n, const wxString& text) {
  if (n >= entries.size()) return;
  entries[n] = text;
  widestWidth = -1;
  InvalidateBestSize();
  UpdateTip();
  Refresh();
}

void ListChoice::SetSelection(int n) {
  selection = n >= 0 && n < static_cast<int>(entries.size()) ? n : wxNOT_FOUND;
  UpdateTip();
  Refresh();
}

int ListChoice::DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos,
                              void** newClientData, wxClientDataType type) {
  const size_t count = items.GetCount();
  entries.insert(entries.begin() + pos, count, wxString());
  for (size_t i = 0; i < count; ++i) entries[pos + i] = items[i];
  if (!clientData.empty() || newClientData) {
    clientData.resize(entries.size() - count, nullptr);
    clientData.insert(clientData.begin() + pos, count, nullptr);
    if (newClientData)
      for (size_t i = 0; i < count; ++i) AssignNewItemClientData(pos + i, newClientData, i, type);
  }
  // The chosen entry stays chosen where it moved to.
  if (selection >= static_cast<int>(pos)) selection += static_cast<int>(count);
  CountChanged();
  return static_cast<int>(pos + count) - 1;
}

void ListChoice::DoSetItemClientData(unsigned int n, void* data) {
  if (n >= entries.size()) return;
  if (clientData.size() < entries.size()) clientData.resize(entries.size(), nullptr);
  clientData[n] = data;
}

void* ListChoice::DoGetItemClientData(unsigned int n) const {
  return n < clientData.size() ? clientData[n] : nullptr;
}

// Emptied, the list shows nothing and a list filled after chooses nothing.
void ListChoice::DoClear() {
  if (IsPopupShown()) Dismiss();
  entries.clear();
  clientData.clear();
  selection = wxNOT_FOUND;
  CountChanged();
}

void ListChoice::DoDeleteOneItem(unsigned int pos) {
  if (pos >= entries.size()) return;
  if (IsPopupShown()) Dismiss();
  entries.erase(entries.begin() + pos);
  if (pos < clientData.size()) clientData.erase(clientData.begin() + pos);
  if (selection == static_cast<int>(pos))
    selection = wxNOT_FOUND;
  else if (selection > static_cast<int>(pos))
    --selection;
  CountChanged();
}

// An empty list, as an empty wxChoice on GTK, looks disabled, does not open
// and is passed over by Tab.
void ListChoice::CountChanged() {
  widestWidth = -1;
  if (popup) popup->Rows()->SetItemCount(entries.size());
  SetCanFocus(!entries.empty());
  InvalidateBestSize();
  UpdateTip();
  Refresh();
}

int ListChoice::WidestEntryWidth() const {
  if (widestWidth >= 0) return widestWidth;
  std::vector<size_t> order(entries.size());
  std::iota(order.begin(), order.end(), 0);
  const size_t measured = std::min(kMeasuredEntries, order.size());
  std::partial_sort(
      order.begin(), order.begin() + measured, order.end(),
      [this](size_t a, size_t b) { return entries[a].length() > entries[b].length(); });
  widestWidth = 0;
  for (size_t i = 0; i < measured; ++i)
    widestWidth = std::max(widestWidth, GetTextExtent(entries[order[i]]).x);
  return widestWidth;
}

int ListChoice::TextRoom() const {
  return std::max(0, GetClientSize().x - kArrowRight - kArrowWidth - kTextLeft - 4);
}

wxString ListChoice::ShownText() const {
  if (selection < 0) return wxString();
  wxScreenDC dc;
  dc.SetFont(GetFont());
  return FitName(entries[selection], dc, TextRoom());
}

void ListChoice::UpdateTip() {
  wxString tip;
  if (selection >= 0 && ShownText() != entries[selection])
    tip = ScreenFitTip(entries[selection], this);
  // Set again only when it changed: GTK takes a tip set anew for a new one.
  if (tip == tipShown) return;
  tipShown = tip;
  if (tip.empty())
    UnsetToolTip();
  else
    SetToolTip(tip);
}

int ListChoice::LeastWidth() const {
  return std::max(metrics.emptyWidth, kLeastCharacters * GetCharWidth() + metrics.aroundText);
}

void ListChoice::LetLayoutSetWidth() { SetMinSize(wxSize(LeastWidth(), wxDefaultCoord)); }

// As wide as the longest name, within the least and the most width.
wxSize ListChoice::DoGetBestSize() const {
  const int least = LeastWidth();
  const int most = std::max(least, kMostCharacters * GetCharWidth() + metrics.aroundText);
  const int wanted = entries.empty() ? least : WidestEntryWidth() + metrics.aroundText;
  return wxSize(std::clamp(wanted, least, most), metrics.height);
}

void ListChoice::Popup() {
  if (IsPopupShown() || entries.empty()) return;
  ListChoiceRows* rows = popup->Rows();

  // Under the control, or over it where the screen has more room there; as
  // wide as the longest name, and never wider or lower than the screen, on
  // which it is kept whole.
  const wxRect control = GetScreenRect();
  const wxRect screen = ScreenArea(this).Deflate(kScreenMargin);
  const int wanted =
      std::min<int>(kMaxListHeight, std::max<size_t>(entries.size(), 1) * rows->RowHeight());
  const int below = screen.GetBottom() - control.GetBottom();
  const int above = control.GetTop() - screen.GetTop();
  const bool down = below >= wanted || below >= above;
  const int height = std::min(std::max(rows->RowHeight(), std::min(wanted, down ? below : above)),
                              std::max(1, screen.height - 2));
  const int width = std::min(std::max(control.width, WidestEntryWidth() + 2 * kTextLeft),
                             std::max(1, screen.width - 2));
  rows->SetSize(width, height);
  popup->SetClientSize(width, height);
  const wxSize outside = popup->GetSize();
  const int top = down ? control.y + control.height : control.y - outside.y;
  popup->Move(
      std::clamp(control.x, screen.x, std::max(screen.x, screen.GetRight() + 1 - outside.x)),
      std::clamp(top, screen.y, std::max(screen.y, screen.GetBottom() + 1 - outside.y)));
  // As a menu opens on its chosen entry, or on the first when none is.
  popup->Highlight(selection >= 0 ? selection : 0, true);
  popup->ForgetTyped();
  // The tip of the last opening belonged to the pointer's place then.
  rows->ShowTipOf(wxNOT_FOUND);
  popup->Popup(rows);
  Refresh();
}

void ListChoice::Dismiss() {
  if (!IsPopupShown()) return;
  popup->Dismiss();
  ListClosed();
}

bool ListChoice::IsPopupShown() const { return popup && popup->IsShown(); }

wxVListBox* ListChoice::GetListRows() const { return popup->Rows(); }

// The keyboard comes back to the control once its list is gone.
void ListChoice::ListClosed() {
  if (!IsBeingDeleted()) {
    SetFocus();
    Refresh();
  }
  if (onListClosed) onListClosed();
}

void ListChoice::Pick(int entry) {
  if (entry < 0 || entry >= static_cast<int>(entries.size()) || entry == selection) return;
  selection = entry;
  UpdateTip();
  Refresh();
  SendSelectionChangedEvent(wxEVT_CHOICE);
}

// The open list takes every key, as the toolkit's menu does: arrows move the
// highlight (round from one end to the other), Return or Space picks it,
// Escape or Alt+Up closes the list choosing nothing. Its own addition:
// letters move the highlight to a name they begin, and a blank typed among
// them belongs to the name.
bool ListChoice::OpenListKey(const wxKeyEvent& key) {
  if (!IsPopupShown()) return false;
  const int count = static_cast<int>(entries.size());
  const int highlighted = popup->Highlighted();
  const int code = key.GetKeyCode();
  const int modifiers = key.GetModifiers();
  const int page = popup->VisibleRows() - 1;
  auto highlight = [&](int entry) {
    if (count > 0) popup->Highlight(std::clamp(entry, 0, count - 1));
  };
  if (code == WXK_ESCAPE || ((code == WXK_UP || code == WXK_NUMPAD_UP) && modifiers == wxMOD_ALT)) {
    Dismiss();
  } else if (code == WXK_SPACE && popup->Typing()) {
    // Names have blanks: while a name is being typed, a blank is part of it.
    popup->TypeAhead(' ');
  } else if (IsEnter(code) || code == WXK_SPACE) {
    Dismiss();
    Pick(highlighted);
  } else if (modifiers != wxMOD_NONE && modifiers != wxMOD_SHIFT) {
    // Shortcuts of the window are not for the list.
  } else if (code == WXK_DOWN || code == WXK_NUMPAD_DOWN) {
    highlight(highlighted < 0 || highlighted + 1 >= count ? 0 : highlighted + 1);
  } else if (code == WXK_UP || code == WXK_NUMPAD_UP) {
    highlight(highlighted <= 0 ? count - 1 : highlighted - 1);
  } else if (code == WXK_HOME || code == WXK_NUMPAD_HOME) {
    highlight(0);
  } else if (code == WXK_END || code == WXK_NUMPAD_END) {
    highlight(count - 1);
  } else if (code == WXK_PAGEUP || code == WXK_NUMPAD_PAGEUP) {
    highlight(highlighted - page);
  } else if (code == WXK_PAGEDOWN || code == WXK_NUMPAD_PAGEDOWN) {
    highlight(highlighted + page);
  } else {
    const wxChar letter = key.GetUnicodeKey();
    if (letter != WXK_NONE && letter > WXK_SPACE && letter != WXK_DELETE) popup->TypeAhead(letter);
  }
  return true;
}

// On the closed control Up, Down, Home, End, Page Up and Page Down choose,
// Space, Return and Alt+Down open the list; other keys go on (Tab, and Left
// and Right, move the focus).
void ListChoice::ClosedListKey(wxKeyEvent& key) {
  const int code = key.GetKeyCode();
  const int modifiers = key.GetModifiers();
  const int last = static_cast<int>(entries.size()) - 1;
  if (modifiers == wxMOD_ALT && (code == WXK_DOWN || code == WXK_NUMPAD_DOWN)) {
    Popup();
    return;
  }
  if (modifiers != wxMOD_NONE) {
    key.Skip();
    return;
  }
  switch (code) {
    case WXK_SPACE:
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
      Popup();
      break;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
      Pick(selection < 0 ? 0 : std::min(selection + 1, last));
      break;
    case WXK_UP:
    case WXK_NUMPAD_UP:
      Pick(selection < 0 ? last : std::max(selection - 1, 0));
      break;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
      Pick(0);
      break;
    case WXK_END:
    case WXK_NUMPAD_END:
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
      Pick(last);
      break;
    default:
      key.Skip();
  }
}

void ListChoice::OnKeyDown(wxKeyEvent& key) {
  if (IsPopupShown()) {
    if (!OpenListKey(key)) key.Skip();
    return;
  }
  ClosedListKey(key);
}

// A press opens the list and takes the focus, as on a wxChoice.
void ListChoice::OnLeftDown(wxMouseEvent&) {
  if (!IsEnabled() || entries.empty()) return;
  SetFocus();
  if (!IsPopupShown()) Popup();
}

// The wheel over the closed control steps from the chosen entry as over a
// GTK choice: a turn up to the one before, any other turn (down, sideways,
// with or without a modifier key) to the one after; nothing while none is
// chosen. In a scrolled panel the wheel goes on to the panel, which scrolls:
// a user wheeling down a column must not change each list passing under the
// pointer.
void ListChoice::OnWheel(wxMouseEvent& event) {
  if (IsPopupShown() || selection < 0 || event.GetWheelRotation() == 0 || InScrolledPanel(this)) {
    event.Skip();
    return;
  }
  const bool up = event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL && event.GetWheelRotation() > 0;
  Pick(up ? std::max(selection - 1, 0)
          : std::min(selection + 1, static_cast<int>(entries.size()) - 1));
}

void ListChoice::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxRect rect = GetClientRect();
  const bool sensitive = IsEnabled() && !entries.empty();
  const bool focusShown = *keyboardUsed && (HasFocus() || IsPopupShown());
  int flags = 0;
  if (!sensitive) flags |= wxCONTROL_DISABLED;
  if (focusShown) flags |= wxCONTROL_FOCUSED;
  if (hovered && sensitive) flags |= wxCONTROL_CURRENT;
  if (IsPopupShown()) flags |= wxCONTROL_PRESSED;
  wxRendererNative& renderer = wxRendererNative::Get();
  renderer.DrawPushButton(this, dc, rect, flags);

  const wxColour ink =
      wxSystemSettings::GetColour(sensitive ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_GRAYTEXT);
  const int arrowLeft = rect.width - kArrowRight - kArrowWidth;
  if (selection >= 0) {
    dc.SetFont(GetFont());
    dc.SetTextForeground(ink);
    dc.DrawText(FitName(entries[selection], dc, TextRoom()), kTextLeft,
                (rect.height - dc.GetCharHeight()) / 2);
  }
  const int arrowTop = (rect.height - kArrowHeight) / 2;
  const wxPoint arrow[] = {wxPoint(arrowLeft, arrowTop), wxPoint(arrowLeft + kArrowWidth, arrowTop),
                           wxPoint(arrowLeft + kArrowWidth / 2, arrowTop + kArrowHeight)};
  dc.SetBrush(wxBrush(ink));
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.DrawPolygon(3, arrow);
  if (focusShown) renderer.DrawFocusRect(this, dc, rect, 0);
}
