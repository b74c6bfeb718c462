#include "ToolDBEdit.h"

#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>

#include "ObjectName.h"
#include "Project.h"
#include "function.h"

wxString FindToolUse(const Project& project, int toolId) {
  for (const Well& well : project.wells)
    for (const CompPackage& package : well.packages)
      for (const CompItem& item : package.items)
        if (item.toolId == toolId)
          return "item " + item.GetName() + " of package " + package.GetName() + " of well " +
                 well.GetName();
  return wxString();
}

int FindPictureUse(const Project& project, int picturePosition) {
  for (size_t i = 0; i < project.tools.size(); ++i)
    if (project.tools[i].pictureIndex == picturePosition) return static_cast<int>(i);
  return -1;
}

bool IsToolNameTaken(const Project& project, const wxString& name, int exceptToolId) {
  return NameTakenBy(project.tools, name,
                     [exceptToolId](const Tool& tool) { return tool.id == exceptToolId; });
}

void RebindToolPictures(Project& project) {
  for (Tool& tool : project.tools) {
    const int position = project.FindPictureById(tool.pictureId);
    tool.pictureIndex = position;
    tool.picture = position >= 0 ? project.toolPictures[position] : CreateBlankImage();
  }
}

wxBitmap MakeToolThumbnail(const wxImage& picture) {
  wxBitmap thumbnail(kToolThumbnailSize, kToolThumbnailSize);
  wxMemoryDC dc(thumbnail);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  if (picture.IsOk()) {
    const int width = std::min(kToolThumbnailSize, picture.GetWidth());
    const int height = std::min(kToolThumbnailSize, picture.GetHeight());
    // Larger pictures are cut, not scaled, so a tool keeps its real look.
    const wxBitmap part(picture.GetSubImage(wxRect(0, 0, width, height)));
    dc.DrawBitmap(part, (kToolThumbnailSize - width) / 2, (kToolThumbnailSize - height) / 2, false);
  }
  dc.SelectObject(wxNullBitmap);
  return thumbnail;
}

wxImage ReadToolPicture(const wxString& path) {
  if (!wxFileExists(path)) return wxImage();
  // The caller tells the user in one message; the image reader's own log
  // lines would add a second box.
  wxLogNull quiet;
  wxImage image;
  if (!image.LoadFile(path, wxBITMAP_TYPE_PNG) || !image.IsOk()) return wxImage();
  return image;
}
