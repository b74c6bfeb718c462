/*
 * Converts between wide text and UTF-8 bytes and splits text into lines and fields, with small
 * string helpers beside them. DecodeText tries strict UTF-8 first and, when any sequence is
 * rejected, decodes the whole input again as ISO 8859-1, so no text mixes the two. EncodeUtf8
 * measures its output before writing it, so the byte string is sized once.
 */
#include "TextHelpers.h"

#include <string>
#include <vector>

#include "HelperInternals.h"

namespace {

unsigned EncodableCode(wxStringCharType c) {
  const unsigned code = static_cast<unsigned>(c);
  // Characters that UTF-8 cannot hold (lone surrogates) become U+FFFD.
  return code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? 0xFFFD : code;
}

}  // namespace

namespace internals {

// Returns false at the first sequence Utf8Sequence measures as zero bytes long, leaving text
// partly filled; DecodeText then overwrites it.
bool DecodeUtf8(const char* data, size_t length, wxString& text) {
  text.clear();
  text.reserve(length);
  WideAppender out(text);
  const unsigned char* p = reinterpret_cast<const unsigned char*>(data);
  const unsigned char* const end = p + length;
  unsigned code;
  while (p < end) {
    const size_t sequence = Utf8Sequence(p, end, code);
    if (sequence == 0) return false;
    out.Add(static_cast<wchar_t>(code));
    p += sequence;
  }
  return true;
}

// Each byte becomes the character of the same value, so this cannot fail: byte 0xE9 gives U+00E9.
void DecodeLatin1(const char* data, size_t length, wxString& text) {
  text.clear();
  text.reserve(length);
  WideAppender out(text);
  for (size_t i = 0; i < length; ++i)
    out.Add(static_cast<wchar_t>(static_cast<unsigned char>(data[i])));
}

// The first pass counts 1 to 4 bytes per character, and spare adds capacity for the caller to
// append to. The second pass writes the lead byte, any middle bytes and the shared last byte, e.g.
// U+20AC gives E2 82 AC.
std::string EncodeUtf8(const wxString& text, size_t spare) {
  const wxStringCharType* data = text.wx_str();
  const size_t length = text.length();
  size_t size = 0;
  for (size_t i = 0; i < length; ++i) {
    const unsigned code = EncodableCode(data[i]);
    size += code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
  }
  std::string bytes;
  bytes.reserve(size + spare);
  bytes.resize(size);
  char* out = &bytes[0];
  for (size_t i = 0; i < length; ++i) {
    const unsigned code = EncodableCode(data[i]);
    if (code < 0x80) {
      *out++ = static_cast<char>(code);
      continue;
    }
    if (code < 0x800) {
      *out++ = static_cast<char>(0xC0 | (code >> 6));
    } else if (code < 0x10000) {
      *out++ = static_cast<char>(0xE0 | (code >> 12));
      *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    } else {
      *out++ = static_cast<char>(0xF0 | (code >> 18));
      *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    }
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  }
  return bytes;
}

}  // namespace internals

using internals::DecodeLatin1;
using internals::DecodeUtf8;
using internals::EncodeUtf8;

// Each listed separator becomes a look-alike character, so '|' turns into U+00A6 and 'a|b' into
// 'a¦b'; a separator without its own look-alike becomes a space, and other characters are copied.
wxString ReplaceSeparators(const wxString& text, const wxString& separators) {
  wxString result;
  result.reserve(text.length());
  for (const wxUniChar c : text) {
    if (separators.Find(c) == wxNOT_FOUND) {
      result += c;
      continue;
    }
    switch (c.GetValue()) {
      case '|':
        result += wxUniChar(0x00A6);
        break;
      case ',':
        result += wxUniChar(0x201A);
        break;
      case '=':
        result += wxUniChar(0xA78A);
        break;
      case ';':
        result += wxUniChar(0x037E);
        break;
      default:
        result += ' ';
        break;
    }
  }
  return result;
}

wxString DecodeText(const char* data, size_t length) {
  wxString text;
  if (!DecodeUtf8(data, length, text)) DecodeLatin1(data, length, text);
  return text;
}

std::string EncodeText(const wxString& text) { return EncodeUtf8(text, 0); }

// CR LF, lone CR and lone LF each end a line; a trailing break adds no empty line, so "a\r\nb\n"
// gives "a", "b" and "\n\n" gives two empty lines.
wxArrayString SplitLines(const wxString& text) {
  wxArrayString lines;
  const wxStringCharType* data = text.wx_str();
  const size_t length = text.length();
  size_t start = 0;
  for (size_t i = 0; i < length; ++i) {
    const wxStringCharType c = data[i];
    if (c != '\n' && c != '\r') continue;
    lines.Add(wxString(data + start, i - start));
    if (c == '\r' && i + 1 < length && data[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < length) lines.Add(wxString(data + start, length - start));
  return lines;
}

// Stops once maxFields fields are cut, dropping the rest, so "a,b,c" with a limit of 2 gives "a",
// "b"; an empty last field is not added, so "a," gives only "a".
std::vector<wxString> SplitFields(const wxString& text, wxUniChar separator, size_t maxFields) {
  std::vector<wxString> fields;
  if (maxFields == 0) return fields;
  // Each field is cut out whole: a well-tops line holds tens of thousands.
  const wxStringCharType* data = text.wx_str();
  const size_t length = text.length();
  const auto mark = static_cast<wxStringCharType>(separator.GetValue());
  size_t start = 0;
  for (size_t i = 0; i < length; ++i) {
    if (data[i] != mark) continue;
    fields.emplace_back(data + start, i - start);
    start = i + 1;
    if (fields.size() == maxFields) return fields;
  }
  if (start < length) fields.emplace_back(data + start, length - start);
  return fields;
}

wxString Trimmed(wxString text) { return text.Trim(true).Trim(false); }

// Covers the C0 controls, DEL and the C1 range up to 0x9F.
bool IsControlCharacter(wxUint32 code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

wxString Quoted(const wxString& name) { return "'" + name + "'"; }
