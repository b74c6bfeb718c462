// A private scratch folder below the system's temporary folder: created at
// once with owner-only permissions under a name nobody can predict, removed
// with everything in it when the object goes.
#pragma once

#include <wx/string.h>

class TempFolder {
 public:
  TempFolder() = default;
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Makes a new folder named prefix followed by random characters; false when
  // none could be made.
  bool Create(const wxString& prefix);
  // Removes the folder now; nothing when there is none.
  void Remove();
  // "" until created.
  wxString GetPath() const { return path; }

 private:
  wxString path;
};
