// The completion file reader on any bytes, against a small tool database.
#include "CompPackage.h"
#include "FuzzSupport.h"
#include "Project.h"

namespace {

Project& Tools() {
  static Project project;
  if (project.tools.empty()) {
    for (const char* name : {"Packer", "Perforation", "Tubing"}) {
      Tool tool;
      tool.name = name;
      project.tools.push_back(tool);
    }
  }
  return project;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzInit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const wxString path = FuzzWrite("input.comp", data, size);
  CompPackage package;
  package.Load(path, Tools());
  // An item has a record of the database with its name, or a tool of its
  // own that keeps the name read and names no record: never another tool.
  for (const CompItem& item : package.items) {
    const Tool* record = nullptr;
    bool nameOfARecord = false;
    for (const Tool& tool : Tools().tools) {
      if (tool.id == item.toolId) record = &tool;
      nameOfARecord |= tool.name == item.tool.name;
    }
    if (record)
      FUZZ_CHECK(record->name == item.tool.name);
    else
      FUZZ_CHECK(!nameOfARecord && item.toolId == item.tool.id);
  }
  return 0;
}
