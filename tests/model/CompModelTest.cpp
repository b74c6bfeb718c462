/*
 * Tests the well-completion model: the starting values an empty CompPackage reports, grouping of
 * items by z-order, z-order, outer-diameter and depth bounds, item removal by id, fresh ids from
 * constructors, the copying done by CompItem::Set and SetTool, and image sharing between copied
 * tools. Small helpers build tools, items and packages so each test varies only the fields it
 * checks.
 */
#include <gtest/gtest.h>
#include <wx/image.h>

#include <vector>

#include "CompPackage.h"

namespace {

Tool MakeTool(const wxString& name, int zOrder, double od) {
  Tool tool;
  tool.name = name;
  tool.zOrder = zOrder;
  tool.outerDiameter = od;
  return tool;
}

// Set takes the tool by value into the item, so each item holds its own Tool copy and its toolId
// comes from that tool.
CompItem MakeItem(const Tool& tool, double top, double bottom) {
  CompItem item;
  item.Set("item", tool, top, bottom);
  return item;
}

// Items are pushed in the given order, so item index i has zOrders[i]; every item spans depth 0 to
// 1 with an outer diameter of 1.
CompPackage PackageWithZOrders(const std::vector<int>& zOrders) {
  CompPackage package;
  for (int zOrder : zOrders) package.items.push_back(MakeItem(MakeTool("t", zOrder, 1), 0, 1));
  return package;
}

// Fills all 16 pixels with the given red and zero green and blue, so images made with different
// red values are told apart by IsSameAs and GetRed.
wxImage SolidImage(unsigned char red) {
  wxImage image(4, 4);
  image.SetRGB(wxRect(0, 0, 4, 4), red, 0, 0);
  return image;
}

}  // namespace

TEST(CompModel, EmptyPackageGivesTheStartingValues) {
  const CompPackage package;
  EXPECT_EQ(package.GetMaxZOrder(), -1);
  EXPECT_EQ(package.GetMinZOrder(), 999999);
  EXPECT_EQ(package.GetMaxOD(), -1.0);
  EXPECT_EQ(package.GetTopDepth(), 1e9);
  EXPECT_EQ(package.GetBottomDepth(), -1e8);
  EXPECT_TRUE(package.GroupByZOrder().empty());
  EXPECT_FALSE(package.date.IsValid());
  EXPECT_TRUE(package.name.empty());
}

TEST(CompModel, GroupByZOrderDrawsLowestFirst) {
  struct Case {
    std::vector<int> zOrders;
    std::vector<std::pair<int, std::vector<int>>> groups;
  };
  // Groups are expected in ascending z-order, each listing its item indexes in insertion order;
  // for example {2, 0, 2, 1} gives 0 with {1}, 1 with {3} and 2 with {0, 2}.
  const std::vector<Case> cases = {
      {{2, 0, 2, 1}, {{0, {1}}, {1, {3}}, {2, {0, 2}}}},
      {{-5, -3}, {{-5, {0}}, {-3, {1}}}},
      {{3, 3, 3}, {{3, {0, 1, 2}}}},
      {{1, -1, 0, -1, 1}, {{-1, {1, 3}}, {0, {2}}, {1, {0, 4}}}},
  };
  for (const Case& c : cases) {
    const std::vector<ZOrderGroup> groups = PackageWithZOrders(c.zOrders).GroupByZOrder();
    ASSERT_EQ(groups.size(), c.groups.size());
    for (size_t g = 0; g < groups.size(); ++g) {
      EXPECT_EQ(groups[g].zOrder, c.groups[g].first);
      EXPECT_EQ(groups[g].itemIndexes, c.groups[g].second);
    }
  }
}

TEST(CompModel, ZOrderBoundsKeepTheirStartingValues) {
  // The maximum starts at -1, so z-orders all below -1 leave it there while the minimum falls to
  // -5.
  const CompPackage belowMinusOne = PackageWithZOrders({-5, -3});
  EXPECT_EQ(belowMinusOne.GetMaxZOrder(), -1);
  EXPECT_EQ(belowMinusOne.GetMinZOrder(), -5);
  const CompPackage mixed = PackageWithZOrders({4, 1, 7});
  EXPECT_EQ(mixed.GetMaxZOrder(), 7);
  EXPECT_EQ(mixed.GetMinZOrder(), 1);
}

TEST(CompModel, MaxODReadsTheItemsOwnToolCopies) {
  CompPackage package;
  package.items.push_back(MakeItem(MakeTool("casing", 1, 7.0), 0, 100));
  package.items.push_back(MakeItem(MakeTool("packer", 4, 5.875), 50, 52));
  package.items.push_back(MakeItem(MakeTool("perforation", 5, 10.0), 80, 90));
  EXPECT_EQ(package.GetMaxOD(), 10.0);
  package.items[2].tool.outerDiameter = 2.0;
  // Lowering items[2].tool after the push drops the result from 10 to the casing's 7, so GetMaxOD
  // reads the item's own tool copy.
  EXPECT_EQ(package.GetMaxOD(), 7.0);
}

TEST(CompModel, DepthExtentLooksAtBothEndsOfEveryItem) {
  struct Case {
    std::vector<std::pair<double, double>> intervals;  // top, bottom
    double top, bottom;
  };
  // Top is the least of both ends of every item and bottom the greatest, starting from 1e9 and
  // -1e8; for {350, 300} and {120, 140} that gives 120 and 350, and an item at 2e9 to 3e9 leaves
  // top at 1e9.
  const std::vector<Case> cases = {
      {{{100, 200}, {150, 180}}, 100, 200},
      // Top deeper than bottom.
      {{{350, 300}, {120, 140}}, 120, 350},
      {{{-20, 10}}, -20, 10},
      // Beyond the starting values the starting values win.
      {{{2e9, 3e9}}, 1e9, 3e9},
      {{{-3e8, -2e8}}, -3e8, -1e8},
  };
  for (const Case& c : cases) {
    CompPackage package;
    for (const auto& interval : c.intervals)
      package.items.push_back(MakeItem(Tool(), interval.first, interval.second));
    EXPECT_EQ(package.GetTopDepth(), c.top);
    EXPECT_EQ(package.GetBottomDepth(), c.bottom);
  }
}

TEST(CompModel, RemoveItemRemovesTheFirstMatchOnly) {
  CompPackage package;
  for (int i = 0; i < 3; ++i) package.items.push_back(MakeItem(Tool(), i, i + 1));
  const int first = package.items[0].id;
  const int third = package.items[2].id;

  package.RemoveItem(-12345);
  // An id that no item has leaves all three items in place.
  ASSERT_EQ(package.items.size(), 3u);

  package.RemoveItem(package.items[1].id);
  ASSERT_EQ(package.items.size(), 2u);
  // Removing the middle item keeps the other two in their order.
  EXPECT_EQ(package.items[0].id, first);
  EXPECT_EQ(package.items[1].id, third);
}

TEST(CompModel, ConstructorsHandOutFreshIds) {
  const CompItem a;
  const CompItem b;
  // Each default construction hands out a new id, and an item's id differs from its tool's id.
  EXPECT_NE(a.id, a.tool.id);
  EXPECT_NE(a.id, b.id);
  EXPECT_NE(a.tool.id, b.tool.id);
  EXPECT_TRUE(a.name.empty());
  EXPECT_FALSE(a.tool.picture.IsOk());
  const CompPackage p;
  const CompPackage q;
  EXPECT_NE(p.GetID(), q.GetID());
}

TEST(CompModel, SetCopiesEveryToolField) {
  Tool tool = MakeTool("Packer", 4, 5.875);
  tool.pictureId = 77;
  tool.pictureIndex = 3;
  tool.number = 9;
  tool.centered = true;
  tool.innerDiameter = 2.441;
  tool.SetImage(SolidImage(200));

  CompItem item;
  item.Set("Upper packer", tool, 1500.5, 1502.25);
  EXPECT_EQ(item.GetName(), "Upper packer");
  EXPECT_EQ(item.toolId, tool.id);
  EXPECT_EQ(item.top, 1500.5);
  EXPECT_EQ(item.bottom, 1502.25);
  const Tool copy = item.GetTool();
  EXPECT_EQ(copy.id, tool.id);
  EXPECT_EQ(copy.GetName(), "Packer");
  EXPECT_EQ(copy.zOrder, 4);
  EXPECT_EQ(copy.pictureId, 77);
  EXPECT_EQ(copy.pictureIndex, 3);
  EXPECT_EQ(copy.number, 9);
  EXPECT_TRUE(copy.centered);
  EXPECT_EQ(copy.outerDiameter, 5.875);
  EXPECT_EQ(copy.innerDiameter, 2.441);
  EXPECT_TRUE(copy.GetImage().IsSameAs(tool.GetImage()));

  const Tool other = MakeTool("Nipple", 3, 3.668);
  // SetTool replaces the tool copy and toolId together.
  item.SetTool(other);
  EXPECT_EQ(item.toolId, other.id);
  EXPECT_EQ(item.tool.name, "Nipple");
}

TEST(CompModel, CopiesSharePicturesUntilOneIsReplaced) {
  Tool tool;
  tool.SetImage(SolidImage(10));
  CompItem item;
  item.SetTool(tool);
  CompPackage package;
  package.items.push_back(item);
  // The package copy is taken before the item's image is replaced below.
  const CompPackage packageCopy = package;

  Tool toolCopy = tool;
  EXPECT_TRUE(toolCopy.GetImage().IsSameAs(tool.GetImage()));
  // Replacing the image on one copy leaves the original with its red value of 10.
  toolCopy.SetImage(SolidImage(250));
  EXPECT_FALSE(toolCopy.GetImage().IsSameAs(tool.GetImage()));
  EXPECT_EQ(tool.GetImage().GetRed(0, 0), 10);

  package.items[0].tool.SetImage(SolidImage(250));
  // Replacing the image in package leaves packageCopy still sharing the first image.
  EXPECT_TRUE(packageCopy.items[0].tool.GetImage().IsSameAs(tool.GetImage()));
}
