// Formula files: the calculator's history "Data/formula.Stravik++" and the
// "*.FORMULA" files a user exports and loads. One formula a line; written in
// UTF-8 with CR LF after every line, read in any encoding and line end.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

// The history file's path in the working folder.
wxString FormulaHistoryPath();

// Far more formulas than any history or formula file holds.
constexpr size_t kMaxFormulas = 10000;

// The file's lines, trimmed, without the empty ones; none when the file is
// missing or cannot be read. A line longer than any formula is left out and
// of more than kMaxFormulas entries the last ones are kept, each with a
// message.
std::vector<wxString> ReadFormulaHistory(const wxString& path);

// The file's lines as they stand, empty ones included, each followed by "\n";
// empty when the file is missing or cannot be read, and, with a message,
// when it holds a line longer than any formula or more than kMaxFormulas
// lines.
wxString ReadFormulaText(const wxString& path);

// Replaces the file with one line per entry, each ending in CR LF; no entries
// give an empty file.
void WriteFormulaFile(const std::vector<wxString>& entries, const wxString& path);
