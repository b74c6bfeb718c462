// Answers for the LAS import and export dialogs when a test runs a command:
// the dialogs are filled through their controls, as a user would, and the
// messages are checked for their text and caption.
#pragma once

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <optional>

#include "dlgLasExport.h"
#include "dlgWellLog.h"

namespace lasio {

// Chooses an entry of a named choice and sends the selection event.
inline void ChooseEntry(wxWindow* dialog, const wxString& name, int entry) {
  auto* choice = dynamic_cast<wxChoice*>(dialog->FindWindow(name));
  ASSERT_NE(choice, nullptr) << name;
  choice->SetSelection(entry);
  wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
  event.SetEventObject(choice);
  event.SetInt(entry);
  choice->GetEventHandler()->ProcessEvent(event);
}

inline wxTextCtrl* Text(wxWindow* dialog, const wxString& name) {
  return dynamic_cast<wxTextCtrl*>(dialog->FindWindow(name));
}

// What the import dialog showed when it was opened.
struct WellLogShown {
  wxString logName;
  wxString newWellName;
  wxString nullNumber;
  bool newWellEnabled = false;
  int choice = -1;
  wxArrayString entries;
};

// Fields left empty keep what the dialog holds.
struct WellLogAnswer {
  std::optional<int> choice;
  std::optional<wxString> logName;
  std::optional<wxString> newWellName;
  int result = wxID_OK;
};

// Picks the well and the log by position; -1 leaves a choice untouched.
struct LasExportAnswer {
  int well = -1;
  int log = -1;
  int result = wxID_OK;
};

}  // namespace lasio

template <>
class wxExpectModal<dlgWellLog> : public wxExpectModalBase<dlgWellLog> {
 public:
  explicit wxExpectModal(lasio::WellLogAnswer answer, lasio::WellLogShown* shown = nullptr)
      : answer_(std::move(answer)), shown_(shown) {}

 protected:
  int OnInvoked(dlgWellLog* dialog) const override {
    wxTextCtrl* logName = lasio::Text(dialog, "ID_TEXTCTRL3");
    wxTextCtrl* newWell = lasio::Text(dialog, "ID_TEXTCTRL1");
    auto* choice = dynamic_cast<wxChoice*>(dialog->FindWindow("ID_CHOICE1"));
    if (!logName || !newWell || !choice) {
      ADD_FAILURE() << "import dialog controls not found";
      return wxID_CANCEL;
    }
    if (shown_) {
      shown_->logName = logName->GetValue();
      shown_->newWellName = newWell->GetValue();
      shown_->nullNumber = lasio::Text(dialog, "ID_TEXTCTRL2")->GetValue();
      shown_->newWellEnabled = newWell->IsEnabled();
      shown_->choice = choice->GetSelection();
      shown_->entries = choice->GetStrings();
    }
    if (answer_.choice) lasio::ChooseEntry(dialog, "ID_CHOICE1", *answer_.choice);
    if (answer_.logName) logName->SetValue(*answer_.logName);
    if (answer_.newWellName) newWell->SetValue(*answer_.newWellName);
    return answer_.result;
  }

 private:
  lasio::WellLogAnswer answer_;
  lasio::WellLogShown* shown_;
};

template <>
class wxExpectModal<dlgLasExport> : public wxExpectModalBase<dlgLasExport> {
 public:
  explicit wxExpectModal(lasio::LasExportAnswer answer) : answer_(answer) {}

 protected:
  int OnInvoked(dlgLasExport* dialog) const override {
    if (answer_.well >= 0) lasio::ChooseEntry(dialog, "ID_CHOICE1", answer_.well);
    if (answer_.log >= 0) lasio::ChooseEntry(dialog, "ID_CHOICE2", answer_.log);
    return answer_.result;
  }

 private:
  lasio::LasExportAnswer answer_;
};

namespace lasio {

// A message box with exactly this text and caption, answered with OK.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
 public:
  ExpectMessage(const wxString& text, const wxString& caption) : text_(text), caption_(caption) {}

 protected:
  int OnInvoked(wxMessageDialog* dialog) const override {
    EXPECT_EQ(std::string(dialog->GetMessage().utf8_str()), std::string(text_.utf8_str()));
    EXPECT_EQ(dialog->GetCaption(), caption_);
    return wxID_OK;
  }
  wxString GetDefaultDescription() const override { return "message box \"" + text_ + "\""; }

 private:
  wxString text_;
  wxString caption_;
};

}  // namespace lasio
