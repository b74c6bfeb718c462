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

// Whether an object of the list other than the one being named already has
// the name (SameObjectName): each command refuses such a name with its own
// text. isNamed tells the object being named; a new one is none of them.
template <class Objects, class IsNamed>
bool NameTakenBy(const Objects& objects, const wxString& name, IsNamed isNamed) {
  for (const auto& object : objects)
    if (!isNamed(object) && SameObjectName(object.GetName(), name)) return true;
  return false;
}

// The same where the object being named has the id ownId (-1 for a new one).
template <class Objects>
bool NameTakenBy(const Objects& objects, const wxString& name, int ownId) {
  return NameTakenBy(objects, name,
                     [ownId](const auto& object) { return object.GetID() == ownId; });
}
