// A user's pointer and keys on the test display, through the toolkit's
// input simulator, for suites named *OnScreen* (they run alone: the pointer
// and the keyboard focus belong to the whole display).
#pragma once

#include <dlfcn.h>
#include <wx/time.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/vlbox.h>

#include <functional>

#include "ListChoice.h"

namespace testsupport {

// Lets the toolkit and the display server take and answer what was sent.
inline void Settle(int rounds = 20) {
  for (int i = 0; i < rounds; ++i) {
    wxYield();
    wxMilliSleep(10);
  }
}

// Runs the event loop until done() holds or five seconds have passed. The
// window manager answers a resize in its own time, and a scrolled window
// lays itself out again once its scroll bar comes or goes: on a loaded
// machine that is more than a few passes of the loop.
inline bool WaitUntil(const std::function<bool()>& done) {
  const wxLongLong giveUp = wxGetLocalTimeMillis() + 5000;
  while (!done()) {
    if (wxGetLocalTimeMillis() > giveUp) return false;
    wxYield();
    wxMilliSleep(5);
  }
  return true;
}

// Shows a window and gives it the keyboard. Without a window manager the
// toolkit asks the display server for the focus itself when it raises the
// window.
inline void ShowForKeys(wxTopLevelWindow* window) {
  window->Show();
  window->Raise();
  Settle(40);
}

inline void ClickAt(const wxPoint& screenPoint) {
  wxUIActionSimulator input;
  input.MouseMove(screenPoint);
  Settle();
  input.MouseClick();
  Settle(30);
}

inline void PressKey(int key, int modifiers = wxMOD_NONE) {
  wxUIActionSimulator input;
  input.Char(key, modifiers);
  Settle();
}

// Turns the display's wheel over the pointer: button 4 up, 5 down, 6 and 7
// sideways, through the X test extension the toolkit's simulator uses (the
// simulator has no wheel). False when the extension is missing.
inline bool TurnWheel(unsigned button) {
  using OpenDisplay = void* (*)(const char*);
  using FakeButton = int (*)(void*, unsigned, int, unsigned long);
  using Flush = int (*)(void*);
  static const auto open = reinterpret_cast<OpenDisplay>(dlsym(RTLD_DEFAULT, "XOpenDisplay"));
  static const auto fake =
      reinterpret_cast<FakeButton>(dlsym(RTLD_DEFAULT, "XTestFakeButtonEvent"));
  static const auto flush = reinterpret_cast<Flush>(dlsym(RTLD_DEFAULT, "XFlush"));
  static void* display = open ? open(nullptr) : nullptr;
  if (!display || !fake || !flush) return false;
  fake(display, button, 1, 0);
  fake(display, button, 0, 0);
  flush(display);
  Settle(30);
  return true;
}

// A click as quick as a user's, with nothing run after it: the event loop
// that runs next (a modal dialog's) takes the press and the release before
// it is ever idle. ClickAt lets the loop run after them, as after a slow
// click.
inline void QuickClick(const wxPoint& screenPoint) {
  wxUIActionSimulator input;
  input.MouseMove(screenPoint);
  Settle();
  input.MouseClick();
}

inline wxPoint CentreOf(wxWindow* window) {
  const wxRect rect = window->GetScreenRect();
  return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

// Where entry k of an open ListChoice is on the screen; its row must be in
// view.
inline wxPoint ListEntryPoint(ListChoice* list, int k) {
  wxVListBox* rows = list->GetListRows();
  if (!rows) return wxDefaultPosition;
  const wxRect row = rows->GetItemRect(k);
  return rows->ClientToScreen(wxPoint(row.x + 20, row.y + row.height / 2));
}

}  // namespace testsupport
