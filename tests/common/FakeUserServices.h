// Stands in for the user wherever code talks through the user services: it
// records every message, question, progress and file choice with its texts,
// caption and icon, and answers from a script the test sets.
#pragma once

#include <wx/string.h>

#include <deque>
#include <memory>
#include <vector>

#include "BasicUI.h"

namespace testsupport {

// While one lives it is the installed services; the services before come
// back when it goes. A box with only an OK button is answered OK; a
// question takes the next scripted answer and a file dialog the next
// scripted path. A question or a file dialog the script has no answer for
// fails the test, and so does a scripted answer left unused at the end. An
// error fails the test unless AcceptErrors() was called; they are then kept
// in errors.
class FakeUserServices : public BasicUI::Services {
 public:
  enum class Mode {
    Scripted,
    // Any message or file dialog fails the test: what a test that expects
    // none installs.
    NothingExpected
  };

  struct Message {
    wxString text;
    wxString caption;
    BasicUI::Icon icon;
    BasicUI::Buttons buttons;
    bool hasParent;
    BasicUI::Answer answer;
  };
  struct FileDialog {
    wxString title;
    wxString filter;
    bool save;
    bool dialogAsksToOverwrite;
    bool hasParent;
    // The path given back, "" for a cancelled dialog.
    wxString answer;
  };
  struct Progress {
    wxString title;
    wxString message;
    bool hasParent;
    // Every report, in order.
    std::vector<int> percents;
    std::vector<wxString> texts;
    // False while the progress dialog is still shown.
    bool closed = false;
  };

  explicit FakeUserServices(Mode mode = Mode::Scripted);
  ~FakeUserServices() override;
  FakeUserServices(const FakeUserServices&) = delete;
  FakeUserServices& operator=(const FakeUserServices&) = delete;

  // The answer to the next question (Yes, No, Cancel or Ok).
  void Answer(BasicUI::Answer answer);
  // The path the next file dialog gives back; "" cancels the dialog.
  void ChooseFile(const wxString& path);

  // Errors are expected: they are kept instead of failing the test.
  void AcceptErrors() { acceptErrors_ = true; }

  // The texts of the messages shown, in order.
  std::vector<wxString> MessageTexts() const;

  std::vector<Message> messages;
  std::vector<FileDialog> fileDialogs;
  std::vector<wxString> errors;
  std::vector<Progress> progress;
  // Busy cursors shown, and how many are still on.
  int busyCursors = 0;
  int busyDepth = 0;

  BasicUI::Answer DoShowMessageBox(const wxString& message,
                                   const BasicUI::MessageBoxOptions& options) override;
  void DoShowError(const wxString& message) override;
  std::unique_ptr<ProgressSink> DoMakeProgress(const wxString& title, const wxString& message,
                                               const BasicUI::WindowPlacement& parent) override;
  void DoBeginBusy() override;
  void DoEndBusy() override;
  wxString DoChooseFile(const BasicUI::FileChoice& choice) override;

 private:
  Mode mode_;
  bool acceptErrors_ = false;
  BasicUI::Services* previous_;
  std::deque<BasicUI::Answer> answers_;
  std::deque<wxString> paths_;
};

}  // namespace testsupport
