// The steps the tool database's windows take, so that every window that
// edits the tools or their pictures keeps the one set of rules.
#include <map>
#include <set>
#include <vector>

#include "BasicUI.h"
#include "ObjectName.h"
#include "Project.h"
#include "ToolDBFiles.h"
#include "function.h"

namespace {

// Where the steps write: the files the database was read from or last
// written to.
wxString ListPathOf(const Project& project) {
  const ToolDBStore& store = project.toolDBStore;
  return store.known && !store.listPath.empty() ? store.listPath : ToolDBImageListPath();
}

wxString RecordsPathOf(const Project& project) {
  const ToolDBStore& store = project.toolDBStore;
  return store.known && !store.recordsPath.empty() ? store.recordsPath : ToolDBRecordPath();
}

bool WriteAll(Project& project) {
  return project.SaveToolDB(ToolDBWrite::All, ListPathOf(project), RecordsPathOf(project));
}

}  // namespace

void tooldb::FollowPictures(Project& project) {
  for (Tool& tool : project.tools) {
    const int at = tool.pictureId >= 0 ? project.FindPictureById(tool.pictureId) : -1;
    if (at < 0) continue;
    tool.pictureIndex = at;
    tool.picture = project.toolPictures[at];
  }
}

bool Project::AddTool(Tool tool) {
  tool.number = static_cast<int>(tools.size());
  tools.push_back(tool);
  return WriteAll(*this);
}

bool Project::EditTool(int position, Tool tool) {
  if (position < 0 || position >= static_cast<int>(tools.size())) return false;
  tool.id = tools[position].id;
  tool.number = tools[position].number;
  tools[position] = tool;
  return WriteAll(*this);
}

bool Project::DeleteTool(int position) {
  if (position < 0 || position >= static_cast<int>(tools.size())) return false;
  tools.erase(tools.begin() + position);
  return WriteAll(*this);
}

int Project::FindToolById(int toolId) const {
  for (size_t i = 0; i < tools.size(); ++i)
    if (tools[i].id == toolId) return static_cast<int>(i);
  return -1;
}

wxString Project::ToolNameRefusal(const wxString& name, int exceptToolId) const {
  // Completion files name tools by name: a second record of one name would
  // take the first one's place when a project is opened again.
  if (!NameTakenBy(tools, name,
                   [exceptToolId](const Tool& tool) { return tool.id == exceptToolId; }))
    return wxString();
  return "A tool named \"" + name + "\" is already in the database. Give the tool another name.";
}

wxString Project::ToolDeleteRefusal(int position) const {
  if (position < 0 || position >= static_cast<int>(tools.size())) return wxString();
  const int toolId = tools[position].id;
  // Its items would lose their tool type and write an empty tool name.
  for (const Well& well : wells)
    for (const CompPackage& package : well.packages)
      for (const CompItem& item : package.items)
        if (item.toolId == toolId)
          return "Cannot delete the tool. Selected tool is still used in item " + item.GetName() +
                 " of package " + package.GetName() + " of well " + well.GetName() + "!";
  return wxString();
}

void Project::SetToolPicture(Tool& tool, int picturePosition, int pictureId) const {
  // Pictures deleted in the picture list move the later ones up: the id
  // finds the chosen picture where it is now.
  const int at = pictureId >= 0 ? FindPictureById(pictureId) : -1;
  if (at >= 0) {
    tool.pictureIndex = at;
    tool.pictureId = pictureId;
    tool.picture = toolPictures[at];
    return;
  }
  tool.pictureId = Tool::kNoPicture;
  if (pictureId < 0 && picturePosition >= 0) {
    // A number the read kept past the list: kept, still showing nothing.
    tool.pictureIndex = picturePosition;
    tool.picture = wxImage();
    return;
  }
  tool.pictureIndex = Tool::kNoPicture;
  tool.picture = CreateBlankImage();
}

int Project::FindPictureUse(int picturePosition) const {
  if (picturePosition < 0 || picturePosition >= static_cast<int>(toolPictureIds.size())) return -1;
  const int id = toolPictureIds[picturePosition];
  for (size_t i = 0; i < tools.size(); ++i)
    if (tools[i].pictureId == id) return static_cast<int>(i);
  return -1;
}

bool Project::AddToolPicture(const wxImage& picture, ToolPicturesSnapshot* kept) {
  const int id = NewID();
  if (!kept || !kept->taken) {
    toolPictures.push_back(picture);
    toolPictureIds.push_back(id);
    return WriteAll(*this);
  }
  // What is written is what kept holds with this picture added: the
  // changes since kept, which the user may still cancel, are not.
  ToolPicturesSnapshot now = SnapshotToolPictures();
  now.pictures.push_back(picture);
  now.ids.push_back(id);
  ToolPicturesSnapshot toWrite = *kept;
  toWrite.pictures.push_back(picture);
  toWrite.ids.push_back(id);
  PutBackToolPictures(toWrite);
  const bool written = WriteAll(*this);
  // The write may have brought another program's pictures and tools: kept
  // is what is there now, and the changes are made again on top.
  *kept = SnapshotToolPictures();
  std::map<int, size_t> before;
  for (size_t i = 0; i < toWrite.ids.size(); ++i) before.emplace(toWrite.ids[i], i);
  std::set<int> stay(now.ids.begin(), now.ids.end());
  for (size_t i = 0; i < now.ids.size(); ++i) {
    const auto was = before.find(now.ids[i]);
    const int at = FindPictureById(now.ids[i]);
    if (was != before.end() && at >= 0 && !now.pictures[i].IsSameAs(toWrite.pictures[was->second]))
      toolPictures[at] = now.pictures[i];
  }
  for (const int gone : toWrite.ids) {
    const int at = FindPictureById(gone);
    if (stay.count(gone) || at < 0 || FindPictureUse(at) >= 0) continue;
    toolPictures.erase(toolPictures.begin() + at);
    toolPictureIds.erase(toolPictureIds.begin() + at);
  }
  tooldb::FollowPictures(*this);
  return written;
}

void Project::ChangeToolPicture(int position, const wxImage& picture) {
  if (position < 0 || position >= static_cast<int>(toolPictures.size())) return;
  toolPictures[position] = picture;
  tooldb::FollowPictures(*this);
}

bool Project::DeleteToolPicture(int position) {
  if (position < 0 || position >= static_cast<int>(toolPictures.size()) ||
      FindPictureUse(position) >= 0)
    return false;
  toolPictures.erase(toolPictures.begin() + position);
  toolPictureIds.erase(toolPictureIds.begin() + position);
  tooldb::FollowPictures(*this);
  return true;
}

ToolPicturesSnapshot Project::SnapshotToolPictures() const {
  ToolPicturesSnapshot snapshot;
  snapshot.taken = true;
  snapshot.pictures = toolPictures;
  snapshot.ids = toolPictureIds;
  snapshot.tools.reserve(tools.size());
  for (const Tool& tool : tools)
    snapshot.tools.push_back({tool.id, tool.pictureIndex, tool.pictureId, tool.picture});
  return snapshot;
}

void Project::PutBackToolPictures(const ToolPicturesSnapshot& snapshot) {
  if (!snapshot.taken) return;
  toolPictures = snapshot.pictures;
  toolPictureIds = snapshot.ids;
  std::map<int, const ToolPicturesSnapshot::ToolPicture*> byTool;
  for (const ToolPicturesSnapshot::ToolPicture& kept : snapshot.tools)
    byTool.emplace(kept.toolId, &kept);
  for (Tool& tool : tools) {
    const auto kept = byTool.find(tool.id);
    if (kept == byTool.end()) continue;
    tool.pictureIndex = kept->second->index;
    tool.pictureId = kept->second->pictureId;
    tool.picture = kept->second->picture;
  }
  // A tool the snapshot does not know (one another program added) shows
  // the picture of its id.
  tooldb::FollowPictures(*this);
}

wxString Project::UnsavedToolDBChanges() const {
  const ToolDBStore& store = toolDBStore;
  if (!store.known || !store.unsaved) return wxString();
  std::vector<wxString> changes;
  std::map<int, const ToolDBStore::Record*> stored;
  for (const ToolDBStore::Record& record : store.tools) stored.emplace(record.id, &record);
  std::set<int> here;
  for (const Tool& tool : tools) {
    here.insert(tool.id);
    const auto was = stored.find(tool.id);
    if (was == stored.end())
      changes.push_back("the tool " + Quoted(tool.name) + " added");
    else if (!tooldb::SameRecord(tooldb::RecordOf(tool, *this), *was->second))
      changes.push_back("the tool " + Quoted(was->second->name) + " changed");
  }
  for (const ToolDBStore::Record& record : store.tools)
    if (!here.count(record.id)) changes.push_back("the tool " + Quoted(record.name) + " deleted");
  std::map<int, const ToolDBStore::Picture*> pictures;
  for (const ToolDBStore::Picture& picture : store.pictures) pictures.emplace(picture.id, &picture);
  size_t added = 0, changed = 0;
  for (size_t i = 0; i < toolPictureIds.size(); ++i) {
    const auto was = pictures.find(toolPictureIds[i]);
    if (was == pictures.end())
      ++added;
    else if (!was->second->image.IsSameAs(toolPictures[i]))
      ++changed;
  }
  const size_t deleted = store.pictures.size() + added - toolPictureIds.size();
  auto count = [](size_t n, const char* what) {
    return wxString::Format("%s %s %s", IntToString(static_cast<long>(n)),
                            n == 1 ? "picture" : "pictures", what);
  };
  if (added > 0) changes.push_back(count(added, "added"));
  if (changed > 0) changes.push_back(count(changed, "changed"));
  if (deleted > 0) changes.push_back(count(deleted, "deleted"));
  // Pictures in another order (none of the steps makes that) still differ.
  if (changes.empty() && store.pictures.size() == toolPictureIds.size())
    for (size_t i = 0; i < toolPictureIds.size(); ++i)
      if (store.pictures[i].id != toolPictureIds[i]) {
        changes.push_back("the pictures in another order");
        break;
      }
  return tooldb::NameList(changes);
}

void Project::OfferToSaveToolDBChanges() {
  for (;;) {
    const wxString unsaved = UnsavedToolDBChanges();
    if (unsaved.empty()) return;
    if (!BasicUI::AskYesNo("The tool database has changes that were not saved: " + unsaved +
                           ". Save them now?\n\nNo leaves the tool database as it is on disk, "
                           "and the changes are lost."))
      return;
    // A write that fails or is refused says so; the question comes again.
    if (WriteAll(*this)) return;
  }
}

wxImage Project::ReadToolPicture(const wxString& path, wxString* refusal) {
  const tooldb::PictureFile read = tooldb::ReadPictureFile(path);
  if (read.read == ToolPictureRead::Decoded) return read.image;
  if (refusal)
    *refusal =
        read.read == ToolPictureRead::TooLarge
            ? "The picture is larger than a tool picture may be (" + read.tooLarge + "):\n" + path
            : "The file is not a PNG picture that can be read:\n" + path;
  return wxImage();
}
