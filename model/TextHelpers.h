// Text as the files hold it: decoding and encoding, lines and fields, and
// names made safe for a split-on-separator file.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstddef>
#include <string>
#include <vector>

// Replaces each separator character of a name by a look-alike ("|" by U+00A6,
// "," by U+201A, "=" by U+A78A, ";" by U+037E, any other, tab included, by a
// blank), so a name written into a split-on-separator file reads back whole.
wxString ReplaceSeparators(const wxString& text, const wxString& separators);

// The one decoder of text from files: UTF-8 when the bytes are valid UTF-8
// (no overlong forms, surrogates or codes above U+10FFFF, which no writer
// could encode back), else ISO 8859-1.
wxString DecodeText(const char* data, size_t length);
// The text as UTF-8; a character UTF-8 cannot hold (a lone surrogate, a code
// above U+10FFFF) becomes U+FFFD, so no field is ever written empty.
std::string EncodeText(const wxString& text);

// Splits at LF, CRLF and CR; no trailing empty line for a final line end.
wxArrayString SplitLines(const wxString& text);
// Splits at every separator; empty fields count, a separator at the very end
// adds none.
// At most maxFields fields are taken; the text after them is not split.
std::vector<wxString> SplitFields(const wxString& text, wxUniChar separator,
                                  size_t maxFields = static_cast<size_t>(-1));
// Without white space at either end.
wxString Trimmed(wxString text);
// A C0 or C1 control character (line breaks and tabs among them).
bool IsControlCharacter(wxUint32 code);
// In single quotes, as a message names a file or an object.
wxString Quoted(const wxString& name);
