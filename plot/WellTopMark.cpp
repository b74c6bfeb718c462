/*
 * Tells whether a mark has a real, finite depth.
 */
#include "WellTopMark.h"

#include <cmath>

bool WellTopMark::HasDepth() const { return depth != kNullDepth && std::isfinite(depth); }
