// Free helpers shared by every part of the program: ids, number and text
// conversions, text files, the program log, zip archives and runtime paths.
#pragma once

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/string.h>

#include <vector>

class wxFileDialog;

// Object ids: 1000, 1001, ... never repeated within one run.
int NewID();

double StringToDouble(const wxString& text);
// The leading decimal integer after white space (blank, tab, CR, LF, VT, FF)
// and a sign; 0 when no digit follows, clamped to the limits of int.
int StringToInt(const wxString& text);
wxString FormatDouble(const wxString& format, double value);
wxString DoubleToString(double value);
wxString IntToString(long value);
wxString BoolToString(bool value);
// "true", "yes" or "1" in any letter case; anything else is false.
bool StringToBool(const wxString& text);

// Replaces each separator character of a name by a look-alike ("|" by U+00A6,
// "," by U+201A, "=" by U+A78A, ";" by U+037E, any other, tab included, by a
// blank), so a name written into a split-on-separator file reads back whole.
wxString ReplaceSeparators(const wxString& text, const wxString& separators);

wxString RandomColourString();
wxBitmap CreateBlankBitmap();

void WriteTextFile(const wxString& text, const wxString& path);
// Writes the text in UTF-8 as it stands, no line end added (an empty text
// gives an empty file), replacing the file in one step as WriteTextFile does.
void WriteTextFileAsIs(const wxString& text, const wxString& path);
// A free file name beside path, so a file written there can be renamed over
// path in one step (same file system).
wxString TemporarySibling(const wxString& path);
void WriteLog(const wxString& message);

// False when any file could not be packed or the archive not be written
// whole; the packing still goes on with what it can do.
bool ZipFolder(const wxString& archivePath, const wxString& folder);
bool ExtractZipFiles(const wxString& archivePath, const wxString& folder);

// Reads a whole text file: byte-order mark when present, else UTF-8, else
// ISO 8859-1. False when the file cannot be read.
bool ReadTextFile(const wxString& path, wxString& text);
// Splits at LF, CRLF and CR; no trailing empty line for a final line end.
wxArrayString SplitLines(const wxString& text);
// Splits at every separator; empty fields count, a separator at the very end
// adds none.
std::vector<wxString> SplitFields(const wxString& text, wxUniChar separator);
// Without white space at either end.
wxString Trimmed(wxString text);

// Finds a runtime file below the working folder whatever the letter case of
// each folder and file name ("Data/x" finds "data/x"); returns the path as
// given when nothing matches, so callers report the name they asked for.
wxString RuntimePath(const wxString& relative);

// The path chosen in a file dialog, joined from its folder and file name.
wxString GetDialogPath(const wxFileDialog& dialog);
