// The name of a duplicate: "<name>-Copy", or with the smallest free number
// from 2 up added ("W1-Copy2") when that is taken, so no two objects that
// must differ by name end up sharing one.
#pragma once

#include <wx/string.h>

#include <functional>

wxString UniqueCopyName(const wxString& name, const std::function<bool(const wxString&)>& taken);
