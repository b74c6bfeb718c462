// The completion file writer: a package's items with their tool names.
#include <wx/file.h>

#include <string>

#include "BasicUI.h"
#include "Project.h"
#include "function.h"

bool Project::ExportCompletion(int wellIndex, int packageIndex, bool overwrite,
                               const wxString& path) const {
  if (!IsValidPackageIndex(wellIndex, packageIndex)) return false;
  if (!overwrite && !BasicUI::ConfirmOverwrite(path, {"File is already exist. Overwrite anyway?",
                                                      "Export Completion tops"}))
    return false;
  // The old file is replaced only by a complete new one.
  const std::string bytes = CompletionFileBytes(wellIndex, packageIndex);
  return ReplaceFile(path, [&](wxFile& file) {
           return file.Write(bytes.data(), bytes.size()) == bytes.size();
         }) == ReplaceStatus::Replaced;
}

std::string Project::CompletionFileBytes(int wellIndex, int packageIndex) const {
  if (!IsValidPackageIndex(wellIndex, packageIndex)) return std::string();
  const Well& well = wells[wellIndex];
  const CompPackage& package = well.packages[packageIndex];
  wxString text;
  auto addLine = [&text](const wxString& line) { text += line + "\r\n"; };
  // Line breaks would cut a record in two, and the reader splits item lines at
  // ",": names carry look-alikes for them.
  addLine("#COMPLETION");
  addLine("#" + ReplaceSeparators(well.name, "\r\n"));
  addLine("#" + ReplaceSeparators(package.name, "\r\n"));
  // A date the package import reads back (the "%c" form depends on the locale).
  addLine("#" + (package.date.IsValid() ? package.date.Format("%Y-%m-%d") : wxString("Invalid")));
  for (const CompItem& item : package.items) {
    // An item whose tool is in no record keeps the name it was read with.
    wxString toolName = item.tool.name;
    for (const Tool& tool : tools)
      if (tool.id == item.toolId) {
        toolName = tool.name;
        break;
      }
    addLine(ReplaceSeparators(item.name, ",\r\n") + "\t," + ReplaceSeparators(toolName, ",\r\n") +
            "\t," + DoubleToString(item.top) + "\t," + DoubleToString(item.bottom));
  }
  return EncodeText(text);
}
