// Reads the entries of a zip archive by its central directory. Inflate may
// run on several worker threads at once, each on its own entry.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "ZipDirectory.h"

class ZipArchiveReader {
 public:
  ZipArchiveReader() = default;
  ~ZipArchiveReader();
  ZipArchiveReader(const ZipArchiveReader&) = delete;
  ZipArchiveReader& operator=(const ZipArchiveReader&) = delete;

  // False when the file cannot be opened; a file that is no zip archive
  // has no entries.
  bool Open(const wxString& archivePath);
  const std::vector<ZipDirectory::Entry>& GetEntries() const { return directory.GetEntries(); }
  bool IsArchive() const { return directory.IsArchive(); }
  bool IsComplete() const { return directory.IsComplete(); }
  uint64_t GetStatedCount() const { return directory.GetStatedCount(); }
  uint64_t GetLength() const { return directory.GetLength(); }

  // Receives the entry's bytes block by block; false stops the inflating.
  using Sink = std::function<bool(const char* data, size_t size)>;
  enum class Result {
    Done,
    // Data that does not inflate, a checksum or a size that differs from
    // the directory's, an encrypted entry or an unknown method.
    Damaged,
    // The sink asked to stop.
    Stopped,
  };
  Result Inflate(const ZipDirectory::Entry& entry, const Sink& sink) const;

 private:
  int fd = -1;
  ZipDirectory directory;
};
