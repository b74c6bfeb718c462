// The wells header table and the well-name rule of the well commands (New,
// Edit and Import).
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <vector>

class Project;
class Well;

// The UTF-8 bytes of the wells header file: "#WELLNAME, X-COORD, Y-COORD",
// then "name, x, y" per well in order; lines end with CR LF, the last one
// included.
std::string WellsHeaderText(const std::vector<Well>& wells);
// The size of that file; counting stops, with a count above enough, once it
// is known to be larger.
uint64_t WellsHeaderBytes(const std::vector<Well>& wells, uint64_t enough = UINT64_MAX);
// Whether that file holds at most maxBytes; only a header that may come near
// the bound is counted.
bool WellsHeaderFits(const std::vector<Well>& wells, uint64_t maxBytes);
// Replaces the file in one step; an existing file stays as it was when the
// new one cannot be written.
void WriteWellsHeader(const std::vector<Well>& wells, const wxString& path);

enum class WellNameCheck { Accepted, Empty, Refused, Taken };
// The name is taken trimmed, as it is stored: empty when nothing is left,
// refused when it holds a character NameRefusal names, taken when a well
// other than the one with ownWellId (-1 for a new well) has it once trimmed.
WellNameCheck CheckWellName(const Project& project, const wxString& name, int ownWellId);
