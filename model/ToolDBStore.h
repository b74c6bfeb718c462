// What the project remembers of the tool database's files in ./ToolDB: the
// records, pictures and list as it last read or wrote them, and each file's
// identity then. ./ToolDB is shared: a second copy of the program, or a
// person with a text editor, may change it while the program runs. A write
// compares every file it would replace with what it remembers, and where
// another writer changed one it reads the folder afresh and makes the
// user's changes on top of what it finds, or asks.
#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <cstdint>
#include <map>
#include <vector>

// What Project::SaveToolDB writes (the numbers are the modes of old).
enum class ToolDBWrite { All = 0, Pictures = 1, Records = 2 };

// A file's identity and dates. The change time, which no program can set,
// tells a file rewritten in place with its size and modification time kept.
struct ToolFileStamp {
  bool present = false;
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t modified = 0;  // nanoseconds
  int64_t changed = 0;   // nanoseconds

  static ToolFileStamp Of(const wxString& path);
  bool operator==(const ToolFileStamp& other) const;
  bool operator!=(const ToolFileStamp& other) const { return !(*this == other); }
};

// How a picture of the list was read.
enum class ToolPictureRead {
  Decoded,
  // No file of the name the line gives.
  Missing,
  // A file that could not be read or does not decode as PNG.
  Unreadable,
  // A file past the bounds of a tool picture, not read.
  TooLarge,
  // A line that is no file name (not text).
  NoName,
  // No picture list: the one blank picture, which has no file.
  Blank
};

struct ToolDBStore {
  struct Picture {
    int id = -1;
    // Shared with the picture in Project::toolPictures while it is not
    // replaced: a picture changed since is another image.
    wxImage image;
    // Its line of the list, and the file the line names (absolute; empty
    // for a line that names none).
    wxString line;
    wxString file;
    ToolPictureRead read = ToolPictureRead::Decoded;
  };
  struct Record {
    int id = -1;
    wxString name;
    // The picture's id, or -1 where the record's BITMAP field names no
    // picture of the list: then the number it holds (-1, or a number past
    // the list, kept as it was).
    int pictureId = -1;
    int pictureNumber = -1;
    bool centered = false;
    // As the record file holds them.
    wxString outerDiameter;
    wxString innerDiameter;
    int zOrder = 0;
  };
  // A record file or picture list read with lines it could not take: kept as
  // keptAs before a write first replaces it.
  struct DamagedFile {
    wxString path;
    wxString keptAs;
  };

  // False until the database is read or written whole: a project that
  // never read it writes as the only writer.
  bool known = false;
  wxString listPath;
  wxString recordsPath;
  ToolFileStamp list;
  ToolFileStamp records;
  // Every picture file read or written, by absolute path.
  std::map<wxString, ToolFileStamp> pictureFiles;
  std::vector<Picture> pictures;
  std::vector<Record> tools;
  // The record file's text for those records (without the final CR LF).
  wxString recordsText;
  // A write failed or was refused since: the changes it would have made
  // are kept in the project, to be told before a reset drops them.
  bool unsaved = false;
  std::vector<DamagedFile> damaged;
  // What the last message about the list's or the record file's damage
  // covered: the file's state as the read gave it, and where the message
  // said the file is kept. A fresh read finding the same state tells
  // nothing again.
  struct Told {
    wxString state;
    wxString keptAs;
  };
  Told toldList;
  Told toldRecords;
};

// The pictures and the pictures of the tools at one moment, put back by
// Project::PutBackToolPictures (the picture list's Cancel).
struct ToolPicturesSnapshot {
  struct ToolPicture {
    int toolId;
    int index;
    int pictureId;
    wxImage picture;
  };
  bool taken = false;
  std::vector<wxImage> pictures;
  std::vector<int> ids;
  std::vector<ToolPicture> tools;
};
