// Reads key=value files. Keys may repeat; the first one counts.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

class IniReader {
 public:
  explicit IniReader(const wxString& filePath);

  // Far more lines than any settings file holds.
  static constexpr size_t kMaxLines = 10000;
  // The longest line taken, in UTF-8 bytes: the longest a save writes (a
  // full cross section's plot names) is held below it where that is written.
  static constexpr size_t kMaxLineBytes = size_t(1) << 20;

  // A missing file leaves the lists as they are; an unreadable one empties
  // them, and so, with a message, does one of more than kMaxLines lines or
  // of a line longer than kMaxLineBytes.
  void Load();
  wxString GetValue(const wxString& key, const wxString& defaultValue) const;
  // The same value as the line holds it, blanks around it kept (only the
  // line end is not): for a value whose blanks are the user's.
  wxString GetUntrimmedValue(const wxString& key, const wxString& defaultValue) const;

  std::vector<wxString> keys;
  std::vector<wxString> values;
  // Parallel to values, untrimmed.
  std::vector<wxString> untrimmedValues;
  wxString path;
};
