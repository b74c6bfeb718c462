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
//   name                                     size     shows: used by
//   splash                                   621x344  program name, log curves, rig (24-bit; pure
//                                                     white only outside the rounded tile, as white
//                                                     is the splash window's transparent colour)
//   aboutme                                  680x457  program name and what it does (24-bit), about
//                                                     box
//   aaaa                                     32x32    emblem: log curves on a dark tile; the
//                                                     application icon
//   aaaa-16, aaaa-48                         16, 48   the same emblem at other sizes, for
//                                                     LoadResourceIconBundle("aaaa")
//   templ1, templ4                           32x32    track column with green plus / red minus: Add
//                                                     (Completion) Track, Remove Track
//   templ2, templ5                           32x32    curve with green plus / red minus: Add Curve,
//                                                     Remove Curve
//   templ3, templ6                           32x32    area fill with green plus / red minus: Add
//                                                     Area, Remove Area
//   templ7                                   32x32    diskette: template editor Save
//   ribbon_page                              16x16    blue rosette, every ribbon page
//   ribbon_panel                             16x16    red ring, every collapsed ribbon panel
//   project_open                             64x32    open folder: Project / Open
//   project_save                             64x32    diskette: Project / Save
//   project_saveas                           64x32    diskette with a pencil: Project / Save As
//   project_close                            64x32    folder with a red stop square: Project /
//                                                     Close
//   project_diagnostic                       64x32    sheets of text: Project / Diagnostic Log
//   project_exit                             64x32    door with a green arrow out: Project / Exit
//   well_new, _import, _export               64x32    derrick with green plus, blue arrow in, green
//                                                     arrow out: Well / New, Import, Export
//   log_import, _export, _delete             64x32    LAS log sheet with blue arrow in, green arrow
//                                                     out, red cross: Log Data / Import, Export,
//                                                     Delete
//   log_partial                              64x32    LAS log sheet with scissors: Log Data /
//                                                     Create Partial Log
//   log_calculator                           64x32    calculator showing f(x): Log Data / Advance
//                                                     Calculator
//   log_combine                              64x32    two logs joined into one: Log Data / Combine
//                                                     LAS Files
//   zone_new, _import, _export, _delete      64x32    zone layers with plus, arrow in, arrow out,
//                                                     cross: Zonation / New, Import, Export, Delete
//   comp_new, _import, _export               64x32    completion tool string with plus, arrow in,
//                                                     arrow out: Completion / New Package, Import
//                                                     Packages, Export Packages
//   comp_tooldb                              64x32    database with a tool string: Completion /
//                                                     Tool DB
//   template_new, _import, _export, _delete  64x32    template grid with plus, arrow in, arrow out,
//                                                     cross: Log Template / New, Import, Export,
//                                                     Delete
//   help_howto                               64x32    white question mark on a blue disc: Help /
//                                                     How To
//   help_about                               64x32    white exclamation mark on a blue disc: Help /
//                                                     About Me!
//   page_logeditor                           36x32    spreadsheet grid: notebook tab 0, Log Editor
//   page_zoneeditor                          36x32    three linked boxes: tab 1, Zone Editor
//   page_compeditor                          36x32    sheet with a tool string and a red chart: tab
//                                                     2, Completion Editor
//   page_templateeditor                      36x32    map with a compass: tab 3, Template Editor
//   page_logplot                             36x32    curves on a grid: tab 4, Log Plot
//   page_crosssection                        36x32    coloured lines across columns: tab 5, Cross
//                                                     Section
//   tree_root                                16x16    coloured blocks: data tree image 0, the root
//   tree_wells                               16x16    folder with a derrick: image 1, "Well"
//   tree_welltops                            16x16    folder with layers: images 2 and 3, "WellTop"
//   tree_templates                           16x16    folder with track colours: image 4,
//                                                     "Template"
//   tree_well                                16x16    derrick: image 5, a well
//   tree_logfolder                           16x16    folder with a curve: image 6, "Well Log"
//   tree_compfolder                          16x16    folder with a tool: image 7, "Completion"
//   tree_log                                 16x16    sheet with two curves: image 8, a log or a
//                                                     package
//   tree_zone                                16x16    layers with a red top: image 9, a zone
//   tree_template                            16x16    three tracks with curves: image 10, a
//                                                     template
//   logtree                                  16x16    curve on a blue tile: the log editor's curve
//                                                     tree
//   templtree                                16x16    three cubes, blue, yellow and green: the
//                                                     template editor's tree
//   plot_update                              32x32    log curve inside two refresh arrows: Update
//                                                     Plot (log plot, cross section)
//   plot_zoomin, plot_zoomout                32x32    magnifier with plus / minus: Zoom In, Zoom
//                                                     Out
//   plot_normal                              32x32    magnifier with a frame: Normal View
//   plot_export                              32x32    picture with a green arrow out: Export Plot,
//                                                     Export Picture
//   comp_addtool, _edittool, _deletetool     64x32    tool string with green plus, orange star, red
//                                                     cross: completion editor buttons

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
