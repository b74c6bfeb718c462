// Bitmaps and icons compiled into the program, loaded by name.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/string.h>

// An invalid bitmap or icon when no picture of that name exists.
wxBitmap LoadResourceBitmap(const wxString& name);
wxIcon LoadResourceIcon(const wxString& name);
