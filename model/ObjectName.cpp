#include "ObjectName.h"

#include "DelimitedTable.h"
#include "ExportedTable.h"
#include "ProjectUnpacker.h"
#include "function.h"

namespace {

// The longest text IntToString writes of an int.
constexpr size_t kMaxIntText = 11;
constexpr size_t kLineEnd = 2;

// Every line a save writes with names at the bound is read back whole: the
// longest line of each file that holds names, beside its reader's bound.
// The index files: "<id>|<name>|<x>|<y>" is the longest (well.ini; the
// others hold one name and at most a date).
static_assert(kMaxIntText + 1 + kMaxNameBytes + 2 * (1 + kMaxNumberText) + kLineEnd <= kMaxTextLine,
              "a well.ini record with a name at the bound must be read back");
// A completion file: "#<well>", "#<package>", and the item lines
// "<item>\t,<tool>\t,<top>\t,<bottom>".
static_assert(2 * kMaxNameBytes + 3 * 2 + 2 * kMaxNumberText + kLineEnd <= kMaxTextLine,
              "a completion item line with names at the bound must be read back");
// The tool database: "<number>;<name>;<picture>;FALSE;<od>;<id>;<z-order>".
static_assert(3 * kMaxIntText + kMaxNameBytes + sizeof("FALSE") + 2 * kMaxNumberText + 6 +
                      kLineEnd <=
                  kMaxTextLine,
              "a tool record with a name at the bound must be read back");
// A template file names curves: "Track<n>.Area<m>.CurveRight=<curve name>" is
// its longest such line.
static_assert(sizeof("Track.Area.CurveRight=") + 2 * kMaxIntText + kMaxNameBytes + kLineEnd <=
                  kMaxTextLine,
              "a template line with a curve name at the bound must be read back");
// The tables the imports read back from the exports (a wells header row
// "<name>, <x>, <y>", completion lines, the well-tops table) are read with no
// bound on a line, only on the file (DelimitedText::kMaxFileBytes): the
// well-tops table holds a cell per well on each line. A field of the most
// wells a project holds, named as fields name them (a few dozen characters),
// with a dozen zones at the longest depths, is imported back, and so is its
// wells header; each export asks before it writes a larger table (names at
// the bound make one).
static_assert(ProjectUnpacker::kMaxObjects * (2 + 4 * 40) +
                      12 * ProjectUnpacker::kMaxObjects * (2 + kMaxNumberText) <=
                  DelimitedText::kMaxFileBytes,
              "the well tops of the largest field must be imported back");
static_assert(sizeof("#WELLNAME, X-COORD, Y-COORD") +
                      ProjectUnpacker::kMaxObjects *
                          (4 * 40 + 2 * (2 + kMaxNumberText) + kLineEnd) <=
                  DelimitedText::kMaxFileBytes,
              "the wells header of the largest field must be imported back");

struct Separator {
  wxUniChar character;
  const char* file;
};

// The files that split at each character; a name written there is read
// back cut in two.
constexpr const char* kIndexFiles = "the project's index files separate their fields with";
constexpr const char* kWellTops = "the well-tops table separates its fields with";
constexpr const char* kCompletionFile = "the completion file separates its fields with";
constexpr const char* kToolDatabase = "the tool database separates its fields with";

std::vector<Separator> SeparatorsOf(NameKind kind) {
  switch (kind) {
    case NameKind::Well:
      return {{'|', kIndexFiles}, {',', kWellTops}};
    case NameKind::Log:
    case NameKind::Package:
    case NameKind::Template:
      return {{'|', kIndexFiles}};
    case NameKind::Zone:
      return {{',', kWellTops}};
    case NameKind::CompletionItem:
      return {{',', kCompletionFile}};
    case NameKind::Tool:
      return {{';', kToolDatabase}, {',', kCompletionFile}};
  }
  return {};
}

wxString KindLabel(NameKind kind) {
  switch (kind) {
    case NameKind::Well:
      return "Well name";
    case NameKind::Log:
      return "Log name";
    case NameKind::Package:
      return "Completion package name";
    case NameKind::Template:
      return "Template name";
    case NameKind::Zone:
      return "Zone name";
    case NameKind::CompletionItem:
      return "Item name";
    case NameKind::Tool:
      return "Tool name";
  }
  return "Name";
}

// A build whose strings hold UTF-16 keeps a character past U+FFFF as two
// units: a cut after the first would leave half a character.
bool IsLeadingSurrogate(wxUniChar c) {
  const wxUint32 code = c.GetValue();
  return code >= 0xD800 && code <= 0xDBFF;
}

bool IsTrailingSurrogate(wxUniChar c) {
  const wxUint32 code = c.GetValue();
  return code >= 0xDC00 && code <= 0xDFFF;
}

// The text's first units, one fewer where the last would be half a character.
wxString StartOf(const wxString& text, size_t units) {
  if (text.length() <= units) return text;
  if (units > 0 && IsLeadingSurrogate(text[units - 1])) --units;
  return text.Left(units);
}

// The text's last units, one fewer where the first would be half a character.
wxString EndOf(const wxString& text, size_t units) {
  if (text.length() <= units) return text;
  size_t start = text.length() - units;
  if (units > 0 && IsTrailingSurrogate(text[start])) ++start;
  return text.Mid(start);
}

}  // namespace

wxString NameLengthRefusal(const wxString& label, const wxString& name) {
  if (name.length() <= kMaxNameLength) return wxString();
  // The start is enough to tell which name it is.
  constexpr size_t kShown = 40;
  return label + " \"" + StartOf(name, kShown) + "...\" cannot be used: a name holds at most " +
         IntToString(static_cast<long>(kMaxNameLength)) + " characters, and this one holds " +
         IntToString(static_cast<long>(name.length())) + ".";
}

wxString NameRefusal(NameKind kind, const wxString& name) {
  // Before the characters: the refusals below quote the whole name.
  const wxString tooLong = NameLengthRefusal(KindLabel(kind), name);
  if (!tooLong.empty()) return tooLong;
  const wxString refused = KindLabel(kind) + " \"" + name + "\" cannot be used: ";
  for (const wxUniChar c : name) {
    // Every file of the project is read line by line.
    if (c == '\r' || c == '\n') return refused + "a name cannot hold a line break.";
    for (const Separator& separator : SeparatorsOf(kind))
      if (c == separator.character) return refused + separator.file + " \"" + wxString(c) + "\".";
  }
  return wxString();
}

wxString NameWithSuffix(const wxString& name, const wxString& suffix) {
  const size_t room = suffix.length() < kMaxNameLength ? kMaxNameLength - suffix.length() : 0;
  if (name.length() <= room) return name + suffix;
  // Cut in its middle, as the lists show a long name: names alike but for
  // their ends keep what tells them apart, and the ellipsis shows the cut.
  const wxString ellipsis(wxUniChar(0x2026));
  if (room <= ellipsis.length()) return StartOf(name, room) + suffix;
  const size_t kept = room - ellipsis.length();
  const size_t tail = kept / 2;
  return StartOf(name, kept - tail) + ellipsis + EndOf(name, tail) + suffix;
}

wxString UniqueCopyName(const wxString& name, const std::function<bool(const wxString&)>& taken) {
  const wxString first = NameWithSuffix(name, "-Copy");
  if (!taken(first)) return first;
  for (long n = 2;; ++n) {
    const wxString candidate = NameWithSuffix(name, "-Copy" + IntToString(n));
    if (!taken(candidate)) return candidate;
  }
}

bool SameObjectName(const wxString& a, const wxString& b) { return Trimmed(a) == Trimmed(b); }
