/*
 * Tests the helpers declared in function.h: number parsing and formatting with a fixed dot decimal
 * point, boolean and separator texts, text reading with encoding detection and line splitting,
 * file replacement that leaves the old file whole on failure, the text and log writers built on
 * it, and runtime path lookup that ignores letter case. The tests write scratch files by relative
 * name and check them through the ReadBytes/WriteBytes helpers. testsupport::ErrorLog exposes an
 * errors vector, which the tests read for the messages reported to the user. GermanLocale changes
 * the process-wide locale, so it is kept alive only inside the one test that needs it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <regex>
#include <string>

#include "TestSupport.h"
#include "function.h"

namespace {

using testsupport::ReadBytes;
using testsupport::Utf8;
using testsupport::WriteBytes;

// Switches the whole process to a locale that writes "," as decimal point.
class GermanLocale {
 public:
  // setlocale with nullptr only queries the current name; it is copied into a std::string because
  // a later setlocale call may overwrite the buffer the returned pointer refers to.
  GermanLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
    // If the locale is not installed, active_ stays false and the process locale is unchanged, so
    // the test checks Active() before relying on comma output.
    active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  // Restores the saved locale even when the switch failed, so later tests run with the locale they
  // started with.
  ~GermanLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  bool Active() const { return active_; }

 private:
  std::string previous_;
  bool active_ = false;
};

}  // namespace

// Other tests may already have drawn IDs, so the first ID is checked only against the floor and
// the rest against the first: 1000 more calls must land exactly 1000 higher, e.g. 1000 then 2000.
TEST(FunctionTest, NewIdHandsOutConsecutiveIdsNeverBelow1000) {
  const int first = NewID();
  EXPECT_GE(first, 1000);
  int last = first;
  for (int i = 0; i < 1000; ++i) last = NewID();
  EXPECT_EQ(first + 1000, last);
}

// The cases describe prefix parsing: "7.5m" stops at the letter, "1,5" stops at the comma and
// gives 1, "1e" keeps 1 because an exponent without digits is not taken, and an out-of-range value
// gives plus or minus HUGE_VAL instead of failing.
TEST(FunctionTest, StringToDoubleTakesTheLongestLeadingNumber) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"12.5", 12.5},
      {" -999.25 ", -999.25},
      {"7.5m", 7.5},
      {"1e3", 1000},
      {"1,5", 1},
      {"abc", 0},
      {"", 0},
      {"+4.25", 4.25},
      {"+-4", 0},
      {"-.5", -0.5},
      {"5.", 5},
      {"2E-2x", 0.02},
      {"1e", 1},
      {"\t\n 8", 8},
      {"- 3", 0},
      {"3.25e+2", 325},
      {"1e500", HUGE_VAL},
      {"-1e500", -HUGE_VAL},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.expected, StringToDouble(wxString::FromUTF8(c.text))) << c.text;
  // A non-ASCII character before the digits ends parsing at once and gives 0; one after a complete
  // number only marks where parsing stops.
  EXPECT_EQ(0.0, StringToDouble(wxString::FromUTF8("\xC3\xA9"
                                                   "5")));
  EXPECT_EQ(2.5, StringToDouble(wxString::FromUTF8("2.5\xC3\xA9")));
}

// Unlike StringToDouble, the whole text must be one finite number, followed at most by one unit
// word without digits. "1e-400" underflows to 0 and is accepted, while "1e400" overflows and is
// refused. A hexadecimal form is refused even though "0" followed by the word "x..." would
// otherwise fit the pattern.
TEST(FunctionTest, ReadTypedNumberTakesOneFiniteNumberWithAnOptionalUnitWord) {
  const struct {
    const char* text;
    bool number;
    double value;
  } cases[] = {
      {"1500.5", true, 1500.5},
      {" -12.5m", true, -12.5},
      {"12.5 m", true, 12.5},
      {"7in ", true, 7},
      {"9.625\"", true, 9.625},
      {"1784.5 ft", true, 1784.5},
      {"3 \xC2\xB0"
       "C",
       true, 3},
      {".5", true, 0.5},
      {"5.", true, 5},
      {"+3", true, 3},
      {"1e3", true, 1000},
      {"2.5E-2", true, 0.025},
      {"1e-400", true, 0},
      {"0", true, 0},
      {"-0", true, 0},
      // A thousands separator, a decimal comma, a second number.
      {"1,784.5", false, 0},
      {"1500,5", false, 0},
      {"1.784,5", false, 0},
      {"1 784.5", false, 0},
      {"1\xC2\xA0"
       "784",
       false, 0},
      {"1500 1600", false, 0},
      {"1500m 1600", false, 0},
      {"12.5 m ft", false, 0},
      {"12.5.3", false, 0},
      {"1-2", false, 0},
      {"m3", false, 0},
      {"5 m3", false, 0},
      {"0x1A", false, 0},
      // Hexadecimal, whatever its digits, is no 0 with a unit word.
      {"0xFF", false, 0},
      {"0XE", false, 0},
      {"0XBBBB", false, 0},
      {"-0xff", false, 0},
      {"00xF", false, 0},
      {"0x", false, 0},
      {"10x", true, 10},
      {"0.5x", true, 0.5},
      // No number at all, or none that is finite.
      {"", false, 0},
      {"  ", false, 0},
      {"abc", false, 0},
      {"-", false, 0},
      {".", false, 0},
      {"+-1", false, 0},
      {"- 1", false, 0},
      {"e5", false, 0},
      {"nan", false, 0},
      {"inf", false, 0},
      {"1e400", false, 0},
      {"-1e400", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // 77 is a sentinel that no case expects, so a refused text that still overwrote the output
    // would show up here.
    double value = 77;
    EXPECT_EQ(ReadTypedNumber(wxString::FromUTF8(c.text), value), c.number);
    EXPECT_EQ(value, c.number ? c.value : 77);
    // The same from the text's bytes, as table cells are read.
    double fromBytes = 77;
    // The byte overload used for table cells must agree with the wxString overload in both verdict
    // and value, and IsTypedNumber must give the same verdict without producing a value.
    EXPECT_EQ(ReadTypedNumber(c.text, std::strlen(c.text), fromBytes), c.number);
    EXPECT_EQ(fromBytes, value);
    EXPECT_EQ(IsTypedNumber(c.text, std::strlen(c.text)), c.number);
  }
  // Plain decimals of many digits: finite up to the range of a double.
  const std::string digits308 = "1" + std::string(307, '0') + ".5";
  const std::string digits310 = "1" + std::string(309, '0');
  EXPECT_TRUE(IsTypedNumber(digits308.data(), digits308.size()));
  EXPECT_FALSE(IsTypedNumber(digits310.data(), digits310.size()));
}

// Bytes that are no UTF-8 read as no number, as their text would: a text
// holds no such bytes.
TEST(FunctionTest, ReadTypedNumberRefusesBytesThatAreNoUtf8) {
  // Every entry holds at least one byte sequence that is not valid UTF-8. It appears before,
  // inside or after the number, or in the unit word, so the check cannot depend on where the bad
  // bytes are.
  for (const std::string bytes : {"1.\xF9"
                                  "2 m",
                                  "1 \xFF", "1\xF9",
                                  "\xF9"
                                  "1",
                                  "1 \xC2", "1 \xC0\xB0", "1 \xE0\x80\xB0", "1 \xED\xA0\x80",
                                  "1 \xF4\x90\x80\x80", "1 m\x80"}) {
    // PrintToString escapes the raw bytes, so the trace stays readable for a failing case.
    SCOPED_TRACE(testing::PrintToString(bytes));
    double value = 77;
    EXPECT_FALSE(ReadTypedNumber(bytes.data(), bytes.size(), value));
    EXPECT_EQ(value, 77);
    EXPECT_FALSE(IsTypedNumber(bytes.data(), bytes.size()));
  }
  // Random bytes: a number exactly where they are UTF-8 (they come back the
  // same through the text) and their text is one, of the same value.
  std::mt19937 random(34);
  // The alphabet mixes number characters with high bytes, so short random strings hit both valid
  // multi-byte sequences and invalid ones; sizeof alphabet - 1 leaves out the terminating zero.
  const char alphabet[] = "0123456789 .-+eEmx\xF9\xC2\xA0\xB0\xE2\x80\xAF\xFF\xED\xC0\xF4\x90";
  // The generator above has a fixed seed, so all 20000 rounds draw the same strings on every run
  // and any failure reproduces.
  for (int round = 0; round < 20000; ++round) {
    std::string bytes;
    // random() % 9 gives lengths 0 to 8, so the empty string is covered too.
    for (int n = static_cast<int>(random() % 9); n > 0; --n)
      bytes += alphabet[random() % (sizeof alphabet - 1)];
    SCOPED_TRACE(testing::PrintToString(bytes));
    const wxString text = DecodeText(bytes.data(), bytes.size());
    double fromText = 77, fromBytes = 77;
    // Reference verdict: the bytes count as UTF-8 exactly when decoding and re-encoding returns
    // them unchanged, and only then does the text parser's answer apply.
    const bool number = EncodeText(text) == bytes && ReadTypedNumber(text, fromText);
    // ASSERT stops the loop at the first mismatch, so the trace names a single failing string.
    ASSERT_EQ(ReadTypedNumber(bytes.data(), bytes.size(), fromBytes), number);
    // On a refusal both values stay 77, so this also checks that the byte parser leaves its output
    // alone.
    ASSERT_EQ(fromBytes, fromText);
    ASSERT_EQ(IsTypedNumber(bytes.data(), bytes.size()), number);
  }
}

// Only the leading integer counts, and it saturates: 2147483648 is one past INT_MAX and clamps to
// it, and the twenty-digit values clamp to INT_MAX or INT_MIN by sign.
TEST(FunctionTest, StringToIntTakesTheLeadingIntegerAndSaturates) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {
      {"42", 42},
      {" \t\r\n\v\f-17x", -17},
      {"+8", 8},
      {"12.7", 12},
      {"", 0},
      {"abc", 0},
      {"- 3", 0},
      {"+-3", 0},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-99999999999999999999", INT_MIN},
      {"99999999999999999999", INT_MAX},
  };
  // Leading C white space, including \v and \f, is skipped; "12.7" stops at the dot.
  for (const auto& c : cases) EXPECT_EQ(c.expected, StringToInt(c.text)) << c.text;
  // Only the C white space: a no-break space ends the number before it starts.
  EXPECT_EQ(0, StringToInt(wxString::FromUTF8("\xC2\xA0"
                                              "5")));
}

// Follows printf's %.14g rules. 1/3 gives fourteen 3s, and 123456789.123456789 rounds to
// 123456789.12346. 1e13 has exponent 13, below the precision of 14, so it prints plainly, while
// 1e14 switches to exponent form. 0.0001 has exponent -4 and stays plain, while 0.00001 is below
// that and does not.
TEST(FunctionTest, DoubleToStringWritesFourteenSignificantDigits) {
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {1000, "1000"},
      {-999.25, "-999.25"},
      {1234.5, "1234.5"},
      {0.1, "0.1"},
      {1.0 / 3, "0.33333333333333"},
      {1e14, "1e+14"},
      {1e13, "10000000000000"},
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
      {0, "0"},
      {-2.5e-7, "-2.5e-07"},
      {123456789.123456789, "123456789.12346"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.expected, Utf8(DoubleToString(c.value))) << c.expected;
}

// In %15.5lf the width pads to 15 characters: 1234.5 becomes the 10 characters 1234.50000 behind
// five spaces.
TEST(FunctionTest, FormatDoubleFollowsThePrintfFormat) {
  EXPECT_EQ("        0.00000", Utf8(FormatDouble("%15.5lf", 0)));
  EXPECT_EQ("     1234.50000", Utf8(FormatDouble("%15.5lf", 1234.5)));
  EXPECT_EQ("     -999.25000", Utf8(FormatDouble("%15.5lf", -999.25)));
  // A precision without a width adds no padding, and the 600-wide case below checks that long
  // output is not cut short.
  EXPECT_EQ("2.50", Utf8(FormatDouble("%.2f", 2.5)));
  // Wider than any fixed buffer a formatter might keep.
  EXPECT_EQ(600u, FormatDouble("%600.1f", 1).length());
}

// LONG_MAX and LONG_MIN check that nothing is narrowed to int, and that the minimum, which has no
// positive counterpart, still prints in full.
TEST(FunctionTest, IntToStringCoversTheWholeLongRange) {
  EXPECT_EQ("-1", Utf8(IntToString(-1)));
  EXPECT_EQ("0", Utf8(IntToString(0)));
  EXPECT_EQ(std::to_string(LONG_MAX), Utf8(IntToString(LONG_MAX)));
  EXPECT_EQ(std::to_string(LONG_MIN), Utf8(IntToString(LONG_MIN)));
}

// Parsing and formatting must ignore the C locale: under a comma locale "1,5" still stops at the
// comma, and output keeps the dot.
TEST(FunctionTest, NumbersUseADotWhateverTheLocale) {
  GermanLocale german;
  // ASSERT ends the test with a failure on a machine without the locale, so the test cannot pass
  // without checking anything.
  ASSERT_TRUE(german.Active()) << "the de_DE.UTF-8 locale is not installed";
  char probe[16];
  // This probe shows that printf itself now writes a comma, so the checks below really test
  // independence from the locale.
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  ASSERT_STREQ("1,5", probe);  // the locale really is in force

  EXPECT_EQ(12.5, StringToDouble("12.5"));
  EXPECT_EQ(1.0, StringToDouble("1,5"));
  EXPECT_EQ(-999.25, StringToDouble(" -999.25 "));
  EXPECT_EQ("-999.25", Utf8(DoubleToString(-999.25)));
  EXPECT_EQ("     1234.50000", Utf8(FormatDouble("%15.5lf", 1234.5)));
  // Round-trips a large value through both conversions under the same locale.
  EXPECT_EQ("1e+300", Utf8(DoubleToString(StringToDouble("1e300"))));
}

TEST(FunctionTest, BoolTextsConvertBothWays) {
  EXPECT_EQ("TRUE", Utf8(BoolToString(true)));
  EXPECT_EQ("FALSE", Utf8(BoolToString(false)));
  const struct {
    const char* text;
    bool expected;
  } cases[] = {{"true", true}, {"TRUE", true}, {"Yes", true}, {"1", true},   {"FALSE", false},
               {"0", false},   {"", false},    {"no", false}, {"10", false}, {"truex", false}};
  for (const auto& c : cases) EXPECT_EQ(c.expected, StringToBool(c.text)) << c.text;
}

// Only the characters listed in the second argument are swapped, each for its own fixed
// replacement. In the first case the comma stays because only the bar is listed, and a tab is the
// one replacement that is a plain space.
TEST(FunctionTest, ReplaceSeparatorsSwapsOnlyTheGivenSeparators) {
  const struct {
    const char* text;
    const char* separators;
    const char* expected;
  } cases[] = {
      {"a|b,c", "|",
       "a\xC2\xA6"
       "b,c"},
      {"a|b,c", "|,",
       "a\xC2\xA6"
       "b\xE2\x80\x9A"
       "c"},
      {"k=v;w", "=;",
       "k\xEA\x9E\x8A"
       "v\xCD\xBE"
       "w"},
      {"tab\there", "\t", "tab here"},
      {"plain", "|,=;\t", "plain"},
      {"", "|", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.expected,
              Utf8(ReplaceSeparators(wxString::FromUTF8(c.text), wxString::FromUTF8(c.separators))))
        << c.text;
}

// rand() % 255 bounds each component to 0..254. Reseeding with the same value and drawing red,
// green and blue in that order checks that the function makes exactly those three rand() calls.
TEST(FunctionTest, RandomColourStringDrawsRedGreenBlueFromRand) {
  const std::regex shape("rgb\\((\\d{1,3}),(\\d{1,3}),(\\d{1,3})\\)");
  for (int i = 0; i < 500; ++i) {
    const std::string colour = Utf8(RandomColourString());
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(colour, parts, shape)) << colour;
    for (int p = 1; p <= 3; ++p) EXPECT_LE(std::stoi(parts[p]), 254) << colour;
  }
  srand(77);
  const int red = rand() % 255, green = rand() % 255, blue = rand() % 255;
  srand(77);
  EXPECT_EQ(wxString::Format("rgb(%d,%d,%d)", red, green, blue), RandomColourString());
}

TEST(FunctionTest, CreateBlankImageIsWhite100By100) {
  const wxImage image = CreateBlankImage();
  ASSERT_TRUE(image.IsOk());
  ASSERT_EQ(wxSize(100, 100), image.GetSize());
  // ASSERT stops at the first pixel that is not white instead of reporting up to 10000 failures.
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      ASSERT_TRUE(image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 &&
                  image.GetBlue(x, y) == 255)
          << x << "," << y;
}

// Each write adds exactly one CR LF at the end, even after a text that already ends a line, and an
// empty text becomes just CR LF. Inner line ends are kept as given, and characters beyond 16 bits
// are written as four-byte UTF-8.
TEST(FunctionTest, WriteTextFileStoresTextAndOneCrLfAsUtf8) {
  const struct {
    const char* text;
    std::string bytes;
  } cases[] = {
      {"a\nb", "a\nb\r\n"},
      {"", "\r\n"},
      {"x\r\ny", "x\r\ny\r\n"},
      {"caf\xC3\xA9", "caf\xC3\xA9\r\n"},
      {"\xF0\x9F\x98\x80 \xE2\x82\xAC", "\xF0\x9F\x98\x80 \xE2\x82\xAC\r\n"},
  };
  for (const auto& c : cases) {
    WriteTextFile(wxString::FromUTF8(c.text), "out.txt");
    EXPECT_EQ(c.bytes, ReadBytes("out.txt")) << c.text;
  }
}

TEST(FunctionTest, WriteTextFileReplacesAnOldFileAndLeavesNoTemporaryFile) {
  wxMkdir("dir");
  // The old file is 10000 bytes, so any old bytes left past the short new text would show if the
  // file were only overwritten in place.
  WriteBytes("dir/out.txt", std::string(10000, 'z'));
  WriteTextFile("short", "dir/out.txt");
  EXPECT_EQ("short\r\n", ReadBytes("dir/out.txt"));
  wxArrayString files;
  // The listing includes hidden files, so a leftover dot-named temporary would raise the count
  // above 1.
  wxDir::GetAllFiles("dir", &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
  EXPECT_EQ(1u, files.size());

  // The new file gets the usual permissions, not those of a private temporary file.
  const mode_t mask = umask(0);
  umask(mask);
  struct stat info;
  ASSERT_EQ(0, stat("dir/out.txt", &info));
  EXPECT_EQ(0666u & ~mask, info.st_mode & 0777u);
}

// Nothing may be created, not even the missing folder, and the one error names the path and the
// system's reason.
TEST(FunctionTest, WriteTextFileIntoAMissingFolderCreatesNothing) {
  testsupport::ErrorLog log;
  WriteTextFile("text", "missing/out.txt");
  EXPECT_FALSE(wxFileName::Exists("missing"));
  EXPECT_EQ(log.errors,
            (std::vector<std::string>{
                "Cannot write the file \"missing/out.txt\": No such file or directory."}));
}

// The log line is a date-and-time stamp, a tab, the message and CR LF; the log is created in the
// working directory when it is missing.
TEST(FunctionTest, WriteLogCreatesTheLogWithOneStampedLine) {
  WriteLog("Unable to refresh plot due to undefined Las file");
  const std::string bytes = ReadBytes("stravik++.log");
  EXPECT_TRUE(
      std::regex_match(bytes, std::regex("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\tUnable to "
                                         "refresh plot due to undefined Las file\r\n")))
      << bytes;
}

TEST(FunctionTest, WriteLogKeepsOldLinesAndTheirEndings) {
  WriteBytes("stravik++.log", "one\ntwo\n");
  WriteLog("three");
  std::string bytes = ReadBytes("stravik++.log");
  // "one\ntwo\n" is 8 bytes kept exactly at the start, with its LF endings, so the new stamped
  // line is matched from offset 8.
  ASSERT_EQ(0u, bytes.find("one\ntwo\n"));
  EXPECT_TRUE(std::regex_match(bytes.substr(8), std::regex("[-0-9]{10} [:0-9]{8}\tthree\r\n")))
      << bytes;

  // A last line without an ending must not run into the new line.
  WriteBytes("stravik++.log", "old");
  // The old content "old" is 3 bytes; the CR LF added after it makes 5, hence substr(5) for the
  // new line.
  WriteLog("new");
  bytes = ReadBytes("stravik++.log");
  EXPECT_EQ(0u, bytes.find("old\r\n"));
  EXPECT_TRUE(std::regex_match(bytes.substr(5), std::regex("[-0-9]{10} [:0-9]{8}\tnew\r\n")))
      << bytes;

  // An ISO 8859-1 log comes back as UTF-8.
  WriteBytes("stravik++.log", "caf\xE9\r\n");
  // The old Latin-1 byte comes back converted, so the log is rewritten as a whole in UTF-8 rather
  // than only appended to.
  WriteLog("x");
  EXPECT_EQ(0u, ReadBytes("stravik++.log").find("caf\xC3\xA9\r\n"));
}

// Without a byte order mark, valid UTF-8 is taken as it is; any invalid sequence makes the whole
// file ISO 8859-1, one character per byte, as the cut-short, overlong, surrogate and beyond-range
// cases show. A mark selects UTF-8, UTF-16 or UTF-32 and is dropped. The UTF-32LE mark begins with
// the UTF-16LE mark, so the four-byte mark must be tested first.
TEST(FunctionTest, ReadTextFileDetectsTheEncoding) {
  const struct {
    const char* name;
    std::string bytes;
    const char* text;  // UTF-8
  } cases[] = {
      {"utf8", "caf\xC3\xA9\nx", "caf\xC3\xA9\nx"},
      {"utf8 bom",
       "\xEF\xBB\xBF"
       "caf\xC3\xA9",
       "caf\xC3\xA9"},
      {"latin1",
       "caf\xE9 \xB0"
       "C",
       "caf\xC3\xA9 \xC2\xB0"
       "C"},
      {"utf16le bom",
       std::string("\xFF\xFE"
                   "a\0\xE9\0",
                   6),
       "a\xC3\xA9"},
      {"utf16be bom", std::string("\xFE\xFF\0a\0\xE9", 6), "a\xC3\xA9"},
      {"utf8 beyond 16 bits", "\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!"},
      {"utf8 cut short", "a\xE2\x82", "a\xC3\xA2\xC2\x82"},
      {"overlong utf8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"encoded surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},
      {"utf8 beyond U+10FFFF", "a\xF4\x90\x80\x80", "a\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},
      {"empty", "", ""},
      {"bom only", "\xEF\xBB\xBF", ""},
      {"utf16le surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},
      {"utf16 odd length drops the cut unit",
       std::string("\xFF\xFE"
                   "A\0B",
                   5),
       "A"},
      // Text that does not decode is read as ISO 8859-1 after the mark.
      {"utf16be lone surrogates", std::string("\xFE\xFF\xDF\xDF\xDF\x0A", 6),
       "\xC3\x9F\xC3\x9F\xC3\x9F\n"},
      {"utf16le high surrogate at the end",
       std::string("\xFF\xFE"
                   "AA\x3D\xD8",
                   6),
       "AA=\xC3\x98"},
      {"utf32le", std::string("\xFF\xFE\0\0\x00\xF6\x01\0", 8), "\xF0\x9F\x98\x80"},
      {"utf32be beyond U+10FFFF", std::string("\0\0\xFE\xFF\x7F\x41\x42\x43", 8),
       "\x7F"
       "ABC"},
  };
  for (const auto& c : cases) {
    WriteBytes("in.txt", c.bytes);
    // Starting from "stale" shows that the output is replaced, not appended to.
    wxString text = "stale";
    ASSERT_TRUE(ReadTextFile("in.txt", text)) << c.name;
    EXPECT_EQ(c.text, Utf8(text)) << c.name;
  }
}

// Line by line, a file reads as the whole text split into lines does, in
// every encoding and with every line end.
TEST(FunctionTest, ReadTextLinesGivesTheLinesOfTheWholeText) {
  // The cases mix lone CR, LF and CR LF endings, a Latin-1 file, a UTF-8 mark, UTF-16 in both byte
  // orders (one falling back to Latin-1) and UTF-8 that is beyond range or four bytes long.
  const std::string cases[] = {
      "",
      "\n",
      "a\r\n\r\nb\rc\n\r\nd",
      "caf\xE9\r\xB0",
      "\xEF\xBB\xBFx\ny\n",
      std::string("\xFF\xFE"
                  "a\0\r\0\n\0\xE9\0",
                  10),
      std::string("\xFE\xFF\xDF\xDF\0\n\xDF\x0A", 8),
      "a\xF4\x90\x80\x80\nb",
      "\xF0\x9F\x98\x80\n\xE2\x82\xAC",
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    WriteBytes("lines.txt", bytes);
    wxString text;
    ASSERT_TRUE(ReadTextFile("lines.txt", text));
    std::vector<std::string> expected;
    // The expected lines come from reading the whole file and splitting it, so the two streaming
    // readers must match that path, including its encoding fallbacks.
    for (const wxString& line : SplitLines(text)) expected.push_back(Utf8(line));
    std::vector<std::string> got;
    EXPECT_EQ(TextRead::Read, ReadTextLines("lines.txt", [&](const wxString& line) {
                got.push_back(Utf8(line));
                return true;
              }));
    EXPECT_EQ(expected, got);
    // Bytes already in memory (an archive's entry) read the same.
    got.clear();
    // The same bytes given from memory must give the same lines as from the file, since decoding
    // depends only on the bytes.
    EXPECT_EQ(TextRead::Read, ReadTextLinesOf(bytes, "entry", [&](const wxString& line) {
                got.push_back(Utf8(line));
                return true;
              }));
    EXPECT_EQ(expected, got);
  }
}

// Splits at each separator but drops one trailing empty field: "a|b|" gives two fields, "|" gives
// one empty field and "" gives none. most caps the count, so "a|b|c|d" with 2 keeps a and b and
// discards the rest instead of joining it into the last field.
TEST(FunctionTest, SplitFieldsCutsAtEverySeparatorUpToTheMost) {
  // -1 converted to size_t is the largest size_t, which acts as no limit.
  const size_t all = static_cast<size_t>(-1);
  const struct {
    const char* text;
    size_t most;
    std::vector<std::string> fields;
  } cases[] = {
      {"a|b|c", all, {"a", "b", "c"}},
      {"a||b", all, {"a", "", "b"}},
      {"a|b|", all, {"a", "b"}},
      {"|a", all, {"", "a"}},
      {"|", all, {""}},
      {"||", all, {"", ""}},
      {"", all, {}},
      {" a | b ", all, {" a ", " b "}},
      {"a|b|c|d", 2, {"a", "b"}},
      {"a|b", 2, {"a", "b"}},
      {"a|b|", 2, {"a", "b"}},
      {"a", 1, {"a"}},
      {"\xC3\xA9|\xE2\x82\xAC", all, {"\xC3\xA9", "\xE2\x82\xAC"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> got;
    for (const wxString& field : SplitFields(wxString::FromUTF8(c.text), '|', c.most))
      got.push_back(Utf8(field));
    EXPECT_EQ(c.fields, got);
  }
}

// The bound counts UTF-8 bytes of a line without its ending: 10 x's pass a bound of 10 and 11
// fail. Six ISO 8859-1 bytes decode to 12 UTF-8 bytes, which is over 10.
TEST(FunctionTest, ReadTextLinesRefusesALineBeyondTheBound) {
  const struct {
    const char* name;
    std::string bytes;
    size_t bound;
    bool refused;
  } cases[] = {
      {"a line at the bound", "ab\r\n" + std::string(10, 'x') + "\n", 10, false},
      {"a line one past it", "ab\r\n" + std::string(11, 'x') + "\ncd\n", 10, true},
      {"an unended last line past it", "ab\n" + std::string(11, 'x'), 10, true},
      {"a line past a megabyte", "ab\n" + std::string(kMaxTextLine + 1, 'x'), kMaxTextLine, true},
      // Two bytes a character once decoded: the bound is on the UTF-8 text.
      {"ISO 8859-1 text that doubles", "ab\n" + std::string(6, '\xE9'), 10, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes("long.txt", c.bytes);
    testsupport::ErrorLog log;
    size_t visited = 0;
    const TextRead read = ReadTextLines(
        "long.txt",
        [&](const wxString&) {
          ++visited;
          return true;
        },
        c.bound);
    // A refused file gives no lines at all, not even the valid first line "ab", so the length
    // check finishes before any callback runs.
    if (c.refused) {
      EXPECT_EQ(TextRead::LineTooLong, read);
      EXPECT_EQ(0u, visited);
      ASSERT_EQ(1u, log.errors.size());
      // The error names the file and the 1-based number of the long line.
      EXPECT_NE(std::string::npos, log.errors[0].find("'long.txt': line 2 is longer than"));
    } else {
      EXPECT_EQ(TextRead::Read, read);
      EXPECT_EQ(2u, visited);
      EXPECT_TRUE(log.errors.empty());
    }
  }
  // "stale" makes it visible that ReadTextUtf8 clears its output when the file cannot be read.
  std::string utf8 = "stale";
  EXPECT_EQ(TextRead::Unreadable, ReadTextUtf8("no-such-file.txt", utf8));
  EXPECT_TRUE(utf8.empty());
}

// 0xD800 is a lone surrogate and 0x11A1D9 lies beyond U+10FFFF. Neither has a UTF-8 form, so each
// becomes the three-byte replacement character while the letters around them stay.
TEST(FunctionTest, EncodeTextWritesWhatUtf8CannotHoldAsTheReplacementCharacter) {
  wxString text = "a";
  text += wxUniChar(0xD800);
  text += "b";
  text += wxUniChar(0x11A1D9);
  EXPECT_EQ(
      "a\xEF\xBF\xBD"
      "b\xEF\xBF\xBD",
      EncodeText(text));
}

TEST(FunctionTest, ReadTextFileFailsForAMissingFile) {
  wxString text;
  EXPECT_FALSE(ReadTextFile("no-such-file.txt", text));
  // A directory must fail too, not read as an empty text.
  EXPECT_FALSE(ReadTextFile(".", text));
}

TEST(FunctionTest, WriteTextFileReadsBackWithReadTextFile) {
  const wxString text = wxString::FromUTF8(
      "Gr\xC3\xBC\xC3\x9F"
      "e\nline 2 \xE2\x82\xAC");
  WriteTextFile(text, "round.txt");
  wxString back;
  ASSERT_TRUE(ReadTextFile("round.txt", back));
  // The text read back has the CR LF that WriteTextFile appends, and the non-ASCII letters survive
  // because the writer uses UTF-8 and the reader detects it.
  EXPECT_EQ(text + "\r\n", back);
}

// LF, CR LF and a lone CR each end a line, and a final ending adds no empty line. "a\n\r\nb" holds
// two endings, LF then CR LF, so it yields an empty middle line, just as "\n" alone yields one
// empty line.
TEST(FunctionTest, SplitLinesHandlesEveryLineEnd) {
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\r\nb", {"a", "", "b"}},
      {"a\r\rb", {"a", "", "b"}},
      {"\n", {""}},
      {"a\nb\n\r\n", {"a", "b", ""}},
  };
  for (const auto& c : cases) {
    const wxArrayString lines = SplitLines(c.text);
    std::vector<std::string> got;
    for (const wxString& line : lines) got.push_back(Utf8(line));
    EXPECT_EQ(c.lines, got) << testing::PrintToString(std::string(c.text));
  }
}

// Each path part is matched on disk without regard to case and replaced by its real name. Parts
// from the first missing one onward keep the letters asked for, and nowhere/x.txt comes back
// unchanged. When two folders differ only in case, the exact match wins, and an absolute path
// through .. is returned as given.
TEST(FunctionTest, RuntimePathFindsFilesWhateverTheLetterCase) {
  wxFileName::Mkdir("look/Data", 0777, wxPATH_MKDIR_FULL);
  WriteBytes("look/Data/Sample.LAS", "x");
  wxFileName::Mkdir("both/Data", 0777, wxPATH_MKDIR_FULL);
  wxFileName::Mkdir("both/data", 0777, wxPATH_MKDIR_FULL);

  const struct {
    const char* asked;
    const char* expected;
  } cases[] = {
      {"look/Data/Sample.LAS", "look/Data/Sample.LAS"},
      {"look/data/sample.las", "look/Data/Sample.LAS"},
      {"LOOK/DATA/SAMPLE.las", "look/Data/Sample.LAS"},
      {"look/data/missing.las", "look/Data/missing.las"},
      {"LOOK/new/deeper/x.txt", "look/new/deeper/x.txt"},
      {"nowhere/x.txt", "nowhere/x.txt"},
      {"both/data", "both/data"},
      {"both/Data", "both/Data"},
      {"/etc/../look/data", "/etc/../look/data"},
  };
  for (const auto& c : cases) {
    const wxString found = RuntimePath(c.asked);
    EXPECT_EQ(c.expected, Utf8(found)) << c.asked;
  }
  // The corrected path must name the file that was written.
  EXPECT_TRUE(wxFileName::FileExists(RuntimePath("look/DATA/sample.las")));
}

// A failing writer, a replacement dropped before its commit, and a folder in the target's place
// must all leave the target and the folder listing as they were. The counting lambda includes
// hidden files, so any temporary left beside keep.txt would raise the count.
TEST(FunctionTest, ReplaceFileKeepsTheOldFileWhenTheWriteFails) {
  testsupport::ErrorLog log;
  wxMkdir("dir");
  WriteBytes("dir/keep.txt", "old");
  auto leftovers = [] {
    wxArrayString files;
    wxDir::GetAllFiles("dir", &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    return files.size();
  };
  // The writer fails half way: the old file stays whole, nothing is left beside it.
  EXPECT_EQ(ReplaceFile("dir/keep.txt",
                        [](wxFile& file) {
                          file.Write("ne", 2);
                          return false;
                        }),
            ReplaceStatus::Failed);
  EXPECT_EQ(ReadBytes("dir/keep.txt"), "old");
  EXPECT_EQ(leftovers(), 1u);

  // A replacement dropped before its commit changes nothing either.
  {
    // The FileReplacement is destroyed at the end of this block without a commit, and its written
    // "new" must not reach keep.txt.
    FileReplacement replacement("dir/keep.txt");
    ASSERT_TRUE(replacement.IsOk());
    replacement.File().Write("new", 3);
  }
  EXPECT_EQ(ReadBytes("dir/keep.txt"), "old");
  EXPECT_EQ(leftovers(), 1u);

  // With a backup name the replaced file stays there.
  ReplaceOptions options;
  // With a backup name, the old content moves there instead of being discarded, which is why two
  // files are counted afterwards.
  options.backup = "dir/keep.txt.bak";
  EXPECT_EQ(ReplaceFile(
                "dir/keep.txt", [](wxFile& file) { return file.Write("new", 3) == 3; }, options),
            ReplaceStatus::Replaced);
  EXPECT_EQ(ReadBytes("dir/keep.txt"), "new");
  EXPECT_EQ(ReadBytes("dir/keep.txt.bak"), "old");
  EXPECT_EQ(leftovers(), 2u);

  // A folder in the target's place is not replaced.
  wxMkdir("dir/folder");
  EXPECT_EQ(ReplaceFile("dir/folder", [](wxFile& file) { return file.Write("x", 1) == 1; }),
            ReplaceStatus::Failed);
  EXPECT_TRUE(wxDirExists("dir/folder"));
  EXPECT_EQ(leftovers(), 2u);
  // The failure is shown to the user.
  EXPECT_FALSE(log.errors.empty());
}

TEST(FunctionTest, AFileThatCannotBeReplacedIsReportedNamingIt) {
  wxMkdir("dir");
  wxMkdir("dir/folder");
  // A name that fills the file system's limit: the file can be there, but no
  // new file can be made beside it under a longer name.
  const wxString longName = "dir/" + wxString('n', 250);
  WriteBytes(longName, "old");
  auto write = [](wxFile& file) { return file.Write("new", 3) == 3; };
  const struct {
    const char* what;
    wxString path;
    std::function<bool(wxFile&)> writer;
    const char* start;
  } cases[] = {
      {"no such folder", "missing/out.txt", write, "Cannot write the file \"missing/out.txt\": "},
      {"cannot be made beside", longName, write, "Cannot write the file \"dir/nnnn"},
      {"a folder in its place", "dir/folder", write, "Cannot replace the file \"dir/folder\": "},
      {"the writer fails", "dir/keep.txt", [](wxFile&) { return false; },
       "Cannot write the file \"dir/keep.txt\"."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ErrorLog log;
    // Each failure must not report Replaced and must log a message that starts by naming the path;
    // the quiet run below must still fail but log nothing.
    EXPECT_NE(ReplaceFile(c.path, c.writer), ReplaceStatus::Replaced);
    ASSERT_FALSE(log.errors.empty());
    // rfind from position 0 can only match at the very start, so this checks that the message
    // begins with the expected text.
    EXPECT_EQ(log.errors.back().rfind(c.start, 0), 0u) << log.errors.back();

    // A caller that tells the user itself asks for quiet.
    testsupport::ErrorLog quietLog;
    ReplaceOptions quiet;
    quiet.quiet = true;
    EXPECT_NE(ReplaceFile(c.path, c.writer, quiet), ReplaceStatus::Replaced);
    EXPECT_TRUE(quietLog.errors.empty());
  }
  // The long-named file keeps its old content after both failed attempts.
  EXPECT_EQ(ReadBytes(longName), "old");
  // Text files go the same way.
  testsupport::ErrorLog log;
  // WriteTextFile reports the failure through its return value as well as through one logged error
  // that names the path.
  EXPECT_FALSE(WriteTextFile("x", "missing/text.txt"));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("\"missing/text.txt\""), std::string::npos);
}

// The extension test ignores letter case and looks only at the end of the name. A dot in a folder
// name, or a name ending in ".pngx", still gets ".png" added, and an empty name stays empty.
TEST(FunctionTest, WithExtensionAddsItOnlyWhenMissing) {
  const std::pair<const char*, const char*> cases[] = {
      {"plot", "plot.png"},           {"plot.png", "plot.png"},       {"PLOT.PNG", "PLOT.PNG"},
      {"/a.b/plot", "/a.b/plot.png"}, {"plot.pngx", "plot.pngx.png"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WithExtension(c.first, ".png"), c.second) << c.first;
}
