#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AddressLimit.h"
#include "LasLog.h"
#include "TestSupport.h"

namespace {

const char kMissing[] = "Error! Missing log header section. Las File could not be opened.";

const std::string kHeader =
    "~V\nVERS. 2.0 : v\nWRAP. NO : w\n~W\nNULL. -999.25 : n\n~C\nDEPT.M : d\nGR. : g\n~A\n";

std::string GarbageBytes() {
  std::string bytes;
  unsigned state = 12345;
  for (int i = 0; i < 5000; ++i) {
    state = state * 1103515245u + 12345u;
    bytes += static_cast<char>(state >> 16);
  }
  return bytes;
}

std::string ManyCurves(int count) {
  std::string text = "~V\nVERS. 2.0 : v\n~W\nNULL. -999.25 : n\n~C\n";
  std::string row;
  for (int i = 0; i < count; ++i) {
    text += "C" + std::to_string(i) + ".U : curve\n";
    row += std::to_string(i * 0.5) + "\t";
  }
  return text + "~A\n" + row + "\n" + row + "\n";
}

const size_t kAnyRows = static_cast<size_t>(-1);

struct BadInput {
  const char* name;
  std::string bytes;
  bool message;  // the missing-section message, else a log read as far as it goes
  size_t curves;
  size_t rows;
};

}  // namespace

TEST(LasBadInput, NeverCrashesOrHangs) {
  const BadInput cases[] = {
      {"empty file", "", true, 0, 0},
      {"binary garbage", GarbageBytes(), true, 0, 0},
      {"binary garbage after the header", kHeader + GarbageBytes(), false, 2, kAnyRows},
      {"sections only", "~V\n~W\n~C\n~A\n", false, 0, 0},
      // A curve line needs only its period: GR is a curve, DEPT is not.
      {"header line without period or colon",
       "~V\nVERS 2.0 : v\n~W\nNULL -1\n~C\nDEPT M depth\nGR.API gamma\nRHOB.G : d\n~A\n1 2\n",
       false, 2, 1},
      {"huge and malformed numbers",
       kHeader + "1e999 -1e999\n1e-999 nan\ninf 0x10\n--1 .\n1.2.3 1e5e5\n" +
           std::string(10000, '9') + " 7\n",
       false, 2, 6},
      {"incomplete wrapped tail",
       "~V\nWRAP. YES : w\n~W\n~C\nDEPT. : d\nA. : a\nB. : b\n~A\n1\n2 3\n4\n5", false, 3, 1},
      {"wrapped without curves", "~V\nWRAP. YES : w\n~W\n~C\n~A\n1 2 3\n4 5 6\n", false, 0, 0},
      {"unwrapped without curves", "~V\n~W\n~C\n~A\n1 2 3\n", false, 0, 0},
      {"CR-only line ends",
       "~V\rVERS. 2.0 : v\r~W\rNULL. -1 : n\r~C\rDEPT.M : d\rGR. : g\r~A\r1 2\r3 4\r", false, 2, 2},
      {"CR LF line ends", "~V\r\nVERS. 2.0 : v\r\n~W\r\n~C\r\nDEPT.M : d\r\n~A\r\n1\r\n\r\n2\r\n",
       false, 1, 2},
      {"a 1,200-curve file", ManyCurves(1200), false, 1200, 2},
      {"data line not ended", kHeader + "1 2", false, 2, 1},
      {"NUL bytes in data", kHeader + std::string("1 \0 2\n3 4\n", 10), false, 2, 2},
      // Lone surrogates after a UTF-16 mark: read as ISO 8859-1, no assertion.
      {"UTF-16 mark before lone surrogates", std::string("\xFE\xFF\xDF\xDF\xDF\x0A", 6), true, 0,
       0},
      {"UTF-16 header with a lone surrogate",
       std::string("\xFF\xFE~\0V\0\n\0\x00\xDC~\0W\0\n\0~\0C\0\n\0~\0A\0\n\0", 28), true, 0, 0},
  };
  for (const BadInput& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream("bad.las", std::ios::binary) << c.bytes;
    LasLog log;
    std::vector<wxString> messages;
    log.Load("bad.las", [&](const wxString& message) { messages.push_back(message); });
    if (c.message) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0], wxString(kMissing) + "\nbad.las");
      EXPECT_FALSE(log.loaded);
    } else {
      EXPECT_TRUE(messages.empty());
      EXPECT_TRUE(log.loaded);
    }
    ASSERT_EQ(log.curves.size(), c.curves);
    // Every curve holds one sample per row.
    for (const LasCurve& curve : log.curves)
      EXPECT_EQ(curve.samples.size(), c.rows == kAnyRows ? log.curves[0].samples.size() : c.rows);
  }
}

TEST(LasBadInput, NumbersOutOfRangeOrMalformedAreMissing) {
  std::ofstream("numbers.las", std::ios::binary)
      << kHeader + "1e999 -1e999\n2 nan\ninf 0x10\n--1 .\n1.2.3 1e5e5\n+-3 -.5e1x\n";
  LasLog log;
  log.Load("numbers.las", [](const wxString&) { ADD_FAILURE(); });
  const double null = -999.25;
  // A field is a number only as a whole: no leading part of it is taken.
  EXPECT_EQ(log.curves[0].samples, (std::vector<double>{null, 2, null, null, null, null}));
  EXPECT_EQ(log.curves[1].samples, (std::vector<double>{null, null, null, null, null, null}));
}

TEST(LasBadInput, Iso88591HeaderIsDecoded) {
  // "Température" and "µ" in ISO 8859-1 bytes: not valid UTF-8.
  std::ofstream("latin.las", std::ios::binary)
      << "~V\nVERS. 2.0 : v\n~W\nWELL. Puits \xE9t\xE9 : nom\n~C\nDEPT.M : d\n"
         "TEMP.DEGC : Temp\xE9rature\nDT.\xB5S/FT : sonic\n~A\n1 20 \xE9\n";
  LasLog log;
  log.Load("latin.las", [](const wxString&) { ADD_FAILURE(); });
  EXPECT_EQ(log.GetName(), wxString::FromUTF8("Puits \xC3\xA9t\xC3\xA9"));
  EXPECT_EQ(log.params[log.FindParam("TEMP")].description,
            wxString::FromUTF8("Temp\xC3\xA9rature"));
  EXPECT_EQ(log.params[log.FindParam("DT")].unit, wxString::FromUTF8("\xC2\xB5S/FT"));
  EXPECT_EQ(log.curves[1].samples, std::vector<double>{20});
  EXPECT_EQ(log.curves[2].samples, std::vector<double>{-999.25});
}

// A code above U+10FFFF is no UTF-8 the program can write back: the header
// is read as ISO 8859-1, as any other text that is not UTF-8, and the WELL
// line saves and reads back whole.
TEST(LasBadInput, CodeBeyondUnicodeIsReadAsIso88591AndSavesBackWhole) {
  for (const char* code : {"\xF4\x9A\x87\x99", "\xF4\x90\x80\x80", "\xF4\xBF\xBF\xBF"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(code)));
    std::ofstream("beyond.las", std::ios::binary)
        << "~V\nVERS. 2.0 : v\n~W\nWELL. " << code << " : n\n~C\nDEPT.M : d\n~A\n5\n";
    LasLog log;
    ASSERT_TRUE(log.Load("beyond.las", [](const wxString&) { ADD_FAILURE(); }));
    const wxString expected(code, wxConvISO8859_1);
    EXPECT_EQ(log.GetName(), expected);
    ASSERT_TRUE(log.Save(false, "beyond-saved.las"));
    LasLog back;
    ASSERT_TRUE(back.Load("beyond-saved.las", [](const wxString&) { ADD_FAILURE(); }));
    EXPECT_EQ(back.GetName(), expected);
  }
}

TEST(LasBadInput, Utf8WithByteOrderMark) {
  std::ofstream("bom.las", std::ios::binary)
      << "\xEF\xBB\xBF~V\nVERS. 2.0 : v\n~W\nWELL. \xC3\x89toile : n\n~C\nDEPT.M : d\n~A\n5\n";
  LasLog log;
  log.Load("bom.las", [](const wxString&) { ADD_FAILURE(); });
  EXPECT_EQ(log.GetName(), wxString::FromUTF8("\xC3\x89toile"));
  EXPECT_EQ(log.curves[0].samples, std::vector<double>{5});
}

TEST(LasBadInput, GermanLocaleStillUsesPeriods) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  LasLog log;
  log.AddCurve("DEPT");
  log.curves[0].samples = {1000.5, 1000.75};
  log.AddCurve("RHOB");
  log.curves[1].samples = {2.345, -999.25};
  log.nullValue = -999.25;
  const bool saved = log.Save(false, "de.las") && log.Save(true, "de-fixed.las");
  LasLog plain, fixed;
  plain.Load("de.las", [](const wxString&) { ADD_FAILURE(); });
  fixed.Load("de-fixed.las", [](const wxString&) { ADD_FAILURE(); });
  std::ifstream in("de-fixed.las", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::setlocale(LC_ALL, previous.c_str());

  ASSERT_TRUE(saved);
  EXPECT_NE(bytes.find("NULL. -999.25: "), std::string::npos);
  EXPECT_NE(bytes.find("     1000.50000\t        2.34500\t"), std::string::npos);
  EXPECT_EQ(bytes.find(','), std::string::npos);
  EXPECT_EQ(plain.nullValue, -999.25);
  EXPECT_EQ(plain.curves[1].samples, (std::vector<double>{2.345, -999.25}));
  EXPECT_EQ(fixed.curves[0].samples, (std::vector<double>{1000.5, 1000.75}));
  EXPECT_EQ(plain.params[plain.FindParam("STEP")].value, "0.25");
}

TEST(LasBadInput, Utf16WithByteOrderMark) {
  const std::string text =
      "~V\nVERS. 2.0 : v\n~W\nWELL. W\xC3\xA9st : n\n~C\nDEPT.M : d\n~A\n5\n6\n";
  const wxString decoded = wxString::FromUTF8(text.data(), text.size());
  std::string bytes = "\xFF\xFE";
  for (wxUniChar c : decoded) {
    const unsigned code = c.GetValue();
    bytes += static_cast<char>(code & 0xFF);
    bytes += static_cast<char>(code >> 8);
  }
  std::ofstream("wide.las", std::ios::binary) << bytes;
  LasLog log;
  log.Load("wide.las", [](const wxString&) { ADD_FAILURE(); });
  EXPECT_EQ(log.GetName(), wxString::FromUTF8("W\xC3\xA9st"));
  ASSERT_EQ(log.curves.size(), 1u);
  EXPECT_EQ(log.curves[0].samples, (std::vector<double>{5, 6}));
}

// Inputs far beyond any real LAS file end the read with a message of their
// own instead of taking memory in proportion to rows x curves or to a line.
TEST(LasBadInput, OversizedInputsAreRefusedWithAMessage) {
  const char kLongLine[] =
      "Error! A header line is longer than 1 MB: this is no LAS file. Las File could not be "
      "opened.";
  const char kUnwritable[] =
      "Error! A header line is too long to be written back whole: this is no LAS file. Las File "
      "could not be opened.";
  const char kTooFew[] =
      "Error! The data rows hold far fewer values than the curves need: padding them would take "
      "more memory than the file could ever fill. Las File could not be opened.";
  // 2,000 curves whose rows hold one value each: 2,000 stored values a field.
  auto sparse = [](int rows) {
    std::string text = "~V\nVERS. 2.0 : v\n~W\nNULL. -999.25 : n\n~C\n";
    for (int i = 0; i < 2000; ++i) text += "C" + std::to_string(i) + ". : c\n";
    text += "~A\n";
    for (int r = 0; r < rows; ++r) text += std::to_string(r) + "\n";
    return text;
  };
  // A curve's name that enters the project holds at most 1,000 characters,
  // as every name does; the refusal shows its start and tells its length. A
  // log earlier versions saved keeps a longer one.
  auto curveNamed = [](size_t length) {
    return "~V\nVERS. 2.0 : v\n~W\n~C\nDEPT.M : d\n" + std::string(length, 'G') +
           ".API : gamma\n~A\n1 2\n";
  };
  auto curveRefusal = [](const char* length) {
    return "Error! Curve name \"" + std::string(40, 'G') +
           "...\" cannot be used: a name holds at most 1000 characters, and this one holds " +
           length + ". Las File could not be opened.";
  };
  const std::string k1001 = curveRefusal("1001");
  const std::string k1500 = curveRefusal("1500");
  const struct {
    const char* name;
    std::string bytes;
    const char* message;      // nullptr: read
    bool importOnly = false;  // Load reads what Import refuses
  } cases[] = {
      {"a 2 MB well line",
       "~V\nVERS. 2.0 : v\n~W\nWELL. " + std::string(2 << 20, 'x') + " : n\n~C\nDEPT. : d\n~A\n1\n",
       kLongLine},
      {"1.5 MB of zeros", std::string(3 << 19, '\0'), kLongLine},
      {"a 900 kB header line",
       "~V\nVERS. 2.0 : " + std::string(900 << 10, 'v') + "\n~W\n~C\nDEPT. : d\n~A\n1\n", nullptr},
      // Within 1 MB as read, but longer once written back with the separators
      // of a save: read, it could be saved and never read again.
      {"a well line 1 MB long once written",
       "~V\nVERS. 2.0 : v\n~W\nCOMP.:" + std::string((1 << 20) - 8, 'c') +
           "\n~C\nDEPT. : d\n~A\n1\n",
       kUnwritable},
      {"a curve line 1 MB long once written",
       "~V\nVERS. 2.0 : v\n~W\n~C\nDEPT.M:" + std::string((1 << 20) - 10, 'd') + "\n~A\n1\n",
       kUnwritable},
      {"a mnemonic of 65 kB",
       "~V\nVERS. 2.0 : v\n~W\n~C\n" + std::string(65 << 10, 'D') + ". : d\n~A\n1\n", kUnwritable},
      {"a curve named with 1,000 characters", curveNamed(1000), nullptr},
      {"a curve named with 1,001 characters", curveNamed(1001), k1001.c_str(), true},
      {"a curve named with 1,500 characters", curveNamed(1500), k1500.c_str(), true},
      {"rows of one value for 2,000 curves", sparse(200), kTooFew},
      {"a few short rows for 2,000 curves", sparse(100), nullptr},
  };
  for (const auto& c : cases)
    for (const bool import : {false, true}) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(import ? "Import" : "Load");
      std::ofstream("big.las", std::ios::binary) << c.bytes;
      LasLog log;
      std::vector<wxString> messages;
      const LasMessageSink keep = [&](const wxString& message) { messages.push_back(message); };
      const bool read = import ? log.Import("big.las", keep) : log.Load("big.las", keep);
      if (c.message && (import || !c.importOnly)) {
        EXPECT_FALSE(read);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], wxString(c.message) + "\nbig.las");
        EXPECT_TRUE(log.curves.empty() && log.params.empty());
        EXPECT_FALSE(log.loaded);
      } else {
        EXPECT_TRUE(read);
        EXPECT_TRUE(messages.empty());
        EXPECT_FALSE(log.curves.empty());
        // What is read is saved and read back.
        ASSERT_TRUE(log.Save(false, "saved.las"));
        LasLog back;
        EXPECT_TRUE(
            back.Load("saved.las", [](const wxString& message) { ADD_FAILURE() << message; }));
        EXPECT_EQ(back.GetCurveNames(), log.GetCurveNames());
        EXPECT_EQ(back.params[0].description, log.params[0].description);
      }
    }
}

// An import takes no more memory than it is granted: a file whose log would
// take more is refused while its rows are read, the message naming the
// megabytes free; one that fits is read whole.
TEST(LasBadInput, AnImportPastItsMemoryIsRefusedByItsGrant) {
  const uint64_t limit = uint64_t(8) << 20;
  const struct {
    const char* what;
    size_t rows;  // of 20 curves: 160 bytes held a row
    bool read;
  } cases[] = {{"16 MB held", 100000, false}, {"1.6 MB held", 10000, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream("digits.las", std::ios::binary) << testsupport::DigitRowsLas(c.rows);
    LasLog log;
    std::vector<std::string> messages;
    const bool read = log.Import(
        "digits.las",
        [&](const wxString& message) { messages.push_back(testsupport::Utf8(message)); }, nullptr,
        limit);
    EXPECT_EQ(read, c.read);
    EXPECT_EQ(log.loaded, c.read);
    if (c.read) {
      EXPECT_TRUE(messages.empty());
      ASSERT_EQ(log.curves.size(), 20u);
      EXPECT_EQ(log.curves[19].samples.size(), c.rows);
    } else {
      EXPECT_EQ(messages,
                std::vector<std::string>{"Error! The log would take more than the 8 MB of "
                                         "memory free for it. Las File could not be "
                                         "opened.\ndigits.las"});
      EXPECT_TRUE(log.curves.empty());
    }
  }
}

// Under an address limit (ulimit -v) the import counts what the limit
// leaves: a file whose log would take more is refused by that count, with
// its message, before the allocator fails.
TEST(LasBadInput, AnImportPastTheAddressLimitIsRefusedByItsGrant) {
  if (testsupport::kUnderSanitizer)
    GTEST_SKIP() << "an address limit cannot hold under a sanitizer";
  // 6 MB of text, some 480 MB held.
  std::ofstream("huge.las", std::ios::binary) << testsupport::DigitRowsLas(3000000);
  const uint64_t room = uint64_t(128) << 20;
  const std::string failure = testsupport::InChildProcess([room] {
    if (!testsupport::LimitAddressSpaceTo(room)) return std::string("no limit set");
    LasLog log;
    std::string messages;
    if (log.Import("huge.las",
                   [&](const wxString& message) { messages += testsupport::Utf8(message); }))
      return std::string("read");
    return messages;
  });
  // The text holds the megabytes the limit left, a number.
  const std::string start = "Error! The log would take more than the ";
  const std::string end = " MB of memory free for it. Las File could not be opened.\nhuge.las";
  ASSERT_EQ(failure.substr(0, start.size()), start) << failure;
  ASSERT_GT(failure.size(), start.size() + end.size()) << failure;
  EXPECT_EQ(failure.substr(failure.size() - end.size()), end) << failure;
  EXPECT_LE(std::stoull(failure.substr(start.size())), room >> 20) << failure;
}
