/*
 * Checks the in-memory Template without files: constructor defaults, IDs and how copies keep them,
 * the track, grid, curve and area factories, and the order in which the factories draw random
 * colours. The colour test reseeds rand twice so the factories' draws can be matched against
 * direct calls of RandomColourString.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Template.h"
#include "function.h"

TEST(TemplateModel, NewTemplateHasPageDefaultsAndNoTracks) {
  const Template t;
  EXPECT_FALSE(t.loaded);
  EXPECT_TRUE(t.GetName().empty());
  EXPECT_EQ(t.PosX, 0);
  EXPECT_EQ(t.PosY, 100);
  // Constructor defaults differ from those a load starts from (100 for width, height and scale).
  EXPECT_EQ(t.Width, 500);
  EXPECT_EQ(t.Height, 1000);
  EXPECT_EQ(t.Scale, 250);
  EXPECT_EQ(t.nTrack, 0);
  EXPECT_TRUE(t.tracks.empty());
  EXPECT_EQ(t.AxisY, "DEPT");
  EXPECT_EQ(t.ZoneNamePosition, 0);
  EXPECT_TRUE(t.BorderLineColor.empty());
}

TEST(TemplateModel, IdsAreNewPerTemplateAndKeptByCopies) {
  Template a;
  const Template b;
  // Each constructed Template gets its own ID.
  EXPECT_NE(a.GetID(), b.GetID());

  a.SetName("Main");
  // Copying and assigning keep the ID and name, so a copy names the same template.
  const Template copy = a;
  EXPECT_EQ(copy.GetID(), a.GetID());
  EXPECT_EQ(copy.GetName(), "Main");

  Template assigned;
  assigned = a;
  EXPECT_EQ(assigned.GetID(), a.GetID());

  // The layout part copies out on its own, fields and tracks included.
  a.tracks.push_back(Template::NewLogTrack());
  a.nTrack = 1;
  // Copying the layout part takes the page fields and the track list with it.
  const TemplateLayout layout = a;
  EXPECT_EQ(layout.nTrack, 1);
  EXPECT_EQ(layout.tracks.size(), 1u);
}

TEST(TemplateModel, TrackFactories) {
  const TemplateTrack log = Template::NewLogTrack();
  const TemplateTrack comp = Template::NewCompletionTrack();
  struct Row {
    const char* what;
    const TemplateTrack& track;
    double width;
    int type;
  };
  // The two factories differ only in width (100 against 200) and Type (0 against 1).
  for (const Row& row : {Row{"log", log, 100, 0}, Row{"completion", comp, 200, 1}}) {
    SCOPED_TRACE(row.what);
    const TemplateTrack& tr = row.track;
    EXPECT_EQ(tr.PosX, 0);
    EXPECT_EQ(tr.Width, row.width);
    EXPECT_EQ(tr.Height, 1000);
    EXPECT_TRUE(tr.BorderShow);
    EXPECT_EQ(tr.BorderLineWidth, 1);
    EXPECT_EQ(tr.BorderLineType, 0);
    EXPECT_EQ(tr.BorderLineColor, "rgb(0,0,0)");
    EXPECT_EQ(tr.HeaderFontSize, 9);
    EXPECT_EQ(tr.Type, row.type);
    EXPECT_EQ(tr.nCurve, 0);
    EXPECT_EQ(tr.nArea, 0);
    EXPECT_TRUE(tr.curves.empty());
    EXPECT_TRUE(tr.areas.empty());
  }
  // WidthComp is checked for the completion track only.
  EXPECT_EQ(comp.WidthComp, 100);
}

TEST(TemplateModel, NewAxisGridHidesFineLayerAndShowsCoarseInBlack) {
  const CurveAxisGrid g = Template::NewAxisGrid();
  EXPECT_FALSE(g.Micro.Shown);
  EXPECT_TRUE(g.Macro.Shown);
  // The fine layer's colour is drawn at random, so only its form is checked.
  EXPECT_TRUE(g.Micro.LineColor.StartsWith("rgb("));
  EXPECT_EQ(g.Macro.LineColor, "rgb(0,0,0)");
  for (const GridLineStyle* layer : {&g.Micro, &g.Macro}) {
    EXPECT_EQ(layer->Step, 1);
    EXPECT_EQ(layer->LineType, 0);
    EXPECT_EQ(layer->LineWidth, 1);
    EXPECT_TRUE(layer->LabelShown);
    EXPECT_EQ(layer->FontName, "Arial");
    EXPECT_EQ(layer->FontSize, 8);
    EXPECT_EQ(layer->FontColor, "rgb(0,0,0)");
  }
}

TEST(TemplateModel, NewCurveTakesAxisYAtTheTimeOfTheCall) {
  Template t;
  t.AxisY = "MD";
  const TemplateCurve c = t.NewCurve();
  t.AxisY = "TVD";
  // NameY is copied when NewCurve runs; changing AxisY later does not touch it.
  EXPECT_EQ(c.NameY, "MD");
  EXPECT_TRUE(c.NameX.empty());
  EXPECT_EQ(c.LineWidth, 1);
  EXPECT_EQ(c.LineType, 0);
  EXPECT_FALSE(c.Logaritmic);
  EXPECT_FALSE(c.Reverse);
  EXPECT_EQ(c.ScaleXMin, 0);
  EXPECT_EQ(c.ScaleXMax, 1);
  EXPECT_EQ(c.ScaleYMin, 0);
  EXPECT_EQ(c.ScaleYMax, 1);
  EXPECT_EQ(c.xCurveIndex, -1);
  EXPECT_EQ(c.yCurveIndex, -1);
  EXPECT_TRUE(c.GridX.Macro.Shown);
  EXPECT_FALSE(c.GridY.Micro.Shown);

  t.AxisY.clear();
  // An empty AxisY gives an empty NameY.
  EXPECT_TRUE(t.NewCurve().NameY.empty());
}

// A curve draws three colours (its own, then the fine grid of X, then of Y)
// and an area one, so the same seed gives the same colours in that order.
TEST(TemplateModel, FactoriesDrawRandomColoursInOrder) {
  // Records the first four draws for this seed, then reseeds so the factories draw the same four.
  srand(4242);
  const wxString expected[4] = {RandomColourString(), RandomColourString(), RandomColourString(),
                                RandomColourString()};

  srand(4242);
  const Template t;
  const TemplateCurve c = t.NewCurve();
  const TemplateArea a = Template::NewArea();
  EXPECT_EQ(c.Color, expected[0]);
  EXPECT_EQ(c.GridX.Micro.LineColor, expected[1]);
  EXPECT_EQ(c.GridY.Micro.LineColor, expected[2]);
  EXPECT_EQ(a.Color, expected[3]);
  EXPECT_TRUE(a.CurveLeft.empty());
  EXPECT_TRUE(a.CurveRight.empty());
}
