// The Log Plot page: choices kept by id across changes of the project,
// refusals of "Update Plot", zoom limits and the PNG export.
#include <wx/filename.h>

#include <cmath>
#include <functional>

#include "IniReader.h"
#include "LogPlotFixture.h"
#include "TestSupport.h"
#include "function.h"

using namespace logplotfixture;

namespace {

// Returns the whole text of stravik++.log, which the refusal test below searches for the line the
// page writes when Update Plot has nothing to draw.
wxString ProgramLog() {
  wxString text;
  ReadTextFile("stravik++.log", text);
  return text;
}

}  // namespace

// The lists come from the project in SetUp: two wells, two templates and two zones, while the log
// choice stays empty until a well is chosen.
TEST_F(LogPlotTest, ChoicesFollowTheProject) {
  ASSERT_EQ(page->wellChoice->GetCount(), 2u);
  EXPECT_EQ(page->wellChoice->GetString(1), "W2");
  EXPECT_EQ(page->templateChoice->GetString(0), "T1");
  ASSERT_EQ(page->wellTopList->GetCount(), 2u);
  EXPECT_EQ(page->wellTopList->GetString(1), "Z2");
  EXPECT_EQ(page->lasChoice->GetCount(), 0u);

  // Choosing W2 fills the log and package choices from that well but selects no log, and
  // StoreState records the well as position 1.
  Choose(page->wellChoice, 1);
  ASSERT_EQ(page->lasChoice->GetCount(), 2u);
  EXPECT_EQ(page->lasChoice->GetString(1), "L2b");
  EXPECT_EQ(page->packageChoice->GetString(0), "P2a");
  EXPECT_EQ(page->lasChoice->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(page->GetWellId(), project.wells[1].GetID());
  page->StoreState(project);
  EXPECT_EQ(project.logPlot.wellIndex, 1);

  // The same well again keeps its log; another well empties the log choice.
  Choose(page->lasChoice, 1);
  // Choosing W2 while it is already chosen keeps L2b selected; switching to W1 refills the log
  // choice with L1a and L1b, so no log id remains (-1).
  Choose(page->wellChoice, 1);
  EXPECT_EQ(page->lasChoice->GetSelection(), 1);
  EXPECT_EQ(page->GetLasId(), project.wells[1].logs[1].GetID());
  Choose(page->wellChoice, 0);
  EXPECT_EQ(page->lasChoice->GetString(0), "L1a");
  EXPECT_EQ(page->GetLasId(), -1);
}

// A refresh after a change that renames no zone (a well added) leaves the
// well-top list as the user left it, scrolled down and ticked; a zone renamed
// fills it anew, its ticks kept by zone.
TEST_F(LogPlotTest, ARefreshThatRenamesNoZoneLeavesTheListWhereItIs) {
  // Zones Z3 to Z60 make sixty entries, enough for the well-top list to scroll, so a kept scroll
  // position can be told apart from a reset to row 0.
  for (int i = 3; i <= 60; ++i)
    project.zones.push_back(NamedZone(wxString::Format("Z%d", i), "rgb(0,0,0)"));
  page->RefreshLists(&project);
  Choose(page->wellChoice, 0);
  page->wellTopList->ScrollToRow(45);
  Tick(50, true);
  // The first visible row must be past zero, or the check after the refresh could not tell a kept
  // position from a reset one.
  const size_t top = page->wellTopList->GetVisibleRowsBegin();
  ASSERT_GT(top, 0u);

  // Adding W3 renames no zone, so the list keeps its first visible row and its tick on row 50, and
  // W1 stays selected among three wells.
  project.wells.push_back(Well("W3"));
  page->RefreshLists(&project);
  EXPECT_EQ(page->wellTopList->GetVisibleRowsBegin(), top);
  EXPECT_TRUE(page->wellTopList->IsChecked(50));
  EXPECT_EQ(page->wellChoice->GetCount(), 3u);
  EXPECT_EQ(page->wellChoice->GetSelection(), 0);

  // Renaming Z1 refills the list: it shows the new name and starts again at row 0, yet row 50
  // stays ticked because ticks follow zone ids.
  project.zones[0].SetName("Z1 renamed");
  page->RefreshLists(&project);
  EXPECT_EQ(page->wellTopList->GetString(0), "Z1 renamed");
  EXPECT_EQ(page->wellTopList->GetVisibleRowsBegin(), 0u);
  EXPECT_TRUE(page->wellTopList->IsChecked(50));
}

// After any change of the project the page selects its objects again by id,
// and the canvas reads the log where the project now holds it, or none.
TEST_F(LogPlotTest, SelectionIsFoundAgainByIdAfterTheProjectChanges) {
  struct Case {
    const char* what;
    std::function<void(Project&)> change;
    int well, las, templ;  // positions expected afterwards, -1 none
  };
  // Every case starts from W2, L2b and T2. A well inserted before moves W2 to position 2 while log
  // and template stay at 1; erasing L2a moves L2b to 0; popping L2b or W2 leaves no log to plot.
  const Case cases[] = {
      {"a well added before", [](Project& p) { p.wells.insert(p.wells.begin(), Well("W0")); }, 2, 1,
       1},
      {"a well deleted before", [](Project& p) { p.wells.erase(p.wells.begin()); }, 0, 1, 1},
      {"a log added before",
       [](Project& p) {
         auto& logs = p.wells[1].logs;
         logs.insert(logs.begin(), NamedLog("L2new", 300));
       },
       1, 2, 1},
      {"a log deleted before", [](Project& p) { p.wells[1].logs.erase(p.wells[1].logs.begin()); },
       1, 0, 1},
      {"a template added before",
       [](Project& p) { p.templates.insert(p.templates.begin(), NamedTemplate("T0", 200)); }, 1, 1,
       2},
      {"the plotted log deleted", [](Project& p) { p.wells[1].logs.pop_back(); }, 1, -1, 1},
      {"the plotted well deleted", [](Project& p) { p.wells.pop_back(); }, -1, -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Project and page are rebuilt each round so that one case's change does not carry into the
    // next.
    project = TwoWellProject();
    page->Reset();
    page->RefreshLists(&project);
    Pick(1, 1, 1);
    ASSERT_TRUE(page->canvas->HasPlot());
    // The ids taken before the change are what the page must find again afterwards.
    const int lasId = page->GetLasId();
    const int templateId = page->GetTemplateId();

    c.change(project);
    page->RefreshLists(&project);

    EXPECT_EQ(page->wellChoice->GetSelection(), c.well);
    EXPECT_EQ(page->lasChoice->GetSelection(), c.las);
    EXPECT_EQ(page->templateChoice->GetSelection(), c.templ);
    EXPECT_EQ(page->GetTemplateId(), templateId);
    if (c.las >= 0) {
      EXPECT_EQ(page->GetLasId(), lasId);
      // The canvas must point at the log inside the project's current vector, which an insert or
      // erase may have moved.
      EXPECT_EQ(page->canvas->plot.log, &project.wells[c.well].logs[c.las]);
      EXPECT_TRUE(page->canvas->HasPlot());
    } else {
      EXPECT_EQ(page->canvas->plot.log, nullptr);
      EXPECT_FALSE(page->canvas->HasPlot());
      EXPECT_FALSE(page->exportButton->IsEnabled());
    }
    if (c.well < 0) {
      EXPECT_EQ(page->lasChoice->GetCount(), 0u);
    }
    // StoreState writes the positions found after the change, so a deleted well or log is stored
    // as -1.
    page->StoreState(project);
    EXPECT_EQ(project.logPlot.wellIndex, c.well);
    EXPECT_EQ(project.logPlot.lasIndex, c.las);
  }
}

TEST_F(LogPlotTest, ZoneTicksAreKeptByIdAndDrawnAsMarks) {
  // W2 with L2a and T1; ticking Z2 shows its mark at its W2 depth of 300, while Z1's mark, at 200
  // in W2, is kept but not shown.
  Pick(1, 0, 0);
  Tick(1, true);
  ASSERT_EQ(page->canvas->plot.marks.size(), 2u);
  EXPECT_FALSE(page->canvas->plot.marks[0].shown);
  EXPECT_TRUE(page->canvas->plot.marks[1].shown);
  EXPECT_DOUBLE_EQ(page->canvas->plot.marks[1].depth, 300);
  page->StoreState(project);
  EXPECT_EQ(project.logPlotShownZones, (std::vector<bool>{false, true}));

  // Erasing Z1 and appending Z3 leaves Z2, Z3: Z2's tick moves with it from row 1 to row 0 and Z3
  // starts unticked, so the stored ticks become true, false.
  project.zones.erase(project.zones.begin());
  project.zones.push_back(NamedZone("Z3", "rgb(0,0,0)"));
  page->RefreshLists(&project);
  ASSERT_EQ(page->wellTopList->GetCount(), 2u);
  EXPECT_TRUE(page->wellTopList->IsChecked(0));
  EXPECT_FALSE(page->wellTopList->IsChecked(1));
  ASSERT_EQ(page->canvas->plot.marks.size(), 2u);
  // Z3 has no depth in this well.
  EXPECT_DOUBLE_EQ(page->canvas->plot.marks[1].depth, -999.25);
  page->StoreState(project);
  EXPECT_EQ(project.logPlotShownZones, (std::vector<bool>{true, false}));
}

TEST_F(LogPlotTest, UpdatePlotWithoutLogOrTemplateSaysWhatIsMissing) {
  struct Case {
    int las, templ;
    const char* message;
    const char* logLine;
  };
  // Each case leaves either the log or the template unchosen; the click must show the message and
  // write the matching line to the program log.
  const Case cases[] = {
      {-1, 0, "Please select las file first.", "Unable to refresh plot due to undefined Las file"},
      {0, -1, "Please select template first.", "Unable to refresh plot due to undefined template"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    page->Reset();
    page->RefreshLists(&project);
    Choose(page->wellChoice, 0);
    if (c.las >= 0) Choose(page->lasChoice, c.las);
    if (c.templ >= 0) Choose(page->templateChoice, c.templ);
    wxTEST_DIALOG(Click(page->updateButton), ExpectMessage(c.message));
    // The line is looked for after a tab, and the whole log text is printed when it is missing.
    EXPECT_TRUE(ProgramLog().Contains(wxString("\t") + c.logLine)) << ProgramLog();
    EXPECT_FALSE(page->canvas->HasPlot());
  }
}

TEST_F(LogPlotTest, UpdatePlotTakesTheCustomDepthRange) {
  // W2, L2a, T1. Typing in the depth fields ticks the custom box by itself, as the check below
  // shows, without a click.
  Pick(1, 0, 0);
  page->topText->SetValue("250");
  page->bottomText->SetValue("500");
  EXPECT_TRUE(page->customDepthBox->GetValue());
  Click(page->updateButton);
  ASSERT_TRUE(page->canvas->HasPlot());
  EXPECT_DOUBLE_EQ(page->canvas->plot.plotTemplate.depthTop, 250);
  EXPECT_DOUBLE_EQ(page->canvas->plot.plotTemplate.depthBottom, 500);
  page->StoreState(project);
  EXPECT_TRUE(project.logPlot.useCustomDepth);
  EXPECT_DOUBLE_EQ(project.logPlot.top, 250);

  // Without the box the log's own range; the project keeps the typed range,
  // so it comes back after a save and an open.
  page->customDepthBox->SetValue(false);
  // Typing 600 ticks the box again, so it is cleared a second time before the update; otherwise
  // the plot would use the custom range.
  page->bottomText->SetValue("600");
  page->customDepthBox->SetValue(false);
  Click(page->updateButton);
  // 1000 is the bottom of L2a, the log's own range.
  EXPECT_DOUBLE_EQ(page->canvas->plot.plotTemplate.depthBottom, 1000);
  page->StoreState(project);
  EXPECT_FALSE(project.logPlot.useCustomDepth);
  EXPECT_DOUBLE_EQ(project.logPlot.top, 250);
  EXPECT_DOUBLE_EQ(project.logPlot.bottom, 600);
  // The typed 250 and 600 survive WriteSettings and ReadSettings even with the box off.
  ASSERT_TRUE(project.WriteSettings("setting.ini"));
  Project reopened;
  reopened.ReadSettings(IniReader("setting.ini"));
  EXPECT_DOUBLE_EQ(reopened.logPlot.top, 250);
  EXPECT_DOUBLE_EQ(reopened.logPlot.bottom, 600);
}

TEST_F(LogPlotTest, ACustomDepthThatIsNotOneNumberIsRefusedNamingTheField) {
  Pick(1, 0, 0);
  const struct {
    const char *top, *bottom, *message;
  } cases[] = {
      {"1,784.5", "2000",
       "\"1,784.5\" is not a number for Custom Top Depth. Type one number, such as 1784.5, with "
       "\".\" as the decimal point and no thousands separator."},
      {"100", "abc",
       "\"abc\" is not a number for Custom Bottom Depth. Type one number, such as 1784.5, with "
       "\".\" as the decimal point and no thousands separator."},
      {"", "200",
       "\"\" is not a number for Custom Top Depth. Type one number, such as 1784.5, with \".\" as "
       "the decimal point and no thousands separator."},
  };
  // W2, L2a, T1; each message names the field whose text is not one number: a thousands separator,
  // letters and an empty string alike.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    page->topText->SetValue(c.top);
    page->bottomText->SetValue(c.bottom);
    wxTEST_DIALOG(Click(page->updateButton), ExpectMessage(c.message));
    // A refused range never reaches the canvas, which keeps drawing without a custom depth.
    EXPECT_FALSE(page->canvas->plot.useCustomDepth);
  }
}

TEST_F(LogPlotTest, CustomRangeWithTopNotAboveBottomIsRefused) {
  // A bottom above the top is refused, and so is an equal bottom, 250 against 250.
  for (const char* bottom : {"100", "250"}) {
    SCOPED_TRACE(bottom);
    Pick(1, 0, 0);
    page->StoreState(project);
    const PlotSetting before = project.logPlot;
    page->topText->SetValue("250");
    page->bottomText->SetValue(bottom);
    wxTEST_DIALOG(
        Click(page->updateButton),
        ExpectMessage(wxString::Format("Custom Top Depth (250) must be less than Custom Bottom "
                                       "Depth (%s). The plot was not updated.",
                                       bottom)));
    // The plot on show stays as it was.
    EXPECT_TRUE(page->canvas->HasPlot());
    // The earlier plot of L2a over its own range, bottom 1000, stays on show.
    EXPECT_FALSE(page->canvas->plot.useCustomDepth);
    EXPECT_DOUBLE_EQ(page->canvas->plot.plotTemplate.depthBottom, 1000);
    page->StoreState(project);
    EXPECT_EQ(project.logPlot.top, before.top);
    EXPECT_EQ(project.logPlot.bottom, before.bottom);
  }
}

// Typing ticks the box, but the next refresh puts back what the user last
// clicked it to.
TEST_F(LogPlotTest, RefreshRestoresTheClickedStateOfTheDepthBox) {
  // Typing ticks the box and StoreState records that, but the box was never clicked, so the
  // refresh unticks it while the typed 10 stays stored.
  page->topText->SetValue("10");
  EXPECT_TRUE(page->customDepthBox->GetValue());
  page->StoreState(project);
  EXPECT_TRUE(project.logPlot.useCustomDepth);
  page->RefreshLists(&project);
  EXPECT_FALSE(page->customDepthBox->GetValue());
  page->StoreState(project);
  EXPECT_FALSE(project.logPlot.useCustomDepth);
  EXPECT_DOUBLE_EQ(project.logPlot.top, 10);

  // Once clicked to ticked, the box stays ticked across a refresh.
  ClickCustomDepth(true);
  page->RefreshLists(&project);
  EXPECT_TRUE(page->customDepthBox->GetValue());
  page->StoreState(project);
  EXPECT_TRUE(project.logPlot.useCustomDepth);
}

TEST_F(LogPlotTest, ZoomStopsAtItsLimits) {
  Pick(1, 0, 0);
  // Each zoom-in multiplies by 1.2; 13 clicks reach 1.2^13, about 10.699, the limit, so a
  // fourteenth click changes nothing.
  for (int i = 0; i < 13; ++i) Click(page->zoomInButton);
  EXPECT_NEAR(page->GetZoom(), std::pow(1.2, 13), 1e-9);
  EXPECT_NEAR(page->canvas->zoomX, 10.699, 1e-3);
  Click(page->zoomInButton);
  EXPECT_NEAR(page->GetZoom(), std::pow(1.2, 13), 1e-9);

  Click(page->normalViewButton);
  EXPECT_DOUBLE_EQ(page->canvas->zoomY, 1.0);
  // Fifteen zoom-outs from 1.0 stop the page at 1.2^-13, about 0.093; the canvas holds 1.2^-12,
  // about 0.112, the last step not below 0.1, and still holds it when the next zoom-in brings the
  // page back to 1.2^-12.
  for (int i = 0; i < 15; ++i) Click(page->zoomOutButton);
  // The page's own value goes one step below 0.1, which the canvas ignores.
  EXPECT_NEAR(page->GetZoom(), std::pow(1.2, -13), 1e-9);
  EXPECT_NEAR(page->canvas->zoomX, std::pow(1.2, -12), 1e-9);
  Click(page->zoomInButton);
  EXPECT_NEAR(page->canvas->zoomX, std::pow(1.2, -12), 1e-9);
  EXPECT_TRUE(page->canvas->HasPlot());
}

TEST_F(LogPlotTest, ExportWritesExactlyThePlotsBitmap) {
  const wxString path = wxGetCwd() + "/plot.PNG";
  Pick(1, 1, 1);
  Tick(0, true);
  Click(page->zoomInButton);
  ASSERT_TRUE(page->exportButton->IsEnabled());
  wxTEST_DIALOG(Click(page->exportButton), wxExpectModal<wxFileDialog>(path));

  wxImage written;
  ASSERT_TRUE(written.LoadFile(path, wxBITMAP_TYPE_PNG));
  const wxImage plot = page->canvas->GetBitmap().ConvertToImage();
  ASSERT_EQ(written.GetSize(), plot.GetSize());
  // Three bytes per pixel compare RGB only; the sizes were asserted equal first, so the byte count
  // fits both images.
  EXPECT_EQ(0, memcmp(written.GetData(), plot.GetData(),
                      static_cast<size_t>(plot.GetWidth()) * plot.GetHeight() * 3));
  // Ink somewhere in the picture rules out a match between two blank images.
  EXPECT_TRUE(HasInk(written, 0, 0, written.GetWidth() - 1, written.GetHeight() - 1));
}

TEST_F(LogPlotTest, ExportAddsThePngExtensionToATypedName) {
  Pick(1, 1, 1);
  // A name typed without an extension is saved as plot.png, and nothing is written under the bare
  // name.
  const wxString typed = wxGetCwd() + "/plot";
  wxTEST_DIALOG(Click(page->exportButton), wxExpectModal<wxFileDialog>(typed));
  EXPECT_FALSE(wxFileExists(typed));
  wxImage written;
  ASSERT_TRUE(written.LoadFile(typed + ".png", wxBITMAP_TYPE_PNG));
  EXPECT_EQ(written.GetSize(), page->canvas->GetBitmap().GetSize());

  // The dialog asked about "plot"; "plot.png" is asked about here.
  const std::string before = testsupport::ReadBytes(typed + ".png");
  // Exporting to the same name asks about overwriting plot.png; answering No leaves its bytes as
  // they were.
  wxTEST_DIALOG(Click(page->exportButton), wxExpectModal<wxFileDialog>(typed),
                wxExpectModal<wxMessageDialog>(wxNO).Describe("overwrite plot.png?"));
  EXPECT_EQ(testsupport::ReadBytes(typed + ".png"), before);
}

TEST_F(LogPlotTest, ExportIsOfferedOnlyForARenderedPlot) {
  EXPECT_FALSE(page->exportButton->IsEnabled());
  // A log chosen without a template draws nothing: nothing to export.
  Choose(page->wellChoice, 0);
  Choose(page->lasChoice, 0);
  EXPECT_FALSE(page->exportButton->IsEnabled());
  {
    // With no dialog expected, clicking the disabled button must open none and write no file.
    wxTestingModalHook noDialog(__FILE__, __LINE__, __WXFUNCTION__);
    Click(page->exportButton);
    noDialog.CheckUnmetExpectations();
  }
  EXPECT_FALSE(wxFileExists("plot.PNG"));
  // Choosing a template renders the plot and enables export; Reset disables it again.
  Choose(page->templateChoice, 0);
  EXPECT_TRUE(page->exportButton->IsEnabled());
  page->Reset();
  EXPECT_FALSE(page->exportButton->IsEnabled());
}

// The two plot pages share their export: each keeps its own title.
TEST_F(LogPlotTest, ExportIsTitledForTheLogPlot) {
  Pick(1, 1, 1);
  const wxString path = wxGetCwd() + "/titled.png";
  wxTEST_DIALOG(Click(page->exportButton), ExpectPngFile("Export Log Plot", path));
  EXPECT_TRUE(wxFileExists(path));
}

TEST_F(LogPlotTest, FailedExportIsReported) {
  Pick(0, 0, 0);
  // A folder that does not exist makes the write fail, which must be reported with the path and
  // leave no file.
  const wxString path = wxGetCwd() + "/no such folder/plot.PNG";
  wxTEST_DIALOG(Click(page->exportButton), wxExpectModal<wxFileDialog>(path),
                ExpectMessage("Unable to save the plot picture to " + path));
  EXPECT_FALSE(wxFileExists(path));
}
