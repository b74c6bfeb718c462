#include "WellTopMark.h"

#include <cmath>

bool WellTopMark::HasDepth() const { return depth != -999.25 && std::isfinite(depth); }
