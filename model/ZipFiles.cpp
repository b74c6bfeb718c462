#include "ZipFiles.h"

#include <sys/statvfs.h>
#include <wx/filefn.h>

#include <string>

#include "BasicUI.h"
#include "HelperInternals.h"
#include "TextHelpers.h"

namespace {

std::string Native(const wxString& path) { return std::string(path.fn_str()); }

// Counts the folders the name goes down and up, part by part; it may never
// rise above where it starts.
template <typename Char>
bool StaysBelow(const Char* name, size_t length) {
  if (length == 0 || name[0] == '/') return false;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i <= length; ++i) {
    if (i < length && name[i] != '/') continue;
    const size_t size = i - start;
    if (size == 2 && name[start] == '.' && name[start + 1] == '.')
      --depth;
    else if (size > 0 && !(size == 1 && name[start] == '.'))
      ++depth;
    if (depth < 0) return false;
    start = i + 1;
  }
  return true;
}

// The bytes with every valid UTF-8 character that is no control character
// as it is, and every other byte as \xNN.
wxString Escaped(const std::string& stored) {
  wxString text;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(stored.data());
  const unsigned char* const end = p + stored.size();
  while (p < end) {
    unsigned code = 0;
    const size_t sequence = internals::Utf8Sequence(p, end, code);
    if (sequence > 0 && !IsControlCharacter(code)) {
      text += wxUniChar(code);
      p += sequence;
    } else {
      text += wxString::Format("\\x%02X", static_cast<unsigned>(*p));
      ++p;
    }
  }
  return text;
}

}  // namespace

bool ZipEntryNameText(const std::string& stored, bool utf8, wxString& text) {
  text.clear();
  bool decoded = false;
  // A NUL would end the name early for the system's converter.
  if (!stored.empty() && stored.find('\0') == std::string::npos) {
    if (!utf8) {
      text = wxString(stored.c_str(), wxConvLocal);
      decoded = !text.empty();
    }
    if (!decoded) decoded = internals::DecodeUtf8(stored.data(), stored.size(), text);
  }
  if (decoded) {
    bool control = false;
    for (const wxUniChar c : text) control = control || IsControlCharacter(c.GetValue());
    if (!control) return true;
  }
  text = Escaped(stored);
  return false;
}

bool IsSafeEntryName(const wxString& name) { return StaysBelow(name.wx_str(), name.length()); }

bool IsSafeEntryName(const std::string& name) { return StaysBelow(name.data(), name.size()); }

bool FitsOnDisk(const wxString& archivePath, const wxString& folder, uint64_t bytes,
                wxString* refusal) {
  // The folder may not exist yet: its nearest existing parent tells.
  wxString existing = folder;
  while (!existing.empty() && !wxDirExists(existing)) existing = wxPathOnly(existing);
  if (existing.empty()) existing = ".";
  // The space an unprivileged writer may use, as the toolkit's own check
  // counts it.
  struct statvfs info;
  if (::statvfs(Native(existing).c_str(), &info) != 0) return true;
  const uint64_t freeSpace = static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
  if (bytes <= freeSpace) return true;
  const wxString needed = wxString::Format("%llu", static_cast<unsigned long long>(bytes));
  if (refusal)
    *refusal =
        "it needs " + needed + " bytes unpacked, more than the free space of '" + folder + "'";
  else
    BasicUI::ShowError(wxString::Format(
        "Can not unpack '%s': it needs %s bytes, more than the free space of '%s'.", archivePath,
        needed, folder));
  return false;
}

bool ZipEntryOutOfProportion(uint64_t size, uint64_t compressedSize) {
  // Deflate packs a long run of one byte about a thousand to one; an entry
  // that unpacks to more than that, past a few megabytes, is built to fill
  // the disk.
  constexpr uint64_t kBombRatio = 1000;
  constexpr uint64_t kBombFloor = 8 << 20;
  return size > kBombFloor && size / kBombRatio > compressedSize;
}
