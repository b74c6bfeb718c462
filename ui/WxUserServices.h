// The user services as the toolkit's dialogs: message boxes, the error log
// window, the progress dialog, the busy cursor and the file dialog. The
// application installs one at start; so do the GUI tests, whose test hook
// then answers the dialogs and whose log target fails a test on an error.
#pragma once

#include <wx/string.h>

#include "BasicUI.h"

class wxFileDialog;

class WxUserServices final : public BasicUI::Services {
 public:
  BasicUI::Answer DoShowMessageBox(const wxString& message,
                                   const BasicUI::MessageBoxOptions& options) override;
  // Through the toolkit's log: its window gathers the errors of one action.
  void DoShowError(const wxString& message) override;
  std::unique_ptr<ProgressSink> DoMakeProgress(const wxString& title, const wxString& message,
                                               const BasicUI::WindowPlacement& parent) override;
  void DoBeginBusy() override;
  void DoEndBusy() override;
  wxString DoChooseFile(const BasicUI::FileChoice& choice) override;
};

// The path chosen in a file dialog: its GetPath(), which holds a whole path
// the user typed; folder and file name are joined only where GetPath() is
// empty (a dialog answered by the test hook).
wxString GetDialogPath(const wxFileDialog& dialog);
