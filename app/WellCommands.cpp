#include "WellCommands.h"

#include "ObjectName.h"
#include "Project.h"
#include "function.h"

wxString WellsHeaderText(const std::vector<Well>& wells) {
  wxString text = "#WELLNAME, X-COORD, Y-COORD\r\n";
  for (const Well& well : wells)
    text << well.GetName() << ", " << DoubleToString(well.x) << ", " << DoubleToString(well.y)
         << "\r\n";
  return text;
}

void WriteWellsHeader(const std::vector<Well>& wells, const wxString& path) {
  wxString text = WellsHeaderText(wells);
  // The writer ends the text with its own CR LF.
  text.RemoveLast(2);
  WriteTextFile(text, path);
}

WellNameCheck CheckWellName(const Project& project, const wxString& name, int ownWellId) {
  const wxString trimmed = Trimmed(name);
  if (trimmed.empty()) return WellNameCheck::Empty;
  if (!NameRefusal(NameKind::Well, trimmed).empty()) return WellNameCheck::Refused;
  if (NameTakenBy(project.wells, trimmed, ownWellId)) return WellNameCheck::Taken;
  return WellNameCheck::Accepted;
}
