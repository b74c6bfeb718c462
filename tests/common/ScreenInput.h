// A user's pointer and keys on the test display, through the toolkit's
// input simulator, for suites named *OnScreen* (they run alone: the pointer
// and the keyboard focus belong to the whole display).
#pragma once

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
