// The colours given to new curves and zones, and the blank tool picture.
#pragma once

#include <wx/image.h>
#include <wx/string.h>

// A random colour, written as the project's files write colours.
wxString RandomColourString();
// A random colour, in the same form, that stands out on white: its contrast
// with white is at least 3 to 1.
wxString ContrastingColourString();
// A white picture of 100 by 100 pixels.
wxImage CreateBlankImage();
