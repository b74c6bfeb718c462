// The project's tool database files and the completion file writer.
#include <sys/stat.h>
#include <unistd.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "BasicUI.h"
#include "Project.h"
#include "function.h"

namespace {

const wxString kToolDBFolder = "./ToolDB/";
const wxString kRecordHeader = "#ID ;NAME ;BITMAP ;CENTER ;OD ;ID ;ZORDER";

// White, so a database without pictures never shows undefined pixels.
wxImage BlankToolImage() {
  wxImage image(200, 200, false);
  image.Clear(255);
  return image;
}

// The pictures of the last read, keyed on the bytes of their files. The
// database is read again at every close and at start-up; decoding a thousand
// pictures takes seconds, reading their bytes to compare takes milliseconds.
// A file whose bytes changed in any way is decoded again. Read on the GUI
// thread only, like the images it shares.
std::unordered_map<std::string, wxImage>& LastReadPictures() {
  static std::unordered_map<std::string, wxImage> pictures;
  return pictures;
}

size_t picturesDecoded = 0;

// The whole file; false when it cannot be read (the toolkit's own load then
// reports why).
bool ReadPictureBytes(const wxString& path, std::string& bytes) {
  wxLogNull quiet;
  wxFile file;
  if (!file.Open(path)) return false;
  const wxFileOffset length = file.Length();
  if (length < 0) return false;
  bytes.resize(static_cast<size_t>(length));
  return length == 0 || file.Read(&bytes[0], bytes.size()) == static_cast<ssize_t>(bytes.size());
}

// The PNG picture of these bytes, read from path; an image that is not IsOk
// when it does not decode, reported by the toolkit as a file it could not
// load.
wxImage DecodePicture(const wxString& path, const std::string* bytes) {
  ++picturesDecoded;
  wxImage picture;
  if (bytes) {
    wxLogNull quiet;
    wxMemoryInputStream stream(bytes->data(), bytes->size());
    if (picture.LoadFile(stream, wxBITMAP_TYPE_PNG)) return picture;
  }
  if (!picture.LoadFile(path, wxBITMAP_TYPE_PNG)) picture = wxImage();
  return picture;
}

using Replacements = std::vector<std::unique_ptr<FileReplacement>>;
using StoredToolPicture = Project::StoredToolPicture;

std::string Native(const wxString& path) { return std::string(path.fn_str()); }

// The file's identity and date into stored; false when there is no file.
bool StampFile(const wxString& path, StoredToolPicture& stored) {
  struct stat info;
  if (::stat(Native(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  stored.device = info.st_dev;
  stored.inode = info.st_ino;
  stored.size = static_cast<uint64_t>(info.st_size);
  stored.modified = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return true;
}

bool SameFile(const StoredToolPicture& a, const StoredToolPicture& b) {
  return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modified == b.modified;
}

// True when the file at path holds exactly these bytes; a file of another
// size is not read.
bool FileHolds(const wxString& path, const std::string& bytes) {
  struct stat info;
  if (::stat(Native(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<uint64_t>(info.st_size) != bytes.size())
    return false;
  std::string held;
  return ReadPictureBytes(path, held) && held == bytes;
}

// Writes the bytes as the new content of target, to be committed with the
// others; false when it could not be written whole.
bool StageBytes(const char* data, size_t size, const wxString& target, Replacements& files) {
  auto replacement = std::make_unique<FileReplacement>(target);
  if (!replacement->IsOk() || replacement->File().Write(data, size) != size) return false;
  files.push_back(std::move(replacement));
  return true;
}

// The text as WriteTextFile stores it (UTF-8, then one CR LF), staged only
// when the file does not hold it already.
bool StageChangedText(const wxString& text, const wxString& target, Replacements& files) {
  std::string bytes = EncodeText(text);
  bytes += "\r\n";
  if (FileHolds(target, bytes)) return true;
  return StageBytes(bytes.data(), bytes.size(), target, files);
}

// Puts the staged files in their targets' places, in order. The files
// replaced so far stay under a second name until the last is in place, so
// a failure part way puts every one of them back: the old list and records
// never name a picture file that already holds another picture. False, the
// targets as they were, when any could not be replaced.
bool CommitTogether(const Replacements& files) {
  struct Replaced {
    wxString target;
    wxString previous;  // empty when there was no file
  };
  std::vector<Replaced> done;
  bool ok = true;
  for (const std::unique_ptr<FileReplacement>& file : files) {
    const wxString& target = file->TargetPath();
    Replaced replaced{target, wxString()};
    struct stat info;
    if (::lstat(Native(target).c_str(), &info) == 0) {
      replaced.previous = TemporarySibling(target);
      // A second name for the old file keeps the target's name in place; a
      // file system without hard links moves it aside for the moment.
      if (::link(Native(target).c_str(), Native(replaced.previous).c_str()) != 0 &&
          ::rename(Native(target).c_str(), Native(replaced.previous).c_str()) != 0) {
        BasicUI::ShowError(
            wxString::Format("Cannot keep the previous file as \"%s\" to replace "
                             "\"%s\": %s.",
                             replaced.previous, target, std::strerror(errno)));
        ok = false;
        break;
      }
    }
    if (file->Commit() != ReplaceStatus::Replaced) {
      // The old file may have been moved aside: it goes back now.
      if (!replaced.previous.empty()) done.push_back(replaced);
      ok = false;
      break;
    }
    done.push_back(replaced);
  }
  for (auto it = done.rbegin(); it != done.rend(); ++it) {
    const std::string target = Native(it->target);
    const std::string previous = Native(it->previous);
    if (!ok) {
      const bool putBack = it->previous.empty() ? ::unlink(target.c_str()) == 0
                                                : ::rename(previous.c_str(), target.c_str()) == 0;
      if (!putBack) {
        BasicUI::ShowError(wxString::Format("Cannot put back the previous file \"%s\": %s.",
                                            it->target, std::strerror(errno)));
        continue;
      }
    }
    // A rename onto another name of the same file leaves both names.
    if (!it->previous.empty()) ::unlink(previous.c_str());
  }
  return ok;
}

}  // namespace

bool Project::LoadToolDB(const wxString& imageListPath, const wxString& dbPath) {
  bool readBoth = true;
  toolPictures.clear();
  toolPictureIds.clear();
  // A file named on many lines is read once; its pictures share the image
  // (a picture replaced later gets an image of its own). A file of the same
  // bytes as one of the last read shares that read's image.
  std::map<wxString, wxImage> decoded;
  std::unordered_map<std::string, wxImage>& lastRead = LastReadPictures();
  std::unordered_map<std::string, wxImage> readNow;
  // Where the writer puts each position's picture: a line naming that very
  // file is what the file holds, so a write that keeps the picture there
  // leaves the file alone.
  const wxString folder = RuntimePath("./ToolDB");
  std::vector<StoredToolPicture> storedNow;
  bool tooManyPictures = false;
  const TextRead listRead = ReadTextLines(imageListPath, [&](const wxString& line) {
    wxString picturePath = Trimmed(line);
    if (picturePath.empty()) return true;
    // The folder may differ in letter case from the name the list gives.
    if (!wxFileExists(picturePath)) picturePath = RuntimePath(picturePath);
    if (!wxFileExists(picturePath)) return true;
    if (toolPictures.size() == kMaxToolPictures) {
      tooManyPictures = true;
      return false;
    }
    // Stamped before it is read: a file changed meanwhile is written again.
    StoredToolPicture stored;
    StoredToolPicture named;
    const bool atItsPlace =
        StampFile(folder + "/" + IntToString(static_cast<long>(toolPictures.size())) + ".png",
                  stored) &&
        StampFile(picturePath, named) && named.device == stored.device &&
        named.inode == stored.inode;
    auto known = decoded.find(picturePath);
    if (known == decoded.end()) {
      // An undecodable file keeps its place with an empty picture, so the
      // record file's picture positions still match; it is tried again at
      // every read, so its failure is reported every time.
      wxImage picture;
      std::string bytes;
      if (ReadPictureBytes(picturePath, bytes)) {
        auto same = readNow.find(bytes);
        if (same == readNow.end()) {
          const auto earlier = lastRead.find(bytes);
          picture =
              earlier != lastRead.end() ? earlier->second : DecodePicture(picturePath, &bytes);
          if (picture.IsOk()) readNow.emplace(std::move(bytes), picture);
        } else {
          picture = same->second;
        }
      } else {
        picture = DecodePicture(picturePath, nullptr);
      }
      known = decoded.emplace(picturePath, picture).first;
    }
    toolPictures.push_back(known->second);
    toolPictureIds.push_back(NewID());
    if (atItsPlace) stored.picture = known->second;
    storedNow.push_back(atItsPlace ? stored : StoredToolPicture());
    return true;
  });
  storedToolPictures = std::move(storedNow);
  // Only this read's pictures are kept for the next: a file changed since
  // is decoded again, and a picture no longer listed is let go.
  lastRead = std::move(readNow);
  if (listRead == TextRead::Unreadable)
    BasicUI::ShowSystemError(wxString::Format("can't open file '%s'", imageListPath), errno);
  if (tooManyPictures) {
    BasicUI::ShowError(
        wxString::Format("Can not read the picture list '%s': it names more than %s pictures.",
                         imageListPath, IntToString(static_cast<long>(kMaxToolPictures))));
    toolPictures.clear();
    toolPictureIds.clear();
    storedToolPictures.clear();
  }
  if (listRead != TextRead::Read || tooManyPictures) readBoth = false;
  if (toolPictures.empty()) {
    toolPictures.push_back(BlankToolImage());
    toolPictureIds.push_back(NewID());
  }

  tools.clear();
  bool tooManyTools = false;
  const TextRead recordsRead = ReadTextLines(dbPath, [&](const wxString& line) {
    const wxString record = Trimmed(line);
    if (record.empty() || record[0] == '#') return true;
    if (tools.size() == kMaxTools) {
      tooManyTools = true;
      return false;
    }
    // Seven fields; whatever follows the seventh is not read.
    std::vector<wxString> fields = SplitFields(record, ';', 7);
    fields.resize(7);
    for (wxString& field : fields) field.Trim(true).Trim(false);
    Tool tool;
    tool.number = StringToInt(fields[0]);
    tool.name = fields[1];
    int pictureIndex = StringToInt(fields[2]);
    if (pictureIndex == Tool::kNoPicture) {
      // A tool stored without a picture keeps none: no image, and an id no
      // picture has, so the next write stores -1 again.
      tool.pictureIndex = Tool::kNoPicture;
      tool.pictureId = Tool::kNoPicture;
      tool.picture = wxImage();
    } else {
      if (pictureIndex < 0 || pictureIndex >= static_cast<int>(toolPictures.size()))
        pictureIndex = 0;
      tool.pictureIndex = pictureIndex;
      tool.picture = toolPictures[pictureIndex];
      tool.pictureId = toolPictureIds[pictureIndex];
    }
    tool.centered = StringToBool(fields[3]);
    tool.outerDiameter = StringToDouble(fields[4]);
    tool.innerDiameter = StringToDouble(fields[5]);
    tool.zOrder = StringToInt(fields[6]);
    tools.push_back(tool);
    return true;
  });
  if (recordsRead == TextRead::Unreadable)
    BasicUI::ShowSystemError(wxString::Format("can't open file '%s'", dbPath), errno);
  if (tooManyTools) {
    BasicUI::ShowError(
        wxString::Format("Can not read the tool database '%s': it holds more than %s tools.",
                         dbPath, IntToString(static_cast<long>(kMaxTools))));
    tools.clear();
  }
  return readBoth && recordsRead == TextRead::Read && !tooManyTools;
}

size_t Project::ToolPicturesDecoded() { return picturesDecoded; }

bool Project::SaveToolDB(int mode, const wxString& imageListPath, const wxString& dbPath) {
  const bool writePictures = mode == 0 || mode == 1;
  const bool writeRecords = mode == 0 || mode == 2;
  if (!writePictures && !writeRecords) return true;

  // Every new file is written completely before any old one is replaced, so
  // a failed write leaves the previous database as it was. New pictures go
  // first, then the list, then the records, so the files that name pictures
  // come last.
  Replacements files;
  std::vector<StoredToolPicture> stored;
  // Positions of the pictures written, and their files.
  std::vector<std::pair<size_t, wxString>> written;
  bool ok = true;
  if (writePictures) {
    wxString list;
    // The list always names "./ToolDB/"; the files go to that folder whatever
    // the letter case it has on disk.
    const wxString folder = RuntimePath("./ToolDB");
    stored.resize(toolPictures.size());
    for (size_t i = 0; i < toolPictures.size() && ok; ++i) {
      const wxString number = IntToString(static_cast<long>(i));
      const wxString name = kToolDBFolder + number + ".png";
      const wxString file = folder + "/" + number + ".png";
      list += name + "\n";
      // A file that holds this very picture, untouched since, stays.
      StoredToolPicture now;
      if (i < storedToolPictures.size() && storedToolPictures[i].picture.IsOk() &&
          storedToolPictures[i].picture.IsSameAs(toolPictures[i]) && StampFile(file, now) &&
          SameFile(now, storedToolPictures[i])) {
        stored[i] = storedToolPictures[i];
        continue;
      }
      wxImage image = toolPictures[i];
      // A picture that never decoded is stored blank rather than as a
      // file no reader can open.
      if (!image.IsOk()) image = BlankToolImage();
      wxMemoryOutputStream png;
      if (!image.SaveFile(png, wxBITMAP_TYPE_PNG)) {
        ok = false;
        break;
      }
      const wxStreamBuffer* buffer = png.GetOutputStreamBuffer();
      if (!StageBytes(static_cast<const char*>(buffer->GetBufferStart()),
                      static_cast<size_t>(png.GetLength()), file, files)) {
        ok = false;
        break;
      }
      stored[i].picture = toolPictures[i];
      written.emplace_back(i, file);
    }
    if (ok) ok = StageChangedText(list, imageListPath, files);
  }
  if (ok && writeRecords) {
    wxString text = kRecordHeader + "\n";
    for (size_t i = 0; i < tools.size(); ++i) {
      const Tool& tool = tools[i];
      // A ";" or line break in a name would split the record on reading.
      text += IntToString(static_cast<long>(i)) + ";" + ReplaceSeparators(tool.name, ";\r\n") +
              ";" + IntToString(tool.pictureIndex) + ";" + BoolToString(tool.centered) + ";" +
              DoubleToString(tool.outerDiameter) + ";" + DoubleToString(tool.innerDiameter) + ";" +
              IntToString(tool.zOrder) + "\n";
    }
    ok = StageChangedText(text, dbPath, files);
  }
  // A rename cannot put a file in a folder's place: found before any file
  // is replaced, so the database is not left half new.
  for (const std::unique_ptr<FileReplacement>& file : files) {
    if (!ok) break;
    if (wxDirExists(file->TargetPath())) {
      BasicUI::ShowError(
          wxString::Format("Can not replace '%s': it is a folder.", file->TargetPath()));
      ok = false;
    }
  }
  // Files not committed are removed with their replacements.
  if (ok) ok = CommitTogether(files);
  files.clear();
  if (ok && writePictures) {
    // What the files hold now; a file not stamped is written again next time.
    for (const auto& [position, file] : written)
      if (!StampFile(file, stored[position])) stored[position] = StoredToolPicture();
    storedToolPictures = std::move(stored);
  }

  if (writeRecords) {
    // Items follow the records in memory whether or not the files were written.
    // An item whose tool is in no record keeps its tool until a record of
    // that name appears: it is never given another tool.
    for (Well& well : wells)
      for (CompPackage& package : well.packages)
        for (CompItem& item : package.items) {
          const Tool* current = nullptr;
          for (const Tool& tool : tools)
            if (tool.id == item.toolId) {
              current = &tool;
              break;
            }
          if (!current && !item.tool.name.empty())
            for (const Tool& tool : tools)
              if (tool.name == item.tool.name) {
                current = &tool;
                break;
              }
          if (current) item.SetTool(*current);
        }
  }
  return ok;
}

bool Project::ExportCompletion(int wellIndex, int packageIndex, bool overwrite,
                               const wxString& path) const {
  if (!IsValidPackageIndex(wellIndex, packageIndex)) return false;
  if (!overwrite && !BasicUI::ConfirmOverwrite(path, {"File is already exist. Overwrite anyway?",
                                                      "Export Completion tops"}))
    return false;
  // The old file is replaced only by a complete new one.
  const std::string bytes = CompletionFileBytes(wellIndex, packageIndex);
  return ReplaceFile(path, [&](wxFile& file) {
           return file.Write(bytes.data(), bytes.size()) == bytes.size();
         }) == ReplaceStatus::Replaced;
}

std::string Project::CompletionFileBytes(int wellIndex, int packageIndex) const {
  if (!IsValidPackageIndex(wellIndex, packageIndex)) return std::string();
  const Well& well = wells[wellIndex];
  const CompPackage& package = well.packages[packageIndex];
  wxString text;
  auto addLine = [&text](const wxString& line) { text += line + "\r\n"; };
  // Line breaks would cut a record in two, and the reader splits item lines at
  // ",": names carry look-alikes for them.
  addLine("#COMPLETION");
  addLine("#" + ReplaceSeparators(well.name, "\r\n"));
  addLine("#" + ReplaceSeparators(package.name, "\r\n"));
  // A date the package import reads back (the "%c" form depends on the locale).
  addLine("#" + (package.date.IsValid() ? package.date.Format("%Y-%m-%d") : wxString("Invalid")));
  for (const CompItem& item : package.items) {
    // An item whose tool is in no record keeps the name it was read with.
    wxString toolName = item.tool.name;
    for (const Tool& tool : tools)
      if (tool.id == item.toolId) {
        toolName = tool.name;
        break;
      }
    addLine(ReplaceSeparators(item.name, ",\r\n") + "\t," + ReplaceSeparators(toolName, ",\r\n") +
            "\t," + DoubleToString(item.top) + "\t," + DoubleToString(item.bottom));
  }
  return EncodeText(text);
}
