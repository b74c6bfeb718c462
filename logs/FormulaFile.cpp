#include "FormulaFile.h"

#include <wx/filefn.h>

#include "function.h"

wxString FormulaHistoryPath() { return RuntimePath("Data/formula.Stravik++"); }

std::vector<wxString> ReadFormulaHistory(const wxString& path) {
  std::vector<wxString> entries;
  wxString text;
  if (!wxFileExists(path) || !ReadTextFile(path, text)) return entries;
  for (const wxString& line : SplitLines(text)) {
    wxString entry = Trimmed(line);
    if (!entry.empty()) entries.push_back(entry);
  }
  return entries;
}

wxString ReadFormulaText(const wxString& path) {
  wxString text;
  if (!wxFileExists(path) || !ReadTextFile(path, text)) return wxString();
  wxString formula;
  for (const wxString& line : SplitLines(text)) formula << line << "\n";
  return formula;
}

void WriteFormulaFile(const std::vector<wxString>& entries, const wxString& path) {
  wxString text;
  for (const wxString& entry : entries) text << entry << "\r\n";
  WriteTextFileAsIs(text, path);
}
