/*
 * Checks how Project writes its page state with WriteSettings and restores it with ReadSettings
 * through an IniReader. Some tests build a known state with SavedState, write it and compare the
 * bytes with golden files from the test data folder. Others write raw text to read.ini through
 * ReadBack and check which fields the reader fills. The cases cover round trips, defaults for
 * missing keys, tolerant parsing of bad values, how list keys are spread over cross section items,
 * line-end variants and the size limits the reader refuses. Files go to relative paths, so the
 * tests reuse and overwrite the same few names.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "IniReader.h"
#include "Project.h"
#include "SavedStateSupport.h"
#include "TestSupport.h"

namespace {

using testsupport::ExpectSamePlotSetting;
using testsupport::ExpectSameSavedState;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

// As the list cases below show, Item takes the name, then the well, LAS, package and template
// indexes, then the custom-depth flag, the top and the bottom; the shown flag is not among them
// and is set on the item directly.
const auto Item = testsupport::PlotItem;

// The state the golden file holds.
Project SavedState() {
  Project project;
  project.logEditorWell = 1;
  project.logEditorLas = 0;
  project.templateEditorTemplate = 2;
  project.logPlot = Item("not stored", 0, 1, -1, 0, true, 1500.5, 2000.25);
  project.logPlotShownZones = {true, false, true};
  project.crossSectionItems = {Item("Section A", 0, 0, -1, 1, false, 0, 1000),
                               Item("B", 1, 2, 0, 0, true, 1234.5, 0.1)};
  // Only the first item is marked shown, so the round trip can tell a restored flag from the false
  // the other items hold.
  project.crossSectionItems[0].shown = true;
  project.crossSectionShownZones = {false, true};
  project.crossSectionUseGlobalTemplate = true;
  project.crossSectionGlobalTemplate = 1;
  project.crossSectionGlobalTop = 100;
  project.crossSectionGlobalBottom = 1e14;
  project.crossSectionFlattening = 1002;
  project.crossSectionFlatDepth = 1520.75;
  project.crossSectionFlatZone = 1;
  return project;
}

// Writes the given bytes as read.ini and reads them into a fresh Project, so a test controls the
// input byte for byte; the reader's return value is dropped here.
Project ReadBack(const std::string& bytes) {
  WriteBytes("read.ini", bytes);
  Project project;
  project.ReadSettings(IniReader("read.ini"));
  return project;
}

}  // namespace

TEST(ProjectSettings, WriterMatchesGoldenFiles) {
  // Byte equality with the golden file pins the key names, key order, number format and line ends
  // the writer makes, so any change to them means updating the test data too.
  ASSERT_TRUE(SavedState().WriteSettings("setting.ini"));
  EXPECT_EQ(ReadBytes("setting.ini"), ReadBytes(testsupport::TestDataPath("project/setting.ini")));
  // A default Project has its own golden file, covering the -1 indexes and the empty lists a new
  // project holds.
  ASSERT_TRUE(Project().WriteSettings("empty.ini"));
  EXPECT_EQ(ReadBytes("empty.ini"),
            ReadBytes(testsupport::TestDataPath("project/setting-empty.ini")));
}

TEST(ProjectSettings, WriterReplacesAFileAndReportsAFailedWrite) {
  testsupport::ErrorLog log;
  // A larger file already in place checks that writing replaces the whole content, since any bytes
  // left past the new end would break the byte compare below.
  WriteBytes("setting.ini", std::string(100000, 'x'));
  ASSERT_TRUE(SavedState().WriteSettings("setting.ini"));
  EXPECT_EQ(ReadBytes("setting.ini"), ReadBytes(testsupport::TestDataPath("project/setting.ini")));
  // A folder that does not exist makes WriteSettings return false.
  EXPECT_FALSE(SavedState().WriteSettings("no/such/folder/setting.ini"));
  // The failure is shown to the user.
  EXPECT_FALSE(log.errors.empty());
}

TEST(ProjectSettings, RoundTripRestoresEveryField) {
  Project saved = SavedState();
  // Fields SavedState leaves at their defaults get values here, so every key the writer makes is
  // exercised.
  saved.compEditorWell = 7;
  saved.compEditorPackage = 3;
  saved.logPlot.top = 1.0 / 3.0;
  // With one significant digit, -1e-7 comes back exactly and needs no adjustment below, unlike the
  // third.
  saved.logPlot.bottom = -1e-7;
  saved.crossSectionUseGlobalDepth = true;
  saved.crossSectionItems.push_back(Item("third one", -1, -1, -1, -1, false, -999.25, 12345678));
  ASSERT_TRUE(saved.WriteSettings("setting.ini"));
  Project reopened;
  reopened.ReadSettings(IniReader("setting.ini"));
  // Reals come back to 14 significant digits.
  saved.logPlot.top = 0.33333333333333;
  ExpectSameSavedState(reopened, saved);
  // An item left out of the section stays out after reopening.
  ASSERT_EQ(reopened.crossSectionItems.size(), 3u);
  EXPECT_TRUE(reopened.crossSectionItems[0].shown);
  EXPECT_FALSE(reopened.crossSectionItems[1].shown);
  EXPECT_FALSE(reopened.crossSectionItems[2].shown);

  ASSERT_TRUE(Project().WriteSettings("empty.ini"));
  // Reading the empty project's file into a filled state shows that every saved field is
  // overwritten by the file rather than merged with what the project held.
  Project emptyReopened = SavedState();
  emptyReopened.ReadSettings(IniReader("empty.ini"));
  ExpectSameSavedState(emptyReopened, Project());
}

TEST(ProjectSettings, NamesHoldingSeparatorsKeepTheirItems) {
  Project saved;
  // A comma separates list pieces and an equals sign separates a key from its value, so names
  // holding either must be written in a form that still keeps three items.
  saved.crossSectionItems = {Item("A,B", 0, 0, 0, 0, false, 0, 1),
                             Item("x=y", 1, 1, 1, 1, true, 2, 3),
                             Item("C", 2, 2, 2, 2, false, 4, 5)};
  ASSERT_TRUE(saved.WriteSettings("setting.ini"));
  Project reopened;
  reopened.ReadSettings(IniReader("setting.ini"));
  // The names come back with the comma and the equals sign replaced by the characters given here,
  // so the reopened items must equal these altered names, not the typed ones.
  saved.crossSectionItems[0].name = wxString::FromUTF8("A\u201aB");
  saved.crossSectionItems[1].name = wxString::FromUTF8("x\ua78ay");
  ExpectSameSavedState(reopened, saved);
}

// Plot names come back as they were typed: the first one's leading blanks
// and the last one's trailing ones too, and a name of blanks alone, whatever
// line ends the file has.
TEST(ProjectSettings, PlotNamesKeepTheirOuterBlanks) {
  // Each case is the list of cross section item names, with blanks or tabs at the ends of the
  // list, names of blanks alone, and a plain pair as control.
  const std::vector<std::vector<wxString>> cases = {
      {" P1", "P2 "}, {"  "}, {"P1", "  "}, {"\t lead", "mid", "end \t"}, {"a", "b"}};
  for (const std::vector<wxString>& names : cases) {
    SCOPED_TRACE(testsupport::Utf8(names[0]));
    Project saved = SavedState();
    saved.crossSectionItems.clear();
    for (size_t i = 0; i < names.size(); ++i)
      saved.crossSectionItems.push_back(Item(names[i], int(i), 0, 0, 0, false, 0, 1));
    ASSERT_TRUE(saved.WriteSettings("setting.ini"));
    std::string lines = ReadBytes("setting.ini");
    // Every CR is dropped and every LF replaced by the chosen end, giving LF, CRLF and lone CR
    // files, so the reader must split lines on all three without taking the blanks next to a line
    // end.
    for (const std::string& lineEnd : {std::string("\n"), std::string("\r\n"), std::string("\r")}) {
      std::string bytes;
      for (char c : lines) {
        if (c == '\n')
          bytes += lineEnd;
        else if (c != '\r')
          bytes += c;
      }
      const Project reopened = ReadBack(bytes);
      // A lost or merged name would change the count, so it is checked before the items are
      // compared one by one.
      ASSERT_EQ(reopened.crossSectionItems.size(), names.size());
      for (size_t i = 0; i < names.size(); ++i)
        ExpectSamePlotSetting(reopened.crossSectionItems[i], saved.crossSectionItems[i]);
    }
  }
}

TEST(ProjectSettings, FileWithoutKeysRestoresTheDefaults) {
  // An empty file, a lone line end and a line with no equals sign all hold no keys, so each must
  // give the same defaults.
  for (const std::string& bytes : {std::string(), std::string("\r\n"), std::string("junk\n")}) {
    const Project project = ReadBack(bytes);
    // Missing keys read as 0 for the editor indexes, not the -1 a new Project holds.
    EXPECT_EQ(project.logEditorWell, 0);
    EXPECT_EQ(project.logEditorLas, 0);
    EXPECT_EQ(project.compEditorWell, 0);
    EXPECT_EQ(project.compEditorPackage, 0);
    EXPECT_EQ(project.templateEditorTemplate, 0);
    ExpectSamePlotSetting(project.logPlot, Item("", 0, 0, 0, 0, false, 0, 0));
    EXPECT_EQ(project.logPlotShownZones, std::vector<bool>{false});
    ASSERT_EQ(project.crossSectionItems.size(), 1u);
    // With no name list the cross section still gets one item, named "0", with -1 indexes, while
    // the log plot's indexes read as 0.
    ExpectSamePlotSetting(project.crossSectionItems[0], Item("0", -1, -1, -1, -1, false, 0, 0));
    EXPECT_EQ(project.crossSectionShownZones, std::vector<bool>{false});
    EXPECT_EQ(project.crossSectionFlattening, 1000);
    EXPECT_EQ(project.crossSectionFlatDepth, 0);
    EXPECT_EQ(project.crossSectionFlatZone, -1);
    EXPECT_FALSE(project.crossSectionUseGlobalTemplate);
    EXPECT_EQ(project.crossSectionGlobalTemplate, 0);
    EXPECT_FALSE(project.crossSectionUseGlobalDepth);
    EXPECT_EQ(project.crossSectionGlobalTop, 0);
    EXPECT_EQ(project.crossSectionGlobalBottom, 1000);
  }
}

TEST(ProjectSettings, HostileValuesReadAsNumbersFlagsAndLists) {
  const Project project = ReadBack(
      "logeditor_well=abc\n"
      "logeditor_las= -12xyz\n"
      "compeditor_well=99999999999999999999\n"
      "compeditor_pack=\n"
      "tempeditor_temp=3.9\n"
      "logplot_use_custom_d=  yes \n"
      "logplot_custom_d_top=1e3m\n"
      "logplot_custom_d_bot=depth?\n"
      "logplot_shown_zones=TRUE,,FALSE\n"
      "LOGPLOT_WELL=5\n"
      "logplot_las=2\n"
      "logplot_las=9\n"
      "//logplot_pack=4\n"
      "crossplot_flattening==1001\n"
      "crossplot_global_temp_use=on\n"
      "crossplot_global_depth_use=1\n"
      "crossplot_shown_zones=FALSE, TRUE,yes,1,,,\n");
  // Numbers come from the leading part of the value: "abc" gives 0, " -12xyz" gives -12, "3.9"
  // gives 3, "1e3m" gives 1000, and a value too large for an int is clamped to INT_MAX.
  EXPECT_EQ(project.logEditorWell, 0);
  EXPECT_EQ(project.logEditorLas, -12);
  EXPECT_EQ(project.compEditorWell, INT_MAX);
  EXPECT_EQ(project.compEditorPackage, 0);
  EXPECT_EQ(project.templateEditorTemplate, 3);
  // A scalar flag is trimmed before it is judged, so "  yes " is true; "1" is also true, while
  // "on" is not a true word.
  EXPECT_TRUE(project.logPlot.useCustomDepth);
  EXPECT_EQ(project.logPlot.top, 1000);
  EXPECT_EQ(project.logPlot.bottom, 0);
  // An empty middle piece reads as false, so "TRUE,,FALSE" still gives three flags.
  EXPECT_EQ(project.logPlotShownZones, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(project.logPlot.wellIndex, 0);  // the key differs in case
  EXPECT_EQ(project.logPlot.lasIndex, 2);   // the first of two keys
  EXPECT_EQ(project.logPlot.packageIndex, 0);
  EXPECT_EQ(project.crossSectionFlattening, 0);  // value cut at the second "="
  EXPECT_FALSE(project.crossSectionUseGlobalTemplate);
  EXPECT_TRUE(project.crossSectionUseGlobalDepth);
  // List pieces are not trimmed: " TRUE" is no true word.
  EXPECT_EQ(project.crossSectionShownZones, (std::vector<bool>{false, false, true, true}));
}

TEST(ProjectSettings, CrossSectionListsAreSpreadOverTheNamedItems) {
  using Items = std::vector<PlotSetting>;
  // Each case gives a label for the trace, the file text, and the items the reader must make from
  // it.
  struct Case {
    const char* label;
    std::string bytes;
    Items items;
  };
  const std::vector<Case> cases = {
      {"empty name list gives no items", "crossplot_plot_name=\ncrossplot_plot_well=1,2\n", {}},
      {"commas only give one item named empty",
       "crossplot_plot_name=,,\n",
       {Item("", -1, -1, -1, -1, false, 0, 0)}},
      {"trailing empty names are lost",
       "crossplot_plot_name=a,,\ncrossplot_plot_well=1,2,3\n",
       {Item("a", 1, -1, -1, -1, false, 0, 0)}},
      {"leading empty name still makes an item",
       "crossplot_plot_name=,b\ncrossplot_plot_well=4,5\n",
       {Item("", 4, -1, -1, -1, false, 0, 0), Item("b", 5, -1, -1, -1, false, 0, 0)}},
      {"short lists give the rest defaults, surplus ignored",
       "crossplot_plot_name=a,b,c\n"
       "crossplot_plot_well=1,2\n"
       "crossplot_plot_las=3,4,5,6\n"
       "crossplot_plot_temp=x,,7\n"
       "crossplot_plot_pack=8\n"
       "crossplot_plot_usecustd=TRUE,false,Yes\n"
       "crossplot_plot_dtop=1.5\n"
       "crossplot_plot_dbot=,2.5\n",
       {Item("a", 1, 3, 8, 0, true, 1.5, 0), Item("b", 2, 4, -1, 0, false, 0, 2.5),
        Item("c", -1, 5, -1, 7, true, 0, 0)}},
      {"names keep their blanks, at the ends of the list too",
       "crossplot_plot_name= a ,b \n",
       {Item(" a ", -1, -1, -1, -1, false, 0, 0), Item("b ", -1, -1, -1, -1, false, 0, 0)}},
  };
  // In the short-lists case, the template list "x,,7" gives 0 both to a's bad piece and to b's
  // empty one and 7 to c, while the package list "8" leaves b and c at -1: a bad or empty piece
  // reads as 0, and only an item past the list's end keeps the default.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Project project = ReadBack(c.bytes);
    ASSERT_EQ(project.crossSectionItems.size(), c.items.size());
    for (size_t i = 0; i < c.items.size(); ++i)
      ExpectSamePlotSetting(project.crossSectionItems[i], c.items[i]);
  }
}

// The largest state the pages let a user make is written in lines the
// reader takes, and comes back whole.
TEST(ProjectSettings, TheLargestStateOfThePagesComesBackWhole) {
  // Every list is filled to its page limit, and every item holds extreme ints and 14-digit reals
  // near the ends of the double range, so the longest lines the pages allow must still be
  // accepted.
  Project saved = SavedState();
  // Four UTF-8 bytes a character, the most a name can cost.
  const wxString longName(wxUniChar(0x1F600), Project::kMaxPlotName);
  saved.crossSectionItems.assign(
      Project::kMaxCrossSectionItems,
      Item(longName, INT_MIN, -1, INT_MAX, 0, true, -1.2345678901234e+308, 1.2345678901234e-300));
  saved.logPlotShownZones.assign(Project::kMaxZones, false);
  saved.crossSectionShownZones.assign(Project::kMaxZones, false);
  ASSERT_TRUE(saved.WriteSettings("setting.ini"));
  Project reopened;
  // The return value is checked here, because a refusal at exactly the limits would otherwise pass
  // unseen.
  ASSERT_TRUE(reopened.ReadSettings(IniReader("setting.ini")));
  ExpectSameSavedState(reopened, saved);
}

// A list longer than the pages make would be written back as a file the
// reader refuses (a flag grows from "0" to "FALSE"): it is refused on
// reading, and the state stays as it was.
TEST(ProjectSettings, ListsLongerThanThePagesMakeAreRefusedChangingNothing) {
  // Builds one line with count pieces and the tail before the line end; for example, list("k", 3,
  // "p", ",,") gives "k=p,p,p,,\n".
  auto list = [](const char* key, size_t count, const char* piece, const char* tail = "") {
    std::string text = std::string(key) + "=";
    for (size_t i = 0; i < count; ++i) text += (i ? "," : "") + std::string(piece);
    return text + tail + "\n";
  };
  const size_t plots = Project::kMaxCrossSectionItems;
  const size_t zones = Project::kMaxZones;
  const struct {
    const char* what;
    std::string bytes;
    const char* refusal;  // nullptr: it is read
  } cases[] = {
      {"as many plots as a cross section holds", list("crossplot_plot_name", plots, "p"), nullptr},
      {"one plot more", list("crossplot_plot_name", plots + 1, "p"),
       "its cross section lists more than 1000 plots"},
      {"empty names at the end, which make no plot", list("crossplot_plot_name", plots, "p", ",,"),
       nullptr},
      {"a flag for every zone a project holds",
       list("logplot_shown_zones", zones, "1") + list("crossplot_shown_zones", zones, "0"),
       nullptr},
      {"one log plot flag more", list("logplot_shown_zones", zones + 1, "0"),
       "it lists more than 10000 zones to show"},
      {"one cross section flag more", list("crossplot_shown_zones", zones + 1, "FALSE"),
       "it lists more than 10000 zones to show"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes("read.ini", c.bytes);
    Project project = SavedState();
    wxString refusal;
    // ReadSettings returns true exactly when no refusal is expected, and on success it leaves the
    // refusal text empty.
    EXPECT_EQ(project.ReadSettings(IniReader("read.ini"), &refusal), c.refusal == nullptr);
    EXPECT_EQ(refusal, c.refusal ? c.refusal : "");
    // A refused file must leave the project equal to SavedState, so no field may change, not even
    // one read before the long list.
    if (c.refusal) ExpectSameSavedState(project, SavedState());
  }
  // Without a caller to tell, the user is told.
  testsupport::ErrorLog log;
  // This reads the read.ini left by the last case, whose cross section list has one flag too many.
  Project project = SavedState();
  EXPECT_FALSE(project.ReadSettings(IniReader("read.ini")));
  // With no refusal pointer the message goes to the error log, naming the file and giving the same
  // reason text.
  log.ExpectOne("Can not read the page state 'read.ini': it lists more than 10000 zones to show.");
  ExpectSameSavedState(project, SavedState());
}

TEST(ProjectSettings, MissingFileReadsAsNoKeys) {
  // Starting from SavedState shows that a missing file resets the fields to the no-key defaults
  // instead of leaving them as they were.
  Project project = SavedState();
  project.ReadSettings(IniReader("missing.ini"));
  EXPECT_EQ(project.logEditorWell, 0);
  EXPECT_EQ(project.crossSectionFlatZone, -1);
  ASSERT_EQ(project.crossSectionItems.size(), 1u);
  EXPECT_EQ(project.crossSectionItems[0].name, "0");
}
