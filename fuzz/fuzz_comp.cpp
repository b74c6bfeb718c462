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
  for (const CompItem& item : package.items) {
    bool known = false;
    for (const Tool& tool : Tools().tools) known |= tool.id == item.toolId;
    FUZZ_CHECK(known);
  }
  return 0;
}
