// Reading the data tree as the user sees it.
#pragma once

#include <wx/treectrl.h>

#include <string>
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

}  // namespace testsupport
