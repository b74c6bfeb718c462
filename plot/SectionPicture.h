// A cross section written to a PNG file in strips: the picture is drawn a
// band of rows at a time and each band goes into the file before the next is
// drawn, so a section of any width is written in a few tens of megabytes.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class CrossSectionModel;
class ProgressSink;

// How the picture is cut while it is written: the memory one band of rows
// may take, and the widest piece of a band drawn at once (a bitmap cannot
// be much wider).
struct SectionStrips {
  size_t bandBytes = size_t(32) << 20;
  int pieceWidth = 8192;
};

// Why a section of this size cannot be one PNG picture, with what to change;
// empty when it can.
wxString SectionPngRefusal(const wxSize& size);
// Writes the section as the last Draw laid it out, at its own size, to a PNG
// file at path, replacing any file there in one step. False, any earlier file
// left whole, when the section is empty or too large or a write failed.
bool WriteSectionPng(CrossSectionModel& model, const wxString& path, ProgressSink& progress,
                     const SectionStrips& strips = SectionStrips());
