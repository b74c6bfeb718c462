#include "PictureExport.h"

#include <wx/file.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/wfstream.h>

#include "function.h"

wxString AskPngExportPath(wxWindow* parent, const wxString& title) {
  wxFileDialog dialog(parent, title, "", "", "PNG File (*.PNG)|*.PNG",
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize,
                      "filedlg");
  if (dialog.ShowModal() != wxID_OK) return wxString();
  const wxString typed = GetDialogPath(dialog);
  const wxString path = WithExtension(typed, ".png");
  if (path.empty()) return path;
  // The dialog asked about the name as typed, not the one with the extension.
  if (path != typed && wxFileExists(path) &&
      wxMessageBox("File is already exist. Overwrite anyway?", title,
                   wxYES_NO | wxICON_QUESTION, parent) != wxYES)
    return wxString();
  return path;
}

bool WritePngReplacing(const wxBitmap& bitmap, const wxString& path) {
  // The caller reports a failure once, instead of the toolkit's log window.
  wxLogNull quiet;
  const wxImage picture = bitmap.ConvertToImage();
  return picture.IsOk() && ReplaceFile(path, [&](wxFile& file) {
                             wxFileOutputStream stream(file);
                             return picture.SaveFile(stream, wxBITMAP_TYPE_PNG) && stream.IsOk();
                           }) == ReplaceStatus::Replaced;
}
