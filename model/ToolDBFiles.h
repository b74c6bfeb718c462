// What the tool database's reader, writer and steps share: the names of
// its files, the picture reader with its bounds, the records as text, and
// the read the writer repeats when another program changed the files. Not
// one of the program's helpers: only the tool database's sources include it.
#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ToolDBStore.h"

class Project;
class Tool;

namespace tooldb {

// The folder every list the writer makes names, whatever path it is given.
extern const char* const kFolderInList;
extern const char* const kRecordHeader;
// How many files or lines one message names before it counts the rest.
constexpr size_t kNamedInMessage = 10;

// The absolute path of a file, "./x" and "x//y" made plain, so two ways of
// writing one path give one text. The file need not exist.
wxString FileKey(const wxString& path);
// The folder the program's pictures go to, as FileKey gives it (found in
// any letter case).
wxString PictureFolder();
// The line and the file of the numbered picture k.
wxString NumberedLine(long k);
wxString NumberedFile(const wxString& folder, long k);
// k when file (as FileKey gives it) is the folder's "<k>.png", else -1.
long NumberOfPictureFile(const wxString& file, const wxString& folder);

// The whole file, of at most most bytes; false when it cannot be read or
// holds more.
bool ReadFileBytes(const wxString& path, std::string& bytes,
                   uint64_t most = static_cast<uint64_t>(-1));

// "'a', 'b' and 'c'", naming at most kNamedInMessage and counting the rest.
wxString NameList(const std::vector<wxString>& names);

// The white picture of a database without pictures, and of a picture
// without pixels when it is written, so none shows undefined pixels.
wxImage BlankPicture();

// The PNG picture at path, read within the bounds of a tool picture:
// Decoded with the image, or why not (Missing, Unreadable, TooLarge).
// Bytes of a file the last read decoded share that read's image.
struct PictureFile {
  ToolPictureRead read = ToolPictureRead::Missing;
  wxImage image;
  // For TooLarge: what passes the bound.
  wxString tooLarge;
};
PictureFile ReadPictureFile(const wxString& path);

// Why a picture file gives no picture: "missing", "not a PNG picture that
// can be read", "more than 128 MB, larger than a tool picture may be".
wxString WhyNoPicture(const PictureFile& read);

// What one read could not take, told in one message after it.
struct ReadReport {
  wxString listPath;
  wxString recordPath;
  // A file that could not be opened, with the system's error.
  bool listUnopened = false;
  int listError = 0;
  bool recordsUnopened = false;
  int recordsError = 0;
  // A file refused whole.
  wxString listRefusal;
  wxString recordsRefusal;
  // The lines of the list that give no picture, each with why.
  std::vector<wxString> pictures;
  bool listEmpty = false;
  wxString listKeptAs;
  // "line 9 (too few fields)".
  std::vector<wxString> leftOutRecords;
  // "'Packer' (line 7, picture 12)".
  std::vector<wxString> picturesPastList;
  size_t pictureCount = 0;
  bool recordsEmpty = false;
  wxString recordsKeptAs;
  // What the report tells of each file, with the file's content: "" when
  // it tells nothing. Two reads of a file in one state give one text.
  wxString listState;
  wxString recordsState;

  // The message of the files chosen (without the system's errors).
  wxString Text(bool list = true, bool records = true) const;
};

// Tells what the read could not take of its files, but nothing of a file
// in the state the last message (lastTold) covered: then fresh, the read's
// store, keeps that file's damaged copy under the name that message gave.
// fresh then remembers what was told.
void TellDamage(const ReadReport& report, const ToolDBStore& lastTold, ToolDBStore& fresh);

// Reads both files into the project's tools, pictures and store, as
// Project::LoadToolDB does, telling nothing: the report says what to tell.
// False when a file could not be read or was refused.
bool Read(Project& project, const wxString& listPath, const wxString& recordsPath,
          ReadReport& report);

// Every tool whose picture id is in the list shows that picture where it is
// now; a tool whose id no picture has keeps what it has (none, or a number
// past the list).
void FollowPictures(Project& project);

// The record of a tool as the store keeps it, its picture found by id in
// the project's pictures.
ToolDBStore::Record RecordOf(const Tool& tool, const Project& project);
bool SameRecord(const ToolDBStore::Record& a, const ToolDBStore::Record& b);
// The record file's text (without the final CR LF WriteTextFile adds).
wxString RecordsText(const Project& project);
// The same pixels (and alpha); two images without pixels are the same.
bool SamePicture(const wxImage& a, const wxImage& b);

// Makes the changes of mine since its store's read or write (tools added,
// changed and deleted, by name; pictures added, changed and deleted) on top
// of theirs, a fresh read of the files another program changed since; the
// ids of mine go to the tools and pictures they match. Returns, naming the
// files, what collides with the other program's change: a thing both
// changed, or one the other took away. With force, the change of mine
// wins there, and nothing is returned.
std::vector<wxString> Merge(const Project& mine, Project& theirs, bool force);

}  // namespace tooldb
