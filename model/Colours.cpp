#include "Colours.h"

#include <cmath>
#include <cstdlib>

#include "Numbers.h"

wxString RandomColourString() {
  const int red = rand() % 255;
  const int green = rand() % 255;
  const int blue = rand() % 255;
  return "rgb(" + IntToString(red) + "," + IntToString(green) + "," + IntToString(blue) + ")";
}

namespace {

// The relative luminance of an sRGB colour, 0 for black to 1 for white.
double Luminance(int red, int green, int blue) {
  auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

}  // namespace

wxString ContrastingColourString() {
  // Drawn as RandomColourString draws; a colour too light to see on white
  // (contrast below 3 to 1) is drawn again.
  for (;;) {
    const int red = rand() % 255;
    const int green = rand() % 255;
    const int blue = rand() % 255;
    if ((1.05) / (Luminance(red, green, blue) + 0.05) >= 3.0)
      return "rgb(" + IntToString(red) + "," + IntToString(green) + "," + IntToString(blue) + ")";
  }
}

wxImage CreateBlankImage() {
  wxImage image(100, 100, false);
  image.SetRGB(wxRect(0, 0, 100, 100), 255, 255, 255);
  return image;
}
