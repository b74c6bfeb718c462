// Plain work behind the tool database dialogs: which completion item uses a
// record, which record uses a picture, names, thumbnails and pictures found
// again by id after the picture list changed.
#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>

class Project;

// Where a completion item made from the record is, or "" when none is.
wxString FindToolUse(const Project& project, int toolId);
// Position of the first record using the picture position, or -1.
int FindPictureUse(const Project& project, int picturePosition);
// True when a record other than the one with exceptToolId has this name.
bool IsToolNameTaken(const Project& project, const wxString& name, int exceptToolId);
// Gives every record the position and the picture of its picture id.
void RebindToolPictures(Project& project);
// The side of a thumbnail.
constexpr int kToolThumbnailSize = 200;
// 200 x 200 white square with the picture's top left part centred on it.
wxBitmap MakeToolThumbnail(const wxImage& picture);
// Reads a PNG file; an image that is not IsOk when it does not decode.
wxImage ReadToolPicture(const wxString& path);
