// A drop-down list for lists as long as a field's wells. A wxChoice on GTK
// measures every entry as it is added and builds a menu item per entry when
// it opens, which freezes the program at tens of thousands of entries; this
// one keeps the entries in a plain array, fills in one step and draws only
// the rows in view. It answers as a wxChoice does (the item-container calls,
// wxEVT_CHOICE on a user's pick), so pages and tests treat both alike.
#pragma once

#include <wx/odcombo.h>

class ListChoice : public wxOwnerDrawnComboBox {
 public:
  ListChoice(wxWindow* parent, wxWindowID id, const wxSize& size, const wxString& name);

  // Replaces every entry at once; nothing is chosen after.
  void SetEntries(const wxArrayString& entries);
  // The chosen entry's text, as a choice answers, not the text entry's
  // selected characters.
  using wxItemContainer::GetStringSelection;
  // Empties the list and what the closed control shows.
  void Clear() override;

 protected:
  int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                    wxClientDataType type) override;

 private:
  void OnListPick(wxCommandEvent& event);
  void OnEmptyListKey(wxKeyEvent& event);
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
