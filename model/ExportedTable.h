// The tables the program exports for its own delimited imports to read back
// (the well-tops table, the wells header), measured before they are written.
// An export's table comes from a generator, make(sink), that hands its UTF-8
// bytes to sink(const char* bytes, size_t length) piece by piece and stops
// once sink returns false; it leaves the final line end to the writer. The
// same generator writes the file and counts it, so the count is the file's
// size to the byte.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "TextFiles.h"

namespace BasicUI {
class WindowPlacement;
}

// The longest text DoubleToString writes ("-2.2250738585072e-308" is 21
// characters), with room to spare.
constexpr size_t kMaxNumberText = 24;

// Writes the table's file piece by piece, as the generator gives it, so a
// table of hundreds of megabytes never lies whole in memory; the file is
// replaced in one step (FileReplacement), and one that could not be written
// is told of, naming it.
class ExportedTableFile {
 public:
  explicit ExportedTableFile(const wxString& path);
  // The generator's sink: false once a write failed.
  bool operator()(const char* bytes, size_t length);
  // Adds the final line end and puts the file in the target's place; false
  // when the file could not be written.
  bool Finish();

 private:
  bool Flush();

  FileReplacement replacement;
  std::string buffer;
  bool written = true;
};

template <typename Make>
bool WriteExportedTable(const Make& make, const wxString& path) {
  ExportedTableFile file(path);
  make(file);
  return file.Finish();
}

// The table's bytes, without the final line end.
template <typename Make>
std::string ExportedTableText(const Make& make) {
  std::string text;
  auto append = [&text](const char* bytes, size_t length) {
    text.append(bytes, length);
    return true;
  };
  make(append);
  return text;
}

// The bytes of the file written, its final line end included; counting
// stops, with a count above enough, once it is known to be larger.
template <typename Make>
uint64_t ExportedTableBytes(const Make& make, uint64_t enough = UINT64_MAX) {
  uint64_t bytes = 2;
  auto count = [&bytes, enough](const char*, size_t length) {
    bytes += length;
    return bytes <= enough;
  };
  make(count);
  return bytes;
}

// Whether the file holds at most maxBytes. most, a bound on its size quick
// to reckon (names at four bytes a character, numbers at kMaxNumberText),
// spares counting a table that cannot come near maxBytes.
template <typename Make>
bool ExportedTableFits(uint64_t most, const Make& make, uint64_t maxBytes) {
  return most <= maxBytes || ExportedTableBytes(make, maxBytes) <= maxBytes;
}

// "The <table> of this project would take more than 512 MB, more than the
// <import> reads: ..." for a table past DelimitedText::kMaxFileBytes.
wxString TooLargeToImportQuestion(const wxString& table, const wxString& import);

// Whether an export goes on to its file choice: the import that reads the
// table back refuses a file past DelimitedText::kMaxFileBytes, and a user who
// exports for another program may still want it, so such a table is asked
// about (TooLargeToImportQuestion, under caption) rather than refused. fits
// tells whether the table holds at most the bytes it is given; it is
// measured under the busy cursor.
bool ExportReadBackOrWanted(const std::function<bool(uint64_t maxBytes)>& fits,
                            const wxString& table, const wxString& import, const wxString& caption,
                            const BasicUI::WindowPlacement& parent);
