// Reading the data tree as the user sees it.
#pragma once

#include <wx/treectrl.h>

#include <string>
#include <type_traits>
#include <vector>

namespace testsupport {

// The texts of the items under parent, in order, as std::string (UTF-8) or
// wxString.
template <typename Text = std::string>
std::vector<Text> ChildTexts(wxTreeCtrl* tree, const wxTreeItemId& parent) {
  std::vector<Text> texts;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = tree->GetFirstChild(parent, cookie); child.IsOk();
       child = tree->GetNextChild(parent, cookie)) {
    if constexpr (std::is_same_v<Text, std::string>)
      texts.push_back(std::string(tree->GetItemText(child).utf8_str()));
    else
      texts.push_back(tree->GetItemText(child));
  }
  return texts;
}

// The first item, depth first, with this text, from the item from on (the
// root by default); a bad id when there is none.
inline wxTreeItemId FindItem(wxTreeCtrl* tree, const wxString& text,
                             wxTreeItemId from = wxTreeItemId()) {
  if (!from.IsOk()) from = tree->GetRootItem();
  if (!from.IsOk() || tree->GetItemText(from) == text) return from;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = tree->GetFirstChild(from, cookie); child.IsOk();
       child = tree->GetNextChild(from, cookie)) {
    const wxTreeItemId found = FindItem(tree, text, child);
    if (found.IsOk()) return found;
  }
  return wxTreeItemId();
}

}  // namespace testsupport
