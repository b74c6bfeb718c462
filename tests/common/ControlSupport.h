// Working a window's controls as a user would: found by window name, set,
// and their events sent as the toolkit sends them.
#pragma once

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/ctrlsub.h>
#include <wx/grid.h>
#include <wx/scrolwin.h>
#include <wx/spinctrl.h>
#include <wx/splitter.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/vscroll.h>
#include <wx/window.h>

#include <functional>
#include <string>
#include <vector>

#include "ListChoice.h"

namespace testsupport {

// The control of type T with this window name; a missing one fails the test.
template <typename T>
T* Control(wxWindow* window, const char* name) {
  T* control = dynamic_cast<T*>(window->FindWindow(name));
  EXPECT_NE(control, nullptr) << name;
  return control;
}

// The named text field; null when there is none, where the caller reports
// what it missed.
inline wxTextCtrl* TextField(wxWindow* window, const wxString& name) {
  return dynamic_cast<wxTextCtrl*>(window->FindWindow(name));
}

// The text of a named label, "<missing>" when there is none.
inline wxString LabelOf(wxWindow* window, const char* name) {
  auto* label = dynamic_cast<wxStaticText*>(window->FindWindow(name));
  return label ? label->GetLabel() : wxString("<missing>");
}

// Sends a command event of this type from a control, carrying value, as the
// toolkit sends a click, a pick or a tick.
inline void SendCommand(wxWindow* control, wxEventType type, int value = 0) {
  wxCommandEvent event(type, control->GetId());
  event.SetEventObject(control);
  event.SetInt(value);
  control->GetEventHandler()->ProcessEvent(event);
}

// Clicks a named button as the user does.
inline void ClickButton(wxWindow* window, const char* name) {
  if (auto* button = Control<wxButton>(window, name)) SendCommand(button, wxEVT_BUTTON);
}

// Chooses an entry of a choice (a wxChoice or a ListChoice: both are item
// containers) and sends the selection event, as a pick in its list does.
inline void ChooseEntry(wxItemContainer* choice, int entry) {
  auto* control = dynamic_cast<wxWindow*>(choice);
  ASSERT_NE(control, nullptr);
  choice->SetSelection(entry);
  SendCommand(control, wxEVT_CHOICE, entry);
}

// The same for a choice found by window name.
inline void ChooseEntry(wxWindow* window, const wxString& name, int entry) {
  auto* choice = dynamic_cast<wxItemContainer*>(window->FindWindow(name));
  ASSERT_NE(choice, nullptr) << name;
  ChooseEntry(choice, entry);
}

// Moves a splitter's sash to this position as the user's drag does: the
// splitter tells of the move while it lasts and of where it ended.
inline void DragSash(wxSplitterWindow* splitter, int position) {
  wxSplitterEvent moving(wxEVT_SPLITTER_SASH_POS_CHANGING, splitter);
  moving.SetSashPosition(position);
  splitter->ProcessWindowEvent(moving);
  splitter->SetSashPosition(position);
  wxSplitterEvent moved(wxEVT_SPLITTER_SASH_POS_CHANGED, splitter);
  moved.SetSashPosition(position);
  splitter->ProcessWindowEvent(moved);
}

// The entries of a named choice; none when there is no such choice.
inline wxArrayString ChoiceEntries(wxWindow* window, const wxString& name) {
  auto* choice = dynamic_cast<wxItemContainer*>(window->FindWindow(name));
  return choice ? choice->GetStrings() : wxArrayString();
}

// prefix followed by 1 to count: the names of a long list.
inline wxArrayString NumberedNames(const wxString& prefix, int count) {
  wxArrayString names;
  names.reserve(count);
  for (int i = 1; i <= count; ++i) names.Add(prefix + wxString::Format("%d", i));
  return names;
}

// What of a shown dialog lies outside the area of the screen a user sees
// (the dialog itself, then each button, by label): empty when the dialog and
// every button can be reached there.
inline std::vector<wxString> OutsideOf(const wxRect& screen, wxWindow* dialog) {
  std::vector<wxString> outside;
  if (!screen.Contains(dialog->GetScreenRect())) outside.push_back("the dialog");
  std::vector<wxWindow*> pending(dialog->GetChildren().begin(), dialog->GetChildren().end());
  while (!pending.empty()) {
    wxWindow* child = pending.back();
    pending.pop_back();
    for (wxWindow* grandchild : child->GetChildren()) pending.push_back(grandchild);
    auto* button = dynamic_cast<wxButton*>(child);
    if (button && button->IsShown() && !screen.Contains(button->GetScreenRect()))
      outside.push_back(button->GetLabel());
  }
  return outside;
}

// A list that may hold thousands of entries (a field's zones, a log's
// curves, the tool database) is the program's own list, which fills in one
// call and lays out without measuring every entry, and holds these entries
// in this order.
inline void ExpectLongList(wxWindow* window, const wxString& name, const wxArrayString& entries) {
  auto* list = dynamic_cast<ListChoice*>(window->FindWindow(name));
  ASSERT_NE(list, nullptr) << name << " is not the program's own list";
  ASSERT_EQ(list->GetCount(), entries.size()) << name;
  EXPECT_TRUE(list->GetStrings() == entries) << name;
}

// Types into a grid cell through the grid's own text editor and leaves the
// edit going, as a user who has not yet pressed Return or clicked elsewhere;
// the grid must be on a shown window.
inline void StartTypingIntoCell(wxGrid* grid, int row, int col, const wxString& text) {
  grid->SetGridCursor(row, col);
  grid->EnableCellEditControl();
  ASSERT_TRUE(grid->IsCellEditControlEnabled());
  wxGridCellEditor* editor = grid->GetCellEditor(row, col);
  static_cast<wxTextCtrl*>(editor->GetControl())->SetValue(text);
  editor->DecRef();
}

// Types into a grid cell as a user does, and ends the edit as Return does.
inline void TypeIntoCell(wxGrid* grid, int row, int col, const wxString& text) {
  StartTypingIntoCell(grid, row, col, text);
  grid->SaveEditControlValue();
  grid->DisableCellEditControl();
}

inline bool Scrolls(wxWindow* window) {
  return dynamic_cast<wxScrollHelperBase*>(window) || dynamic_cast<wxVarScrollHelperBase*>(window);
}

// A window's label, or its window name where it has none.
inline std::string NameOf(wxWindow* window) {
  const wxString label = window->GetLabel();
  return (label.empty() ? window->GetName() : label).utf8_string();
}

// The controls of a shown window that a user cannot see whole on this part
// of the screen: outside it, or cut off by a window around them. Controls
// in a window that scrolls them are left out (the user scrolls to them);
// the scrolling window itself (a grid, a list, a plot) counts as a control.
// Each is named by its label, or by its window name where it has none.
inline std::vector<std::string> ControlsOutOfView(wxWindow* top, const wxRect& screen) {
  std::vector<std::string> hidden;
  const std::function<void(wxWindow*, const wxRect&)> look = [&](wxWindow* parent,
                                                                 const wxRect& seen) {
    for (wxWindow* child : parent->GetChildren()) {
      if (child->IsTopLevel() || !child->IsShown()) continue;
      const wxRect rect = child->GetScreenRect();
      // A control squeezed to nothing is not seen either.
      if ((dynamic_cast<wxControl*>(child) || Scrolls(child)) &&
          (rect.IsEmpty() || !seen.Contains(rect)))
        hidden.push_back(NameOf(child));
      if (Scrolls(child)) continue;
      const wxRect client(child->ClientToScreen(wxPoint(0, 0)), child->GetClientSize());
      look(child, seen.Intersect(client));
    }
  };
  const wxRect client(top->ClientToScreen(wxPoint(0, 0)), top->GetClientSize());
  look(top, screen.Intersect(client));
  return hidden;
}

// The windows of a shown window laid out smaller than the least size the
// program gave them (a layout squeezed into less room than it needs cuts
// or overlaps them), each named as above with its size and its least size.
// Windows in a window that scrolls them, and the parts of a control, are
// left out. (What a field measures itself changes as GTK applies its theme,
// so besides labels only the sizes the program set are held to.)
inline std::vector<std::string> WindowsSqueezed(wxWindow* top) {
  std::vector<std::string> squeezed;
  const std::function<void(wxWindow*)> look = [&](wxWindow* parent) {
    for (wxWindow* child : parent->GetChildren()) {
      if (child->IsTopLevel() || !child->IsShown()) continue;
      const wxSize size = child->GetSize();
      // A label's text is its least size.
      const wxSize least =
          dynamic_cast<wxStaticText*>(child) ? child->GetEffectiveMinSize() : child->GetMinSize();
      if (size.x < least.x || size.y < least.y)
        squeezed.push_back(NameOf(child) +
                           wxString::Format(" %dx%d, least %dx%d", size.x, size.y, least.x, least.y)
                               .utf8_string());
      // A control lays out its own parts.
      if (dynamic_cast<wxControl*>(child) || Scrolls(child)) continue;
      look(child);
    }
  };
  look(top);
  return squeezed;
}

// The windows of a shown window too narrow or too low to be used, each
// named as above with its size: a drop-down narrower than its least width,
// a grid without room for a row and a value of a few characters beside its
// labels, a button or box narrower than its label's text (and picture), a
// spin narrower than its largest number and its buttons, and any other
// field, list, tree or plot narrower than a few characters. Labels and
// lines are left to WindowsSqueezed.
inline std::vector<std::string> WindowsTooNarrow(wxWindow* top, int characters = 8) {
  std::vector<std::string> narrow;
  const std::function<void(wxWindow*)> look = [&](wxWindow* parent) {
    for (wxWindow* child : parent->GetChildren()) {
      if (child->IsTopLevel() || !child->IsShown()) continue;
      const wxSize size = child->GetClientSize();
      const int few = characters * child->GetCharWidth();
      wxSize least;
      if (auto* list = dynamic_cast<ListChoice*>(child))
        least = wxSize(list->LeastWidth(), 1);
      else if (auto* grid = dynamic_cast<wxGrid*>(child))
        least = wxSize(grid->GetRowLabelSize() + few,
                       grid->GetColLabelSize() + grid->GetDefaultRowSize());
      else if (auto* button = dynamic_cast<wxAnyButton*>(child))
        least = wxSize(child->GetTextExtent(wxControl::RemoveMnemonics(button->GetLabel())).x +
                           (button->GetBitmap().IsOk() ? button->GetBitmap().GetWidth() : 0),
                       1);
      else if (auto* spin = dynamic_cast<wxSpinCtrl*>(child))
        // Its largest number and both its buttons.
        least = wxSize(spin->GetBestSize().x, 1);
      else if (dynamic_cast<wxCheckBox*>(child))
        least = wxSize(child->GetTextExtent(wxControl::RemoveMnemonics(child->GetLabel())).x, 1);
      else if (dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxStaticLine*>(child) ||
               dynamic_cast<wxStaticBitmap*>(child) || dynamic_cast<wxStaticBox*>(child))
        least = wxSize(0, 0);
      else if (dynamic_cast<wxControl*>(child) || Scrolls(child))
        least = wxSize(few, 1);
      if (size.x < least.x || size.y < least.y)
        narrow.push_back(NameOf(child) +
                         wxString::Format(" %dx%d, least %dx%d", size.x, size.y, least.x, least.y)
                             .utf8_string());
      if (dynamic_cast<wxControl*>(child) || dynamic_cast<wxGrid*>(child)) continue;
      look(child);
    }
  };
  look(top);
  return narrow;
}

}  // namespace testsupport
