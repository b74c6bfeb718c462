#include "ObjectName.h"

#include "function.h"

namespace {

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

}  // namespace

wxString NameRefusal(NameKind kind, const wxString& name) {
  const wxString refused = KindLabel(kind) + " \"" + name + "\" cannot be used: ";
  for (const wxUniChar c : name) {
    // Every file of the project is read line by line.
    if (c == '\r' || c == '\n') return refused + "a name cannot hold a line break.";
    for (const Separator& separator : SeparatorsOf(kind))
      if (c == separator.character) return refused + separator.file + " \"" + wxString(c) + "\".";
  }
  return wxString();
}

bool SameObjectName(const wxString& a, const wxString& b) { return Trimmed(a) == Trimmed(b); }
