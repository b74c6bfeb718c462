// The items of one completion package that share a tool Z-order.
#pragma once

#include <vector>

struct ZOrderGroup {
  // Positions in the package's items, ascending.
  std::vector<int> itemIndexes;
  int zOrder = 0;
};
