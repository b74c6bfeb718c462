// A plot template: how the logs of one well are drawn. The layout part holds
// the page settings and tracks; a copy keeps the id of its original.
#pragma once

#include <wx/string.h>
#include <wx/variant.h>

#include <string>
#include <utility>
#include <vector>

#include "TemplateLayout.h"
#include "TreeLink.h"

class wxFile;

class Template : public TemplateLayout {
 public:
  Template();

  wxString GetName() const { return name; }
  void SetName(wxString newName) { name = std::move(newName); }
  int GetID() const { return id; }

  // Factories for the template editor; the caller appends the value and
  // raises the matching count.
  static TemplateTrack NewLogTrack();
  static TemplateTrack NewCompletionTrack();
  // NameY is the template's AxisY at the time of the call.
  TemplateCurve NewCurve() const;
  static TemplateArea NewArea();
  static CurveAxisGrid NewAxisGrid();

  // Fills the template from a template file; names it after the file. When
  // the file cannot be read the layout is left empty and loaded unchanged.
  void Load(wxString path);
  void Save(wxString path) const;
  // The value text of the first key-table entry named key, else the default.
  // The key table only holds entries while Load runs.
  wxVariant GetValue(const wxString& key, const wxVariant& defaultValue) const;

  bool loaded = false;
  wxString name;
  int id;
  // The template's item in the main window's data tree; never stored.
  TreeItemHandle treeItem;

 private:
  void ClearKeyTable();
  bool Write(wxFile& file) const;

  // A key and its value text, places in keyText.
  struct KeyEntry {
    size_t key;
    size_t keyLength;
    size_t value;
    size_t valueLength;
  };
  // The file's text in UTF-8, which the key table points into while Load
  // runs: no string object per line.
  std::string keyText;
  // Sorted by key, lines of one key in file order, so a lookup is a search
  // and the first line of a key wins.
  std::vector<KeyEntry> keyTable;
};
