/*
 * Free functions behind package import, keeping no state. PackageImportRows copies the chosen
 * table columns into rows of text fields. FindToolType and the two text builders match row types
 * exactly against tool names. PackageNameRefusal checks a package name against the general name
 * rules and the well's packages. CompletionFileDate reads the date line of a completion file.
 */
#include "PackageImport.h"

#include "DelimitedTable.h"
#include "ObjectName.h"
#include "Well.h"
#include "function.h"

std::vector<PackageImportRow> PackageImportRows(const DelimitedTable& table, int nameColumn,
                                                int typeColumn, int topColumn, int bottomColumn) {
  const int columns = table.GetColumnCount();
  const auto read = [&](int row, int column, wxString& field) {
    // Columns count from 1; outside 1..columns the field keeps its PackageImportRow default, e.g.
    // a top column of 0 leaves top as "0".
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

wxString PackageNameRefusal(const Well& well, const wxString& name, int ownId) {
  const wxString refusal = NameRefusal(NameKind::Package, name);
  if (!refusal.empty()) return refusal;
  // The general name check runs first, so its refusal is returned ahead of the duplicate one.
  if (NameTakenBy(well.packages, name, ownId))
    return "Completion package name is already used! Please use a different name.";
  return wxString();
}

int FindToolType(const std::vector<wxString>& toolNames, const wxString& type) {
  for (size_t i = 0; i < toolNames.size(); ++i)
    if (toolNames[i] == type) return static_cast<int>(i);
  return -1;
}

wxString ShownToolType(const std::vector<wxString>& toolNames, const wxString& type) {
  if (FindToolType(toolNames, type) >= 0) return type;
  // An empty type shows as "(unknown)" alone, without a leading blank.
  return type.empty() ? wxString("(unknown)") : type + " (unknown)";
}

wxString UnknownToolTypesText(const std::vector<wxString>& toolNames,
                              const std::vector<wxString>& typesOfRows) {
  const int kNamedRows = 10;
  wxString text;
  int unknown = 0;
  for (size_t row = 0; row < typesOfRows.size(); ++row) {
    if (FindToolType(toolNames, typesOfRows[row]) >= 0) continue;
    // Every unknown row is counted but only the first ten are listed; e.g. 13 unknown rows list
    // ten and end with "and 3 more."
    if (++unknown <= kNamedRows)
      text += "\nRow " + IntToString(static_cast<int>(row) + 1) + ": \"" + typesOfRows[row] + "\"";
  }
  if (unknown == 0) return wxString();
  if (unknown > kNamedRows) text += "\nand " + IntToString(unknown - kNamedRows) + " more.";
  return "The Tool Type of " + wxString(unknown == 1 ? "this row" : "these rows") +
         " names no tool of the database; choose one in its cell:" + text;
}

wxDateTime CompletionFileDate(const std::vector<wxString>& lines) {
  // Fewer than four lines, or a first line other than #COMPLETION after trimming, gives an invalid
  // date.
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
