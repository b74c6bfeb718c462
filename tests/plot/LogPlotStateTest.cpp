// The Log Plot page's state: stored into the project as a save stores it,
// saved with it, and restored through LoadState when it is opened again.
#include <functional>

#include "IniReader.h"
#include "LogPlotFixture.h"
#include "PageStateSupport.h"
#include "ProgressSink.h"
#include "ProjectArchive.h"
#include "ProjectContents.h"
#include "SavedStateSupport.h"

using namespace logplotfixture;

namespace {

// The project as the main window builds it from an opened archive.
Project FromContents(ProjectContents& contents) {
  // Each well entry becomes a well holding its logs and packages, followed by the archive's
  // templates and zones.
  Project opened;
  for (ProjectContents::WellEntry& entry : contents.wells) {
    Well well = entry.well;
    well.logs = entry.logs;
    well.packages = entry.packages;
    opened.wells.push_back(well);
  }
  opened.templates = contents.templates;
  opened.zones = contents.zones;
  return opened;
}

// What the page shows of its state.
struct Shown {
  // The selection of each choice, a tick per well-top row, the custom box, both depth texts and
  // whether the canvas has a plot.
  int well, las, templ, package;
  std::vector<bool> ticks;
  bool customDepth;
  wxString top, bottom;
  bool plotted;
  bool operator==(const Shown& other) const {
    return well == other.well && las == other.las && templ == other.templ &&
           package == other.package && ticks == other.ticks && customDepth == other.customDepth &&
           top == other.top && bottom == other.bottom && plotted == other.plotted;
  }
};

Shown ShownBy(const pnlLogPlot& page) {
  Shown shown{page.wellChoice->GetSelection(),
              page.lasChoice->GetSelection(),
              page.templateChoice->GetSelection(),
              page.packageChoice->GetSelection(),
              {},
              page.customDepthBox->GetValue(),
              page.topText->GetValue(),
              page.bottomText->GetValue(),
              page.canvas->HasPlot()};
  for (unsigned i = 0; i < page.wellTopList->GetCount(); ++i)
    shown.ticks.push_back(page.wellTopList->IsChecked(i));
  return shown;
}

}  // namespace

// A fresh page restored from what the page stores shows it again and stores
// the same. Choosing another well keeps the log position of the well before
// in the record, so that record comes back, not the selection on show.
TEST_F(LogPlotTest, StoredStateRestoresAFreshPage) {
  // showsWhatItStores is false where the fresh page may show something other than the page does
  // while both still store the same record.
  struct Case {
    const char* what;
    std::function<void()> leave;
    bool showsWhatItStores;
  };
  const Case cases[] = {
      {"a plot with package, well tops and a custom range", [this] { PlotEverything(); }, true},
      {"nothing chosen", [] {}, true},
      {"another well chosen after a plot",
       [this] {
         // L2b of W2 is picked with T1 and Z1 ticked, then W1 chosen: the record still holds log
         // position 1 from W2, so the fresh page restores that, not the empty log choice on show.
         Pick(1, 1, 0);
         Tick(0, true);
         Choose(page->wellChoice, 0);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    page->Reset();
    page->RefreshLists(&project);
    c.leave();
    // trip.saved and trip.again are what the page and the fresh page store; they must match in
    // every case.
    const auto trip = testsupport::StoreAndRestoreFresh(*page, project, frame);
    pnlLogPlot* fresh = trip.fresh;
    testsupport::ExpectSameSavedState(trip.again, trip.saved);
    if (c.showsWhatItStores) {
      EXPECT_TRUE(ShownBy(*fresh) == ShownBy(*page));
      EXPECT_EQ(fresh->GetLasId(), page->GetLasId());
      EXPECT_EQ(fresh->GetPackageId(), page->GetPackageId());
      EXPECT_EQ(fresh->GetTemplateId(), page->GetTemplateId());
    }
    // The fresh page is destroyed each round so that pages do not pile up on the frame.
    fresh->Destroy();
  }
}

TEST_F(LogPlotTest, StateSurvivesASavedAndReopenedProject) {
  PlotEverything();
  ASSERT_TRUE(page->canvas->HasPlot());

  page->StoreState(project);
  // PlotEverything chose W2, L2b, P2b and T2, ticked Z2 and set 50 to 350, which the positions
  // below reflect.
  const PlotSetting& saved = project.logPlot;
  EXPECT_EQ(saved.wellIndex, 1);
  EXPECT_EQ(saved.lasIndex, 1);
  EXPECT_EQ(saved.packageIndex, 1);
  EXPECT_EQ(saved.templateIndex, 1);
  EXPECT_TRUE(saved.useCustomDepth);
  EXPECT_DOUBLE_EQ(saved.top, 50);
  EXPECT_DOUBLE_EQ(saved.bottom, 350);
  EXPECT_EQ(project.logPlotShownZones, (std::vector<bool>{false, true}));

  const wxString path = wxGetCwd() + "/state.pro++";
  NullProgressSink progress;
  wxString error;
  ASSERT_TRUE(SaveProjectArchive(project, path, progress, &error)) << error;

  ProjectContents contents;
  ASSERT_TRUE(ReadProjectArchive(path, project, contents, progress));
  // The page state is read back from the settings file the archive names, so that path must not be
  // empty.
  ASSERT_FALSE(contents.settingsPath.empty());
  Project opened = FromContents(contents);

  // The lists are filled from the reopened project before the settings are read and LoadState
  // runs, since the stored values are positions in those lists.
  auto* reopened = new pnlLogPlot(frame);
  reopened->RefreshLists(&opened);
  opened.ReadSettings(IniReader(contents.settingsPath));
  reopened->LoadState(opened.logPlot, opened.logPlotShownZones);

  EXPECT_EQ(reopened->wellChoice->GetSelection(), 1);
  EXPECT_EQ(reopened->lasChoice->GetStringSelection(), "L2b");
  EXPECT_EQ(reopened->packageChoice->GetStringSelection(), "P2b");
  EXPECT_EQ(reopened->templateChoice->GetStringSelection(), "T2");
  EXPECT_FALSE(reopened->wellTopList->IsChecked(0));
  EXPECT_TRUE(reopened->wellTopList->IsChecked(1));
  EXPECT_TRUE(reopened->customDepthBox->GetValue());
  EXPECT_EQ(reopened->topText->GetValue(), "50");
  EXPECT_EQ(reopened->bottomText->GetValue(), "350");
  EXPECT_EQ(reopened->GetLasId(), opened.wells[1].logs[1].GetID());

  myStravik* canvas = reopened->canvas;
  ASSERT_TRUE(canvas->HasPlot());
  // LoadState both selects and plots: the canvas draws the reopened project's L2b over 50 to 350.
  EXPECT_EQ(canvas->plot.log, &opened.wells[1].logs[1]);
  EXPECT_DOUBLE_EQ(canvas->plot.plotTemplate.depthTop, 50);
  EXPECT_DOUBLE_EQ(canvas->plot.plotTemplate.depthBottom, 350);
  ASSERT_EQ(canvas->plot.marks.size(), 2u);
  EXPECT_TRUE(canvas->plot.marks[1].shown);
  EXPECT_TRUE(reopened->exportButton->IsEnabled());

  // Storing again from the reopened page gives the same package position and ticks as the
  // original.
  reopened->StoreState(opened);
  EXPECT_EQ(opened.logPlot.packageIndex, 1);
  EXPECT_EQ(opened.logPlotShownZones, project.logPlotShownZones);
}

// Positions beyond the lists select nothing, plot no log, and are stored
// back into the project unchanged.
TEST_F(LogPlotTest, StateBeyondTheListsSelectsNothing) {
  Pick(1, 1, 1);
  // Every position lies past the ends of the lists, which hold at most two entries.
  PlotSetting setting;
  setting.wellIndex = 5;
  setting.lasIndex = 7;
  setting.packageIndex = 8;
  setting.templateIndex = 9;
  page->LoadState(setting, {true, true, true});

  // Out-of-range positions leave the earlier selections standing but clear the canvas log.
  EXPECT_EQ(page->lasChoice->GetSelection(), 1);  // the choices are not emptied
  EXPECT_EQ(page->canvas->plot.log, nullptr);
  EXPECT_FALSE(page->canvas->HasPlot());
  EXPECT_TRUE(page->wellTopList->IsChecked(0));
  // StoreState writes back the loaded positions and all three ticks, although only two zones
  // exist.
  page->StoreState(project);
  EXPECT_EQ(project.logPlot.wellIndex, 5);
  EXPECT_EQ(project.logPlot.templateIndex, 9);
  EXPECT_EQ(project.logPlotShownZones.size(), 3u);
}
