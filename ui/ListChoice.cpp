#include "ListChoice.h"

ListChoice::ListChoice(wxWindow* parent, wxWindowID id, const wxSize& size, const wxString& name) {
  Create(parent, id, wxEmptyString, wxDefaultPosition, size, wxArrayString(), wxCB_READONLY,
         wxDefaultValidator, name);
  Bind(wxEVT_COMBOBOX, &ListChoice::OnListPick, this);
  EnsurePopupControl();
  wxWindow* list = GetPopupControl()->GetControl();
  list->Bind(wxEVT_KEY_DOWN, &ListChoice::OnEmptyListKey, this);
  list->Bind(wxEVT_CHAR, &ListChoice::OnEmptyListKey, this);
}

void ListChoice::SetEntries(const wxArrayString& entries) {
  Clear();
  Append(entries);
}

// A read-only combo keeps the text it showed when the list is emptied, and a
// list filled after would choose that text again; a choice chooses nothing.
void ListChoice::Clear() {
  wxOwnerDrawnComboBox::Clear();
  Select(wxNOT_FOUND);
}

int ListChoice::DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos,
                              void** clientData, wxClientDataType type) {
  // The base inserts one entry at a time, resizing the list's scroll range
  // each time; an empty list without client data is filled in one step.
  if (GetCount() > 0 || pos != 0 || clientData || HasFlag(wxCB_SORT) || items.IsEmpty())
    return wxOwnerDrawnComboBox::DoInsertItems(items, pos, clientData, type);
  EnsurePopupControl();
  wxArrayString entries;
  entries.reserve(items.GetCount());
  for (size_t i = 0; i < items.GetCount(); ++i) entries.push_back(items[i]);
  GetVListBoxComboPopup()->Populate(entries);
  Select(wxNOT_FOUND);
  InvalidateBestSize();
  return static_cast<int>(entries.size()) - 1;
}

// The open list's own keys move to an entry and pick it even when there is
// none, and its Return then reads past the end: an empty list only closes.
void ListChoice::OnEmptyListKey(wxKeyEvent& event) {
  if (GetCount() > 0) {
    event.Skip();
    return;
  }
  switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_ESCAPE:
      Dismiss();
      break;
    case WXK_TAB:
      event.Skip();
      break;
    default:
      break;
  }
}

// The list reports a pick as a combo box does; the pages listen as to a
// choice.
void ListChoice::OnListPick(wxCommandEvent& event) {
  wxCommandEvent choice(wxEVT_CHOICE, GetId());
  choice.SetEventObject(this);
  choice.SetInt(event.GetInt());
  choice.SetString(event.GetInt() >= 0 ? GetString(event.GetInt()) : wxString());
  GetEventHandler()->ProcessEvent(choice);
}
