// Saving a project into its "*.pro++" archive and reading one back, without
// any window: the main window drives these with its progress dialog, tests
// call them directly.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "LasLog.h"

class Project;
class ProgressSink;
struct ProjectContents;

// The project's extension ".pro++".
extern const char kProjectExtension[];

// What writing an archive cost (for the benchmarks): the worker threads, the
// seconds they spent in deflate, and the bytes in and out of it.
struct ArchiveWriteFigures {
  unsigned threads = 0;
  double deflateSeconds = 0;
  uint64_t bytesIn = 0;
  uint64_t bytesOut = 0;
};

// The project's extension, added when the name lacks it (in any letter case).
wxString WithProjectExtension(const wxString& path);

// Saves the project at path: the archive is written complete to path + ".tmp"
// first; only then does the archive at path become path + ".bak" (replacing
// the older one) and the new one take its place. On failure nothing at path
// or path + ".bak" has changed and error holds the message to show. Progress
// runs from 2 to 100 with the steps' texts; the last report is always 100.
bool SaveProjectArchive(const Project& project, const wxString& path, ProgressSink& progress,
                        wxString* error = nullptr, ArchiveWriteFigures* figures = nullptr);

// Reads the archive's wells, logs, packages, templates and zones into out,
// each with a new id (see ProjectUnpacker): the indexes, the completion files
// and the well-tops table are held in memory, the logs are read on worker
// threads straight from the archive as it inflates, and only the templates,
// the zones' styles and setting.ini are unpacked, into a private scratch
// folder that out keeps (for settingsPath) and removes with it. The project
// lends its tool database to resolve the tools of the completion files.
// The project comes whole or not at all: false, with out left empty and the
// folder removed, when the file is missing or no sound archive of a project
// (see ProjectUnpacker::Unpack), lacks the well list or a file its indexes
// name, lacks an index while files it would list are there (a well's logs
// or packages, the templates, zone styles without the well-tops table),
// holds a file of the project that no index lists, names a file by anything
// but a plain decimal number, or holds a file that its reader refuses (a
// log that is no LAS file, a package or well-tops table past its bounds);
// reason then says why, naming the entry and the object. An index missing
// with nothing to list gives none of its kind, a missing zones.ini leaves
// the zones' own styles, a missing setting.ini leaves settingsPath empty.
// Entries that are no file of the project do not stop the open: they are
// left out, and those that may be the user's data are listed in
// out.notOpened; folder entries and clutter that hides no file of the
// project are left out silently.
// A log reader's complaint goes to onFileError as well. Progress runs from 5
// to 92; a failure ends with 100, a success leaves 100 to the caller, once
// it has added all.
bool ReadProjectArchive(const wxString& path, const Project& toolSource, ProjectContents& out,
                        ProgressSink& progress,
                        const LasMessageSink& onFileError = LasMessageSink(),
                        wxString* reason = nullptr);

// The notice after an open that left entries out, naming them (the first
// ten, then how many more), and first each well that lacks what they hold,
// by its name, with the names of the logs and packages it lacks; "" when
// the open left none out.
wxString DescribeNotOpened(const ProjectContents& contents);
