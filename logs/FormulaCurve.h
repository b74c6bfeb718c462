// A new curve of a log computed from a formula over the log's curves, which
// the formula names x0, x1, ... in curve order, in any letter case.
#pragma once

#include <wx/string.h>

#include <functional>

class LasLog;
class ProgressSink;

// Receives the message of a refused formula or name. An empty sink shows it
// in a message box.
using FormulaMessageSink = std::function<void(const wxString& message)>;

// The default name of a log's next formula curve: "Column" + curve count.
wxString DefaultFormulaCurveName(const LasLog& log);

// Whether the name would be taken for one of the log's curves (as the log
// looks curves up: trimmed, any letter case).
bool IsCurveNameUsed(const LasLog& log, const wxString& name);

// Computes the formula for every row (the rows of the first curve) and
// appends the values as a curve of that name. A row where a curve the formula
// uses holds the null value, or lacks a sample, and a row the formula cannot
// compute (division by zero, log of a negative, an infinite result) get the
// null value. Progress goes from 0 to 100 when given. False, after a message
// and with the log unchanged, when the formula does not parse or the name
// is already a curve's.
bool AppendFormulaCurve(LasLog& log, const wxString& formula, const wxString& name,
                        ProgressSink* progress = nullptr,
                        const FormulaMessageSink& onError = FormulaMessageSink());
