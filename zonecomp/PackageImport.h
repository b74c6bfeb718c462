// The rows of a completion package read from a delimited table, the exact
// matching of their tool types against the tool database's names, and the
// names a package may take. Plain code: the two import pages show and edit
// what this gives; the package commands check their names with it too.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <vector>

class DelimitedTable;
class Well;

struct PackageImportRow {
  wxString name;
  wxString type = "Default";
  wxString top = "0";
  wxString bottom = "0";
};

// One row per table row. Columns count from 1 as the table labels them; a
// column of 0 or beyond the table gives the row's default (no name, type
// "Default", depths "0").
std::vector<PackageImportRow> PackageImportRows(const DelimitedTable& table, int nameColumn,
                                                int typeColumn, int topColumn, int bottomColumn);

// The position of the first name equal to type (case and blanks count); -1
// when there is none.
int FindToolType(const std::vector<wxString>& toolNames, const wxString& type);

// A type cell as the second page shows it: the type, marked " (unknown)"
// when no tool record has that name.
wxString ShownToolType(const std::vector<wxString>& toolNames, const wxString& type);

// The rows (counted from 1) whose type no tool record has, with their types,
// the first ten named: empty when every type is known.
wxString UnknownToolTypesText(const std::vector<wxString>& toolNames,
                              const std::vector<wxString>& typesOfRows);

// Why a trimmed name cannot be given to a package of the well (ownId the
// package renamed, -1 for a new one); "" when it can.
wxString PackageNameRefusal(const Well& well, const wxString& name, int ownId);

// The package date of a completion file (its fourth line, "#" and the date),
// so an exported package comes back with its date; invalid for any other file.
wxDateTime CompletionFileDate(const std::vector<wxString>& lines);
