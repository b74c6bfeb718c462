// Answers for the formula calculator when a test runs a command that shows
// it, and a small log builder for formula tests.
#pragma once

#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <optional>
#include <utility>
#include <vector>

#include "LasLog.h"
#include "dlgCalculator.h"

namespace formulatest {

using Columns = std::vector<std::pair<wxString, std::vector<double>>>;

inline LasLog MakeLog(const wxString& name, const Columns& columns) {
  LasLog log;
  log.SetName(name);
  log.loaded = true;
  for (const auto& column : columns) {
    log.AddCurve(column.first);
    log.curves.back().samples = column.second;
  }
  log.UpdateMinMax();
  return log;
}

inline wxTextCtrl* Text(wxWindow* dialog, const char* name) {
  return dynamic_cast<wxTextCtrl*>(dialog->FindWindow(name));
}

inline wxArrayString HistoryOf(wxWindow* dialog) {
  auto* list = dynamic_cast<wxListBox*>(dialog->FindWindow("ID_LISTBOX1"));
  return list ? list->GetStrings() : wxArrayString();
}

// What the calculator held when the command showed it.
struct CalculatorShown {
  wxString name;
  wxString formula;
  wxArrayString history;
  int variableRows = -1;
};

// Types the formula and the name as given (fields left empty keep what the
// dialog holds), deletes the history entries at deleteEntries, then presses
// "<< Execute >>" (execute) or closes the window.
struct CalculatorAnswer {
  std::optional<wxString> formula;
  // Pressed "Load Formula File" first: the test answers its file dialog.
  bool loadFormulaFile = false;
  std::optional<wxString> name;
  std::vector<int> deleteEntries;
  bool execute = true;
};

class ExpectCalculator : public wxExpectModalBase<dlgCalculator, ExpectCalculator> {
 public:
  explicit ExpectCalculator(CalculatorAnswer answer, CalculatorShown* shown = nullptr)
      : answer_(std::move(answer)), shown_(shown) {}

 protected:
  int OnInvoked(dlgCalculator* dialog) const override {
    wxTextCtrl* name = Text(dialog, "ID_TEXTCTRL2");
    wxTextCtrl* formula = Text(dialog, "ID_TEXTCTRL3");
    auto* list = dynamic_cast<wxListBox*>(dialog->FindWindow("ID_LISTBOX1"));
    auto* grid = dynamic_cast<wxGrid*>(dialog->FindWindow("ID_GRID1"));
    if (!name || !formula || !list || !grid) {
      ADD_FAILURE() << "calculator controls not found";
      return wxID_CANCEL;
    }
    if (shown_) {
      shown_->name = name->GetValue();
      shown_->formula = formula->GetValue();
      shown_->history = list->GetStrings();
      shown_->variableRows = grid->GetNumberRows();
    }
    if (answer_.loadFormulaFile) {
      wxCommandEvent click(wxEVT_BUTTON, dlgCalculator::ID_BUTTON11);
      click.SetEventObject(dialog->FindWindow("ID_BUTTON11"));
      dialog->ProcessWindowEvent(click);
    }
    if (answer_.formula) formula->SetValue(*answer_.formula);
    if (answer_.name) name->SetValue(*answer_.name);
    for (int entry : answer_.deleteEntries) {
      list->SetSelection(entry);
      wxCommandEvent click(wxEVT_BUTTON, dlgCalculator::ID_BUTTON18);
      click.SetEventObject(dialog->FindWindow("ID_BUTTON18"));
      dialog->ProcessWindowEvent(click);
    }
    // A refused name keeps the dialog open; the user then closes it.
    return answer_.execute && dialog->Execute() ? wxID_OK : wxID_CANCEL;
  }

 private:
  CalculatorAnswer answer_;
  CalculatorShown* shown_;
};

}  // namespace formulatest
