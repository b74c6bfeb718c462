#include "ZipArchiveReader.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>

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
  return fd >= 0 && directory.Read(fd);
}

ZipArchiveReader::Result ZipArchiveReader::Inflate(const ZipDirectory::Entry& entry,
                                                   const Sink& sink) const {
  ZipEntryInflater inflater(*this, entry);
  std::string block;
  while (inflater.Append(block, kOutputBlock)) {
    if (!sink(block.data(), block.size())) return Result::Stopped;
    block.clear();
  }
  return inflater.GetResult();
}

struct ZipEntryInflater::Stream {
  z_stream z{};
};

ZipEntryInflater::ZipEntryInflater(const ZipArchiveReader& archive,
                                   const ZipDirectory::Entry& source)
    : entry(source), fd(archive.fd), remaining(source.compressedSize) {
  crc = crc32(0, nullptr, 0);
  if (entry.IsEncrypted() || (entry.method != 0 && entry.method != 8) ||
      !ZipEntryDataOffset(fd, entry, at)) {
    Fail();
    return;
  }
  if (entry.method == 8) {
    stream = new Stream;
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

bool ZipEntryInflater::Fail() {
  running = false;
  result = ZipArchiveReader::Result::Damaged;
  return false;
}

void ZipEntryInflater::Finish() {
  running = false;
  result = produced == entry.size && static_cast<uint32_t>(crc) == entry.crc
               ? ZipArchiveReader::Result::Done
               : ZipArchiveReader::Result::Damaged;
}

bool ZipEntryInflater::Append(std::string& text, size_t block) {
  if (!running) return false;
  const size_t old = text.size();
  size_t got = 0;
  bool ended = false;
  if (!stream) {
    got = static_cast<size_t>(std::min<uint64_t>(remaining, block));
    if (got == 0) {
      Finish();
      return false;
    }
    text.resize(old + got);
    if (!ReadFileAt(fd, &text[old], got, at)) {
      text.resize(old);
      return Fail();
    }
    at += got;
    remaining -= got;
  } else {
    z_stream& z = stream->z;
    text.resize(old + block);
    z.next_out = reinterpret_cast<Bytef*>(&text[old]);
    z.avail_out = static_cast<uInt>(block);
    while (z.avail_out > 0) {
      if (z.avail_in == 0 && remaining > 0) {
        const size_t part = static_cast<size_t>(std::min<uint64_t>(remaining, input.size()));
        if (!ReadFileAt(fd, &input[0], part, at)) {
          text.resize(old);
          return Fail();
        }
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
          (status != Z_OK && status != Z_BUF_ERROR)) {
        text.resize(old);
        return Fail();
      }
    }
    got = block - z.avail_out;
    text.resize(old + got);
  }
  if (got > entry.size - produced) {
    text.resize(old);
    return Fail();
  }
  produced += got;
  crc = crc32(crc, reinterpret_cast<const Bytef*>(text.data() + old), static_cast<uInt>(got));
  // The last bytes are handed on even when the checksum then fails: the
  // result tells.
  if (ended || (!stream && remaining == 0)) Finish();
  return got > 0 || running;
}
