// The free helpers shared by every part of the program, one topical header
// each; this header includes them all, so code that includes it finds every
// helper where it always did. New code includes the header it uses.
#pragma once

#include "Colours.h"
#include "Numbers.h"
#include "ProgramLog.h"
#include "RuntimePaths.h"
#include "TextFiles.h"
#include "TextHelpers.h"
