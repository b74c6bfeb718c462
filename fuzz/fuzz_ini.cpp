// zones.ini and setting.ini on any bytes: the zone styles of a project with
// three zones, and the saved page state read from the settings, written
// back and read again to the same state.
#include "FuzzSupport.h"
#include "IniReader.h"
#include "Project.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzInit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const wxString path = FuzzWrite("input.ini", data, size);
  Project project;
  for (const char* name : {"Top A", "Top B", "Base"}) project.zones.push_back(Zone(name));
  project.ReadZoneStyles(path);

  IniReader reader(path);
  FUZZ_CHECK(reader.keys.size() == reader.values.size());
  project.ReadSettings(reader);
  const wxString savedPath = FuzzFolder() + "/setting.ini";
  FUZZ_CHECK(project.WriteSettings(savedPath));
  Project back;
  // Whatever was taken in, what is written from it is read again.
  FUZZ_CHECK(back.ReadSettings(IniReader(savedPath)));
  FUZZ_CHECK(back.logPlotShownZones == project.logPlotShownZones);
  FUZZ_CHECK(back.crossSectionShownZones == project.crossSectionShownZones);
  FUZZ_CHECK(back.crossSectionFlattening == project.crossSectionFlattening);
  return 0;
}
