// The geometry of a cross section as plain functions: where a depth lies in a
// column, where the columns stand, how high the section is and how far each
// column moves to flatten it.
#pragma once

#include <wx/string.h>

#include <vector>

#include "ZoneDepth.h"

// The y of a depth that a column does not have (a missing zone depth).
constexpr double kMissingY = -1234567890.1234567;

// Plot-image y of a depth in a column drawn from depthTop to depthBottom over
// height pixels starting at posY; kMissingY for the null depth.
double CrossSectionDepthToY(double depth, double depthTop, double depthBottom, double posY,
                            double height);

// Left edges of columns of the given template widths, each leftOffset right
// of the previous column's right edge (its width + 10), the first at
// leftOffset. totalWidth receives the right edge of the last one, 0 without
// columns.
std::vector<double> ColumnPositions(const std::vector<double>& widths, double leftOffset,
                                    double& totalWidth);

// The bottom edge of a column image: its plot height, PosY and margins, moved
// down by its shift.
double ColumnExtent(double height, double posY, double yShift);
// Height of a section whose columns end at these extents: 10 below the
// lowest, 10 without columns.
double SectionHeight(const std::vector<double>& extents);

// Downward shifts that bring the given y of every column to one height, the
// lowest of them. A column whose y is kMissingY keeps its place (shift 0);
// when every y is missing nothing moves.
std::vector<double> FlatteningShifts(const std::vector<double>& ys);

// Whether a shift keeps a column within the largest bitmap that can be drawn.
bool ShiftFits(double shift);
