#include "TempFolder.h"

#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/filename.h>

#include <string>

namespace {

int RemoveEntry(const char* entryPath, const struct stat*, int type, struct FTW*) {
  // Depth first: a folder comes after everything in it. Links are not
  // followed (FTW_PHYS), so nothing outside the folder is touched.
  if (type == FTW_DP)
    rmdir(entryPath);
  else
    unlink(entryPath);
  // Go on with the rest: whatever can go, goes.
  return 0;
}

}  // namespace

TempFolder::~TempFolder() { Remove(); }

bool TempFolder::Create(const wxString& prefix) {
  Remove();
  wxString base = wxFileName::GetTempDir();
  if (base.empty()) base = "/tmp";
  // mkdtemp makes the folder in one step, mode 0700, and fails rather than
  // reuse a name someone else took first.
  std::string pattern(wxString(base + "/" + prefix + "XXXXXX").fn_str());
  if (!mkdtemp(&pattern[0])) return false;
  path = wxString(pattern.c_str(), *wxConvFileName);
  return true;
}

void TempFolder::Remove() {
  if (path.empty()) return;
  const std::string native(path.fn_str());
  nftw(native.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
  path.clear();
}
