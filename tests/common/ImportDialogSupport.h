// Driving the delimited-text import dialogs as a user would: controls found
// by window name, the check boxes and texts set, the buttons clicked, the file
// dialog answered.
#pragma once

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/spinctrl.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "ControlSupport.h"
#include "TestSupport.h"

namespace testsupport {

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
