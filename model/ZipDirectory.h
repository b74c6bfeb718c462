// The central directory of a zip archive: every entry with its name exactly
// as stored, its sizes, checksum and method, and where its data begins. Read
// by the archive's own rules (PKWARE's application note), ZIP64 included.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <vector>

class ZipDirectory {
 public:
  struct Entry {
    std::string name;
    uint64_t size = 0;
    uint64_t compressedSize = 0;
    uint64_t localHeaderOffset = 0;
    uint32_t crc = 0;
    uint16_t method = 0;
    uint16_t flags = 0;
    bool IsEncrypted() const { return (flags & 1) != 0; }
    // Whether the entry says its name is UTF-8 (bit 11 of its flags).
    bool HasUtf8Name() const { return (flags & 0x0800) != 0; }
  };

  // False when the file cannot be opened. A file without a central
  // directory (no zip archive, or one cut short) has no entries.
  bool Read(const wxString& archivePath);
  // The same from a file already open for reading.
  bool Read(int fd);
  const std::vector<Entry>& GetEntries() const { return entries; }
  // Whether the file has the end record of a zip archive.
  bool IsArchive() const { return archive; }
  // Whether every entry the end record counts was read; a damaged header
  // ends the reading, and nothing after it can be trusted to be there.
  bool IsComplete() const { return archive && entries.size() == statedCount; }
  uint64_t GetStatedCount() const { return statedCount; }
  // The file's length in bytes.
  uint64_t GetLength() const { return length; }

 private:
  std::vector<Entry> entries;
  bool archive = false;
  uint64_t statedCount = 0;
  uint64_t length = 0;
};

// Reads size bytes at offset of the file; false when they are not all there.
bool ReadFileAt(int fd, void* buffer, size_t size, uint64_t offset);

// Where an entry's data begins, from its local header (whose extra field may
// differ in length from the central directory's); false when no local header
// is there or it names the entry otherwise than the directory (misnamed then
// set).
bool ZipEntryDataOffset(int fd, const ZipDirectory::Entry& entry, uint64_t& offset,
                        bool* misnamed = nullptr);
