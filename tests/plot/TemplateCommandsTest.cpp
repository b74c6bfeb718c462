// The Template Editor's add and remove buttons, with their pickers and
// refusals.
#include <random>

#include "TemplateEditorFixture.h"

using namespace templatefixture;

namespace {

using Handler = void (pnlTemplateEditor::*)(wxCommandEvent&);

struct NoTrackCase {
  const char* name;
  Handler handler;
  const char* message;
};

class NoTrackTest : public TemplateEditorTest, public ::testing::WithParamInterface<NoTrackCase> {};

// Beta opens with no tracks, so each handler must show its refusal before any picker appears. The
// copy still having zero tracks and the modified flag staying clear show that the refusal changed
// nothing.
TEST_P(NoTrackTest, CommandsThatNeedATrackRefuse) {
  OpenBeta();
  // wxTEST_DIALOG fails the test if the modals shown differ from the listed ones, so a picker
  // shown in place of the message fails it.
  wxTEST_DIALOG(Click(GetParam().handler), ExpectMessage(GetParam().message));
  EXPECT_EQ(Copy().nTrack, 0);
  EXPECT_FALSE(page->IsModified());
}

// The add handlers and the remove handlers refuse with different wording. The lambda gives each
// instance its case name as suffix, for example CommandsThatNeedATrackRefuse/AddArea.
INSTANTIATE_TEST_SUITE_P(
    Commands, NoTrackTest,
    ::testing::Values(NoTrackCase{"AddCurve", &pnlTemplateEditor::OnAddCurve,
                                  "There is no available track. Please create new track first!"},
                      NoTrackCase{"AddArea", &pnlTemplateEditor::OnAddArea,
                                  "There is no available track. Please create new track first!"},
                      NoTrackCase{"RemoveTrack", &pnlTemplateEditor::OnRemoveTrack,
                                  "There is no available track."},
                      NoTrackCase{"RemoveCurve", &pnlTemplateEditor::OnRemoveCurve,
                                  "There is no available track."}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the other remove commands, removing an area with no tracks still opens its picker, with
// an empty track list. Confirming that picker then brings the track-and-area message, and still
// nothing is edited.
TEST_F(TemplateEditorTest, RemoveAreaWithoutTracksOpensAnEmptyPicker) {
  OpenBeta();
  wxTEST_DIALOG(Click(&pnlTemplateEditor::OnRemoveArea), Answer<dlgAreaList>([](dlgAreaList* d) {
                  EXPECT_TRUE(Entries(d, "ID_CHOICE1").empty());
                }),
                ExpectMessage("Please spesify track and area!", "Message"));
  EXPECT_FALSE(page->IsModified());
}

// No template is chosen, so the tree's root text is empty. Tracks are numbered by position across
// both kinds: the completion track added second is Track-2, so the next log track becomes Track-3.
TEST_F(TemplateEditorTest, AddedTracksAreNamedInOrder) {
  Click(&pnlTemplateEditor::OnAddTrack);
  Click(&pnlTemplateEditor::OnAddCompletionTrack);
  Click(&pnlTemplateEditor::OnAddTrack);
  EXPECT_EQ(TreeLines(page->tree),
            (std::vector<std::string>{"", "  Track-1 (Curves)", "  Track-2 (Completion)",
                                      "  Track-3 (Curves)"}));
  EXPECT_EQ(Copy().nTrack, 3);
  // Index 1 is the second track added, the completion track.
  EXPECT_EQ(Copy().tracks[1].Type, TemplateTrack::CompletionTrack);
  EXPECT_TRUE(page->IsModified());
}

// A new curve of a new track over the preview, as the user adds them: its
// depth labels stand apart (not a black smear of one label per metre), in a
// colour of its own that reads on white.
TEST_F(TemplateEditorTest, ANewTrackAndCurveDrawCleanly) {
  // The same checks run at two depth scales. Reset followed by OpenBeta reloads Beta, so the new
  // scale takes effect and each pass starts with no tracks.
  for (double scale : {250.0, 50.0}) {
    SCOPED_TRACE(scale);
    project.templates[1].Scale = scale;
    page->Reset();
    OpenBeta();
    Click(&pnlTemplateEditor::OnAddTrack);
    wxTEST_DIALOG(Click(&pnlTemplateEditor::OnAddCurve), PickTrack(0));
    ASSERT_TRUE(page->preview->HasPlot());
    const TemplateTrack& track = Copy().tracks[0];
    const wxImage image = page->preview->GetBitmap().ConvertToImage();
    // The band checked runs from the template's PosY down 124 pixels at scale 250 and grows as the
    // scale shrinks. At scale 50 it spans 124 * 250 / 50 = 620 pixels.
    const int top = static_cast<int>(Copy().PosY), bottom = top + 124 * 250 / scale;
    // Rows of the label column left of the track that hold ink.
    int inked = 0, rows = 0;
    // The loop stops at the image height, so rows past the bitmap's bottom are never read.
    for (int y = top; y <= bottom && y < image.GetHeight(); ++y, ++rows)
      if (HasInk(image, 0, y, static_cast<int>(track.PosX) - 2, y)) ++inked;
    EXPECT_GT(inked, 0) << "no depth label";
    // Labels spaced apart leave most rows blank; ink in half or more of the rows means they have
    // run together.
    EXPECT_LT(inked, rows / 2) << "labels run into each other";
    const wxColour colour(Copy().tracks[0].curves[0].Color);
    // A channel sum below 480, that is a mean under 160 per channel, keeps the colour dark enough
    // to read on white.
    EXPECT_LT(colour.Red() + colour.Green() + colour.Blue(), 3 * 160);
  }
}

// Set to GR's scale 0 to 150, a new curve's value grid keeps a few lines
// rather than one every 0.2; a step the user chose is left alone.
TEST_F(TemplateEditorTest, ANewCurvesValueGridFollowsItsScale) {
  OpenBeta();
  Click(&pnlTemplateEditor::OnAddTrack);
  wxTEST_DIALOG(Click(&pnlTemplateEditor::OnAddCurve), PickTrack(0));
  Select("Curve-1");
  // curve refers into the page's copy, so it sees each change the grid makes without calling Copy
  // again.
  const TemplateCurve& curve = Copy().tracks[0].curves[0];
  // With Min 0 and Max 150, the macro step becomes 50 and the micro step 10, and the grid cell
  // shows the same 50. Narrowing the range to 100..150 gives a step of 10. Once the user types 25,
  // widening Max keeps 25, while the micro step becomes 2.
  ASSERT_TRUE(Change("Max", 150.0));
  EXPECT_DOUBLE_EQ(curve.GridX.Macro.Step, 50);
  EXPECT_DOUBLE_EQ(curve.GridX.Micro.Step, 10);
  EXPECT_DOUBLE_EQ(page->propertyGrid->GetPropertyValueAsDouble("Grid-X.Macro Step"), 50);
  ASSERT_TRUE(Change("Min", 100.0));
  EXPECT_DOUBLE_EQ(curve.GridX.Macro.Step, 10);
  ASSERT_TRUE(Change("Grid-X.Macro Step", 25.0));
  ASSERT_TRUE(Change("Max", 300.0));
  EXPECT_DOUBLE_EQ(curve.GridX.Macro.Step, 25);
  EXPECT_DOUBLE_EQ(curve.GridX.Micro.Step, 2);
}

struct NewCurveCase {
  const char* what;
  double scale;
  int curvesBefore;  // in the track the curve joins
  // These are the expected depth macro and micro steps, and the expected value macro step.
  double depthStep, depthFine, valueStep;
  bool gridsShown, labelsShown;
};

// gtest prints a failing case by its description instead of its raw bytes.
void PrintTo(const NewCurveCase& c, std::ostream* os) { *os << c.what; }

// No page is hosted here; the test works on Template values only.
class NewCurveTest : public ::testing::TestWithParam<NewCurveCase> {};

// Depth lines 50 pixels or more apart at the template's scale, a few lines
// across the value scale 0 to 1, grids and depth labels drawn by one curve.
TEST_P(NewCurveTest, GridsFollowTheScales) {
  const NewCurveCase& c = GetParam();
  Template t = MakeTemplate(c.scale);
  AddTrack(t, NewTrackFor(t, false));
  // curvesBefore curves go into track 0 before the curve under test is made.
  for (int i = 0; i < c.curvesBefore; ++i) AddCurve(t.tracks[0], NewCurveFor(t, 0));
  // NewCurveFor returns a curve without adding it, so the colour loop below compares only against
  // the earlier curves.
  const TemplateCurve curve = NewCurveFor(t, 0);
  EXPECT_DOUBLE_EQ(curve.GridY.Macro.Step, c.depthStep);
  EXPECT_DOUBLE_EQ(curve.GridY.Micro.Step, c.depthFine);
  EXPECT_DOUBLE_EQ(curve.GridX.Macro.Step, c.valueStep);
  EXPECT_EQ(curve.GridY.Macro.Shown, c.gridsShown);
  EXPECT_EQ(curve.GridX.Macro.Shown, c.gridsShown);
  EXPECT_EQ(curve.GridY.Macro.LabelShown, c.labelsShown);
  EXPECT_FALSE(curve.GridY.Micro.LabelShown);
  EXPECT_EQ(curve.NameY, t.AxisY);
  // Its colour differs from those of the curves before it.
  for (const TemplateCurve& other : t.tracks[0].curves)
    EXPECT_NE(wxColour(other.Color), wxColour(curve.Color));
}

// The depth steps follow the scale: 250 gives 100 and 20, 50 gives 20 and 5, 1000 gives 500 and
// 100, 1 gives 0.5 and 0.1, and a scale of 0 gives 1 and 0.2. Only a track's first curve shows
// grids and labels.
INSTANTIATE_TEST_SUITE_P(
    Template, NewCurveTest,
    ::testing::Values(NewCurveCase{"scale 250", 250, 0, 100, 20, 0.2, true, true},
                      NewCurveCase{"scale 50", 50, 0, 20, 5, 0.2, true, true},
                      NewCurveCase{"scale 1000", 1000, 0, 500, 100, 0.2, true, true},
                      NewCurveCase{"scale 1", 1, 0, 0.5, 0.1, 0.2, true, true},
                      NewCurveCase{"second curve of a track", 250, 1, 100, 20, 0.2, false, false},
                      NewCurveCase{"no scale", 0, 0, 1, 0.2, 0.2, true, true}));

// A new curve takes a colour that reads on white and that no curve of the
// template has, nor one near it.
TEST(NewCurveColourTest, AColourOfItsOwn) {
  Template t = MakeTemplate(250);
  TemplateTrack track = LogTrack(60, 100);
  // The curves already there take blue, red, green and black, so the new colour must stay away
  // from all of these.
  for (const char* colour : {"rgb(0,0,190)", "rgb(210,0,0)", "rgb(0,150,0)", "rgb(0, 0, 0)"})
    AddCurve(track, Curve("GR", 0, 1, colour));
  AddTrack(t, track);
  // Each pass adds the curve it checked, so the next colour must also avoid it; after four passes
  // the track holds eight curves.
  for (int i = 0; i < 4; ++i) {
    const wxColour colour(NewCurveFor(t, 0).Color);
    ASSERT_TRUE(colour.IsOk());
    EXPECT_LT(colour.Red() + colour.Green() + colour.Blue(), 3 * 160);
    for (const TemplateCurve& other : t.tracks[0].curves) {
      const wxColour used(other.Color);
      // This is the sum of channel differences: rgb(0,0,190) against rgb(0,0,100) gives exactly
      // 90, the least allowed.
      EXPECT_GE(std::abs(used.Red() - colour.Red()) + std::abs(used.Green() - colour.Green()) +
                    std::abs(used.Blue() - colour.Blue()),
                90)
          << other.Color;
    }
    AddCurve(t.tracks[0], NewCurveFor(t, 0));
  }
}

// New tracks line up from the left, with room for depth labels left of the
// track whose curve will draw them, and close together after that.
TEST(NewTrackTest, PlacedRightOfTheTracks) {
  // Only the first track gets the left margin at 60; the second, added before any curve draws
  // labels, is expected right beside it at 170.
  Template t = MakeTemplate(250);
  AddTrack(t, NewTrackFor(t, false));
  EXPECT_DOUBLE_EQ(t.tracks[0].PosX, 60);
  AddTrack(t, NewTrackFor(t, true));  // no curve draws labels yet
  EXPECT_DOUBLE_EQ(t.tracks[1].PosX, 170);
  EXPECT_EQ(t.tracks[1].Type, TemplateTrack::CompletionTrack);
  AddCurve(t.tracks[0], NewCurveFor(t, 0));
  AddTrack(t, NewTrackFor(t, false));
  EXPECT_DOUBLE_EQ(t.tracks[2].PosX, 170 + 200 + 10);
}

// Alpha's Track-3 is the completion track. Choosing it brings the refusal, and the picker reopens
// still on entry 2. Picking the empty Track-2 then adds Curve-1 there, with the depth axis name
// DEPT.
TEST_F(TemplateEditorTest, AddCurveRefusesACompletionTrackAndAsksAgain) {
  page->SetSelection(0);
  wxTEST_DIALOG(
      Click(&pnlTemplateEditor::OnAddCurve), Answer<dlgTrackList>([](dlgTrackList* d) {
        EXPECT_EQ(Entries(d, "ID_CHOICE1"),
                  wxArrayString(3, std::vector<wxString>{"Track-1", "Track-2", "Track-3"}.data()));
        ChooseEntry(d, "ID_CHOICE1", 2);
      }),
      ExpectMessage("Track-3 is a completion track. Not allowed to add a curve."),
      // Shown again with its last choice; the user picks Track-2.
      Answer<dlgTrackList>([](dlgTrackList* d) {
        EXPECT_EQ(d->GetSelectedTrack(), 2);
        ChooseEntry(d, "ID_CHOICE1", 1);
      }));
  ASSERT_EQ(Copy().tracks[1].curves.size(), 1u);
  EXPECT_EQ(Copy().tracks[1].nCurve, 1);
  EXPECT_EQ(Copy().tracks[1].curves[0].NameY, "DEPT");
  // Tree index 6 is the first line after Track-2: Alpha, Track-1, its three children and Track-2
  // take indexes 0 to 5.
  EXPECT_EQ(TreeLines(page->tree)[6], "    Curve-1");
}

TEST_F(TemplateEditorTest, AddAreaRefusesACompletionTrackAndCancelChangesNothing) {
  page->SetSelection(0);
  // An area is refused with the same curve wording. Cancelling the reopened picker leaves the tree
  // exactly as loaded.
  wxTEST_DIALOG(Click(&pnlTemplateEditor::OnAddArea), PickTrack(2),
                ExpectMessage("Track-3 is a completion track. Not allowed to add a curve."),
                PickTrack(-1, wxID_CANCEL));
  EXPECT_EQ(
      TreeLines(page->tree),
      (std::vector<std::string>{"Alpha", "  Track-1 (Curves)", "    Curve-1", "    Curve-2",
                                "    Area-1", "  Track-2 (Curves)", "  Track-3 (Completion)"}));
  EXPECT_FALSE(page->IsModified());
}

TEST_F(TemplateEditorTest, AddAreaAppendsAnEmptyFill) {
  page->SetSelection(0);
  wxTEST_DIALOG(Click(&pnlTemplateEditor::OnAddArea), PickTrack(0));
  // Track-1 already had one area, so the new one is index 1 and shows as Area-2 at tree index 5.
  ASSERT_EQ(Copy().tracks[0].nArea, 2);
  EXPECT_EQ(Copy().tracks[0].areas[1].CurveLeft, "");
  EXPECT_EQ(TreeLines(page->tree)[5], "    Area-2");
}

TEST_F(TemplateEditorTest, PickingNothingOrCancellingChangesNothing) {
  page->SetSelection(0);
  // Confirming the track picker with no entry chosen adds nothing and shows no message.
  wxTEST_DIALOG(Click(&pnlTemplateEditor::OnAddCurve), PickTrack(-1));
  wxTEST_DIALOG(Click(&pnlTemplateEditor::OnRemoveTrack), PickTrack(0, wxID_CANCEL));
  wxTEST_DIALOG(Click(&pnlTemplateEditor::OnRemoveCurve),
                PickItem<dlgCurveList>(0, 0, wxID_CANCEL));
  EXPECT_EQ(Copy().nTrack, 3);
  EXPECT_EQ(Copy().tracks[0].nCurve, 2);
  EXPECT_FALSE(page->IsModified());
}

TEST_F(TemplateEditorTest, RemovingTheFirstTrackMovesTheOthersUp) {
  page->SetSelection(0);
  wxTEST_DIALOG(Click(&pnlTemplateEditor::OnRemoveTrack), PickTrack(0));
  EXPECT_EQ(TreeLines(page->tree),
            (std::vector<std::string>{"Alpha", "  Track-1 (Curves)", "  Track-2 (Completion)"}));
  EXPECT_EQ(Copy().nTrack, 2);
  // The former Track-3, now at index 1, keeps the comp width of 80 it was built with.
  EXPECT_EQ(Copy().tracks[1].WidthComp, 80);
  EXPECT_TRUE(page->IsModified());
}

// area chooses the area picker over the curve picker; -1 in track or item leaves that choice
// empty.
struct MissingChoiceCase {
  const char* name;
  bool area;
  int track;
  int item;
  const char* message;
};

class MissingChoiceTest : public TemplateEditorTest,
                          public ::testing::WithParamInterface<MissingChoiceCase> {};

TEST_P(MissingChoiceTest, RemoveNeedsATrackAndAnItem) {
  const MissingChoiceCase& c = GetParam();
  page->SetSelection(0);
  if (c.area) {
    wxTEST_DIALOG(Click(&pnlTemplateEditor::OnRemoveArea), PickItem<dlgAreaList>(c.track, c.item),
                  ExpectMessage(c.message, "Message"));
  } else {
    wxTEST_DIALOG(Click(&pnlTemplateEditor::OnRemoveCurve), PickItem<dlgCurveList>(c.track, c.item),
                  ExpectMessage(c.message, "Message"));
  }
  // Whatever the case, Alpha's Track-1 keeps its two curves and one area.
  EXPECT_EQ(Copy().tracks[0].nCurve, 2);
  EXPECT_EQ(Copy().tracks[0].nArea, 1);
  EXPECT_FALSE(page->IsModified());
}

// When track 1, the empty Track-2, is chosen, its item list is empty, so the item-only message
// follows.
INSTANTIATE_TEST_SUITE_P(
    Pickers, MissingChoiceTest,
    ::testing::Values(
        MissingChoiceCase{"CurveNothing", false, -1, -1, "Please spesify track and curve!"},
        MissingChoiceCase{"CurveNoItem", false, 0, -1, "Please spesify curve!"},
        // A track without curves lists none.
        MissingChoiceCase{"CurveEmptyTrack", false, 1, -1, "Please spesify curve!"},
        MissingChoiceCase{"AreaNothing", true, -1, -1, "Please spesify track and area!"},
        MissingChoiceCase{"AreaNoItem", true, 0, -1, "Please spesify area!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateEditorTest, RemovingCurvesAndAreas) {
  page->SetSelection(0);
  // Removing index 0 takes away GR, and RHOB moves up to index 0; the second removal takes RHOB.
  wxTEST_DIALOG(Click(&pnlTemplateEditor::OnRemoveCurve), PickItem<dlgCurveList>(0, 0));
  ASSERT_EQ(Copy().tracks[0].nCurve, 1);
  EXPECT_EQ(Copy().tracks[0].curves[0].NameX, "RHOB");
  wxTEST_DIALOG(Click(&pnlTemplateEditor::OnRemoveCurve), PickItem<dlgCurveList>(0, 0));
  wxTEST_DIALOG(Click(&pnlTemplateEditor::OnRemoveArea), PickItem<dlgAreaList>(0, 0));
  EXPECT_EQ(Copy().tracks[0].nCurve, 0);
  EXPECT_EQ(Copy().tracks[0].nArea, 0);
  EXPECT_TRUE(Copy().tracks[0].curves.empty());
  EXPECT_EQ(TreeLines(page->tree),
            (std::vector<std::string>{"Alpha", "  Track-1 (Curves)", "  Track-2 (Curves)",
                                      "  Track-3 (Completion)"}));
}

// What the remove pickers say when the track (-1) or the item was not chosen.
std::string MissingChoice(int track, const std::string& item) {
  // For example, (-1, "curve") gives "Please spesify track and curve!" and (0, "area") gives
  // "Please spesify area!".
  return track < 0 ? "Please spesify track and " + item + "!" : "Please spesify " + item + "!";
}

// Random commands, picker answers and grid edits: the counts stay equal to
// their lists, the tree shows exactly them, and nothing reaches past a list.
TEST_F(TemplateEditorTest, RandomEditsKeepTheTemplateWhole) {
  page->SetSelection(0);
  // A fixed seed makes the sequence of steps, and so any failure, repeatable.
  std::mt19937 random(20261212);
  // pick(n) yields -1 to n-2. With n = nTrack + 1 and three tracks, random() % 4 - 1 gives -1,
  // meaning no choice, or a valid index 0 to 2.
  auto pick = [&](int below) { return static_cast<int>(random() % below) - 1; };
  const char* properties[] = {"Width", "Max", "Curve Left", "Pos Y", "Scale", "Pos X"};
  for (int step = 0; step < 150; ++step) {
    // nTrack is read before each command because the expected dialogs depend on it.
    const int nTrack = Copy().nTrack;
    // Of the nine slots, adding a curve or area and removing a curve take two each, so those steps
    // come up more often.
    switch (random() % 9) {
      case 0:
        Click(&pnlTemplateEditor::OnAddTrack);
        break;
      case 1:
        Click(&pnlTemplateEditor::OnAddCompletionTrack);
        break;
      case 2:
      case 3: {
        const Handler add =
            random() % 2 ? &pnlTemplateEditor::OnAddCurve : &pnlTemplateEditor::OnAddArea;
        if (nTrack == 0) {
          wxTEST_DIALOG(Click(add), ExpectMessage("There is no available track."));
          break;
        }
        const int t = pick(nTrack + 1);
        // Only a real pick of a completion track brings the refusal; t = -1 confirms an empty
        // picker with no message.
        if (t >= 0 && Copy().tracks[t].Type == TemplateTrack::CompletionTrack) {
          // A completion track is refused; then the picker is cancelled.
          wxTEST_DIALOG(Click(add), PickTrack(t),
                        ExpectMessage("Track-" + std::to_string(t + 1) +
                                      " is a completion track. Not allowed to add a curve."),
                        PickTrack(-1, wxID_CANCEL));
        } else {
          wxTEST_DIALOG(Click(add), PickTrack(t));
        }
        break;
      }
      case 4:
        // Removal empties the template only when one track remains and it is picked; the preview
        // then reports that there are no tracks. With t = -1 the picker is confirmed empty.
        if (nTrack == 0) {
          wxTEST_DIALOG(Click(&pnlTemplateEditor::OnRemoveTrack),
                        ExpectMessage("There is no available track."));
        } else if (const int t = pick(nTrack + 1); t >= 0 && nTrack == 1) {
          // Removing the last track leaves nothing to draw, which the preview says.
          wxTEST_DIALOG(
              Click(&pnlTemplateEditor::OnRemoveTrack), PickTrack(t),
              ExpectMessage("Template is not containing any track. Plot might not complete."));
        } else {
          wxTEST_DIALOG(Click(&pnlTemplateEditor::OnRemoveTrack), PickTrack(t));
        }
        break;
      case 5:
      case 6: {
        const int t = pick(nTrack + 1);
        // With no track chosen, or a track without curves, c is -1, so the picker reports the
        // missing curve.
        const int items = t < 0 ? 0 : Copy().tracks[t].nCurve;
        const int c = items ? pick(items + 1) : -1;
        // With no tracks, pick(1) always gives -1, so no track was read above.
        if (nTrack == 0) {
          wxTEST_DIALOG(Click(&pnlTemplateEditor::OnRemoveCurve),
                        ExpectMessage("There is no available track."));
        } else if (t < 0 || c < 0) {
          wxTEST_DIALOG(Click(&pnlTemplateEditor::OnRemoveCurve), PickItem<dlgCurveList>(t, c),
                        ExpectMessage(MissingChoice(t, "curve"), "Message"));
        } else {
          wxTEST_DIALOG(Click(&pnlTemplateEditor::OnRemoveCurve), PickItem<dlgCurveList>(t, c));
        }
        break;
      }
      // Area removal has no no-track branch, because its picker opens even when the template has
      // no tracks.
      case 7: {
        const int t = pick(nTrack + 1);
        const int items = t < 0 ? 0 : Copy().tracks[t].nArea;
        const int a = items ? pick(items + 1) : -1;
        if (t < 0 || a < 0) {
          wxTEST_DIALOG(Click(&pnlTemplateEditor::OnRemoveArea), PickItem<dlgAreaList>(t, a),
                        ExpectMessage(MissingChoice(t, "area"), "Message"));
        } else {
          wxTEST_DIALOG(Click(&pnlTemplateEditor::OnRemoveArea), PickItem<dlgAreaList>(t, a));
        }
        break;
      }
      case 8: {
        // Select some item, then change a value the page may not have.
        std::vector<std::string> lines = TreeLines(page->tree);
        // Any tree line may be picked; trimming strips the indent. Empty text, as the root of the
        // default copy shows, is not selected, because Select needs a found item.
        const std::string line = lines[random() % lines.size()];
        const wxString text = wxString(line).Trim(false);
        if (!text.empty()) Select(text);
        const char* name = properties[random() % 6];
        // A property the selected item kind lacks is skipped, so only cells the grid shows are
        // changed.
        if (page->propertyGrid->GetProperty(name)) {
          const wxVariant value =
              wxString(name) == "Curve Left" ? wxVariant("GR") : wxVariant(50.0 + step);
          // Every value here is allowed: no message.
          wxTestingModalHook noDialog(__FILE__, __LINE__);
          // The testing hook set up with no expected dialogs fails the test if the change opens
          // any modal.
          Change(name, value);
        }
        break;
      }
    }
    // After every step, each count must equal the size of its list.
    const Template& t = Copy();
    ASSERT_EQ(t.nTrack, static_cast<int>(t.tracks.size()));
    // The count starts at 1 for the root. Each track adds its own line, and only log tracks list
    // their curves and areas.
    size_t items = 1;
    for (const TemplateTrack& track : t.tracks) {
      ASSERT_EQ(track.nCurve, static_cast<int>(track.curves.size()));
      ASSERT_EQ(track.nArea, static_cast<int>(track.areas.size()));
      items += 1 + (track.Type == TemplateTrack::LogTrack ? track.curves.size() + track.areas.size()
                                                          : 0);
    }
    ASSERT_EQ(TreeLines(page->tree).size(), items) << "step " << step;
  }
}

}  // namespace
