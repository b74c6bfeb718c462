// A new curve of a log computed from a formula over the log's curves, which
// the formula names x0, x1, ... in curve order, in any letter case.
#pragma once

#include <wx/string.h>

#include <functional>
#include <string>

class LasLog;
class ProgressSink;

// Receives the message of a refused formula or name. An empty sink shows it
// in a message box.
using FormulaMessageSink = std::function<void(const wxString& message)>;

// The default name of a log's next formula curve: "Column" + curve count.
wxString DefaultFormulaCurveName(const LasLog& log);

// Why a new curve of the log cannot take the name typed for it (trimmed at
// both ends, as the curve will be named): a LAS file could not carry it
// (MnemonicProblem), or one of the log's curves has it already (as the log
// looks curves up: any letter case). Empty when the name is fine.
wxString FormulaCurveNameProblem(const LasLog& log, const wxString& name);

// Computes the formula for every row (the rows of the first curve) and
// appends the values as a curve of the name, trimmed at both ends. A row
// where a curve the formula uses holds the null value, or lacks a sample,
// and a row the formula cannot compute (division by zero, log of a
// negative, an infinite result) get the null value. Progress goes from 0 to 100 when given. False,
// after a message and with the log unchanged, when the formula does not parse or the name is
// refused (FormulaCurveNameProblem).
bool AppendFormulaCurve(LasLog& log, const wxString& formula, const wxString& name,
                        ProgressSink* progress = nullptr,
                        const FormulaMessageSink& onError = FormulaMessageSink());

// A parsed formula (UTF-8) as it is compiled: each negation "-a" written
// "(NEG*a)", NEG a variable holding -1, since the parser compiles some
// negations wrongly. White space is what the parser skips. Time and size
// grow in proportion to the formula, however many signs it chains.
std::string WithoutNegation(const std::string& formula);
