// Cutting a partial log (a range of rows of some curves) out of a log, and
// the checks of the Log Editor's curve rename.
#pragma once

#include <wx/string.h>

#include <vector>

#include "LasCurve.h"

class LasLog;
class ProgressSink;

// Fills result with rows firstRow to lastRow (counted from 1, both included)
// of the source curves at the given positions, in the order given. Each curve
// keeps its mnemonic, unit, value and description; the result keeps the
// source's null value. Rows past the end of a curve are not taken, so a
// curve shorter than lastRow ends where the source curve ends. The result is
// named name, keeps its own id and is marked loaded.
void CutPartialLog(const LasLog& source, const std::vector<int>& curves, int firstRow, int lastRow,
                   const wxString& name, LasLog& result, ProgressSink& progress);

// The unit, value and description of a curve: its own, or where those are
// empty (as in a log read from a file) those of its "~C" header line, lines
// of one mnemonic pairing with curves of that mnemonic in order. No samples.
LasCurve CurveInformation(const LasLog& log, int curve);

enum class CurveRenameCheck { Accepted, NoColumn, InvalidName, NameInUse };

// A curve of the log may take the (already trimmed) name unless no curve is
// chosen, the name is empty, or another curve has it (letter case ignored,
// as LAS mnemonics are compared). Its own name in other letter case is fine.
CurveRenameCheck CheckCurveRename(const LasLog& log, int curve, const wxString& name);
