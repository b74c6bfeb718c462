/*
 * Reads completion packages from files or from bytes in memory, and answers questions about their
 * items. CompToolFinder indexes the project's tool names once. ReadItems, shared by Load and
 * LoadBytes, walks the lines, skips the header, splits each item line into four fields and asks
 * the finder for the tool. The extent and Z-order queries read only the tool copies the items
 * hold. DescribeUnknownTools reports, across the wells, the items whose tool id matches no record.
 */
#include "CompPackage.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "BasicUI.h"
#include "Project.h"
#include "function.h"

CompPackage::CompPackage() : id(NewID()) {}

void CompPackage::RemoveItem(int itemId) {
  auto found = std::find_if(items.begin(), items.end(),
                            [itemId](const CompItem& item) { return item.id == itemId; });
  if (found != items.end()) items.erase(found);
}

int CompPackage::GetMaxZOrder() const {
  int result = -1;
  for (const CompItem& item : items) result = std::max(result, item.tool.zOrder);
  return result;
}

int CompPackage::GetMinZOrder() const {
  // An empty package gives 999999, as GetMaxZOrder gives -1 and GetMaxOD -1.0.
  int result = 999999;
  for (const CompItem& item : items) result = std::min(result, item.tool.zOrder);
  return result;
}

double CompPackage::GetMaxOD() const {
  double result = -1.0;
  for (const CompItem& item : items)
    if (item.tool.outerDiameter > result) result = item.tool.outerDiameter;
  return result;
}

// Both ends of each item are compared, so an item entered with top below bottom still counts; with
// no items the result stays 1e9.
double CompPackage::GetTopDepth() const {
  double result = 1e9;
  for (const CompItem& item : items) {
    if (item.bottom < result) result = item.bottom;
    if (item.top < result) result = item.top;
  }
  return result;
}

double CompPackage::GetBottomDepth() const {
  // As GetTopDepth, with -1e8 left for a package of no items.
  double result = -1e8;
  for (const CompItem& item : items) {
    if (item.bottom > result) result = item.bottom;
    if (item.top > result) result = item.top;
  }
  return result;
}

// Groups are made in the order their Z-order first appears, each listing its item indexes in
// ascending order, and are then sorted. Z-orders 2, 0, 2 give group 0 with [1], then group 2 with
// [0, 2].
std::vector<ZOrderGroup> CompPackage::GroupByZOrder() const {
  std::vector<ZOrderGroup> groups;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const int zOrder = items[i].tool.zOrder;
    auto group = std::find_if(groups.begin(), groups.end(),
                              [zOrder](const ZOrderGroup& g) { return g.zOrder == zOrder; });
    if (group != groups.end()) {
      group->itemIndexes.push_back(i);
    } else {
      ZOrderGroup added;
      added.itemIndexes.push_back(i);
      added.zOrder = zOrder;
      groups.push_back(added);
    }
  }
  std::sort(groups.begin(), groups.end(),
            [](const ZOrderGroup& a, const ZOrderGroup& b) { return a.zOrder < b.zOrder; });
  return groups;
}

namespace {

// Names as a writer may have written them: look-alikes for this file's ","
// and the tool database's ";".
constexpr const char* kToolNameSeparators = ",;\r\n";

}  // namespace

CompToolFinder::CompToolFinder(const Project& project) : project_(project) {
  // emplace keeps a key already present, so when two records share a name the first one indexed is
  // the one returned.
  for (size_t i = 0; i < project.tools.size(); ++i) {
    const wxString& name = project.tools[i].name;
    byName_.emplace(name.ToStdWstring(), i);
    byWrittenName_.emplace(ReplaceSeparators(name, kToolNameSeparators).ToStdWstring(), i);
  }
}

Tool CompToolFinder::Find(const wxString& toolName) const {
  // An exact name wins over one that matches only after its separators are replaced.
  const auto exact = byName_.find(toolName.ToStdWstring());
  if (exact != byName_.end()) return project_.tools[exact->second];
  const auto written =
      byWrittenName_.find(ReplaceSeparators(toolName, kToolNameSeparators).ToStdWstring());
  if (written != byWrittenName_.end()) return project_.tools[written->second];
  // Only the name is set; the rest is a default Tool.
  Tool unknown;
  unknown.name = toolName;
  return unknown;
}

namespace {

void ReadItems(CompPackage& package, const wxString& path, const CompToolFinder& tools,
               const std::function<TextRead(const TextLineVisitor&)>& readLines,
               wxString* refusal) {
  std::vector<CompItem>& items = package.items;
  items.clear();
  size_t lineNumber = 0;
  bool tooMany = false;
  // The visitor returns true to read on and false to stop; lineNumber counts every line, blank
  // ones too.
  const TextRead read = readLines([&](const wxString& line) {
    // The four header lines hold no items.
    if (++lineNumber <= 4) return true;
    // A blank line is no item: an item is never written as one.
    if (Trimmed(line).empty()) return true;
    // Checked before the item is added, so kMaxItems items are accepted and only a further item
    // line sets tooMany and stops the read.
    if (items.size() == CompPackage::kMaxItems) {
      tooMany = true;
      return false;
    }
    // resize pads a line of fewer fields with empty ones, so a short line still gives an item.
    std::vector<wxString> fields = SplitFields(line, ',', 4);
    fields.resize(4);
    for (wxString& field : fields) field.Trim(true).Trim(false);
    CompItem item;
    item.Set(fields[0], tools.Find(fields[1]), StringToDouble(fields[2]),
             StringToDouble(fields[3]));
    items.push_back(item);
    return true;
  });
  if (read == TextRead::Unreadable)
    BasicUI::ShowSystemError(wxString::Format("can't open file '%s'", path), errno);
  if (tooMany) {
    const wxString why =
        "it holds more than " + IntToString(static_cast<long>(CompPackage::kMaxItems)) + " items";
    if (refusal)
      *refusal = why;
    else
      BasicUI::ShowError(wxString::Format("Can not read the completion file '%s': %s.", path, why));
    // A refused file keeps none of the items read before the bound was met.
    items.clear();
  }
}

}  // namespace

void CompPackage::Load(const wxString& path, const Project& project) {
  ReadItems(
      *this, path, CompToolFinder(project),
      [&path](const TextLineVisitor& visit) { return ReadTextLines(path, visit); }, nullptr);
  // wxFileName::GetName drops the folder and the extension, so a file A.cmp names the package A;
  // the date is the time of reading.
  name = wxFileName(path).GetName();
  date = wxDateTime::Now();
}

void CompPackage::LoadBytes(std::string bytes, const wxString& path, const CompToolFinder& tools,
                            wxString* refusal) {
  // Unlike Load, the name and date are left as they are, and refusal is passed on.
  ReadItems(
      *this, path, tools,
      [&bytes, &path](const TextLineVisitor& visit) {
        return ReadTextLinesOf(std::move(bytes), path, visit);
      },
      refusal);
}

// Tools are matched by id, not by name.
wxString DescribeUnknownTools(const Project& project) {
  std::unordered_set<int> known;
  for (const Tool& tool : project.tools) known.insert(tool.id);
  wxString list;
  size_t count = 0;
  constexpr size_t kListed = 20;
  for (const Well& well : project.wells)
    for (const CompPackage& package : well.packages)
      for (const CompItem& item : package.items) {
        if (known.count(item.toolId)) continue;
        // Every unknown item is counted but only the first 20 are listed; with 25 the list ends
        // with "... and 5 more".
        if (++count <= kListed)
          list += "\n" + item.GetName() + " (tool \"" + item.tool.GetName() + "\") in package " +
                  package.GetName() + " of well " + well.GetName();
      }
  if (count == 0) return wxString();
  if (count > kListed)
    list += "\n... and " + IntToString(static_cast<long>(count - kListed)) + " more";
  return "These completion items name a tool that is not in the tool database. They keep "
         "their tool names and are not drawn until the database has a tool of that name:" +
         list;
}
