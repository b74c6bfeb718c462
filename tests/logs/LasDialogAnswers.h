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

#include "ControlSupport.h"
#include "ExpectMessage.h"
#include "ModalSupport.h"
#include "dlgLasExport.h"
#include "dlgWellLog.h"

namespace lasio {

using testsupport::ChooseEntry;

inline const auto Text = testsupport::TextField;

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

// The import dialog: what it showed kept in shown, then answered.
inline testsupport::Answer<dlgWellLog> AnswerWellLog(WellLogAnswer answer,
                                                     WellLogShown* shown = nullptr) {
  return testsupport::Answer<dlgWellLog>::Returning([answer, shown](dlgWellLog* dialog) {
    wxTextCtrl* logName = Text(dialog, "ID_TEXTCTRL3");
    wxTextCtrl* newWell = Text(dialog, "ID_TEXTCTRL1");
    auto* choice = dynamic_cast<wxItemContainer*>(dialog->FindWindow("ID_CHOICE1"));
    if (!logName || !newWell || !choice) {
      ADD_FAILURE() << "import dialog controls not found";
      return static_cast<int>(wxID_CANCEL);
    }
    if (shown) {
      shown->logName = logName->GetValue();
      shown->newWellName = newWell->GetValue();
      shown->nullNumber = Text(dialog, "ID_TEXTCTRL2")->GetValue();
      shown->newWellEnabled = newWell->IsEnabled();
      shown->choice = choice->GetSelection();
      shown->entries = choice->GetStrings();
    }
    if (answer.choice) ChooseEntry(dialog, "ID_CHOICE1", *answer.choice);
    if (answer.logName) logName->SetValue(*answer.logName);
    if (answer.newWellName) newWell->SetValue(*answer.newWellName);
    return answer.result;
  });
}

inline testsupport::Answer<dlgLasExport> AnswerLasExport(LasExportAnswer answer) {
  return testsupport::Answer<dlgLasExport>(
      [answer](dlgLasExport* dialog) {
        if (answer.well >= 0) ChooseEntry(dialog, "ID_CHOICE1", answer.well);
        if (answer.log >= 0) ChooseEntry(dialog, "ID_CHOICE2", answer.log);
      },
      answer.result);
}

// A message box with exactly this text and caption, answered with OK.
inline testsupport::ExpectBox ExpectMessage(const wxString& text, const wxString& caption) {
  return testsupport::ExpectBox(text).Caption(caption);
}

}  // namespace lasio
