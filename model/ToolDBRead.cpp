// The tool database's reader: the picture list with its pictures, then the
// record file, each line read as the toolkit splits lines (LF, CR LF, CR).
#include <sys/stat.h>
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
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "BasicUI.h"
#include "Project.h"
#include "ToolDBFiles.h"
#include "function.h"

namespace tooldb {

const char* const kFolderInList = "./ToolDB/";
const char* const kRecordHeader = "#ID ;NAME ;BITMAP ;CENTER ;OD ;ID ;ZORDER";

wxString FileKey(const wxString& path) {
  wxFileName name(path);
  name.MakeAbsolute();
  name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
  return name.GetFullPath();
}

wxString PictureFolder() {
  wxFileName folder = wxFileName::DirName(RuntimePath("./ToolDB"));
  folder.MakeAbsolute();
  folder.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
  wxString path = folder.GetPath();
  return path;
}

wxString NumberedLine(long k) { return wxString(kFolderInList) + IntToString(k) + ".png"; }

wxString NumberedFile(const wxString& folder, long k) {
  return folder + "/" + IntToString(k) + ".png";
}

long NumberOfPictureFile(const wxString& file, const wxString& folder) {
  if (!file.StartsWith(folder + "/") || !file.EndsWith(".png")) return -1;
  const wxString number = file.Mid(folder.length() + 1, file.length() - folder.length() - 5);
  // As NumberedLine writes it: no sign, no leading zero.
  if (number.empty() || number.length() > 6 || (number.length() > 1 && number[0] == '0')) return -1;
  long k = 0;
  for (const wxUniChar c : number) {
    if (c < '0' || c > '9') return -1;
    k = k * 10 + static_cast<long>(c.GetValue() - '0');
  }
  return k;
}

bool ReadFileBytes(const wxString& path, std::string& bytes, uint64_t most) {
  wxLogNull quiet;
  wxFile file;
  if (!file.Open(path)) return false;
  const wxFileOffset length = file.Length();
  if (length < 0 || static_cast<uint64_t>(length) > most) return false;
  bytes.resize(static_cast<size_t>(length));
  return length == 0 || file.Read(&bytes[0], bytes.size()) == static_cast<ssize_t>(bytes.size());
}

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

}  // namespace tooldb

ToolFileStamp ToolFileStamp::Of(const wxString& path) {
  ToolFileStamp stamp;
  struct stat info;
  if (::stat(std::string(path.fn_str()).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    return stamp;
  stamp.present = true;
  stamp.device = info.st_dev;
  stamp.inode = info.st_ino;
  stamp.size = static_cast<uint64_t>(info.st_size);
  stamp.modified = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  stamp.changed = static_cast<int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
  return stamp;
}

bool ToolFileStamp::operator==(const ToolFileStamp& other) const {
  return present == other.present &&
         (!present || (device == other.device && inode == other.inode && size == other.size &&
                       modified == other.modified && changed == other.changed));
}

namespace {

using tooldb::kNamedInMessage;
using tooldb::NameList;

// The names of the record's fields, as the header gives them.
const char* const kRecordFields[] = {"#ID", "NAME", "BITMAP", "CENTER", "OD", "ID", "ZORDER"};
constexpr size_t kRecordFieldCount = 7;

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

// The pixels a PNG file's header gives, 0 when the bytes are no PNG (the
// decoder then refuses them).
uint64_t PngPixels(const std::string& bytes) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 ||
      bytes.compare(12, 4, "IHDR") != 0)
    return 0;
  auto number = [&bytes](size_t at) {
    uint64_t value = 0;
    for (size_t i = at; i < at + 4; ++i)
      value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
  };
  return number(16) * number(20);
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

// Reads a picture file, sharing the images of files of the same bytes: of
// this read (readNow) and of the last (LastReadPictures).
tooldb::PictureFile ReadPicture(const wxString& path,
                                std::unordered_map<std::string, wxImage>* readNow) {
  tooldb::PictureFile result;
  const ToolFileStamp stamp = ToolFileStamp::Of(path);
  if (!stamp.present) return result;
  if (stamp.size > Project::kMaxToolPictureBytes) {
    result.read = ToolPictureRead::TooLarge;
    result.tooLarge =
        wxString::Format("more than %s MB", IntToString(Project::kMaxToolPictureBytes >> 20));
    return result;
  }
  std::string bytes;
  result.read = ToolPictureRead::Unreadable;
  if (!tooldb::ReadFileBytes(path, bytes, Project::kMaxToolPictureBytes)) return result;
  if (PngPixels(bytes) > Project::kMaxToolPicturePixels) {
    result.read = ToolPictureRead::TooLarge;
    result.tooLarge = wxString::Format(
        "more than %s pixels", IntToString(static_cast<long>(Project::kMaxToolPicturePixels)));
    return result;
  }
  wxImage picture;
  const auto same =
      readNow ? readNow->find(bytes) : std::unordered_map<std::string, wxImage>::iterator();
  if (readNow && same != readNow->end()) {
    picture = same->second;
  } else {
    const auto& lastRead = LastReadPictures();
    const auto earlier = lastRead.find(bytes);
    picture = earlier != lastRead.end() ? earlier->second : DecodePicture(bytes);
    if (readNow && picture.IsOk()) readNow->emplace(std::move(bytes), picture);
  }
  if (!picture.IsOk()) return result;
  result.read = ToolPictureRead::Decoded;
  result.image = picture;
  return result;
}

// Text a name or a path may be: no control characters, nothing the
// decoder could not read. Noise read as text fails here.
bool IsPlainText(const wxString& text) {
  for (const wxUniChar c : text) {
    const wxUint32 code = c.GetValue();
    if ((IsControlCharacter(code) && code != '\t') || code == 0xFFFD) return false;
  }
  return true;
}

// A line that names no file, as the list keeps it: what could not be read
// becomes "?", so the line still says what it was and names no file there is.
wxString PlainLine(const wxString& text) {
  wxString plain;
  for (const wxUniChar c : text) {
    const wxUint32 code = c.GetValue();
    plain += (IsControlCharacter(code) && code != '\t') || code == 0xFFFD ? wxUniChar('?') : c;
  }
  return plain;
}

// How a field fails to be a number of the record: "" when it is one.
enum class NumberFault { None, NotANumber, OutOfRange };

// A whole field of digits after an optional sign that fits an int, as the
// writer writes positions, numbers and Z-orders.
NumberFault ReadWholeInteger(const wxString& field, int& value) {
  const wxScopedCharBuffer utf8 = field.utf8_str();
  const char* first = utf8.data();
  const char* const last = first + utf8.length();
  if (first != last && *first == '+') ++first;
  if (first == last || (*first != '-' && (*first < '0' || *first > '9')))
    return NumberFault::NotANumber;
  const auto result = std::from_chars(first, last, value);
  if (result.ptr != last) return NumberFault::NotANumber;
  if (result.ec == std::errc::result_out_of_range) return NumberFault::OutOfRange;
  return result.ec == std::errc() ? NumberFault::None : NumberFault::NotANumber;
}

// A whole field that is one finite decimal number, as the writer writes
// diameters ("%.14g"); one past the range of a double (1e400, or 1e-400,
// which would read as 0) is out of range.
NumberFault ReadWholeDecimal(const wxString& field, double& value) {
  const wxScopedCharBuffer utf8 = field.utf8_str();
  const char* first = utf8.data();
  const char* const last = first + utf8.length();
  if (first != last && *first == '+') ++first;
  if (first == last || (*first != '-' && *first != '.' && (*first < '0' || *first > '9')))
    return NumberFault::NotANumber;
  const auto result = std::from_chars(first, last, value, std::chars_format::general);
  if (result.ptr != last) return NumberFault::NotANumber;
  if (result.ec == std::errc::result_out_of_range) return NumberFault::OutOfRange;
  return result.ec == std::errc() && std::isfinite(value) ? NumberFault::None
                                                          : NumberFault::NotANumber;
}

wxString FaultText(NumberFault fault, size_t field) {
  return wxString::Format(fault == NumberFault::OutOfRange ? "the %s field is out of range"
                          : field == 4 || field == 5       ? "the %s field is not a number"
                                                           : "the %s field is not a whole number",
                          kRecordFields[field]);
}

// The record of a line's fields into tool; "" when they are a whole record,
// else why not.
wxString ReadRecord(const std::vector<wxString>& fields, Tool& tool) {
  if (fields.size() < kRecordFieldCount) return "too few fields";
  if (fields.size() > kRecordFieldCount) return "too many fields";
  if (!IsPlainText(fields[1])) return "the name is not text";
  int integers[3] = {0, 0, 0};
  const size_t integerFields[3] = {0, 2, 6};
  for (size_t i = 0; i < 3; ++i) {
    const NumberFault fault = ReadWholeInteger(fields[integerFields[i]], integers[i]);
    if (fault != NumberFault::None) return FaultText(fault, integerFields[i]);
  }
  double diameters[2] = {0, 0};
  for (size_t i = 0; i < 2; ++i) {
    const NumberFault fault = ReadWholeDecimal(fields[4 + i], diameters[i]);
    if (fault != NumberFault::None) return FaultText(fault, 4 + i);
  }
  tool.number = integers[0];
  tool.name = fields[1];
  tool.pictureIndex = integers[1];
  tool.centered = StringToBool(fields[3]);
  tool.outerDiameter = diameters[0];
  tool.innerDiameter = diameters[1];
  tool.zOrder = integers[2];
  return wxString();
}

// Reads the file's lines in order with their numbers (from 1, blank lines
// counted), telling of the last one whether the file ends without a line
// break after it. visit returns false to stop. content is a digest of the
// file's text, so a later read can tell the same content.
struct NumberedLinesRead {
  TextRead read;
  size_t content;
};
NumberedLinesRead ReadNumberedLines(
    const wxString& path,
    const std::function<bool(const wxString& line, size_t number, bool last)>& visit) {
  std::string utf8;
  const TextRead read = ReadTextUtf8(path, utf8);
  const size_t content = std::hash<std::string>()(utf8);
  if (read != TextRead::Read) return {read, content};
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
  return {read, content};
}

// What a report tells of one file, with a digest of the file's content; ""
// when it tells nothing. The name a damaged file is kept as is left out:
// each read chooses it anew.
wxString FileState(bool unopened, int error, size_t content, const wxString& refusal,
                   const std::vector<wxString>& items, bool empty, const wxString& keptAs) {
  if (!unopened && refusal.empty() && items.empty() && !empty && keptAs.empty()) return wxString();
  wxString state = wxString::Format("%d %d %zx %d %d\n", unopened ? 1 : 0, unopened ? error : 0,
                                    content, empty ? 1 : 0, keptAs.empty() ? 0 : 1) +
                   refusal;
  for (const wxString& item : items) state += "\n" + item;
  return state;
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

}  // namespace

namespace tooldb {

wxImage BlankPicture() {
  wxImage image(200, 200, false);
  image.Clear(255);
  return image;
}

PictureFile ReadPictureFile(const wxString& path) { return ReadPicture(path, nullptr); }

wxString WhyNoPicture(const PictureFile& read) {
  switch (read.read) {
    case ToolPictureRead::Missing:
      return "missing";
    case ToolPictureRead::Unreadable:
      return "not a PNG picture that can be read";
    case ToolPictureRead::TooLarge:
      return read.tooLarge + ", larger than a tool picture may be";
    default:
      return wxString();
  }
}

wxString ReadReport::Text(bool list, bool records) const {
  std::vector<wxString> parts;
  if (list && !listRefusal.empty()) parts.push_back(listRefusal);
  if (records && !recordsRefusal.empty()) parts.push_back(recordsRefusal);
  if (list && !pictures.empty())
    parts.push_back("The picture list " + Quoted(listPath) +
                    " names pictures that could not be read: " + NameList(pictures) +
                    ". Each keeps its place, so every other tool keeps its own picture; the "
                    "tools that use one of them show no picture until its file is put back.");
  if (list && !listKeptAs.empty())
    parts.push_back(
        "The next change to the pictures writes the picture list anew; the list "
        "as it is now is first kept as " +
        Quoted(listKeptAs) + ".");
  if (list && listEmpty) parts.push_back("The picture list " + Quoted(listPath) + " is empty.");
  if (records && !leftOutRecords.empty())
    parts.push_back(wxString::Format(
        "The tool database %s holds %s that %s not a whole tool record and made no tool: %s.",
        Quoted(recordPath),
        leftOutRecords.size() == 1
            ? wxString("a line")
            : IntToString(static_cast<long>(leftOutRecords.size())) + " lines",
        leftOutRecords.size() == 1 ? "is" : "are", NameList(leftOutRecords)));
  if (records && !picturesPastList.empty()) {
    const bool one = picturesPastList.size() == 1;
    parts.push_back(wxString::Format(
        "%s a picture the picture list does not have (it names %s) and %s no picture: %s. %s "
        "the number, so the picture shows again once the list names it.",
        one ? "A tool names" : "Tools name", IntToString(static_cast<long>(pictureCount)),
        one ? "shows" : "show", NameList(picturesPastList), one ? "It keeps" : "Each keeps"));
  }
  if (records && !recordsKeptAs.empty())
    parts.push_back(
        "The next change to the tool database writes the file without "
        "these; the file as it is now is first kept as " +
        Quoted(recordsKeptAs) + ".");
  if (records && recordsEmpty)
    parts.push_back("The tool database " + Quoted(recordPath) + " is empty.");
  wxString text;
  for (const wxString& part : parts) text += (text.empty() ? "" : "\n\n") + part;
  return text;
}

bool Read(Project& project, const wxString& imageListPath, const wxString& dbPath,
          ReadReport& report) {
  using Picture = ToolDBStore::Picture;
  ToolDBStore store;
  store.known = true;
  store.listPath = imageListPath;
  store.recordsPath = dbPath;
  report.listPath = imageListPath;
  report.recordPath = dbPath;
  std::vector<wxImage>& toolPictures = project.toolPictures;
  std::vector<int>& toolPictureIds = project.toolPictureIds;
  std::vector<Tool>& tools = project.tools;
  toolPictures.clear();
  toolPictureIds.clear();
  bool readBoth = true;

  // A file named on many lines is read once; its pictures share the image
  // (a picture replaced later gets an image of its own). A file of the same
  // bytes as one of the last read shares that read's image.
  std::map<wxString, PictureFile> byFile;
  std::unordered_map<std::string, wxImage> readNow;
  bool tooManyPictures = false;
  bool listHasLines = false;
  bool listDamaged = false;
  // Stamped before it is read: a file changed meanwhile is seen as changed.
  store.list = ToolFileStamp::Of(imageListPath);
  const NumberedLinesRead listLines = ReadNumberedLines(imageListPath, [&](const wxString& line,
                                                                           size_t number, bool) {
    const wxString picturePath = Trimmed(line);
    if (picturePath.empty()) return true;
    listHasLines = true;
    if (toolPictures.size() == Project::kMaxToolPictures) {
      tooManyPictures = true;
      return false;
    }
    Picture picture;
    picture.id = NewID();
    picture.line = picturePath;
    if (!IsPlainText(picturePath)) {
      // It keeps its place, so the pictures after it keep theirs.
      listDamaged = true;
      picture.read = ToolPictureRead::NoName;
      picture.line = PlainLine(picturePath);
      report.pictures.push_back(
          wxString::Format("line %s (not a file name)", IntToString(static_cast<long>(number))));
    } else {
      // The folder may differ in letter case from the name the list gives.
      wxString resolved = picturePath;
      if (!wxFileExists(resolved)) resolved = RuntimePath(picturePath);
      picture.file = FileKey(resolved);
      auto known = byFile.find(picture.file);
      if (known == byFile.end()) {
        store.pictureFiles[picture.file] = ToolFileStamp::Of(resolved);
        known = byFile.emplace(picture.file, ReadPicture(resolved, &readNow)).first;
      }
      picture.read = known->second.read;
      picture.image = known->second.image;
      if (picture.read != ToolPictureRead::Decoded)
        report.pictures.push_back(Quoted(picturePath) + " (" + WhyNoPicture(known->second) + ")");
    }
    toolPictures.push_back(picture.image);
    toolPictureIds.push_back(picture.id);
    store.pictures.push_back(picture);
    return true;
  });
  const TextRead listRead = listLines.read;
  if (listRead == TextRead::Unreadable) {
    report.listUnopened = true;
    report.listError = errno;
  }
  // Only this read's pictures are kept for the next: a file changed since
  // is decoded again, and a picture no longer listed is let go.
  LastReadPictures() = std::move(readNow);
  if (tooManyPictures) {
    toolPictures.clear();
    toolPictureIds.clear();
    store.pictures.clear();
    report.pictures.clear();
    report.listRefusal =
        wxString::Format("Can not read the picture list '%s': it names more than %s pictures.",
                         imageListPath, IntToString(static_cast<long>(Project::kMaxToolPictures)));
    listDamaged = true;
  }
  if (listRead == TextRead::LineTooLong) listDamaged = true;
  if (listRead == TextRead::Read && !listHasLines) report.listEmpty = true;
  if (listRead != TextRead::Read || tooManyPictures) readBoth = false;
  if (toolPictures.empty()) {
    // No list says what "0.png" holds: it may be a picture of the user's
    // whose list was lost. The blank picture has no file of its own.
    Picture blank;
    blank.id = NewID();
    blank.image = BlankPicture();
    blank.read = ToolPictureRead::Blank;
    toolPictures.push_back(blank.image);
    toolPictureIds.push_back(blank.id);
    store.pictures.push_back(blank);
  }
  if (listDamaged) {
    report.listKeptAs = DamagedCopyName(imageListPath);
    store.damaged.push_back({imageListPath, report.listKeptAs});
  }

  tools.clear();
  bool tooManyTools = false;
  bool recordsHaveLines = false;
  report.pictureCount = toolPictures.size();
  store.records = ToolFileStamp::Of(dbPath);
  const wxString header = tooldb::kRecordHeader;
  const NumberedLinesRead recordLines = ReadNumberedLines(dbPath, [&](const wxString& line,
                                                                      size_t number, bool last) {
    const wxString record = Trimmed(line);
    if (record.empty()) return true;
    recordsHaveLines = true;
    if (record[0] == '#') {
      // A file cut in its header lost every record after it.
      if (last && record != header && header.StartsWith(record))
        report.leftOutRecords.push_back(wxString::Format(
            "line %s (cut short at the end of the file)", IntToString(static_cast<long>(number))));
      return true;
    }
    if (tools.size() == Project::kMaxTools) {
      tooManyTools = true;
      return false;
    }
    std::vector<wxString> fields = SplitFields(record, ';');
    for (wxString& field : fields) field.Trim(true).Trim(false);
    Tool tool;
    const wxString fault = ReadRecord(fields, tool);
    if (!fault.empty()) {
      report.leftOutRecords.push_back(
          wxString::Format("line %s (%s)", IntToString(static_cast<long>(number)), fault));
      return true;
    }
    const int pictureIndex = tool.pictureIndex;
    if (pictureIndex >= 0 && pictureIndex < static_cast<int>(toolPictures.size())) {
      tool.picture = toolPictures[pictureIndex];
      tool.pictureId = toolPictureIds[pictureIndex];
    } else {
      // No picture of another tool: none, with the number kept, so a
      // list put back whole gives the tool its picture again.
      if (pictureIndex != Tool::kNoPicture)
        report.picturesPastList.push_back(
            wxString::Format("%s (line %s, picture %s)", Quoted(tool.name),
                             IntToString(static_cast<long>(number)), IntToString(pictureIndex)));
      tool.pictureId = Tool::kNoPicture;
      tool.picture = wxImage();
    }
    tools.push_back(tool);
    return true;
  });
  const TextRead recordsRead = recordLines.read;
  if (recordsRead == TextRead::Unreadable) {
    report.recordsUnopened = true;
    report.recordsError = errno;
  }
  bool recordsDamaged = !report.leftOutRecords.empty() || recordsRead == TextRead::LineTooLong;
  if (tooManyTools) {
    report.recordsRefusal =
        wxString::Format("Can not read the tool database '%s': it holds more than %s tools.",
                         dbPath, IntToString(static_cast<long>(Project::kMaxTools)));
    tools.clear();
    report.leftOutRecords.clear();
    report.picturesPastList.clear();
    recordsDamaged = true;
  }
  if (recordsRead == TextRead::Read && !recordsHaveLines) report.recordsEmpty = true;
  if (recordsDamaged) {
    report.recordsKeptAs = DamagedCopyName(dbPath);
    store.damaged.push_back({dbPath, report.recordsKeptAs});
  }
  for (const Tool& tool : tools) store.tools.push_back(RecordOf(tool, project));
  store.recordsText = RecordsText(project);
  project.toolDBStore = std::move(store);
  report.listState =
      FileState(report.listUnopened, report.listError, listLines.content, report.listRefusal,
                report.pictures, report.listEmpty, report.listKeptAs);
  std::vector<wxString> recordItems = report.leftOutRecords;
  if (!report.picturesPastList.empty())
    recordItems.push_back("past " + IntToString(static_cast<long>(report.pictureCount)));
  recordItems.insert(recordItems.end(), report.picturesPastList.begin(),
                     report.picturesPastList.end());
  report.recordsState =
      FileState(report.recordsUnopened, report.recordsError, recordLines.content,
                report.recordsRefusal, recordItems, report.recordsEmpty, report.recordsKeptAs);
  return readBoth && recordsRead == TextRead::Read && !tooManyTools;
}

void TellDamage(const ReadReport& report, const ToolDBStore& lastTold, ToolDBStore& fresh) {
  // A file whose state was told keeps the damaged copy's name told then.
  auto alreadyTold = [&fresh](const wxString& state, const ToolDBStore::Told& told,
                              const wxString& path) {
    if (state.empty() || state != told.state) return false;
    for (ToolDBStore::DamagedFile& damaged : fresh.damaged)
      if (damaged.path == path && !told.keptAs.empty()) damaged.keptAs = told.keptAs;
    return true;
  };
  const bool list = !alreadyTold(report.listState, lastTold.toldList, report.listPath);
  const bool records = !alreadyTold(report.recordsState, lastTold.toldRecords, report.recordPath);
  fresh.toldList =
      list ? ToolDBStore::Told{report.listState, report.listKeptAs} : lastTold.toldList;
  fresh.toldRecords =
      records ? ToolDBStore::Told{report.recordsState, report.recordsKeptAs} : lastTold.toldRecords;
  if (list && report.listUnopened)
    BasicUI::ShowSystemError(wxString::Format("can't open file '%s'", report.listPath),
                             report.listError);
  if (records && report.recordsUnopened)
    BasicUI::ShowSystemError(wxString::Format("can't open file '%s'", report.recordPath),
                             report.recordsError);
  const wxString text = report.Text(list, records);
  if (!text.empty()) BasicUI::ShowError(text);
}

ToolDBStore::Record RecordOf(const Tool& tool, const Project& project) {
  ToolDBStore::Record record;
  record.id = tool.id;
  record.name = tool.name;
  const int position = tool.pictureId >= 0 ? project.FindPictureById(tool.pictureId) : -1;
  record.pictureId = position >= 0 ? tool.pictureId : -1;
  record.pictureNumber = position >= 0 ? position : tool.pictureIndex;
  record.centered = tool.centered;
  record.outerDiameter = DoubleToString(tool.outerDiameter);
  record.innerDiameter = DoubleToString(tool.innerDiameter);
  record.zOrder = tool.zOrder;
  return record;
}

bool SameRecord(const ToolDBStore::Record& a, const ToolDBStore::Record& b) {
  return a.name == b.name && a.pictureId == b.pictureId &&
         (a.pictureId >= 0 || a.pictureNumber == b.pictureNumber) && a.centered == b.centered &&
         a.outerDiameter == b.outerDiameter && a.innerDiameter == b.innerDiameter &&
         a.zOrder == b.zOrder;
}

wxString RecordsText(const Project& project) {
  wxString text = wxString(kRecordHeader) + "\n";
  for (size_t i = 0; i < project.tools.size(); ++i) {
    const Tool& tool = project.tools[i];
    // The position of the picture with the tool's id; a tool whose id no
    // picture has keeps the number it holds (none, or one past the list).
    const int found = tool.pictureId >= 0 ? project.FindPictureById(tool.pictureId) : -1;
    const int picture = found >= 0 ? found : tool.pictureIndex;
    // A ";" or line break in a name would split the record on reading.
    text += IntToString(static_cast<long>(i)) + ";" + ReplaceSeparators(tool.name, ";\r\n") + ";" +
            IntToString(picture) + ";" + BoolToString(tool.centered) + ";" +
            DoubleToString(tool.outerDiameter) + ";" + DoubleToString(tool.innerDiameter) + ";" +
            IntToString(tool.zOrder) + "\n";
  }
  return text;
}

bool SamePicture(const wxImage& a, const wxImage& b) {
  if (a.IsSameAs(b)) return true;
  if (!a.IsOk() || !b.IsOk()) return !a.IsOk() && !b.IsOk();
  if (a.GetSize() != b.GetSize() || a.HasAlpha() != b.HasAlpha()) return false;
  const size_t pixels = static_cast<size_t>(a.GetWidth()) * a.GetHeight();
  if (std::memcmp(a.GetData(), b.GetData(), pixels * 3) != 0) return false;
  return !a.HasAlpha() || std::memcmp(a.GetAlpha(), b.GetAlpha(), pixels) == 0;
}

}  // namespace tooldb

bool Project::LoadToolDB(const wxString& imageListPath, const wxString& dbPath) {
  tooldb::ReadReport report;
  const bool whole = tooldb::Read(*this, imageListPath, dbPath, report);
  tooldb::TellDamage(report, ToolDBStore(), toolDBStore);
  return whole;
}

size_t Project::ToolPicturesDecoded() { return picturesDecoded; }
