// The one matcher of file dialogs: a file dialog the code under test shows is
// checked for its title, filter and style, then answered with a path.
#pragma once

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/testing.h>

#include <string>

#include "ModalSupport.h"

namespace testsupport {

// A file dialog with this title, answered with path and result (wxID_CANCEL
// for a cancelled dialog). The filter and style bits are checked only when
// asked for; the modifiers return changed copies (see ChangedCopy).
class ExpectFile : public wxExpectModalBase<wxFileDialog, ExpectFile> {
 public:
  ExpectFile(const wxString& title, const wxString& path, int result = wxID_OK)
      : title_(title), path_(path), result_(result) {}

  ExpectFile Filter(const wxString& filter) const {
    return ChangedCopy(*this,
                       [&](ExpectFile& file) { file.filter_ = filter, file.checkFilter_ = true; });
  }
  // Style bits (wxFD_OPEN, wxFD_SAVE, wxFD_OVERWRITE_PROMPT) that must all
  // be set.
  ExpectFile With(long bits) const {
    return ChangedCopy(*this, [bits](ExpectFile& file) { file.with_ |= bits; });
  }
  // Exactly these of wxFD_OPEN, wxFD_SAVE and wxFD_OVERWRITE_PROMPT.
  ExpectFile Style(long style) const {
    return ChangedCopy(*this,
                       [style](ExpectFile& file) { file.style_ = style, file.checkStyle_ = true; });
  }

 protected:
  int OnInvoked(wxFileDialog* dialog) const override {
    EXPECT_EQ(std::string(dialog->GetMessage().utf8_str()), std::string(title_.utf8_str()));
    if (checkFilter_) {
      EXPECT_EQ(std::string(dialog->GetWildcard().utf8_str()), std::string(filter_.utf8_str()));
    }
    EXPECT_EQ(dialog->GetWindowStyle() & with_, with_) << title_;
    if (checkStyle_) {
      EXPECT_EQ(dialog->GetWindowStyle() & (wxFD_OPEN | wxFD_SAVE | wxFD_OVERWRITE_PROMPT), style_)
          << title_;
    }
    dialog->SetPath(path_);
    return result_;
  }
  wxString GetDefaultDescription() const override { return "file dialog \"" + title_ + "\""; }

 private:
  wxString title_;
  wxString path_;
  int result_;
  wxString filter_;
  bool checkFilter_ = false;
  long with_ = 0;
  long style_ = 0;
  bool checkStyle_ = false;
};

}  // namespace testsupport
