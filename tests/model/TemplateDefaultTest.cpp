#include <gtest/gtest.h>

#include "LasLog.h"
#include "Template.h"
#include "function.h"

namespace {

const TemplateCurve* FindCurve(const Template& t, const wxString& name, int* trackIndex) {
  for (size_t k = 0; k < t.tracks.size(); ++k)
    for (const TemplateCurve& c : t.tracks[k].curves)
      if (c.NameX == name) {
        *trackIndex = static_cast<int>(k);
        return &c;
      }
  return nullptr;
}

}  // namespace

// The template a new template starts from must plot the sample log sensibly:
// gamma ray, logarithmic resistivity, density and neutron with a fill, and a
// completion track.
TEST(TemplateDefault, ShippedTemplateDescribesAUsefulPlot) {
  Template t;
  t.Load(RuntimePath("data/template.stravik++"));
  ASSERT_TRUE(t.loaded);
  EXPECT_EQ(t.GetName(), "template");
  EXPECT_EQ(t.AxisY, "DEPT");
  ASSERT_EQ(static_cast<size_t>(t.nTrack), t.tracks.size());

  int grTrack = -1, resTrack = -1, rhobTrack = -1, nphiTrack = -1;
  const TemplateCurve* gr = FindCurve(t, "GR", &grTrack);
  ASSERT_NE(gr, nullptr);
  EXPECT_EQ(gr->ScaleXMin, 0);
  EXPECT_EQ(gr->ScaleXMax, 150);
  // Depth labels stand left of the gamma-ray track, so it leaves a margin.
  EXPECT_TRUE(gr->GridY.Macro.Shown && gr->GridY.Macro.LabelShown);
  EXPECT_GE(t.tracks[grTrack].PosX, 40);

  const TemplateCurve* res = FindCurve(t, "ILD", &resTrack);
  if (!res) res = FindCurve(t, "RT", &resTrack);
  ASSERT_NE(res, nullptr);
  EXPECT_TRUE(res->Logaritmic);
  EXPECT_EQ(res->ScaleXMin, 0.2);
  EXPECT_EQ(res->ScaleXMax, 2000);

  const TemplateCurve* rhob = FindCurve(t, "RHOB", &rhobTrack);
  const TemplateCurve* nphi = FindCurve(t, "NPHI", &nphiTrack);
  ASSERT_TRUE(rhob && nphi);
  EXPECT_EQ(rhobTrack, nphiTrack);
  EXPECT_EQ(rhob->ScaleXMin, 1.95);
  EXPECT_EQ(rhob->ScaleXMax, 2.95);
  // Neutron reads 0.45 at the left edge and -0.15 at the right.
  EXPECT_EQ(nphi->Reverse ? nphi->ScaleXMax : nphi->ScaleXMin, 0.45);
  EXPECT_EQ(nphi->Reverse ? nphi->ScaleXMin : nphi->ScaleXMax, -0.15);
  const TemplateTrack& dn = t.tracks[rhobTrack];
  ASSERT_FALSE(dn.areas.empty());
  for (const TemplateArea& a : dn.areas) {
    bool leftFound = false, rightFound = false;
    for (const TemplateCurve& c : dn.curves) {
      leftFound |= c.NameX == a.CurveLeft;
      rightFound |= c.NameX == a.CurveRight;
    }
    EXPECT_TRUE(leftFound && rightFound) << a.CurveLeft << " " << a.CurveRight;
  }

  int completionTracks = 0;
  for (const TemplateTrack& tr : t.tracks) completionTracks += tr.Type == 1;
  EXPECT_EQ(completionTracks, 1);

  // Tracks stand side by side without overlapping.
  for (size_t k = 1; k < t.tracks.size(); ++k)
    EXPECT_GE(t.tracks[k].PosX, t.tracks[k - 1].PosX + t.tracks[k - 1].Width);
}

TEST(TemplateDefault, EveryCurveOfTheShippedTemplateIsInTheSampleLog) {
  Template t;
  t.Load(RuntimePath("data/template.stravik++"));
  LasLog sample;
  wxString error;
  ASSERT_TRUE(sample.Load(RuntimePath("data/templatelog.stravik++"), [&](const wxString& message) {
    error = message;
  })) << error;
  EXPECT_GE(sample.FindCurve(t.AxisY), 0);
  for (const TemplateTrack& tr : t.tracks)
    for (const TemplateCurve& c : tr.curves) {
      EXPECT_GE(sample.FindCurve(c.NameX), 0) << c.NameX;
      EXPECT_GE(sample.FindCurve(c.NameY), 0) << c.NameY;
    }
}
