// The one way the program talks to the user: messages, errors, yes/no
// questions, progress, a busy cursor and the choice of a file. Code of every library
// calls these free functions; they forward to the services that the
// application installs at start (the toolkit's dialogs, ui/) and that tests
// replace with a recording fake. Nothing here needs a window or a display.
//
// Without installed services nothing is shown: a message answers None, a
// progress drops its reports and a file choice is cancelled.
#pragma once

#include <wx/string.h>

#include <functional>
#include <memory>

#include "ProgressSink.h"

namespace BasicUI {

// Where a dialog is placed. This one places it on its own (no parent
// window); the UI layer derives one that carries the parent window.
class WindowPlacement {
 public:
  WindowPlacement() = default;
  virtual ~WindowPlacement();
  WindowPlacement(const WindowPlacement&) = delete;
  WindowPlacement& operator=(const WindowPlacement&) = delete;
};

enum class Icon { Information, Warning, Error, Question };
enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
// None: no services were installed to ask.
enum class Answer { None, Ok, Yes, No, Cancel };

// The caption "Stravik++", the information icon and an OK button unless
// set otherwise. The placement must outlive the call that shows the box,
// which a temporary in the same statement does.
struct MessageBoxOptions {
  MessageBoxOptions& Caption(const wxString& text) {
    caption = text;
    return *this;
  }
  MessageBoxOptions& IconStyle(Icon style) {
    icon = style;
    return *this;
  }
  MessageBoxOptions& ButtonStyle(Buttons style) {
    buttons = style;
    return *this;
  }
  MessageBoxOptions& Parent(const WindowPlacement& placement) {
    parent = &placement;
    return *this;
  }

  wxString caption = "Stravik++";
  Icon icon = Icon::Information;
  Buttons buttons = Buttons::Ok;
  const WindowPlacement* parent = nullptr;
};

// Asked before a chosen file is replaced: Yes and No under the question icon.
struct OverwriteQuestion {
  wxString text;
  wxString caption;
};

// What a file dialog asks for.
struct FileChoice {
  static FileChoice Open(const wxString& title, const wxString& filter);
  static FileChoice Save(const wxString& title, const wxString& filter);

  FileChoice& Parent(const WindowPlacement& placement) {
    parent = &placement;
    return *this;
  }
  // The extension (".png") is added to a chosen name that lacks it, in any
  // letter case.
  FileChoice& Extension(const wxString& text) {
    extension = text;
    return *this;
  }
  // The dialog itself asks before a typed name of an existing file is
  // taken; the services' own question is then asked only about a name the
  // extension changed.
  FileChoice& DialogAsksToOverwrite() {
    dialogAsksToOverwrite = true;
    return *this;
  }
  // Asks "File is already exist. Overwrite anyway?" under the dialog's title
  // before an existing file is chosen.
  FileChoice& AskBeforeReplacing();
  FileChoice& AskBeforeReplacing(const wxString& text, const wxString& caption) {
    overwrite = {text, caption};
    return *this;
  }

  wxString title;
  // The toolkit's wildcard: "Las file|*.las".
  wxString filter;
  bool save = false;
  wxString extension;
  bool dialogAsksToOverwrite = false;
  // No question when its text is empty.
  OverwriteQuestion overwrite;
  const WindowPlacement* parent = nullptr;
};

// What the application installs: the toolkit's dialogs behind the free
// functions below.
class Services {
 public:
  virtual ~Services();
  virtual Answer DoShowMessageBox(const wxString& message, const MessageBoxOptions& options) = 0;
  // A failure of the file layer, told without stopping the action: the
  // toolkit's services gather those of one action into one window.
  virtual void DoShowError(const wxString& message) = 0;
  // A progress dialog that cannot be cancelled: modal to the application,
  // ranging 0 to 100, hiding itself at 100.
  virtual std::unique_ptr<ProgressSink> DoMakeProgress(const wxString& title,
                                                       const wxString& message,
                                                       const WindowPlacement& parent) = 0;
  virtual void DoBeginBusy() = 0;
  virtual void DoEndBusy() = 0;
  // The path the user chose, as the dialog gives it (no extension added, no
  // question asked); empty when the dialog was cancelled.
  virtual wxString DoChooseFile(const FileChoice& choice) = 0;
};

// Installs services for the whole program and returns those installed
// before (nullptr for none); nullptr uninstalls.
Services* Install(Services* services);
Services* Get();

// While one lives, the errors shown go to onError instead (a command that
// names them in its own message, the program log); everything else goes on
// to the services installed before, which return after.
class ErrorsRedirected final : public Services {
 public:
  explicit ErrorsRedirected(std::function<void(const wxString&)> onError);
  ~ErrorsRedirected() override;
  ErrorsRedirected(const ErrorsRedirected&) = delete;
  ErrorsRedirected& operator=(const ErrorsRedirected&) = delete;

  Answer DoShowMessageBox(const wxString& message, const MessageBoxOptions& options) override;
  void DoShowError(const wxString& message) override;
  std::unique_ptr<ProgressSink> DoMakeProgress(const wxString& title, const wxString& message,
                                               const WindowPlacement& parent) override;
  void DoBeginBusy() override;
  void DoEndBusy() override;
  wxString DoChooseFile(const FileChoice& choice) override;

 private:
  std::function<void(const wxString&)> onError_;
  Services* previous_;
};

Answer ShowMessageBox(const wxString& message,
                      const MessageBoxOptions& options = MessageBoxOptions());
// A failure the user should know of that the code reporting it has no
// caller to hand to: a file that cannot be read or written, a refused
// archive entry, a file cut to its limits. Several of one action are shown
// together.
void ShowError(const wxString& message);
// The same with the system's reason for errno appended: "... (No such file
// or directory)".
void ShowSystemError(const wxString& message, int error);

// Yes and No under the question icon; true only for Yes.
bool AskYesNo(const wxString& question, const wxString& caption = "Stravik++",
              const WindowPlacement& parent = WindowPlacement());

std::unique_ptr<ProgressSink> MakeProgress(const wxString& title, const wxString& message,
                                           const WindowPlacement& parent = WindowPlacement());

// The busy cursor while one lives; they nest.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  Services* services_;
};

// True when no file is at the path or the user answered Yes to the question.
bool ConfirmOverwrite(const wxString& path, const OverwriteQuestion& question);

// The chosen path with the choice's extension added, or "" when the dialog
// was cancelled or the user declined to replace an existing file.
wxString ChooseFile(const FileChoice& choice);

}  // namespace BasicUI
