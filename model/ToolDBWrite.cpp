// The tool database's writer: what changed since the read or the last
// write, every file of it replaced together, and another writer's change
// found and kept.
#include <unistd.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cerrno>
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
  wxImage image = picture;
  if (!image.IsOk()) {
    image = wxImage(200, 200, false);
    image.Clear(255);
  }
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
    ReplaceOptions quiet;
    quiet.quiet = true;
    FileReplacement copy(damaged.keptAs, quiet);
    const int fd = copy.IsOk() ? copy.File().fd() : -1;
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        copy.Commit() != ReplaceStatus::Replaced) {
      if (copy.FailureText().empty()) copy.ReportWriteFailure(errno);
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
  wxString toldDamage;
  // A file another program changes again between the fresh read and the
  // write sends the write round once more.
  constexpr int kAttempts = 4;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const Plan plan = MakePlan(*this, mode, imageListPath, dbPath);
    if (plan.changedOnDisk.empty() || !plan.Writes()) {
      ok = Commit(*this, plan, mode, imageListPath, dbPath, failure);
      break;
    }
    // Another program wrote here: its state, read afresh, with the changes
    // made here on top becomes this project's tool database.
    Project theirs;
    tooldb::ReadReport report;
    tooldb::Read(theirs, imageListPath, dbPath, report);
    // What that read could not take is told once, however often it is read.
    const wxString damage = report.Text();
    if (!damage.empty() && damage != toldDamage) BasicUI::ShowError(damage);
    toldDamage = damage;
    const std::vector<wxString> collisions = tooldb::Merge(*this, theirs, force);
    if (!collisions.empty()) {
      if (!BasicUI::AskYesNo(CollisionQuestion(collisions))) {
        told = true;
        break;
      }
      force = true;
      continue;
    }
    const Plan merged = MakePlan(theirs, mode, imageListPath, dbPath);
    if (!merged.changedOnDisk.empty()) continue;
    ok = Commit(theirs, merged, mode, imageListPath, dbPath, failure);
    if (ok) {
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
  toolDBStore.unsaved = !ok || (mode != ToolDBWrite::All && toolDBStore.unsaved);
  if (Has(mode, ToolDBWrite::Records)) FollowRecords(*this);
  return ok;
}
