#include "PolylineReducer.h"

#include <algorithm>

namespace {
// Far enough outside any bitmap, and inside the range the drawing library
// can hold.
constexpr double kFarPixel = 1e6;

double Clamp(double v) { return std::max(-kFarPixel, std::min(kFarPixel, v)); }
}  // namespace

PolylineReducer::PolylineReducer(double top, double bottom, double rowHeight)
    : top(top),
      bottom(bottom),
      rowHeight(rowHeight > 0 && std::isfinite(rowHeight) ? rowHeight : 1.0) {}

void PolylineReducer::Keep(double x, double y) {
  piece.x.push_back(Clamp(x));
  piece.y.push_back(Clamp(y));
}

void PolylineReducer::FlushRun() {
  if (!inRun) return;
  if (minAt == maxAt) {
    Keep(minX, minY);
  } else if (minAt < maxAt) {
    Keep(minX, minY);
    Keep(maxX, maxY);
  } else {
    Keep(maxX, maxY);
    Keep(minX, minY);
  }
  inRun = false;
}

void PolylineReducer::Settle(int nextSide) {
  const int side = pendingSide;
  if (side != 0) {
    // A point outside is kept only where the line crosses into or out of
    // its side.
    const bool needed = (previousSide != kNoSide && previousSide != side) ||
                        (nextSide != kNoSide && nextSide != side);
    if (needed) {
      FlushRun();
      Keep(pendingX, pendingY);
    }
  } else {
    const long row = static_cast<long>(std::floor(pendingY / rowHeight));
    if (inRun && row == rowKey) {
      if (pendingX < minX) {
        minX = pendingX;
        minY = pendingY;
        minAt = at;
      }
      if (pendingX > maxX) {
        maxX = pendingX;
        maxY = pendingY;
        maxAt = at;
      }
    } else {
      FlushRun();
      inRun = true;
      rowKey = row;
      minX = maxX = pendingX;
      minY = maxY = pendingY;
      minAt = maxAt = at;
    }
  }
  previousSide = side;
  ++at;
}

void PolylineReducer::EndPiece() {
  if (pending) Settle(kNoSide);
  pending = false;
  FlushRun();
  previousSide = kNoSide;
  // A piece wholly above or below keeps no point at all.
  if (!piece.x.empty()) pieces.push_back(std::move(piece));
  piece = Polyline();
}

std::vector<Polyline> PolylineReducer::Finish() {
  EndPiece();
  std::vector<Polyline> done;
  done.swap(pieces);
  return done;
}
