// Exporting a shown plot as a PNG file, shared by the plot pages.
#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

class wxWindow;

// Shows the PNG save dialog under the given title; the chosen path with
// ".png" added when the typed name lacks it, or "" when the user cancelled
// or declined to replace a file the dialog did not ask about.
wxString AskPngExportPath(wxWindow* parent, const wxString& title);
// Writes the bitmap as PNG beside the path and renames it over the path, so
// a failed write leaves any earlier file whole.
bool WritePngReplacing(const wxBitmap& bitmap, const wxString& path);
