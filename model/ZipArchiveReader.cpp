/*
 * Reads one zip archive's entries through its central directory. Each `ZipEntryInflater` keeps its
 * own file offset `at` and byte counters and passes the offset to every read, so several can read
 * one reader's descriptor at once. Stored entries are copied and deflated ones are raw-inflated,
 * block by block, into one reused output buffer. The size and CRC-32 are checked against the
 * directory at the end.
 */
#include "ZipArchiveReader.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>

namespace {

// Compressed bytes are read 256 KiB at a time; `Inflate` hands its sink at most 1 MiB per call.
constexpr size_t kInputBlock = size_t(1) << 18;
constexpr size_t kOutputBlock = size_t(1) << 20;

}  // namespace

ZipArchiveReader::~ZipArchiveReader() {
  if (fd >= 0) ::close(fd);
}

bool ZipArchiveReader::Open(const wxString& archivePath) {
  // Reopening closes the previous descriptor first.
  if (fd >= 0) ::close(fd);
  fd = ::open(archivePath.fn_str(), O_RDONLY | O_CLOEXEC);
  return fd >= 0 && directory.Read(fd);
}

ZipArchiveReader::Result ZipArchiveReader::Inflate(const ZipDirectory::Entry& entry,
                                                   const Sink& sink) const {
  ZipEntryInflater inflater(*this, entry);
  const char* data = nullptr;
  size_t size = 0;
  while (inflater.Next(data, size, kOutputBlock))
    if (!sink(data, size)) return Result::Stopped;
  return inflater.GetResult();
}

ZipArchiveReader::Result ZipArchiveReader::CheckLocalName(const ZipDirectory::Entry& entry) const {
  uint64_t offset = 0;
  bool misnamed = false;
  if (ZipEntryDataOffset(fd, entry, offset, &misnamed)) return Result::Done;
  return misnamed ? Result::Misnamed : Result::Damaged;
}

struct ZipEntryInflater::Stream {
  z_stream z{};
};

ZipEntryInflater::ZipEntryInflater(const ZipArchiveReader& archive,
                                   const ZipDirectory::Entry& source)
    : entry(source), fd(archive.fd), remaining(source.compressedSize) {
  // The CRC starts from zlib's initial value, and each block is folded in by `Next`.
  crc = crc32(0, nullptr, 0);
  if (entry.IsEncrypted() || (entry.method != 0 && entry.method != 8)) {
    // `running` stays false, so `Next` returns false at once.
    Fail();
    return;
  }
  bool misnamed = false;
  if (!ZipEntryDataOffset(fd, entry, at, &misnamed)) {
    Fail(misnamed ? ZipArchiveReader::Result::Misnamed : ZipArchiveReader::Result::Damaged);
    return;
  }
  if (entry.method == 8) {
    stream = new Stream;
    // Negative window bits select raw deflate, with no zlib header, as zip stores it.
    if (inflateInit2(&stream->z, -MAX_WBITS) != Z_OK) {
      delete stream;
      stream = nullptr;
      Fail();
      return;
    }
  }
  input.resize(static_cast<size_t>(std::min<uint64_t>(entry.compressedSize, kInputBlock)));
  running = true;
}

ZipEntryInflater::~ZipEntryInflater() {
  if (!stream) return;
  inflateEnd(&stream->z);
  delete stream;
}

bool ZipEntryInflater::Fail(ZipArchiveReader::Result why) {
  running = false;
  result = why;
  return false;
}

void ZipEntryInflater::Finish() {
  running = false;
  result = produced == entry.size && static_cast<uint32_t>(crc) == entry.crc
               ? ZipArchiveReader::Result::Done
               : ZipArchiveReader::Result::Damaged;
}

bool ZipEntryInflater::Append(std::string& text, size_t block) {
  const char* data = nullptr;
  size_t size = 0;
  if (!Next(data, size, block)) return false;
  text.append(data, size);
  return true;
}

bool ZipEntryInflater::Next(const char*& data, size_t& size, size_t block) {
  if (!running) return false;
  // One buffer the size of the entry at most, reused block after block, so
  // its pages stay at hand; the caller copies out of it once.
  const size_t room = static_cast<size_t>(std::min<uint64_t>(block, entry.size - produced + 1));
  if (output.size() < room) output.resize(room);
  size_t got = 0;
  bool ended = false;
  if (!stream) {
    got = static_cast<size_t>(std::min<uint64_t>(remaining, room));
    // A stored entry with no bytes left is at its end.
    if (got == 0) {
      Finish();
      return false;
    }
    if (!ReadFileAt(fd, &output[0], got, at)) return Fail();
    at += got;
    remaining -= got;
  } else {
    z_stream& z = stream->z;
    z.next_out = reinterpret_cast<Bytef*>(&output[0]);
    z.avail_out = static_cast<uInt>(room);
    while (z.avail_out > 0) {
      // Input is refilled only once zlib has taken all of it.
      if (z.avail_in == 0 && remaining > 0) {
        const size_t part = static_cast<size_t>(std::min<uint64_t>(remaining, input.size()));
        if (!ReadFileAt(fd, &input[0], part, at)) return Fail();
        at += part;
        remaining -= part;
        z.next_in = reinterpret_cast<Bytef*>(&input[0]);
        z.avail_in = static_cast<uInt>(part);
      }
      const int status = inflate(&z, Z_NO_FLUSH);
      if (status == Z_STREAM_END) {
        ended = true;
        break;
      }
      // Out of input before the end of the stream: the entry is cut short.
      if ((status == Z_BUF_ERROR && z.avail_in == 0 && remaining == 0) ||
          (status != Z_OK && status != Z_BUF_ERROR))
        return Fail();
    }
    got = room - z.avail_out;
  }
  // Producing more than the directory's size marks the entry damaged.
  if (got > entry.size - produced) return Fail();
  produced += got;
  crc = crc32(crc, reinterpret_cast<const Bytef*>(output.data()), static_cast<uInt>(got));
  // The last bytes are handed on even when the checksum then fails: the
  // result tells.
  if (ended || (!stream && remaining == 0)) Finish();
  // After the stream's end with no new bytes, nothing is handed on.
  if (got == 0) return false;
  data = output.data();
  size = got;
  return true;
}
