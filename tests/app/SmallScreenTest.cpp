// On a screen of 800 x 600 every dialog of the program lies on the screen
// with every label, field and button of it whole in view, and every page of
// the main window as large as the screen shows its controls whole and wide
// enough to use. ctest runs these on a display of that size of their own;
// on a larger one they are skipped.
#include <wx/display.h>
#include <wx/splitter.h>
#include <wx/treectrl.h>

#include <functional>
#include <string>
#include <vector>

#include "CommandFixture.h"
#include "LongNamesFixture.h"
#include "ScreenInput.h"
#include "TreeSupport.h"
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
#include "myCrossView.h"
#include "myStravik.h"
#include "pnlCompEditor.h"
#include "pnlCrossSection.h"
#include "pnlLogEditor.h"
#include "pnlLogPlot.h"
#include "pnlTemplateEditor.h"

namespace {

// The area of the screen a user sees; false on a screen larger than 800 x
// 600, where these tests are skipped.
bool OnSmallScreen(wxRect* screen) {
  *screen = wxDisplay(0u).GetClientArea();
  return screen->width <= 800 && screen->height <= 600;
}

class SmallScreenTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    if (!OnSmallScreen(&screen)) GTEST_SKIP() << "for a screen of 800 x 600, as ctest runs it";
  }
  wxRect screen;
};

// Each dialog as its command makes it and fills it before showing it.
struct DialogCase {
  const char* name;
  std::function<wxDialog*(Stravik2Frame*)> make;
};

// A dialog of type T over the frame, then given what its command gives it.
template <typename T, typename Fill>
DialogCase Made(const char* name, Fill fill) {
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

const auto kProject = [](auto* dialog, Stravik2Frame* frame) {
  dialog->SetProject(&frame->project);
};
const auto kWells = [](auto* dialog, Stravik2Frame* frame) {
  dialog->SetWells(&frame->project.wells);
};
const auto kFirstLog = [](auto* dialog, Stravik2Frame* frame) {
  dialog->SetLog(frame->project.wells[0].logs[0]);
};

const DialogCase kDialogs[] = {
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
                       dialog->SetProject(frame->project);
                       kFirstLog(dialog, frame);
                     }),
    Made<dlgCalculator>("dlgCalculator",
                        [](dlgCalculator* dialog, Stravik2Frame* frame) {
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

namespace {

// The main window as large as the screen, over a project whose well, log,
// curve, package, template and zone are named at the bound.
class PagesSmallScreen : public LongNamesTest {
 protected:
  void SetUp() override {
    LongNamesTest::SetUp();
    if (!OnSmallScreen(&screen)) GTEST_SKIP() << "for a screen of 800 x 600, as ctest runs it";
  }
  // Selects the tree item with this text, as a click on it does.
  void SelectItem(wxWindow* page, const wxString& text) {
    auto* tree = testsupport::Control<wxTreeCtrl>(page, "ID_TREECTRL1");
    ASSERT_NE(tree, nullptr);
    const wxTreeItemId item = testsupport::FindItem(tree, text);
    ASSERT_TRUE(item.IsOk()) << text.Left(20);
    tree->SelectItem(item);
  }
  // Drags the sash of the page's splitter until the pane on its right has
  // the width it asks for, as a user does to read that pane.
  void WidenRightPane(wxWindow* page, const char* name) {
    auto* splitter = testsupport::Control<wxSplitterWindow>(page, name);
    ASSERT_NE(splitter, nullptr);
    const int position = splitter->GetClientSize().x - splitter->GetSashSize() -
                         splitter->GetWindow2()->GetBestSize().x;
    splitter->SetSashPosition(position);
    wxSplitterEvent moved(wxEVT_SPLITTER_SASH_POS_CHANGED, splitter);
    moved.SetSashPosition(position);
    splitter->ProcessWindowEvent(moved);
  }
  wxRect screen;
};

// On every page, with the names at the bound chosen wherever a page shows
// them, each control lies whole in the page's part of the screen (or in a
// window that scrolls to it) and keeps the width it needs to be used. The
// Completion Editor's line of choices and its grid were once wider than
// the page, leaving the package list no width at all, and the Template
// Editor's tree and template list got less than their least width. The Log
// Editor's statistics give way to the values at this width; the user drags
// the sash to read them, and the values keep their room.
TEST_F(PagesSmallScreen, EveryControlOfEveryPageIsInViewAndUsable) {
  ShowAt(screen);
  const int lastTemplate = static_cast<int>(frame->project.templates.size()) - 1;
  const int lastZone = static_cast<int>(frame->project.zones.size()) - 1;
  const struct {
    const char* what;
    wxWindow* page;
    std::function<void()> choose;
  } pages[] = {
      {"Log Editor", frame->logEditor,
       [&] {
         frame->logEditor->SetSelection(2, 0);
         SelectItem(frame->logEditor, AtBound('C'));
         WidenRightPane(frame->logEditor, "ID_SPLITTERWINDOW1");
       }},
      {"Zone Editor", frame->zoneEditor, [] {}},
      {"Completion Editor", frame->compEditor, [&] { frame->compEditor->SetSelection(2, 0); }},
      {"Template Editor", frame->templateEditor,
       [&] {
         frame->templateEditor->SetSelection(lastTemplate);
         SelectItem(frame->templateEditor, "Curve-1");
       }},
      {"Log Plot", frame->logPlot,
       [&] {
         testsupport::ChooseEntry(frame->logPlot, "ID_CHOICE1", 2);
         testsupport::ChooseEntry(frame->logPlot, "ID_CHOICE2", 0);
         testsupport::ChooseEntry(frame->logPlot, "ID_CHOICE3", lastTemplate);
         testsupport::ChooseEntry(frame->logPlot, "ID_CHOICE4", 0);
       }},
      {"Cross Section", frame->crossSection,
       [&] {
         testsupport::ChooseEntry(frame->crossSection, "ID_CHOICE2", lastTemplate);
         testsupport::ChooseEntry(frame->crossSection, "ID_CHOICE1", lastZone);
       }},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(p.what);
    ShowPage(p.page);
    p.choose();
    testsupport::Settle();
    const wxRect seen = p.page->GetScreenRect().Intersect(screen);
    ASSERT_FALSE(seen.IsEmpty());
    EXPECT_EQ(testsupport::ControlsOutOfView(p.page, seen), std::vector<std::string>());
    EXPECT_EQ(testsupport::WindowsSqueezed(p.page), std::vector<std::string>());
    EXPECT_EQ(testsupport::WindowsTooNarrow(p.page), std::vector<std::string>());
  }
}

// The plot pages' canvases keep at least a third of their page's width
// beside the column of controls (which scrolls to whatever it holds beyond
// its width, as above); at its own width the column left the Cross Section
// a canvas of about a hundred pixels.
TEST_F(PagesSmallScreen, ThePlotCanvasesKeepAThirdOfTheirPage) {
  ShowAt(screen);
  const struct {
    const char* what;
    wxWindow* page;
    wxWindow* canvas;
  } pages[] = {
      {"Log Plot", frame->logPlot, frame->logPlot->canvas},
      {"Cross Section", frame->crossSection, frame->crossSection->canvas},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(p.what);
    ShowPage(p.page);
    testsupport::Settle();
    EXPECT_GE(3 * p.canvas->GetSize().x, p.page->GetSize().x)
        << p.canvas->GetSize().x << " of " << p.page->GetSize().x;
  }
}

}  // namespace
