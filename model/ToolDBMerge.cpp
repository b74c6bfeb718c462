// The changes made in this program put on top of the tool database another
// program wrote since it was read: what users of two windows on one working
// folder expect, both windows' work kept.
#include <map>
#include <set>
#include <vector>

#include "Project.h"
#include "ToolDBFiles.h"
#include "function.h"

namespace tooldb {

namespace {

// Where a picture of the store is in the fresh read.
enum class Found { Same, Changed, Gone };

struct Match {
  Found found = Found::Gone;
  size_t at = 0;
};

bool SameRead(const ToolDBStore::Picture& a, const ToolDBStore::Picture& b) {
  return a.read == b.read && (a.read != ToolPictureRead::Decoded || SamePicture(a.image, b.image));
}

// The store's pictures found among the fresh read's by the file their line
// names, each place of the fresh read taken once.
std::vector<Match> MatchPictures(const ToolDBStore& base, const ToolDBStore& fresh) {
  std::map<wxString, std::vector<size_t>> byFile;
  for (size_t t = 0; t < fresh.pictures.size(); ++t) {
    const ToolDBStore::Picture& picture = fresh.pictures[t];
    byFile[picture.file.empty() ? "\n" + picture.line : picture.file].push_back(t);
  }
  std::vector<bool> taken(fresh.pictures.size(), false);
  std::vector<Match> matches(base.pictures.size());
  for (size_t k = 0; k < base.pictures.size(); ++k) {
    const ToolDBStore::Picture& picture = base.pictures[k];
    const auto places = byFile.find(picture.file.empty() ? "\n" + picture.line : picture.file);
    if (places == byFile.end()) continue;
    for (const size_t t : places->second)
      if (!taken[t] && SameRead(picture, fresh.pictures[t])) {
        matches[k] = {Found::Same, t};
        break;
      }
    if (matches[k].found == Found::Gone)
      for (const size_t t : places->second)
        if (!taken[t]) {
          matches[k] = {Found::Changed, t};
          break;
        }
    if (matches[k].found != Found::Gone) taken[matches[k].at] = true;
  }
  return matches;
}

}  // namespace

std::vector<wxString> Merge(const Project& mine, Project& theirs, bool force) {
  const ToolDBStore& base = mine.toolDBStore;
  ToolDBStore& fresh = theirs.toolDBStore;
  std::vector<wxString> collisions;
  const wxString listName = Quoted(base.listPath);
  const wxString recordsName = Quoted(base.recordsPath);

  // The ids of this program go to the pictures and tools they match, so the
  // tools keep their pictures and the completion items their tools.
  const std::vector<Match> matches = MatchPictures(base, fresh);
  std::map<int, int> pictureIds;
  for (size_t k = 0; k < matches.size(); ++k)
    if (matches[k].found != Found::Gone)
      pictureIds[theirs.toolPictureIds[matches[k].at]] = base.pictures[k].id;
  auto ownPicture = [&pictureIds](int& id) {
    const auto own = pictureIds.find(id);
    if (own != pictureIds.end()) id = own->second;
  };
  for (int& id : theirs.toolPictureIds) ownPicture(id);
  for (ToolDBStore::Picture& picture : fresh.pictures) ownPicture(picture.id);
  for (Tool& tool : theirs.tools) ownPicture(tool.pictureId);
  for (ToolDBStore::Record& record : fresh.tools) ownPicture(record.pictureId);

  std::map<wxString, size_t> theirsByName;
  for (size_t t = 0; t < theirs.tools.size(); ++t) theirsByName.emplace(theirs.tools[t].name, t);
  std::map<int, size_t> mineById;
  for (size_t m = 0; m < mine.tools.size(); ++m) mineById.emplace(mine.tools[m].id, m);
  auto theirsNamed = [&](const wxString& name) -> int {
    const auto found = theirsByName.find(Trimmed(name));
    return found == theirsByName.end() ? -1 : static_cast<int>(found->second);
  };
  for (const ToolDBStore::Record& record : base.tools) {
    const int t = theirsNamed(record.name);
    if (t < 0 || !mineById.count(record.id)) continue;
    for (ToolDBStore::Record& freshRecord : fresh.tools)
      if (freshRecord.id == theirs.tools[t].id) freshRecord.id = record.id;
    theirs.tools[t].id = record.id;
  }

  // Pictures: changed and deleted here, at the places the fresh read has
  // them; added here, after the others.
  std::map<int, size_t> minePictures;
  for (size_t p = 0; p < mine.toolPictureIds.size(); ++p)
    minePictures.emplace(mine.toolPictureIds[p], p);
  std::set<int> deleted;
  for (size_t k = 0; k < base.pictures.size(); ++k) {
    const ToolDBStore::Picture& picture = base.pictures[k];
    const Match& match = matches[k];
    const auto here = minePictures.find(picture.id);
    const wxString named =
        Quoted(picture.line.empty() ? wxString("the blank picture") : picture.line);
    if (here == minePictures.end()) {
      if (match.found == Found::Same || (match.found == Found::Changed && force))
        deleted.insert(picture.id);
      else if (match.found == Found::Changed)
        collisions.push_back("the picture file " + named + " you deleted was changed there");
      continue;
    }
    const wxImage& image = mine.toolPictures[here->second];
    if (image.IsSameAs(picture.image)) continue;
    if (match.found == Found::Same || (match.found == Found::Changed && force)) {
      theirs.toolPictures[match.at] = image;
    } else if (match.found == Found::Changed) {
      collisions.push_back("the picture file " + named + " was changed there too");
    } else if (force) {
      theirs.toolPictures.push_back(image);
      theirs.toolPictureIds.push_back(picture.id);
    } else {
      collisions.push_back("the picture " + named + " you changed is no longer in " + listName);
    }
  }
  std::map<int, wxString> basePictures;
  for (const ToolDBStore::Picture& picture : base.pictures)
    basePictures.emplace(picture.id, picture.line);
  for (size_t p = 0; p < mine.toolPictureIds.size(); ++p)
    if (!basePictures.count(mine.toolPictureIds[p])) {
      theirs.toolPictures.push_back(mine.toolPictures[p]);
      theirs.toolPictureIds.push_back(mine.toolPictureIds[p]);
    }

  // A tool's picture: by id where it has one of the list, else the number it
  // holds. False when the picture is not in the fresh read.
  auto placePicture = [&](const Tool& from, Tool& into) {
    const auto here = from.pictureId >= 0 ? minePictures.find(from.pictureId) : minePictures.end();
    if (here == minePictures.end()) {
      into.pictureId = Tool::kNoPicture;
      into.pictureIndex = from.pictureIndex;
      return true;
    }
    into.pictureId = from.pictureId;
    if (theirs.FindPictureById(from.pictureId) >= 0) return true;
    if (!force) {
      collisions.push_back("the picture of the tool " + Quoted(from.name) + " is no longer in " +
                           listName);
      return false;
    }
    theirs.toolPictures.push_back(mine.toolPictures[here->second]);
    theirs.toolPictureIds.push_back(from.pictureId);
    return true;
  };
  std::vector<bool> erased(theirs.tools.size(), false);
  auto erase = [&](int t) {
    erased[t] = true;
    theirsByName.erase(theirs.tools[t].name);
  };
  // Puts the tool of this program in place of the fresh read's at t, or
  // after the others for -1.
  auto put = [&](const Tool& tool, int t) {
    Tool placed = tool;
    if (!placePicture(tool, placed)) return;
    if (t < 0) {
      theirs.tools.push_back(placed);
      erased.push_back(false);
      t = static_cast<int>(theirs.tools.size()) - 1;
    } else {
      theirsByName.erase(theirs.tools[t].name);
      theirs.tools[t] = placed;
    }
    theirsByName[Trimmed(placed.name)] = static_cast<size_t>(t);
  };
  // Another tool of the fresh read under the name a tool of this program
  // takes: completion files name tools by name, so there is room for one.
  auto nameFree = [&](const Tool& tool, int except) {
    const int other = theirsNamed(tool.name);
    if (other < 0 || other == except) return true;
    if (force) {
      erase(other);
      return true;
    }
    collisions.push_back("a tool named " + Quoted(tool.name) + " is in " + recordsName + " now");
    return false;
  };
  std::set<int> baseTools;
  for (const ToolDBStore::Record& record : base.tools) {
    baseTools.insert(record.id);
    const int t = theirsNamed(record.name);
    const bool same = t >= 0 && SameRecord(RecordOf(theirs.tools[t], theirs), record);
    const auto here = mineById.find(record.id);
    if (here == mineById.end()) {
      if (same || (t >= 0 && force))
        erase(t);
      else if (t >= 0)
        collisions.push_back("the tool " + Quoted(record.name) + " you deleted was changed in " +
                             recordsName + " too");
      continue;
    }
    const Tool& tool = mine.tools[here->second];
    if (SameRecord(RecordOf(tool, mine), record)) continue;
    if (t >= 0 && !same && !force) {
      collisions.push_back("the tool " + Quoted(record.name) + " was changed in " + recordsName +
                           " too");
      continue;
    }
    if (t < 0 && !force) {
      collisions.push_back("the tool " + Quoted(record.name) + " you changed is no longer in " +
                           recordsName);
      continue;
    }
    if (nameFree(tool, t)) put(tool, t);
  }
  for (const Tool& tool : mine.tools)
    if (!baseTools.count(tool.id) && nameFree(tool, -1)) put(tool, -1);

  // A picture deleted here goes unless a tool of the fresh read shows it.
  std::map<int, const Tool*> shownBy;
  for (size_t t = 0; t < theirs.tools.size(); ++t)
    if (!erased[t] && theirs.tools[t].pictureId >= 0)
      shownBy.emplace(theirs.tools[t].pictureId, &theirs.tools[t]);
  for (size_t p = theirs.toolPictureIds.size(); p-- > 0;) {
    const int id = theirs.toolPictureIds[p];
    if (!deleted.count(id)) continue;
    const auto user = shownBy.find(id);
    if (user != shownBy.end()) {
      if (!force)
        collisions.push_back("the picture " + Quoted(basePictures[id]) +
                             " you deleted is shown by the tool " + Quoted(user->second->name) +
                             " there");
      continue;
    }
    theirs.toolPictures.erase(theirs.toolPictures.begin() + p);
    theirs.toolPictureIds.erase(theirs.toolPictureIds.begin() + p);
  }

  std::vector<Tool> merged;
  merged.reserve(theirs.tools.size());
  for (size_t t = 0; t < theirs.tools.size(); ++t)
    if (!erased[t]) merged.push_back(std::move(theirs.tools[t]));
  theirs.tools = std::move(merged);
  FollowPictures(theirs);
  if (force) collisions.clear();
  return collisions;
}

}  // namespace tooldb
