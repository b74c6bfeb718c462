#pragma once

#include <gtest/gtest.h>
#include <wx/log.h>

#include <string>
#include <vector>

namespace testsupport {

// Collects the error messages logged while it lives (UTF-8), in place of the
// test main's log target.
class ErrorLog : public wxLog {
 public:
  ErrorLog() : previous_(wxLog::SetActiveTarget(this)) {}
  ~ErrorLog() override { wxLog::SetActiveTarget(previous_); }
  std::vector<std::string> errors;

  // Exactly one error, holding part; none at all when part is null.
  void ExpectOneHolding(const char* part) const {
    if (!part) {
      EXPECT_TRUE(errors.empty()) << errors.front();
      return;
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0];
  }

 protected:
  void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override {
    if (level == wxLOG_Error) errors.push_back(std::string(message.utf8_str()));
  }

 private:
  wxLog* previous_;
};

}  // namespace testsupport
