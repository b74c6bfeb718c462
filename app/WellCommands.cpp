#include "WellCommands.h"

#include "ExportedTable.h"
#include "ObjectName.h"
#include "Project.h"
#include "function.h"

namespace {

constexpr char kWellsHeaderLine[] = "#WELLNAME, X-COORD, Y-COORD";

// The header's bytes handed to sink piece by piece, its final line end left
// to the writer; once sink returns false nothing more is given. Built as
// UTF-8 rather than as one text: a field holds up to 200,000 wells, named
// with up to 1,000 characters.
template <typename Sink>
void MakeWellsHeader(const std::vector<Well>& wells, Sink& sink) {
  if (!sink(kWellsHeaderLine, sizeof kWellsHeaderLine - 1)) return;
  char coordinates[2 * (2 + kMaxNumberText)];
  const auto put = [](double value, char* at, char* end) {
    *at++ = ',';
    *at++ = ' ';
    return WriteDoubleText(value, at, end);
  };
  for (const Well& well : wells) {
    const std::string name = EncodeText(well.name);
    char* const end = coordinates + sizeof coordinates;
    const char* const last = put(well.y, put(well.x, coordinates, end), end);
    if (!sink("\r\n", 2) || !sink(name.data(), name.size()) ||
        !sink(coordinates, static_cast<size_t>(last - coordinates)))
      return;
  }
}

auto WellsHeader(const std::vector<Well>& wells) {
  return [&wells](auto& sink) { MakeWellsHeader(wells, sink); };
}

}  // namespace

std::string WellsHeaderText(const std::vector<Well>& wells) {
  return ExportedTableText(WellsHeader(wells)) + "\r\n";
}

uint64_t WellsHeaderBytes(const std::vector<Well>& wells, uint64_t enough) {
  return ExportedTableBytes(WellsHeader(wells), enough);
}

bool WellsHeaderFits(const std::vector<Well>& wells, uint64_t maxBytes) {
  uint64_t most = sizeof kWellsHeaderLine - 1 + 2;
  for (const Well& well : wells)
    most += 2 + 4 * static_cast<uint64_t>(well.name.length()) + 2 * (2 + kMaxNumberText);
  return ExportedTableFits(most, WellsHeader(wells), maxBytes);
}

void WriteWellsHeader(const std::vector<Well>& wells, const wxString& path) {
  WriteExportedTable(WellsHeader(wells), path);
}

WellNameCheck CheckWellName(const Project& project, const wxString& name, int ownWellId) {
  const wxString trimmed = Trimmed(name);
  if (trimmed.empty()) return WellNameCheck::Empty;
  if (!NameRefusal(NameKind::Well, trimmed).empty()) return WellNameCheck::Refused;
  if (NameTakenBy(project.wells, trimmed, ownWellId)) return WellNameCheck::Taken;
  return WellNameCheck::Accepted;
}
