// Shared by the benchmarks that drive dialogs or measure memory.
#pragma once

#include <wx/button.h>
#include <wx/window.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace bench {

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

}  // namespace bench
