/*
 * Reads and writes plain-text formula lists, one formula per line. ReadFormulaHistory trims lines,
 * drops blank and overlong ones and keeps at most kMaxFormulas entries. ReadFormulaText keeps the
 * lines exactly as read, but gives up on the whole file once it passes kMaxFormulas lines.
 * WriteFormulaFile writes whatever list it is given.
 */
#include "FormulaFile.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include "BasicUI.h"
#include "function.h"

wxString FormulaHistoryPath() { return RuntimePath("Data/formula.Stravik++"); }

std::vector<wxString> ReadFormulaHistory(const wxString& path) {
  std::vector<wxString> entries;
  if (!wxFileExists(path)) return entries;
  // One line too long to be a formula costs only that line: the history is
  // written back from what was read.
  ReadTextLines(
      path,
      [&entries](const wxString& line) {
        wxString entry = Trimmed(line);
        if (!entry.empty()) entries.push_back(entry);
        return true;
      },
      kMaxTextLine, LongLines::Skip);
  if (entries.size() > kMaxFormulas) {
    BasicUI::ShowError(
        wxString::Format("The formula history '%s' holds %s formulas: only the last %s are kept.",
                         path, IntToString(static_cast<long>(entries.size())),
                         IntToString(static_cast<long>(kMaxFormulas))));
    // This keeps the last kMaxFormulas entries in file order. For example, 10003 entries lose the
    // first 3.
    entries.erase(entries.begin(), entries.end() - kMaxFormulas);
  }
  return entries;
}

wxString ReadFormulaText(const wxString& path) {
  if (!wxFileExists(path)) return wxString();
  wxString formula;
  size_t lines = 0;
  const TextRead read = ReadTextLines(path, [&](const wxString& line) {
    // The count passes kMaxFormulas only on the line after the limit. That line is not appended,
    // and the callback answers false.
    if (++lines > kMaxFormulas) return false;
    formula << line << "\n";
    return true;
  });
  // Any result other than TextRead::Read gives empty text, with no message from this function.
  if (read != TextRead::Read) return wxString();
  if (lines > kMaxFormulas) {
    BasicUI::ShowError(
        wxString::Format("Can not read the formula file '%s': it holds more than %s lines.", path,
                         IntToString(static_cast<long>(kMaxFormulas))));
    return wxString();
  }
  return formula;
}

void WriteFormulaFile(const std::vector<wxString>& entries, const wxString& path) {
  wxString text;
  // Every entry ends with CR LF, so an empty list writes an empty file.
  for (const wxString& entry : entries) text << entry << "\r\n";
  WriteTextFileAsIs(text, path);
}
