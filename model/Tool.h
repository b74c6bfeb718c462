// One record of the tool database: a completion tool with its picture,
// plot mode, diameters and drawing order.
#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <utility>

class Tool {
 public:
  Tool();

  wxString GetName() const { return name; }
  void SetName(wxString newName) { name = std::move(newName); }
  // The picture is an image, which needs no display, and reference
  // counted: copies of a tool share one picture until one of them is given
  // another. The windows that show it convert it.
  void SetImage(const wxImage& image) { picture = image; }
  wxImage GetImage() const { return picture; }

  wxString name;
  int id;
  // Lower values are drawn first, higher ones over them.
  int zOrder = 0;
  // The picture position and id of a tool stored without a picture: it
  // shows and draws none.
  static constexpr int kNoPicture = -1;
  bool HasPicture() const { return pictureIndex >= 0 && picture.IsOk(); }

  // Id and position of the picture in the project's picture lists.
  int pictureId = 0;
  int pictureIndex = 0;
  wxImage picture;
  // The first column of the record file as read.
  int number = 0;
  // Plot mode: true "Center", false "Mirrored".
  bool centered = false;
  // Inches.
  double outerDiameter = 0;
  double innerDiameter = 0;
};
