// Numbers and the texts that hold them: ids, conversions that never depend
// on the locale, the numbers a user types, and the messages about them.
#pragma once

#include <wx/string.h>

#include <cstddef>

// Object ids: 1000, 1001, ... never repeated within one run.
int NewID();

double StringToDouble(const wxString& text);
// The leading decimal integer after white space (blank, tab, CR, LF, VT, FF)
// and a sign; 0 when no digit follows, clamped to the limits of int.
int StringToInt(const wxString& text);
// A number typed by the user: one finite number (a sign, digits, a decimal
// point, an exponent) between blanks, optionally followed by one unit word
// ("12.5 m", "7in"). A thousands separator, a decimal comma, a second number
// or any other text make it no number: false, with value untouched.
bool ReadTypedNumber(const wxString& text, double& value);
// The same from UTF-8 bytes, so a table's cells need not become strings.
bool ReadTypedNumber(const char* data, size_t length, double& value);
// Whether ReadTypedNumber takes the UTF-8 bytes for a number.
bool IsTypedNumber(const char* data, size_t length);
// The refusal of a typed text that is no number, naming the field.
wxString NotANumberMessage(const wxString& field, const wxString& text);
// Tells how many rows of an imported table were left out, and why.
wxString LeftOutRowsMessage(int count, const wxString& why);
// The refusals of a command that would take a list past what its file may
// hold, so the program never writes what it cannot read back: one more
// ("A project holds at most 10000 zones: delete one before adding
// another."), or the count an imported table would make.
wxString ListFullMessage(const wxString& holder, size_t limit, const wxString& things);
wxString ImportPastLimitMessage(const wxString& holder, size_t limit, const wxString& things,
                                size_t wanted);
wxString FormatDouble(const wxString& format, double value);
wxString DoubleToString(double value);
// DoubleToString's text written as bytes from begin, for the writers that
// build a file's bytes themselves; returns where it ends. [begin, end) must
// hold 24 characters.
char* WriteDoubleText(double value, char* begin, char* end);
wxString IntToString(long value);
wxString BoolToString(bool value);
// "true", "yes" or "1" in any letter case; anything else is false.
bool StringToBool(const wxString& text);

// The value at x on the line through (x0, y0) and (x1, y1), x0 <= x <= x1:
// never outside the two values, and finite whenever they are, however large
// (no difference of keys or values may overflow). Equal keys give y0.
double InterpolateBetween(double x, double x0, double x1, double y0, double y1);
