// The well-tops table on any bytes, in a project of a few wells.
#include "FuzzSupport.h"
#include "Project.h"

namespace {

// Reads the fuzz input as well tops against one shared project of four wells, two of them named
// alike; each zone read holds at most one depth per well, each naming a well found by id.
Project& Wells() {
  static Project project;
  // Filled on the first call only, so every input sees the same four wells.
  if (project.wells.empty())
    for (const char* name : {"W1", "W2", "Well 3", "W1"}) project.wells.push_back(Well(name, 0, 0));
  return project;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzInit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const wxString path = FuzzWrite("zones.zone", data, size);
  const std::vector<Zone> zones = Wells().ReadWellTops(path);
  for (const Zone& zone : zones) {
    FUZZ_CHECK(zone.depths.size() <= Wells().wells.size());
    for (const ZoneDepth& depth : zone.depths) FUZZ_CHECK(Wells().FindWellById(depth.wellId) >= 0);
  }
  return 0;
}
