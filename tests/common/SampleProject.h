// The sample project: a small field with something of every kind, for the
// tests that save, open and show a whole project.
#pragma once

#include "Project.h"

namespace testsupport {

// Two wells: "North 1" with the logs "Main run" (las/sample.las) and "Repeat
// pass" (five rows, one null) and the package "Completion A" of one casing
// item of the first tool of base; "South 2" empty. The zones "Top A" (depths
// in both wells) and "Base B" (none); the templates "Standard"
// (template/sample.template) and "Blank". Added to base, which keeps its
// tool database; page state as SetSamplePageState sets it.
Project SampleProject(Project base);

// Page state away from every default over the sample's objects: the editors
// on North 1, its second log and package, the template editor on "Blank",
// the log plot and both cross-section plots on "Blank" and "Standard".
void SetSamplePageState(Project& project);

}  // namespace testsupport
