// The one open project: wells with their logs and packages, zones, plot
// templates, the tool database, the data tree's links to the objects and the
// saved state of the editor and plot pages.
#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PlotSetting.h"
#include "Template.h"
#include "TextFiles.h"
#include "Tool.h"
#include "TreeLink.h"
#include "Well.h"
#include "Zone.h"

class IniReader;
class ProgressSink;
struct ArchiveWriteFigures;

// A well's name as well.ini and the well-tops table hold it: the
// separators of both files replaced by their look-alikes.
wxString WrittenWellName(const wxString& name);

class Project {
 public:
  int FindWellById(int wellId) const;
  int FindWellByName(const wxString& wellName) const;
  bool WellNameExists(const wxString& wellName) const;
  int FindZoneById(int zoneId) const;
  int FindZoneByName(const wxString& zoneName) const;
  bool ZoneNameExists(const wxString& zoneName) const;
  int FindTemplateById(int templateId) const;
  int FindToolByName(const wxString& toolName) const;
  int FindPictureById(int pictureId) const;
  // The first link with this object id, whatever its kind.
  int FindTreeLink(int objectId) const;
  int GetWellIdOfLog(int logId) const;
  int GetWellIdOfPackage(int packageId) const;
  bool IsValidLogIndex(int wellIndex, int logIndex) const;
  bool IsValidPackageIndex(int wellIndex, int packageIndex) const;
  // Distinct curve mnemonics of every log, in first-seen order.
  std::vector<wxString> GetAllCurveNames() const;
  wxString NewWellName() const;
  wxString NewZoneName() const;
  wxString GetPath() const { return path; }
  // Removes wells, zones and templates; everything else stays.
  void Clear();

  // Well-tops table: "#WELLTOPS" with one column per well, one line per zone.
  // False when the file could not be written.
  bool ExportWellTops(const wxString& filePath) const;
  // The bytes of the file ExportWellTops writes; counting stops, with a count
  // above enough, once it is known to be larger.
  uint64_t WellTopsTableBytes(uint64_t enough = UINT64_MAX) const;
  // Whether that file holds at most maxBytes; only a table that may come
  // near the bound is counted.
  bool WellTopsTableFits(uint64_t maxBytes) const;
  // Zones read from a well-tops table, matched to this project's wells by
  // name; the caller adds them. A zone holds a depth only for the wells
  // whose cell holds one: a cell the row lacks, an empty one and the null
  // value give none, so a table costs the depths it holds, whatever its
  // width. A missing or unreadable file gives none, and so does one of more
  // than kMaxZones zones (far more than any field holds): refusal, when
  // given, then says why, or else the user is shown an error.
  // zoneLines, when given, receives the position of each zone's line among
  // the table's zone lines (an empty line gives no zone but has its place).
  static constexpr size_t kMaxZones = 10000;
  std::vector<Zone> ReadWellTops(const wxString& filePath, std::vector<size_t>* zoneLines = nullptr,
                                 wxString* refusal = nullptr) const;
  // The same over the table's bytes (an archive's entry); name stands for
  // the table in messages.
  std::vector<Zone> ReadWellTopsOf(std::string bytes, const wxString& name,
                                   std::vector<size_t>* zoneLines = nullptr,
                                   wxString* refusal = nullptr) const;
  // Zone line styles, one "width#style#colour" record per zone, in order.
  bool WriteZoneStyles(const wxString& filePath) const;
  // Record k styles zone k, or with zoneLines the zone read from line k of
  // the table, so each style stays on its own zone.
  void ReadZoneStyles(const wxString& filePath, const std::vector<size_t>* zoneLines = nullptr);

  // setting.ini: the saved page state as key=value lines.
  bool WriteSettings(const wxString& filePath) const;
  // Replaces the saved page state by the values of the reader, taking each
  // missing key's default. A cross section of more plots than
  // kMaxCrossSectionItems (far more than a page shows), or a shown-zones
  // list of more flags than kMaxZones, is more than the page lets a user
  // make: the state is left as it was and false returned; refusal, when
  // given, then says why, or else the user is shown an error.
  // A plot name holds at most kMaxPlotName characters, so the longest list
  // a save writes stays within a line the reader takes.
  static constexpr size_t kMaxCrossSectionItems = 1000;
  static constexpr size_t kMaxPlotName = 256;
  bool ReadSettings(const IniReader& reader, wxString* refusal = nullptr);

  // Writes the whole project as an archive at archivePath, replacing any file
  // there (ProjectSave.cpp): the logs, indexes and completion files straight
  // into the archive, the templates, the well-tops table, the zones' styles
  // and setting.ini by their own writers into a private temporary folder and
  // packed from there. False, with no archive left at archivePath, when any
  // file or folder could not be written; error then holds the reason.
  bool Save(const wxString& archivePath, ProgressSink& progress, wxString* error = nullptr,
            ArchiveWriteFigures* figures = nullptr) const;

  // Tool database and package export (ProjectToolDB.cpp). The database's
  // bounds lie far above any real catalogue: a picture list naming more
  // pictures, or a record file of more tools, is refused with a message.
  static constexpr size_t kMaxToolPictures = 1000;
  static constexpr size_t kMaxTools = 10000;
  // Reads the records and the pictures. A picture file whose bytes are
  // those of a file of the previous read is not decoded again: it shares
  // that read's image. A picture file that is missing or does not decode
  // keeps its place with an empty image, so every other tool keeps its own
  // picture; a record line that is not a whole record makes no tool, and a
  // record naming a picture the list does not have gets none. One error
  // after the read names all of these, and a record file or picture list
  // with lines it could not take is kept beside itself before a write
  // first replaces it.
  bool LoadToolDB(const wxString& imageListPath, const wxString& dbPath);
  // How many picture files the reads of this run have decoded.
  static size_t ToolPicturesDecoded();
  // Writes the pictures and the list (mode 0 or 1) and the records (mode 0
  // or 2), each file only where its content changed: a picture file is
  // replaced when the picture at its position is another than the one last
  // read from or written to it. A file changed on disk since (by any
  // program: its inode, size, modification or change time differ) is left
  // as it is, and replaced only after the user says Yes to replacing it.
  // A picture the read could not take is never written over its file: moved
  // by a deletion, its number takes the file's bytes, or none when it was
  // missing. Either every file that changed is replaced or, on a failure,
  // none is: the files already replaced get their previous content back.
  bool SaveToolDB(int mode, const wxString& imageListPath, const wxString& dbPath);
  bool ExportCompletion(int wellIndex, int packageIndex, bool overwrite,
                        const wxString& path) const;
  // The completion file ExportCompletion writes, as its UTF-8 bytes; empty
  // for indexes that name no package.
  std::string CompletionFileBytes(int wellIndex, int packageIndex) const;

  std::vector<Well> wells;
  std::vector<Zone> zones;
  std::vector<TreeLink> treeLinks;
  std::vector<Template> templates;
  std::vector<Tool> tools;
  // Kept as images, which need no display; the windows that show them convert.
  std::vector<wxImage> toolPictures;
  std::vector<int> toolPictureIds;
  TreeItemHandle wellRootItem;
  TreeItemHandle wellTopRootItem;
  TreeItemHandle templateRootItem;

  // Saved page state: positions in the project's lists, -1 for none.
  int logEditorWell = -1;
  int logEditorLas = -1;
  int compEditorWell = -1;
  int compEditorPackage = -1;
  int templateEditorTemplate = -1;
  PlotSetting logPlot;
  std::vector<bool> logPlotShownZones;
  std::vector<PlotSetting> crossSectionItems;
  std::vector<bool> crossSectionShownZones;
  bool crossSectionUseGlobalTemplate = false;
  int crossSectionGlobalTemplate = 0;
  bool crossSectionUseGlobalDepth = false;
  double crossSectionGlobalTop = 0.0;
  double crossSectionGlobalBottom = 1000.0;
  // 1000 none, 1001 on a depth, 1002 on a zone.
  int crossSectionFlattening = 1000;
  double crossSectionFlatDepth = 0.0;
  int crossSectionFlatZone = -1;

  wxString path;

  // A numbered picture file of ./ToolDB as this project last read or wrote
  // it: the picture it held (an image shared with the one in toolPictures,
  // so a picture replaced or moved since is another image) and the file's
  // identity and date, which any later write of the file changes.
  struct StoredToolPicture {
    // Unknown: never read or written at this position; the file is written.
    enum class State { Unknown, Present, Absent };
    State state = State::Unknown;
    wxImage picture;
    uint64_t device = 0;
    uint64_t inode = 0;
    uint64_t size = 0;
    int64_t modified = 0;  // nanoseconds
    int64_t changed = 0;   // nanoseconds; no program can set it
    // The id of the picture the read could not take whose file this is (or
    // whose missing file this number is), -1 for none.
    int unreadId = -1;
  };

 private:
  // A picture the read could not take: its file missing, or bytes that do
  // not decode, kept so that a move writes them under the new number.
  struct UnreadToolPicture {
    bool missing = true;
    // Shared by the places of a file named on many lines.
    std::shared_ptr<const std::string> bytes;
  };
  // A record file or picture list read with lines it could not take: kept
  // as keptAs before a write first replaces it.
  struct DamagedToolFile {
    wxString path;
    wxString keptAs;
  };

  // By position: what "./ToolDB/<position>.png" holds.
  std::vector<StoredToolPicture> storedToolPictures;
  // By picture id.
  std::map<int, UnreadToolPicture> unreadToolPictures;
  std::vector<DamagedToolFile> damagedToolFiles;
  std::vector<Zone> ReadWellTopsLines(
      const std::function<TextRead(const TextLineVisitor&)>& readLines, const wxString& name,
      std::vector<size_t>* zoneLines, wxString* refusal) const;
};

int FindWellIndexById(const std::vector<Well>& wellList, int wellId);
