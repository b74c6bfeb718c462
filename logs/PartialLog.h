// Cutting a partial log (a range of rows of some curves) out of a log, and
// the checks of the Log Editor's curve rename.
#pragma once

#include <wx/string.h>

#include <vector>

class LasLog;
class ProgressSink;

// Fills result with rows firstRow to lastRow (counted from 1, both included)
// of the source curves at the given positions, in the order given. Each curve
// keeps its mnemonic, unit, value and description; the result keeps the
// source's null value and its well: its "~W" lines, its "~P" section and
// its "~O" text. The source's first curve, its index, is always the result's
// first curve, whether it is among the positions or not.
// Rows past the end of a curve are not taken, so a curve shorter than
// lastRow ends where the source curve ends. The result is named name, keeps
// its own id and is marked loaded.
void CutPartialLog(const LasLog& source, const std::vector<int>& curves, int firstRow, int lastRow,
                   const wxString& name, LasLog& result, ProgressSink& progress);

// Why the rows firstRow to lastRow of the curves at the given positions (and
// the source's index, which a partial log always takes) give no partial log:
// firstRow after lastRow, or no such curve reaching firstRow. Empty when the
// rows are fine (also for a source without curves).
wxString PartialRowsProblem(const LasLog& source, const std::vector<int>& curves, int firstRow,
                            int lastRow);

// Appends the "~W" and "~P" lines of from whose mnemonic (letter case
// ignored) to does not have in that section yet, and from's "~O" text unless
// to holds it already, so a log built from others keeps the well it belongs
// to and its notes; called for several logs, the first one's lines win.
void CarryWellHeader(const LasLog& from, LasLog& to);

enum class CurveRenameCheck { Accepted, NoColumn, InvalidName, UnwritableName, NameInUse };

// A curve of the log may take the (already trimmed) name unless no curve is
// chosen, the name is empty, a LAS file could not carry it
// (MnemonicProblem), or another curve has it (letter case ignored, as LAS
// mnemonics are compared). Its own name in other letter case is fine.
CurveRenameCheck CheckCurveRename(const LasLog& log, int curve, const wxString& name);
