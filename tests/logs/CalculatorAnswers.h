// Answers for the formula calculator when a test runs a command that shows
// it.
#pragma once

#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <optional>
#include <utility>
#include <vector>

#include "ControlSupport.h"
#include "LogSupport.h"
#include "ModalSupport.h"
#include "dlgCalculator.h"

namespace formulatest {

using Columns = testsupport::LogColumns;
using testsupport::MakeLog;

inline const auto Text = testsupport::TextField;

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

inline testsupport::Answer<dlgCalculator> ExpectCalculator(CalculatorAnswer answer,
                                                           CalculatorShown* shown = nullptr) {
  return testsupport::Answer<dlgCalculator>::Returning([answer, shown](dlgCalculator* dialog) {
    wxTextCtrl* name = Text(dialog, "ID_TEXTCTRL2");
    wxTextCtrl* formula = Text(dialog, "ID_TEXTCTRL3");
    auto* list = dynamic_cast<wxListBox*>(dialog->FindWindow("ID_LISTBOX1"));
    auto* grid = dynamic_cast<wxGrid*>(dialog->FindWindow("ID_GRID1"));
    if (!name || !formula || !list || !grid) {
      ADD_FAILURE() << "calculator controls not found";
      return static_cast<int>(wxID_CANCEL);
    }
    if (shown) {
      shown->name = name->GetValue();
      shown->formula = formula->GetValue();
      shown->history = list->GetStrings();
      shown->variableRows = grid->GetNumberRows();
    }
    if (answer.loadFormulaFile) {
      wxCommandEvent click(wxEVT_BUTTON, dlgCalculator::ID_BUTTON11);
      click.SetEventObject(dialog->FindWindow("ID_BUTTON11"));
      dialog->ProcessWindowEvent(click);
    }
    if (answer.formula) formula->SetValue(*answer.formula);
    if (answer.name) name->SetValue(*answer.name);
    for (int entry : answer.deleteEntries) {
      list->SetSelection(entry);
      wxCommandEvent click(wxEVT_BUTTON, dlgCalculator::ID_BUTTON18);
      click.SetEventObject(dialog->FindWindow("ID_BUTTON18"));
      dialog->ProcessWindowEvent(click);
    }
    // A refused name keeps the dialog open; the user then closes it.
    return static_cast<int>(answer.execute && dialog->Execute() ? wxID_OK : wxID_CANCEL);
  });
}

}  // namespace formulatest
