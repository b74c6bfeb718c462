#include "ZipArchiveWriter.h"

#include <unistd.h>
#include <wx/datetime.h>
#include <wx/file.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>

#include "WorkerPool.h"
#include "function.h"

namespace {

constexpr uint64_t kMax32 = 0xFFFFFFFFu;
constexpr uint64_t kMax16 = 0xFFFFu;
// Deflate looks back this far; each block is primed with this much of the
// block before it.
constexpr size_t kWindow = 32 * 1024;
// Blocks given to the workers but not yet written, per worker.
constexpr size_t kBlocksAheadPerThread = 4;
constexpr size_t kBufferSize = size_t(1) << 20;
// Entries smaller than this are deflated on the caller's thread: handing a
// file of a few hundred bytes to a worker costs more than deflating it, and
// a project holds two or three such files per well. Anything larger is
// deflated side by side on the workers.
constexpr size_t kInlineEntry = size_t(2) << 10;
// Whole entries below kBatchEntry are gathered into one task until it holds
// kBatchBytes: a task for each log of a few kilobytes costs about as much as
// deflating it.
constexpr size_t kBatchEntry = size_t(64) << 10;
constexpr size_t kBatchBytes = size_t(256) << 10;

// The value in bytes little-endian bytes; those past the eighth are zero.
void PutLittle(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out += i < 8 ? static_cast<char>((value >> (8 * i)) & 0xFF) : '\0';
}

// One deflate state per worker, reset for every block. Each reset clears
// the state's hash table, 2 << memLevel bytes.
class Deflater {
 public:
  explicit Deflater(int memLevel = 8) {
    ready = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, memLevel,
                         Z_DEFAULT_STRATEGY) == Z_OK;
  }
  ~Deflater() {
    if (ready) deflateEnd(&stream);
  }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  // Raw deflate of input, primed with dictionary; a block that is not the
  // entry's last ends on a byte boundary so the next block's stream follows.
  bool Compress(const std::string& input, const std::string& dictionary, bool last,
                std::string& output) {
    if (!ready || deflateReset(&stream) != Z_OK) return false;
    if (!dictionary.empty() &&
        deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(dictionary.data()),
                             static_cast<uInt>(dictionary.size())) != Z_OK)
      return false;
    output.resize(deflateBound(&stream, input.size()) + 64);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    size_t produced = 0;
    for (;;) {
      stream.next_out = reinterpret_cast<Bytef*>(&output[produced]);
      stream.avail_out = static_cast<uInt>(output.size() - produced);
      const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
      produced = output.size() - stream.avail_out;
      if (result == Z_STREAM_END) break;
      if (result != Z_OK && result != Z_BUF_ERROR) return false;
      if (!last && stream.avail_in == 0 && stream.avail_out > 0) break;
      output.resize(output.size() * 2);
    }
    output.resize(produced);
    return true;
  }

 private:
  z_stream stream{};
  bool ready = false;
};

// The name as the zip stores it: in the system's encoding, or in UTF-8
// with the archive's flag for it when that encoding cannot hold it.
std::string StoredName(const wxString& name, bool& utf8) {
  // Plain ASCII is the same bytes in every encoding; a project's names are.
  const wxStringCharType* chars = name.wx_str();
  const size_t length = name.length();
  bool plain = length > 0 && chars[0] != '/';
  for (size_t i = 0; i < length && plain; ++i) {
    const auto c = static_cast<uint32_t>(chars[i]);
    plain = c > 0 && c < 0x80 && c != '\\';
  }
  if (plain) {
    utf8 = false;
    return std::string(chars, chars + length);
  }
  wxString internal = name;
  internal.Replace("\\", "/");
  while (internal.StartsWith("/")) internal.erase(0, 1);
  const wxCharBuffer local = internal.mb_str(wxConvLocal);
  utf8 = !internal.empty() && local.length() == 0;
  if (!utf8) return std::string(local.data(), local.length());
  const wxScopedCharBuffer bytes = internal.utf8_str();
  return std::string(bytes.data(), bytes.length());
}

}  // namespace

struct ZipArchiveWriter::Block {
  size_t entry = 0;
  bool first = false;
  bool last = false;
  std::string input;
  std::string dictionary;
  // Filled by the worker.
  std::string output;
  uint32_t crc = 0;
  bool ok = false;
  double seconds = 0;
  // Gathered into the batch, not yet handed to a worker.
  bool waiting = false;
  // The worker's task (a batch's blocks share it); none for a block
  // deflated on the writing thread.
  std::shared_future<void> done;

  void Deflate(Deflater& deflater) {
    const auto start = std::chrono::steady_clock::now();
    crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(input.data()), static_cast<uInt>(input.size())));
    ok = deflater.Compress(input, dictionary, last, output);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
};

ZipArchiveWriter::ZipArchiveWriter(const wxString& archivePath, WorkerPool& workers)
    : pool(workers), replacement(new FileReplacement(archivePath)) {
  ok = replacement->IsOk();
  const wxDateTime now = wxDateTime::Now();
  dosTime =
      static_cast<uint16_t>((now.GetHour() << 11) | (now.GetMinute() << 5) | (now.GetSecond() / 2));
  dosDate = static_cast<uint16_t>(((std::max(now.GetYear(), 1980) - 1980) << 9) |
                                  ((now.GetMonth() + 1) << 5) | now.GetDay());
  buffer.reserve(kBufferSize + kBlockSize);
}

ZipArchiveWriter::~ZipArchiveWriter() {
  // The workers may still be reading the blocks.
  for (const std::unique_ptr<Block>& block : blocks)
    if (block->done.valid()) block->done.wait();
}

bool ZipArchiveWriter::AddEntry(const wxString& name,
                                const std::function<bool(const Sink& sink)>& write) {
  if (!ok || finished) return false;
  Entry entry;
  bool utf8 = false;
  entry.name = StoredName(name, utf8);
  entry.flags = utf8 ? 0x0800 : 0;
  entries.push_back(std::move(entry));
  pending.clear();
  dictionary.clear();
  firstBlock = true;
  const Sink sink = [this](const char* data, size_t size) {
    pending.append(data, size);
    if (pending.size() >= kBlockSize) Submit(false);
    return ok;
  };
  const bool written = write(sink);
  Submit(true);
  if (!written) ok = false;
  WriteBlocks(kBlocksAheadPerThread * pool.GetThreadCount() * kBlockSize);
  return ok;
}

bool ZipArchiveWriter::AddFile(const wxString& name, const wxString& filePath) {
  FILE* file = std::fopen(filePath.fn_str(), "rb");
  if (!file) {
    ok = false;
    return false;
  }
  std::unique_ptr<FILE, int (*)(FILE*)> closer(file, std::fclose);
  return AddEntry(name, [file](const Sink& sink) {
    std::string block(kBlockSize, '\0');
    for (;;) {
      const size_t got = std::fread(&block[0], 1, block.size(), file);
      if (got > 0 && !sink(block.data(), got)) return false;
      if (got < block.size()) return !std::ferror(file);
    }
  });
}

void ZipArchiveWriter::Submit(bool last) {
  auto block = std::make_unique<Block>();
  block->entry = entries.size() - 1;
  block->first = firstBlock;
  block->last = last;
  block->input.swap(pending);
  block->dictionary = dictionary;
  firstBlock = false;
  if (!last) {
    const size_t keep = std::min(kWindow, block->input.size());
    dictionary.assign(block->input, block->input.size() - keep, keep);
  }
  // A long entry's next block takes its room at once; a new entry's text
  // grows as it comes, so tens of thousands of small ones take no megabyte
  // each.
  if (!last) pending.reserve(kBlockSize + (size_t(1) << 16));
  bytesInFlight += block->input.size();
  Block* work = block.get();
  const bool whole = work->first && last;
  blocks.push_back(std::move(block));
  if (whole && work->input.size() < kInlineEntry) {
    // A small hash table suits a small entry: a full one would be cleared
    // for every file.
    static thread_local Deflater small(2);
    work->Deflate(small);
  } else if (whole && work->input.size() < kBatchEntry) {
    work->waiting = true;
    batch.push_back(work);
    batchBytes += work->input.size();
    if (batchBytes >= kBatchBytes) SubmitBatch();
  } else {
    work->done = pool.Submit([work] {
                       thread_local Deflater deflater;
                       work->Deflate(deflater);
                     })
                     .share();
  }
}

void ZipArchiveWriter::SubmitBatch() {
  if (batch.empty()) return;
  std::vector<Block*> work;
  work.swap(batch);
  batchBytes = 0;
  const std::shared_future<void> done = pool.Submit([work] {
                                              thread_local Deflater deflater;
                                              for (Block* block : work) block->Deflate(deflater);
                                            })
                                            .share();
  for (Block* block : work) {
    block->waiting = false;
    block->done = done;
  }
}

void ZipArchiveWriter::WriteBlocks(size_t limit, bool all) {
  while (!blocks.empty()) {
    Block& front = *blocks.front();
    if (front.waiting) {
      // Its batch is still being gathered.
      if (!all && bytesInFlight <= limit) return;
      SubmitBatch();
    }
    // A block deflated on this thread has no task to wait for.
    if (front.done.valid()) {
      if (all || bytesInFlight > limit)
        front.done.wait();
      else if (front.done.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    }
    bytesInFlight -= front.input.size();
    WriteBlock(front);
    blocks.pop_front();
  }
}

void ZipArchiveWriter::WriteBlock(Block& block) {
  if (!block.ok) ok = false;
  if (!ok) return;
  Entry& entry = entries[block.entry];
  if (block.first) {
    // Checksum and sizes are known once the entry's last block is written;
    // the header is mended then.
    entry.headerOffset = fileOffset + buffer.size();
    std::string header = "PK\x03\x04";
    PutLittle(header, 20, 2);
    PutLittle(header, entry.flags, 2);
    PutLittle(header, 8, 2);
    PutLittle(header, dosTime, 2);
    PutLittle(header, dosDate, 2);
    PutLittle(header, 0, 12);
    PutLittle(header, entry.name.size(), 2);
    PutLittle(header, 0, 2);
    header += entry.name;
    Out(header.data(), header.size());
  }
  entry.crc = block.first ? block.crc
                          : static_cast<uint32_t>(crc32_combine(
                                entry.crc, block.crc, static_cast<z_off_t>(block.input.size())));
  entry.size += block.input.size();
  entry.compressedSize += block.output.size();
  bytesIn += block.input.size();
  bytesOut += block.output.size();
  deflateSeconds += block.seconds;
  Out(block.output.data(), block.output.size());
  if (!block.last) return;
  // An entry of 4 GB would need ZIP64 sizes in its local header.
  if (entry.size >= kMax32 || entry.compressedSize >= kMax32) {
    ok = false;
    return;
  }
  std::string sizes;
  PutLittle(sizes, entry.crc, 4);
  PutLittle(sizes, entry.compressedSize, 4);
  PutLittle(sizes, entry.size, 4);
  const uint64_t at = entry.headerOffset + 14;
  if (at >= fileOffset) {
    buffer.replace(static_cast<size_t>(at - fileOffset), sizes.size(), sizes);
  } else if (::pwrite(replacement->File().fd(), sizes.data(), sizes.size(),
                      static_cast<off_t>(at)) != static_cast<ssize_t>(sizes.size())) {
    ok = false;
  }
}

void ZipArchiveWriter::Out(const void* data, size_t size) {
  buffer.append(static_cast<const char*>(data), size);
  if (buffer.size() >= kBufferSize) Flush();
}

bool ZipArchiveWriter::Flush() {
  const char* data = buffer.data();
  size_t left = buffer.size();
  while (left > 0 && ok) {
    const ssize_t written = ::write(replacement->File().fd(), data, left);
    if (written <= 0) {
      ok = false;
      break;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  fileOffset += buffer.size() - left;
  buffer.clear();
  return ok;
}

void ZipArchiveWriter::WriteCentralDirectory() {
  const uint64_t directoryOffset = fileOffset + buffer.size();
  for (const Entry& entry : entries) {
    const bool farOffset = entry.headerOffset >= kMax32;
    std::string header = "PK\x01\x02";
    PutLittle(header, (3 << 8) | (farOffset ? 45 : 20), 2);
    PutLittle(header, farOffset ? 45 : 20, 2);
    PutLittle(header, entry.flags, 2);
    PutLittle(header, 8, 2);
    PutLittle(header, dosTime, 2);
    PutLittle(header, dosDate, 2);
    PutLittle(header, entry.crc, 4);
    PutLittle(header, entry.compressedSize, 4);
    PutLittle(header, entry.size, 4);
    PutLittle(header, entry.name.size(), 2);
    PutLittle(header, farOffset ? 12 : 0, 2);
    PutLittle(header, 0, 6);
    // A regular file, readable by all, writable by its owner.
    PutLittle(header, uint64_t(0100644) << 16, 4);
    PutLittle(header, farOffset ? kMax32 : entry.headerOffset, 4);
    header += entry.name;
    if (farOffset) {
      PutLittle(header, 1, 2);
      PutLittle(header, 8, 2);
      PutLittle(header, entry.headerOffset, 8);
    }
    Out(header.data(), header.size());
  }
  const uint64_t directoryEnd = fileOffset + buffer.size();
  const uint64_t directorySize = directoryEnd - directoryOffset;
  const uint64_t count = entries.size();
  std::string end;
  if (count >= kMax16 || directoryOffset >= kMax32 || directorySize >= kMax32) {
    end += "PK\x06\x06";
    PutLittle(end, 44, 8);
    PutLittle(end, 45, 2);
    PutLittle(end, 45, 2);
    PutLittle(end, 0, 8);
    PutLittle(end, count, 8);
    PutLittle(end, count, 8);
    PutLittle(end, directorySize, 8);
    PutLittle(end, directoryOffset, 8);
    end += "PK\x06\x07";
    PutLittle(end, 0, 4);
    PutLittle(end, directoryEnd, 8);
    PutLittle(end, 1, 4);
  }
  end += "PK\x05\x06";
  PutLittle(end, 0, 4);
  PutLittle(end, std::min(count, kMax16), 2);
  PutLittle(end, std::min(count, kMax16), 2);
  PutLittle(end, std::min(directorySize, kMax32), 4);
  PutLittle(end, std::min(directoryOffset, kMax32), 4);
  PutLittle(end, 0, 2);
  Out(end.data(), end.size());
}

bool ZipArchiveWriter::Finish() {
  if (finished) return false;
  finished = true;
  WriteBlocks(0, true);
  if (!ok) return false;
  WriteCentralDirectory();
  if (!Flush()) return false;
  return replacement->Commit() == ReplaceStatus::Replaced;
}
