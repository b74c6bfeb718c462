// The program log (stravik++.log in the working folder) and the scopes that
// send the errors of a command there or collect them for its own message.
#pragma once

#include <wx/string.h>

#include <memory>

#include "BasicUI.h"

class wxLog;

void WriteLog(const wxString& message);

// While one lives, the errors shown to the user and the toolkit's log lines
// (errors, warnings, messages) go to the program log instead of message
// boxes; the previous target and services return after.
class ProgramLogScope {
 public:
  ProgramLogScope();
  ~ProgramLogScope();
  ProgramLogScope(const ProgramLogScope&) = delete;
  ProgramLogScope& operator=(const ProgramLogScope&) = delete;

 private:
  wxLog* previous_;
  std::unique_ptr<BasicUI::ErrorsRedirected> errors_;
};

// While one lives, the errors shown to the user (the replace helper's among
// them) and those of the toolkit's log are kept instead of shown, so a
// command that fails tells the user once, naming them in its own message;
// the previous target and services return after.
class LogErrorCollector {
 public:
  LogErrorCollector();
  ~LogErrorCollector();
  LogErrorCollector(const LogErrorCollector&) = delete;
  LogErrorCollector& operator=(const LogErrorCollector&) = delete;

  // The errors kept so far, one a line; empty for none.
  wxString Errors() const;

 private:
  class Target;
  Target* target_;
  wxLog* previous_;
  std::unique_ptr<BasicUI::ErrorsRedirected> errors_;
};
