// Shared by the benchmarks that drive dialogs or measure memory.
#pragma once

#include <wx/app.h>
#include <wx/button.h>
#include <wx/ctrlsub.h>
#include <wx/init.h>
#include <wx/window.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "WxUserServices.h"

namespace bench {

using Clock = std::chrono::steady_clock;

// The milliseconds gone since then.
inline double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// Starts the toolkit on the display, with messages, progress and file
// dialogs shown as the program shows them; false, saying so, without a
// display.
inline bool StartToolkit(int& argc, char** argv) {
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "cannot start the toolkit (no display?)\n");
    return false;
  }
  static WxUserServices services;
  BasicUI::Install(&services);
  return true;
}

// A figure of /proc/self/status ("VmRSS:", "VmHWM:"), in kB; -1 when missing.
inline long StatusKb(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.compare(0, std::strlen(key), key) == 0)
      return std::atol(line.c_str() + std::strlen(key) + 1);
  return -1;
}

// Starts the peak resident size afresh at the current one.
inline void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Clicks the button of that window name, as a user does.
inline void Click(wxWindow* dialog, const char* name) {
  auto* button = dynamic_cast<wxButton*>(dialog->FindWindow(name));
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

// Chooses an entry of a list (a wxChoice, or the list a page uses for its
// wells) and tells the page, as a user's pick does; false, saying why, when
// the window is no list or has no such entry.
inline bool Choose(wxWindow* list, int entry, const char* what) {
  auto* entries = dynamic_cast<wxItemContainer*>(list);
  if (!entries) {
    std::fprintf(stderr, "%s: no list to choose from\n", what);
    return false;
  }
  if (entry < 0 || entry >= static_cast<int>(entries->GetCount())) {
    std::fprintf(stderr, "%s: no entry %d among %u\n", what, entry, entries->GetCount());
    return false;
  }
  entries->SetSelection(entry);
  wxCommandEvent choose(wxEVT_CHOICE, list->GetId());
  choose.SetEventObject(list);
  choose.SetInt(entry);
  list->GetEventHandler()->ProcessEvent(choose);
  return true;
}

}  // namespace bench
