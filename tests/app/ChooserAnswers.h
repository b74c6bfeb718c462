// Answers for the choosers and the name prompt when a test runs a command:
// the dialogs are filled through their controls and their selection events,
// as a user would fill them.
#pragma once

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "ControlSupport.h"
#include "ModalSupport.h"
#include "dlgDelete.h"
#include "dlgFindWellLog.h"
#include "dlgGeneralSetting.h"

namespace choosers {

// Positions to pick in dlgDelete, in this order; -1 picks nothing there.
struct DeleteAnswer {
  int well = -1;
  int log = -1;
  int templ = -1;
  int wellTop = -1;
  int result = wxID_OK;
};

// Positions to pick in dlgFindWellLog; -1 picks nothing there.
struct WellLogAnswer {
  int well = -1;
  int log = -1;
  int result = wxID_OK;
};

// What the name prompt showed, and what the user types before closing it.
struct NameAnswer {
  wxString typed;
  int result = wxID_OK;
  wxString* shown = nullptr;
};

// The delete chooser: the entries of every row kept in shownEntries (in the
// order wells, logs, templates, well tops), then the positions picked.
inline testsupport::Answer<dlgDelete> AnswerDelete(DeleteAnswer answer,
                                                   wxArrayString* shownEntries = nullptr) {
  return testsupport::Answer<dlgDelete>(
      [answer, shownEntries](dlgDelete* dialog) {
        if (shownEntries) {
          shownEntries->clear();
          for (const char* name : {"ID_CHOICE2", "ID_CHOICE3", "ID_CHOICE1", "ID_CHOICE4"})
            for (const wxString& entry : testsupport::ChoiceEntries(dialog, name))
              shownEntries->Add(entry);
        }
        if (answer.well >= 0) testsupport::ChooseEntry(dialog, "ID_CHOICE2", answer.well);
        if (answer.log >= 0) testsupport::ChooseEntry(dialog, "ID_CHOICE3", answer.log);
        if (answer.templ >= 0) testsupport::ChooseEntry(dialog, "ID_CHOICE1", answer.templ);
        if (answer.wellTop >= 0) testsupport::ChooseEntry(dialog, "ID_CHOICE4", answer.wellTop);
      },
      answer.result);
}

inline testsupport::Answer<dlgFindWellLog> AnswerFindWellLog(WellLogAnswer answer) {
  return testsupport::Answer<dlgFindWellLog>(
      [answer](dlgFindWellLog* dialog) {
        if (answer.well >= 0) testsupport::ChooseEntry(dialog, "ID_CHOICE1", answer.well);
        if (answer.log >= 0) testsupport::ChooseEntry(dialog, "ID_CHOICE2", answer.log);
      },
      answer.result);
}

// The name prompt: what it showed kept in answer.shown, then the name typed.
inline testsupport::Answer<dlgGeneralSetting> AnswerName(NameAnswer answer) {
  return testsupport::Answer<dlgGeneralSetting>::Returning([answer](dlgGeneralSetting* dialog) {
    auto* field = dynamic_cast<wxTextCtrl*>(dialog->FindWindow("ID_TEXTCTRL1"));
    if (!field) {
      ADD_FAILURE() << "name field not found";
      return static_cast<int>(wxID_CANCEL);
    }
    if (answer.shown) *answer.shown = field->GetValue();
    field->SetValue(answer.typed);
    return answer.result;
  });
}

}  // namespace choosers
