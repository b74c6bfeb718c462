// The one matcher of message boxes: a box the code under test shows is
// checked for its text, caption, style and parent, then answered.
#pragma once

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <string>

#include "ModalSupport.h"
#include "WxUserServices.h"

namespace testsupport {

// A message box, checked and answered with a button id. The text is compared
// whole unless made a start or a part; the caption is "Stravik++" unless
// given; style bits and the parent are checked only when asked for. The
// modifiers return changed copies (see ChangedCopy). The text is the
// program's, whole, however the box fits it to the screen.
class ExpectBox : public wxExpectModalBase<wxMessageDialog, ExpectBox> {
 public:
  enum class Match { Whole, Start, Part };

  explicit ExpectBox(const wxString& text, Match match = Match::Whole)
      : text_(text), match_(match) {}

  // The text is only the start of the box's (one that ends with a path or a
  // number): say so at the call.
  ExpectBox StartsWith() const {
    return ChangedCopy(*this, [](ExpectBox& box) { box.match_ = Match::Start; });
  }

  // The box's caption; AnyCaption() leaves it unchecked.
  ExpectBox Caption(const wxString& caption) const {
    return ChangedCopy(*this,
                       [&](ExpectBox& box) { box.caption_ = caption, box.checkCaption_ = true; });
  }
  ExpectBox AnyCaption() const {
    return ChangedCopy(*this, [](ExpectBox& box) { box.checkCaption_ = false; });
  }
  // Style bits that must all be set, and bits that must all be clear.
  ExpectBox With(long bits) const {
    return ChangedCopy(*this, [bits](ExpectBox& box) { box.with_ |= bits; });
  }
  ExpectBox Without(long bits) const {
    return ChangedCopy(*this, [bits](ExpectBox& box) { box.without_ |= bits; });
  }
  // Exactly these bits among the buttons and the icon.
  ExpectBox Style(long style) const {
    return ChangedCopy(
        *this, [style](ExpectBox& box) { box.exactStyle_ = style, box.checkStyle_ = true; });
  }
  // The window the box must stand over.
  ExpectBox Over(wxWindow* parent) const {
    return ChangedCopy(*this,
                       [parent](ExpectBox& box) { box.parent_ = parent, box.checkParent_ = true; });
  }
  // The button pressed: wxID_OK unless given (wxID_YES, wxID_NO, wxID_CANCEL).
  ExpectBox Answer(int id) const {
    return ChangedCopy(*this, [id](ExpectBox& box) { box.answer_ = id; });
  }

 protected:
  int OnInvoked(wxMessageDialog* box) const override {
    const std::string shown(WholeMessage(*box).utf8_str());
    const std::string text(text_.utf8_str());
    switch (match_) {
      case Match::Whole:
        EXPECT_EQ(shown, text);
        break;
      case Match::Start:
        EXPECT_EQ(shown.substr(0, text.size()), text) << shown;
        break;
      case Match::Part:
        EXPECT_NE(shown.find(text), std::string::npos) << shown;
        break;
    }
    if (checkCaption_) {
      EXPECT_EQ(box->GetCaption(), caption_) << shown;
    }
    const long style = box->GetMessageDialogStyle();
    EXPECT_EQ(style & with_, with_) << shown;
    EXPECT_EQ(style & without_, 0) << shown;
    if (checkStyle_) {
      EXPECT_EQ(style & (wxOK | wxCANCEL | wxYES_NO | wxICON_MASK), exactStyle_) << shown;
    }
    if (checkParent_) {
      EXPECT_EQ(box->GetParent(), parent_) << shown;
    }
    return answer_;
  }
  wxString GetDefaultDescription() const override { return "message box \"" + text_ + "\""; }

 private:
  wxString text_;
  Match match_;
  wxString caption_ = "Stravik++";
  bool checkCaption_ = true;
  long with_ = 0;
  long without_ = 0;
  long exactStyle_ = 0;
  bool checkStyle_ = false;
  wxWindow* parent_ = nullptr;
  bool checkParent_ = false;
  int answer_ = wxID_OK;
};

// A box of exactly this text under caption, answered with OK.
inline ExpectBox ExpectMessage(const wxString& text, const wxString& caption = "Stravik++") {
  return ExpectBox(text).Caption(caption);
}

// A box whose text starts with start (it ends with a path or a number), under
// caption, answered with OK.
inline ExpectBox ExpectMessagePrefix(const wxString& start, const wxString& caption = "Stravik++") {
  return ExpectBox(start, ExpectBox::Match::Start).Caption(caption);
}

// A notice: this exact text under caption with the information icon and OK
// alone, answered OK.
inline ExpectBox ExpectNotice(const wxString& text, const wxString& caption = "Stravik++") {
  return ExpectBox(text).Caption(caption).With(wxICON_INFORMATION).Without(wxYES_NO);
}

// A question: this exact text under caption with the question icon, Yes and
// No, answered with answer.
inline ExpectBox ExpectQuestion(const wxString& text, int answer,
                                const wxString& caption = "Stravik++") {
  return ExpectBox(text).Caption(caption).With(wxICON_QUESTION | wxYES_NO).Answer(answer);
}

}  // namespace testsupport
