#include "WellCommands.h"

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
  if (name.empty()) return WellNameCheck::Empty;
  for (const Well& well : project.wells)
    if (well.GetID() != ownWellId && well.GetName() == name) return WellNameCheck::Taken;
  return WellNameCheck::Accepted;
}
