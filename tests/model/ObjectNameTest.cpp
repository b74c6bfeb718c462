// The naming rule of the project's objects, and names coming back from a
// saved project exactly, each top with its own well.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ArchiveTestSupport.h"
#include "LasLog.h"
#include "ObjectName.h"
#include "Project.h"
#include "ProjectArchive.h"
#include "ProjectContents.h"
#include "TestSupport.h"
#include "function.h"

using namespace archivetest;

namespace {

wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

// A name cut in its middle: so many of its first and last characters about
// an ellipsis.
wxString Cut(const wxString& head, const wxString& tail) {
  return head + wxString::FromUTF8("\xE2\x80\xA6") + tail;
}
wxString Cut(char letter, size_t head, size_t tail) {
  return Cut(wxString(head, letter), wxString(tail, letter));
}

TEST(ObjectName, RefusalNamesTheCharacterAndTheFile) {
  struct Case {
    NameKind kind;
    const char* name;
    const char* refusal;  // "" for a name that can be given
  };
  const std::vector<Case> cases = {
      {NameKind::Well, "A|B",
       "Well name \"A|B\" cannot be used: the project's index files separate their fields with "
       "\"|\"."},
      {NameKind::Well, "A,B",
       "Well name \"A,B\" cannot be used: the well-tops table separates its fields with \",\"."},
      {NameKind::Well, "A;B=C", ""},
      {NameKind::Well, "A\u00A6B", ""},
      {NameKind::Log, "run|2",
       "Log name \"run|2\" cannot be used: the project's index files separate their fields with "
       "\"|\"."},
      {NameKind::Log, "run,2", ""},
      {NameKind::Package, "P|1",
       "Completion package name \"P|1\" cannot be used: the project's index files separate their "
       "fields with \"|\"."},
      {NameKind::Template, "T|1",
       "Template name \"T|1\" cannot be used: the project's index files separate their fields "
       "with \"|\"."},
      {NameKind::Template, "T,1", ""},
      {NameKind::Zone, "Top,A",
       "Zone name \"Top,A\" cannot be used: the well-tops table separates its fields with \",\"."},
      {NameKind::Zone, "Top|A", ""},
      {NameKind::CompletionItem, "Packer,1",
       "Item name \"Packer,1\" cannot be used: the completion file separates its fields with "
       "\",\"."},
      {NameKind::Tool, "7\";casing",
       "Tool name \"7\";casing\" cannot be used: the tool database separates its fields with "
       "\";\"."},
      {NameKind::Tool, "7\",casing",
       "Tool name \"7\",casing\" cannot be used: the completion file separates its fields with "
       "\",\"."},
      {NameKind::Zone, "A\nB",
       "Zone name \"A\nB\" cannot be used: a name cannot hold a line break."},
      // The first character the files cannot hold is named.
      {NameKind::Well, "x,y|z",
       "Well name \"x,y|z\" cannot be used: the well-tops table separates its fields with \",\"."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8(NameRefusal(c.kind, U(c.name))), c.refusal);
  }
  EXPECT_TRUE(SameObjectName("A", " A\t"));
  EXPECT_FALSE(SameObjectName("A|B", U("A\u00A6B")));
}

Project WithToolDB() {
  Project project;
  EXPECT_TRUE(project.LoadToolDB("./ToolDB/image.list", "./ToolDB/db.tdb"));
  return project;
}

ProjectContents SaveAndOpen(const Project& project, const wxString& path) {
  NullProgressSink progress;
  EXPECT_TRUE(SaveProjectArchive(project, path, progress));
  ProjectContents contents;
  wxString reason;
  EXPECT_TRUE(ReadProjectArchive(path, WithToolDB(), contents, progress, LasMessageSink(), &reason))
      << reason;
  return contents;
}

double DepthOf(const Zone& zone, int wellId) {
  for (const ZoneDepth& entry : zone.depths)
    if (entry.wellId == wellId) return entry.depth;
  return -1;
}

// Names a project may hold from before the rule (older files, or the
// program of before): every well keeps its own top through a save and an
// open, whichever names collide once written or trimmed.
TEST(ObjectName, EveryTopStaysWithItsWellWhateverTheNames) {
  ScopedTempDir temp("tmp");
  const std::vector<wxString> names = {U("A|B"),      "C", "A",  "A ", U("A\u00A6B"), "x,y",
                                       U("x\u201Ay"), "A", " C", "D|", "D,"};
  Project project;
  Zone top("Top");
  for (size_t i = 0; i < names.size(); ++i) {
    Well well(names[i], 0, 0);
    top.SetDepth(well.id, 1000 + static_cast<double>(i));
    project.wells.push_back(well);
  }
  project.zones = {top};
  const ProjectContents contents = SaveAndOpen(project, "older.pro++");
  ASSERT_EQ(contents.wells.size(), names.size());
  ASSERT_EQ(contents.zones.size(), 1u);
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(Utf8(names[i]));
    EXPECT_EQ(DepthOf(contents.zones[0], contents.wells[i].well.id), 1000 + static_cast<double>(i));
  }
}

// The characters that split a field of a file each kind of name is written
// to, as the files are read: the index files split at "|", the well-tops
// table and the completion file at ",", the tool database at ";". Kept here
// apart from the rule, so the rule is checked against the files and not
// against itself.
wxString FieldSeparatorsOf(NameKind kind) {
  switch (kind) {
    case NameKind::Well:
      return "|,";
    case NameKind::Log:
    case NameKind::Package:
    case NameKind::Template:
      return "|";
    case NameKind::Zone:
    case NameKind::CompletionItem:
      return ",";
    case NameKind::Tool:
      return ";,";
  }
  return "";
}

bool HoldsAnyOf(const wxString& name, const wxString& characters) {
  for (const wxUniChar c : name)
    if (characters.Find(c) != wxNOT_FOUND) return true;
  return false;
}

// Random names from an alphabet of separators, their look-alikes, blanks and
// letters, each given as a naming command gives it: trimmed, refused when the
// rule refuses it or another object of its kind has it. Each verdict of the
// rule is checked against the files' separators, and counted.
class NameSource {
 public:
  explicit NameSource(unsigned seed) : random_(seed) {}

  wxString Next() {
    static const char* const pieces[] = {
        "A",      "b",      "Z", "7", " ", "\t", "|",      ",",      ";", "=", "\u00A6", "\u201A",
        "\uA78A", "\u037E", "#", "~", "-", "_",  "\u00E9", "\u4E95", "(", ")", "'",      "\""};
    std::uniform_int_distribution<int> length(1, 6);
    std::uniform_int_distribution<size_t> piece(0, sizeof pieces / sizeof pieces[0] - 1);
    wxString name;
    for (int n = length(random_); n > 0; --n) name += U(pieces[piece(random_)]);
    return name;
  }

  // The accepted names of one kind: up to count of them.
  std::vector<wxString> Accepted(NameKind kind, size_t count) {
    std::vector<wxString> accepted;
    for (int tries = 0; accepted.size() < count && tries < 200; ++tries) {
      const wxString name = Trimmed(Next());
      if (name.empty()) continue;
      const bool refused = !NameRefusal(kind, name).empty();
      // Refused exactly when a file would split the name.
      EXPECT_EQ(refused, HoldsAnyOf(name, FieldSeparatorsOf(kind))) << Utf8(name);
      ++(refused ? refusedOf[kind] : acceptedOf[kind]);
      if (refused) continue;
      bool taken = false;
      for (const wxString& other : accepted) taken = taken || SameObjectName(other, name);
      if (!taken) accepted.push_back(name);
    }
    return accepted;
  }

  // Curve names the curve-name rule lets in.
  std::vector<wxString> Curves(size_t count) {
    std::vector<wxString> accepted;
    for (int tries = 0; accepted.size() < count && tries < 200; ++tries) {
      const wxString name = Next();
      if (MnemonicProblem(name).empty()) accepted.push_back(name);
    }
    curvesAccepted += accepted.size();
    return accepted;
  }

  // How many names of each kind the rule let in and refused.
  std::map<NameKind, int> acceptedOf, refusedOf;
  size_t curvesAccepted = 0;

 private:
  std::mt19937 random_;
};

TEST(ObjectName, EveryAcceptedNameComesBackAfterSaveAndOpen) {
  ScopedTempDir temp("tmp");
  std::map<NameKind, int> accepted, refused;
  size_t curves = 0;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    NameSource source(seed);
    Project project = WithToolDB();
    ASSERT_FALSE(project.tools.empty());
    const std::vector<wxString> wellNames = source.Accepted(NameKind::Well, 6);
    const std::vector<wxString> zoneNames = source.Accepted(NameKind::Zone, 4);
    for (const wxString& wellName : wellNames) {
      Well well(wellName, 1, 2);
      for (const wxString& logName : source.Accepted(NameKind::Log, 2)) {
        LasLog log;
        log.AddCurve("DEPT");
        log.SetName(logName);
        well.logs.push_back(log);
      }
      for (const wxString& packageName : source.Accepted(NameKind::Package, 2)) {
        CompPackage package;
        package.SetName(packageName);
        for (const wxString& itemName : source.Accepted(NameKind::CompletionItem, 3)) {
          CompItem item;
          item.Set(itemName, project.tools[0], 100, 200);
          package.items.push_back(item);
        }
        well.packages.push_back(package);
      }
      project.wells.push_back(well);
    }
    for (size_t z = 0; z < zoneNames.size(); ++z) {
      Zone zone(zoneNames[z]);
      for (size_t w = 0; w < project.wells.size(); ++w)
        zone.SetDepth(project.wells[w].id, 1000.5 + static_cast<double>(z * 100 + w));
      project.zones.push_back(zone);
    }
    for (const wxString& templateName : source.Accepted(NameKind::Template, 2)) {
      Template plotTemplate;
      plotTemplate.SetName(templateName);
      const std::vector<wxString> curves = source.Curves(4);
      plotTemplate.AxisY = curves.empty() ? wxString("DEPT") : curves[0];
      TemplateTrack track = Template::NewLogTrack();
      for (const wxString& curveName : curves) {
        TemplateCurve curve = plotTemplate.NewCurve();
        curve.NameX = curveName;
        curve.NameY = curveName;
        track.curves.push_back(curve);
      }
      track.nCurve = static_cast<int>(track.curves.size());
      plotTemplate.tracks.push_back(track);
      plotTemplate.nTrack = 1;
      project.templates.push_back(plotTemplate);
    }

    const ProjectContents back = SaveAndOpen(project, "names.pro++");
    ASSERT_EQ(back.wells.size(), project.wells.size());
    for (size_t w = 0; w < project.wells.size(); ++w) {
      const Well& saved = project.wells[w];
      const ProjectContents::WellEntry& read = back.wells[w];
      EXPECT_EQ(Utf8(read.well.name), Utf8(saved.name));
      ASSERT_EQ(read.logs.size(), saved.logs.size());
      for (size_t l = 0; l < saved.logs.size(); ++l)
        EXPECT_EQ(Utf8(read.logs[l].name), Utf8(saved.logs[l].name));
      ASSERT_EQ(read.packages.size(), saved.packages.size());
      for (size_t p = 0; p < saved.packages.size(); ++p) {
        EXPECT_EQ(Utf8(read.packages[p].name), Utf8(saved.packages[p].name));
        ASSERT_EQ(read.packages[p].items.size(), saved.packages[p].items.size());
        for (size_t i = 0; i < saved.packages[p].items.size(); ++i)
          EXPECT_EQ(Utf8(read.packages[p].items[i].name), Utf8(saved.packages[p].items[i].name));
      }
    }
    ASSERT_EQ(back.zones.size(), project.zones.size());
    for (size_t z = 0; z < project.zones.size(); ++z) {
      EXPECT_EQ(Utf8(back.zones[z].name), Utf8(project.zones[z].name));
      for (size_t w = 0; w < back.wells.size(); ++w)
        EXPECT_EQ(DepthOf(back.zones[z], back.wells[w].well.id),
                  1000.5 + static_cast<double>(z * 100 + w))
            << Utf8(back.wells[w].well.name);
    }
    ASSERT_EQ(back.templates.size(), project.templates.size());
    for (size_t t = 0; t < project.templates.size(); ++t) {
      const Template& saved = project.templates[t];
      const Template& read = back.templates[t];
      EXPECT_EQ(Utf8(read.name), Utf8(saved.name));
      EXPECT_EQ(Utf8(read.AxisY), Utf8(saved.AxisY));
      ASSERT_EQ(read.tracks.size(), 1u);
      ASSERT_EQ(read.tracks[0].curves.size(), saved.tracks[0].curves.size());
      for (size_t c = 0; c < saved.tracks[0].curves.size(); ++c) {
        EXPECT_EQ(Utf8(read.tracks[0].curves[c].NameX), Utf8(saved.tracks[0].curves[c].NameX));
        EXPECT_EQ(Utf8(read.tracks[0].curves[c].NameY), Utf8(saved.tracks[0].curves[c].NameY));
      }
    }
    for (const auto& kind : source.acceptedOf) accepted[kind.first] += kind.second;
    for (const auto& kind : source.refusedOf) refused[kind.first] += kind.second;
    curves += source.curvesAccepted;
  }
  // The rule of each kind both let names in and kept names out: one that
  // refused every name, or none, would leave this test little to compare.
  for (NameKind kind : {NameKind::Well, NameKind::Log, NameKind::Package, NameKind::Template,
                        NameKind::Zone, NameKind::CompletionItem}) {
    SCOPED_TRACE(static_cast<int>(kind));
    EXPECT_GE(accepted[kind], 20);
    EXPECT_GE(refused[kind], 5);
  }
  EXPECT_GE(curves, 50u);
}

// Tool records named by the rule come back from the tool database, and
// items find them again by name in a completion file.
TEST(ObjectName, AcceptedToolNamesComeBackFromTheDatabase) {
  ScopedTempDir temp("tmp");
  Project project = WithToolDB();
  NameSource source(99);
  const std::vector<wxString> names = source.Accepted(NameKind::Tool, 12);
  ASSERT_GE(names.size(), 8u);
  EXPECT_GE(source.refusedOf[NameKind::Tool], 3);
  const Tool model = project.tools.at(0);
  project.tools.clear();
  for (size_t i = 0; i < names.size(); ++i) {
    Tool tool = model;
    tool.name = names[i];
    tool.number = static_cast<int>(i);
    project.tools.push_back(tool);
  }
  ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::All, "image.list", "db.tdb"));
  Project read;
  ASSERT_TRUE(read.LoadToolDB("image.list", "db.tdb"));
  ASSERT_EQ(read.tools.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(Utf8(read.tools[i].name), Utf8(names[i]));
}

// A name's length is bounded where it enters: one past the bound is refused
// naming the bound (before its characters, whose refusal would quote it
// whole); the curve-name rule has the same bound.
TEST(ObjectName, ANameOnePastTheBoundIsRefusedNamingTheBound) {
  const wxString atBound(kMaxNameLength, 'N');
  const wxString pastBound = atBound + "N";
  const wxString shown = "\"" + wxString(40, 'N') +
                         "...\" cannot be used: a name holds at most "
                         "1000 characters, and this one holds 1001.";
  const struct {
    NameKind kind;
    const char* label;
  } kinds[] = {{NameKind::Well, "Well name"},
               {NameKind::Log, "Log name"},
               {NameKind::Package, "Completion package name"},
               {NameKind::Template, "Template name"},
               {NameKind::Zone, "Zone name"},
               {NameKind::CompletionItem, "Item name"},
               {NameKind::Tool, "Tool name"}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.label);
    EXPECT_EQ(NameRefusal(k.kind, atBound), "");
    EXPECT_EQ(NameRefusal(k.kind, pastBound), k.label + (" " + shown));
    // A separator in a name past the bound: the length is told.
    const wxString separated = NameRefusal(k.kind, "|,;" + pastBound);
    EXPECT_TRUE(separated.StartsWith(wxString(k.label) + " \"|,;")) << Utf8(separated.Left(60));
    EXPECT_TRUE(separated.EndsWith("this one holds 1004.")) << Utf8(separated.Right(60));
  }
  EXPECT_EQ(MnemonicProblem(atBound), "");
  EXPECT_EQ(MnemonicProblem(pastBound), "Column name " + shown);
  EXPECT_TRUE(MnemonicProblem(pastBound + ".").EndsWith("this one holds 1002."));
  // Characters, not bytes: a bound of four-byte characters is a name.
  wxString wide;
  for (size_t i = 0; i < kMaxNameLength; ++i) wide += U("\U0001F600");
  EXPECT_EQ(NameRefusal(NameKind::Well, wide), "");
  EXPECT_EQ(MnemonicProblem(wide), "");
}

// A name the program proposes adds a suffix to a name: a name at the bound
// is cut so the proposal fits, keeping the suffix, and each numbered copy is
// cut anew for its longer suffix.
TEST(ObjectName, ACopyNameFitsTheBoundAndTakesTheSmallestFreeNumber) {
  const wxString n995(kMaxNameLength - 5, 'N');
  // Past the room the name keeps its start and end about an ellipsis.
  const wxString cut995 = Cut('N', 497, 497);
  const wxString cut994 = Cut('N', 497, 496);
  std::vector<wxString> nineTaken = {cut995 + "-Copy"};
  for (int i = 2; i <= 9; ++i) nineTaken.push_back(cut994 + "-Copy" + wxString::Format("%d", i));
  const struct {
    const char* what;
    wxString name;
    std::vector<wxString> taken;
    wxString expected;
  } cases[] = {
      {"free", "W1", {}, "W1-Copy"},
      {"taken", "W1", {"W1-Copy"}, "W1-Copy2"},
      {"a gap", "W1", {"W1-Copy", "W1-Copy2", "W1-Copy4"}, "W1-Copy3"},
      {"only a numbered one taken", "W1", {"W1-Copy2"}, "W1-Copy"},
      {"room for the suffix", n995, {}, n995 + "-Copy"},
      {"one past the room", n995 + "N", {}, cut995 + "-Copy"},
      {"at the bound", wxString(kMaxNameLength, 'N'), {}, cut995 + "-Copy"},
      {"at the bound, taken", wxString(kMaxNameLength, 'N'), {cut995 + "-Copy"}, cut994 + "-Copy2"},
      {"at the bound, two digits", wxString(kMaxNameLength, 'N'), nineTaken,
       Cut('N', 496, 496) + "-Copy10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const wxString name = UniqueCopyName(c.name, [&c](const wxString& n) {
      return std::find(c.taken.begin(), c.taken.end(), n) != c.taken.end();
    });
    EXPECT_EQ(name, c.expected);
    EXPECT_EQ(NameRefusal(NameKind::Well, name), "");
  }
}

// The cut, in the name's middle, counts the string's characters and never
// keeps half of one: a build whose strings hold UTF-16 keeps a character
// past U+FFFF as a pair of units, which the last case lays out by hand
// across both ends of the cut.
TEST(ObjectName, AProposedNameIsCutOnACharacterAndKeepsItsSuffix) {
  wxString smileys;
  for (size_t i = 0; i < kMaxNameLength; ++i) smileys += U("\U0001F600");
  wxString pairsAtTheCut(kMaxNameLength, 'N');
  for (size_t first : {496, 502}) {
    pairsAtTheCut[first] = wxUniChar(0xD83D);
    pairsAtTheCut[first + 1] = wxUniChar(0xDE00);
  }
  const struct {
    const char* what;
    wxString name;
    wxString expected;
  } cases[] = {
      {"short", "Main", "Main_PART"},
      {"empty", "", "_PART"},
      {"room for the suffix", wxString(kMaxNameLength - 5, 'M'),
       wxString(kMaxNameLength - 5, 'M') + "_PART"},
      {"at the bound", wxString(kMaxNameLength, 'M'), Cut('M', 497, 497) + "_PART"},
      {"four-byte characters", smileys, Cut(smileys.Left(497), smileys.Right(497)) + "_PART"},
      {"a pair of units at the cut", pairsAtTheCut, Cut('N', 496, 496) + "_PART"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const wxString name = NameWithSuffix(c.name, "_PART");
    EXPECT_EQ(Utf8(name), Utf8(c.expected));
    EXPECT_LE(name.length(), kMaxNameLength);
  }

  // Two logs at the bound alike but for their last character: each
  // proposed name keeps it, so they differ as the logs do.
  const wxString first = NameWithSuffix(wxString(kMaxNameLength - 1, 'L') + "1", "_PART");
  const wxString second = NameWithSuffix(wxString(kMaxNameLength - 1, 'L') + "2", "_PART");
  EXPECT_TRUE(first.EndsWith("1_PART")) << Utf8(first.Right(10));
  EXPECT_TRUE(second.EndsWith("2_PART")) << Utf8(second.Right(10));
  const wxString copy = UniqueCopyName(wxString(kMaxNameLength - 1, 'L') + "2",
                                       [](const wxString&) { return false; });
  EXPECT_TRUE(copy.EndsWith("2-Copy")) << Utf8(copy.Right(10));
}

// Names at the bound, every character four bytes in UTF-8, in every file a
// save writes them to: each comes back whole after a save and an open.
TEST(ObjectName, NamesAtTheBoundComeBackAfterSaveAndOpen) {
  ScopedTempDir temp("tmp");
  // Each its own: the bound of four-byte characters, the last one telling
  // the names apart.
  auto longest = [](const char* last) {
    wxString name;
    for (size_t i = 1; i < kMaxNameLength; ++i) name += U("\U0001F600");
    return name + last;
  };
  Project project = WithToolDB();
  ASSERT_FALSE(project.tools.empty());
  Tool tool = project.tools[0];
  tool.name = longest("T");
  project.tools.push_back(tool);
  ASSERT_TRUE(project.SaveToolDB(ToolDBWrite::All, "image.list", "db.tdb"));
  ASSERT_TRUE(project.LoadToolDB("image.list", "db.tdb"));
  ASSERT_EQ(Utf8(project.tools.back().name), Utf8(longest("T")));

  Well well(longest("W"), 1.0 / 3, -2.0 / 3);
  LasLog log;
  log.AddCurve(longest("D"));
  log.curves[0].samples = {1, 2};
  log.AddCurve(longest("G"));
  log.curves[1].samples = {3, 4};
  log.SetName(longest("L"));
  well.logs.push_back(log);
  CompPackage package;
  package.SetName(longest("P"));
  CompItem item;
  item.Set(longest("I"), project.tools.back(), 100, 200);
  package.items.push_back(item);
  well.packages.push_back(package);
  project.wells.push_back(well);
  project.zones.emplace_back(longest("Z"));
  project.zones.back().SetDepth(project.wells[0].id, 1234.5);
  Template plotTemplate;
  plotTemplate.SetName(longest("M"));
  plotTemplate.AxisY = longest("D");
  TemplateTrack track = Template::NewLogTrack();
  TemplateCurve curve = plotTemplate.NewCurve();
  curve.NameX = longest("G");
  track.curves.push_back(curve);
  track.nCurve = 1;
  TemplateArea area = Template::NewArea();
  area.CurveLeft = longest("G");
  area.CurveRight = longest("R");
  track.areas.push_back(area);
  track.nArea = 1;
  plotTemplate.tracks.push_back(track);
  plotTemplate.nTrack = 1;
  project.templates.push_back(plotTemplate);

  const ProjectContents back = SaveAndOpen(project, "longest.pro++");
  ASSERT_EQ(back.wells.size(), 1u);
  const ProjectContents::WellEntry& read = back.wells[0];
  EXPECT_EQ(Utf8(read.well.name), Utf8(longest("W")));
  ASSERT_EQ(read.logs.size(), 1u);
  EXPECT_EQ(Utf8(read.logs[0].name), Utf8(longest("L")));
  ASSERT_EQ(read.logs[0].curves.size(), 2u);
  EXPECT_EQ(Utf8(read.logs[0].curves[0].mnemonic), Utf8(longest("D")));
  EXPECT_EQ(Utf8(read.logs[0].curves[1].mnemonic), Utf8(longest("G")));
  EXPECT_EQ(read.logs[0].curves[1].samples, (std::vector<double>{3, 4}));
  ASSERT_EQ(read.packages.size(), 1u);
  EXPECT_EQ(Utf8(read.packages[0].name), Utf8(longest("P")));
  ASSERT_EQ(read.packages[0].items.size(), 1u);
  EXPECT_EQ(Utf8(read.packages[0].items[0].name), Utf8(longest("I")));
  EXPECT_EQ(Utf8(read.packages[0].items[0].tool.name), Utf8(longest("T")));
  ASSERT_EQ(back.zones.size(), 1u);
  EXPECT_EQ(Utf8(back.zones[0].name), Utf8(longest("Z")));
  EXPECT_EQ(DepthOf(back.zones[0], read.well.id), 1234.5);
  ASSERT_EQ(back.templates.size(), 1u);
  const Template& readTemplate = back.templates[0];
  EXPECT_EQ(Utf8(readTemplate.name), Utf8(longest("M")));
  EXPECT_EQ(Utf8(readTemplate.AxisY), Utf8(longest("D")));
  ASSERT_EQ(readTemplate.tracks.size(), 1u);
  ASSERT_EQ(readTemplate.tracks[0].curves.size(), 1u);
  EXPECT_EQ(Utf8(readTemplate.tracks[0].curves[0].NameX), Utf8(longest("G")));
  ASSERT_EQ(readTemplate.tracks[0].areas.size(), 1u);
  EXPECT_EQ(Utf8(readTemplate.tracks[0].areas[0].CurveRight), Utf8(longest("R")));
}

}  // namespace
