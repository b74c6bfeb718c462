// The project archive reader on any bytes. A failed open says why, hands
// nothing out and leaves nothing behind in the temporary folder; a
// successful one leaves only its own unpacked folder, which goes with the
// contents.
#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "FuzzSupport.h"
#include "ProgressSink.h"
#include "Project.h"
#include "ProjectArchive.h"
#include "ProjectContents.h"

namespace {

std::string temporaryFolder;

// The scratch folders of opening ("Temp..."); libFuzzer keeps its own files
// in the same temporary folder.
size_t EntriesIn(const std::string& folder) {
  size_t count = 0;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir))
      if (std::string(entry->d_name).rfind("Temp", 0) == 0) ++count;
    closedir(dir);
  }
  return count;
}

void Ignore(const wxString&) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzInit();
  // Unpacked folders go to a temporary folder of our own, so whatever is
  // left behind shows.
  temporaryFolder = std::string(FuzzFolder().utf8_str()) + "/tmp";
  mkdir(temporaryFolder.c_str(), 0700);
  setenv("TMPDIR", temporaryFolder.c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const wxString path = FuzzWrite("input.pro++", data, size);
  static const Project tools;
  NullProgressSink progress;
  {
    ProjectContents contents;
    wxString reason;
    const bool read = ReadProjectArchive(path, tools, contents, progress, Ignore, &reason);
    if (!read) {
      FUZZ_CHECK(!reason.empty());
      FUZZ_CHECK(contents.wells.empty() && contents.templates.empty() && contents.zones.empty());
      FUZZ_CHECK(!contents.folder);
      FUZZ_CHECK(EntriesIn(temporaryFolder) == 0);
    } else {
      FUZZ_CHECK(contents.folder);
      FUZZ_CHECK(EntriesIn(temporaryFolder) == 1);
      // A zone holds entries only for the depths its table gives.
      for (const Zone& zone : contents.zones)
        for (const ZoneDepth& entry : zone.depths) FUZZ_CHECK(entry.depth != kNullDepth);
      // The notice speaks of what was left out, and a well lacks only
      // files among those.
      FUZZ_CHECK(DescribeNotOpened(contents).empty() == contents.notOpened.empty());
      size_t strayFiles = 0;
      for (const ProjectContents::StrayWell& well : contents.strayWells)
        strayFiles += well.logCount + well.packageCount;
      FUZZ_CHECK(strayFiles <= contents.notOpened.size());
    }
  }
  FUZZ_CHECK(EntriesIn(temporaryFolder) == 0);
  return 0;
}
