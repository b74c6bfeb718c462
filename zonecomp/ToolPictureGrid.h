// The tool pictures as thumbnails in rows that wrap at the window's width,
// each with its number (its position, as the tool database names it) below
// it; one picture can be chosen. It tells its parent of a choice with the
// list control's item events (wxEVT_LIST_ITEM_SELECTED and _DESELECTED).
// A database holds up to a thousand pictures: a thumbnail is made when its
// picture first comes into view, and a paint draws only the cells in view.
#pragma once

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

#include <functional>
#include <vector>

class wxDC;
class wxKeyEvent;
class wxMouseEvent;
class wxPaintEvent;
class wxSizeEvent;

class ToolPictureGrid : public wxScrolledCanvas {
 public:
  ToolPictureGrid(wxWindow* parent, wxWindowID id, const wxSize& size, const wxString& name);

  // The thumbnail of picture i.
  using ThumbnailMaker = std::function<wxBitmap(int)>;

  // Shows count thumbnails of this size, picture i numbered i; nothing is
  // chosen. make is asked for each thumbnail once, when it is first drawn.
  void SetPictures(int count, const wxSize& thumbnailSize, ThumbnailMaker make);
  int GetCount() const { return count; }
  // The chosen picture, -1 for none.
  int GetSelection() const { return selection; }
  // Shows the picture chosen (or none for -1) without telling anyone.
  void SetSelection(int item);
  // What a click on the picture does (-1: a click beside the pictures): it
  // is shown chosen and the parent is told.
  void Choose(int item);
  int GetColumnCount() const { return columns; }
  // Where the picture and its number are drawn, in the scrolled area.
  wxRect GetItemRect(int item) const;
  // Paints the whole scrolled area, as the window shows it.
  void Draw(wxDC& dc) const;
  // Paints the cells that meet this part of the scrolled area.
  void Draw(wxDC& dc, const wxRect& area) const;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void UpdateLayout();
  int HitTest(const wxPoint& point) const;
  wxSize CellSize() const;

  const wxBitmap& Thumbnail(int item) const;

  int count = 0;
  wxSize thumbnailSize;
  ThumbnailMaker makeThumbnail;
  // Made as they come into view; empty until then.
  mutable std::vector<wxBitmap> thumbnails;
  int selection = -1;
  int columns = 1;
  int cellWidth = 1;
};
