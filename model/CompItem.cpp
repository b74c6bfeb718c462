/*
 * Fills a completion item from a tool record, keeping a copy of the record and its database id.
 */
#include "CompItem.h"

#include "function.h"

CompItem::CompItem() : id(NewID()) {}

void CompItem::Set(const wxString& itemName, const Tool& newTool, double topDepth,
                   double bottomDepth) {
  name = itemName;
  SetTool(newTool);
  top = topDepth;
  bottom = bottomDepth;
}

void CompItem::SetTool(const Tool& newTool) {
  toolId = newTool.id;
  tool = newTool;
}
