#include "CompPackage.h"

#include <algorithm>

#include "function.h"

CompPackage::CompPackage() : id(NewID()) {}

void CompPackage::RemoveItem(int itemId) {
  auto found = std::find_if(items.begin(), items.end(),
                            [itemId](const CompItem& item) { return item.id == itemId; });
  if (found != items.end()) items.erase(found);
}

int CompPackage::GetMaxZOrder() const {
  int result = -1;
  for (const CompItem& item : items) result = std::max(result, item.tool.zOrder);
  return result;
}

int CompPackage::GetMinZOrder() const {
  int result = 999999;
  for (const CompItem& item : items) result = std::min(result, item.tool.zOrder);
  return result;
}

double CompPackage::GetMaxOD() const {
  double result = -1.0;
  for (const CompItem& item : items)
    if (item.tool.outerDiameter > result) result = item.tool.outerDiameter;
  return result;
}

double CompPackage::GetTopDepth() const {
  double result = 1e9;
  for (const CompItem& item : items) {
    if (item.bottom < result) result = item.bottom;
    if (item.top < result) result = item.top;
  }
  return result;
}

double CompPackage::GetBottomDepth() const {
  double result = -1e8;
  for (const CompItem& item : items) {
    if (item.bottom > result) result = item.bottom;
    if (item.top > result) result = item.top;
  }
  return result;
}

std::vector<ZOrderGroup> CompPackage::GroupByZOrder() const {
  std::vector<ZOrderGroup> groups;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const int zOrder = items[i].tool.zOrder;
    auto group = std::find_if(groups.begin(), groups.end(),
                              [zOrder](const ZOrderGroup& g) { return g.zOrder == zOrder; });
    if (group != groups.end()) {
      group->itemIndexes.push_back(i);
    } else {
      ZOrderGroup added;
      added.itemIndexes.push_back(i);
      added.zOrder = zOrder;
      groups.push_back(added);
    }
  }
  std::sort(groups.begin(), groups.end(),
            [](const ZOrderGroup& a, const ZOrderGroup& b) { return a.zOrder < b.zOrder; });
  return groups;
}
