#include "Resources.h"

wxBitmap LoadResourceBitmap(const wxString&) { return wxBitmap(); }
wxIcon LoadResourceIcon(const wxString&) { return wxIcon(); }
