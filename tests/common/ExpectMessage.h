#pragma once

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

namespace testsupport {

// Answers a message box with OK after checking its caption and text.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
 public:
  explicit ExpectMessage(const wxString& part) : part_(part) {}

 protected:
  int OnInvoked(wxMessageDialog* box) const override {
    EXPECT_EQ(box->GetCaption(), "Stravik++");
    EXPECT_TRUE(box->GetMessage().Contains(part_)) << box->GetMessage();
    return wxID_OK;
  }

 private:
  wxString part_;
};

}  // namespace testsupport
