// Shared by the fuzz targets: a private scratch folder on a memory file
// system where one is available, the input written there as a file for the
// readers that take a path, and failures that stop the fuzzer at once.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

// Quiets the toolkit's log and turns its assertions into crashes, so the
// fuzzer keeps the input that raised one. Call once, from the initializer.
void FuzzInit();

// A private folder made at start-up and removed at exit.
wxString FuzzFolder();

// Writes the bytes to the file of that name in the private folder and
// returns its path.
wxString FuzzWrite(const char* name, const uint8_t* data, size_t size);

// Reports a broken property of a reader and aborts.
[[noreturn]] void FuzzFail(const char* what);

#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) FuzzFail(#condition " at " __FILE__ ":" FUZZ_LINE_TEXT(__LINE__)); \
  } while (0)
#define FUZZ_LINE_TEXT(line) FUZZ_LINE_TEXT2(line)
#define FUZZ_LINE_TEXT2(line) #line
