#include "CurveAxisGrid.h"

// The coarse layer's label font is one point larger, as a file that names
// no font size reads it.
CurveAxisGrid::CurveAxisGrid() { Macro.FontSize = 9; }
