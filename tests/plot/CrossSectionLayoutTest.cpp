// The section's geometry: depth to y, column positions, the section height
// and the flattening shifts, with the worked numbers of the layout.
#include <gtest/gtest.h>

#include "CrossSectionLayout.h"

TEST(CrossSectionLayout, DepthToY) {
  struct Case {
    double depth, top, bottom, posY, height, y;
  } const cases[] = {
      {1000, 0, 2500, 100, 1250, 600},
      {1000, 500, 3000, 100, 1250, 350},
      {0, 0, 2500, 100, 1250, 100},
      {2500, 0, 2500, 100, 1250, 1350},
      {-100, 0, 1000, 100, 250, 75},   // above the range: above the tracks
      {700, 300, 300, 100, 500, 100},  // an empty range puts every depth at PosY
      {kNullDepth, 0, 1000, 100, 250, kMissingY},
  };
  // Each expected y is PosY plus height times the depth's fraction of the range, so 1000 in
  // 500..3000 gives 100 + 1250 × 500 / 2500 = 350; a null depth yields kMissingY rather than a
  // position.
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(CrossSectionDepthToY(c.depth, c.top, c.bottom, c.posY, c.height), c.y)
        << c.depth << " in " << c.top << ".." << c.bottom;
}

TEST(CrossSectionLayout, ColumnPositions) {
  double total = -1;
  // Each column starts 30 past the previous one's end (20 + 400 + 30 = 450, 450 + 300 + 30 = 780),
  // and total is the last end plus 10; no widths give a total of 0.
  EXPECT_EQ(ColumnPositions({400, 300, 500}, 20, total), (std::vector<double>{20, 450, 780}));
  EXPECT_EQ(total, 1290);
  EXPECT_EQ(ColumnPositions({250}, 20, total), (std::vector<double>{20}));
  EXPECT_EQ(total, 280);
  EXPECT_TRUE(ColumnPositions({}, 20, total).empty());
  EXPECT_EQ(total, 0);
}

TEST(CrossSectionLayout, SectionHeight) {
  // Height is the largest PosY + height + shift plus 110: 100 + 500 + 40 + 110 = 750; no columns
  // give 10.
  EXPECT_EQ(SectionHeight({ColumnExtent(500, 100, 0), ColumnExtent(500, 100, 40)}), 750);
  EXPECT_EQ(SectionHeight({ColumnExtent(250, 100, 0)}), 460);
  EXPECT_EQ(SectionHeight({}), 10);
}

TEST(CrossSectionLayout, FlatteningShifts) {
  struct Case {
    const char* what;
    std::vector<double> ys, shifts;
  } const cases[] = {
      {"lowest keeps its place", {600, 350}, {0, 250}},
      {"three columns", {200, 175, 260}, {60, 85, 0}},
      {"a missing depth stays", {300, kMissingY, 200}, {0, 0, 100}},
      {"only one has the depth", {300, kMissingY}, {0, 0}},
      {"none has it", {kMissingY, kMissingY}, {0, 0}},
      {"no columns", {}, {}},
  };
  // Each shift moves a column's y down to the largest y present (260 − 175 = 85); missing depths
  // stay at 0, and fewer than two present depths move nothing.
  for (const Case& c : cases) EXPECT_EQ(FlatteningShifts(c.ys), c.shifts) << c.what;
}

TEST(CrossSectionLayout, ShiftFits) {
  // Shifts up to 32767 pass; larger, infinite or NaN values are rejected.
  EXPECT_TRUE(ShiftFits(0));
  EXPECT_TRUE(ShiftFits(32767));
  EXPECT_FALSE(ShiftFits(32768));
  EXPECT_FALSE(ShiftFits(2.5e8));
  EXPECT_FALSE(ShiftFits(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(ShiftFits(std::numeric_limits<double>::quiet_NaN()));
}
