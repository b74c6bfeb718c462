// The tool database's writer: what changed since the read or the last
// write, every file of it replaced together, and another writer's change
// found and kept.
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BasicUI.h"
#include "Project.h"
#include "ToolDBFiles.h"
#include "function.h"

namespace {

// One position of the picture list as the write leaves it.
struct PicturePlan {
  enum class Action {
    // The line and its file stay as they are.
    Keep,
    // The picture is encoded into file.
    Encode,
    // The bytes of from go to file: the picture moved, its pixels did not change.
    Copy
  };
  Action action = Action::Keep;
  wxString line;
  wxString file;
  wxString from;
  ToolPictureRead read = ToolPictureRead::Decoded;
};

// What a write replaces, decided before anything is written.
struct Plan {
  bool pictures = false;
  bool records = false;
  std::vector<PicturePlan> positions;
  wxString listText;
  wxString recordsText;
  // Files the write would replace, or take bytes from, that another
  // program changed since this project read or wrote them.
  std::vector<wxString> changedOnDisk;

  bool Writes() const { return pictures || records; }
};

bool Has(ToolDBWrite mode, ToolDBWrite part) { return mode == ToolDBWrite::All || mode == part; }

bool IsPlaceholder(ToolPictureRead read) {
  return read == ToolPictureRead::Missing || read == ToolPictureRead::Unreadable ||
         read == ToolPictureRead::TooLarge || read == ToolPictureRead::NoName;
}

// True when the file at path holds exactly these bytes; a file of another
// size is not read.
bool FileHolds(const wxString& path, const std::string& bytes) {
  const ToolFileStamp stamp = ToolFileStamp::Of(path);
  std::string held;
  return stamp.present && stamp.size == bytes.size() &&
         tooldb::ReadFileBytes(path, held, bytes.size()) && held == bytes;
}

// Whether the store's read or write was of these very files.
bool KnowsFiles(const ToolDBStore& store, const wxString& listPath, const wxString& dbPath) {
  return store.known && tooldb::FileKey(store.listPath) == tooldb::FileKey(listPath) &&
         tooldb::FileKey(store.recordsPath) == tooldb::FileKey(dbPath);
}

Plan MakePlan(const Project& project, ToolDBWrite mode, const wxString& listPath,
              const wxString& dbPath) {
  const ToolDBStore& store = project.toolDBStore;
  const bool known = KnowsFiles(store, listPath, dbPath);
  Plan plan;
  if (Has(mode, ToolDBWrite::Records)) {
    plan.recordsText = tooldb::RecordsText(project);
    plan.records = known ? plan.recordsText != store.recordsText
                         : !FileHolds(dbPath, TextFileBytes(plan.recordsText));
  }
  const wxString folder = tooldb::PictureFolder();
  const size_t count = project.toolPictures.size();
  if (Has(mode, ToolDBWrite::Pictures)) {
    std::map<int, size_t> stored;
    for (size_t k = 0; k < store.pictures.size(); ++k) stored[store.pictures[k].id] = k;
    bool changed = !known || store.pictures.size() != count;
    for (size_t i = 0; i < count && !changed; ++i)
      changed = store.pictures[i].id != project.toolPictureIds[i] ||
                !store.pictures[i].image.IsSameAs(project.toolPictures[i]);
    if (changed) {
      plan.pictures = true;
      plan.positions.resize(count);
      // Files that keep what they hold: no other picture may go there.
      std::set<wxString> taken;
      std::vector<size_t> placed;
      for (size_t i = 0; i < count; ++i) {
        PicturePlan& position = plan.positions[i];
        const auto base = known ? stored.find(project.toolPictureIds[i]) : stored.end();
        const ToolDBStore::Picture* was =
            base != stored.end() ? &store.pictures[base->second] : nullptr;
        if (was && was->read != ToolPictureRead::Blank &&
            was->image.IsSameAs(project.toolPictures[i])) {
          position.line = was->line;
          position.file = was->file;
          position.read = was->read;
          const long number = tooldb::NumberOfPictureFile(was->file, folder);
          // A picture the read could not take keeps its line, so no other
          // file of that number is ever taken for it; a picture under
          // another name keeps it; a numbered one follows its position.
          if (IsPlaceholder(was->read) || number < 0 || number == static_cast<long>(i)) {
            if (!was->file.empty()) taken.insert(was->file);
            continue;
          }
          position.action = PicturePlan::Action::Copy;
          position.from = was->file;
        } else {
          position.action = PicturePlan::Action::Encode;
        }
        placed.push_back(i);
      }
      for (const size_t i : placed) {
        PicturePlan& position = plan.positions[i];
        // Its own number where that file is free: no line keeps it, and it
        // is absent or a file of this database as it was read or written.
        // A file there that the database never named is another's.
        for (long k = static_cast<long>(i);; k = std::max(k + 1, static_cast<long>(count))) {
          const wxString file = tooldb::NumberedFile(folder, k);
          if (taken.count(file)) continue;
          if (known) {
            const ToolFileStamp now = ToolFileStamp::Of(file);
            const auto seen = store.pictureFiles.find(file);
            if (seen == store.pictureFiles.end() ? now.present : seen->second != now) {
              if (seen == store.pictureFiles.end()) continue;
              plan.changedOnDisk.push_back(file);
            }
          }
          position.line = tooldb::NumberedLine(k);
          position.file = file;
          position.read = ToolPictureRead::Decoded;
          taken.insert(file);
          break;
        }
        if (position.action == PicturePlan::Action::Copy) {
          const auto seen = store.pictureFiles.find(position.from);
          if (seen == store.pictureFiles.end() || seen->second != ToolFileStamp::Of(position.from))
            plan.changedOnDisk.push_back(position.from);
        }
      }
      for (const PicturePlan& position : plan.positions) plan.listText += position.line + "\n";
    }
  }
  if (known && plan.Writes()) {
    if (store.list != ToolFileStamp::Of(listPath)) plan.changedOnDisk.push_back(listPath);
    if (store.records != ToolFileStamp::Of(dbPath)) plan.changedOnDisk.push_back(dbPath);
  }
  return plan;
}

// The picture as PNG bytes; a picture without pixels is written blank
// rather than as a file no reader can open.
bool EncodePicture(const wxImage& picture, std::string& bytes) {
  const wxImage image = picture.IsOk() ? picture : tooldb::BlankPicture();
  wxLogNull quiet;
  wxMemoryOutputStream png;
  if (!image.SaveFile(png, wxBITMAP_TYPE_PNG)) return false;
  bytes.resize(static_cast<size_t>(png.GetLength()));
  png.CopyTo(&bytes[0], bytes.size());
  return true;
}

// Writes the plan; false, with failure saying why, when nothing was.
bool Commit(Project& project, const Plan& plan, ToolDBWrite mode, const wxString& listPath,
            const wxString& dbPath, wxString& failure) {
  ToolDBStore& store = project.toolDBStore;
  const bool known = KnowsFiles(store, listPath, dbPath);
  // Every new file is written completely before any old one is replaced.
  // New pictures go first, then the list, then the records, so the files
  // that name pictures come last.
  FileSetReplacement files;
  std::vector<wxString> written;
  for (size_t i = 0; i < plan.positions.size(); ++i) {
    const PicturePlan& position = plan.positions[i];
    if (position.action == PicturePlan::Action::Keep) continue;
    std::string bytes;
    // Its pixels did not change: the bytes as they are, not encoded anew.
    if (position.action != PicturePlan::Action::Copy ||
        !tooldb::ReadFileBytes(position.from, bytes, Project::kMaxToolPictureBytes)) {
      if (!EncodePicture(project.toolPictures[i], bytes)) {
        failure = "Cannot write the picture " + Quoted(position.line) + ".";
        return false;
      }
    }
    if (bytes.size() > Project::kMaxToolPictureBytes) {
      failure = "Cannot write the picture " + Quoted(position.line) +
                ": it would be larger than a tool picture may be.";
      return false;
    }
    if (!files.Add(position.file, bytes.data(), bytes.size())) {
      failure = files.FailureText();
      return false;
    }
    written.push_back(position.file);
  }
  if (plan.pictures) {
    const std::string bytes = TextFileBytes(plan.listText);
    if (!FileHolds(listPath, bytes) && !files.Add(listPath, bytes.data(), bytes.size())) {
      failure = files.FailureText();
      return false;
    }
  }
  if (plan.records) {
    const std::string bytes = TextFileBytes(plan.recordsText);
    if (!FileHolds(dbPath, bytes) && !files.Add(dbPath, bytes.data(), bytes.size())) {
      failure = files.FailureText();
      return false;
    }
  }
  // A damaged list or record file is kept as it is before the first write
  // that replaces it.
  const std::vector<wxString> targets = files.Targets();
  std::vector<size_t> keptNow;
  for (size_t d = 0; d < store.damaged.size(); ++d) {
    const ToolDBStore::DamagedFile& damaged = store.damaged[d];
    bool replaced = false;
    for (const wxString& target : targets)
      replaced = replaced || tooldb::FileKey(target) == tooldb::FileKey(damaged.path);
    if (!replaced) continue;
    keptNow.push_back(d);
    std::string bytes;
    if (!tooldb::ReadFileBytes(damaged.path, bytes) || FileHolds(damaged.keptAs, bytes)) continue;
    FileSetReplacement copy;
    if (!copy.Add(damaged.keptAs, bytes.data(), bytes.size()) || !copy.Commit()) {
      failure = copy.FailureText();
      return false;
    }
  }
  if (!files.Empty() && !files.Commit()) {
    failure = files.FailureText();
    // A file put back is the one it was, but taking a second name for it
    // and renaming it back gave it a new change time: no other program's.
    auto keep = [](ToolFileStamp& known, const wxString& path) {
      const ToolFileStamp now = ToolFileStamp::Of(path);
      if (known.present && now.present && now.device == known.device && now.inode == known.inode &&
          now.size == known.size && now.modified == known.modified)
        known.changed = now.changed;
    };
    for (const wxString& target : targets) {
      if (target == listPath) keep(store.list, target);
      if (target == dbPath) keep(store.records, target);
      const auto picture = store.pictureFiles.find(tooldb::FileKey(target));
      if (picture != store.pictureFiles.end()) keep(picture->second, target);
    }
    return false;
  }
  for (auto it = keptNow.rbegin(); it != keptNow.rend(); ++it)
    store.damaged.erase(store.damaged.begin() + *it);

  // What the files hold now. A file not written keeps its stamp, so a change
  // another program made to it is still seen.
  if (Has(mode, ToolDBWrite::Records) && (plan.records || !known)) {
    store.tools.clear();
    for (const Tool& tool : project.tools) store.tools.push_back(tooldb::RecordOf(tool, project));
    store.recordsText = plan.recordsText;
    store.records = ToolFileStamp::Of(dbPath);
  }
  if (plan.pictures) {
    store.pictures.resize(plan.positions.size());
    for (size_t i = 0; i < plan.positions.size(); ++i) {
      const PicturePlan& position = plan.positions[i];
      ToolDBStore::Picture& picture = store.pictures[i];
      picture.id = project.toolPictureIds[i];
      picture.image = project.toolPictures[i];
      picture.line = position.line;
      picture.file = position.file;
      picture.read = position.read;
    }
    for (const wxString& file : written) store.pictureFiles[file] = ToolFileStamp::Of(file);
    store.list = ToolFileStamp::Of(listPath);
  }
  if (mode == ToolDBWrite::All) {
    store.known = true;
    store.listPath = listPath;
    store.recordsPath = dbPath;
  }
  return true;
}

// The project's tool database before ReachKeptNumbers changed it, put back
// when the write it was made for does not happen.
struct HeldToolDB {
  std::vector<Tool> tools;
  std::vector<wxImage> pictures;
  std::vector<int> ids;
  ToolDBStore store;

  void Take(const Project& project) {
    tools = project.tools;
    pictures = project.toolPictures;
    ids = project.toolPictureIds;
    store = project.toolDBStore;
  }
  void PutBack(Project& project) {
    project.tools = std::move(tools);
    project.toolPictures = std::move(pictures);
    project.toolPictureIds = std::move(ids);
    project.toolDBStore = std::move(store);
  }
};

// The places ReachKeptNumbers gave the list: their lines, as pictures read
// again or, with why, as pictures that could not be read.
struct ReachedPlaces {
  std::vector<wxString> restored;
  std::vector<wxString> missing;

  bool Any() const { return !restored.empty() || !missing.empty(); }
};

enum class Reach { Nothing, Reached, TooMany };

// A record whose picture number lies past the list (the read kept it from a
// list cut short) names the picture at that place of the whole list, which
// the program names "./ToolDB/<number>.png". Before the list is written it
// reaches the highest such number, each new place naming its numbered file:
// that file's picture where it reads as one, so the records show their own
// pictures again, else a missing picture that keeps its line, as the read
// keeps one. The pictures added since the store's read or write come after
// them, so none takes a place a record kept. The files are read, never
// written. Numbers no list may reach are left as they are. held gets the
// database as it was before anything changed; TooMany, with failure, when
// the list would name more pictures than a read takes.
Reach ReachKeptNumbers(Project& project, const wxString& listPath, const wxString& dbPath,
                       HeldToolDB& held, ReachedPlaces& reached, wxString& failure) {
  ToolDBStore& store = project.toolDBStore;
  if (!KnowsFiles(store, listPath, dbPath)) return Reach::Nothing;
  std::set<int> stored;
  for (const ToolDBStore::Picture& picture : store.pictures) stored.insert(picture.id);
  const size_t count = project.toolPictures.size();
  size_t onDisk = 0;
  for (size_t i = 0; i < count; ++i)
    if (stored.count(project.toolPictureIds[i])) onDisk = i + 1;
  const std::set<int> ids(project.toolPictureIds.begin(), project.toolPictureIds.end());
  const auto keepsNumber = [&](const Tool& tool) {
    return !ids.count(tool.pictureId) && tool.pictureIndex >= static_cast<int>(onDisk) &&
           tool.pictureIndex < static_cast<int>(Project::kMaxToolPictures);
  };
  int highest = -1;
  for (const Tool& tool : project.tools)
    if (keepsNumber(tool)) highest = std::max(highest, tool.pictureIndex);
  if (highest < 0) return Reach::Nothing;
  const size_t places = static_cast<size_t>(highest) + 1 - onDisk;
  if (count + places > Project::kMaxToolPictures) {
    failure = wxString::Format(
        "Cannot write the picture list %s: tools name pictures up to number %s past its end, "
        "and reaching them it would name more than %s pictures.",
        Quoted(listPath), IntToString(highest),
        IntToString(static_cast<long>(Project::kMaxToolPictures)));
    return Reach::TooMany;
  }
  held.Take(project);
  const wxString folder = tooldb::PictureFolder();
  std::vector<wxImage> images;
  std::vector<int> placeIds;
  for (long number = static_cast<long>(onDisk); number <= highest; ++number) {
    ToolDBStore::Picture picture;
    picture.id = NewID();
    picture.line = tooldb::NumberedLine(number);
    picture.file = tooldb::NumberedFile(folder, number);
    // Stamped before it is read, as the read stamps its files; a file the
    // store knows keeps the stamp it knows.
    store.pictureFiles.emplace(picture.file, ToolFileStamp::Of(picture.file));
    const tooldb::PictureFile read = tooldb::ReadPictureFile(picture.file);
    picture.read = read.read;
    picture.image = read.image;
    if (read.read == ToolPictureRead::Decoded)
      reached.restored.push_back(Quoted(picture.line));
    else
      reached.missing.push_back(Quoted(picture.line) + " (" + tooldb::WhyNoPicture(read) + ")");
    images.push_back(picture.image);
    placeIds.push_back(picture.id);
    store.pictures.push_back(std::move(picture));
  }
  project.toolPictures.insert(project.toolPictures.begin() + onDisk, images.begin(), images.end());
  project.toolPictureIds.insert(project.toolPictureIds.begin() + onDisk, placeIds.begin(),
                                placeIds.end());
  for (Tool& tool : project.tools)
    if (keepsNumber(tool)) tool.pictureId = project.toolPictureIds[tool.pictureIndex];
  tooldb::FollowPictures(project);
  return Reach::Reached;
}

wxString ReachedMessage(const wxString& listPath, const ReachedPlaces& reached) {
  wxString text = "Tools name pictures past the end of the picture list " + Quoted(listPath) +
                  ". The list now reaches them, each new place naming its numbered file, and the "
                  "pictures added come after them.";
  if (!reached.restored.empty())
    text += " Shown again by their tools: " + tooldb::NameList(reached.restored) + ".";
  if (!reached.missing.empty())
    text += " Could not be read: " + tooldb::NameList(reached.missing) +
            "; the tools that use one of them show no picture until its file is put back.";
  return text;
}

// The question asked where another program's change and the user's collide.
wxString CollisionQuestion(const std::vector<wxString>& collisions) {
  return "Another program changed the tool database since it was read, and your change "
         "collides with that change: " +
         tooldb::NameList(collisions) +
         ".\n\nYes writes your change over the other one. No writes nothing now: your change "
         "stays in the program, and the next write asks again.";
}

// Items follow the records in memory whether or not the files were written.
// An item whose tool is in no record keeps its tool until a record of that
// name appears: it is never given another tool.
void FollowRecords(Project& project) {
  std::map<int, const Tool*> byId;
  std::map<wxString, const Tool*> byName;
  for (const Tool& tool : project.tools) {
    byId.emplace(tool.id, &tool);
    byName.emplace(tool.name, &tool);
  }
  for (Well& well : project.wells)
    for (CompPackage& package : well.packages)
      for (CompItem& item : package.items) {
        auto found = byId.find(item.toolId);
        const Tool* current = found != byId.end() ? found->second : nullptr;
        if (!current && !item.tool.name.empty()) {
          const auto named = byName.find(item.tool.name);
          if (named != byName.end()) current = named->second;
        }
        if (current) item.SetTool(*current);
      }
}

}  // namespace

bool Project::SaveToolDB(ToolDBWrite mode, const wxString& imageListPath, const wxString& dbPath) {
  if (mode != ToolDBWrite::All && mode != ToolDBWrite::Pictures && mode != ToolDBWrite::Records)
    return true;
  bool ok = false;
  bool told = false;
  bool force = false;
  wxString failure;
  ReachedPlaces reached;
  // A file another program changes again between the fresh read and the
  // write sends the write round once more.
  constexpr int kAttempts = 4;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    Plan plan = MakePlan(*this, mode, imageListPath, dbPath);
    HeldToolDB held;
    ReachedPlaces reachedHere;
    Reach reach = Reach::Nothing;
    if (plan.pictures) {
      reach = ReachKeptNumbers(*this, imageListPath, dbPath, held, reachedHere, failure);
      if (reach == Reach::TooMany) break;
      if (reach == Reach::Reached) plan = MakePlan(*this, mode, imageListPath, dbPath);
    }
    if (plan.changedOnDisk.empty() || !plan.Writes()) {
      ok = Commit(*this, plan, mode, imageListPath, dbPath, failure);
      if (ok) reached = std::move(reachedHere);
      if (!ok && reach == Reach::Reached) held.PutBack(*this);
      break;
    }
    // The merge starts from what this program holds; the list reaches the
    // kept numbers of the merged database.
    if (reach == Reach::Reached) held.PutBack(*this);
    // Another program wrote here: its state, read afresh, with the changes
    // made here on top becomes this project's tool database.
    Project theirs;
    tooldb::ReadReport report;
    tooldb::Read(theirs, imageListPath, dbPath, report);
    // What that read could not take is told once for each state of a file,
    // however often it is read.
    tooldb::TellDamage(report, toolDBStore, theirs.toolDBStore);
    toolDBStore.toldList = theirs.toolDBStore.toldList;
    toolDBStore.toldRecords = theirs.toolDBStore.toldRecords;
    const std::vector<wxString> collisions = tooldb::Merge(*this, theirs, force);
    if (!collisions.empty()) {
      if (!BasicUI::AskYesNo(CollisionQuestion(collisions))) {
        told = true;
        break;
      }
      force = true;
      continue;
    }
    Plan merged = MakePlan(theirs, mode, imageListPath, dbPath);
    if (merged.pictures) {
      HeldToolDB theirsHeld;
      ReachedPlaces reachedThere;
      reach = ReachKeptNumbers(theirs, imageListPath, dbPath, theirsHeld, reachedThere, failure);
      if (reach == Reach::TooMany) break;
      if (reach == Reach::Reached) merged = MakePlan(theirs, mode, imageListPath, dbPath);
      reachedHere = std::move(reachedThere);
    }
    if (!merged.changedOnDisk.empty()) continue;
    ok = Commit(theirs, merged, mode, imageListPath, dbPath, failure);
    if (ok) {
      reached = std::move(reachedHere);
      tools = std::move(theirs.tools);
      toolPictures = std::move(theirs.toolPictures);
      toolPictureIds = std::move(theirs.toolPictureIds);
      toolDBStore = std::move(theirs.toolDBStore);
    }
    break;
  }
  if (!ok && !told) {
    if (failure.empty())
      failure = "Another program kept changing the tool database in " +
                Quoted(tooldb::FileKey(dbPath).BeforeLast('/')) + " while it was written.";
    BasicUI::ShowError(failure +
                       "\n\nThe change to the tool database was not saved. It stays in the "
                       "program: the next change to the tool database writes it, and closing "
                       "asks about it first.");
  }
  if (ok && reached.Any()) BasicUI::ShowError(ReachedMessage(imageListPath, reached));
  toolDBStore.unsaved = !ok || (mode != ToolDBWrite::All && toolDBStore.unsaved);
  if (Has(mode, ToolDBWrite::Records)) FollowRecords(*this);
  return ok;
}
