// The project's tool database files and the completion file writer.
#include <sys/stat.h>
#include <unistd.h>
#include <wx/datetime.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cerrno>
#include <charconv>
#include <cmath>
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
// The names of the record's fields, as the header gives them.
const char* const kRecordFields[] = {"#ID", "NAME", "BITMAP", "CENTER", "OD", "ID", "ZORDER"};
constexpr size_t kRecordFieldCount = 7;
// How many files or lines one message names before it counts the rest.
constexpr size_t kNamedInMessage = 10;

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

// The PNG picture of these bytes; an image that is not IsOk when they do
// not decode. The read names such a file in its own message.
wxImage DecodePicture(const std::string& bytes) {
  ++picturesDecoded;
  wxLogNull quiet;
  wxImage picture;
  wxMemoryInputStream stream(bytes.data(), bytes.size());
  if (!picture.LoadFile(stream, wxBITMAP_TYPE_PNG)) picture = wxImage();
  return picture;
}

// A file to be put in its target's place together with the others, or,
// without a replacement, a target to be removed.
struct StagedFile {
  wxString target;
  std::unique_ptr<FileReplacement> replacement;
};
using Staged = std::vector<StagedFile>;
using StoredToolPicture = Project::StoredToolPicture;
using FileState = StoredToolPicture::State;

std::string Native(const wxString& path) { return std::string(path.fn_str()); }

// The file's identity and dates into stored, Present; false, Absent, when
// there is no file.
bool StampFile(const wxString& path, StoredToolPicture& stored) {
  struct stat info;
  if (::stat(Native(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    stored.state = FileState::Absent;
    return false;
  }
  stored.state = FileState::Present;
  stored.device = info.st_dev;
  stored.inode = info.st_ino;
  stored.size = static_cast<uint64_t>(info.st_size);
  stored.modified = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  stored.changed = static_cast<int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
  return true;
}

// The change time is part of it: a file rewritten in place with its size
// and modification time kept (a file system counting whole seconds, a
// program that keeps dates) is still another file.
bool SameFile(const StoredToolPicture& a, const StoredToolPicture& b) {
  return a.state == b.state && (a.state != FileState::Present ||
                                (a.device == b.device && a.inode == b.inode && a.size == b.size &&
                                 a.modified == b.modified && a.changed == b.changed));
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
bool StageBytes(const char* data, size_t size, const wxString& target, Staged& files) {
  auto replacement = std::make_unique<FileReplacement>(target);
  if (!replacement->IsOk() || replacement->File().Write(data, size) != size) return false;
  files.push_back({target, std::move(replacement)});
  return true;
}

// The text as WriteTextFile stores it (UTF-8, then one CR LF), staged only
// when the file does not hold it already.
bool StageChangedText(const wxString& text, const wxString& target, Staged& files) {
  std::string bytes = EncodeText(text);
  bytes += "\r\n";
  if (FileHolds(target, bytes)) return true;
  return StageBytes(bytes.data(), bytes.size(), target, files);
}

// Puts the staged files in their targets' places, in order, and removes the
// targets staged for removal. The files replaced or removed so far stay
// under a second name until the last is done, so a failure part way puts
// every one of them back: the old list and records never name a picture
// file that already holds another picture. False, the targets as they
// were, when any could not be replaced.
bool CommitTogether(const Staged& files) {
  struct Replaced {
    wxString target;
    wxString previous;  // empty when there was no file
  };
  std::vector<Replaced> done;
  bool ok = true;
  for (const StagedFile& file : files) {
    const wxString& target = file.target;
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
    } else if (!file.replacement) {
      // Nothing to remove.
      continue;
    }
    const bool placed = file.replacement ? file.replacement->Commit() == ReplaceStatus::Replaced
                                         : ::unlink(Native(target).c_str()) == 0 || errno == ENOENT;
    if (!placed) {
      if (!file.replacement)
        BasicUI::ShowError(
            wxString::Format("Cannot remove the file \"%s\": %s.", target, std::strerror(errno)));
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

// The same file whatever way the path is written ("./ToolDB/3.png",
// "ToolDB//3.png"); the file need not exist.
bool SamePath(const wxString& a, const wxString& b) {
  wxFileName first(a);
  wxFileName second(b);
  first.MakeAbsolute();
  second.MakeAbsolute();
  first.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
  second.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
  return first.GetFullPath() == second.GetFullPath();
}

// ------------------------------------------------------------- reading

// Text a name or a path may be: no control characters, nothing the
// decoder could not read. Noise read as text fails here.
bool IsPlainText(const wxString& text) {
  for (const wxUniChar c : text) {
    const wxUint32 code = c.GetValue();
    if ((IsControlCharacter(code) && code != '\t') || code == 0xFFFD) return false;
  }
  return true;
}

// A whole field of digits after an optional sign, as the writer writes
// positions, numbers and Z-orders.
bool IsWholeInteger(const wxString& field) {
  size_t i = 0;
  if (i < field.length() && (field[i] == '-' || field[i] == '+')) ++i;
  if (i == field.length()) return false;
  for (; i < field.length(); ++i)
    if (field[i] < '0' || field[i] > '9') return false;
  return true;
}

// A whole field that is one finite decimal number, as the writer writes
// diameters ("%.14g").
bool IsWholeDecimal(const wxString& field) {
  const wxScopedCharBuffer utf8 = field.utf8_str();
  const char* first = utf8.data();
  const char* const last = first + utf8.length();
  if (first != last && *first == '+') ++first;
  if (first == last || (*first != '-' && *first != '.' && (*first < '0' || *first > '9')))
    return false;
  double value = 0;
  const auto result = std::from_chars(first, last, value, std::chars_format::general);
  return result.ptr == last &&
         (result.ec == std::errc() || result.ec == std::errc::result_out_of_range) &&
         std::isfinite(value);
}

// Why the fields of a record line are not a whole record; "" when they are.
wxString RecordFault(const std::vector<wxString>& fields) {
  if (fields.size() < kRecordFieldCount) return "too few fields";
  if (fields.size() > kRecordFieldCount) return "too many fields";
  if (!IsPlainText(fields[1])) return "the name is not text";
  for (size_t i : {0, 2, 6})
    if (!IsWholeInteger(fields[i]))
      return wxString::Format("the %s field is not a whole number", kRecordFields[i]);
  for (size_t i : {4, 5})
    if (!IsWholeDecimal(fields[i]))
      return wxString::Format("the %s field is not a number", kRecordFields[i]);
  return wxString();
}

// Reads the file's lines in order with their numbers (from 1, blank lines
// counted), telling of the last one whether it is cut short: a file the
// program wrote ends with a line break, so a last line without one was cut
// where the file ended. visit returns false to stop.
TextRead ReadNumberedLines(
    const wxString& path,
    const std::function<bool(const wxString& line, size_t number, bool cut)>& visit) {
  std::string utf8;
  const TextRead read = ReadTextUtf8(path, utf8);
  if (read != TextRead::Read) return read;
  const bool endsWithBreak = utf8.empty() || utf8.back() == '\n' || utf8.back() == '\r';
  // Each line is handed on when the next one comes, so the last is known.
  wxString pending;
  size_t number = 0;
  bool more = true;
  ReadTextLinesOf(std::move(utf8), path, [&](const wxString& line) {
    if (number > 0) more = visit(pending, number, false);
    pending = line;
    ++number;
    return more;
  });
  if (more && number > 0) visit(pending, number, !endsWithBreak);
  return read;
}

// "'a', 'b' and 'c'", naming at most kNamedInMessage and counting the rest.
wxString NameList(const std::vector<wxString>& names) {
  wxString text;
  const size_t shown = std::min(names.size(), kNamedInMessage);
  for (size_t i = 0; i < shown; ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  if (shown < names.size())
    text += wxString::Format(" and %s more", IntToString(static_cast<long>(names.size() - shown)));
  return text;
}

// A free name beside the file for its content as it is now, chosen when the
// read finds the file damaged: it cannot be taken for a numbered picture,
// the list or the records.
wxString DamagedCopyName(const wxString& path) {
  const wxString base = path + ".damaged-" + wxDateTime::Now().Format("%Y%m%d-%H%M%S");
  wxString name = base;
  for (int i = 2; wxFileExists(name) || wxDirExists(name); ++i) name = base + "-" + IntToString(i);
  return name;
}

// What one read could not take, told in one message after it.
struct ToolDBReadReport {
  wxString listPath;
  wxString recordPath;
  // A file refused whole.
  std::vector<wxString> refusals;
  std::vector<wxString> missingPictures;
  std::vector<wxString> undecodablePictures;
  // Lines of the list that name no file: not text, or cut short.
  std::vector<wxString> brokenListLines;
  bool listEmpty = false;
  wxString listKeptAs;
  // "line 9 (too few fields)".
  std::vector<wxString> leftOutRecords;
  // "'Packer' (line 7)".
  std::vector<wxString> picturesPastList;
  size_t pictureCount = 0;
  bool recordsEmpty = false;
  wxString recordsKeptAs;

  wxString Text() const {
    std::vector<wxString> parts = refusals;
    std::vector<wxString> pictures;
    for (const wxString& file : missingPictures) pictures.push_back(Quoted(file) + " (missing)");
    for (const wxString& file : undecodablePictures)
      pictures.push_back(Quoted(file) + " (not a PNG picture that can be read)");
    for (const wxString& line : brokenListLines) pictures.push_back(line);
    if (!pictures.empty())
      parts.push_back("The picture list " + Quoted(listPath) +
                      " names pictures that could not be read: " + NameList(pictures) +
                      ". Each keeps its place, so every other tool keeps its own picture; the "
                      "tools that use one of them show no picture until its file is put back.");
    if (!listKeptAs.empty())
      parts.push_back(
          "The next change to the pictures writes the picture list anew; the list "
          "as it is now is first kept as " +
          Quoted(listKeptAs) + ".");
    if (listEmpty) parts.push_back("The picture list " + Quoted(listPath) + " is empty.");
    if (!leftOutRecords.empty())
      parts.push_back(
          wxString::Format("The tool database %s holds %s that %s not a whole tool record and "
                           "made no tool: %s.",
                           Quoted(recordPath),
                           leftOutRecords.size() == 1
                               ? wxString("a line")
                               : IntToString(static_cast<long>(leftOutRecords.size())) + " lines",
                           leftOutRecords.size() == 1 ? "is" : "are", NameList(leftOutRecords)));
    if (!picturesPastList.empty())
      parts.push_back(wxString::Format(
          "%s %s a picture the picture list does not have (it names %s) and %s no picture: %s.",
          picturesPastList.size() == 1 ? "A tool" : "Tools",
          picturesPastList.size() == 1 ? "names" : "name",
          IntToString(static_cast<long>(pictureCount)),
          picturesPastList.size() == 1 ? "shows" : "show", NameList(picturesPastList)));
    if (!recordsKeptAs.empty())
      parts.push_back(
          "The next change to the tool database writes the file without "
          "these; the file as it is now is first kept as " +
          Quoted(recordsKeptAs) + ".");
    if (recordsEmpty) parts.push_back("The tool database " + Quoted(recordPath) + " is empty.");
    wxString text;
    for (const wxString& part : parts) text += (text.empty() ? "" : "\n\n") + part;
    return text;
  }
};

}  // namespace

bool Project::LoadToolDB(const wxString& imageListPath, const wxString& dbPath) {
  bool readBoth = true;
  toolPictures.clear();
  toolPictureIds.clear();
  unreadToolPictures.clear();
  damagedToolFiles.clear();
  ToolDBReadReport report;
  report.listPath = imageListPath;
  report.recordPath = dbPath;
  // A file named on many lines is read once; its pictures share the image
  // (a picture replaced later gets an image of its own). A file of the same
  // bytes as one of the last read shares that read's image.
  std::map<wxString, wxImage> decoded;
  // The bytes of each file that did not decode, shared by its places.
  std::map<wxString, std::shared_ptr<const std::string>> undecodable;
  std::unordered_map<std::string, wxImage>& lastRead = LastReadPictures();
  std::unordered_map<std::string, wxImage> readNow;
  // Where the writer puts each position's picture: a line naming that very
  // file is what the file holds, so a write that keeps the picture there
  // leaves the file alone.
  const wxString folder = RuntimePath("./ToolDB");
  std::vector<StoredToolPicture> storedNow;
  bool tooManyPictures = false;
  bool listHasLines = false;
  bool listDamaged = false;
  const TextRead listRead =
      ReadNumberedLines(imageListPath, [&](const wxString& line, size_t number, bool cut) {
        wxString picturePath = Trimmed(line);
        if (picturePath.empty()) return true;
        listHasLines = true;
        if (toolPictures.size() == kMaxToolPictures) {
          tooManyPictures = true;
          return false;
        }
        const int id = NewID();
        const wxString ownFile =
            folder + "/" + IntToString(static_cast<long>(toolPictures.size())) + ".png";
        StoredToolPicture stored;
        // A line that names no file keeps its place as a missing picture: the
        // pictures after it keep theirs.
        if (cut || !IsPlainText(picturePath)) {
          listDamaged = true;
          report.brokenListLines.push_back(
              wxString::Format("line %s (%s)", IntToString(static_cast<long>(number)),
                               cut ? "cut short at the end of the file" : "not a file name"));
          toolPictures.push_back(wxImage());
          toolPictureIds.push_back(id);
          unreadToolPictures[id] = UnreadToolPicture();
          storedNow.push_back(stored);
          return true;
        }
        // The folder may differ in letter case from the name the list gives.
        if (!wxFileExists(picturePath)) picturePath = RuntimePath(picturePath);
        if (!wxFileExists(picturePath)) {
          report.missingPictures.push_back(Trimmed(line));
          toolPictures.push_back(wxImage());
          toolPictureIds.push_back(id);
          unreadToolPictures[id] = UnreadToolPicture();
          // The writer leaves its number without a file while it stays here.
          if (SamePath(picturePath, ownFile) && !StampFile(ownFile, stored)) stored.unreadId = id;
          storedNow.push_back(stored.unreadId == id ? stored : StoredToolPicture());
          return true;
        }
        // Stamped before it is read: a file changed meanwhile is seen as changed.
        StoredToolPicture named;
        const bool atItsPlace = StampFile(ownFile, stored) && StampFile(picturePath, named) &&
                                named.device == stored.device && named.inode == stored.inode;
        auto known = decoded.find(picturePath);
        if (known == decoded.end()) {
          wxImage picture;
          std::string bytes;
          if (ReadPictureBytes(picturePath, bytes)) {
            auto same = readNow.find(bytes);
            if (same == readNow.end()) {
              const auto earlier = lastRead.find(bytes);
              picture = earlier != lastRead.end() ? earlier->second : DecodePicture(bytes);
              if (picture.IsOk())
                readNow.emplace(std::move(bytes), picture);
              else
                undecodable[picturePath] = std::make_shared<const std::string>(std::move(bytes));
            } else {
              picture = same->second;
            }
          }
          known = decoded.emplace(picturePath, picture).first;
        }
        toolPictures.push_back(known->second);
        toolPictureIds.push_back(id);
        if (!known->second.IsOk()) {
          // Kept as it is: never written over with a blank picture, and moved
          // whole when an earlier picture is deleted.
          report.undecodablePictures.push_back(Trimmed(line));
          // A file that could not be read at all moves as a missing one.
          UnreadToolPicture unread;
          const auto bytes = undecodable.find(picturePath);
          unread.missing = bytes == undecodable.end();
          if (!unread.missing) unread.bytes = bytes->second;
          unreadToolPictures[id] = std::move(unread);
          if (atItsPlace) stored.unreadId = id;
        } else if (atItsPlace) {
          stored.picture = known->second;
        }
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
    toolPictures.clear();
    toolPictureIds.clear();
    storedToolPictures.clear();
    unreadToolPictures.clear();
    report = ToolDBReadReport();
    report.listPath = imageListPath;
    report.recordPath = dbPath;
    report.refusals.push_back(
        wxString::Format("Can not read the picture list '%s': it names more than %s pictures.",
                         imageListPath, IntToString(static_cast<long>(kMaxToolPictures))));
    listDamaged = true;
  }
  if (listRead == TextRead::LineTooLong) listDamaged = true;
  if (listRead == TextRead::Read && !listHasLines) report.listEmpty = true;
  if (listRead != TextRead::Read || tooManyPictures) readBoth = false;
  if (toolPictures.empty()) {
    toolPictures.push_back(BlankToolImage());
    toolPictureIds.push_back(NewID());
    // No list says what "0.png" holds: it may be a picture of the user's
    // whose list was lost. A write that keeps the blank there leaves it.
    StoredToolPicture first;
    if (StampFile(folder + "/0.png", first)) {
      first.picture = toolPictures[0];
      storedToolPictures.assign(1, first);
    }
  }
  if (listDamaged) {
    report.listKeptAs = DamagedCopyName(imageListPath);
    damagedToolFiles.push_back({imageListPath, report.listKeptAs});
  }

  tools.clear();
  bool tooManyTools = false;
  bool recordsHaveLines = false;
  report.pictureCount = toolPictures.size();
  const TextRead recordsRead =
      ReadNumberedLines(dbPath, [&](const wxString& line, size_t number, bool cut) {
        const wxString record = Trimmed(line);
        if (record.empty()) return true;
        recordsHaveLines = true;
        // A file cut in its header lost every record after it.
        if (record[0] == '#' && !cut) return true;
        if (tools.size() == kMaxTools) {
          tooManyTools = true;
          return false;
        }
        std::vector<wxString> fields = SplitFields(record, ';');
        for (wxString& field : fields) field.Trim(true).Trim(false);
        // A line cut where the file ended may look whole: its last number
        // may have lost digits.
        const wxString fault =
            cut ? wxString("cut short at the end of the file") : RecordFault(fields);
        if (!fault.empty()) {
          report.leftOutRecords.push_back(
              wxString::Format("line %s (%s)", IntToString(static_cast<long>(number)), fault));
          return true;
        }
        Tool tool;
        tool.number = StringToInt(fields[0]);
        tool.name = fields[1];
        const int pictureIndex = StringToInt(fields[2]);
        if (pictureIndex >= 0 && pictureIndex < static_cast<int>(toolPictures.size())) {
          tool.pictureIndex = pictureIndex;
          tool.picture = toolPictures[pictureIndex];
          tool.pictureId = toolPictureIds[pictureIndex];
        } else {
          // No picture of another tool: none, with an id no picture has, so
          // the next write stores -1.
          if (pictureIndex != Tool::kNoPicture)
            report.picturesPastList.push_back(wxString::Format(
                "%s (line %s, picture %s)", Quoted(tool.name),
                IntToString(static_cast<long>(number)), IntToString(pictureIndex)));
          tool.pictureIndex = Tool::kNoPicture;
          tool.pictureId = Tool::kNoPicture;
          tool.picture = wxImage();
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
  bool recordsDamaged = !report.leftOutRecords.empty() || !report.picturesPastList.empty() ||
                        recordsRead == TextRead::LineTooLong;
  if (tooManyTools) {
    report.refusals.push_back(
        wxString::Format("Can not read the tool database '%s': it holds more than %s tools.",
                         dbPath, IntToString(static_cast<long>(kMaxTools))));
    tools.clear();
    report.leftOutRecords.clear();
    report.picturesPastList.clear();
    recordsDamaged = true;
  }
  if (recordsRead == TextRead::Read && !recordsHaveLines) report.recordsEmpty = true;
  if (recordsDamaged) {
    report.recordsKeptAs = DamagedCopyName(dbPath);
    damagedToolFiles.push_back({dbPath, report.recordsKeptAs});
  }
  const wxString told = report.Text();
  if (!told.empty()) BasicUI::ShowError(told);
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
  Staged files;
  std::vector<StoredToolPicture> stored;
  // Positions of the picture files written or removed.
  std::vector<std::pair<size_t, wxString>> written;
  // Picture files changed on disk since this project read or wrote them,
  // which this write would replace.
  std::vector<wxString> changedOnDisk;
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
      const StoredToolPicture known =
          i < storedToolPictures.size() ? storedToolPictures[i] : StoredToolPicture();
      StoredToolPicture now;
      StampFile(file, now);
      const bool changed = known.state != FileState::Unknown && !SameFile(now, known);
      const auto unread = toolPictures[i].IsOk() ? unreadToolPictures.end()
                                                 : unreadToolPictures.find(toolPictureIds[i]);
      const bool placeholder = unread != unreadToolPictures.end();
      // What the file stands for is still there: a picture the read could
      // not take at its own number, or this very picture, written or read
      // here. A file changed on disk meanwhile stays as the other program
      // left it; the next read shows it.
      // A missing picture read from a line that named another file leaves
      // whatever this number holds: no file the database did not name is
      // removed.
      const bool inPlace =
          placeholder ? known.unreadId == toolPictureIds[i] ||
                            (unread->second.missing && known.state == FileState::Unknown)
                      : known.state == FileState::Present && known.unreadId < 0 &&
                            known.picture.IsOk() && known.picture.IsSameAs(toolPictures[i]);
      if (inPlace) {
        stored[i] = known;
        continue;
      }
      if (changed) changedOnDisk.push_back(name);
      if (placeholder && unread->second.missing) {
        // Moved here by a deletion: this number has no file, as the picture
        // had none.
        stored[i].unreadId = toolPictureIds[i];
        written.emplace_back(i, file);
        if (now.state == FileState::Present) files.push_back({file, nullptr});
        continue;
      }
      if (placeholder) {
        const std::string& bytes = *unread->second.bytes;
        if (!StageBytes(bytes.data(), bytes.size(), file, files)) {
          ok = false;
          break;
        }
        stored[i].unreadId = toolPictureIds[i];
        written.emplace_back(i, file);
        continue;
      }
      wxImage image = toolPictures[i];
      // A picture that has no file behind it is stored blank rather than as
      // a file no reader can open.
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
  for (const StagedFile& file : files) {
    if (!ok) break;
    if (wxDirExists(file.target)) {
      BasicUI::ShowError(wxString::Format("Can not replace '%s': it is a folder.", file.target));
      ok = false;
    }
  }
  // Another program's picture is replaced only when the user says so.
  if (ok && !changedOnDisk.empty()) {
    const bool one = changedOnDisk.size() == 1;
    std::vector<wxString> quoted;
    for (const wxString& name : changedOnDisk) quoted.push_back(Quoted(name));
    ok = BasicUI::AskYesNo(wxString::Format(
        "%s %s changed on disk since the tool database was read. Replace %s with the %s the "
        "tool database holds?\n\nNo writes nothing now: your change stays in the program, and "
        "the next write asks again.",
        (one ? "The picture file " : "The picture files ") + NameList(quoted), one ? "was" : "were",
        one ? "it" : "them", one ? "picture" : "pictures"));
  }
  // A damaged list or record file is kept as it is before the first write
  // that replaces it.
  std::vector<size_t> keptNow;
  for (size_t d = 0; d < damagedToolFiles.size() && ok; ++d) {
    const DamagedToolFile& damaged = damagedToolFiles[d];
    bool replaced = false;
    for (const StagedFile& file : files) replaced = replaced || SamePath(file.target, damaged.path);
    if (!replaced) continue;
    keptNow.push_back(d);
    std::string bytes;
    if (!ReadPictureBytes(damaged.path, bytes) || FileHolds(damaged.keptAs, bytes)) continue;
    const bool kept = ReplaceFile(damaged.keptAs, [&bytes](wxFile& copy) {
                        return copy.Write(bytes.data(), bytes.size()) == bytes.size();
                      }) == ReplaceStatus::Replaced;
    if (!kept) ok = false;
  }
  // Files not committed are removed with their replacements.
  const bool committing = ok;
  if (ok) ok = CommitTogether(files);
  files.clear();
  if (committing && !ok && writePictures) {
    // A file put back is the one it was, but taking a second name for it
    // and renaming it back gave it a new change time: not another
    // program's change.
    for (const auto& entry : written) {
      const size_t position = entry.first;
      if (position >= storedToolPictures.size()) continue;
      StoredToolPicture& known = storedToolPictures[position];
      StoredToolPicture now;
      if (known.state == FileState::Present && StampFile(entry.second, now) &&
          now.device == known.device && now.inode == known.inode && now.size == known.size &&
          now.modified == known.modified)
        known.changed = now.changed;
    }
  }
  if (ok) {
    for (auto it = keptNow.rbegin(); it != keptNow.rend(); ++it)
      damagedToolFiles.erase(damagedToolFiles.begin() + *it);
  }
  if (ok && writePictures) {
    // What the files hold now; a file not stamped is written again next time.
    for (const auto& [position, file] : written) {
      const int unreadId = stored[position].unreadId;
      const bool present = StampFile(file, stored[position]);
      if (unreadId < 0 && !present) stored[position] = StoredToolPicture();
    }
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
