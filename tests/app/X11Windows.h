// Finding and closing the program's windows on the test's X display, the way
// a window manager would, without a window manager.
#pragma once

#include <string>

namespace x11windows {
// True when a mapped top-level window of the process pid has this title and
// at least this size.
bool HasWindow(const std::string& title, int minWidth, int minHeight, long pid);
// Sends the close request of the window protocol to that window; false when
// no such window exists.
bool RequestClose(const std::string& title, int minWidth, int minHeight, long pid);

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};
// The place of the mapped top-level window of the process pid with this
// title; false when none is shown.
bool WindowPlace(const std::string& title, long pid, Rect* place);
// The place of a shown tooltip of the process pid (a window the toolkit
// marks as one); false when none is shown.
bool ShownTooltip(long pid, Rect* place);
}  // namespace x11windows
