#include "Resources.h"

#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>

#include <cstring>

#include "EmbeddedImages.h"

// The pictures, by the name they are loaded under. Each name is a PNG file
// resources/images/<name>.png (drawn by tools/DrawArtwork.cpp) embedded at
// build time. Sizes are in pixels; all but "splash" and "aboutme" have a
// transparent background.
//
// | name                | size    | shows                                   | used by |
// |---------------------|---------|-----------------------------------------|-------------------------------|
// | splash              | 621x344 | program name, log curves, rig; pure     | splash window (white
// is its   | |                     | 24-bit  | white only outside the rounded tile     |
// transparent colour)           | | aboutme             | 680x457 | program name, what it does |
// about box                     | |                     | 24-bit  | | | | aaaa                |
// 32x32   | emblem: log curves on a dark tile       | main window and dialog icon   | | aaaa-16,
// aaaa-48    | 16, 48  | the same emblem at other sizes          | LoadResourceIconBundle("aaaa")|
// | templ1 .. templ7    | 32x32   | add track, add curve, add area, remove  | template editor
// buttons       | |                     |         | track, remove curve, remove area, save  | | |
// ribbon_page         | 16x16   | blue rosette                            | every ribbon page | |
// ribbon_panel        | 16x16   | red ring                                | every collapsed ribbon
// panel  | | project_open        | 64x32   | open folder                             | Project /
// Open                | | project_save        | 64x32   | diskette                                |
// Project / Save                | | project_saveas      | 64x32   | diskette with a pencil |
// Project / Save As             | | project_close       | 64x32   | folder with a red stop square
// | Project / Close               | | project_diagnostic  | 64x32   | sheets of text | Project /
// Diagnostic Log      | | project_exit        | 64x32   | door with a green arrow out             |
// Project / Exit                | | well_new            | 64x32   | derrick, green plus | Well /
// New                    | | well_import         | 64x32   | derrick, blue arrow in | Well / Import
// | | well_export         | 64x32   | derrick, green arrow out                | Well / Export | |
// log_import          | 64x32   | LAS log sheet, blue arrow in            | Log Data / Import | |
// log_export          | 64x32   | LAS log sheet, green arrow out          | Log Data / Export | |
// log_delete          | 64x32   | LAS log sheet, red cross                | Log Data / Delete | |
// log_partial         | 64x32   | LAS log sheet with scissors             | Log Data / Create
// Partial Log | | log_calculator      | 64x32   | calculator showing f(x)                 | Log
// Data / Advance Calculator | | log_combine         | 64x32   | two logs joined into one | Log Data
// / Combine LAS Files  | | zone_new            | 64x32   | zone layers, green plus | Zonation / New
// | | zone_import         | 64x32   | zone layers, blue arrow in              | Zonation / Import |
// | zone_export         | 64x32   | zone layers, green arrow out            | Zonation / Export |
// | zone_delete         | 64x32   | zone layers, red cross                  | Zonation / Delete |
// | comp_new            | 64x32   | completion tool string, green plus      | Completion / New
// Package      | | comp_import         | 64x32   | tool string, blue arrow in              |
// Completion / Import Packages  | | comp_export         | 64x32   | tool string, green arrow out |
// Completion / Export Packages  | | comp_tooldb         | 64x32   | database with a tool string |
// Completion / Tool DB          | | template_new        | 64x32   | template grid, green plus | Log
// Template / New            | | template_import     | 64x32   | template grid, blue arrow in | Log
// Template / Import         | | template_export     | 64x32   | template grid, green arrow out |
// Log Template / Export         | | template_delete     | 64x32   | template grid, red cross | Log
// Template / Delete         | | help_howto          | 64x32   | white question mark on a blue disc
// | Help / How To                 | | help_about          | 64x32   | white exclamation mark on a
// blue disc   | Help / About Me!              | | page_logeditor      | 36x32   | spreadsheet grid
// | notebook tab 0, Log Editor    | | page_zoneeditor     | 36x32   | three linked boxes | notebook
// tab 1, Zone Editor   | | page_compeditor     | 36x32   | sheet with tool string and red chart |
// notebook tab 2                | | page_templateeditor | 36x32   | map with a compass | notebook
// tab 3                | | page_logplot        | 36x32   | curves on a grid | notebook tab 4, Log
// Plot      | | page_crosssection   | 36x32   | coloured lines across columns           | notebook
// tab 5, Cross Section | | tree_root           | 16x16   | coloured blocks | data tree image 0 | |
// tree_wells          | 16x16   | folder with a derrick                   | data tree image 1,
// "Well"     | | tree_welltops       | 16x16   | folder with layers                      | data
// tree images 2 and 3      | | tree_templates      | 16x16   | folder with track colours | data
// tree image 4, "Template" | | tree_well           | 16x16   | derrick | data tree image 5, a well
// | | tree_logfolder      | 16x16   | folder with a curve                     | data tree image 6,
// "Well Log" | | tree_compfolder     | 16x16   | folder with a tool                      | data
// tree image 7             | | tree_log            | 16x16   | sheet with two curves | data tree
// image 8, log/package| | tree_zone           | 16x16   | layers with a red top                   |
// data tree image 9, a zone     | | tree_template       | 16x16   | three tracks with curves | data
// tree image 10            | | logtree             | 16x16   | curve on a blue tile | log editor's
// curve tree       | | templtree           | 16x16   | three cubes, blue, yellow and green     |
// template editor's tree        | | plot_update         | 32x32   | curves with refresh arrows |
// plot pages: Update Plot       | | plot_zoomin         | 32x32   | magnifier with plus | plot
// pages: Zoom In           | | plot_zoomout        | 32x32   | magnifier with minus | plot pages:
// Zoom Out          | | plot_normal         | 32x32   | magnifier with a frame                  |
// plot pages: Normal View       | | plot_export         | 32x32   | picture with a green arrow out
// | plot pages: Export Plot       | | comp_addtool        | 64x32   | tool string, green plus |
// completion editor: Add Tool   | | comp_edittool       | 64x32   | tool string, orange star |
// completion editor: Edit Tool  | | comp_deletetool     | 64x32   | tool string, red cross |
// completion editor: Delete Tool|

namespace {

const EmbeddedImage* FindImage(const wxString& name) {
  const wxScopedCharBuffer wanted = name.utf8_str();
  for (std::size_t i = 0; i < kEmbeddedImageCount; ++i)
    if (std::strcmp(kEmbeddedImages[i].file, wanted.data()) == 0) return &kEmbeddedImages[i];
  return nullptr;
}

wxImage Decode(const EmbeddedImage& entry) {
  // Callers that registered no image handler (or only some) still get PNG.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxMemoryInputStream in(entry.data, entry.size);
  wxImage image;
  image.LoadFile(in, wxBITMAP_TYPE_PNG);
  return image;
}

wxIcon IconFromImage(const wxImage& image) {
  wxIcon icon;
  if (image.IsOk()) icon.CopyFromBitmap(wxBitmap(image));
  return icon;
}

}  // namespace

wxBitmap LoadResourceBitmap(const wxString& name) {
  const EmbeddedImage* entry = FindImage(name);
  if (!entry) return wxBitmap();
  wxImage image = Decode(*entry);
  return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

wxIcon LoadResourceIcon(const wxString& name) {
  const EmbeddedImage* entry = FindImage(name);
  return entry ? IconFromImage(Decode(*entry)) : wxIcon();
}

wxIconBundle LoadResourceIconBundle(const wxString& name) {
  wxIconBundle bundle;
  // The other sizes of an icon are stored as "<name>-<pixels>".
  const wxString sizedPrefix = name + "-";
  for (std::size_t i = 0; i < kEmbeddedImageCount; ++i) {
    const wxString file = wxString::FromUTF8(kEmbeddedImages[i].file);
    wxString rest;
    unsigned long pixels = 0;
    if (file == name || (file.StartsWith(sizedPrefix, &rest) && rest.ToULong(&pixels))) {
      wxIcon icon = IconFromImage(Decode(kEmbeddedImages[i]));
      if (icon.IsOk()) bundle.AddIcon(icon);
    }
  }
  return bundle;
}
