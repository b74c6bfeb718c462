/*
 * Gives each new tool a fresh id from NewID; other fields keep their declared defaults.
 */
#include "Tool.h"

#include "function.h"

Tool::Tool() : id(NewID()) {}
