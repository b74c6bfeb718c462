// What an opened project archive holds, as plain values in the order the main
// window adds them: all wells first, then each well's logs and packages, then
// the templates, then the zones. Every object carries a new id; the zones'
// depths refer to the ids of these wells.
#pragma once

#include <wx/string.h>

#include <memory>
#include <utility>
#include <vector>

#include "CompPackage.h"
#include "LasLog.h"
#include "TempFolder.h"
#include "Template.h"
#include "Well.h"
#include "Zone.h"

struct ProjectContents {
  struct WellEntry {
    explicit WellEntry(Well readWell) : well(std::move(readWell)) {}
    // Without logs and packages: those follow in the two lists below.
    Well well;
    std::vector<LasLog> logs;
    std::vector<CompPackage> packages;
  };

  std::vector<WellEntry> wells;
  std::vector<Template> templates;
  std::vector<Zone> zones;
  // setting.ini of the archive, "" when it has none. The file lies in the
  // unpacked folder, which lives as long as these contents do.
  wxString settingsPath;
  // The archive's entries the open left out that may be the user's data
  // (files of no project, the other forms of a file), in the archive's
  // order, as the user reads their names: the next save does not keep them.
  std::vector<wxString> notOpened;
  // A well whose folder the archive holds only under another name (hidden
  // as "Well/.1054/", renamed "Well/Alpha-1/", moved): the well opens
  // without the logs and packages there, whose files are among notOpened.
  struct StrayWell {
    // The well's name.
    wxString well;
    // Where the archive holds its files, as the user reads it, and where
    // they belong: "Well/.1054/" and "Well/1054/".
    wxString folder;
    wxString ownFolder;
    // The names its indexes there give its logs and packages, in their
    // order (those whose files are there; read for the first
    // kStrayWellsNamed wells, which a notice names), and how many files
    // there are.
    std::vector<wxString> logs, packages;
    size_t logCount = 0;
    size_t packageCount = 0;
  };
  std::vector<StrayWell> strayWells;
  static constexpr size_t kStrayWellsNamed = 5;
  std::unique_ptr<TempFolder> folder;
};
