#include "Project.h"

#include <wx/ffile.h>
#include <wx/log.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "BasicUI.h"
#include "ExportedTable.h"
#include "IniReader.h"
#include "function.h"

namespace {

// A name goes into a file that splits on these; a line break would start a
// new record, so it is replaced too.
const wxString kWellTopsSeparators = ",\r\n";
// A well's name is written in one form to both files that name it (well.ini
// and the well-tops table), so the table's columns find their wells again.
const wxString kWellNameSeparators = "|,\r\n";
const wxString kSettingsSeparators = ",=\r\n";

// setting.ini lists: every piece up to the last character that is no comma;
// a value of commas only is one empty piece.
std::vector<wxString> SplitList(const wxString& value) {
  std::vector<wxString> pieces;
  if (value.empty()) return pieces;
  const size_t last = value.find_last_not_of(',');
  if (last == wxString::npos) {
    pieces.push_back(wxString());
    return pieces;
  }
  pieces = SplitFields(value.Left(last + 1), ',');
  return pieces;
}

bool WriteTextFileChecked(const wxString& text, const wxString& filePath) {
  return WriteTextFile(text, filePath);
}

template <typename Item>
int FindByName(const std::vector<Item>& items, const wxString& itemName) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == itemName) return static_cast<int>(i);
  return -1;
}

template <typename Item>
int FindById(const std::vector<Item>& items, int itemId) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].id == itemId) return static_cast<int>(i);
  return -1;
}

// List pieces are not trimmed, so " TRUE" is no true word.
bool IsTrueWord(const wxString& text) {
  return text.CmpNoCase("true") == 0 || text.CmpNoCase("yes") == 0 || text == "1";
}

wxString JoinFlags(const std::vector<bool>& flags) {
  wxString text;
  for (size_t i = 0; i < flags.size(); ++i) {
    if (i > 0) text += ",";
    text += BoolToString(flags[i]);
  }
  return text;
}

std::vector<bool> ParseFlags(const wxString& value) {
  std::vector<bool> flags;
  for (const wxString& piece : SplitList(value)) flags.push_back(IsTrueWord(piece));
  return flags;
}

}  // namespace

wxString WrittenWellName(const wxString& name) {
  return ReplaceSeparators(name, kWellNameSeparators);
}

int Project::FindWellById(int wellId) const { return FindById(wells, wellId); }

int Project::FindWellByName(const wxString& wellName) const { return FindByName(wells, wellName); }

bool Project::WellNameExists(const wxString& wellName) const {
  return FindWellByName(wellName) >= 0;
}

int Project::FindZoneById(int zoneId) const { return FindById(zones, zoneId); }

int Project::FindZoneByName(const wxString& zoneName) const { return FindByName(zones, zoneName); }

bool Project::ZoneNameExists(const wxString& zoneName) const {
  return FindZoneByName(zoneName) >= 0;
}

int Project::FindTemplateById(int templateId) const { return FindById(templates, templateId); }

int Project::FindToolByName(const wxString& toolName) const { return FindByName(tools, toolName); }

int Project::FindPictureById(int pictureId) const {
  for (size_t i = 0; i < toolPictureIds.size(); ++i)
    if (toolPictureIds[i] == pictureId) return static_cast<int>(i);
  return -1;
}

int Project::FindTreeLink(int objectId) const {
  for (size_t i = 0; i < treeLinks.size(); ++i)
    if (treeLinks[i].objectId == objectId) return static_cast<int>(i);
  return -1;
}

int Project::GetWellIdOfLog(int logId) const {
  for (const Well& well : wells)
    if (well.FindLogById(logId) >= 0) return well.id;
  return -1;
}

int Project::GetWellIdOfPackage(int packageId) const {
  for (const Well& well : wells)
    if (well.FindPackageById(packageId) >= 0) return well.id;
  return -1;
}

bool Project::IsValidLogIndex(int wellIndex, int logIndex) const {
  if (wellIndex < 0 || static_cast<size_t>(wellIndex) >= wells.size()) return false;
  return wells[wellIndex].IsValidLogIndex(logIndex);
}

bool Project::IsValidPackageIndex(int wellIndex, int packageIndex) const {
  if (wellIndex < 0 || static_cast<size_t>(wellIndex) >= wells.size()) return false;
  return packageIndex >= 0 && static_cast<size_t>(packageIndex) < wells[wellIndex].packages.size();
}

std::vector<wxString> Project::GetAllCurveNames() const {
  std::vector<wxString> names;
  // A set beside the list: a search of the list per curve was quadratic in
  // a log of thousands of curves.
  std::unordered_set<wxString> seen;
  for (const Well& well : wells)
    for (const LasLog& log : well.logs)
      for (const LasCurve& curve : log.curves)
        if (seen.insert(curve.mnemonic).second) names.push_back(curve.mnemonic);
  return names;
}

wxString Project::NewWellName() const {
  for (long n = 1;; ++n) {
    const wxString candidate = "WellName" + IntToString(n);
    if (!WellNameExists(candidate)) return candidate;
  }
}

wxString Project::NewZoneName() const {
  for (long n = 1;; ++n) {
    const wxString candidate = "ZoneName" + IntToString(n);
    if (!ZoneNameExists(candidate)) return candidate;
  }
}

void Project::Clear() {
  wells.clear();
  zones.clear();
  templates.clear();
}

namespace {

// The well-tops table's bytes handed to sink field by field, its final line
// end left to the writer; once sink returns false nothing more is given.
template <typename Sink>
void MakeWellTopsTable(const Project& project, Sink& sink) {
  auto give = [&sink](const std::string& bytes) { return sink(bytes.data(), bytes.size()); };
  if (!give("#WELLTOPS")) return;
  for (const Well& well : project.wells)
    if (!give(", ") || !give(EncodeText(WrittenWellName(well.name)))) return;
  const auto depthText = [](double depth, char* buffer, size_t size) {
    return static_cast<size_t>(WriteDoubleText(depth, buffer, buffer + size) - buffer);
  };
  char noDepth[64];
  const size_t noDepthLength = depthText(kNullDepth, noDepth, sizeof noDepth);
  char field[64] = {',', ' '};
  // Each zone's depths are looked up by well id once, not searched per well:
  // a field holds tens of thousands of wells.
  std::unordered_map<int, double> depthOfWell;
  for (const Zone& zone : project.zones) {
    if (!give("\r\n") || !give(EncodeText(ReplaceSeparators(zone.name, kWellTopsSeparators))))
      return;
    depthOfWell.clear();
    // The first entry of a well counts, as a search would find it.
    for (const ZoneDepth& entry : zone.depths) depthOfWell.emplace(entry.wellId, entry.depth);
    for (const Well& well : project.wells) {
      const auto found = depthOfWell.find(well.id);
      size_t length = 2;
      if (found == depthOfWell.end()) {
        std::memcpy(field + 2, noDepth, noDepthLength);
        length += noDepthLength;
      } else {
        length += depthText(found->second, field + 2, sizeof field - 2);
      }
      if (!sink(field, length)) return;
    }
  }
}

// The table's generator for ExportedTableText and its kin.
auto WellTopsTable(const Project& project) {
  return [&project](auto& sink) { MakeWellTopsTable(project, sink); };
}

}  // namespace

bool Project::ExportWellTops(const wxString& filePath) const {
  // Written as UTF-8 bytes: a field of tens of thousands of wells makes lines
  // of as many depths.
  return WriteExportedTable(WellTopsTable(*this), filePath);
}

uint64_t Project::WellTopsTableBytes(uint64_t enough) const {
  return ExportedTableBytes(WellTopsTable(*this), enough);
}

bool Project::WellTopsTableFits(uint64_t maxBytes) const {
  uint64_t most = sizeof("#WELLTOPS") - 1 + 2;
  for (const Well& well : wells) most += 2 + 4 * static_cast<uint64_t>(well.name.length());
  for (const Zone& zone : zones)
    most += 2 + 4 * static_cast<uint64_t>(zone.name.length()) + wells.size() * (2 + kMaxNumberText);
  return ExportedTableFits(most, WellTopsTable(*this), maxBytes);
}

namespace {

// The wells of each name as the files read it back, by their positions in
// the project, in the project's order.
using WellPositionsByName = std::unordered_map<std::wstring, std::vector<int>>;

// A line of the well-tops table holds a name or a depth for every well of a
// field: it may be as long as the table.
constexpr size_t kNoLineBound = static_cast<size_t>(-1);

std::wstring ReadBackName(const wxString& name) {
  return Trimmed(WrittenWellName(Trimmed(name))).ToStdWstring();
}

// The table's columns that name a well of the project: the field's place
// after the marker and the well's position in the project, in field order.
// Names compare as both files hold them (the header of an older file may
// hold a separator that well.ini held as its look-alike); the k-th column of
// a name is the k-th well of that name, and columns beyond them go to the
// first, so no well's depth goes to another well of the same name. A column
// that names no well keeps no room: a header of any width costs only its
// wells.
struct TopsColumn {
  size_t field;
  size_t well;
};

// The fields of a line split at ",", each handed to visit with its place
// (0 the first) until visit returns false; no field is copied.
template <typename Visit>
void ForEachField(const wxString& line, Visit visit) {
  const wxChar* text = line.wx_str();
  const size_t length = line.length();
  size_t start = 0;
  for (size_t field = 0;; ++field) {
    const wxChar* comma = std::char_traits<wxChar>::find(text + start, length - start, wxT(','));
    const size_t end = comma ? static_cast<size_t>(comma - text) : length;
    if (!visit(field, text + start, text + end) || !comma) return;
    start = end + 1;
  }
}

// Blank as Trimmed sees it.
bool IsBlankText(const wxChar* begin, const wxChar* end) {
  for (; begin < end; ++begin)
    if (!(*begin < 127 && wxIsspace(*begin))) return false;
  return true;
}

std::vector<TopsColumn> WellTopsColumns(const wxString& header, const WellPositionsByName& byName) {
  std::vector<TopsColumn> columns;
  std::unordered_map<std::wstring, size_t> columnsOfName;
  ForEachField(header, [&](size_t field, const wxChar* begin, const wxChar* end) {
    // The first field is the table's marker.
    if (field == 0) return true;
    const std::wstring wellName = ReadBackName(wxString(begin, end));
    const auto wellsOfName = byName.find(wellName);
    if (wellsOfName == byName.end()) return true;
    const size_t k = columnsOfName[wellName]++;
    const std::vector<int>& positions = wellsOfName->second;
    const int well = k < positions.size() ? positions[k] : positions.front();
    columns.push_back({field, static_cast<size_t>(well)});
    return true;
  });
  return columns;
}

// A zone from a trimmed, non-empty row: its name, then a depth for each well
// whose column holds one. A cell the row lacks, an empty one and the null
// value give the well no depth and leave it no entry, so a table of many
// wells costs only the depths it holds. Of a well named twice the later
// depth wins.
Zone WellTopsRow(const wxString& line, const std::vector<TopsColumn>& columns,
                 const std::vector<Well>& wells, std::vector<int>* entryOfWell) {
  Zone zone("");
  size_t next = 0;
  // The wells given an entry, whose places are cleared again for the next row.
  std::vector<size_t> entered;
  ForEachField(line, [&](size_t field, const wxChar* begin, const wxChar* end) {
    if (field == 0) {
      zone.name = Trimmed(wxString(begin, end));
      return !columns.empty();
    }
    // Fields beyond the header's columns belong to no well.
    while (next < columns.size() && columns[next].field < field) ++next;
    if (next == columns.size()) return false;
    if (columns[next].field != field || IsBlankText(begin, end)) return true;
    const double depth = StringToDouble(Trimmed(wxString(begin, end)));
    if (depth == kNullDepth) return true;
    const size_t well = columns[next].well;
    if (entryOfWell) {
      int& entry = (*entryOfWell)[well];
      if (entry >= 0) {
        zone.depths[entry].depth = depth;
        return true;
      }
      entry = static_cast<int>(zone.depths.size());
      entered.push_back(well);
    }
    zone.depths.push_back(ZoneDepth{wells[well].id, depth});
    return true;
  });
  for (const size_t well : entered) (*entryOfWell)[well] = -1;
  return zone;
}

}  // namespace

std::vector<Zone> Project::ReadWellTops(const wxString& filePath, std::vector<size_t>* zoneLines,
                                        wxString* refusal) const {
  return ReadWellTopsLines(
      [&filePath](const TextLineVisitor& visit) {
        return ReadTextLines(filePath, visit, kNoLineBound);
      },
      filePath, zoneLines, refusal);
}

std::vector<Zone> Project::ReadWellTopsOf(std::string bytes, const wxString& name,
                                          std::vector<size_t>* zoneLines, wxString* refusal) const {
  return ReadWellTopsLines(
      [&bytes, &name](const TextLineVisitor& visit) {
        return ReadTextLinesOf(std::move(bytes), name, visit, kNoLineBound);
      },
      name, zoneLines, refusal);
}

std::vector<Zone> Project::ReadWellTopsLines(
    const std::function<TextRead(const TextLineVisitor&)>& readLines, const wxString& name,
    std::vector<size_t>* zoneLines, wxString* refusal) const {
  if (zoneLines) zoneLines->clear();
  // The wells' names are indexed once, so a table of many columns stays
  // linear.
  WellPositionsByName byName;
  for (size_t w = 0; w < wells.size(); ++w)
    byName[ReadBackName(wells[w].name)].push_back(static_cast<int>(w));
  std::vector<Zone> result;
  std::vector<TopsColumn> columns;
  // Only a header that names one well in two columns needs each row's
  // entries found again.
  std::vector<int> entryOfWell;
  bool atHeader = true;
  bool tooMany = false;
  // Position of the line among the table's zone lines, empty ones counted.
  size_t lineIndex = 0;
  readLines([&](const wxString& rawLine) {
    if (atHeader) {
      atHeader = false;
      columns = WellTopsColumns(rawLine, byName);
      std::vector<char> seen(wells.size(), 0);
      for (const TopsColumn& column : columns)
        if (seen[column.well]++) entryOfWell.assign(wells.size(), -1);
      return true;
    }
    const size_t index = lineIndex++;
    const wxString line = Trimmed(rawLine);
    if (line.empty()) return true;
    if (result.size() == kMaxZones) {
      tooMany = true;
      return false;
    }
    result.push_back(
        WellTopsRow(line, columns, wells, entryOfWell.empty() ? nullptr : &entryOfWell));
    if (zoneLines) zoneLines->push_back(index);
    return true;
  });
  if (tooMany) {
    const wxString why =
        "they hold more than " + IntToString(static_cast<long>(kMaxZones)) + " zones";
    if (refusal)
      *refusal = why;
    else
      BasicUI::ShowError(wxString::Format("Can not read the well tops '%s': %s.", name, why));
    result.clear();
    if (zoneLines) zoneLines->clear();
  }
  return result;
}

bool Project::WriteZoneStyles(const wxString& filePath) const {
  wxString text;
  for (const Zone& zone : zones)
    text +=
        IntToString(zone.lineWidth) + "#" + IntToString(zone.lineStyle) + "#" + zone.colour + "\n";
  return WriteTextFileChecked(text, filePath);
}

void Project::ReadZoneStyles(const wxString& filePath, const std::vector<size_t>* zoneLines) {
  // Zone k takes record k, or that of the table line it was read from.
  auto recordOf = [zoneLines](size_t k) {
    return zoneLines && k < zoneLines->size() ? (*zoneLines)[k] : k;
  };
  size_t needed = 0;
  for (size_t k = 0; k < zones.size(); ++k) needed = std::max(needed, recordOf(k) + 1);
  // The records up to the last one a zone takes, and no further.
  std::vector<wxString> lines;
  ReadTextLines(filePath, [&](const wxString& line) {
    if (lines.size() >= needed) return false;
    lines.push_back(line);
    return true;
  });
  for (size_t k = 0; k < zones.size(); ++k) {
    const size_t i = recordOf(k);
    if (i >= lines.size()) continue;
    // An empty line (the file's final line end leaves one) sets nothing, so a
    // zone without a record keeps its own style.
    if (Trimmed(lines[i]).empty()) continue;
    std::vector<wxString> fields = SplitFields(lines[i], '#', 3);
    fields.resize(3);
    zones[k].lineWidth = StringToInt(Trimmed(fields[0]));
    zones[k].lineStyle = StringToInt(Trimmed(fields[1]));
    zones[k].colour = Trimmed(fields[2]);
  }
}

bool Project::WriteSettings(const wxString& filePath) const {
  wxString text;
  auto add = [&text](const char* key, const wxString& value) {
    text += wxString(key) + "=" + value + "\n";
  };
  add("logeditor_well", IntToString(logEditorWell));
  add("logeditor_las", IntToString(logEditorLas));
  add("compeditor_well", IntToString(compEditorWell));
  add("compeditor_pack", IntToString(compEditorPackage));
  add("tempeditor_temp", IntToString(templateEditorTemplate));
  add("logplot_well", IntToString(logPlot.wellIndex));
  add("logplot_las", IntToString(logPlot.lasIndex));
  add("logplot_pack", IntToString(logPlot.packageIndex));
  add("logplot_temp", IntToString(logPlot.templateIndex));
  add("logplot_use_custom_d", BoolToString(logPlot.useCustomDepth));
  add("logplot_custom_d_top", DoubleToString(logPlot.top));
  add("logplot_custom_d_bot", DoubleToString(logPlot.bottom));
  add("logplot_shown_zones", JoinFlags(logPlotShownZones));

  wxString names, wellList, lasList, templateList, packageList, customList, topList, bottomList,
      shownList;
  for (size_t i = 0; i < crossSectionItems.size(); ++i) {
    const PlotSetting& item = crossSectionItems[i];
    const wxString comma = i + 1 < crossSectionItems.size() ? "," : "";
    names += ReplaceSeparators(item.name, kSettingsSeparators) + comma;
    wellList += IntToString(item.wellIndex) + comma;
    lasList += IntToString(item.lasIndex) + comma;
    templateList += IntToString(item.templateIndex) + comma;
    packageList += IntToString(item.packageIndex) + comma;
    customList += BoolToString(item.useCustomDepth) + comma;
    topList += DoubleToString(item.top) + comma;
    bottomList += DoubleToString(item.bottom) + comma;
    shownList += BoolToString(item.shown) + comma;
  }
  add("crossplot_plot_name", names);
  add("crossplot_plot_well", wellList);
  add("crossplot_plot_las", lasList);
  add("crossplot_plot_temp", templateList);
  add("crossplot_plot_pack", packageList);
  add("crossplot_plot_usecustd", customList);
  add("crossplot_plot_dtop", topList);
  add("crossplot_plot_dbot", bottomList);

  add("crossplot_flattening", IntToString(crossSectionFlattening));
  add("crossplot_flat_depth", DoubleToString(crossSectionFlatDepth));
  add("crossplot_flat_zone", IntToString(crossSectionFlatZone));
  add("crossplot_global_temp_use", BoolToString(crossSectionUseGlobalTemplate));
  add("crossplot_global_temp", IntToString(crossSectionGlobalTemplate));
  add("crossplot_global_depth_use", BoolToString(crossSectionUseGlobalDepth));
  add("crossplot_global_depth_top", DoubleToString(crossSectionGlobalTop));
  add("crossplot_global_depth_bot", DoubleToString(crossSectionGlobalBottom));
  add("crossplot_shown_zones", JoinFlags(crossSectionShownZones));
  // Added after the others: a file without it shows every item.
  add("crossplot_plot_shown", shownList);
  return WriteTextFileChecked(text, filePath);
}

// The longest lines a save writes fit what the reader takes: every plot
// name of a full cross section at its longest, each character four UTF-8
// bytes, and a flag per zone of a full project.
static_assert(sizeof("crossplot_plot_name=") +
                      Project::kMaxCrossSectionItems * (4 * Project::kMaxPlotName + 1) <=
                  IniReader::kMaxLineBytes,
              "a full cross section's plot names must fit one settings line");
static_assert(sizeof("crossplot_shown_zones=") + Project::kMaxZones * sizeof("FALSE,") <=
                  IniReader::kMaxLineBytes,
              "a flag per zone must fit one settings line");

bool Project::ReadSettings(const IniReader& reader, wxString* refusal) {
  auto intValue = [&reader](const char* key, const char* fallback) {
    return StringToInt(reader.GetValue(key, fallback));
  };
  auto boolValue = [&reader](const char* key, const char* fallback) {
    return IsTrueWord(reader.GetValue(key, fallback));
  };
  auto realValue = [&reader](const char* key, const char* fallback) {
    return StringToDouble(reader.GetValue(key, fallback));
  };

  // Checked before anything changes: what a page would write back from a
  // longer list, the reader could not take again.
  // Plot names keep the blanks they were typed with, the first's leading
  // and the last's trailing ones too.
  const std::vector<wxString> itemNames =
      SplitList(reader.GetUntrimmedValue("crossplot_plot_name", "0"));
  std::vector<bool> logPlotFlags = ParseFlags(reader.GetValue("logplot_shown_zones", "0"));
  std::vector<bool> crossSectionFlags = ParseFlags(reader.GetValue("crossplot_shown_zones", "0"));
  wxString why;
  if (itemNames.size() > kMaxCrossSectionItems)
    why = "its cross section lists more than " +
          IntToString(static_cast<long>(kMaxCrossSectionItems)) + " plots";
  else if (logPlotFlags.size() > kMaxZones || crossSectionFlags.size() > kMaxZones)
    why = "it lists more than " + IntToString(static_cast<long>(kMaxZones)) + " zones to show";
  if (!why.empty()) {
    if (refusal)
      *refusal = why;
    else
      BasicUI::ShowError(
          wxString::Format("Can not read the page state '%s': %s.", reader.path, why));
    return false;
  }

  logEditorWell = intValue("logeditor_well", "0");
  logEditorLas = intValue("logeditor_las", "0");
  compEditorWell = intValue("compeditor_well", "0");
  compEditorPackage = intValue("compeditor_pack", "0");
  templateEditorTemplate = intValue("tempeditor_temp", "0");
  logPlot.wellIndex = intValue("logplot_well", "0");
  logPlot.lasIndex = intValue("logplot_las", "0");
  logPlot.packageIndex = intValue("logplot_pack", "0");
  logPlot.templateIndex = intValue("logplot_temp", "0");
  logPlot.useCustomDepth = boolValue("logplot_use_custom_d", "0");
  logPlot.top = realValue("logplot_custom_d_top", "0");
  logPlot.bottom = realValue("logplot_custom_d_bot", "0");
  logPlotShownZones = std::move(logPlotFlags);

  crossSectionItems.clear();
  for (const wxString& itemName : itemNames) {
    PlotSetting item;
    item.name = itemName;
    // Files written before the shown flags were kept show every item.
    item.shown = true;
    crossSectionItems.push_back(item);
  }
  // Item k takes the k-th piece of a list; an item without one the default.
  auto spread = [this, &reader](const char* key, auto apply) {
    const std::vector<wxString> pieces = SplitList(reader.GetValue(key, ""));
    for (size_t k = 0; k < crossSectionItems.size(); ++k)
      apply(crossSectionItems[k], k < pieces.size() ? &pieces[k] : nullptr);
  };
  spread("crossplot_plot_well", [](PlotSetting& item, const wxString* piece) {
    item.wellIndex = piece ? StringToInt(*piece) : -1;
  });
  spread("crossplot_plot_las", [](PlotSetting& item, const wxString* piece) {
    item.lasIndex = piece ? StringToInt(*piece) : -1;
  });
  spread("crossplot_plot_temp", [](PlotSetting& item, const wxString* piece) {
    item.templateIndex = piece ? StringToInt(*piece) : -1;
  });
  spread("crossplot_plot_pack", [](PlotSetting& item, const wxString* piece) {
    item.packageIndex = piece ? StringToInt(*piece) : -1;
  });
  spread("crossplot_plot_usecustd", [](PlotSetting& item, const wxString* piece) {
    item.useCustomDepth = piece ? IsTrueWord(*piece) : false;
  });
  spread("crossplot_plot_dtop", [](PlotSetting& item, const wxString* piece) {
    item.top = piece ? StringToDouble(*piece) : 0.0;
  });
  spread("crossplot_plot_dbot", [](PlotSetting& item, const wxString* piece) {
    item.bottom = piece ? StringToDouble(*piece) : 0.0;
  });
  spread("crossplot_plot_shown", [](PlotSetting& item, const wxString* piece) {
    item.shown = piece ? IsTrueWord(*piece) : true;
  });

  crossSectionFlattening = intValue("crossplot_flattening", "1000");
  crossSectionFlatDepth = realValue("crossplot_flat_depth", "0");
  crossSectionFlatZone = intValue("crossplot_flat_zone", "-1");
  crossSectionUseGlobalTemplate = boolValue("crossplot_global_temp_use", "false");
  crossSectionGlobalTemplate = intValue("crossplot_global_temp", "0");
  crossSectionUseGlobalDepth = boolValue("crossplot_global_depth_use", "false");
  crossSectionGlobalTop = realValue("crossplot_global_depth_top", "0");
  crossSectionGlobalBottom = realValue("crossplot_global_depth_bot", "1000");
  crossSectionShownZones = std::move(crossSectionFlags);
  return true;
}

int FindWellIndexById(const std::vector<Well>& wellList, int wellId) {
  return FindById(wellList, wellId);
}
