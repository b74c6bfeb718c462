// The wells header table and the well-name rule of the well commands (New,
// Edit and Import).
#pragma once

#include <wx/string.h>

#include <vector>

class Project;
class Well;

// "#WELLNAME, X-COORD, Y-COORD", then "name, x, y" per well in order; lines
// end with CR LF, the last one included.
wxString WellsHeaderText(const std::vector<Well>& wells);
// Replaces the file in one step; an existing file stays as it was when the
// new one cannot be written.
void WriteWellsHeader(const std::vector<Well>& wells, const wxString& path);

enum class WellNameCheck { Accepted, Empty, Refused, Taken };
// The name is taken trimmed, as it is stored: empty when nothing is left,
// refused when it holds a character NameRefusal names, taken when a well
// other than the one with ownWellId (-1 for a new well) has it once trimmed.
WellNameCheck CheckWellName(const Project& project, const wxString& name, int ownWellId);
