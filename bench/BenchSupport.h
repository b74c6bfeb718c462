// Shared by the benchmarks that drive dialogs or measure memory.
#pragma once

#include <stdlib.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/ctrlsub.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/testing.h>
#include <wx/window.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

#include "CheckList.h"
#include "WxUserServices.h"

namespace bench {

// Makes a temporary working folder from the runtime folder and enters it:
// the main window finds its runtime files (the tool database among them)
// there and keeps its scratch files there. Returns the folder, "" when it
// cannot be made.
inline std::string EnterWorkingFolder(const char* name) {
  std::string folder = std::string("/tmp/") + name + "-XXXXXX";
  if (!mkdtemp(folder.data())) return std::string();
  std::filesystem::copy(std::string(STRAVIK_BENCH_DIR) + "/../runtime", folder,
                        std::filesystem::copy_options::recursive);
  std::filesystem::current_path(folder);
  return folder;
}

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

// Sends a list's event for this row, as the list sends it for a user's move.
inline void SendRowEvent(wxWindow* list, wxEventType type, int row) {
  wxCommandEvent event(type, list->GetId());
  event.SetEventObject(list);
  event.SetInt(row);
  list->GetEventHandler()->ProcessEvent(event);
}

// Selects a row of a list box, or of a check list (the toolkit's or the
// program's own), and tells its window, as a click on the row does; false,
// saying why, when there is no such list or row.
inline bool Select(wxWindow* list, int row, const char* what) {
  if (auto* own = dynamic_cast<CheckList*>(list)) {
    if (row >= 0 && row < static_cast<int>(own->GetCount())) {
      own->SetSelection(row);
      SendRowEvent(list, wxEVT_LISTBOX, row);
      return true;
    }
  } else if (auto* entries = dynamic_cast<wxItemContainer*>(list)) {
    if (row >= 0 && row < static_cast<int>(entries->GetCount())) {
      entries->SetSelection(row);
      SendRowEvent(list, wxEVT_LISTBOX, row);
      return true;
    }
  }
  std::fprintf(stderr, "%s: no list, or no row %d in it\n", what, row);
  return false;
}

// Ticks (or unticks) a row of a check list, the toolkit's or the program's
// own, and tells its window, as a click on the box does; false, saying why,
// when there is no such list or row.
template <typename List>
bool TickRow(List* list, int row, bool ticked) {
  if (row < 0 || row >= static_cast<int>(list->GetCount())) return false;
  list->Check(row, ticked);
  SendRowEvent(list, wxEVT_CHECKLISTBOX, row);
  return true;
}
inline bool Tick(wxWindow* list, int row, bool ticked, const char* what) {
  bool done = false;
  if (auto* own = dynamic_cast<CheckList*>(list))
    done = TickRow(own, row, ticked);
  else if (auto* toolkit = dynamic_cast<wxCheckListBox*>(list))
    done = TickRow(toolkit, row, ticked);
  if (!done) std::fprintf(stderr, "%s: no check list, or no row %d in it\n", what, row);
  return done;
}

// Clicks the ribbon button with this label on the ribbon page with this
// label, as the button bar reports a click; false, saying so, when there is
// no such button or nothing handled the click.
inline bool ClickRibbon(wxRibbonBar* ribbon, const wxString& pageLabel,
                        const wxString& buttonLabel) {
  for (size_t p = 0; p < ribbon->GetPageCount(); ++p) {
    if (ribbon->GetPage(p)->GetLabel() != pageLabel) continue;
    for (wxWindow* panel : ribbon->GetPage(p)->GetChildren()) {
      if (!dynamic_cast<wxRibbonPanel*>(panel)) continue;
      for (wxWindow* child : panel->GetChildren()) {
        auto* bar = dynamic_cast<wxRibbonButtonBar*>(child);
        if (!bar) continue;
        for (size_t i = 0; i < bar->GetButtonCount(); ++i) {
          wxRibbonButtonBarButtonBase* button = bar->GetItem(i);
          // The main window keeps each button's label as its client data.
          auto* label = dynamic_cast<wxStringClientData*>(bar->GetItemClientObject(button));
          if (!label || label->GetData() != buttonLabel) continue;
          wxRibbonButtonBarEvent click(wxEVT_RIBBONBUTTONBAR_CLICKED, bar->GetItemId(button), bar,
                                       button);
          click.SetEventObject(bar);
          if (bar->ProcessWindowEvent(click)) return true;
          std::fprintf(stderr, "nothing handled the ribbon button %s/%s\n",
                       pageLabel.utf8_str().data(), buttonLabel.utf8_str().data());
          return false;
        }
      }
    }
  }
  std::fprintf(stderr, "no ribbon button %s/%s\n", pageLabel.utf8_str().data(),
               buttonLabel.utf8_str().data());
  return false;
}

// What a user waits for after a step: the events it queued handled, the
// toolkit's own work done (sizes given, lists measured) and the window
// painted.
inline void Paint(wxWindow* window) {
  wxTheApp->ProcessPendingEvents();
  wxTheApp->Yield(true);
  window->Update();
}

// A dialog of ours answered under the test hook: shown and painted as its
// modal showing would, worked by the steps as a user's gestures, then ended
// with result.
template <typename T>
class Answer : public wxExpectModalBase<T, Answer<T>> {
 public:
  explicit Answer(std::function<void(T*)> steps = {}, int result = wxID_OK)
      : steps_(std::move(steps)), result_(result) {}

 protected:
  int OnInvoked(T* dialog) const override {
    dialog->Show();
    Paint(dialog);
    if (steps_) steps_(dialog);
    dialog->Hide();
    return result_;
  }

 private:
  std::function<void(T*)> steps_;
  int result_;
};

// The last of the modal hooks: a dialog that no answer expects is said and
// cancelled, so that a benchmark tells instead of waiting for a user.
// Install it before any answer.
class UnexpectedDialogs : public wxModalDialogHook {
 public:
  UnexpectedDialogs() { Register(); }
  int count = 0;

 protected:
  int Enter(wxDialog* dialog) override {
    wxString text = dialog->GetTitle();
    if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) text += ": " + box->GetMessage();
    std::fprintf(stderr, "unexpected dialog, cancelled: %s \"%s\"\n", typeid(*dialog).name(),
                 text.utf8_str().data());
    ++count;
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
};

// Prints a failed check of the toolkit (a dialog the hook expected and did
// not see, among others) instead of asking in a box.
inline void PrintAssertions() {
  wxSetAssertHandler([](const wxString& file, int line, const wxString& function,
                        const wxString& condition, const wxString& message) {
    std::fprintf(stderr, "%s:%d %s: %s %s\n", file.utf8_str().data(), line,
                 function.utf8_str().data(), condition.utf8_str().data(),
                 message.utf8_str().data());
  });
}

// The 1-minute load average, -1 when unknown.
inline double LoadAverage() {
  double load = -1;
  if (FILE* file = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(file, "%lf", &load) != 1) load = -1;
    std::fclose(file);
  }
  return load;
}

}  // namespace bench
