// One record of the tool database: a completion tool with its picture,
// plot mode, diameters and drawing order.
#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

#include <utility>

class Tool {
 public:
  Tool();

  wxString GetName() const { return name; }
  void SetName(wxString newName) { name = std::move(newName); }
  // The bitmap is reference counted: copies of a tool share one picture
  // until one of them is given another.
  void SetBitmap(const wxBitmap& bitmap) { picture = bitmap; }
  wxBitmap GetBitmap() const { return picture; }

  wxString name;
  int id;
  // Lower values are drawn first, higher ones over them.
  int zOrder = 0;
  // Id and position of the picture in the project's picture lists.
  int pictureId = 0;
  int pictureIndex = 0;
  wxBitmap picture;
  // The first column of the record file as read.
  int number = 0;
  // Plot mode: true "Center", false "Mirrored".
  bool centered = false;
  // Inches.
  double outerDiameter = 0;
  double innerDiameter = 0;
};
