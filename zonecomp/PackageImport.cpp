#include "PackageImport.h"

#include "DelimitedTable.h"
#include "function.h"

std::vector<PackageImportRow> PackageImportRows(const DelimitedTable& table, int nameColumn,
                                                int typeColumn, int topColumn, int bottomColumn) {
  const int columns = table.GetColumnCount();
  const auto read = [&](int row, int column, wxString& field) {
    if (column >= 1 && column <= columns) field = table.GetCell(row, column - 1);
  };
  std::vector<PackageImportRow> rows(table.GetRowCount());
  for (int r = 0; r < table.GetRowCount(); ++r) {
    read(r, nameColumn, rows[r].name);
    read(r, typeColumn, rows[r].type);
    read(r, topColumn, rows[r].top);
    read(r, bottomColumn, rows[r].bottom);
  }
  return rows;
}

int FindToolType(const std::vector<wxString>& toolNames, const wxString& type) {
  for (size_t i = 0; i < toolNames.size(); ++i)
    if (toolNames[i] == type) return static_cast<int>(i);
  return -1;
}

wxDateTime CompletionFileDate(const std::vector<wxString>& lines) {
  if (lines.size() < 4 || Trimmed(lines[0]) != "#COMPLETION") return wxDateTime();
  const wxString line = Trimmed(lines[3]);
  if (!line.StartsWith("#")) return wxDateTime();
  const wxString text = Trimmed(line.Mid(1));
  wxDateTime date;
  wxString::const_iterator end;
  // Written as %Y-%m-%d; files of older versions hold the "%c" form.
  for (const char* format : {"%Y-%m-%d", "%c"})
    if (date.ParseFormat(text, format, &end) && end == text.end()) return date.GetDateOnly();
  return wxDateTime();
}
