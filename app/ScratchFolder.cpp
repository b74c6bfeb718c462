#include "ScratchFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/log.h>

#include <cerrno>
#include <string>

#include "BasicUI.h"

namespace {

// Empties the folder open at dirFd. Every step works relative to an open
// folder and refuses to follow links, so a link swapped in meanwhile still
// cannot lead out of the tree.
bool EmptyFolderAt(int dirFd) {
  DIR* dir = fdopendir(dirFd);
  if (!dir) {
    close(dirFd);
    return false;
  }
  bool ok = true;
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat info;
    if (fstatat(dirfd(dir), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      ok = false;
      continue;
    }
    if (S_ISDIR(info.st_mode)) {
      const int childFd =
          openat(dirfd(dir), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (childFd < 0 || !EmptyFolderAt(childFd)) {
        ok = false;
        continue;
      }
      if (unlinkat(dirfd(dir), name.c_str(), AT_REMOVEDIR) != 0) ok = false;
    } else if (unlinkat(dirfd(dir), name.c_str(), 0) != 0) {
      ok = false;
    }
  }
  closedir(dir);  // also closes dirFd
  return ok;
}

}  // namespace

bool ResetScratchFolder(const wxString& path) {
  const std::string folder(path.fn_str());
  struct stat info;
  if (lstat(folder.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) {
      const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (fd < 0 || !EmptyFolderAt(fd) || rmdir(folder.c_str()) != 0) {
        BasicUI::ShowSystemError(wxString::Format("Failed to remove the folder \"%s\"", path),
                                 errno);
        return false;
      }
    } else if (unlink(folder.c_str()) != 0) {
      // A link or a file in its place: remove that entry only.
      BasicUI::ShowSystemError(wxString::Format("Failed to remove \"%s\"", path), errno);
      return false;
    }
  }
  // The umask narrows this further; others never get write access.
  if (mkdir(folder.c_str(), 0777 & ~S_IWOTH) != 0) {
    BasicUI::ShowSystemError(wxString::Format("Failed to create directory \"%s\"", path), errno);
    return false;
  }
  return true;
}
