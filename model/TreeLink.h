// Ties a data-tree item to the project object it stands for.
#pragma once

#include <wx/defs.h>
#include <wx/itemid.h>

#include <type_traits>

// A data-tree item as the model keeps it: the value of the toolkit's tree
// item id without the tree control, whose header is a window header. The
// tree's item id is made from it and into it where the tree takes one.
class TreeItemHandle : public wxItemId<void*> {
 public:
  TreeItemHandle() = default;
  TreeItemHandle(const wxItemId<void*>& item) : wxItemId<void*>(item) {}

  template <typename Id, typename = std::enable_if_t<std::is_base_of_v<wxItemId<void*>, Id> &&
                                                     std::is_constructible_v<Id, void*>>>
  operator Id() const {
    return Id(GetID());
  }
};

// What a data-tree item stands for. The tree popup finds what to run for
// each kind in one table (app/Stravik2FrameCommands.cpp).
enum class TreeKind { Well, Log, Zone, Package, Template };

struct TreeLink {
  TreeLink() = default;
  TreeLink(const TreeItemHandle& linkItem, TreeKind linkKind, int linkObjectId)
      : item(linkItem), kind(linkKind), objectId(linkObjectId) {}

  TreeItemHandle item;
  TreeKind kind = TreeKind::Well;
  int objectId = -1;
};
