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
#include "ToolDBStore.h"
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

  // The tool database (ToolDBRead.cpp, ToolDBWrite.cpp, ToolDBSteps.cpp).
  // Its bounds lie far above any real catalogue: a picture list naming more
  // pictures, or a record file of more tools, is refused with a message; a
  // picture file past kMaxToolPictureBytes or kMaxToolPicturePixels is
  // named and not read.
  static constexpr size_t kMaxToolPictures = 1000;
  static constexpr size_t kMaxTools = 10000;
  static constexpr uint64_t kMaxToolPictureBytes = 128ull << 20;
  static constexpr uint64_t kMaxToolPicturePixels = 4096ull * 4096ull;
  // Reads the records and the pictures. A picture file whose bytes are
  // those of a file of the previous read is not decoded again: it shares
  // that read's image. A picture file that is missing, past the bounds or
  // does not decode keeps its place with an empty image, so every other
  // tool keeps its own picture; a record line that is not a whole record
  // makes no tool, and a record naming a picture the list does not have
  // shows none but keeps the number. One error after the read names all of
  // these, and a record file or picture list with lines it could not take
  // is kept beside itself before a write first replaces it.
  bool LoadToolDB(const wxString& imageListPath, const wxString& dbPath);
  // How many picture files the reads of this run have decoded.
  static size_t ToolPicturesDecoded();
  // Writes what changed since the database was read or last written: the
  // pictures and their list (All, Pictures) and the records (All, Records).
  // A picture keeps its file and its line while it is unchanged (a line of
  // a picture the read could not take keeps its name); a new or changed
  // picture goes to "./ToolDB/<position>.png" where no other picture's
  // file or line is, and a picture under such a numbered name follows its
  // position. Records that kept a number past the list (one cut short)
  // keep their places: the list written first reaches the highest such
  // number, each new place naming "./ToolDB/<number>.png" (that file's
  // picture where it reads as one, else a missing picture), and pictures
  // added come after; told once. Where another program changed a file
  // since, the database is read afresh (what that read could not take told
  // once for each state of a file) and the changes made here are made on
  // top of what is there (a tool by its name, a picture at a free number),
  // which becomes the project's tool database; where both changed one
  // thing, the user is asked, and No writes nothing. Every file that
  // changed is replaced or, on a failure, none is. False, told, when
  // nothing was written: the changes then stay in the project, and the
  // next write makes them.
  bool SaveToolDB(ToolDBWrite mode, const wxString& imageListPath, const wxString& dbPath);

  // The steps of the tool database's windows (ToolDBSteps.cpp). A tool
  // step changes the records and writes the database at once: false when
  // the write was refused or failed (told), the step then kept in the
  // project. The picture steps change the pictures in the project alone,
  // the tools that use them following.
  bool AddTool(Tool tool);
  // Every field but the id and the number, which stay.
  bool EditTool(int position, Tool tool);
  bool DeleteTool(int position);
  int FindToolById(int toolId) const;
  // Why the name cannot be a record's (another record has it); "" when it can.
  wxString ToolNameRefusal(const wxString& name, int exceptToolId) const;
  // Why the record cannot be deleted (a completion item uses it); "" when
  // it can.
  wxString ToolDeleteRefusal(int position) const;
  // The record's picture fields for a picture chosen by position and id
  // (the record editor's): the picture with that id wherever it is now,
  // none for -1, a number past the list kept as it is.
  void SetToolPicture(Tool& tool, int picturePosition, int pictureId) const;
  // Position of the first record that shows the picture at this position, -1.
  int FindPictureUse(int picturePosition) const;
  // Appends the picture and writes the database at once. With kept (the
  // pictures as a dialog found them, see SnapshotToolPictures), what is
  // written is kept with the picture added, and the changes made since kept
  // are made again on top of what was written; kept then holds that.
  bool AddToolPicture(const wxImage& picture, ToolPicturesSnapshot* kept = nullptr);
  void ChangeToolPicture(int position, const wxImage& picture);
  // False, nothing changed, when a record shows the picture.
  bool DeleteToolPicture(int position);
  ToolPicturesSnapshot SnapshotToolPictures() const;
  void PutBackToolPictures(const ToolPicturesSnapshot& snapshot);
  // Changes made to the tool database that a write failed or was refused
  // to make on disk, kept in the project since. "" when there are none.
  wxString UnsavedToolDBChanges() const;
  // Before a reset reads the database again and so drops them: asks
  // whether to write such changes, and writes them after Yes.
  void OfferToSaveToolDBChanges();
  // The picture of a PNG file a user chose for the database; an image that
  // is not IsOk, refusal saying why, when it is no PNG picture that can be
  // read or is larger than a tool picture may be.
  static wxImage ReadToolPicture(const wxString& path, wxString* refusal);

  // Package export (ProjectCompletionExport.cpp).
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

  // What the project last read of ./ToolDB or wrote there.
  ToolDBStore toolDBStore;

 private:
  std::vector<Zone> ReadWellTopsLines(
      const std::function<TextRead(const TextLineVisitor&)>& readLines, const wxString& name,
      std::vector<size_t>* zoneLines, wxString* refusal) const;
};

int FindWellIndexById(const std::vector<Well>& wellList, int wellId);
