// Ties a data-tree item to the project object it stands for.
#pragma once

#include <wx/treebase.h>

struct TreeLink {
  TreeLink() = default;
  TreeLink(const wxTreeItemId& linkItem, int linkKind, int linkObjectId)
      : item(linkItem), kind(linkKind), objectId(linkObjectId) {}

  wxTreeItemId item;
  // 0 well, 1 LAS log, 2 zone, 3 completion package, 4 template.
  int kind = 0;
  int objectId = -1;
};
