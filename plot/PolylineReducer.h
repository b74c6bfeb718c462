// A polyline reduced to what can be seen, point by point (ReducePolyline
// over vectors): a renderer feeds it the samples of a log where they lie,
// so a curve of millions of rows is drawn without copying them.
#pragma once

#include <cmath>
#include <vector>

#include "PlotFunctions.h"

class PolylineReducer {
 public:
  // Rows wholly above top or below bottom are cut to the ends of their
  // runs; a row is rowHeight units of y high.
  PolylineReducer(double top, double bottom, double rowHeight = 1.0);

  // The next point; one with a coordinate that is not finite ends a piece.
  void Add(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
      EndPiece();
      return;
    }
    const int side = y < top ? -1 : (y > bottom ? 1 : 0);
    if (pending) Settle(side);
    pendingX = x;
    pendingY = y;
    pendingSide = side;
    pending = true;
  }

  // The pieces, each of at least one point; the reducer starts afresh.
  std::vector<Polyline> Finish();

 private:
  // The side of a point that is not there.
  static constexpr int kNoSide = 2;

  // Decides on the pending point, now that the side of the next is known.
  void Settle(int nextSide);
  void EndPiece();
  void FlushRun();
  void Keep(double x, double y);

  double top, bottom, rowHeight;
  std::vector<Polyline> pieces;
  Polyline piece;
  // A point is kept or dropped once the next one is seen.
  bool pending = false;
  double pendingX = 0, pendingY = 0;
  int pendingSide = 0, previousSide = kNoSide;
  // The run of inside points in one pixel row: its leftmost and rightmost
  // points, and their places in the piece to keep them in order.
  bool inRun = false;
  long rowKey = 0;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  unsigned long minAt = 0, maxAt = 0, at = 0;
};
