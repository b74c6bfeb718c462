// The line styles a zone or a curve stores as a code (0 to 4), as pens.
#pragma once

#include <wx/pen.h>

// Pen style of a stored line-style code; unknown codes draw solid.
wxPenStyle PenStyleFromCode(int code);
