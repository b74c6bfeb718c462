// The window side of the tool database's pictures: the thumbnail the
// picture list shows. The database's rules are the project's (Project.h).
#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

// The side of a thumbnail.
constexpr int kToolThumbnailSize = 200;
// 200 x 200 white square with the picture's top left part centred on it.
wxBitmap MakeToolThumbnail(const wxImage& picture);
