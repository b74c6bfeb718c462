// The package import of any delimited text, with any delimiters, start line
// and column choice: one row per table row with the chosen cells or the
// defaults; the rows whose type names a tool of the database become the
// package's items, and the package written as a completion file reads back
// with the same items, tools and depths.
#include <cmath>
#include <vector>

#include "CompPackage.h"
#include "FuzzSupport.h"
#include "FuzzTable.h"
#include "PackageImport.h"
#include "Project.h"
#include "function.h"

namespace {

Project ToolProject() {
  Project project;
  for (const char* name : {"Tubing", "Packer", "Default", "Gauge, memory", "Tubing"}) {
    Tool tool;
    tool.name = name;
    project.tools.push_back(tool);
  }
  project.wells.push_back(Well("W1", 0, 0));
  return project;
}

// As the completion file stores a double and reads it back.
double AsWritten(double value) { return StringToDouble(DoubleToString(value)); }

bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzInit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzBytes in(data, size);
  const FuzzTableChoice choice = ChooseTableParse(in);
  int columns[4];
  for (int& column : columns) column = static_cast<int>(in.Below(7)) - 1;
  // The first page trims every cell.
  const DelimitedTable table = ParseRest(in, choice, true);
  const std::vector<PackageImportRow> rows =
      PackageImportRows(table, columns[0], columns[1], columns[2], columns[3]);
  FUZZ_CHECK(static_cast<int>(rows.size()) == table.GetRowCount());

  Project project = ToolProject();
  std::vector<wxString> toolNames;
  for (const Tool& tool : project.tools) toolNames.push_back(tool.name);
  CompPackage package;
  for (size_t r = 0; r < rows.size(); ++r) {
    const wxString* fields[4] = {&rows[r].name, &rows[r].type, &rows[r].top, &rows[r].bottom};
    const char* defaults[4] = {"", "Default", "0", "0"};
    for (int f = 0; f < 4; ++f) {
      const bool inTable = columns[f] >= 1 && columns[f] <= table.GetColumnCount();
      FUZZ_CHECK(*fields[f] == (inTable ? table.GetCell(static_cast<int>(r), columns[f] - 1)
                                        : wxString(defaults[f])));
    }
    const int tool = FindToolType(toolNames, rows[r].type);
    if (tool < 0) continue;
    FUZZ_CHECK(toolNames[tool] == rows[r].type);
    for (int k = 0; k < tool; ++k) FUZZ_CHECK(toolNames[k] != rows[r].type);
    CompItem item;
    item.Set(rows[r].name, project.tools[tool], StringToDouble(rows[r].top),
             StringToDouble(rows[r].bottom));
    package.items.push_back(item);
  }

  project.wells[0].packages.push_back(package);
  const wxString path = FuzzFolder() + "/package.comp";
  FUZZ_CHECK(project.ExportCompletion(0, 0, true, path));
  CompPackage back;
  back.Load(path, project);
  // A package of more items than a completion file may hold is refused.
  if (package.items.size() > CompPackage::kMaxItems) {
    FUZZ_CHECK(back.items.empty());
    return 0;
  }
  FUZZ_CHECK(back.items.size() == package.items.size());
  for (size_t i = 0; i < back.items.size(); ++i) {
    const CompItem& item = package.items[i];
    FUZZ_CHECK(back.items[i].name == Trimmed(ReplaceSeparators(item.name, ",\r\n")));
    FUZZ_CHECK(back.items[i].tool.name == item.tool.name);
    FUZZ_CHECK(Same(back.items[i].top, AsWritten(item.top)));
    FUZZ_CHECK(Same(back.items[i].bottom, AsWritten(item.bottom)));
  }
  return 0;
}
