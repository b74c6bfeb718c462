// One completion package of a well: its items in the order they were added
// or read, and the package date.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CompItem.h"
#include "ZOrderGroup.h"

class Project;

// The tool an item read from a completion file gets: the record of that name,
// or one whose name differs only where a writer put look-alikes for
// separators (the file's "," or the tool database's ";"). A name no record
// has is kept on a tool of its own, which names no record, so the item is
// never swapped for another tool. The names are indexed once, for as many
// files as are read against the same database.
class CompToolFinder {
 public:
  explicit CompToolFinder(const Project& project);
  Tool Find(const wxString& toolName) const;

 private:
  const Project& project_;
  std::unordered_map<std::wstring, size_t> byName_;
  std::unordered_map<std::wstring, size_t> byWrittenName_;
};

class CompPackage {
 public:
  CompPackage();

  void SetName(wxString newName) { name = std::move(newName); }
  wxString GetName() const { return name; }
  int GetID() const { return id; }
  void SetDate(const wxDateTime& newDate) { date = newDate; }

  // Removes the first item with this id; nothing when none has it.
  void RemoveItem(int itemId);

  // These read the items' own tool copies, not the database.
  int GetMaxZOrder() const;
  int GetMinZOrder() const;
  double GetMaxOD() const;
  double GetTopDepth() const;
  double GetBottomDepth() const;
  // Drawing order: one group per Z-order, lowest first.
  std::vector<ZOrderGroup> GroupByZOrder() const;

  // Far above any real package: a completion file of more items is refused
  // with a message (each item holds a copy of its tool).
  static constexpr size_t kMaxItems = 10000;

  // Replaces the items by those of a completion file, finding each tool by
  // name in the project's tool database; an item whose tool name no record
  // has keeps that name on a tool of its own, which names no record (see
  // DescribeUnknownTools). Names the package after the file. A file past
  // the line or item bounds is reported and gives no items.
  void Load(const wxString& path, const Project& project);
  // The items of a completion file whose bytes are already in memory (an
  // archive's entry, whose index gives the name and date); path stands for
  // the file in messages. A file past the item bound gives no items, and
  // refusal, when given, says why instead of an error shown to the user.
  void LoadBytes(std::string bytes, const wxString& path, const CompToolFinder& tools,
                 wxString* refusal = nullptr);

  wxString name;
  int id;
  std::vector<CompItem> items;
  // Invalid until set.
  wxDateTime date;
};

// The items of the project's packages whose tool is in no record of the tool
// database, named for the user; empty when there are none.
wxString DescribeUnknownTools(const Project& project);
