/*
 * Tests the Well model: a well made with or without coordinates gets its own id, empty logs and
 * packages and an unset tree item, and a copy keeps the id; log and package lookups give a
 * position or -1.
 */
#include <gtest/gtest.h>

#include "Well.h"

TEST(WellModel, ConstructorsGiveNewIdsAndCoordinates) {
  const Well plain("W1");
  const Well placed("W2", 1500.25, -20.5);
  EXPECT_EQ(plain.GetName(), "W1");
  // A well made from a name alone sits at (0, 0).
  EXPECT_EQ(plain.GetXY(), std::make_pair(0.0, 0.0));
  EXPECT_EQ(placed.GetXY(), std::make_pair(1500.25, -20.5));
  EXPECT_NE(plain.GetID(), placed.GetID());
  EXPECT_TRUE(plain.logs.empty());
  EXPECT_TRUE(plain.packages.empty());
  EXPECT_FALSE(plain.treeItem.IsOk());
  // A copy is the same well: same id.
  const Well copy = placed;
  EXPECT_EQ(copy.GetID(), placed.GetID());
}

TEST(WellModel, LogAndPackageLookupsByIdAndPosition) {
  Well well("W1");
  well.logs.push_back(LasLog());
  well.logs.push_back(LasLog());
  well.packages.push_back(CompPackage());
  const int secondLog = well.logs[1].GetID();
  const int package = well.packages[0].GetID();

  EXPECT_EQ(well.FindLogById(secondLog), 1);
  // A package's id matches no log, so the log lookup gives -1.
  EXPECT_EQ(well.FindLogById(package), -1);
  EXPECT_EQ(well.FindPackageById(package), 0);
  EXPECT_EQ(well.FindPackageById(secondLog), -1);
  // Only positions 0 to size - 1 are valid; the others, INT_MAX too, are rejected.
  for (int position : {-1, 2, INT_MAX}) EXPECT_FALSE(well.IsValidLogIndex(position)) << position;
  for (int position : {0, 1}) EXPECT_TRUE(well.IsValidLogIndex(position)) << position;
}
