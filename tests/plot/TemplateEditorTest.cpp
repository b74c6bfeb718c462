// The Template Editor page: choosing a template, its tree, the preview, the
// modified flag and storing the copy back into the project.
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/splitter.h>

#include "PageStateSupport.h"
#include "TemplateEditorFixture.h"

using namespace templatefixture;

namespace {

const std::vector<std::string> kAlphaTree = {
    "Alpha",
    "  Track-1 (Curves)",
    "    Curve-1",
    "    Curve-2",
    "    Area-1",
    "  Track-2 (Curves)",
    "  Track-3 (Completion)",
};

TEST_F(TemplateEditorTest, ChoosingATemplateShowsItsStructureExpanded) {
  EXPECT_EQ(page->templateChoice->GetStrings(),
            wxArrayString(2, std::vector<wxString>{"Alpha", "Beta"}.data()));
  ChooseTemplate(0);
  EXPECT_EQ(TreeLines(page->tree), kAlphaTree);
  EXPECT_TRUE(page->tree->IsExpanded(FindItem(page->tree, "Track-1 (Curves)")));
  EXPECT_FALSE(page->tree->IsSelected(page->tree->GetRootItem()));
  // Loading rebuilds the tree but is no edit.
  EXPECT_FALSE(page->IsModified());
  EXPECT_EQ(page->GetTemplateId(), project.templates[0].GetID());
  page->StoreState(project);
  EXPECT_EQ(project.templateEditorTemplate, 0);
}

// A project of 10,000 templates: the page's list holds them all and opens
// the last one picked.
TEST_F(TemplateEditorTest, TemplateListHoldsTenThousandTemplates) {
  wxArrayString names = testsupport::NumberedNames("Template ", 10000);
  names[0] = "Alpha";
  names[1] = "Beta";
  for (int i = 2; i < 10000; ++i) {
    Template plotTemplate = i == 9999 ? AlphaTemplate() : Template();
    plotTemplate.SetName(names[i]);
    project.templates.push_back(plotTemplate);
  }
  page->RefreshLists(&project);
  testsupport::ExpectLongList(page, "ID_CHOICE1", names);
  ChooseTemplate(9999);
  EXPECT_EQ(page->GetTemplateId(), project.templates[9999].GetID());
  EXPECT_EQ(page->tree->GetItemText(page->tree->GetRootItem()), "Template 10000");
}

// A fresh page restored from what the page stores opens the same template,
// and stores the same again; a saved position beyond the templates is
// stored back unchanged.
TEST_F(TemplateEditorTest, StoredStateRestoresAFreshPage) {
  struct Case {
    const char* what;
    int restored;  // a restore before the user acts, -2 none
    int chosen;    // then chosen in the choice, -1 none
    int stored;
  };
  const Case cases[] = {
      {"a template chosen", -2, 0, 0},
      {"another template chosen after a restore", 1, 0, 0},
      {"nothing chosen", -2, -1, -1},
      {"a saved position beyond the templates", 7, -1, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    page->Reset();
    page->RefreshLists(&project);
    if (c.restored != -2) {
      Project restored = project;
      restored.templateEditorTemplate = c.restored;
      page->RestoreState(restored);
    }
    if (c.chosen >= 0) ChooseTemplate(c.chosen);
    const auto trip = testsupport::StoreAndRestoreFresh(*page, project, frame);
    pnlTemplateEditor* fresh = trip.fresh;
    EXPECT_EQ(trip.saved.templateEditorTemplate, c.stored);
    EXPECT_EQ(trip.again.templateEditorTemplate, c.stored);
    EXPECT_EQ(fresh->GetTemplateId(), page->GetTemplateId());
    EXPECT_EQ(fresh->templateChoice->GetSelection(), page->templateChoice->GetSelection());
    EXPECT_EQ(TreeLines(fresh->tree), TreeLines(page->tree));
    fresh->Destroy();
  }
}

TEST_F(TemplateEditorTest, SetSelectionOutsideTheTemplatesDoesNothing) {
  for (int position : {-1, 2, 7}) {
    page->SetSelection(position);
    EXPECT_EQ(page->GetTemplateId(), -1) << position;
    EXPECT_TRUE(TreeLines(page->tree).empty()) << position;
  }
  Project empty;
  page->RefreshLists(&empty);
  page->SetSelection(0);
  EXPECT_EQ(page->GetTemplateId(), -1);
  EXPECT_EQ(page->templateChoice->GetCount(), 0u);
}

TEST_F(TemplateEditorTest, SaveStoresTheCopyAndClearsTheFlag) {
  OpenBeta();
  Click(&pnlTemplateEditor::OnAddTrack);
  EXPECT_TRUE(page->IsModified());
  EXPECT_EQ(project.templates[1].nTrack, 0);
  Click(&pnlTemplateEditor::OnSave);
  EXPECT_FALSE(page->IsModified());
  ASSERT_EQ(project.templates[1].tracks.size(), 1u);
  EXPECT_EQ(project.templates[1].nTrack, 1);
  EXPECT_EQ(project.templates[1].GetName(), "Beta");
  EXPECT_EQ(project.templates[1].GetID(), page->GetTemplateId());
  EXPECT_EQ(project.templates[0].nTrack, 3);
}

// The list changed behind the page, which was not told: Beta moved from the
// second place to the first and Gamma took the second. The copy goes to its
// own template, and a refresh then shows it chosen where it now stands.
TEST_F(TemplateEditorTest, SaveFindsItsTemplateByIdAfterTheListChanged) {
  OpenBeta();
  const int betaId = page->GetTemplateId();
  Click(&pnlTemplateEditor::OnAddCompletionTrack);
  project.templates.erase(project.templates.begin());
  Template gamma;
  gamma.SetName("Gamma");
  project.templates.push_back(gamma);
  page->SaveTemplate();
  EXPECT_EQ(project.templates[0].GetID(), betaId);
  EXPECT_EQ(project.templates[0].nTrack, 1);
  EXPECT_EQ(project.templates[1].nTrack, 0);
  page->RefreshLists(&project);
  EXPECT_EQ(page->templateChoice->GetSelection(), 0);
  page->StoreState(project);
  EXPECT_EQ(project.templateEditorTemplate, 0);
}

TEST_F(TemplateEditorTest, SaveKeepsANameGivenInTheDataTree) {
  page->SetSelection(0);
  Click(&pnlTemplateEditor::OnAddTrack);
  project.templates[0].SetName("Renamed");
  page->RefreshLists(&project);
  EXPECT_EQ(TreeLines(page->tree).front(), "Renamed");
  // Even when the page was not told.
  project.templates[0].SetName("Renamed again");
  page->SaveTemplate();
  EXPECT_EQ(project.templates[0].GetName(), "Renamed again");
  EXPECT_EQ(project.templates[0].nTrack, 4);
}

TEST_F(TemplateEditorTest, SaveWithoutAProjectTemplateWritesNothing) {
  const std::vector<Template> before = project.templates;
  Click(&pnlTemplateEditor::OnAddTrack);  // on the default copy
  page->SaveTemplate();
  ASSERT_EQ(project.templates.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(project.templates[i].GetName(), before[i].GetName());
    EXPECT_EQ(project.templates[i].nTrack, before[i].nTrack);
  }
  // And nothing is offered for storing, as nothing could be stored.
  page->OfferToSaveEdits();
}

TEST_F(TemplateEditorTest, ChoosingTheSameTemplateKeepsTheEdits) {
  ChooseTemplate(0);
  Click(&pnlTemplateEditor::OnAddTrack);
  ChooseTemplate(0);
  EXPECT_EQ(Copy().nTrack, 4);
  EXPECT_TRUE(page->IsModified());
}

// No leaves the edits on the page, and so does Escape, which answers the
// question as No does: they are asked about again at the next leave, and at
// the template choice before another template takes their place.
TEST_F(TemplateEditorTest, NoKeepsTheEditsAndTheQuestionComesAgain) {
  const wxString question = "Template has been modified. Save the template?";
  ChooseTemplate(0);
  Click(&pnlTemplateEditor::OnAddTrack);
  wxTEST_DIALOG(page->OfferToSaveEdits(), testsupport::ExpectQuestion(question, wxID_NO));
  EXPECT_TRUE(page->IsModified());
  EXPECT_EQ(Copy().nTrack, 4);
  EXPECT_EQ(project.templates[0].nTrack, 3);
  wxTEST_DIALOG(page->OfferToSaveEdits(), testsupport::ExpectQuestion(question, wxID_CANCEL));
  EXPECT_TRUE(page->IsModified());
  EXPECT_EQ(Copy().nTrack, 4);
  wxTEST_DIALOG(ChooseTemplate(1), testsupport::ExpectQuestion(question, wxID_YES),
                ExpectMessage("Template is not containing any track. Plot might not complete."));
  EXPECT_EQ(project.templates[0].nTrack, 4);
  EXPECT_FALSE(page->IsModified());
}

struct SwitchCase {
  const char* name;
  int answer;
  int storedTracks;
};

class TemplateSwitchTest : public TemplateEditorTest,
                           public ::testing::WithParamInterface<SwitchCase> {};

// Edits are offered for storing before another template replaces them.
TEST_P(TemplateSwitchTest, ChoosingAnotherTemplateAsksFirst) {
  ChooseTemplate(0);
  Click(&pnlTemplateEditor::OnAddTrack);
  wxTEST_DIALOG(ChooseTemplate(1),
                wxExpectModal<wxMessageDialog>(GetParam().answer)
                    .Describe("Template has been modified. Save the template?"),
                ExpectMessage("Template is not containing any track. Plot might not complete."));
  EXPECT_EQ(project.templates[0].nTrack, GetParam().storedTracks);
  EXPECT_EQ(TreeLines(page->tree), std::vector<std::string>{"Beta"});
  EXPECT_FALSE(page->IsModified());
  page->StoreState(project);
  EXPECT_EQ(project.templateEditorTemplate, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, TemplateSwitchTest,
                         ::testing::Values(SwitchCase{"Yes", wxYES, 4}, SwitchCase{"No", wxNO, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateEditorTest, ResetEmptiesThePageButKeepsTheChoice) {
  page->SetSelection(0);
  Select("Curve-1");
  page->Reset();
  EXPECT_TRUE(TreeLines(page->tree).empty());
  EXPECT_EQ(page->propertyGrid->GetRoot()->GetChildCount(), 0u);
  EXPECT_EQ(page->GetPageKind(), "");
  EXPECT_EQ(page->GetTemplateId(), -1);
  EXPECT_FALSE(page->IsModified());
  EXPECT_FALSE(page->preview->HasPlot());
  EXPECT_EQ(page->templateChoice->GetCount(), 2u);
}

// The preview log: depth 0 to 99.5 and one random curve per mnemonic.
TEST(PreviewLogTest, OneCurvePerMnemonicWithinItsScale) {
  Template t = MakeTemplate(100);
  t.AxisY = "DEPT";
  TemplateTrack track = LogTrack(0, 100);
  AddCurve(track, Curve("gr", 10, 20, "rgb(0,0,0)"));
  AddCurve(track, Curve(" GR ", 500, 600, "rgb(0,0,0)"));
  AddCurve(track, Curve("dept", 0, 1, "rgb(0,0,0)"));
  AddTrack(t, track);
  TemplateTrack completion = CompletionTrack(100, 50, 50);
  AddCurve(completion, Curve("CALI", 0, 1, "rgb(0,0,0)"));
  AddTrack(t, completion);
  LasLog log;
  BuildPreviewLog(log, t, [] { return 3u; });
  ASSERT_EQ(log.GetCurveNames(), wxArrayString(2, std::vector<wxString>{"DEPT", "gr"}.data()));
  EXPECT_TRUE(log.loaded);
  ASSERT_EQ(log.GetSampleCount(0), 200);
  EXPECT_DOUBLE_EQ(log.curves[0].samples[1], 0.5);
  EXPECT_DOUBLE_EQ(log.curves[0].samples[199], 99.5);
  // The first of the two in track order sets the scale.
  for (double value : log.curves[1].samples) {
    EXPECT_GT(value, 10);
    EXPECT_LE(value, 20);
  }
}

TEST(PreviewLogTest, TheSameSeedGivesTheSameCurves) {
  Template t = MakeTemplate(100);
  TemplateTrack track = LogTrack(0, 100);
  AddCurve(track, Curve("GR", 0, 150, "rgb(0,0,0)"));
  AddTrack(t, track);
  LasLog first, second, other;
  BuildPreviewLog(first, t, [] { return 11u; });
  BuildPreviewLog(second, t, [] { return 11u; });
  BuildPreviewLog(other, t, [] { return 12u; });
  EXPECT_EQ(first.curves[1].samples, second.curves[1].samples);
  EXPECT_NE(first.curves[1].samples, other.curves[1].samples);
}

// The page's preview draws the synthetic log: the blue GR curve shows in
// Track-1 and the same picture comes back for the same seed.
TEST_F(TemplateEditorTest, PreviewDrawsTheCopyOverTheSyntheticLog) {
  page->SetSelection(0);
  ASSERT_TRUE(page->preview->HasPlot());
  const wxImage first = page->preview->GetBitmap().ConvertToImage();
  int blue = 0;
  for (int y = 0; y < first.GetHeight(); ++y)
    for (int x = 20; x < 220 && x < first.GetWidth(); ++x)
      if (first.GetRed(x, y) == 0 && first.GetGreen(x, y) == 0 && first.GetBlue(x, y) == 255)
        ++blue;
  EXPECT_GT(blue, 50);
  page->RefreshPreview();
  const wxImage second = page->preview->GetBitmap().ConvertToImage();
  ASSERT_EQ(first.GetSize(), second.GetSize());
  EXPECT_EQ(0, memcmp(first.GetData(), second.GetData(), first.GetWidth() * first.GetHeight() * 3));
}

// An edit redraws the preview where the user was looking, not at its start;
// another template starts at its top left.
TEST_F(TemplateEditorTest, AnEditKeepsThePreviewWhereItWas) {
  // A preview far taller and wider than the page.
  project.templates[0].Scale = 10;
  project.templates[0].tracks[1].PosX = 1600;
  page->SetSelection(0);
  Select("Alpha");
  page->preview->Scroll(10, 20);
  int unitsX = 0, unitsY = 0;
  page->preview->GetViewStart(&unitsX, &unitsY);
  ASSERT_EQ(unitsX, 10);
  ASSERT_EQ(unitsY, 20);
  ASSERT_TRUE(Change("Pos Y", 120.0));
  Click(&pnlTemplateEditor::OnAddTrack);
  int afterX = -1, afterY = -1;
  page->preview->GetViewStart(&afterX, &afterY);
  EXPECT_EQ(afterX, 10);
  EXPECT_EQ(afterY, 20);
  OpenBeta();
  ChooseTemplate(0);
  page->preview->GetViewStart(&afterX, &afterY);
  EXPECT_EQ(afterX, 0);
  EXPECT_EQ(afterY, 0);
}

// The tree is as tall as its rows, so each one shows without scrolling.
TEST_F(TemplateEditorTest, TheTreeShowsAllItsRows) {
  Template tall = MakeTemplate(100);
  tall.SetName("Tall");
  for (int k = 0; k < 4; ++k) {
    TemplateTrack track = LogTrack(20 + 120 * k, 100);
    for (const char* name : {"GR", "RHOB", "NPHI"})
      AddCurve(track, Curve(name, 0, 1, "rgb(0,0,0)"));
    AddTrack(tall, track);
  }
  project.templates.push_back(tall);
  page->RefreshLists(&project);
  // A tree pane as small as it may be made.
  page->innerSplitter->SetSashPosition(200);
  ChooseTemplate(2);
  wxTheApp->ProcessIdle();
  wxYield();
  const std::vector<std::string> lines = TreeLines(page->tree);
  ASSERT_EQ(lines.size(), 17u);
  // The last row of all: Curve-3 of Track-4.
  const wxTreeItemId lastRow =
      page->tree->GetLastChild(page->tree->GetLastChild(page->tree->GetRootItem()));
  ASSERT_EQ(page->tree->GetItemText(lastRow), "Curve-3");
  wxRect rect;
  ASSERT_TRUE(page->tree->GetBoundingRect(lastRow, rect));
  EXPECT_LE(rect.GetBottom(), page->tree->GetClientSize().y);
}

// A template that cannot be drawn shows nothing and says why once, not at
// every redraw while the problem lasts.
TEST_F(TemplateEditorTest, ATemplateWithoutTracksIsReportedOnce) {
  wxTEST_DIALOG(ChooseTemplate(1),
                ExpectMessage("Template is not containing any track. Plot might not complete."));
  EXPECT_FALSE(page->preview->HasPlot());
  page->RefreshPreview();
  Click(&pnlTemplateEditor::OnAddTrack);
  EXPECT_TRUE(page->preview->HasPlot());
}

TEST_F(TemplateEditorTest, ANonPositiveScaleIsReportedOnce) {
  project.templates[0].Scale = 0;
  wxTEST_DIALOG(ChooseTemplate(0),
                ExpectMessage("Depth scale of the template must be more than 0."));
  EXPECT_FALSE(page->preview->HasPlot());
  Click(&pnlTemplateEditor::OnAddTrack);
  EXPECT_FALSE(page->preview->HasPlot());
}

// The sample log is only a container: without it the preview still works.
TEST_F(TemplateEditorTest, AMissingSampleLogIsReportedAndThePreviewStillDraws) {
  ASSERT_TRUE(wxRemoveFile("Data/templatelog.stravik++"));
  wxTEST_DIALOG(page->Reset(), ExpectMessage("Error! Missing log header section. Las File could "
                                             "not be opened.\nData/templatelog.stravik++"));
  page->SetSelection(0);
  EXPECT_TRUE(page->preview->HasPlot());
}

TEST_F(TemplateEditorTest, TheSampleLogIsFoundWhateverTheCaseOfItsFolder) {
  ASSERT_TRUE(wxRenameFile("Data", "data"));
  page->Reset();  // an unexpected message would fail the test
  EXPECT_TRUE(page->GetSampleLog().loaded);
  EXPECT_EQ(page->GetSampleLog().GetName(), "TEMPLATE-1");
}

}  // namespace
