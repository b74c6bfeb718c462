/*
 * Keeps one private scratch folder for the fuzz targets and writes each input into it as a file.
 * FuzzInit must run first: it sets the shared folder path that FuzzWrite and FuzzFolder build on,
 * and registers its removal at exit. The folder goes under /dev/shm when that exists and is
 * writable, otherwise under /tmp.
 */
#include "FuzzSupport.h"

#include <fcntl.h>
#include <ftw.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/debug.h>
#include <wx/log.h>

#include <cstdio>
#include <string>

namespace {

std::string folder;

// With FTW_DEPTH a folder comes as FTW_DP only after its contents, so rmdir finds it empty.
// Returning 0 keeps the walk going past any failed removal.
int RemoveEntry(const char* path, const struct stat*, int type, struct FTW*) {
  if (type == FTW_DP)
    rmdir(path);
  else
    unlink(path);
  return 0;
}

void RemoveFolder() {
  // FTW_PHYS removes a symbolic link itself rather than following it.
  if (!folder.empty()) nftw(folder.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

void AbortOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                   const wxString& msg) {
  std::fprintf(stderr, "toolkit assertion %s:%d in %s: %s %s\n",
               static_cast<const char*>(file.utf8_str()), line,
               static_cast<const char*>(func.utf8_str()), static_cast<const char*>(cond.utf8_str()),
               static_cast<const char*>(msg.utf8_str()));
  std::abort();
}

}  // namespace

void FuzzInit() {
  wxSetAssertHandler(AbortOnAssert);
  wxLog::EnableLogging(false);
  struct stat info;
  const char* base =
      stat("/dev/shm", &info) == 0 && access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  std::string pattern = std::string(base) + "/stravik-fuzz-XXXXXX";
  // mkdtemp fills in the six X's in place, so the pattern must be a writable buffer that ends in
  // them.
  if (!mkdtemp(&pattern[0])) FuzzFail("no scratch folder");
  folder = pattern;
  std::atexit(RemoveFolder);
}

wxString FuzzFolder() { return wxString::FromUTF8(folder.c_str()); }

wxString FuzzWrite(const char* name, const uint8_t* data, size_t size) {
  const std::string path = folder + "/" + name;
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) FuzzFail("cannot write the input file");
  size_t done = 0;
  // write may take fewer bytes than asked, so this loops until all are written and fails on zero
  // or an error.
  while (done < size) {
    const ssize_t wrote = write(fd, data + done, size - done);
    if (wrote <= 0) FuzzFail("cannot write the input file");
    done += static_cast<size_t>(wrote);
  }
  close(fd);
  return wxString::FromUTF8(path.c_str());
}

void FuzzFail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}
