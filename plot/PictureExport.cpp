/*
 * Asks for a PNG path through the shared file dialog and writes a bitmap there as PNG. The writer
 * converts the bitmap to an image first, so only an image the toolkit accepts ever reaches the
 * file.
 */
#include "PictureExport.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include "BasicUI.h"
#include "ParentWindow.h"
#include "function.h"

wxString AskPngExportPath(wxWindow* parent, const wxString& title) {
  return BasicUI::ChooseFile(BasicUI::FileChoice::Save(title, "PNG File (*.PNG)|*.PNG")
                                 .Parent(ParentWindow(parent))
                                 .Extension(".png")
                                 .DialogAsksToOverwrite()
                                 .AskBeforeReplacing());
}

bool WritePngReplacing(const wxBitmap& bitmap, const wxString& path) {
  // The caller reports a failure once, instead of the toolkit's log window.
  wxLogNull quiet;
  const wxImage picture = bitmap.ConvertToImage();
  // The lambda reports whether the stream took the whole PNG, and success needs ReplaceFile to
  // answer Replaced; any other status returns false.
  return picture.IsOk() && ReplaceFile(path, [&](wxFile& file) {
                             wxFileOutputStream stream(file);
                             return picture.SaveFile(stream, wxBITMAP_TYPE_PNG) && stream.IsOk();
                           }) == ReplaceStatus::Replaced;
}
