// Kept apart from the tests: the X11 header defines many plain macros. The
// library is already loaded by the toolkit; its functions are looked up.
#include "ScreenPixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <cstdlib>

namespace screenpixels {

wxImage Grab(const wxRect& rect) {
  // Each X function is looked up once, on the first call, among the libraries already loaded; one
  // that is not found stays null for every later call.
  static const auto open =
      reinterpret_cast<decltype(&XOpenDisplay)>(dlsym(RTLD_DEFAULT, "XOpenDisplay"));
  static const auto root =
      reinterpret_cast<decltype(&XDefaultRootWindow)>(dlsym(RTLD_DEFAULT, "XDefaultRootWindow"));
  static const auto getImage =
      reinterpret_cast<decltype(&XGetImage)>(dlsym(RTLD_DEFAULT, "XGetImage"));
  // The connection is opened once on the default display and kept for the process; if it fails,
  // every call returns an empty image.
  static Display* display = open ? open(nullptr) : nullptr;
  if (!display || !root || !getImage || rect.IsEmpty()) return wxImage();
  XImage* shot =
      getImage(display, root(display), rect.x, rect.y, rect.width, rect.height, AllPlanes, ZPixmap);
  if (!shot) return wxImage();
  wxImage image(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    for (int x = 0; x < rect.width; ++x) {
      const unsigned long pixel = XGetPixel(shot, x, y);
      // The pixel is split into red, green and blue from bits 16–23, 8–15 and 0–7, so 0xFF8000
      // gives 255, 128 and 0.
      image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
  }
  XDestroyImage(shot);
  return image;
}

// It walks a's size, so b must be at least as large; a channel that differs by 26 counts the
// pixel, one that differs by 25 does not.
int Differing(const wxImage& a, const wxImage& b) {
  int count = 0;
  for (int y = 0; y < a.GetHeight(); ++y)
    for (int x = 0; x < a.GetWidth(); ++x)
      if (std::abs(a.GetRed(x, y) - b.GetRed(x, y)) > 25 ||
          std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)) > 25 ||
          std::abs(a.GetBlue(x, y) - b.GetBlue(x, y)) > 25)
        ++count;
  return count;
}

}  // namespace screenpixels
