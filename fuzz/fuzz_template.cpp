// The template reader on any bytes; a loaded template saves and loads back
// to the same layout.
#include "FuzzSupport.h"
#include "Template.h"

// Writes the fuzz input to a file and loads it as a template, checking that the track count
// matches the tracks held and that each track's curve and area counts match its lists. It then
// saves the loaded template and loads the saved file into a second one, which must keep the track
// count and, track by track, the type and the numbers of curves and areas.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzInit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const wxString path = FuzzWrite("input.template", data, size);
  Template plotTemplate;
  plotTemplate.Load(path);
  FUZZ_CHECK(plotTemplate.nTrack == static_cast<int>(plotTemplate.tracks.size()));
  for (const TemplateTrack& track : plotTemplate.tracks) {
    FUZZ_CHECK(track.nCurve == static_cast<int>(track.curves.size()));
    FUZZ_CHECK(track.nArea == static_cast<int>(track.areas.size()));
  }
  const wxString savedPath = FuzzFolder() + "/saved.template";
  plotTemplate.Save(savedPath);
  Template back;
  back.Load(savedPath);
  FUZZ_CHECK(back.nTrack == plotTemplate.nTrack);
  for (size_t t = 0; t < plotTemplate.tracks.size(); ++t) {
    FUZZ_CHECK(back.tracks[t].Type == plotTemplate.tracks[t].Type);
    FUZZ_CHECK(back.tracks[t].curves.size() == plotTemplate.tracks[t].curves.size());
    FUZZ_CHECK(back.tracks[t].areas.size() == plotTemplate.tracks[t].areas.size());
  }
  return 0;
}
