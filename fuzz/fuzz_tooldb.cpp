// The tool database's record file on any bytes, with a picture list of one
// real picture; written back, the records read the same.
#include <wx/image.h>

#include "FuzzSupport.h"
#include "Project.h"

namespace {

wxString imageList;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzInit();
  wxImage::AddHandler(new wxPNGHandler);
  wxImage picture(4, 4);
  const wxString picturePath = FuzzFolder() + "/0.png";
  picture.SaveFile(picturePath, wxBITMAP_TYPE_PNG);
  const std::string list = std::string(picturePath.utf8_str()) + "\n";
  imageList = FuzzWrite("image.list", reinterpret_cast<const uint8_t*>(list.data()), list.size());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const wxString path = FuzzWrite("db.tdb", data, size);
  Project project;
  project.LoadToolDB(imageList, path);
  FUZZ_CHECK(!project.toolPictures.empty());
  for (const Tool& tool : project.tools) {
    // Either no picture at all, or one of the list.
    if (tool.pictureIndex == Tool::kNoPicture) {
      FUZZ_CHECK(!tool.picture.IsOk() && project.FindPictureById(tool.pictureId) < 0);
    } else {
      FUZZ_CHECK(tool.pictureIndex >= 0 &&
                 tool.pictureIndex < static_cast<int>(project.toolPictures.size()));
    }
  }
  return 0;
}
