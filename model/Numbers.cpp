#include "Numbers.h"

#include <locale.h>
#include <wx/string.h>
#include <wx/wxcrt.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "HelperInternals.h"
#include "TextHelpers.h"

using internals::Utf8Sequence;

namespace {

// Numbers are always written with "." whatever locale the toolkit or the
// user selected; a thread-local switch keeps printf-style formats usable.
class CLocaleScope {
 public:
  CLocaleScope() {
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (cLocale) m_previous = uselocale(cLocale);
  }
  ~CLocaleScope() {
    if (m_previous) uselocale(m_previous);
  }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t m_previous = static_cast<locale_t>(0);
};

bool IsCSpace(wxUniChar c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

int NewID() {
  // The sequence 1000, 1001, ... never restarts within a run; a counter
  // gives the same results as scanning every id handed out.
  static int handedOut = 0;
  return 1000 + handedOut++;
}

double StringToDouble(const wxString& text) {
  // Only characters that can belong to a number ("1e5", "-inf", "nan(1)") are
  // copied; the first other one ends the number anyway.
  std::string narrow;
  auto it = text.begin();
  while (it != text.end() && IsCSpace(*it)) ++it;
  for (; it != text.end(); ++it) {
    const wxUniChar c = *it;
    if (!c.IsAscii() ||
        !(wxIsalnum(c) || c == '+' || c == '-' || c == '.' || c == '_' || c == '(' || c == ')'))
      break;
    narrow += static_cast<char>(c.GetValue());
  }
  const char* begin = narrow.c_str();
  const char* end = begin + narrow.size();
  if (begin != end && *begin == '+') {
    ++begin;
    if (begin != end && *begin == '-') return 0.0;
  }
  double value = 0.0;
  const auto result = std::from_chars(begin, end, value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Overflow and underflow follow the runtime's rules (HUGE_VAL, or 0 and denormals).
    CLocaleScope cLocale;
    return std::strtod(narrow.c_str(), nullptr);
  }
  if (result.ec != std::errc()) return 0.0;
  return value;
}

int StringToInt(const wxString& text) {
  auto it = text.begin();
  while (it != text.end() && IsCSpace(*it)) ++it;
  bool negative = false;
  if (it != text.end() && (*it == '+' || *it == '-')) {
    negative = *it == '-';
    ++it;
  }
  // One past INT_MAX is enough to saturate either way.
  constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
  long long value = 0;
  for (; it != text.end() && *it >= '0' && *it <= '9'; ++it)
    value = std::min(kLimit, value * 10 + (static_cast<int>((*it).GetValue()) - '0'));
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

namespace {

// The tests of a typed number, on code points.

// Bytes that are no UTF-8 the program reads (a stray or cut-off sequence, an
// overlong form, a surrogate): one code that nothing in a number takes, so
// raw bytes read no more loosely than their decoded text.
constexpr unsigned kNotUtf8 = 0xFFFFFFFF;

bool IsSpaceCode(unsigned c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigitCode(unsigned c) { return c - '0' < 10u; }

// Letters and the marks units are written with ("ft", "m", "in", 7", 10%,
// "°"): never a digit, a sign, a separator or a point.
bool IsUnitCode(unsigned c) {
  if (c == kNotUtf8) return false;
  if (c >= 0x80) return !wxIsspace(wxUniChar(c)) && c != 0xA0 && c != 0x202F;
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '"' || c == '\'' || c == '%' ||
         c == '/';
}

// The code points of a text, one at a time, from a string or from UTF-8
// bytes.
class TextCursor {
 public:
  TextCursor(wxString::const_iterator at, wxString::const_iterator end) : at_(at), end_(end) {}
  bool AtEnd() const { return at_ == end_; }
  unsigned Get() const { return static_cast<unsigned>((*at_).GetValue()); }
  void Next() { ++at_; }

 private:
  wxString::const_iterator at_;
  wxString::const_iterator end_;
};

class Utf8Cursor {
 public:
  Utf8Cursor(const char* at, const char* end) : at_(at), end_(end) {}
  bool AtEnd() const { return at_ >= end_; }
  unsigned Get() const {
    const unsigned char lead = static_cast<unsigned char>(*at_);
    if (lead < 0x80) return lead;
    unsigned code = 0;
    return Sequence(code) > 0 ? code : kNotUtf8;
  }
  void Next() {
    if (static_cast<unsigned char>(*at_) < 0x80) {
      ++at_;
      return;
    }
    unsigned code = 0;
    at_ += std::max<size_t>(1, Sequence(code));
  }

 private:
  size_t Sequence(unsigned& code) const {
    return Utf8Sequence(reinterpret_cast<const unsigned char*>(at_),
                        reinterpret_cast<const unsigned char*>(end_), code);
  }

  const char* at_;
  const char* end_;
};

template <typename Cursor>
bool ReadTypedNumberAt(Cursor at, double* value) {
  const Cursor start = at;
  while (!at.AtEnd() && IsSpaceCode(at.Get())) at.Next();
  // The number's characters, all of them ASCII.
  std::string narrow;
  // Only a number whose value is asked for keeps its characters.
  const bool keep = value != nullptr;
  const auto take = [&narrow, keep](Cursor& from) {
    if (keep) narrow += static_cast<char>(from.Get());
    from.Next();
  };
  if (!at.AtEnd() && (at.Get() == '+' || at.Get() == '-')) take(at);
  size_t digits = 0;
  bool zeros = true;
  while (!at.AtEnd() && IsDigitCode(at.Get())) {
    zeros = zeros && at.Get() == '0';
    take(at);
    ++digits;
  }
  // "0xFF" is a number in hexadecimal, which a typed number never is, not 0
  // followed by a unit word.
  if (digits > 0 && zeros && !at.AtEnd() && (at.Get() == 'x' || at.Get() == 'X')) return false;
  // Below 10 to the power of 300 a number is finite whatever its digits.
  long magnitude = static_cast<long>(digits);
  if (!at.AtEnd() && at.Get() == '.') {
    take(at);
    while (!at.AtEnd() && IsDigitCode(at.Get())) take(at), ++digits;
  }
  if (digits == 0) return false;
  if (!at.AtEnd() && (at.Get() == 'e' || at.Get() == 'E')) {
    Cursor exponent = at;
    const size_t mantissa = narrow.size();
    take(exponent);
    bool negative = false;
    if (!exponent.AtEnd() && (exponent.Get() == '+' || exponent.Get() == '-')) {
      negative = exponent.Get() == '-';
      take(exponent);
    }
    if (!exponent.AtEnd() && IsDigitCode(exponent.Get())) {
      long power = 0;
      while (!exponent.AtEnd() && IsDigitCode(exponent.Get())) {
        power = std::min(100000L, power * 10 + static_cast<long>(exponent.Get() - '0'));
        take(exponent);
      }
      magnitude += negative ? -power : power;
      at = exponent;
    } else {
      narrow.resize(mantissa);
    }
  }
  // After the number: at most one unit word, and nothing else.
  while (!at.AtEnd() && IsSpaceCode(at.Get())) at.Next();
  if (!at.AtEnd() && IsUnitCode(at.Get())) {
    while (!at.AtEnd() && IsUnitCode(at.Get())) at.Next();
    while (!at.AtEnd() && IsSpaceCode(at.Get())) at.Next();
  }
  if (!at.AtEnd()) return false;
  if (!value) {
    // Only a number that may lie beyond the range is read to tell.
    double unused = 0;
    return magnitude < 300 || ReadTypedNumberAt(start, &unused);
  }

  const char* first = narrow.c_str();
  if (*first == '+') ++first;
  double number = 0;
  const auto result =
      std::from_chars(first, narrow.c_str() + narrow.size(), number, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Too small comes out as 0 or a denormal, too large as infinity.
    CLocaleScope cLocale;
    number = std::strtod(narrow.c_str(), nullptr);
  } else if (result.ec != std::errc()) {
    return false;
  }
  if (!std::isfinite(number)) return false;
  if (value) *value = number;
  return true;
}

}  // namespace

bool ReadTypedNumber(const wxString& text, double& value) {
  return ReadTypedNumberAt(TextCursor(text.begin(), text.end()), &value);
}

bool ReadTypedNumber(const char* data, size_t length, double& value) {
  return ReadTypedNumberAt(Utf8Cursor(data, data + length), &value);
}

bool IsTypedNumber(const char* data, size_t length) {
  // Most cells are plain decimals ("1234.56"): those pass without the
  // general reading, which takes every other text.
  const char* p = data;
  const char* const end = data + length;
  while (p < end && IsSpaceCode(static_cast<unsigned char>(*p))) ++p;
  if (p < end && (*p == '+' || *p == '-')) ++p;
  size_t digits = 0;
  while (p < end && IsDigitCode(static_cast<unsigned char>(*p))) ++p, ++digits;
  const bool small = digits < 300;
  if (p < end && *p == '.') {
    ++p;
    while (p < end && IsDigitCode(static_cast<unsigned char>(*p))) ++p, ++digits;
  }
  while (p < end && IsSpaceCode(static_cast<unsigned char>(*p))) ++p;
  if (p == end && digits > 0 && small) return true;
  return ReadTypedNumberAt(Utf8Cursor(data, end), nullptr);
}

wxString NotANumberMessage(const wxString& field, const wxString& text) {
  return "\"" + Trimmed(text) + "\" is not a number for " + field +
         ". Type one number, such as 1784.5, with \".\" as the decimal point and no "
         "thousands separator.";
}

wxString LeftOutRowsMessage(int count, const wxString& why) {
  return IntToString(count) + (count == 1 ? " row of the table was" : " rows of the table were") +
         " left out: " + why;
}

namespace {

wxString HoldsAtMost(const wxString& holder, size_t limit, const wxString& things) {
  return holder + " holds at most " + IntToString(static_cast<long>(limit)) + " " + things;
}

}  // namespace

wxString ListFullMessage(const wxString& holder, size_t limit, const wxString& things) {
  return HoldsAtMost(holder, limit, things) + ": delete one before adding another.";
}

wxString ImportPastLimitMessage(const wxString& holder, size_t limit, const wxString& things,
                                size_t wanted) {
  return HoldsAtMost(holder, limit, things) + "; this table would make them " +
         IntToString(static_cast<long>(wanted)) + ". Nothing was imported.";
}

wxString FormatDouble(const wxString& format, double value) {
  CLocaleScope cLocale;
  const wxScopedCharBuffer narrowFormat = format.utf8_str();
  char buffer[512];
  const int length = std::snprintf(buffer, sizeof buffer, narrowFormat.data(), value);
  if (length < 0) return wxString();
  if (static_cast<size_t>(length) < sizeof buffer)
    return wxString::FromUTF8(buffer, static_cast<size_t>(length));
  std::vector<char> large(static_cast<size_t>(length) + 1);
  std::snprintf(large.data(), large.size(), narrowFormat.data(), value);
  return wxString::FromUTF8(large.data(), static_cast<size_t>(length));
}

char* WriteDoubleText(double value, char* begin, char* end) {
  // to_chars with a precision is printf "%.14g" in the "C" locale.
  return std::to_chars(begin, end, value, std::chars_format::general, 14).ptr;
}

wxString DoubleToString(double value) {
  char buffer[64];
  const char* const end = WriteDoubleText(value, buffer, buffer + sizeof buffer);
  return wxString::FromAscii(buffer, static_cast<size_t>(end - buffer));
}

wxString IntToString(long value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return wxString::FromAscii(buffer, static_cast<size_t>(result.ptr - buffer));
}

wxString BoolToString(bool value) { return value ? wxString("TRUE") : wxString("FALSE"); }

bool StringToBool(const wxString& text) {
  const wxString trimmed = wxString(text).Trim(true).Trim(false);
  return trimmed.CmpNoCase("true") == 0 || trimmed.CmpNoCase("yes") == 0 || trimmed == "1";
}

double InterpolateBetween(double x, double x0, double x1, double y0, double y1) {
  if (!(x0 < x1) || !(x > x0) || y0 == y1) return y0;
  if (!(x < x1)) return y1;
  const double span = x1 - x0;
  // Halves keep the span of keys near the limit of a double finite.
  const double t =
      std::isfinite(span) ? (x - x0) / span : (x * 0.5 - x0 * 0.5) / (x1 * 0.5 - x0 * 0.5);
  const double rise = y1 - y0;
  // Where the rise overflows the values have opposite signs, and the
  // weighted sum of the two cannot.
  const double y = std::isfinite(rise) ? y0 + t * rise : y0 * (1 - t) + y1 * t;
  return std::clamp(y, std::min(y0, y1), std::max(y0, y1));
}
