// A list of names with a check box each, for lists as long as a project's
// zones. GTK's wxCheckListBox measures every row of its tree view when it is
// filled and again when a layout asks its best size, which takes seconds at
// ten thousand rows; this one keeps the rows in plain arrays, draws only
// those in view and is laid out at the least size it is given. A name wider
// than its row is cut in its middle, as the drop-downs cut it, and shown
// whole as the tooltip while the pointer is over it. Otherwise it
// answers as GTK's wxCheckListBox does: the same rows and box, the same
// keys and pointer moves, and the same events (wxEVT_CHECKLISTBOX when a
// user ticks or unticks a row, wxEVT_LISTBOX when a user selects another
// row, wxEVT_LISTBOX_DCLICK for a double click or Return); nothing for
// what the program does.
#pragma once

#include <wx/vlbox.h>

#include <vector>

class CheckList : public wxVListBox {
 public:
  // The list lies in a frame, the window a page lays out: leastSize, frame
  // included, whatever the list holds; it grows where its sizer stretches
  // it. The default is three rows high.
  CheckList(wxWindow* parent, wxWindowID id, const wxSize& leastSize, const wxString& name);

  // The list with its frame, to put into a sizer.
  wxWindow* GetFrame() const { return GetParent(); }

  // Replaces every row at once: none ticked, none selected.
  void Set(const wxArrayString& names);
  // Shows these names, refilled only when they differ from the rows shown,
  // so ticks, selection, the row the keys move from and the scroll position
  // stay. True when the rows were replaced.
  bool ShowNames(const wxArrayString& names);
  int Append(const wxString& name);
  void Clear();

  unsigned int GetCount() const { return static_cast<unsigned int>(names.size()); }
  wxString GetString(unsigned int n) const;

  bool IsChecked(unsigned int n) const;
  // Ticks set by the program send no event.
  void Check(unsigned int n, bool ticked = true);
  // One tick per row, from the first; rows beyond the list stay as they are.
  void SetChecks(const std::vector<bool>& ticks);

  // A selection made by the program sends no event and scrolls the row
  // into view; wxNOT_FOUND selects nothing.
  void SetSelection(int n);
  int GetSelection() const { return wxVListBox::GetSelection(); }

  int RowHeight() const { return rowHeight; }
  // Row n's name as the row shows it: whole, or cut in its middle.
  wxString ShownName(unsigned int n) const;

 protected:
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
  void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
  wxCoord OnMeasureItem(size_t n) const override;
  wxSize DoGetBestSize() const override;

 private:
  void RowsReplaced();
  // The user's moves: each sends what GTK's list sends for it.
  void Press(const wxPoint& where, bool twice);
  void MoveCursor(int row, bool select);
  void MovePage(int from, int direction, bool select);
  void ScrollIntoView(int row);
  void SelectByUser(int row);
  void SendRowEvent(wxEventType type, int row);

  wxString FitRow(const wxDC& dc, size_t n) const;

  void OnLeftDown(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeftDoubleClick(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnFocus(wxFocusEvent& event);

  std::vector<wxString> names;
  std::vector<char> ticks;
  int cursor = wxNOT_FOUND;
  int rowHeight = 0;
  wxSize least;
  // Set while a press takes the focus: a click chooses its own row.
  bool focusByPointer = false;
  // Whether Space reaches the box of the cursor's row: after the keyboard
  // brought the focus or a press on a box, not after a press on a name.
  bool boxFocused = true;
  // Where within its row the last page move left the cursor.
  int pageOffset = 0;
};
