// The delimited-text import as the import dialogs drive it, chosen by fuzz
// input: the delimiter boxes, the others text and the start line first; the
// rest of the input, once the caller has read its own choices, is the file.
#pragma once

#include <string>
#include <vector>

#include "DelimitedTable.h"
#include "FuzzBytes.h"
#include "FuzzSupport.h"

struct FuzzTableChoice {
  // Bits 0 to 3 tick Space, Comma, Tab and Others; the higher ones are left
  // to the caller.
  uint8_t flags = 0;
  wxString delimiters;
  int startLine = 1;
};

inline FuzzTableChoice ChooseTableParse(FuzzBytes& in) {
  FuzzTableChoice choice;
  choice.flags = in.Byte();
  wxString others;
  for (size_t n = in.Below(3); n > 0; --n)
    others += wxUniChar(static_cast<unsigned int>(in.Byte()));
  const uint8_t f = choice.flags;
  choice.delimiters = DelimitedTable::Delimiters(f & 1, f & 2, f & 4, f & 8, others);
  choice.startLine = static_cast<int>(in.Below(4));
  return choice;
}

inline DelimitedTable ParseRest(FuzzBytes& in, const FuzzTableChoice& choice, bool trimCells) {
  const std::string text = in.Rest();
  DelimitedText file;
  FUZZ_CHECK(file.Read(
      FuzzWrite("table.txt", reinterpret_cast<const uint8_t*>(text.data()), text.size())));
  return DelimitedTable::Parse(file, choice.delimiters, choice.startLine, trimCells);
}
