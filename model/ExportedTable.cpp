/*
 * Buffers the bytes a table generator hands to the sink and writes them into a FileReplacement
 * about a megabyte at a time. Finish adds the last line end and commits the replacement, so it
 * must come once, after the generator is done. The other functions build the question for a table
 * too large to import back, and decide whether an export goes on.
 */
#include "ExportedTable.h"

#include <wx/file.h>

#include "BasicUI.h"
#include "DelimitedTable.h"
#include "function.h"

namespace {

// The buffer is written out once it holds this much, so memory keeps at most about one chunk plus
// the last piece.
constexpr size_t kWriteChunk = size_t(1) << 20;

}  // namespace

ExportedTableFile::ExportedTableFile(const wxString& path) : replacement(path) {
  written = replacement.IsOk();
  if (written) buffer.reserve(kWriteChunk);
}

bool ExportedTableFile::operator()(const char* bytes, size_t length) {
  if (!written) return false;
  buffer.append(bytes, length);
  // Returning Flush's result means a failed write returns false, which stops the generator.
  return buffer.size() < kWriteChunk || Flush();
}

bool ExportedTableFile::Flush() {
  // A short write leaves written false, so every later sink call returns false at once.
  written = replacement.File().Write(buffer.data(), buffer.size()) == buffer.size();
  buffer.clear();
  return written;
}

bool ExportedTableFile::Finish() {
  // A file that could not be created is told of by the commit.
  if (!replacement.IsOk()) return replacement.Commit() == ReplaceStatus::Replaced;
  // The generator leaves out the final line end; these are the 2 bytes ExportedTableBytes starts
  // its count with.
  buffer += "\r\n";
  if (!written || !Flush()) {
    replacement.ReportWriteFailure();
    return false;
  }
  return replacement.Commit() == ReplaceStatus::Replaced;
}

wxString TooLargeToImportQuestion(const wxString& table, const wxString& import) {
  // kMaxFileBytes >> 20 turns the byte limit into whole megabytes: 512.
  return "The " + table + " of this project would take more than " +
         IntToString(static_cast<long>(DelimitedText::kMaxFileBytes >> 20)) +
         " MB, more than the " + import +
         " reads: the exported file could not be imported again. Export it anyway?";
}

bool ExportReadBackOrWanted(const std::function<bool(uint64_t maxBytes)>& fits,
                            const wxString& table, const wxString& import, const wxString& caption,
                            const BasicUI::WindowPlacement& parent) {
  bool importable = true;
  {
    // The busy cursor is scoped so that it ends before any question is shown.
    BasicUI::BusyCursor busy;
    importable = fits(DelimitedText::kMaxFileBytes);
  }
  return importable || BasicUI::AskYesNo(TooLargeToImportQuestion(table, import), caption, parent);
}
