/*
 * Tests IniReader, which reads a file of key=value lines into two parallel lists, keys and values,
 * and answers GetValue with the caller's default when a key is absent. Each test writes raw bytes
 * with WriteBytes and builds a reader on that path, since the constructor loads the file. It then
 * checks the lists and the lookups. Load can be called again after changing the public path field.
 * The cases cover hostile bytes, line order, reloading, and the line-count and line-length bounds
 * past which a file is refused with one logged error.
 */
#include <gtest/gtest.h>

#include <string>

#include "IniReader.h"
#include "TestSupport.h"

using testsupport::WriteBytes;

TEST(IniReader, HostileFilesGiveDefinedValuesAndNeverCrash) {
  struct Lookup {
    const char* key;
    wxString value;  // "<default>" when the key is missing
  };
  struct Case {
    const char* label;
    std::string bytes;
    std::vector<Lookup> lookups;
  };
  // Each case's expected values trace the parser's rules. In "k=v=w" the value stops at the second
  // '=', so k gives "v". In "m==x" m gets the empty text between the two '='. A line without '='
  // is all key with an empty value, so "\n" yields the empty key.
  const std::vector<Case> cases = {
      {"empty file", "", {{"a", "<default>"}, {"", "<default>"}}},
      {"plain and blanks", "a=1\n  b =  two words  \n", {{"a", "1"}, {"b", "two words"}}},
      {"CR LF, CR and a final CR LF",
       "a=1\r\nb=2\rc=3\n\r\n",
       {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
      {"comment lines", "//a=1\n  // b=2\na=3\n", {{"a", "3"}, {"b", "<default>"}}},
      {"value cut at the second equals", "k=v=w\nm==x\n", {{"k", "v"}, {"m", ""}}},
      {"key without equals", "k\n", {{"k", ""}}},
      {"empty key", "=v\n", {{"", "v"}}},
      {"blank line is an empty key", "\n", {{"", ""}}},
      {"first of equal keys counts", "k=1\nk=2\n", {{"k", "1"}}},
      {"keys are case-sensitive", "K=1\nk=2\n", {{"k", "2"}, {"K", "1"}, {"KEY", "<default>"}}},
      {"truncated", "logplot_we", {{"logplot_we", ""}, {"logplot_well", "<default>"}}},
      {"binary garbage", std::string("\x00\x01=\xff\xfe", 5), {{"x", "<default>"}}},
      {"Latin-1 value", "name=caf\xe9\n", {{"name", wxString::FromUTF8("caf\xc3\xa9")}}},
      {"BOM",
       "\xEF\xBB\xBF"
       "a=1\n",
       {{"a", "1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteBytes("case.ini", c.bytes);
    // The constructor does the reading, so a file written just before is what the reader sees.
    const IniReader reader("case.ini");
    // The two lists stay the same length for any input, so an index found in keys is always valid
    // in values.
    EXPECT_EQ(reader.keys.size(), reader.values.size());
    for (const Lookup& lookup : c.lookups)
      EXPECT_EQ(reader.GetValue(lookup.key, "<default>"), lookup.value) << lookup.key;
  }
}

// The blank line stays as an empty key with an empty value, while the "//c" comment line is
// dropped, giving three entries in file order.
TEST(IniReader, KeepsEveryLineInFileOrder) {
  WriteBytes("order.ini", "b=1\n\n//c\na=2\n");
  const IniReader reader("order.ini");
  EXPECT_EQ(reader.path, "order.ini");
  const std::vector<wxString> keys = {"b", "", "a"};
  const std::vector<wxString> values = {"1", "", "2"};
  EXPECT_EQ(reader.keys, keys);
  EXPECT_EQ(reader.values, values);
}

// A path that cannot be opened leaves the lists as they were, so lookups fall back to the default
// only when nothing was loaded before.
TEST(IniReader, MissingFileLeavesTheListsAsTheyWere) {
  IniReader missing("missing.ini");
  EXPECT_TRUE(missing.keys.empty());
  EXPECT_EQ(missing.GetValue("a", "d"), "d");

  WriteBytes("first.ini", "a=1\n");
  IniReader reader("first.ini");
  // Load reads whatever path currently names; a missing file keeps "a=1" from the first load.
  reader.path = "missing.ini";
  reader.Load();
  EXPECT_EQ(reader.GetValue("a", "d"), "1");
  // A second load of an existing file starts afresh.
  WriteBytes("second.ini", "b=2\n");
  reader.path = "second.ini";
  reader.Load();
  EXPECT_EQ(reader.GetValue("a", "d"), "d");
  EXPECT_EQ(reader.GetValue("b", "d"), "2");
}

// The bound counts key lines only: comments after kMaxLines lines do not push a file over it. A
// refused file leaves both lists empty.
TEST(IniReader, FilesPastTheBoundsAreRefusedWithAMessage) {
  auto lines = [](size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += "k" + std::to_string(i) + "=v\n";
    return text;
  };
  const struct {
    const char* label;
    std::string bytes;
    size_t keys;
    const char* error;  // the one error shown, nullptr for none
  } cases[] = {
      {"as many lines as the bound", lines(IniReader::kMaxLines), IniReader::kMaxLines, nullptr},
      {"comments beyond it", lines(IniReader::kMaxLines) + "//c\n//d\n", IniReader::kMaxLines,
       nullptr},
      {"one line too many", lines(IniReader::kMaxLines + 1), 0,
       "Can not read 'big.ini': it holds more than 10000 lines."},
      {"a line past a megabyte", "a=1\nb=" + std::string(2 << 20, 'x') + "\n", 0,
       "Can not read 'big.ini': line 2 is longer than 1048576 bytes, more than any file of the "
       "program holds."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WriteBytes("big.ini", c.bytes);
    // The ErrorLog is made before the reader so it catches the reader's error; ExpectOne(nullptr)
    // demands that none was logged.
    testsupport::ErrorLog log;
    const IniReader reader("big.ini");
    EXPECT_EQ(reader.keys.size(), c.keys);
    EXPECT_EQ(reader.values.size(), c.keys);
    log.ExpectOne(c.error);
  }
}
