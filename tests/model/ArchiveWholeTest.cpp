// A project opens whole or not at all: every damage to an archive the
// program saved, every file a reader refuses, every file the archive lacks
// or holds beyond its indexes either leaves the project as it was saved or
// refuses the open with one reason, handing nothing out.
#include <gtest/gtest.h>
#include <wx/regex.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ArchiveTestSupport.h"
#include "CompPackage.h"
#include "IniReader.h"
#include "Project.h"
#include "ProjectArchive.h"
#include "ProjectContents.h"
#include "SampleProject.h"
#include "TestSupport.h"
#include "ZipDirectory.h"
#include "function.h"

using namespace archivetest;

namespace {

// A well as the dump sees it: itself, its logs and its packages.
struct WellView {
  const Well* well;
  const std::vector<LasLog>* logs;
  const std::vector<CompPackage>* packages;
};

std::string LogText(const LasLog& log) {
  std::string text;
  log.Write(false, [&text](const char* data, size_t size) {
    text.append(data, size);
    return true;
  });
  return text;
}

// Everything a project holds that a save writes, as one text: wells with
// their logs (curves and samples as the LAS writer writes them) and
// packages (items with their tools and depths), templates as their files,
// zones with their depths by well and their styles, and setting.ini.
std::string Dump(const std::vector<WellView>& wells, const std::vector<Template>& templates,
                 const std::vector<Zone>& zones, const std::string& settings) {
  std::string text;
  auto line = [&text](const wxString& value) { text += Utf8(value) + "\n"; };
  for (const WellView& view : wells) {
    line("well " + view.well->name + " " + DoubleToString(view.well->x) + " " +
         DoubleToString(view.well->y));
    for (const LasLog& log : *view.logs) {
      line("log " + log.name);
      text += LogText(log);
    }
    for (const CompPackage& package : *view.packages) {
      line("package " + package.name + " " +
           (package.date.IsValid() ? package.date.Format("%Y-%m-%d") : wxString("none")));
      for (const CompItem& item : package.items)
        line(item.name + "|" + item.tool.name + "|" + DoubleToString(item.top) + "|" +
             DoubleToString(item.bottom));
    }
  }
  for (const Template& plotTemplate : templates) {
    line("template " + plotTemplate.name);
    plotTemplate.Save("dumped.template");
    text += ReadBytes("dumped.template");
  }
  for (const Zone& zone : zones) {
    line("zone " + zone.name + " " + IntToString(zone.lineWidth) + " " +
         IntToString(zone.lineStyle) + " " + zone.colour);
    std::vector<std::pair<size_t, double>> depths;
    for (const ZoneDepth& entry : zone.depths)
      for (size_t w = 0; w < wells.size(); ++w)
        if (wells[w].well->id == entry.wellId) depths.emplace_back(w, entry.depth);
    std::sort(depths.begin(), depths.end());
    for (const auto& [well, depth] : depths)
      line(IntToString(static_cast<long>(well)) + "=" + DoubleToString(depth));
  }
  return text + "settings\n" + settings;
}

// The project as an open gives it back; without its page state, as one
// that has no setting.ini does.
std::string Dump(const Project& project, bool withSettings = true) {
  std::vector<WellView> wells;
  for (const Well& well : project.wells) wells.push_back({&well, &well.logs, &well.packages});
  project.WriteSettings("dumped.ini");
  return Dump(wells, project.templates, project.zones,
              withSettings ? ReadBytes("dumped.ini") : std::string("(none)"));
}

std::string Dump(const ProjectContents& contents) {
  std::vector<WellView> wells;
  for (const ProjectContents::WellEntry& entry : contents.wells)
    wells.push_back({&entry.well, &entry.logs, &entry.packages});
  return Dump(wells, contents.templates, contents.zones,
              contents.settingsPath.empty() ? "(none)" : ReadBytes(contents.settingsPath));
}

Project ToolSource() {
  Project tools;
  EXPECT_TRUE(tools.LoadToolDB("./ToolDB/image.list", "./ToolDB/db.tdb"));
  return tools;
}

// The sample project and a third well with a long log and two packages.
Project FieldToDamage(const Project& tools) {
  Project project = testsupport::SampleProject(tools);
  Well east("East 3", -5.5, 7.25);
  LasLog log;
  log.SetName("Deep run");
  for (const char* curve : {"DEPT", "GR", "RHOB"}) log.AddCurve(curve);
  for (int row = 0; row < 3000; ++row) {
    log.curves[0].samples.push_back(2000 + row * 0.25);
    log.curves[1].samples.push_back(row % 97 == 0 ? -999.25 : 30 + (row * 37 % 1000) / 10.0);
    log.curves[2].samples.push_back(2.1 + (row % 300) * 0.001);
  }
  log.UpdateMinMax();
  east.logs = {log};
  for (int p = 0; p < 2; ++p) {
    CompPackage package;
    package.SetName(p == 0 ? "Upper" : "Lower");
    package.SetDate(wxDateTime(3 + p, wxDateTime::Jun, 2019));
    for (int i = 0; i < 4; ++i) {
      CompItem item;
      item.Set("Item " + IntToString(i), tools.tools.at((i + p) % tools.tools.size()),
               2000 + i * 10, 2005 + i * 10);
      package.items.push_back(item);
    }
    east.packages.push_back(package);
  }
  project.wells.push_back(east);
  project.zones[1].SetDepth(east.id, 2050.75);
  return project;
}

// The byte ranges of an archive a damage may fall in, each with what it is.
struct Region {
  std::string what;
  size_t begin, end;
};

// The kind of an entry, as the reader tells its files apart.
std::string KindOf(const std::string& name) {
  const size_t slash = name.rfind('/');
  const std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
  const size_t dot = file.rfind('.');
  if (file == "well.ini" || file == "asci.ini" || file == "comp.ini" || file == "template.ini" ||
      file == "zones.ini" || file == "zones.zone" || file == "setting.ini")
    return file;
  return dot == std::string::npos ? file : file.substr(dot);
}

std::vector<Region> RegionsOf(const std::string& path, const std::string& bytes) {
  ZipDirectory directory;
  EXPECT_TRUE(directory.Read(wxString::FromUTF8(path.c_str())));
  std::vector<Region> regions;
  auto little = [&bytes](size_t at) {
    return static_cast<size_t>(static_cast<unsigned char>(bytes[at])) +
           256 * static_cast<size_t>(static_cast<unsigned char>(bytes[at + 1]));
  };
  for (const ZipDirectory::Entry& entry : directory.GetEntries()) {
    const size_t header = entry.localHeaderOffset;
    const size_t data = header + 30 + little(header + 26) + little(header + 28);
    const std::string kind = KindOf(entry.name);
    regions.push_back({"local header of " + kind, header, data});
    regions.push_back({"data of " + kind, data, data + entry.compressedSize});
  }
  const size_t end = bytes.rfind("PK\x05\x06");
  const size_t directoryBegin = little(end + 16) + 65536 * little(end + 18);
  for (size_t at = directoryBegin; at < end;) {
    const size_t next = std::min(end, bytes.find("PK\x01\x02", at + 4));
    const size_t nameLength = little(at + 28);
    regions.push_back(
        {"directory header of " + KindOf(bytes.substr(at + 46, nameLength)), at, next});
    at = next;
  }
  regions.push_back({"end record", end, bytes.size()});
  return regions;
}

struct Opened {
  bool read = false;
  wxString reason;
  std::string dump;
  bool empty = false;
  // The entries left out that the open names.
  std::vector<std::string> notOpened;
  // What opened, as the main window would hold it.
  Project project;
};

Opened Open(const wxString& path, const Project& tools) {
  Opened opened;
  ProjectContents contents;
  NullProgressSink progress;
  opened.read =
      ReadProjectArchive(path, tools, contents, progress, LasMessageSink(), &opened.reason);
  opened.empty = contents.wells.empty() && contents.templates.empty() && contents.zones.empty() &&
                 contents.settingsPath.empty() && !contents.folder;
  if (!opened.read) return opened;
  for (const wxString& name : contents.notOpened) opened.notOpened.push_back(Utf8(name));
  opened.dump = Dump(contents);
  Project& project = opened.project;
  for (ProjectContents::WellEntry& entry : contents.wells) {
    project.wells.push_back(entry.well);
    project.wells.back().logs = std::move(entry.logs);
    project.wells.back().packages = std::move(entry.packages);
  }
  project.templates = std::move(contents.templates);
  project.zones = std::move(contents.zones);
  if (!contents.settingsPath.empty()) project.ReadSettings(IniReader(contents.settingsPath));
  return opened;
}

}  // namespace

// Projects saved by the program, each damaged at seeded places (a bit of a
// local header, of each kind of entry's data, of the directory, of the end
// record, or the file cut short): each opens equal to what was saved, or is
// refused with a reason and nothing handed out or left behind.
TEST(ArchiveWhole, ADamagedArchiveOpensAsSavedOrNotAtAll) {
  ScopedTempDir temp("tmp");
  const Project tools = ToolSource();
  const Project project = FieldToDamage(tools);
  NullProgressSink progress;
  wxString error;
  ASSERT_TRUE(SaveProjectArchive(project, "saved.pro++", progress, &error)) << error;
  const std::string saved = ReadBytes("saved.pro++");
  const std::string original = Dump(project);
  {
    const Opened whole = Open("saved.pro++", tools);
    ASSERT_TRUE(whole.read) << whole.reason;
    ASSERT_EQ(original, whole.dump);
  }

  const std::vector<Region> regions = RegionsOf("saved.pro++", saved);
  std::mt19937 random(20240541);
  size_t refused = 0, equal = 0;
  // A few in every region.
  const size_t kDamages = 4 * regions.size();
  for (size_t n = 0; n < kDamages + 16; ++n) {
    std::string bytes = saved;
    std::string what;
    if (n < kDamages) {
      // Every region in turn, a random bit of it.
      const Region& region = regions[n % regions.size()];
      if (region.end <= region.begin) continue;
      const size_t at = region.begin + random() % (region.end - region.begin);
      bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
      what = region.what + " at " + std::to_string(at);
    } else {
      bytes.resize(random() % bytes.size());
      what = "cut to " + std::to_string(bytes.size());
    }
    SCOPED_TRACE(what);
    WriteBytes("damaged.pro++", bytes);
    const Opened opened = Open("damaged.pro++", tools);
    if (opened.read) {
      ++equal;
      // Equal as saved, page state and styles included: a damage that
      // takes away a file nothing depends on (the index of a well without
      // logs) leaves the same project, but one that took away setting.ini
      // or zones.ini, which the archive still holds under a damaged name,
      // would drop what was saved.
      EXPECT_EQ(original, opened.dump) << "opened otherwise";
    } else {
      ++refused;
      EXPECT_FALSE(opened.reason.empty());
      EXPECT_TRUE(opened.empty);
    }
    EXPECT_TRUE(TreeBelow(temp.path).empty());
  }
  // Both outcomes occur: fields no reader uses (times, attributes) change
  // nothing; names, sizes, checksums and data refuse.
  EXPECT_GT(refused, 100u);
  EXPECT_GT(equal, 10u);
  std::printf("%zu damaged archives refused, %zu opened as saved\n", refused, equal);
}

// The limits of the readers, through an archive built by hand (the commands
// refuse to make such a project): up to a limit the archive opens, one past
// it the open is refused naming the file, its object and the limit.
TEST(ArchiveWhole, AFilePastItsReadersLimitRefusesTheOpen) {
  auto rows = [](size_t count) {
    std::string text = "#WELLTOPS, W1\r\n";
    for (size_t i = 0; i < count; ++i) text += "Z" + std::to_string(i) + ", " + "1\r\n";
    return text;
  };
  auto items = [](size_t count) {
    std::string text = "#COMPLETION\r\n#W1\r\n#P\r\n#Invalid\r\n";
    for (size_t i = 0; i < count; ++i) text += "Item\t,Casing\t,1\t,2\r\n";
    return text;
  };
  auto settings = [](size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += "key" + std::to_string(i) + "=0\n";
    return text;
  };
  auto plots = [](size_t count) {
    std::string text = "crossplot_plot_name=";
    for (size_t i = 0; i < count; ++i) text += (i ? ",p" : "p") + std::to_string(i);
    return text + "\n";
  };
  const Entries base = WithProjectFiles({{"Well/well.ini", "1000|W1|0|0\n\r\n"},
                                         {"Well/1000/comp.ini", "1005|P|2013-05-21\n\r\n"},
                                         {"Well/1000/COMP/1005.comp", items(1)},
                                         {"TEMPLATE/template.ini", "1003|Plot\n\r\n"},
                                         {"TEMPLATE/1003.template", "All.nTrack=0\n"}});
  auto with = [&base](const std::string& name, const std::string& data) {
    return With(base, name, data);
  };
  const struct {
    const char* what;
    Entries entries;
    const char* reason;  // nullptr: it opens
  } cases[] = {
      {"as many zones as the limit", with("ZONES/zones.zone", rows(Project::kMaxZones)), nullptr},
      {"one zone more", with("ZONES/zones.zone", rows(Project::kMaxZones + 1)),
       "the well tops (ZONES/zones.zone) cannot be read: they hold more than 10000 zones"},
      {"as many items as the limit",
       with("Well/1000/COMP/1005.comp", items(CompPackage::kMaxItems)), nullptr},
      {"one item more", with("Well/1000/COMP/1005.comp", items(CompPackage::kMaxItems + 1)),
       "the package 'P' of the well 'W1' (Well/1000/COMP/1005.comp) cannot be read: it holds "
       "more than 10000 items"},
      {"setting.ini of as many lines as the limit",
       with("setting.ini", settings(IniReader::kMaxLines)), nullptr},
      {"setting.ini of one line more", with("setting.ini", settings(IniReader::kMaxLines + 1)),
       "Can not read 'setting.ini': it holds more than 10000 lines"},
      {"a cross section of as many plots as the limit",
       with("setting.ini", plots(Project::kMaxCrossSectionItems)), nullptr},
      {"a cross section of one plot more",
       with("setting.ini", plots(Project::kMaxCrossSectionItems + 1)),
       "the page state (setting.ini) cannot be read: its cross section lists more than 1000 "
       "plots"},
      {"a template asking for more than it holds",
       with("TEMPLATE/1003.template", "All.nTrack=1000000\n"),
       "the template 'Plot' (TEMPLATE/1003.template) cannot be read: Can not read the template "
       "'TEMPLATE/1003.template': it asks for more tracks, curves or areas than its file holds"},
      {"an index line past a megabyte",
       with("Well/well.ini", "1000|W" + std::string(1 << 20, 'x') + "|0|0\n"),
       "Can not read 'Well/well.ini': line 1 is longer than 1048576 bytes, more than any file "
       "of the program holds"},
      {"a style line past a megabyte", with("ZONES/zones.ini", std::string(2 << 20, '2')),
       "the zones' styles (ZONES/zones.ini) cannot be read: Can not read 'ZONES/zones.ini': "
       "line 1 is longer than 1048576 bytes, more than any file of the program holds"},
  };
  const Project tools = ToolSource();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedTempDir temp("tmp");
    WriteZip("case.pro++", c.entries);
    testsupport::ErrorLog shown;
    const Opened opened = Open("case.pro++", tools);
    EXPECT_EQ(c.reason == nullptr, opened.read) << opened.reason;
    if (c.reason) {
      EXPECT_EQ(c.reason, opened.reason);
      EXPECT_TRUE(opened.empty);
    }
    shown.ExpectOne(nullptr);
    EXPECT_TRUE(TreeBelow(temp.path).empty());
  }
}

namespace {

// A sound archive of one well with a log and a package, one template, and
// the zones; each case changes a part of it.
Entries Sound() {
  return {{"Well/well.ini", "1000|W1|10|20\n\r\n"},
          {"Well/1000/asci.ini", "1001|Log A\n\r\n"},
          {"Well/1000/ASCI/1001.las",
           "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. -999.25 :\n~C\nDEPT.M :\nGR.GAPI :\n"
           "~A\n1000 50\n1000.5 60\n"},
          {"Well/1000/comp.ini", "1002|Package|2013-05-21\n\r\n"},
          {"Well/1000/COMP/1002.comp", "#COMPLETION\r\n#W1\r\n#Package\r\n#Invalid\r\n"},
          {"TEMPLATE/template.ini", "1003|Plot\n\r\n"},
          {"TEMPLATE/1003.template", "All.nTrack=0\n"},
          {"ZONES/zones.zone", "#WELLTOPS, W1\r\nTop, 1010\r\n"},
          {"ZONES/zones.ini", "3#1#rgb(1,2,3)\n\r\n"},
          {"setting.ini", "logeditor_well=0\n\r\n"}};
}

Entries Plus(Entries entries, const std::string& name, const std::string& data) {
  entries.emplace_back(name, data);
  return entries;
}

// The archive of the entries with one character of the entry's name changed
// in its local header alone; the directory still names it rightly.
void WriteMisnamed(const Entries& entries, const std::string& name) {
  WriteZip("case.pro++", entries);
  std::string bytes = ReadBytes("case.pro++");
  const size_t local = bytes.find("PK\x03\x04");
  const size_t at = bytes.find(name, local);
  ASSERT_LT(at, bytes.rfind("PK\x01\x02"));
  bytes[at + name.size() - 1] ^= 0x20;
  WriteBytes("case.pro++", bytes);
}

// The same with the name changed in the central directory alone: the
// directory names a file of no project.
void WriteMisnamedInDirectory(const Entries& entries, const std::string& name) {
  WriteZip("case.pro++", entries);
  std::string bytes = ReadBytes("case.pro++");
  const size_t at = bytes.find(name, bytes.find("PK\x01\x02"));
  ASSERT_NE(at, std::string::npos);
  bytes[at + name.size() - 1] ^= 0x20;
  WriteBytes("case.pro++", bytes);
}

// The archive of the entries with the byte at of the entry's name set to
// another, in the central directory alone or in its local header too.
void WriteWithNameByte(const Entries& entries, const std::string& name, size_t at, char byte,
                       bool localToo) {
  WriteZip("case.pro++", entries);
  std::string bytes = ReadBytes("case.pro++");
  const size_t directory = bytes.find("PK\x01\x02");
  const size_t inDirectory = bytes.find(name, directory);
  ASSERT_NE(inDirectory, std::string::npos);
  bytes[inDirectory + at] = byte;
  if (localToo) {
    const size_t local = bytes.find(name);
    ASSERT_LT(local, directory);
    bytes[local + at] = byte;
  }
  WriteBytes("case.pro++", bytes);
}

}  // namespace

// Every file of the project is accounted for: the open refuses, naming the
// entry, an archive that lacks a file its indexes name, lacks an index while
// files it would list are there, holds a file of the project that no index
// lists, holds a name twice, or whose local header names an entry otherwise
// than its directory. Indexes with nothing to list, zones.ini, setting.ini,
// folder entries and clutter may be missing or there; they change nothing
// else. An index in another letter case is read as the index; a name that
// is no text is no file of the project, and is named as left out.
TEST(ArchiveWhole, EveryFileOfTheProjectIsAccountedFor) {
  const struct {
    const char* what;
    std::function<void()> write;
    const char* reason;  // nullptr: it opens
    // The entries the open names as left out.
    std::vector<std::string> named = {};
  } cases[] = {
      {"sound", [] { WriteZip("case.pro++", Sound()); }, nullptr},
      {"folders of the layout and a Mac's attributes",
       [] {
         Entries entries = Sound();
         for (const char* folder : {"Well/", "Well/1000/", "Well/1000/ASCI/", "Well/1000/COMP/",
                                    "Well/2000/", "TEMPLATE/", "ZONES/", "__MACOSX/"})
           entries.emplace_back(folder, "");
         WriteZip("case.pro++", Plus(entries, "__MACOSX/Well/._well.ini", "attributes"));
       },
       nullptr},
      {"no log index", [] { WriteZip("case.pro++", Without(Sound(), "Well/1000/asci.ini")); },
       "the archive lacks 1 file of the project: Well/1000/asci.ini"},
      {"no package index", [] { WriteZip("case.pro++", Without(Sound(), "Well/1000/comp.ini")); },
       "the archive lacks 1 file of the project: Well/1000/comp.ini"},
      {"no template index",
       [] { WriteZip("case.pro++", Without(Sound(), "TEMPLATE/template.ini")); },
       "the archive lacks 1 file of the project: TEMPLATE/template.ini"},
      {"no well-tops table", [] { WriteZip("case.pro++", Without(Sound(), "ZONES/zones.zone")); },
       "the archive lacks 1 file of the project: ZONES/zones.zone"},
      {"no well-tops table and no styles to lose",
       [] {
         WriteZip("case.pro++",
                  With(Without(Sound(), "ZONES/zones.zone"), "ZONES/zones.ini", "\n \r\n"));
       },
       nullptr},
      {"no zone styles", [] { WriteZip("case.pro++", Without(Sound(), "ZONES/zones.ini")); },
       nullptr},
      {"no page state", [] { WriteZip("case.pro++", Without(Sound(), "setting.ini")); }, nullptr},
      {"a log no index lists",
       [] { WriteZip("case.pro++", Plus(Sound(), "Well/1000/ASCI/1009.las", "x")); },
       "the archive holds 'Well/1000/ASCI/1009.las', which no index of it lists"},
      {"a package no index lists",
       [] { WriteZip("case.pro++", Plus(Sound(), "Well/1000/COMP/1009.comp", "x")); },
       "the archive holds 'Well/1000/COMP/1009.comp', which no index of it lists"},
      {"a template no index lists",
       [] { WriteZip("case.pro++", Plus(Sound(), "TEMPLATE/1009.template", "x")); },
       "the archive holds 'TEMPLATE/1009.template', which no index of it lists"},
      {"a well folder the well list lacks",
       [] { WriteZip("case.pro++", Plus(Sound(), "Well/2000/asci.ini", "\r\n")); },
       "the archive holds 'Well/2000/asci.ini', which no index of it lists"},
      {"the log index in another letter case",
       [] {
         Entries entries = Without(Sound(), "Well/1000/asci.ini");
         WriteZip("case.pro++", Plus(entries, "Well/1000/ascI.ini", "1001|Log A\n\r\n"));
       },
       nullptr},
      {"a file of the project in another form",
       [] { WriteZip("case.pro++", Plus(Sound(), "Well/1000/ASCI/./1009.las", "x")); },
       "the archive holds 'Well/1000/ASCI/./1009.las', which names 'Well/1000/ASCI/1009.las' in "
       "another form"},
      {"the well list in another form",
       [] { WriteZip("case.pro++", Plus(Sound(), "Well//well.ini", "1000|Other|0|0\n\r\n")); },
       "the archive holds 'Well//well.ini', which names 'Well/well.ini' in another form"},
      {"a second, different well list",
       [] { WriteZip("case.pro++", Plus(Sound(), "Well/well.ini", "1000|Other|0|0\n\r\n")); },
       "the archive holds the entry 'Well/well.ini' twice"},
      {"a second copy of a log",
       [] { WriteZip("case.pro++", Plus(Sound(), "Well/1000/ASCI/1001.las", Sound()[2].second)); },
       "the archive holds the entry 'Well/1000/ASCI/1001.las' twice"},
      {"a log index named otherwise in its local header",
       [] { WriteMisnamed(Sound(), "Well/1000/asci.ini"); },
       "the archive's entry 'Well/1000/asci.ini' is damaged: its local header names another "
       "file"},
      {"a log named otherwise in its local header",
       [] { WriteMisnamed(Sound(), "Well/1000/ASCI/1001.las"); },
       "the archive's entry 'Well/1000/ASCI/1001.las' is damaged: its local header names another "
       "file"},
      {"the zone styles named otherwise in their local header",
       [] { WriteMisnamed(Sound(), "ZONES/zones.ini"); },
       "the archive's entry 'ZONES/zones.ini' is damaged: its local header names another file"},
      {"a file of no project named otherwise in its local header",
       [] { WriteMisnamed(Plus(Sound(), "Well/.DS_Store", "x"), "Well/.DS_Store"); },
       "the archive's entry 'Well/.DS_Store' is damaged: its local header names another file"},
      {"the page state named otherwise in the directory alone",
       [] { WriteMisnamedInDirectory(Sound(), "setting.ini"); },
       "the archive's entry 'setting.inI' is damaged: its local header names another file"},
      {"a name no text in the directory alone",
       [] { WriteWithNameByte(Sound(), "Well/1000/ASCI/1001.las", 10, '\xC1', false); },
       "the archive's entry 'Well/1000/\\xC1SCI/1001.las' is damaged: its local header names "
       "another file"},
      {"a name no text in both headers",
       [] { WriteWithNameByte(Sound(), "Well/1000/ASCI/1001.las", 10, '\xC1', true); },
       "the archive lacks 1 file of the project: Well/1000/ASCI/1001.las"},
      {"a control character in a name of no project in the directory alone",
       [] { WriteWithNameByte(Plus(Sound(), "Icon\r", ""), "Icon\r", 4, '\n', false); },
       "the archive's entry 'Icon\\x0A' is damaged: its local header names another file"},
      {"a control character in both headers",
       [] { WriteWithNameByte(Sound(), "setting.ini", 10, '\t', true); },
       nullptr,
       {"setting.in\\x09"}},
      {"a log that is no LAS file",
       [] {
         Entries entries = Without(Sound(), "Well/1000/ASCI/1001.las");
         WriteZip("case.pro++", Plus(entries, "Well/1000/ASCI/1001.las", "GR 50 60 70\n"));
       },
       "the log 'Log A' of the well 'W1' (Well/1000/ASCI/1001.las) cannot be read: Error! "
       "Missing log header section. Las File could not be opened."},
      {"no file at all", [] {}, "the file does not exist"},
      {"a folder", [] { wxFileName::Mkdir("case.pro++", 0777, wxPATH_MKDIR_FULL); },
       "it is a folder, not a project file"},
      {"an empty file", [] { WriteBytes("case.pro++", ""); }, "the file is empty"},
      {"no zip archive", [] { WriteBytes("case.pro++", "#WELLTOPS, W1\r\nTop, 1\r\n"); },
       "it is no zip archive, or one cut short: it has no central directory"},
  };
  const Project tools = ToolSource();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedTempDir temp("tmp");
    if (wxDirExists("case.pro++")) wxFileName::Rmdir("case.pro++", wxPATH_RMDIR_RECURSIVE);
    if (wxFileExists("case.pro++")) wxRemoveFile("case.pro++");
    c.write();
    testsupport::ErrorLog shown;
    const Opened opened = Open("case.pro++", tools);
    EXPECT_EQ(c.reason == nullptr, opened.read) << opened.reason;
    if (c.reason) {
      EXPECT_EQ(c.reason, opened.reason);
      EXPECT_TRUE(opened.empty);
    }
    EXPECT_EQ(c.named, opened.notOpened);
    shown.ExpectOne(nullptr);
    EXPECT_TRUE(TreeBelow(temp.path).empty());
  }
}

namespace {

// The folder of the named well in a saved archive, as its well list gives
// it: "Well/{id}/".
std::string WellFolder(const Entries& entries, const std::string& name) {
  for (const auto& [entry, data] : entries) {
    if (entry != "Well/well.ini") continue;
    for (size_t start = 0; start < data.size();) {
      const size_t end = std::min(data.find('\n', start), data.size());
      const std::string line = data.substr(start, end - start);
      const size_t bar = line.find('|');
      if (bar != std::string::npos && line.compare(bar + 1, name.size() + 1, name + "|") == 0)
        return "Well/" + line.substr(0, bar) + "/";
      start = end + 1;
    }
  }
  ADD_FAILURE() << "no well " << name;
  return "Well/none/";
}

// The first entry whose name starts with prefix.
std::string FirstBelow(const Entries& entries, const std::string& prefix) {
  for (const auto& entry : entries)
    if (entry.first.compare(0, prefix.size(), prefix) == 0 && entry.first.back() != '/')
      return entry.first;
  ADD_FAILURE() << "nothing below " << prefix;
  return prefix;
}

std::string DataOf(const Entries& entries, const std::string& name) {
  for (const auto& entry : entries)
    if (entry.first == name) return entry.second;
  ADD_FAILURE() << "no entry " << name;
  return std::string();
}

// The entries with every name that starts with from starting with to
// instead, in their places: a file or a folder renamed by hand.
Entries Renamed(Entries entries, const std::string& from, const std::string& to) {
  bool found = false;
  for (auto& entry : entries)
    if (entry.first.compare(0, from.size(), from) == 0) {
      entry.first = to + entry.first.substr(from.size());
      found = true;
    }
  EXPECT_TRUE(found) << "no entry " << from;
  return entries;
}

// Where two dumps part, with a few lines of each from there; "" when they
// are equal.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  if (expected == actual) return std::string();
  size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  const size_t line =
      expected.rfind('\n', at) == std::string::npos ? 0 : expected.rfind('\n', at) + 1;
  return "expected: " + expected.substr(line, 200) + "\nactual: " + actual.substr(line, 200);
}

// Whether a resaved archive's entry is a file of the layout.
bool IsLayoutFile(const std::string& name) {
  static const char* const kPatterns[] = {"^Well/well\\.ini$",
                                          "^Well/[0-9]+/(asci|comp)\\.ini$",
                                          "^Well/[0-9]+/ASCI/[0-9]+\\.las$",
                                          "^Well/[0-9]+/COMP/[0-9]+\\.comp$",
                                          "^TEMPLATE/template\\.ini$",
                                          "^TEMPLATE/[0-9]+\\.template$",
                                          "^ZONES/zones\\.(zone|ini)$",
                                          "^setting\\.ini$"};
  for (const char* pattern : kPatterns)
    if (wxRegEx(pattern, wxRE_EXTENDED).Matches(wxString::FromUTF8(name.c_str()))) return true;
  return false;
}

}  // namespace

// A project the program saved, its archive rewritten as a user's tools would
// leave it, or as a hand or a damage would. An archive that holds all the
// project holds opens equal to what was saved (as the open gives it where a
// file nothing depends on is gone: no setting.ini leaves the pages alone, no
// zones.ini leaves the zones' own styles), whatever clutter and folder
// entries it holds, and whatever letter case or "./" its names are written
// in. Entries it leaves out that may be the user's data (a file of no
// project, clutter that stands for a file of the project the archive lacks,
// another form of a file it also holds) are named; the rest opens, and the
// next save writes the project alone under its own names, which open equal
// again. Damage (a file an index lists missing, a file twice, a name that is
// not what its local header says) is refused naming the entry, with nothing
// handed out.
TEST(ArchiveWhole, ARewrittenSavedArchiveOpensAsSavedNamingWhatItLeavesOut) {
  ScopedTempDir temp("tmp");
  const Project tools = ToolSource();
  const Project field = FieldToDamage(tools);
  NullProgressSink progress;
  wxString error;
  ASSERT_TRUE(SaveProjectArchive(field, "field.pro++", progress, &error)) << error;
  ASSERT_TRUE(SaveProjectArchive(Project(), "empty.pro++", progress, &error)) << error;
  const Entries saved = ZipEntries("field.pro++");
  const Entries empty = ZipEntries("empty.pro++");
  const std::string north = WellFolder(saved, "North 1");
  const std::string dry = WellFolder(saved, "South 2");
  const std::string east = WellFolder(saved, "East 3");
  const std::string log = FirstBelow(saved, east + "ASCI/");
  const std::string package = FirstBelow(saved, east + "COMP/");
  std::string plotTemplate;
  for (const auto& entry : saved)
    if (plotTemplate.empty() && entry.first.find(".template") != std::string::npos)
      plotTemplate = entry.first;

  // The field as it opens with its zones on their own styles.
  auto ownStyles = [&field](const Project& opened) {
    Project expected = field;
    for (size_t z = 0; z < expected.zones.size() && z < opened.zones.size(); ++z) {
      const Zone fresh("fresh");
      expected.zones[z].lineWidth = fresh.lineWidth;
      expected.zones[z].lineStyle = fresh.lineStyle;
      expected.zones[z].colour = opened.zones[z].colour;
    }
    return Dump(expected);
  };
  const std::function<std::string(const Project&)> asSaved = [&field](const Project&) {
    return Dump(field);
  };
  const std::function<std::string(const Project&)> emptyAsSaved = [](const Project&) {
    return Dump(Project());
  };
  const std::function<std::string(const Project&)> withoutPageState = [&field](const Project&) {
    return Dump(field, false);
  };
  // The field with what the open left out taken away, the page state as the
  // open read it against what remains.
  auto without = [&field](std::function<void(Project&)> change) {
    return std::function<std::string(const Project&)>([&field, change](const Project& opened) {
      Project expected = field;
      change(expected);
      std::string text = Dump(expected, false);
      text.resize(text.size() - std::string("(none)").size());
      opened.WriteSettings("dumped.ini");
      return text + ReadBytes("dumped.ini");
    });
  };
  const auto northEmpty = without([](Project& project) {
    for (Well& well : project.wells)
      if (well.name == "North 1") {
        well.logs.clear();
        well.packages.clear();
      }
  });
  const auto noZones = without([](Project& project) { project.zones.clear(); });
  const auto noTemplates = without([](Project& project) { project.templates.clear(); });

  struct Case {
    std::string what;
    Entries entries;
    // Given what opened, what it must equal; or the reason of the refusal.
    std::function<std::string(const Project&)> expected;
    std::string reason;
    // The entries the open names as left out.
    std::vector<std::string> named = {};
    // A name the directory alone gives otherwise, its local header keeping
    // the first.
    std::pair<std::string, std::string> directoryName = {};
  };
  std::vector<Case> cases = {
      {"as saved", saved, asSaved, ""},
      {"without setting.ini", Without(saved, "setting.ini"), withoutPageState, ""},
      {"without zones.ini", Without(saved, "ZONES/zones.ini"), ownStyles, ""},
      {"without the indexes of a well with no logs and no packages",
       Without(Without(saved, dry + "asci.ini"), dry + "comp.ini"), asSaved, ""},
      {"an empty project without the template index", Without(empty, "TEMPLATE/template.ini"),
       emptyAsSaved, ""},
      {"an empty project without the well-tops table", Without(empty, "ZONES/zones.zone"),
       emptyAsSaved, ""},
      {"an empty project without either, nor zones.ini or setting.ini",
       {{"Well/well.ini", DataOf(empty, "Well/well.ini")}},
       [](const Project&) { return Dump(Project(), false); },
       ""},
      {"packed again with a folder entry before each folder's files", WithFolderEntries(saved),
       asSaved, ""},
      {"a log no index lists", Plus(saved, east + "ASCI/99999.las", DataOf(saved, log)), nullptr,
       "the archive holds '" + east + "ASCI/99999.las', which no index of it lists"},
      {"a package no index lists", Plus(saved, east + "COMP/99999.comp", DataOf(saved, package)),
       nullptr, "the archive holds '" + east + "COMP/99999.comp', which no index of it lists"},
      {"a template no index lists",
       Plus(saved, "TEMPLATE/99999.template", DataOf(saved, plotTemplate)), nullptr,
       "the archive holds 'TEMPLATE/99999.template', which no index of it lists"},
      {"logs without their index", Without(saved, north + "asci.ini"), nullptr,
       "the archive lacks 1 file of the project: " + north + "asci.ini"},
      {"packages without their index", Without(saved, east + "comp.ini"), nullptr,
       "the archive lacks 1 file of the project: " + east + "comp.ini"},
      {"templates without their index", Without(saved, "TEMPLATE/template.ini"), nullptr,
       "the archive lacks 1 file of the project: TEMPLATE/template.ini"},
      {"zone styles without the well-tops table", Without(saved, "ZONES/zones.zone"), nullptr,
       "the archive lacks 1 file of the project: ZONES/zones.zone"},
      {"a listed log missing", Without(saved, log), nullptr,
       "the archive lacks 1 file of the project: " + log},
      {"the well list twice", Plus(saved, "Well/well.ini", DataOf(saved, "Well/well.ini")), nullptr,
       "the archive holds the entry 'Well/well.ini' twice"},
      {"the well tops in two other letter cases and not in their own",
       Plus(Renamed(saved, "ZONES/zones.zone", "zones/zones.zone"), "ZONES/ZONES.ZONE",
            DataOf(saved, "ZONES/zones.zone")),
       nullptr,
       "the archive holds the file ZONES/zones.zone of the project twice, as 'zones/zones.zone' "
       "and as 'ZONES/ZONES.ZONE'"},
      {"a log in another form", Plus(saved, east + "ASCI/../ASCI/99999.las", DataOf(saved, log)),
       nullptr,
       "the archive holds '" + east + "ASCI/../ASCI/99999.las', which names '" + east +
           "ASCI/99999.las' in another form"},
      {"a file of no project climbing out of the folder",
       Plus(saved, "Well/../../escaped.txt", "x"), nullptr,
       "the archive's entry 'Well/../../escaped.txt' names a place outside the folder it is "
       "unpacked into"},
      {"no well list", Without(saved, "Well/well.ini"), nullptr,
       "the archive holds no well list (Well/well.ini)"},
      // Files of the project named otherwise by a case-blind disk or a tool:
      // read as the files they are.
      {"the zones folder in lower case", Renamed(saved, "ZONES/", "zones/"), asSaved, ""},
      {"the page state in capitals", Renamed(saved, "setting.ini", "SETTING.INI"), asSaved, ""},
      {"the zones' styles in capitals", Renamed(saved, "ZONES/zones.ini", "ZONES/ZONES.INI"),
       asSaved, ""},
      {"a log's extension in capitals", Renamed(saved, log, log.substr(0, log.size() - 4) + ".LAS"),
       asSaved, ""},
      {"a log in a folder in lower case",
       Renamed(saved, log, east + "asci/" + log.substr(log.rfind('/') + 1)), asSaved, ""},
      {"a template's extension in another case",
       Renamed(saved, plotTemplate, plotTemplate.substr(0, plotTemplate.size() - 9) + ".Template"),
       asSaved, ""},
      {"every well folder in capitals", Renamed(saved, "Well/", "WELL/"), asSaved, ""},
      {"every name written after \"./\"", Renamed(saved, "", "./"), asSaved, ""},
      // The file's own name wins over its other forms, which are named.
      {"the page state also after \"./\"",
       Plus(saved, "./setting.ini", "logeditor_well=1\n"),
       asSaved,
       "",
       {"./setting.ini"}},
      {"the well tops also in capitals",
       Plus(saved, "ZONES/ZONES.ZONE", "#WELLTOPS\r\n"),
       asSaved,
       "",
       {"ZONES/ZONES.ZONE"}},
      // A name flipped to another file of the project in the directory
      // alone is damage, not a file the archive lacks.
      {"a log's folder flipped to another well's in the directory",
       saved,
       nullptr,
       "the archive's entry '" + north + log.substr(east.size()) +
           "' is damaged: its local header names another file",
       {},
       {log, north + log.substr(east.size())}},
  };
  // Files of no project: the project opens, and the message names them.
  const std::pair<std::string, std::string> strangers[] = {
      {"notes.txt", "notes"},
      {"Well/readme.txt", "readme"},
      {"setting.ini:Zone.Identifier", "[ZoneTransfer]\r\nZoneId=3\r\n"},
      {"~$notes.docx", "lock"},
      {"ehthumbs.db", "thumbs"},
      {log + ".orig", DataOf(saved, log)},
      {"setting.ini.", DataOf(saved, "setting.ini")},
      {east + "ASCI/extra.las", DataOf(saved, log)},
      {east + "ASCI/1234567890.las", DataOf(saved, log)},
      {"Well/abc/asci.ini", "\r\n"},
      {east + "COMP/pkg.comp", DataOf(saved, package)},
      {east + "notes.txt", "notes"},
      {east + "Extra/more.las", DataOf(saved, log)},
  };
  for (const auto& [name, data] : strangers)
    cases.push_back({"a stranger " + name, Plus(saved, name, data), asSaved, "", {name}});
  cases.push_back({"a Mac's folder icon", Plus(saved, "Icon\r", ""), asSaved, "", {"Icon\\x0D"}});
  cases.push_back({"the page state renamed with a dot after it",
                   Renamed(saved, "setting.ini", "setting.ini."),
                   withoutPageState,
                   "",
                   {"setting.ini."}});
  // What desktops and editors leave beside the files, hiding no file the
  // archive lacks: the open leaves it out silently, and the next save does
  // not write it.
  const std::string desktopStore("\0\0\0\1Bud1", 8);
  const std::pair<std::string, std::string> clutter[] = {
      {".DS_Store", desktopStore},
      {"Well/.DS_Store", desktopStore},
      {"__MACOSX/Well/._well.ini", "resource fork"},
      {"__MACOSX/", ""},
      {"__MACOSX/" + north + "asci.ini", "attributes"},
      {"Thumbs.db", "thumbs"},
      {"TEMPLATE/Thumbs.db", "thumbs"},
      {"desktop.ini", "[.ShellClassInfo]"},
      {log + ".bak", DataOf(saved, log)},
      {"setting.ini~", DataOf(saved, "setting.ini")},
      {"ZONES/.zones.zone.swp", "swap"},
      {"TEMPLATE/old/", ""},
  };
  for (const auto& [name, data] : clutter)
    cases.push_back({"clutter " + name, Plus(saved, name, data), asSaved, ""});
  // Files of the project in clutter's form, which the archive holds nowhere
  // else: named, as the open leaves them out.
  auto namesBelow = [](const Entries& entries, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : entries)
      if (entry.first.compare(0, prefix.size(), prefix) == 0) names.push_back(entry.first);
    return names;
  };
  const struct {
    std::string what;
    std::string from, to;
    std::function<std::string(const Project&)> expected;
  } hidden[] = {
      {"a well folder hidden", north, "Well/." + north.substr(5), northEmpty},
      {"a well folder under __MACOSX", north, "__MACOSX/" + north, northEmpty},
      {"the zones folder hidden", "ZONES/", ".ZONES/", noZones},
      {"the templates folder hidden", "TEMPLATE/", ".TEMPLATE/", noTemplates},
      {"the page state as a backup", "setting.ini", "setting.ini.bak", withoutPageState},
      {"the page state as an editor's backup", "setting.ini", "setting.ini~", withoutPageState},
      {"the page state hidden", "setting.ini", ".setting.ini", withoutPageState},
      {"the zones' styles as an editor's backup", "ZONES/zones.ini", "ZONES/zones.ini~", ownStyles},
  };
  for (const auto& h : hidden) {
    const Entries entries = Renamed(saved, h.from, h.to);
    cases.push_back({h.what, entries, h.expected, "", namesBelow(entries, h.to)});
  }

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteZip("case.pro++", c.entries);
    if (!c.directoryName.first.empty()) {
      std::string bytes = ReadBytes("case.pro++");
      const size_t at = bytes.find(c.directoryName.first, bytes.find("PK\x01\x02"));
      ASSERT_NE(at, std::string::npos);
      ASSERT_EQ(c.directoryName.first.size(), c.directoryName.second.size());
      bytes.replace(at, c.directoryName.second.size(), c.directoryName.second);
      WriteBytes("case.pro++", bytes);
    }
    testsupport::ErrorLog shown;
    const Opened opened = Open("case.pro++", tools);
    shown.ExpectOne(nullptr);
    if (!c.expected) {
      EXPECT_FALSE(opened.read);
      EXPECT_EQ(c.reason, opened.reason);
      EXPECT_TRUE(opened.empty) << "nothing is handed out";
      EXPECT_TRUE(TreeBelow(temp.path).empty());
      continue;
    }
    EXPECT_TRUE(opened.read) << opened.reason;
    if (!opened.read) continue;
    EXPECT_EQ(FirstDifference(c.expected(opened.project), opened.dump), "");
    EXPECT_EQ(c.named, opened.notOpened);
    // What the next save writes is the project's alone, under its own
    // names, and opens as it was.
    ASSERT_TRUE(SaveProjectArchive(opened.project, "again.pro++", progress, &error)) << error;
    size_t files = 0;
    for (const std::string& name : EntryNames("again.pro++")) {
      EXPECT_TRUE(IsLayoutFile(name)) << name;
      ++files;
    }
    if (opened.dump == Dump(field)) {
      EXPECT_EQ(saved.size(), files);
    }
    const Opened again = Open("again.pro++", tools);
    EXPECT_TRUE(again.read) << again.reason;
    EXPECT_EQ(FirstDifference(Dump(opened.project), Dump(again.project)), "");
    EXPECT_TRUE(again.notOpened.empty());
  }
}

namespace {

// Two wells as the program saves them: "Alpha-1" (folder 1054) with two
// logs and a package, "Beta" (folder 1060) with one log.
Entries TwoWells() {
  const std::string las = DataOf(Sound(), "Well/1000/ASCI/1001.las");
  return {{"Well/well.ini", "1054|Alpha-1|0|0\n1060|Beta|0|0\n\r\n"},
          {"Well/1054/asci.ini", "1055|GR run\n1056|Sonic\n\r\n"},
          {"Well/1054/ASCI/1055.las", las},
          {"Well/1054/ASCI/1056.las", las},
          {"Well/1054/comp.ini", "1057|Frac-1|2013-05-21\n\r\n"},
          {"Well/1054/COMP/1057.comp", "#COMPLETION\r\n#Alpha-1\r\n#Frac-1\r\n#Invalid\r\n"},
          {"Well/1060/asci.ini", "1061|Density\n\r\n"},
          {"Well/1060/ASCI/1061.las", las},
          {"Well/1060/comp.ini", "\r\n"}};
}

// The names of the entries below a folder, as the notice lists them.
std::string ListedBelow(const Entries& entries, const std::string& folder) {
  std::string listed;
  for (const auto& entry : entries)
    if (entry.first.compare(0, folder.size(), folder) == 0)
      listed += (listed.empty() ? "'" : ", '") + entry.first + "'";
  return listed;
}

}  // namespace

// A well's folder hidden, renamed or moved by hand: the well opens without
// its logs and packages, and the notice names the well, what it lacks by
// name and where the archive holds it, besides the entries left out. A
// folder that names no well that lacks its own is named as files alone.
TEST(ArchiveWhole, TheNoticeNamesTheWellWhoseFolderWasRenamed) {
  ScopedTempDir temp("tmp");
  const Entries sound = TwoWells();
  const std::string alphaLacks =
      "the well 'Alpha-1' came without its 2 logs 'GR run', 'Sonic' "
      "and its package 'Frac-1', kept in '";
  const auto wellNotice = [](const std::string& lacks, const Entries& entries,
                             const std::string& folder, size_t files, const char* end) {
    return "The project was opened, but " + lacks + "The archive holds " + std::to_string(files) +
           " files that are no part of the project: " + ListedBelow(entries, folder) +
           ". They were not opened, and the next save will not keep them, so " + end;
  };
  const auto alphaIn = [&](const Entries& entries, const std::string& folder) {
    return wellNotice(alphaLacks + folder + "' instead of its folder 'Well/1054/'. ", entries,
                      folder, 5, "the well loses what they hold.");
  };
  const auto filesOnly = [](const Entries& entries, const std::string& folder, size_t files) {
    return "The project was opened, but the archive also holds " + std::to_string(files) +
           " files that are no part of it: " + ListedBelow(entries, folder) +
           ". They were not opened, and the next save will not keep them.";
  };

  struct Case {
    std::string what;
    Entries entries;
    std::string notice;
  };
  std::vector<Case> cases;
  for (const std::string folder :
       {"Well/.1054/", "__MACOSX/Well/1054/", "Well/Alpha-1/", "Well/alpha-1/", "Well/1054 (copy)/",
        "old/Well/1054/", "Well/old_1054_x/"}) {
    const Entries entries = Renamed(sound, "Well/1054/", folder);
    cases.push_back({"renamed " + folder, entries, alphaIn(entries, folder)});
  }
  {
    const Entries entries = Renamed(sound, "Well/1054/", "Well/misc/");
    cases.push_back({"renamed to a name of no well", entries, filesOnly(entries, "Well/misc/", 5)});
  }
  {
    // The well keeps its own folder: a copy beside it takes nothing from it.
    Entries entries = sound;
    for (const auto& entry : Renamed(sound, "Well/1060/", "Well/1060 copy/"))
      if (entry.first.compare(0, 15, "Well/1060 copy/") == 0) entries.push_back(entry);
    cases.push_back(
        {"a copy beside the well's own folder", entries, filesOnly(entries, "Well/1060 copy/", 3)});
  }
  {
    // Without the log index the logs are counted, not named.
    Entries entries = Renamed(sound, "Well/1054/", "Well/.1054/");
    entries.erase(std::find_if(entries.begin(), entries.end(),
                               [](const auto& e) { return e.first == "Well/.1054/asci.ini"; }));
    cases.push_back(
        {"hidden without its log index", entries,
         wellNotice("the well 'Alpha-1' came without its 2 logs and its package 'Frac-1', kept in "
                    "'Well/.1054/' instead of its folder 'Well/1054/'. ",
                    entries, "Well/.1054/", 4, "the well loses what they hold.")});
  }
  {
    const Entries entries =
        Renamed(Renamed(sound, "Well/1054/", "Well/.1054/"), "Well/1060/", "Well/Beta/");
    cases.push_back(
        {"both wells' folders", entries,
         "The project was opened, but " + alphaLacks +
             "Well/.1054/' instead of its folder 'Well/1054/'; the well 'Beta' came without its "
             "log 'Density', kept in 'Well/Beta/' instead of its folder 'Well/1060/'. The archive "
             "holds 8 files that are no part of the project: " +
             ListedBelow(entries, "Well/.1054/") + ", " + ListedBelow(entries, "Well/Beta/") +
             ". They were not opened, and the next save will not keep them, so these wells lose "
             "what they hold."});
  }

  {
    // Seven wells, each hidden: five named, the rest counted.
    const std::string las = DataOf(sound, "Well/1054/ASCI/1055.las");
    Entries entries = {{"Well/well.ini", ""}};
    std::string lacks;
    for (int w = 1; w <= 7; ++w) {
      const std::string id = std::to_string(2000 + 10 * w);
      const std::string folder = "Well/." + id + "/";
      entries[0].second += id + "|W" + std::to_string(w) + "|0|0\n";
      entries.push_back({folder + "asci.ini", std::to_string(2001 + 10 * w) + "|L\n\r\n"});
      entries.push_back({folder + "ASCI/" + std::to_string(2001 + 10 * w) + ".las", las});
      if (w <= 5)
        lacks += (w > 1 ? "; " : "") + std::string("the well 'W") + std::to_string(w) +
                 "' came without its log 'L', kept in '" + folder +
                 "' instead of its folder 'Well/" + id + "/'";
    }
    // The first ten of the fourteen files left out.
    std::string listed;
    for (size_t e = 1; e <= 10; ++e) listed += (e > 1 ? ", '" : "'") + entries[e].first + "'";
    cases.push_back(
        {"more wells than a notice names", entries,
         "The project was opened, but " + lacks +
             "; and 2 more wells likewise. The archive holds 14 files that are no part of the "
             "project: " +
             listed +
             " and 4 more. They were not opened, and the next save will not keep them, so these "
             "wells lose what they hold."});
  }

  const Project tools = ToolSource();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteZip("case.pro++", c.entries);
    ProjectContents contents;
    NullProgressSink progress;
    wxString reason;
    ASSERT_TRUE(
        ReadProjectArchive("case.pro++", tools, contents, progress, LasMessageSink(), &reason))
        << reason;
    EXPECT_EQ(Utf8(DescribeNotOpened(contents)), c.notice);
  }
}
