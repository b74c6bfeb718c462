/*
 * The free functions below forward to whatever Services pointer is currently installed, and fall
 * back to answering None, an empty path or a NullProgressSink when there is none. ErrorsRedirected
 * installs itself on construction and reinstalls its predecessor on destruction. Redirections
 * therefore nest, and each must end before the one created before it. ChooseFile adds the
 * extension to the typed name and then asks about overwriting, unless the dialog already asked
 * about that same name.
 */
#include "BasicUI.h"

#include <wx/filefn.h>
#include <wx/thread.h>

#include <cstring>

#include "RuntimePaths.h"

namespace BasicUI {

namespace {

// The single process-wide services pointer that every free function reads; only Install changes
// it.
Services* installed = nullptr;

}  // namespace

WindowPlacement::~WindowPlacement() = default;

Services::~Services() = default;

FileChoice FileChoice::Open(const wxString& title, const wxString& filter) {
  FileChoice choice;
  choice.title = title;
  choice.filter = filter;
  return choice;
}

FileChoice FileChoice::Save(const wxString& title, const wxString& filter) {
  // A save choice differs from an open choice only in this flag.
  FileChoice choice = Open(title, filter);
  choice.save = true;
  return choice;
}

FileChoice& FileChoice::AskBeforeReplacing() {
  // The dialog's title doubles as the question's caption.
  return AskBeforeReplacing("File is already exist. Overwrite anyway?", title);
}

// The previous pointer is returned so that the caller can put it back, as ErrorsRedirected does.
Services* Install(Services* services) {
  Services* previous = installed;
  installed = services;
  return previous;
}

Services* Get() { return installed; }

// previous_ is declared after onError_, so Install(this) runs after the callback is stored.
ErrorsRedirected::ErrorsRedirected(std::function<void(const wxString&)> onError)
    : onError_(std::move(onError)), previous_(Install(this)) {}

// If a newer redirection is still installed, this call replaces it with previous_.
ErrorsRedirected::~ErrorsRedirected() { Install(previous_); }

Answer ErrorsRedirected::DoShowMessageBox(const wxString& message,
                                          const MessageBoxOptions& options) {
  return previous_ ? previous_->DoShowMessageBox(message, options) : Answer::None;
}

void ErrorsRedirected::DoShowError(const wxString& message) {
  // The error is not passed on to previous_, and an empty callback drops it silently.
  if (onError_) onError_(message);
}

std::unique_ptr<ProgressSink> ErrorsRedirected::DoMakeProgress(const wxString& title,
                                                               const wxString& message,
                                                               const WindowPlacement& parent) {
  if (previous_) return previous_->DoMakeProgress(title, message, parent);
  return std::make_unique<NullProgressSink>();
}

void ErrorsRedirected::DoBeginBusy() {
  if (previous_) previous_->DoBeginBusy();
}

void ErrorsRedirected::DoEndBusy() {
  if (previous_) previous_->DoEndBusy();
}

wxString ErrorsRedirected::DoChooseFile(const FileChoice& choice) {
  return previous_ ? previous_->DoChooseFile(choice) : wxString();
}

Answer ShowMessageBox(const wxString& message, const MessageBoxOptions& options) {
  return installed ? installed->DoShowMessageBox(message, options) : Answer::None;
}

void ShowError(const wxString& message) {
  if (installed) installed->DoShowError(message);
}

void ShowSystemError(const wxString& message, int error) {
  ShowError(message + " (" + wxString(std::strerror(error)) + ")");
}

bool AskYesNo(const wxString& question, const wxString& caption, const WindowPlacement& parent) {
  return ShowMessageBox(question, MessageBoxOptions()
                                      .Caption(caption)
                                      .IconStyle(Icon::Question)
                                      .ButtonStyle(Buttons::YesNo)
                                      .Parent(parent)) == Answer::Yes;
}

std::unique_ptr<ProgressSink> MakeProgress(const wxString& title, const wxString& message,
                                           const WindowPlacement& parent) {
  if (installed) return installed->DoMakeProgress(title, message, parent);
  return std::make_unique<NullProgressSink>();
}

// A reader working on a worker thread (the logs of a project being opened)
// leaves the cursor to the thread that shows it.
BusyCursor::BusyCursor() : services_(wxThread::IsMain() ? installed : nullptr) {
  // The services are captured here, so DoEndBusy reaches the same object even if Install changes
  // it in between.
  if (services_) services_->DoBeginBusy();
}

BusyCursor::~BusyCursor() {
  if (services_) services_->DoEndBusy();
}

bool ConfirmOverwrite(const wxString& path, const OverwriteQuestion& question) {
  // Without services, AskYesNo gets None rather than Yes, so an existing file is refused.
  return !wxFileExists(path) || AskYesNo(question.text, question.caption);
}

wxString ChooseFile(const FileChoice& choice) {
  if (!installed) return wxString();
  const wxString typed = installed->DoChooseFile(choice);
  const wxString path = choice.extension.empty() ? typed : WithExtension(typed, choice.extension);
  // A cancelled dialog gives an empty path, which is returned unchanged.
  if (path.empty() || choice.overwrite.text.empty()) return path;
  // The dialog asked about the name as typed, not about one the extension
  // changed.
  if (choice.dialogAsksToOverwrite && path == typed) return path;
  // A No answer turns the choice into a cancellation.
  return ConfirmOverwrite(path, choice.overwrite) ? path : wxString();
}

}  // namespace BasicUI
