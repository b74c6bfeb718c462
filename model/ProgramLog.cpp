/*
 * Appends timestamped lines to stravik++.log and installs two scoped wxLog targets. WriteLog reads
 * the whole log, adds one dated line and replaces the file quietly. ProgramLogScope sends toolkit
 * records at message level or more severe, and the errors BasicUI would show, to WriteLog.
 * LogErrorCollector keeps errors in its target and passes lesser records to the previous target.
 * Each scope drops its BasicUI redirection before restoring the previous target and deleting its
 * own.
 */
#include "ProgramLog.h"

#include <wx/datetime.h>
#include <wx/log.h>

#include <memory>
#include <string>

#include "HelperInternals.h"
#include "TextFiles.h"

using internals::EncodeUtf8;
using internals::ReplaceFileContents;

void WriteLog(const wxString& message) {
  const wxString path = "stravik++.log";
  wxString text;
  // A missing or unreadable log starts from empty text.
  if (!ReadTextFile(path, text)) text.clear();
  // An old last line without an ending would otherwise run into the new one.
  if (!text.empty() && text.Last() != '\n' && text.Last() != '\r') text += "\r\n";
  const wxDateTime now = wxDateTime::Now();
  text += now.Format("%Y-%m-%d") + " " + now.Format("%H:%M:%S") + "\t" + message + "\r\n";
  const std::string bytes = EncodeUtf8(text, 0);
  // The program log is where the toolkit's log may be going: it never
  // reports into itself.
  ReplaceOptions options;
  options.quiet = true;
  ReplaceFileContents(path, bytes.data(), bytes.size(), options);
}

namespace {

class ProgramLogTarget : public wxLog {
 protected:
  void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override {
    // Lower wxLog levels are more severe, so this keeps errors, warnings and messages and drops
    // status, info and debug records.
    if (level <= wxLOG_Message) WriteLog(message);
  }
};

}  // namespace

ProgramLogScope::ProgramLogScope()
    : previous_(wxLog::SetActiveTarget(new ProgramLogTarget)),
      errors_(std::make_unique<BasicUI::ErrorsRedirected>(WriteLog)) {}

ProgramLogScope::~ProgramLogScope() {
  errors_.reset();
  // SetActiveTarget hands back the target this scope installed, which the scope owns and deletes.
  delete wxLog::SetActiveTarget(previous_);
}

class LogErrorCollector::Target : public wxLog {
 public:
  wxString errors;
  wxLog* previous = nullptr;

  void Keep(const wxString& message) {
    if (!errors.empty()) errors += "\n";
    errors += message;
  }

 protected:
  void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override {
    // Anything less than an error goes where it went before.
    if (level > wxLOG_Error) {
      if (previous) previous->LogTextAtLevel(level, message);
      return;
    }
    Keep(message);
  }
};

LogErrorCollector::LogErrorCollector()
    : target_(new Target),
      previous_(wxLog::SetActiveTarget(target_)),
      errors_(std::make_unique<BasicUI::ErrorsRedirected>(
          [target = target_](const wxString& message) { target->Keep(message); })) {
  target_->previous = previous_;
}

LogErrorCollector::~LogErrorCollector() {
  // The redirection's lambda holds target_, so it must be released before the target is deleted.
  errors_.reset();
  delete wxLog::SetActiveTarget(previous_);
}

wxString LogErrorCollector::Errors() const { return target_->errors; }
