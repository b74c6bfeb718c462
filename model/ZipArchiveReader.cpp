#include "ZipArchiveReader.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr size_t kInputBlock = size_t(1) << 18;
constexpr size_t kOutputBlock = size_t(1) << 20;

}  // namespace

ZipArchiveReader::~ZipArchiveReader() {
  if (fd >= 0) ::close(fd);
}

bool ZipArchiveReader::Open(const wxString& archivePath) {
  if (fd >= 0) ::close(fd);
  fd = ::open(archivePath.fn_str(), O_RDONLY | O_CLOEXEC);
  return fd >= 0 && directory.Read(archivePath);
}

ZipArchiveReader::Result ZipArchiveReader::Inflate(const ZipDirectory::Entry& entry,
                                                   const Sink& sink) const {
  if (entry.IsEncrypted() || (entry.method != 0 && entry.method != 8)) return Result::Damaged;
  uint64_t at = 0;
  if (!ZipEntryDataOffset(fd, entry, at)) return Result::Damaged;
  std::string input(static_cast<size_t>(std::min<uint64_t>(entry.compressedSize, kInputBlock)),
                    '\0');
  uint64_t remaining = entry.compressedSize;
  uint64_t produced = 0;
  uLong crc = crc32(0, nullptr, 0);
  // Bytes beyond the size the directory states are never handed on.
  auto hand = [&](const char* data, size_t size) {
    produced += size;
    if (produced > entry.size) return Result::Damaged;
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(size));
    return sink(data, size) ? Result::Done : Result::Stopped;
  };

  if (entry.method == 0) {
    while (remaining > 0) {
      const size_t part = static_cast<size_t>(std::min<uint64_t>(remaining, input.size()));
      if (!ReadFileAt(fd, &input[0], part, at)) return Result::Damaged;
      at += part;
      remaining -= part;
      const Result result = hand(input.data(), part);
      if (result != Result::Done) return result;
    }
  } else {
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return Result::Damaged;
    std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, inflateEnd);
    std::string output(kOutputBlock, '\0');
    for (;;) {
      if (stream.avail_in == 0 && remaining > 0) {
        const size_t part = static_cast<size_t>(std::min<uint64_t>(remaining, input.size()));
        if (!ReadFileAt(fd, &input[0], part, at)) return Result::Damaged;
        at += part;
        remaining -= part;
        stream.next_in = reinterpret_cast<Bytef*>(&input[0]);
        stream.avail_in = static_cast<uInt>(part);
      }
      stream.next_out = reinterpret_cast<Bytef*>(&output[0]);
      stream.avail_out = static_cast<uInt>(output.size());
      const int status = inflate(&stream, Z_NO_FLUSH);
      const size_t got = output.size() - stream.avail_out;
      if (got > 0) {
        const Result result = hand(output.data(), got);
        if (result != Result::Done) return result;
      }
      if (status == Z_STREAM_END) break;
      // Out of input before the end of the stream: the entry is cut short.
      if (status == Z_BUF_ERROR && stream.avail_in == 0 && remaining == 0) return Result::Damaged;
      if (status != Z_OK && status != Z_BUF_ERROR) return Result::Damaged;
    }
  }
  if (produced != entry.size || static_cast<uint32_t>(crc) != entry.crc) return Result::Damaged;
  return Result::Done;
}
