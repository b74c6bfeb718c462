// The user services as the toolkit's dialogs: message boxes, the error log
// window, the progress dialog, the busy cursor and the file dialog. The
// application installs one at start; so do the GUI tests, whose test hook
// then answers the dialogs and whose log target fails a test on an error.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "BasicUI.h"

class wxFileDialog;
class wxFont;
class wxMessageDialog;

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

// What a message box shows of a text on a screen's area. GTK's box is as
// wide as the longest run of the text without a blank, so a name of a
// thousand characters made it thousands of pixels wide, its start off the
// screen and its buttons halves without labels. The text is broken into
// lines that the box keeps, shown whole where they all fit the area's
// height; otherwise a name wider than a line is cut in its middle to one
// (FitName), so names alike but for their ends still read apart, and past
// that the lines in the middle of the text give way to an ellipsis.
struct FittedMessage {
  wxString shown;
  // Every character of the text is shown.
  bool whole = true;
};
FittedMessage FitMessage(const wxString& text, const wxFont& font, const wxRect& area);

// The program's own text of a message box the services showed, whatever
// the box shows of it; any other box's message.
wxString WholeMessage(const wxMessageDialog& box);

// The path chosen in a file dialog: its GetPath(), which holds a whole path
// the user typed; folder and file name are joined only where GetPath() is
// empty (a dialog answered by the test hook).
wxString GetDialogPath(const wxFileDialog& dialog);
