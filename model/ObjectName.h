// The naming rule of the project's objects: a name given to a well, log,
// package, template, zone, completion item or tool record is trimmed and
// may not hold a character that splits a field of a file it is written to,
// nor be another object's of its kind once both are trimmed.
#pragma once

#include <wx/string.h>

enum class NameKind { Well, Log, Package, Template, Zone, CompletionItem, Tool };

// Why the name cannot be given to an object of this kind because of a
// character it holds ("" when it can); the text names the character and
// the file. The name is taken as it will be stored, trimmed.
wxString NameRefusal(NameKind kind, const wxString& name);

// Whether two names are one name to the files: equal once trimmed.
bool SameObjectName(const wxString& a, const wxString& b);
