// The tool database of a folder the input makes: a picture list of numbered
// names and others, files missing, files that are no PNG, lines that name
// no file, cut or ending without a line break, pictures left beside the
// list, numbered pictures past its end with records naming them (a list cut
// short), and a record file of any bytes. One step of the manager or the
// picture list is taken and the database written back: a fresh read gives
// back what the program holds, every tool with the picture it shows, no
// file the list did not name is replaced, and no line the program wrote is
// refused.
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "FuzzBytes.h"
#include "FuzzSupport.h"
#include "Project.h"
#include "ToolDBFiles.h"

namespace {

const char kList[] = "./ToolDB/image.list";
const char kRecords[] = "./ToolDB/db.tdb";

// A few pictures' PNG bytes, and their images.
std::vector<std::string> pngs;
std::vector<wxImage> images;

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::string PictureName(FuzzBytes& in, size_t position) {
  switch (in.Below(4)) {
    case 0:
      return "./ToolDB/" + std::to_string(position) + ".png";
    case 1:
      return "./ToolDB/" + std::to_string(in.Below(8)) + ".png";
    case 2:
      return "./ToolDB/p" + std::to_string(position) + ".png";
    default:
      return "ToolDB//other-" + std::to_string(in.Below(4)) + ".png";
  }
}

// The folder's pictures and list as the input makes them; the records it
// makes naming pictures past the list.
std::string MakeFolder(FuzzBytes& in) {
  std::error_code ignored;
  std::filesystem::remove_all("ToolDB", ignored);
  std::filesystem::create_directory("ToolDB");
  std::string list;
  const size_t lines = in.Below(9);
  for (size_t i = 0; i < lines; ++i) {
    const std::string name = PictureName(in, i);
    switch (in.Below(7)) {
      case 0:
      case 1:
      case 2:
        WriteFile(name, pngs[in.Below(pngs.size())]);
        break;
      case 3:  // missing
        break;
      case 4:
        WriteFile(name, "\x89PNG but no picture");
        break;
      case 5:
        list += "./ToolDB/\x01no name.png";
        list += in.Below(2) ? "\n" : "\r\n";
        continue;
      default:
        list += "   \n";
        continue;
    }
    list += name;
    list += in.Below(3) == 0 ? "\r\n" : "\n";
  }
  // Cut anywhere, or without its last line break.
  if (!list.empty() && in.Below(4) == 0) list.resize(in.Below(list.size() + 1));
  WriteFile(kList, list);
  // A numbered picture the list does not name.
  if (in.Below(3) == 0) WriteFile("./ToolDB/" + std::to_string(in.Below(10)) + ".png", pngs[0]);
  // The numbered pictures of a list cut short, past what it names now:
  // intact, missing or no PNG.
  if (in.Below(3) == 0) {
    const size_t past = in.Below(7);
    for (size_t k = lines; k < lines + past; ++k) {
      const std::string name = "./ToolDB/" + std::to_string(k) + ".png";
      const size_t kind = in.Below(5);
      if (kind < 3) WriteFile(name, pngs[kind]);
      if (kind == 3) WriteFile(name, "\x89PNG but no picture");
    }
  }
  // Records naming pictures there, and within the list.
  std::string records;
  if (in.Below(3) == 0) {
    const size_t count = 1 + in.Below(4);
    for (size_t r = 0; r < count; ++r)
      records += std::to_string(r) + ";Kept " + std::to_string(r) + ";" +
                 std::to_string(in.Below(lines + 7)) + ";TRUE;1;0;0\n";
  }
  return records;
}

// One step of the manager or the picture list, written.
void TakeStep(FuzzBytes& in, Project& project) {
  const int tools = static_cast<int>(project.tools.size());
  const int pictures = static_cast<int>(project.toolPictures.size());
  const int step = static_cast<int>(in.Below(7));
  const int tool = tools > 0 ? static_cast<int>(in.Below(tools)) : -1;
  const int picture = static_cast<int>(in.Below(pictures + 1)) - 1;
  switch (step) {
    case 0: {
      Tool added;
      added.name = "Fuzz tool " + std::to_string(in.Below(4));
      if (!project.ToolNameRefusal(added.name, -1).empty()) break;
      project.SetToolPicture(added, picture,
                             picture >= 0 ? project.toolPictureIds[picture] : Tool::kNoPicture);
      added.outerDiameter = in.Number(0);
      if (!std::isfinite(added.outerDiameter)) added.outerDiameter = 1;
      project.AddTool(added);
      return;
    }
    case 1:
      if (tool >= 0) {
        Tool edited = project.tools[tool];
        edited.outerDiameter = 2.5;
        edited.zOrder = static_cast<int>(in.Below(101));
        if (in.Below(2) && picture >= 0)
          project.SetToolPicture(edited, picture, project.toolPictureIds[picture]);
        project.EditTool(tool, edited);
        return;
      }
      break;
    case 2:
      if (tool >= 0) {
        project.DeleteTool(tool);
        return;
      }
      break;
    case 3:
      project.AddToolPicture(images[in.Below(images.size())]);
      return;
    case 4:
      if (picture >= 0) project.DeleteToolPicture(picture);
      break;
    case 5:
      if (picture >= 0) project.ChangeToolPicture(picture, images[in.Below(images.size())]);
      break;
    default:
      break;
  }
  project.SaveToolDB(ToolDBWrite::All, kList, kRecords);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzInit();
  wxImage::AddHandler(new wxPNGHandler);
  const unsigned char colours[][3] = {{255, 0, 0}, {0, 128, 255}, {20, 200, 20}};
  for (const auto& colour : colours) {
    wxImage picture(3, 4);
    picture.SetRGB(wxRect(0, 0, 3, 4), colour[0], colour[1], colour[2]);
    wxMemoryOutputStream png;
    picture.SaveFile(png, wxBITMAP_TYPE_PNG);
    std::string bytes(static_cast<size_t>(png.GetLength()), '\0');
    png.CopyTo(&bytes[0], bytes.size());
    pngs.push_back(bytes);
    images.push_back(picture);
  }
  return 0;
}

namespace {

// The writer finds ./ToolDB in the working folder: the input's own while it
// runs, the fuzzer's (where its corpus paths lead) again after.
class InFuzzFolder {
 public:
  InFuzzFolder() : home_(wxGetCwd()) {
    if (!wxSetWorkingDirectory(FuzzFolder())) FuzzFail("no working folder");
  }
  ~InFuzzFolder() { wxSetWorkingDirectory(home_); }

 private:
  wxString home_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const InFuzzFolder here;
  FuzzBytes in(data, size);
  const std::string kept = MakeFolder(in);
  std::string stepBytes;
  for (int i = 0; i < 8; ++i) stepBytes += static_cast<char>(in.Byte());
  FuzzBytes choices(reinterpret_cast<const uint8_t*>(stepBytes.data()), stepBytes.size());
  const std::string recordsBefore = kept + in.Rest();
  WriteFile(kRecords, recordsBefore);

  Project project;
  tooldb::ReadReport read;
  tooldb::Read(project, kList, kRecords, read);
  FUZZ_CHECK(!project.toolPictures.empty());
  FUZZ_CHECK(project.toolPictures.size() == project.toolPictureIds.size());
  for (const Tool& tool : project.tools) {
    // A picture of the list, or none with the number it holds.
    if (tool.pictureId == Tool::kNoPicture) {
      FUZZ_CHECK(!tool.picture.IsOk());
      FUZZ_CHECK(tool.pictureIndex < 0 ||
                 tool.pictureIndex >= static_cast<int>(project.toolPictures.size()));
    } else {
      FUZZ_CHECK(project.FindPictureById(tool.pictureId) == tool.pictureIndex);
    }
  }
  // The files beside the list that no line of it named: another's, which
  // no write replaces.
  std::map<std::string, std::string> others;
  for (const auto& entry : std::filesystem::directory_iterator("ToolDB")) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name == "image.list" || name == "db.tdb" ||
        project.toolDBStore.pictureFiles.count(tooldb::FileKey(entry.path().string())))
      continue;
    others[entry.path().string()] = ReadFile(entry.path().string());
  }
  TakeStep(choices, project);
  for (const auto& other : others) FUZZ_CHECK(ReadFile(other.first) == other.second);
  if (!project.UnsavedToolDBChanges().empty()) return 0;

  // What it wrote, read again, is what it holds.
  Project again;
  tooldb::ReadReport reread;
  tooldb::Read(again, kList, kRecords, reread);
  // A list with every picture deleted reads as the one blank picture.
  if (project.toolPictures.empty()) {
    FUZZ_CHECK(again.toolPictures.size() == 1 && again.toolPictures[0].IsOk());
  } else {
    FUZZ_CHECK(again.toolPictures.size() == project.toolPictures.size());
  }
  for (size_t i = 0; i < again.toolPictures.size() && i < project.toolPictures.size(); ++i) {
    FUZZ_CHECK(again.toolPictures[i].IsOk() == project.toolPictures[i].IsOk());
    FUZZ_CHECK(tooldb::SamePicture(again.toolPictures[i], project.toolPictures[i]));
  }
  FUZZ_CHECK(again.tools.size() == project.tools.size());
  for (size_t i = 0; i < again.tools.size(); ++i) {
    const ToolDBStore::Record a = tooldb::RecordOf(again.tools[i], again);
    const ToolDBStore::Record b = tooldb::RecordOf(project.tools[i], project);
    FUZZ_CHECK(a.name == b.name && a.centered == b.centered && a.zOrder == b.zOrder &&
               a.outerDiameter == b.outerDiameter && a.innerDiameter == b.innerDiameter &&
               a.pictureNumber == b.pictureNumber);
    // The picture it shows, none or its own: never one added for another.
    FUZZ_CHECK(again.tools[i].HasPicture() == project.tools[i].HasPicture());
    if (again.tools[i].HasPicture())
      FUZZ_CHECK(tooldb::SamePicture(again.tools[i].picture, project.tools[i].picture));
  }
  // A record file the program wrote holds no line its reader leaves out.
  if (ReadFile(kRecords) != recordsBefore) FUZZ_CHECK(reread.leftOutRecords.empty());
  return 0;
}
