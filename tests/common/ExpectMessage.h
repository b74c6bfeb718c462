#pragma once

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

namespace testsupport {

// Answers a message box with OK after checking its caption and that its text
// holds the given part.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
 public:
  explicit ExpectMessage(const wxString& part, const wxString& caption = "Stravik++")
      : part_(part), caption_(caption) {}

 protected:
  int OnInvoked(wxMessageDialog* box) const override {
    EXPECT_EQ(box->GetCaption(), caption_);
    EXPECT_TRUE(box->GetMessage().Contains(part_)) << box->GetMessage();
    return wxID_OK;
  }

 private:
  wxString part_;
  wxString caption_;
};

}  // namespace testsupport
