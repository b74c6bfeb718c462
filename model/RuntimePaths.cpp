/*
 * Resolves a path below the working folder one part at a time, taking an exact match when it
 * exists and otherwise the first folder entry equal to the part ignoring case; the extension
 * helper and the tool database paths build on it.
 */
#include "RuntimePaths.h"

#include <wx/arrstr.h>
#include <wx/dir.h>
#include <wx/filename.h>

wxString RuntimePath(const wxString& relative) {
  if (relative.StartsWith("/")) return relative;
  const wxArrayString parts = wxSplit(relative, '/', 0);
  wxString resolved;
  wxString base = ".";
  for (size_t i = 0; i < parts.size(); ++i) {
    const wxString& part = parts[i];
    if (part.empty()) continue;
    const wxString exact = base + "/" + part;
    wxString found;
    if (wxFileName::Exists(exact)) {
      found = part;
    } else {
      wxDir dir(base);
      wxString name;
      for (bool more = dir.IsOpened() &&
                       dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
           more; more = dir.GetNext(&name)) {
        // When several entries differ only in case, the first one the folder listing returns wins.
        if (name.CmpNoCase(part) == 0) {
          found = name;
          break;
        }
      }
      // The rest is not there yet: a file about to be written goes into the
      // folders that were found.
      if (found.empty()) {
        // Not even the first part was found, so the path comes back exactly as given.
        if (resolved.empty()) return relative;
        for (size_t rest = i; rest < parts.size(); ++rest)
          if (!parts[rest].empty()) resolved += "/" + parts[rest];
        return resolved;
      }
    }
    base += "/" + found;
    resolved += (resolved.empty() ? "" : "/") + found;
  }
  return resolved.empty() ? relative : resolved;
}

wxString WithExtension(const wxString& path, const wxString& extension) {
  // With ".png", "a.PNG" stays as it is and "a" becomes "a.png".
  if (path.empty() || path.Right(extension.length()).Lower() == extension.Lower()) return path;
  return path + extension;
}

wxString ToolDBImageListPath() { return RuntimePath("./ToolDB/image.list"); }

wxString ToolDBRecordPath() { return RuntimePath("./ToolDB/db.tdb"); }
