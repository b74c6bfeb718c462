// Writes a zip archive whose entries are deflated on worker threads. The
// caller hands each entry's bytes over as they are made; they are cut into
// blocks that the workers compress side by side (each block primed with the
// end of the one before, so the archive is as small as one deflate stream
// would make it), and the blocks are written in order. The result is a plain
// zip archive (ZIP64 only where its size needs it) that replaces the file at
// the path in one step when it is finished.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class FileReplacement;
class WorkerPool;

class ZipArchiveWriter {
 public:
  // Receives an entry's bytes block by block; false stops the entry.
  using Sink = std::function<bool(const char* data, size_t size)>;

  ZipArchiveWriter(const wxString& archivePath, WorkerPool& pool);
  // Without a successful Finish the new file is removed; nothing at the
  // path changes.
  ~ZipArchiveWriter();
  ZipArchiveWriter(const ZipArchiveWriter&) = delete;
  ZipArchiveWriter& operator=(const ZipArchiveWriter&) = delete;

  // False once anything failed; every later call then does nothing.
  bool IsOk() const { return ok; }
  // An entry whose content write hands to the sink it is given. The name is
  // stored as given, with "/" between its parts.
  bool AddEntry(const wxString& name, const std::function<bool(const Sink& sink)>& write);
  // An entry holding the content of a file.
  bool AddFile(const wxString& name, const wxString& filePath);
  // Waits for the last blocks, writes the central directory and puts the
  // archive in place of the file at the path.
  bool Finish();

  // What the compression took: the seconds the workers spent in deflate,
  // summed over them, and the bytes in and out.
  double GetDeflateSeconds() const { return deflateSeconds; }
  uint64_t GetBytesIn() const { return bytesIn; }
  uint64_t GetBytesOut() const { return bytesOut; }

  // Blocks of this size are compressed one per task.
  static constexpr size_t kBlockSize = size_t(1) << 20;

 private:
  struct Block;
  struct Entry {
    std::string name;
    uint64_t headerOffset = 0;
    uint64_t size = 0;
    uint64_t compressedSize = 0;
    uint32_t crc = 0;
    uint16_t flags = 0;
  };

  void Submit(bool last);
  // Hands the gathered small entries to a worker as one task.
  void SubmitBatch();
  // Writes the finished blocks at the front, waiting for them while more
  // than limit bytes are still being compressed, or for all of them.
  void WriteBlocks(size_t limit, bool all = false);
  void WriteBlock(Block& block);
  void Out(const void* data, size_t size);
  bool Flush();
  void WriteCentralDirectory();

  WorkerPool& pool;
  std::unique_ptr<FileReplacement> replacement;
  bool ok = false;
  bool finished = false;
  uint16_t dosTime = 0;
  uint16_t dosDate = 0;
  // Bytes written to the file so far, and those waiting in the buffer.
  uint64_t fileOffset = 0;
  std::string buffer;
  std::vector<Entry> entries;
  // The entry being handed over: its bytes not yet cut into a block, and
  // the end of its previous block, which primes the next one.
  std::string pending;
  std::string dictionary;
  bool firstBlock = false;
  std::deque<std::unique_ptr<Block>> blocks;
  // Whole small entries waiting to go to a worker together.
  std::vector<Block*> batch;
  size_t batchBytes = 0;
  size_t bytesInFlight = 0;
  double deflateSeconds = 0;
  uint64_t bytesIn = 0;
  uint64_t bytesOut = 0;
};
