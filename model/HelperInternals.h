// What the sources of the shared helpers share among themselves: the text
// coding behind the readers, the writers and the typed numbers, and the one
// whole-file write. Not one of the program's helpers: function.h does not
// include it, and nothing outside those sources should.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>

#include "TextFiles.h"

namespace internals {

// Hand-written conversions: the generic converters take several passes and
// are far slower on the multi-megabyte files the program reads and writes.
class WideAppender {
 public:
  explicit WideAppender(wxString& text) : text_(text) {}
  ~WideAppender() { Flush(); }
  void Add(wchar_t c) {
    if (used_ == kSize) Flush();
    chunk_[used_++] = c;
  }
  void Flush() {
    text_.append(chunk_, used_);
    used_ = 0;
  }

 private:
  static constexpr size_t kSize = 1 << 14;
  wxString& text_;
  wchar_t chunk_[kSize];
  size_t used_ = 0;
};

// The length of the UTF-8 sequence starting at p, 0 when it is not one the
// program accepts: overlong forms, surrogates and codes above U+10FFFF are
// refused, since no wide string holding them can be written back.
inline size_t Utf8Sequence(const unsigned char* p, const unsigned char* end, unsigned& code) {
  const unsigned lead = *p;
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  size_t extra;
  unsigned minimum;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, code = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, code = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, code = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (static_cast<size_t>(end - p) <= extra) return 0;
  for (size_t i = 1; i <= extra; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    code = (code << 6) | (p[i] & 0x3F);
  }
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return extra + 1;
}

bool DecodeUtf8(const char* data, size_t length, wxString& text);
void DecodeLatin1(const char* data, size_t length, wxString& text);
// The text as UTF-8, with room for spare bytes more; a character UTF-8
// cannot hold becomes U+FFFD.
std::string EncodeUtf8(const wxString& text, size_t spare);

// Writes the bytes to a new file beside the target and renames it over the
// target, so a failed write never leaves the target half-written.
bool ReplaceFileContents(const wxString& path, const char* data, size_t size,
                         const ReplaceOptions& options = ReplaceOptions());

}  // namespace internals
