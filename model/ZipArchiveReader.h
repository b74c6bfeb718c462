// Reads the entries of a zip archive by its central directory. Inflate may
// run on several worker threads at once, each on its own entry.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <string>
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
    // The entry's local header names another file than the directory.
    Misnamed,
    // The sink asked to stop.
    Stopped,
  };
  Result Inflate(const ZipDirectory::Entry& entry, const Sink& sink) const;
  // Whether the entry's local header names it as the directory does:
  // Misnamed when it names another file, Damaged when no local header is
  // where the directory says, Done otherwise. Nothing is inflated.
  Result CheckLocalName(const ZipDirectory::Entry& entry) const;

 private:
  friend class ZipEntryInflater;
  int fd = -1;
  ZipDirectory directory;
};

// One entry's bytes, inflated as they are asked for on the thread that asks,
// straight into the caller's text: a reader that parses them takes them
// without a queue or a copy between.
class ZipEntryInflater {
 public:
  ZipEntryInflater(const ZipArchiveReader& archive, const ZipDirectory::Entry& entry);
  ~ZipEntryInflater();
  ZipEntryInflater(const ZipEntryInflater&) = delete;
  ZipEntryInflater& operator=(const ZipEntryInflater&) = delete;

  // Appends at most block of the entry's next bytes to text. False, with
  // nothing appended, once the entry was read whole or found damaged; bytes
  // beyond the size the directory states are never appended.
  bool Append(std::string& text, size_t block);
  // Done once the entry was read whole with the directory's size and
  // checksum, Damaged (or Misnamed) once found otherwise, Stopped before
  // either.
  ZipArchiveReader::Result GetResult() const { return result; }
  // The same, the bytes left in the inflater's own buffer until the next
  // call.
  bool Next(const char*& data, size_t& size, size_t block);

 private:
  bool Fail(ZipArchiveReader::Result why = ZipArchiveReader::Result::Damaged);
  void Finish();

  const ZipDirectory::Entry& entry;
  int fd;
  ZipArchiveReader::Result result = ZipArchiveReader::Result::Stopped;
  struct Stream;
  Stream* stream = nullptr;
  std::string input;
  std::string output;
  uint64_t at = 0;
  uint64_t remaining = 0;
  uint64_t produced = 0;
  unsigned long crc = 0;
  bool running = false;
};
