// The naming rule of the project's objects: a name given to a well, log,
// package, template, zone, completion item or tool record is trimmed, holds
// at most kMaxNameLength characters, and may not hold a character that
// splits a field of a file it is written to, nor be another object's of its
// kind once both are trimmed.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <functional>

enum class NameKind { Well, Log, Package, Template, Zone, CompletionItem, Tool };

// The most characters a name holds (curve names too): far past any name a
// user gives, and short enough that every line a save writes with names this
// long is read back whole (checked in ObjectName.cpp against each reader).
constexpr size_t kMaxNameLength = 1000;
// A name's UTF-8 bytes at most: a character takes up to four.
constexpr size_t kMaxNameBytes = 4 * kMaxNameLength;

// Why the name cannot be given to an object of this kind because of its
// length or a character it holds ("" when it can); the text names the
// bound, or the character and the file. The name is taken as it will be
// stored, trimmed.
wxString NameRefusal(NameKind kind, const wxString& name);

// Why a name is longer than kMaxNameLength ("" when it is not); label says
// what it names ("Well name").
wxString NameLengthRefusal(const wxString& label, const wxString& name);

// A name the program proposes by adding suffix to a name (a copy's "-Copy",
// a partial log's "_PART"): a name too long for the suffix is cut in its
// middle, its start and end kept about either side of an ellipsis, never
// inside a character, so that the whole holds at most kMaxNameLength
// characters and still ends with the suffix. A name at the bound can thus
// always be copied, and two names alike but for their ends keep them.
wxString NameWithSuffix(const wxString& name, const wxString& suffix);

// The name of a duplicate: NameWithSuffix of "-Copy", or of "-Copy" with the
// smallest free number from 2 up ("W1-Copy2") when that is taken, so no two
// objects that must differ by name end up sharing one.
wxString UniqueCopyName(const wxString& name, const std::function<bool(const wxString&)>& taken);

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
