// The pixels the display shows now, read from the X server: the toolkit's
// screen DC keeps giving back what it read the first time.
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

namespace screenpixels {
// The screen's pixels in rect; an empty image when they cannot be read.
wxImage Grab(const wxRect& rect);
// The pixels of two pictures of one size that differ by more than a tenth
// in any colour: what two controls drawn alike may still differ by in
// their anti-aliasing is less.
int Differing(const wxImage& a, const wxImage& b);
}  // namespace screenpixels
