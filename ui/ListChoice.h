// The drop-down list of every list that may grow long: wells, logs, curves,
// zones, packages, tools, templates. A wxChoice on GTK measures every entry
// as it is added and builds a menu item per entry when it opens, which
// freezes the program at tens of thousands of entries, and it grows as wide
// as its longest name; this one keeps the entries in a plain array, fills in
// one step, draws only the rows in view, and asks for no more width than a
// few dozen characters: a longer name is cut short in its middle, closed and
// open, so that names alike but for their ends are told apart; the closed
// control shows the whole chosen name as its tooltip, and the open list the
// whole name of a cut entry under the pointer. Otherwise it
// answers as a wxChoice on GTK does: it looks like one, is reached by Tab,
// takes the same keys and pointer moves, and sends wxEVT_CHOICE only when a
// user's pick changes the chosen entry. In a scrolled window the wheel
// scrolls the window, not the choice.
#pragma once

#include <wx/ctrlsub.h>

#include <functional>
#include <memory>
#include <vector>

class wxVListBox;
class ListChoicePopup;

class ListChoice : public wxControlWithItems {
 public:
  ListChoice(wxWindow* parent, wxWindowID id, const wxSize& size, const wxString& name);
  ~ListChoice() override;

  // Replaces every entry at once; nothing is chosen after.
  void SetEntries(const wxArrayString& entries);
  // Shows these entries, refilled only when they differ from those shown,
  // so that a page refreshed without a change keeps the chosen entry and
  // costs only the comparison. True when the entries were replaced.
  bool ShowEntries(const wxArrayString& entries);

  unsigned int GetCount() const override { return static_cast<unsigned int>(entries.size()); }
  wxString GetString(unsigned int n) const override;
  void SetString(unsigned int n, const wxString& text) override;
  // A selection made by the program: no event, as with a wxChoice.
  void SetSelection(int n) override;
  int GetSelection() const override { return selection; }

  // Opens the list under the control (as a click, Space, Return or Alt+Down
  // does) with the chosen entry highlighted; closing it chooses nothing.
  void Popup();
  void Dismiss();
  bool IsPopupShown() const;
  // The rows of the open list; the highlighted row is the one Return
  // would pick.
  wxVListBox* GetListRows() const;

  // The chosen name as the closed control shows it: whole, or cut in its
  // middle (FitName) to the room beside the arrow.
  wxString ShownText() const;

  // The narrowest it is laid out, about ten characters.
  int LeastWidth() const;
  // Takes the least width as its least size, for a page whose row or column
  // shares the width out: the layout, not the names, then sets how wide it is.
  void LetLayoutSetWidth();

  // Called each time the open list closes, picked or not, before the pick
  // is chosen and sent; a grid's cell editor ends its edit there.
  std::function<void()> onListClosed;

 protected:
  int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                    wxClientDataType type) override;
  void DoSetItemClientData(unsigned int n, void* data) override;
  void* DoGetItemClientData(unsigned int n) const override;
  void DoClear() override;
  void DoDeleteOneItem(unsigned int pos) override;
  wxSize DoGetBestSize() const override;
  wxBorder GetDefaultBorder() const override { return wxBORDER_NONE; }

 private:
  friend class ListChoicePopup;
  friend class ListChoiceRows;

  // A user's pick: chosen, and the page told, only when it changes the choice.
  void Pick(int entry);
  // A key while the list is open; false for keys the open list leaves alone.
  bool OpenListKey(const wxKeyEvent& key);
  void ClosedListKey(wxKeyEvent& key);
  void ListClosed();
  int WidestEntryWidth() const;
  void CountChanged();
  // The chosen name whole as the tooltip where the control cuts it; none
  // where it is shown whole.
  void UpdateTip();
  int TextRoom() const;

  void OnPaint(wxPaintEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnWheel(wxMouseEvent& event);

  std::vector<wxString> entries;
  std::vector<void*> clientData;
  int selection = wxNOT_FOUND;
  bool hovered = false;
  // Set once a key is pressed in the window: GTK shows the focus only then.
  std::shared_ptr<bool> keyboardUsed = std::make_shared<bool>(false);
  mutable int widestWidth = -1;
  wxString tipShown;
  ListChoicePopup* popup = nullptr;
};

// The names of a list of wells, logs or other named objects, in order, to
// fill a chooser in one call.
template <typename Objects>
wxArrayString NamesOf(const Objects& objects) {
  wxArrayString names;
  names.reserve(objects.size());
  for (const auto& object : objects) names.push_back(object.GetName());
  return names;
}
