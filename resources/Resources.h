// Bitmaps and icons compiled into the program, loaded by name.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/iconbndl.h>
#include <wx/string.h>

// An invalid bitmap or icon when no picture of that name exists.
wxBitmap LoadResourceBitmap(const wxString& name);
wxIcon LoadResourceIcon(const wxString& name);

// Every size compiled in for an icon ("aaaa" comes in 16, 32 and 48 pixels),
// so the window manager can pick a sharp one; empty for an unknown name.
wxIconBundle LoadResourceIconBundle(const wxString& name);
