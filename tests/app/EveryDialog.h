// Every dialog of the program, made over the main window as its command makes
// it and filled as its command fills it before showing it: the table the
// tests walk to show each one for real. That every dialog has its keys and
// its fit to the screen does not rest on this table: each derives from
// ProgramDialog, which DialogKeys.EveryDialogOfTheProgramIsAProgramDialog
// checks against the sources.
#pragma once

#include <functional>

#include "Stravik2Frame.h"
#include "dlgAboutMe.h"
#include "dlgAreaList.h"
#include "dlgCalculator.h"
#include "dlgCompExport.h"
#include "dlgCrossSection.h"
#include "dlgCurveList.h"
#include "dlgDelete.h"
#include "dlgDiagnostic.h"
#include "dlgFindWellLog.h"
#include "dlgGeneralSetting.h"
#include "dlgHelp.h"
#include "dlgLasColumnDelete.h"
#include "dlgLasColumnRename.h"
#include "dlgLasExport.h"
#include "dlgLasMerger.h"
#include "dlgLasMergerAdd.h"
#include "dlgPartialLog.h"
#include "dlgTempExport.h"
#include "dlgTool.h"
#include "dlgToolDB.h"
#include "dlgToolDBEditor.h"
#include "dlgToolImageList.h"
#include "dlgToolImport.h"
#include "dlgToolImportNext.h"
#include "dlgToolPackAdd.h"
#include "dlgTrackList.h"
#include "dlgWell.h"
#include "dlgWellImport.h"
#include "dlgWellLog.h"
#include "dlgZone.h"
#include "dlgZoneImport.h"

namespace everydialog {

// Each dialog as its command makes it and fills it before showing it.
struct DialogCase {
  // The label a test reports for the case, given as the dialog's class name.
  const char* name;
  // Builds one dialog on the heap with the given frame as its parent, already filled; the caller
  // shows it.
  std::function<wxDialog*(Stravik2Frame*)> make;
};

// A dialog of type T over the frame, then given what its command gives it.
template <typename T, typename Fill>
DialogCase Made(const char* name, Fill fill) {
  // fill is captured by value, so the lambda still holds it after Made returns; the dialog is
  // filled before it is returned, so a caller never gets one half set up.
  return {name, [fill](Stravik2Frame* frame) -> wxDialog* {
            auto* dialog = new T(frame);
            fill(dialog, frame);
            return dialog;
          }};
}
template <typename T>
DialogCase Made(const char* name) {
  return Made<T>(name, [](T*, Stravik2Frame*) {});
}

// Generic lambdas: each fits any dialog type with the named setter, so one serves many rows;
// kProject hands over a pointer to the frame's own project, not a copy of it.
inline const auto kProject = [](auto* dialog, Stravik2Frame* frame) {
  dialog->SetProject(&frame->project);
};
// The address of the frame's well container, so the dialog reads the wells the project holds.
inline const auto kWells = [](auto* dialog, Stravik2Frame* frame) {
  dialog->SetWells(&frame->project.wells);
};
// Reads wells[0].logs[0], so the frame's project must already have a first well with a first log
// when make runs.
inline const auto kFirstLog = [](auto* dialog, Stravik2Frame* frame) {
  dialog->SetLog(frame->project.wells[0].logs[0]);
};

// The tests walk the cases in this order, calling make once per case on their own frame.
inline const DialogCase kDialogs[] = {
    Made<dlgAboutMe>("dlgAboutMe"),
    Made<dlgDiagnostic>("dlgDiagnostic", [](dlgDiagnostic* dialog,
                                            Stravik2Frame*) { dialog->LoadFile("stravik++.log"); }),
    Made<dlgDelete>("dlgDelete",
                    [](dlgDelete* dialog, Stravik2Frame* frame) {
                      kProject(dialog, frame);
                      dialog->SetMode(1);
                    }),
    Made<dlgFindWellLog>("dlgFindWellLog", kWells),
    Made<dlgGeneralSetting>("dlgGeneralSetting"),
    Made<dlgWell>("dlgWell"),
    Made<dlgWellImport>("dlgWellImport"),
    Made<dlgWellLog>("dlgWellLog",
                     [](dlgWellLog* dialog, Stravik2Frame* frame) {
                       // This dialog takes the project in a call without the address-of that
                       // kProject uses, so kProject cannot serve here; the log is set after the
                       // project.
                       dialog->SetProject(frame->project);
                       kFirstLog(dialog, frame);
                     }),
    Made<dlgCalculator>("dlgCalculator",
                        [](dlgCalculator* dialog, Stravik2Frame* frame) {
                          // A relative path, read from the working folder the tests run in, as are
                          // the log file and help page of the other rows.
                          dialog->LoadHistory("Data/formula.Stravik++");
                          kFirstLog(dialog, frame);
                          dialog->SetVariableName("NEW");
                        }),
    Made<dlgHelp>("dlgHelp", [](dlgHelp* dialog,
                                Stravik2Frame*) { dialog->LoadPage("doc/advance_formula.zzo"); }),
    Made<dlgLasColumnRename>("dlgLasColumnRename", kFirstLog),
    Made<dlgLasColumnDelete>("dlgLasColumnDelete", kFirstLog),
    Made<dlgLasExport>("dlgLasExport", kWells),
    Made<dlgPartialLog>("dlgPartialLog",
                        [](dlgPartialLog* dialog, Stravik2Frame* frame) {
                          kProject(dialog, frame);
                          dialog->SetSource(0, 0);
                        }),
    Made<dlgLasMerger>("dlgLasMerger"),
    Made<dlgLasMergerAdd>("dlgLasMergerAdd",
                          [](dlgLasMergerAdd* dialog, Stravik2Frame* frame) {
                            // Needs a first log in both wells[0] and wells[1] of the frame's
                            // project.
                            dialog->SetLogs(frame->project.wells[0].logs[0],
                                            frame->project.wells[1].logs[0]);
                          }),
    Made<dlgZone>("dlgZone", kProject),
    Made<dlgZoneImport>("dlgZoneImport", kWells),
    Made<dlgToolPackAdd>("dlgToolPackAdd", kWells),
    Made<dlgToolImport>("dlgToolImport", kProject),
    Made<dlgToolImportNext>("dlgToolImportNext", kProject),
    Made<dlgCompExport>("dlgCompExport", kWells),
    Made<dlgTool>("dlgTool", kProject),
    Made<dlgToolDB>("dlgToolDB",
                    [](dlgToolDB* dialog, Stravik2Frame* frame) {
                      // These two dialogs take the project through a public field, not a setter,
                      // so their refresh is called by hand after the field is set and reads the
                      // frame's project.
                      dialog->project = &frame->project;
                      dialog->RefreshGrid();
                    }),
    Made<dlgToolDBEditor>("dlgToolDBEditor"),
    Made<dlgToolImageList>("dlgToolImageList",
                           [](dlgToolImageList* dialog, Stravik2Frame* frame) {
                             dialog->project = &frame->project;
                             dialog->RefreshList();
                           }),
    Made<dlgCrossSection>("dlgCrossSection", kProject),
    Made<dlgTrackList>("dlgTrackList"),
    Made<dlgCurveList>("dlgCurveList"),
    Made<dlgAreaList>("dlgAreaList"),
    Made<dlgTempExport>("dlgTempExport", kProject),
};

}  // namespace everydialog
