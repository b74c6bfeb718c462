// Driving the delimited-text import dialogs as a user would: controls found
// by window name, the check boxes and texts set, the buttons clicked, the file
// dialog answered.
#pragma once

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "TestSupport.h"

namespace testsupport {

template <typename T>
T* Control(wxWindow* dialog, const char* name) {
  T* control = dynamic_cast<T*>(dialog->FindWindow(name));
  EXPECT_NE(control, nullptr) << name;
  return control;
}

inline wxString LabelOf(wxWindow* dialog, const char* name) {
  auto* label = dynamic_cast<wxStaticText*>(dialog->FindWindow(name));
  return label ? label->GetLabel() : wxString("<missing>");
}

inline void ClickButton(wxWindow* dialog, const char* name) {
  auto* button = Control<wxButton>(dialog, name);
  if (!button) return;
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

// "Browse" answered with this path.
inline void BrowseTo(wxWindow* dialog, const wxString& path) {
  wxTEST_DIALOG(ClickButton(dialog, "ID_BUTTON1"), wxExpectModal<wxFileDialog>(path));
}

// The delimiter boxes, the others text and the start line.
struct ParseSettings {
  bool comma = true;
  bool tab = false;
  bool space = false;
  bool others = false;
  wxString othersText;
  wxString startLine = "1";
};

inline void ParseWith(wxWindow* dialog, const ParseSettings& settings) {
  Control<wxCheckBox>(dialog, "ID_CHECKBOX3")->SetValue(settings.comma);
  Control<wxCheckBox>(dialog, "ID_CHECKBOX2")->SetValue(settings.tab);
  Control<wxCheckBox>(dialog, "ID_CHECKBOX1")->SetValue(settings.space);
  Control<wxCheckBox>(dialog, "ID_CHECKBOX4")->SetValue(settings.others);
  Control<wxTextCtrl>(dialog, "ID_TEXTCTRL3")->SetValue(settings.othersText);
  Control<wxTextCtrl>(dialog, "ID_TEXTCTRL4")->SetValue(settings.startLine);
  ClickButton(dialog, "ID_BUTTON2");
}

// Every cell of a grid, row by row.
inline std::vector<std::vector<std::string>> GridCells(wxGrid* grid) {
  std::vector<std::vector<std::string>> cells(grid->GetNumberRows());
  for (int r = 0; r < grid->GetNumberRows(); ++r)
    for (int c = 0; c < grid->GetNumberCols(); ++c)
      cells[r].push_back(Utf8(grid->GetCellValue(r, c)));
  return cells;
}

inline std::vector<std::string> ColumnLabels(wxGrid* grid) {
  std::vector<std::string> labels;
  for (int c = 0; c < grid->GetNumberCols(); ++c) labels.push_back(Utf8(grid->GetColLabelValue(c)));
  return labels;
}

// A file in the test's working folder, by its absolute path.
inline wxString WriteTable(const char* name, const std::string& bytes) {
  WriteBytes(name, bytes);
  return wxFileName(name).GetAbsolutePath();
}

}  // namespace testsupport
