#include "ZipDirectory.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

uint64_t Little(const unsigned char* p, int bytes) {
  uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}

constexpr uint32_t kMax32 = 0xFFFFFFFFu;

}  // namespace

bool ZipDirectory::Read(const wxString& archivePath) {
  entries.clear();
  archive = false;
  statedCount = 0;
  length = 0;
  const int fd = ::open(archivePath.fn_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  return Read(fd);
}

bool ZipDirectory::Read(int fd) {
  entries.clear();
  archive = false;
  statedCount = 0;
  length = 0;
  const off_t end = ::lseek(fd, 0, SEEK_END);
  if (end < 22) return true;
  const uint64_t size = static_cast<uint64_t>(end);
  length = size;
  // The end record lies in the last 64 KB and 22 bytes (its comment is at
  // most 65535 bytes).
  const uint64_t tailSize = std::min<uint64_t>(size, 65535 + 22);
  std::vector<unsigned char> tail(tailSize);
  if (!ReadFileAt(fd, tail.data(), tail.size(), size - tailSize)) return true;
  long at = static_cast<long>(tailSize) - 22;
  while (at >= 0 && std::memcmp(&tail[at], "PK\x05\x06", 4) != 0) --at;
  if (at < 0) return true;
  archive = true;
  const unsigned char* record = &tail[at];
  uint64_t count = Little(record + 10, 2);
  uint64_t directorySize = Little(record + 12, 4);
  uint64_t directoryOffset = Little(record + 16, 4);
  // ZIP64: a locator just before the end record points to the larger one.
  const uint64_t endRecordAt = size - tailSize + static_cast<uint64_t>(at);
  if (endRecordAt >= 20) {
    unsigned char locator[20];
    if (ReadFileAt(fd, locator, sizeof locator, endRecordAt - 20) &&
        std::memcmp(locator, "PK\x06\x07", 4) == 0) {
      unsigned char record64[56];
      const uint64_t record64At = Little(locator + 8, 8);
      if (record64At + sizeof record64 <= size &&
          ReadFileAt(fd, record64, sizeof record64, record64At) &&
          std::memcmp(record64, "PK\x06\x06", 4) == 0) {
        count = Little(record64 + 32, 8);
        directorySize = Little(record64 + 40, 8);
        directoryOffset = Little(record64 + 48, 8);
      }
    }
  }
  statedCount = count;
  if (directoryOffset > size || directorySize > size - directoryOffset) return true;
  std::vector<unsigned char> directory(directorySize);
  if (!ReadFileAt(fd, directory.data(), directory.size(), directoryOffset)) return true;

  size_t pos = 0;
  // Each header takes at least 46 bytes: the count cannot claim more.
  entries.reserve(std::min<uint64_t>(count, directory.size() / 46));
  while (pos + 46 <= directory.size() && std::memcmp(&directory[pos], "PK\x01\x02", 4) == 0) {
    const unsigned char* header = &directory[pos];
    const size_t nameLength = Little(header + 28, 2);
    const size_t extraLength = Little(header + 30, 2);
    const size_t commentLength = Little(header + 32, 2);
    if (pos + 46 + nameLength + extraLength > directory.size()) break;
    Entry entry;
    entry.flags = static_cast<uint16_t>(Little(header + 8, 2));
    entry.method = static_cast<uint16_t>(Little(header + 10, 2));
    entry.crc = static_cast<uint32_t>(Little(header + 16, 4));
    entry.compressedSize = Little(header + 20, 4);
    entry.size = Little(header + 24, 4);
    entry.localHeaderOffset = Little(header + 42, 4);
    entry.name.assign(reinterpret_cast<const char*>(header + 46), nameLength);
    // The ZIP64 field holds, in this order, those of the three values that
    // stand at their 32-bit maximum.
    const unsigned char* extra = header + 46 + nameLength;
    for (size_t e = 0; e + 4 <= extraLength;) {
      const uint64_t id = Little(extra + e, 2);
      const size_t length = Little(extra + e + 2, 2);
      if (e + 4 + length > extraLength) break;
      if (id == 1) {
        const unsigned char* field = extra + e + 4;
        size_t used = 0;
        for (uint64_t* value : {&entry.size, &entry.compressedSize, &entry.localHeaderOffset}) {
          if (*value != kMax32) continue;
          if (used + 8 > length) break;
          *value = Little(field + used, 8);
          used += 8;
        }
      }
      e += 4 + length;
    }
    entries.push_back(std::move(entry));
    pos += 46 + nameLength + extraLength + commentLength;
  }
  return true;
}

bool ReadFileAt(int fd, void* buffer, size_t size, uint64_t offset) {
  char* out = static_cast<char*>(buffer);
  while (size > 0) {
    const ssize_t got = ::pread(fd, out, size, static_cast<off_t>(offset));
    if (got <= 0) return false;
    out += got;
    size -= static_cast<size_t>(got);
    offset += static_cast<uint64_t>(got);
  }
  return true;
}

bool ZipEntryDataOffset(int fd, const ZipDirectory::Entry& entry, uint64_t& offset,
                        bool* misnamed) {
  if (misnamed) *misnamed = false;
  // The header and the name the directory gives, in one read.
  constexpr size_t kFixed = 30;
  std::vector<unsigned char> header(kFixed + entry.name.size());
  if (!ReadFileAt(fd, header.data(), header.size(), entry.localHeaderOffset) ||
      std::memcmp(header.data(), "PK\x03\x04", 4) != 0)
    return false;
  // The local header must name the entry as the directory does: one that
  // names another file (a damaged name, an offset pointing at the wrong
  // entry) would hand one file's data out as another's.
  const size_t nameLength = Little(&header[26], 2);
  if (nameLength != entry.name.size() ||
      std::memcmp(&header[kFixed], entry.name.data(), nameLength) != 0) {
    if (misnamed) *misnamed = true;
    return false;
  }
  offset = entry.localHeaderOffset + kFixed + nameLength + Little(&header[28], 2);
  return true;
}
