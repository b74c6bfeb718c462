// Answers for the choosers and the name prompt when a test runs a command:
// the dialogs are filled through their controls and their selection events,
// as a user would fill them.
#pragma once

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "dlgDelete.h"
#include "dlgFindWellLog.h"
#include "dlgGeneralSetting.h"

namespace choosers {

// Selects an entry of a named choice and sends the selection event.
inline void Pick(wxWindow* dialog, const wxString& name, int entry) {
  auto* choice = dynamic_cast<wxChoice*>(dialog->FindWindow(name));
  ASSERT_NE(choice, nullptr) << name;
  choice->SetSelection(entry);
  wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
  event.SetEventObject(choice);
  event.SetInt(entry);
  choice->GetEventHandler()->ProcessEvent(event);
}

inline wxArrayString Entries(wxWindow* dialog, const wxString& name) {
  auto* choice = dynamic_cast<wxChoice*>(dialog->FindWindow(name));
  return choice ? choice->GetStrings() : wxArrayString();
}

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

}  // namespace choosers

template <>
class wxExpectModal<dlgDelete> : public wxExpectModalBase<dlgDelete> {
 public:
  explicit wxExpectModal(choosers::DeleteAnswer answer, wxArrayString* shownEntries = nullptr)
      : answer_(answer), shownEntries_(shownEntries) {}

 protected:
  int OnInvoked(dlgDelete* dialog) const override {
    if (shownEntries_) {
      // The entries of every row, in the order wells, logs, templates, well tops.
      shownEntries_->clear();
      for (const char* name : {"ID_CHOICE2", "ID_CHOICE3", "ID_CHOICE1", "ID_CHOICE4"})
        for (const wxString& entry : choosers::Entries(dialog, name)) shownEntries_->Add(entry);
    }
    if (answer_.well >= 0) choosers::Pick(dialog, "ID_CHOICE2", answer_.well);
    if (answer_.log >= 0) choosers::Pick(dialog, "ID_CHOICE3", answer_.log);
    if (answer_.templ >= 0) choosers::Pick(dialog, "ID_CHOICE1", answer_.templ);
    if (answer_.wellTop >= 0) choosers::Pick(dialog, "ID_CHOICE4", answer_.wellTop);
    return answer_.result;
  }

 private:
  choosers::DeleteAnswer answer_;
  wxArrayString* shownEntries_;
};

template <>
class wxExpectModal<dlgFindWellLog> : public wxExpectModalBase<dlgFindWellLog> {
 public:
  explicit wxExpectModal(choosers::WellLogAnswer answer) : answer_(answer) {}

 protected:
  int OnInvoked(dlgFindWellLog* dialog) const override {
    if (answer_.well >= 0) choosers::Pick(dialog, "ID_CHOICE1", answer_.well);
    if (answer_.log >= 0) choosers::Pick(dialog, "ID_CHOICE2", answer_.log);
    return answer_.result;
  }

 private:
  choosers::WellLogAnswer answer_;
};

template <>
class wxExpectModal<dlgGeneralSetting> : public wxExpectModalBase<dlgGeneralSetting> {
 public:
  explicit wxExpectModal(choosers::NameAnswer answer) : answer_(answer) {}

 protected:
  int OnInvoked(dlgGeneralSetting* dialog) const override {
    auto* field = dynamic_cast<wxTextCtrl*>(dialog->FindWindow("ID_TEXTCTRL1"));
    if (!field) {
      ADD_FAILURE() << "name field not found";
      return wxID_CANCEL;
    }
    if (answer_.shown) *answer_.shown = field->GetValue();
    field->SetValue(answer_.typed);
    return answer_.result;
  }

 private:
  choosers::NameAnswer answer_;
};
