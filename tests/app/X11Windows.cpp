// Kept apart from the other tests: the X11 header defines many plain macros.
// The library is loaded at run time, as the toolkit already uses it.
#include "X11Windows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace x11windows {
namespace {

// Pointers to the Xlib calls used here, all null until Load resolves them from the library loaded
// at run time.
struct XLib {
  decltype(&XOpenDisplay) openDisplay = nullptr;
  decltype(&XCloseDisplay) closeDisplay = nullptr;
  decltype(&XDefaultRootWindow) defaultRootWindow = nullptr;
  decltype(&XQueryTree) queryTree = nullptr;
  decltype(&XFetchName) fetchName = nullptr;
  decltype(&XFree) free = nullptr;
  decltype(&XGetWindowAttributes) getWindowAttributes = nullptr;
  decltype(&XInternAtom) internAtom = nullptr;
  decltype(&XSendEvent) sendEvent = nullptr;
  decltype(&XFlush) flush = nullptr;
  decltype(&XGetWindowProperty) getWindowProperty = nullptr;

  bool Load() {
    // RTLD_LOCAL keeps the library's symbols out of the global namespace; the handle is never
    // closed, so the pointers stay valid for the rest of the process.
    void* lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return false;
    openDisplay = reinterpret_cast<decltype(openDisplay)>(dlsym(lib, "XOpenDisplay"));
    closeDisplay = reinterpret_cast<decltype(closeDisplay)>(dlsym(lib, "XCloseDisplay"));
    defaultRootWindow =
        reinterpret_cast<decltype(defaultRootWindow)>(dlsym(lib, "XDefaultRootWindow"));
    queryTree = reinterpret_cast<decltype(queryTree)>(dlsym(lib, "XQueryTree"));
    fetchName = reinterpret_cast<decltype(fetchName)>(dlsym(lib, "XFetchName"));
    free = reinterpret_cast<decltype(free)>(dlsym(lib, "XFree"));
    getWindowAttributes =
        reinterpret_cast<decltype(getWindowAttributes)>(dlsym(lib, "XGetWindowAttributes"));
    internAtom = reinterpret_cast<decltype(internAtom)>(dlsym(lib, "XInternAtom"));
    sendEvent = reinterpret_cast<decltype(sendEvent)>(dlsym(lib, "XSendEvent"));
    flush = reinterpret_cast<decltype(flush)>(dlsym(lib, "XFlush"));
    getWindowProperty =
        reinterpret_cast<decltype(getWindowProperty)>(dlsym(lib, "XGetWindowProperty"));
    // True only when every call was found; when some are missing, the ones found stay set.
    return openDisplay && closeDisplay && defaultRootWindow && queryTree && fetchName && free &&
           getWindowAttributes && internAtom && sendEvent && flush && getWindowProperty;
  }
};

// The function-local statics make Load run once, on the first call; callers test openDisplay to
// see whether the library could be opened.
const XLib& Lib() {
  static XLib lib;
  static const bool loaded = lib.Load();
  (void)loaded;
  return lib;
}

// The 32-bit values of a window's property, at most limit of them; none
// when the window has no such property.
std::vector<long> PropertyValues(Display* display, Window window, const char* name, long limit) {
  const XLib& x = Lib();
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, remaining = 0;
  unsigned char* data = nullptr;
  std::vector<long> values;
  // Asks for at most limit 32-bit items from the start of the property without deleting it; the
  // data is kept only when its format is 32, for which Xlib hands the items back as longs.
  if (x.getWindowProperty(display, window, x.internAtom(display, name, False), 0, limit, False,
                          AnyPropertyType, &type, &format, &items, &remaining, &data) == Success &&
      data && format == 32)
    values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + items);
  // Whatever Xlib returned is freed, even when its format did not match.
  if (data) x.free(data);
  return values;
}

// The process that owns the window, as the toolkit records it; 0 if unknown.
long WindowPid(Display* display, Window window) {
  // At most one value is read; anything but exactly one gives 0.
  const std::vector<long> pid = PropertyValues(display, window, "_NET_WM_PID", 1);
  return pid.size() == 1 ? pid[0] : 0;
}

// The first mapped child of the root with this title, size and owner, or 0.
Window FindWindow(Display* display, const std::string& title, int minWidth, int minHeight,
                  long pid) {
  // Only direct children of the root are searched, in the order XQueryTree returns them.
  const XLib& x = Lib();
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!x.queryTree(display, x.defaultRootWindow(display), &root, &parent, &children, &count))
    return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    // Children without a name are skipped; a name is freed right after it is compared.
    if (!x.fetchName(display, children[i], &name) || !name) continue;
    const bool sameTitle = title == name;
    x.free(name);
    XWindowAttributes attributes;
    // The owner is compared exactly, so a window without _NET_WM_PID, read as 0, matches only a
    // pid of 0.
    if (sameTitle && x.getWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable && attributes.width >= minWidth &&
        attributes.height >= minHeight && WindowPid(display, children[i]) == pid)
      found = children[i];
  }
  // The children array from XQueryTree is freed on every path that got this far.
  if (children) x.free(children);
  return found;
}

// Whether the window says it is a tooltip.
bool IsTooltip(Display* display, Window window) {
  // The window's types are read, up to 16, and searched for the tooltip atom.
  const long wanted =
      static_cast<long>(Lib().internAtom(display, "_NET_WM_WINDOW_TYPE_TOOLTIP", False));
  const std::vector<long> types = PropertyValues(display, window, "_NET_WM_WINDOW_TYPE", 16);
  return std::find(types.begin(), types.end(), wanted) != types.end();
}

}  // namespace

// Opens its own display connection, takes the first viewable tooltip among the root's direct
// children whose owner is pid or unknown, and closes the connection; place is written only when
// one is found.
bool ShownTooltip(long pid, Rect* place) {
  const XLib& x = Lib();
  if (!x.openDisplay) return false;
  Display* display = x.openDisplay(nullptr);
  if (!display) return false;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  bool found = false;
  if (x.queryTree(display, x.defaultRootWindow(display), &root, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count && !found; ++i) {
      XWindowAttributes attributes;
      if (!x.getWindowAttributes(display, children[i], &attributes) ||
          attributes.map_state != IsViewable || !IsTooltip(display, children[i]))
        continue;
      const long owner = WindowPid(display, children[i]);
      // An owner of 0 means the window records no process, and such a tooltip is accepted as well.
      if (owner != 0 && owner != pid) continue;
      *place = {attributes.x, attributes.y, attributes.width, attributes.height};
      found = true;
    }
  }
  if (children) x.free(children);
  x.closeDisplay(display);
  return found;
}

// Opens a connection, looks for a matching window and closes the connection again, so each call
// sees the current windows.
bool HasWindow(const std::string& title, int minWidth, int minHeight, long pid) {
  const XLib& x = Lib();
  if (!x.openDisplay) return false;
  Display* display = x.openDisplay(nullptr);
  if (!display) return false;
  const bool found = FindWindow(display, title, minWidth, minHeight, pid) != 0;
  x.closeDisplay(display);
  return found;
}

// Size limits of 0 let a window of any size match; place gets its position and size only when the
// window is found and its attributes can be read.
bool WindowPlace(const std::string& title, long pid, Rect* place) {
  const XLib& x = Lib();
  if (!x.openDisplay) return false;
  Display* display = x.openDisplay(nullptr);
  if (!display) return false;
  const Window window = FindWindow(display, title, 0, 0, pid);
  XWindowAttributes attributes;
  const bool found = window && x.getWindowAttributes(display, window, &attributes);
  if (found) *place = {attributes.x, attributes.y, attributes.width, attributes.height};
  x.closeDisplay(display);
  return found;
}

// Asks the matching window to close by sending it WM_DELETE_WINDOW through WM_PROTOCOLS; the
// result tells only that a window was found, not that it closed.
bool RequestClose(const std::string& title, int minWidth, int minHeight, long pid) {
  const XLib& x = Lib();
  if (!x.openDisplay) return false;
  Display* display = x.openDisplay(nullptr);
  if (!display) return false;
  const Window window = FindWindow(display, title, minWidth, minHeight, pid);
  if (window) {
    XEvent event;
    // The event is zeroed so every field not set below is 0.
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = x.internAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(x.internAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    x.sendEvent(display, window, False, NoEventMask, &event);
    // The flush sends the event before the connection is closed.
    x.flush(display);
  }
  x.closeDisplay(display);
  return window != 0;
}

}  // namespace x11windows
