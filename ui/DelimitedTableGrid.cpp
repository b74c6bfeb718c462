#include "DelimitedTableGrid.h"

#include <wx/log.h>
#include <wx/textctrl.h>

wxString DelimitedTableGrid::GetColLabelValue(int col) {
  if (!parsedTable) return wxGridTableBase::GetColLabelValue(col);
  return wxString::Format("%d", col + 1);
}

void ReadImportFile(const wxString& path, DelimitedText& text, wxTextCtrl& preview) {
  preview.Clear();
  wxString error;
  if (!text.Read(path, &error)) {
    wxLogError("%s", error);
    return;
  }
  preview.SetValue(text.Preview());
}

const DelimitedTable& ShowImportTable(wxGrid& grid, const DelimitedText& text,
                                      const wxString& delimiters, const wxString& startLine,
                                      bool trimCells) {
  auto* shown = new DelimitedTableGrid(
      DelimitedTable::Parse(text, delimiters, DelimitedTable::StartLine(startLine), trimCells));
  grid.SetTable(shown, true);
  grid.ForceRefresh();
  return shown->GetTable();
}
