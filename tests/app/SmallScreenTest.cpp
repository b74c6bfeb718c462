// On a screen of 800 x 600 every dialog of the program lies on the screen
// with every label, field and button of it whole in view. ctest runs these
// on a display of that size of their own; on a larger one they are skipped.
#include <wx/display.h>

#include <functional>
#include <string>
#include <vector>

#include "CommandFixture.h"
#include "ScreenInput.h"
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

namespace {

class SmallScreenTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    screen = wxDisplay(0u).GetClientArea();
    if (screen.width > 800 || screen.height > 600)
      GTEST_SKIP() << "for a screen of 800 x 600, as ctest runs it";
  }
  wxRect screen;
};

// Each dialog as its command makes it and fills it before showing it.
struct DialogCase {
  const char* name;
  std::function<wxDialog*(Stravik2Frame*)> make;
};

template <typename T>
wxDialog* Plain(Stravik2Frame* frame) {
  return new T(frame);
}

const DialogCase kDialogs[] = {
    {"dlgAboutMe", Plain<dlgAboutMe>},
    {"dlgDiagnostic",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgDiagnostic(frame);
       dialog->LoadFile("stravik++.log");
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgDelete",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgDelete(frame);
       dialog->SetProject(&frame->project);
       dialog->SetMode(1);
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgFindWellLog",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgFindWellLog(frame);
       dialog->SetWells(&frame->project.wells);
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgGeneralSetting", Plain<dlgGeneralSetting>},
    {"dlgWell", Plain<dlgWell>},
    {"dlgWellImport", Plain<dlgWellImport>},
    {"dlgWellLog",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgWellLog(frame);
       dialog->SetProject(frame->project);
       dialog->SetLog(frame->project.wells[0].logs[0]);
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgCalculator",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgCalculator(frame);
       dialog->LoadHistory("Data/formula.Stravik++");
       dialog->SetLog(frame->project.wells[0].logs[0]);
       dialog->SetVariableName("NEW");
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgHelp",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgHelp(frame);
       dialog->LoadPage("doc/advance_formula.zzo");
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgLasColumnRename",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgLasColumnRename(frame);
       dialog->SetLog(frame->project.wells[0].logs[0]);
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgLasColumnDelete",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgLasColumnDelete(frame);
       dialog->SetLog(frame->project.wells[0].logs[0]);
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgLasExport",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgLasExport(frame);
       dialog->SetWells(&frame->project.wells);
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgPartialLog",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgPartialLog(frame);
       dialog->SetProject(&frame->project);
       dialog->SetSource(0, 0);
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgLasMerger", Plain<dlgLasMerger>},
    {"dlgLasMergerAdd",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgLasMergerAdd(frame);
       dialog->SetLogs(frame->project.wells[0].logs[0], frame->project.wells[1].logs[0]);
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgZone",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgZone(frame);
       dialog->SetProject(&frame->project);
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgZoneImport",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgZoneImport(frame);
       dialog->SetWells(&frame->project.wells);
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgToolPackAdd",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgToolPackAdd(frame);
       dialog->SetWells(&frame->project.wells);
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgToolImport",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgToolImport(frame);
       dialog->SetProject(&frame->project);
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgToolImportNext",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgToolImportNext(frame);
       dialog->SetProject(&frame->project);
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgCompExport",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgCompExport(frame);
       dialog->SetWells(&frame->project.wells);
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgTool",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgTool(frame);
       dialog->SetProject(&frame->project);
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgToolDB",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgToolDB(frame);
       dialog->project = &frame->project;
       dialog->RefreshGrid();
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgToolDBEditor", Plain<dlgToolDBEditor>},
    {"dlgToolImageList",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgToolImageList(frame);
       dialog->project = &frame->project;
       dialog->RefreshList();
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgCrossSection",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgCrossSection(frame);
       dialog->SetProject(&frame->project);
       return static_cast<wxDialog*>(dialog);
     }},
    {"dlgTrackList", Plain<dlgTrackList>},
    {"dlgCurveList", Plain<dlgCurveList>},
    {"dlgAreaList", Plain<dlgAreaList>},
    {"dlgTempExport",
     [](Stravik2Frame* frame) {
       auto* dialog = new dlgTempExport(frame);
       dialog->SetProject(&frame->project);
       return static_cast<wxDialog*>(dialog);
     }},
};

TEST_F(SmallScreenTest, EveryDialogShowsEveryControlOnTheScreen) {
  for (const DialogCase& dialogCase : kDialogs) {
    SCOPED_TRACE(dialogCase.name);
    wxDialog* dialog = dialogCase.make(frame);
    dialog->Show();
    testsupport::Settle();
    const wxRect shown = dialog->GetScreenRect();
    EXPECT_TRUE(screen.Contains(shown))
        << shown.x << ", " << shown.y << ", " << shown.width << " x " << shown.height;
    EXPECT_EQ(testsupport::ControlsOutOfView(dialog, screen), std::vector<std::string>());
    EXPECT_EQ(testsupport::WindowsSqueezed(dialog), std::vector<std::string>());
    dialog->Destroy();
    wxTheApp->ProcessIdle();
  }
}

}  // namespace
