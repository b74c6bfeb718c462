/*
 * Exercises the template file format through Save and Load, writing bytes to the working directory
 * and checking what a Template reads back. BuildSample fills every stored field, and
 * ExpectSameStoredFields compares two layouts page by page, track by track, curve by curve and
 * area by area. ExpectPageDefaults and ExpectDefaultTrack hold the values a load uses for keys the
 * file lacks, which differ from what the constructor and factories give. The cases cover golden
 * output, round trips, number precision, malformed text, count limits, key, value and flag
 * parsing, the order of random colour draws, and line breaks inside texts.
 */
#include <gtest/gtest.h>
#include <wx/filename.h>

#include <functional>
#include <string>

#include "Template.h"
#include "TestSupport.h"
#include "function.h"

namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Writes the bytes, then loads a fresh Template from that file. The default name "case.template"
// is the one the refusal message in the count test names, and accepted loads take the name "case"
// from it.
Template LoadBytes(const std::string& bytes, const wxString& fileName = "case.template") {
  WriteBytes(fileName, bytes);
  Template t;
  t.Load(fileName);
  return t;
}

// Every kind of track and value the file holds, with colours set by hand so
// the written text does not depend on the random sequence.
Template BuildSample() {
  Template t;
  t.PosX = 5;
  t.PosY = 120;
  t.Width = 640.5;
  t.Height = 800;
  t.Scale = 500;
  t.AxisY = "DEPT";
  t.ShowTitle = true;
  t.BorderLineColor = "rgb(10, 20, 30)";
  t.BorderLineType = 3;
  t.BorderLineWidth = 4;
  t.BorderShow = false;
  t.ZoneNameShow = false;
  t.ZoneNamePosition = 0;
  t.ZoneNameWidth = 80.25;

  TemplateTrack logTrack = Template::NewLogTrack();
  logTrack.PosX = 10;
  logTrack.Width = 150;
  logTrack.HeaderFontSize = 11;

  // NewCurve draws three random colours; all three (Color and both fine grid colours) are
  // overwritten below, so the saved text matches the golden file whatever the seed.
  TemplateCurve gr = t.NewCurve();
  gr.NameX = "GR";
  gr.Color = "rgb(0,128,0)";
  gr.LineWidth = 2;
  gr.LineType = 1;
  gr.Reverse = true;
  gr.ScaleXMax = 150;
  gr.GridX.Micro.LineColor = "rgb(200,200,200)";
  gr.GridX.Micro.Step = 10;
  gr.GridX.Macro.Step = 50;
  gr.GridY.Micro.LineColor = "rgb(1,2,3)";
  gr.GridY.Micro.Shown = true;
  gr.GridY.Micro.Step = 0.1;
  // A value this large must be written with an exponent and still read back equal.
  gr.GridY.Macro.Step = 1e20;
  gr.GridY.Macro.FontName = "Courier New";
  gr.GridY.Macro.FontSize = 12;
  gr.GridY.Macro.LabelShown = false;
  logTrack.curves.push_back(gr);

  TemplateCurve nphi = t.NewCurve();
  nphi.NameX = "NPHI";
  nphi.NameY = "TVD";
  nphi.Color = "rgb(0, 0, 255)";
  nphi.Logaritmic = true;
  nphi.ScaleXMin = 0.45;
  nphi.ScaleXMax = -0.15;
  nphi.ScaleYMin = 1500;
  nphi.ScaleYMax = 2500.125;
  nphi.GridX.Micro.LineColor = "rgb(4,5,6)";
  nphi.GridY.Micro.LineColor = "rgb(7,8,9)";
  nphi.GridX.Macro.LineType = 4;
  nphi.GridX.Macro.LineWidth = 3;
  nphi.GridX.Macro.FontColor = "rgb(255,0,0)";
  logTrack.curves.push_back(nphi);
  // Counts are plain fields kept in step with the lists by hand; the round trip compares them as
  // well.
  logTrack.nCurve = 2;

  TemplateArea area = Template::NewArea();
  area.CurveLeft = "$LEFT_BORDER";
  area.CurveRight = "GR";
  area.Color = "rgb(255, 255, 0)";
  logTrack.areas.push_back(area);
  logTrack.nArea = 1;

  TemplateTrack comp = Template::NewCompletionTrack();
  comp.PosX = 160;
  // These two fields are compared only for a track of Type 1, the only kind whose load reads them.
  comp.WidthComp = 80.5;
  comp.UseWellDiameterLog = true;

  TemplateTrack other = Template::NewLogTrack();
  other.PosX = 360;
  // A Type that is neither 0 nor 1 writes and reads only the track's common keys.
  other.Type = 2;
  other.BorderLineType = 2;

  t.tracks = {logTrack, comp, other};
  t.nTrack = 3;
  return t;
}

// Compares all nine style fields of one grid layer, the set a curve writes four times.
void ExpectSameGrid(const GridLineStyle& a, const GridLineStyle& b) {
  EXPECT_EQ(a.Shown, b.Shown);
  EXPECT_EQ(a.Step, b.Step);
  EXPECT_EQ(a.LineType, b.LineType);
  EXPECT_EQ(a.LineColor, b.LineColor);
  EXPECT_EQ(a.LineWidth, b.LineWidth);
  EXPECT_EQ(a.LabelShown, b.LabelShown);
  EXPECT_EQ(a.FontName, b.FontName);
  EXPECT_EQ(a.FontSize, b.FontSize);
  EXPECT_EQ(a.FontColor, b.FontColor);
}

// Every field the file stores.
void ExpectSameStoredFields(const TemplateLayout& a, const TemplateLayout& b) {
  // Taking TemplateLayout restricts the check to stored layout fields; name, ID and runtime fields
  // such as depthTop are checked separately.
  EXPECT_EQ(a.PosX, b.PosX);
  EXPECT_EQ(a.PosY, b.PosY);
  EXPECT_EQ(a.Width, b.Width);
  EXPECT_EQ(a.Height, b.Height);
  EXPECT_EQ(a.Scale, b.Scale);
  EXPECT_EQ(a.nTrack, b.nTrack);
  EXPECT_EQ(a.AxisY, b.AxisY);
  EXPECT_EQ(a.ShowTitle, b.ShowTitle);
  EXPECT_EQ(a.BorderShow, b.BorderShow);
  EXPECT_EQ(a.BorderLineWidth, b.BorderLineWidth);
  EXPECT_EQ(a.BorderLineType, b.BorderLineType);
  EXPECT_EQ(a.BorderLineColor, b.BorderLineColor);
  EXPECT_EQ(a.ZoneNameShow, b.ZoneNameShow);
  EXPECT_EQ(a.ZoneNamePosition, b.ZoneNamePosition);
  EXPECT_EQ(a.ZoneNameWidth, b.ZoneNameWidth);
  ASSERT_EQ(a.tracks.size(), b.tracks.size());
  for (size_t k = 0; k < a.tracks.size(); ++k) {
    // Tracks are numbered from 1 in failure messages, as the file keys are (Track1, Track2, ...).
    SCOPED_TRACE(testing::Message() << "track " << k + 1);
    const TemplateTrack& ta = a.tracks[k];
    const TemplateTrack& tb = b.tracks[k];
    EXPECT_EQ(ta.PosX, tb.PosX);
    EXPECT_EQ(ta.Width, tb.Width);
    EXPECT_EQ(ta.Height, tb.Height);
    EXPECT_EQ(ta.BorderShow, tb.BorderShow);
    EXPECT_EQ(ta.BorderLineWidth, tb.BorderLineWidth);
    EXPECT_EQ(ta.BorderLineType, tb.BorderLineType);
    EXPECT_EQ(ta.BorderLineColor, tb.BorderLineColor);
    EXPECT_EQ(ta.HeaderFontSize, tb.HeaderFontSize);
    EXPECT_EQ(ta.Type, tb.Type);
    EXPECT_EQ(ta.nCurve, tb.nCurve);
    EXPECT_EQ(ta.nArea, tb.nArea);
    // The load reads WidthComp and UseWellDiameterLog only for completion tracks, so other kinds
    // could differ here without a fault.
    if (ta.Type == 1) {
      EXPECT_EQ(ta.WidthComp, tb.WidthComp);
      EXPECT_EQ(ta.UseWellDiameterLog, tb.UseWellDiameterLog);
    }
    // A failed ASSERT returns from this helper only, so it keeps the loop below from indexing past
    // the shorter list.
    ASSERT_EQ(ta.curves.size(), tb.curves.size());
    for (size_t c = 0; c < ta.curves.size(); ++c) {
      SCOPED_TRACE(testing::Message() << "curve " << c + 1);
      const TemplateCurve& ca = ta.curves[c];
      const TemplateCurve& cb = tb.curves[c];
      EXPECT_EQ(ca.NameX, cb.NameX);
      EXPECT_EQ(ca.NameY, cb.NameY);
      EXPECT_EQ(ca.Color, cb.Color);
      EXPECT_EQ(ca.LineWidth, cb.LineWidth);
      EXPECT_EQ(ca.LineType, cb.LineType);
      EXPECT_EQ(ca.Logaritmic, cb.Logaritmic);
      EXPECT_EQ(ca.Reverse, cb.Reverse);
      EXPECT_EQ(ca.ScaleXMin, cb.ScaleXMin);
      EXPECT_EQ(ca.ScaleXMax, cb.ScaleXMax);
      EXPECT_EQ(ca.ScaleYMin, cb.ScaleYMin);
      EXPECT_EQ(ca.ScaleYMax, cb.ScaleYMax);
      ExpectSameGrid(ca.GridX.Micro, cb.GridX.Micro);
      ExpectSameGrid(ca.GridX.Macro, cb.GridX.Macro);
      ExpectSameGrid(ca.GridY.Micro, cb.GridY.Micro);
      ExpectSameGrid(ca.GridY.Macro, cb.GridY.Macro);
    }
    ASSERT_EQ(ta.areas.size(), tb.areas.size());
    for (size_t n = 0; n < ta.areas.size(); ++n) {
      EXPECT_EQ(ta.areas[n].CurveLeft, tb.areas[n].CurveLeft);
      EXPECT_EQ(ta.areas[n].CurveRight, tb.areas[n].CurveRight);
      EXPECT_EQ(ta.areas[n].Color, tb.areas[n].Color);
    }
  }
}

// The page settings a file without them reads.
void ExpectPageDefaults(const Template& t) {
  // A load starts from these, not from the constructor's values (Width 500, Height 1000, Scale
  // 250), so a file lacking page keys reads 100 for each of these.
  EXPECT_EQ(t.PosX, 0);
  EXPECT_EQ(t.PosY, 100);
  EXPECT_EQ(t.Width, 100);
  EXPECT_EQ(t.Height, 100);
  EXPECT_EQ(t.Scale, 100);
  EXPECT_EQ(t.AxisY, "DEPT");
  EXPECT_FALSE(t.ShowTitle);
  EXPECT_EQ(t.BorderLineColor, "rgb(10,10,10)");
  EXPECT_EQ(t.BorderLineType, 0);
  EXPECT_EQ(t.BorderLineWidth, 2);
  EXPECT_TRUE(t.BorderShow);
  EXPECT_TRUE(t.ZoneNameShow);
  EXPECT_EQ(t.ZoneNamePosition, 1);
  EXPECT_EQ(t.ZoneNameWidth, 100);
  // Runtime depth fields are reset by every load, whatever the object held before.
  EXPECT_EQ(t.depthTop, 0);
  EXPECT_EQ(t.depthBottom, 100);
  EXPECT_EQ(t.depthCurveIndex, -1);
}

// Height follows the page's All.Height read before the track; PosX 100, border width 2 and header
// font 10 differ from NewLogTrack's 0, 1 and 9.
void ExpectDefaultTrack(const TemplateTrack& tr, double pageHeight) {
  EXPECT_EQ(tr.PosX, 100);
  EXPECT_EQ(tr.Width, 100);
  EXPECT_EQ(tr.Height, pageHeight);
  EXPECT_TRUE(tr.BorderShow);
  EXPECT_EQ(tr.BorderLineWidth, 2);
  EXPECT_EQ(tr.BorderLineType, 0);
  EXPECT_EQ(tr.BorderLineColor, "rgb(0,0,0)");
  EXPECT_EQ(tr.HeaderFontSize, 10);
  EXPECT_EQ(tr.Type, 0);
  EXPECT_EQ(tr.nCurve, 0);
  EXPECT_TRUE(tr.curves.empty());
}

// After any load, accepted or refused, each count must equal the size of its list.
void ExpectCountsMatchLists(const Template& t) {
  ASSERT_EQ(static_cast<size_t>(t.nTrack), t.tracks.size());
  for (const TemplateTrack& tr : t.tracks) {
    EXPECT_EQ(static_cast<size_t>(tr.nCurve), tr.curves.size());
    EXPECT_EQ(static_cast<size_t>(tr.nArea), tr.areas.size());
  }
}

}  // namespace

// Comparison is byte for byte, so line ends (CR LF), key order and number format must all stay the
// same.
TEST(TemplateFile, SaveWritesTheGoldenFileByteForByte) {
  BuildSample().Save("out.template");
  const std::string golden = ReadBytes(testsupport::TestDataPath("template/sample.template"));
  // Gives a clear failure if the golden file could not be read.
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(ReadBytes("out.template"), golden);
}

TEST(TemplateFile, SaveReplacesWhatTheFileHeld) {
  // The old content is far longer than what Save writes, so a write that did not truncate would
  // leave '#' bytes at the end.
  WriteBytes("out.template", std::string(100000, '#'));
  Template t;
  t.Save("out.template");
  const std::string bytes = ReadBytes("out.template");
  // rfind with position 0 tests that the text starts with the first page key.
  EXPECT_EQ(bytes.rfind("All.PosX=0\r\n", 0), 0u);
  EXPECT_EQ(bytes.find('#'), std::string::npos);
  // A template with no tracks writes one line for each of its 15 page fields.
  EXPECT_EQ(SplitLines(wxString::FromUTF8(bytes)).size(), 15u);
}

TEST(TemplateFile, RoundTripKeepsEveryStoredField) {
  const Template original = BuildSample();
  // A blank in the file name checks that the name keeps it: "Round Trip".
  original.Save("Round Trip.template");
  Template back;
  // Read before Load to show that loading keeps the object's ID.
  const int id = back.GetID();
  back.Load("Round Trip.template");
  EXPECT_TRUE(back.loaded);
  EXPECT_EQ(back.GetName(), "Round Trip");
  EXPECT_EQ(back.GetID(), id);
  ExpectSameStoredFields(back, original);
  // The runtime fields start at their load values.
  EXPECT_EQ(back.depthTop, 0);
  EXPECT_EQ(back.depthBottom, 100);
  EXPECT_EQ(back.depthCurveIndex, -1);
  // Curve indexes into a log are not stored and read back as -1; the completion track's depths
  // read as 0.
  EXPECT_EQ(back.tracks[0].curves[1].xCurveIndex, -1);
  EXPECT_EQ(back.tracks[1].depthTop, 0);
  EXPECT_EQ(back.tracks[1].depthBottom, 0);
}

// Values are written with 14 significant digits: 1/3 becomes 0.33333333333333, and
// 123456789012345678 rounds at the fourteenth digit to 1.2345678901235e+17.
TEST(TemplateFile, NumbersKeepFourteenSignificantDigits) {
  Template t;
  t.PosX = 1.0 / 3.0;
  t.Scale = 123456789012345678.0;
  t.Save("n.template");
  Template back;
  back.Load("n.template");
  EXPECT_EQ(back.PosX, 0.33333333333333);
  EXPECT_EQ(back.Scale, 1.2345678901235e+17);
}

TEST(TemplateFile, NameIsTheFileNameWithoutFolderAndLastExtension) {
  // The folder makes the path hold a directory part that the name must drop.
  ASSERT_TRUE(wxFileName::Mkdir("TEMPLATE"));
  // Only the last extension is cut: "TEMPLATE/1042.v2.template" gives "1042.v2". Empty content
  // still loads.
  const Template t = LoadBytes("", "TEMPLATE/1042.v2.template");
  EXPECT_EQ(t.GetName(), "1042.v2");
}

TEST(TemplateFile, UnreadableFileLeavesAnEmptyUnloadedLayout) {
  // A directory whose name ends in .template is as unreadable as a missing file.
  ASSERT_TRUE(wxFileName::Mkdir("folder.template"));
  for (const char* path : {"missing.template", "folder.template"}) {
    SCOPED_TRACE(path);
    Template t = BuildSample();
    t.SetName("Kept");
    const int id = t.GetID();
    t.Load(path);
    EXPECT_FALSE(t.loaded);
    EXPECT_EQ(t.GetName(), "Kept");
    EXPECT_EQ(t.GetID(), id);
    // An unreadable file clears the layout fully, even AxisY and BorderLineColor that an empty
    // file would set, yet name and ID stay as they were.
    EXPECT_EQ(t.nTrack, 0);
    EXPECT_TRUE(t.tracks.empty());
    EXPECT_TRUE(t.AxisY.empty());
    EXPECT_TRUE(t.BorderLineColor.empty());
  }
}

// Hostile files: each loads to defaults where it says nothing usable.
TEST(TemplateFile, BadInputGivesDefaults) {
  // Contains zero bytes, so it is passed on with an explicit length and none of it is lost before
  // the file is written.
  static const char kGarbage[] = "\x00\x01\xc3=\x80\x81\n==\n=\n\xff\xff\xff All.PosX";
  struct Case {
    const char* name;
    std::string bytes;
    std::function<void(const Template&)> check;
  };
  const auto noTracks = [](const Template& t) {
    ExpectPageDefaults(t);
    EXPECT_TRUE(t.tracks.empty());
  };
  const Case cases[] = {
      {"empty", "", noTracks},
      {"blank lines only", "\r\n   \n\t\r\n", noTracks},
      {"garbage", std::string(kGarbage, sizeof kGarbage - 1), noTracks},
      {"keys without values", "=\n=5\n==\n", noTracks},
      {"truncated inside a track", "All.nTrack=2\r\nAll.Height=300\r\nTrack1.PosX=10\r\nTrack1.Wid",
       [](const Template& t) {
         // All.nTrack=2 builds both tracks though the file stops inside the first.
         ASSERT_EQ(t.tracks.size(), 2u);
         EXPECT_EQ(t.tracks[0].PosX, 10);
         // The cut-off key Track1.Wid matches no key, so Width keeps its load default.
         EXPECT_EQ(t.tracks[0].Width, 100);
         // Track 2 has no keys at all and takes its height from the earlier All.Height=300.
         ExpectDefaultTrack(t.tracks[1], 300);
       }},
      {"truncated inside a value", "All.PosY=12",
       [](const Template& t) {
         // A last line without a line end is still read.
         EXPECT_EQ(t.PosY, 12);
         EXPECT_TRUE(t.tracks.empty());
       }},
      {"non-numbers",
       "All.PosX=abc\nAll.Scale=x5\nAll.nTrack=many\nAll.ShowTitle=maybe\n"
       "All.BorderLineWidth=--3\nAll.ZoneNameShow=\n",
       [](const Template& t) {
         EXPECT_EQ(t.PosX, 0);
         // Numbers take only a leading numeric part: "x5" and "abc" give 0, as does "--3" below.
         EXPECT_EQ(t.Scale, 0);
         EXPECT_EQ(t.nTrack, 0);
         EXPECT_FALSE(t.ShowTitle);
         EXPECT_EQ(t.BorderLineWidth, 0);
         // An empty flag value reads false, overriding the default true.
         EXPECT_FALSE(t.ZoneNameShow);
       }},
      {"missing keys of a curve and an area",
       "All.AxisY=MD\nAll.nTrack=1\nTrack1.Type=0\nTrack1.nCurve=1\nTrack1.nArea=1\n",
       [](const Template& t) {
         ASSERT_EQ(t.tracks.size(), 1u);
         ASSERT_EQ(t.tracks[0].curves.size(), 1u);
         const TemplateCurve& c = t.tracks[0].curves[0];
         EXPECT_TRUE(c.NameX.empty());
         // A curve without NameY takes the AxisY read before it, here "MD".
         EXPECT_EQ(c.NameY, "MD");
         EXPECT_TRUE(c.Color.StartsWith("rgb("));
         // Load defaults for a curve differ from NewCurve's: width 2 and scale maximum 100 against
         // 1 and 1.
         EXPECT_EQ(c.LineWidth, 2);
         EXPECT_EQ(c.ScaleXMax, 100);
         EXPECT_EQ(c.ScaleYMax, 100);
         EXPECT_FALSE(c.GridX.Macro.Shown);
         EXPECT_FALSE(c.GridX.Micro.LabelShown);
         EXPECT_EQ(c.GridX.Micro.Step, 1);
         EXPECT_EQ(c.GridX.Macro.Step, 1);
         // The Y layers default to steps 50 and 100 while both X layers use 1.
         EXPECT_EQ(c.GridY.Micro.Step, 50);
         EXPECT_EQ(c.GridY.Macro.Step, 100);
         EXPECT_EQ(c.GridX.Micro.FontSize, 8);
         EXPECT_EQ(c.GridY.Macro.FontSize, 9);
         EXPECT_EQ(c.GridY.Macro.FontName, "Arial");
         EXPECT_EQ(c.GridY.Macro.LineColor, "rgb(0,0,0)");
         ASSERT_EQ(t.tracks[0].areas.size(), 1u);
         EXPECT_TRUE(t.tracks[0].areas[0].CurveLeft.empty());
         EXPECT_TRUE(t.tracks[0].areas[0].Color.StartsWith("rgb("));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Template t = LoadBytes(c.bytes);
    // Every case here counts as loaded: the file was readable, even when nothing in it was usable.
    EXPECT_TRUE(t.loaded);
    ExpectCountsMatchLists(t);
    c.check(t);
  }
}

// Counts come from the file; absurd ones must not make the load build more
// than the file can describe.
// Counts are held to what the file could describe: a small floor of
// elements built from their defaults, plus a small multiple of the file's
// size. A template asking for more is refused with a message and stays
// unloaded, as one that cannot be read.
TEST(TemplateFile, CountsBeyondWhatTheFileHoldsAreRefusedWithAMessage) {
  // Each of the 3000 tracks is spelt out with two lines, so the file is large enough to describe
  // them and the load accepts them.
  std::string spelt = "All.nTrack=3000\n";
  for (int t = 1; t <= 3000; ++t)
    spelt += "Track" + std::to_string(t) + ".PosX=100\nTrack" + std::to_string(t) + ".Width=100\n";
  // About two million bytes that describe no track; a million tracks is still beyond the bound.
  std::string filler = "All.nTrack=1000000\n";
  for (int i = 0; i < 1000000; ++i) filler += "x\n";
  struct Case {
    const char* name;
    std::string bytes;
    bool refused;
    size_t tracks, curves, areas;
  };
  // Negative counts build nothing and are not refused. Five hundred tracks or 100 curves come from
  // a short file by the floor, but 50 tracks of 100 curves, 5000 in all, are refused: the bound is
  // on the total.
  const Case cases[] = {
      {"negative track count", "All.nTrack=-5\nTrack1.PosX=3\n", false, 0, 0, 0},
      {"negative curve and area counts",
       "All.nTrack=1\nTrack1.nCurve=-1\nTrack1.nArea=-7\nTrack1.Curve1.NameX=GR\n", false, 1, 0, 0},
      {"500 tracks from their defaults", "All.nTrack=500\n", false, 500, 0, 0},
      {"100 curves and areas from their defaults",
       "All.nTrack=1\nTrack1.nCurve=100\nTrack1.nArea=100\n", false, 1, 100, 100},
      {"3,000 tracks spelt out", spelt, false, 3000, 0, 0},
      {"a million tracks behind a million short lines", filler, true, 0, 0, 0},
      {"largest int track count", "All.nTrack=2147483647\n", true, 0, 0, 0},
      {"track count beyond int", "All.nTrack=99999999999999999999\n", true, 0, 0, 0},
      {"huge curve count", "All.nTrack=1\nTrack1.nCurve=2000000000\n", true, 0, 0, 0},
      {"huge area count", "All.nTrack=1\nTrack1.nArea=2000000000\n", true, 0, 0, 0},
      {"curves of many tracks together",
       "All.nTrack=50\n" +
           [] {
             std::string counts;
             for (int t = 1; t <= 50; ++t) counts += "Track" + std::to_string(t) + ".nCurve=100\n";
             return counts;
           }(),
       true, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Collects the errors reported while it is alive, so each case sees only its own messages.
    testsupport::ErrorLog log;
    const Template t = LoadBytes(c.bytes);
    ExpectCountsMatchLists(t);
    size_t curves = 0, areas = 0;
    for (const TemplateTrack& tr : t.tracks) {
      curves += tr.curves.size();
      areas += tr.areas.size();
    }
    EXPECT_EQ(t.tracks.size(), c.tracks);
    EXPECT_EQ(curves, c.curves);
    EXPECT_EQ(areas, c.areas);
    EXPECT_EQ(t.loaded, !c.refused);
    if (c.refused) {
      // A refused load leaves the fresh template unnamed, while accepted ones take "case" from the
      // file name.
      EXPECT_EQ(t.GetName(), "");
      ASSERT_EQ(log.errors.size(), 1u);
      EXPECT_EQ(log.errors[0],
                "Can not read the template 'case.template': it asks for more tracks, curves or "
                "areas than its file holds.");
    } else {
      EXPECT_EQ(t.GetName(), "case");
      EXPECT_TRUE(log.errors.empty());
    }
  }
}

TEST(TemplateFile, TracksTheFileDoesNotSpellOutAreBuiltFromDefaults) {
  // Track4 lies beyond All.nTrack=3 and is ignored; only Track2 gets a key of its own.
  const Template t = LoadBytes("All.Height=640\nAll.nTrack=3\nTrack2.Width=55\nTrack4.PosX=1\n");
  ASSERT_EQ(t.tracks.size(), 3u);
  ExpectDefaultTrack(t.tracks[0], 640);
  EXPECT_EQ(t.tracks[1].Width, 55);
  ExpectDefaultTrack(t.tracks[2], 640);
}

TEST(TemplateFile, TrackKindDecidesWhichKeysAreRead) {
  // Track 1 is a completion track, whose curve and area keys are not read; Track 2 has a Type of
  // neither kind, so neither curve keys nor WidthComp apply to it.
  const Template t = LoadBytes(
      "All.nTrack=2\n"
      "Track1.Type=1\nTrack1.nCurve=2\nTrack1.nArea=1\nTrack1.Curve1.NameX=GR\n"
      "Track1.UseWellDiameterLog=yes\n"
      "Track2.Type=7\nTrack2.nCurve=1\nTrack2.WidthComp=5\n");
  ASSERT_EQ(t.tracks.size(), 2u);
  const TemplateTrack& comp = t.tracks[0];
  EXPECT_EQ(comp.Type, 1);
  EXPECT_EQ(comp.nCurve, 0);
  EXPECT_EQ(comp.nArea, 0);
  EXPECT_TRUE(comp.curves.empty());
  // WidthComp is absent from the file and reads its load default of 100.
  EXPECT_EQ(comp.WidthComp, 100);
  EXPECT_TRUE(comp.UseWellDiameterLog);
  EXPECT_EQ(t.tracks[1].Type, 7);
  EXPECT_EQ(t.tracks[1].nCurve, 0);
  EXPECT_TRUE(t.tracks[1].curves.empty());

  // A track of another kind writes its nine common keys only.
  Template odd;
  odd.tracks = {Template::NewLogTrack()};
  odd.tracks[0].Type = 7;
  odd.tracks[0].curves.push_back(odd.NewCurve());
  odd.tracks[0].nCurve = 1;
  odd.nTrack = 1;
  odd.Save("odd.template");
  // Fifteen page lines plus nine track lines; the track's curve and its count are not written.
  EXPECT_EQ(SplitLines(wxString::FromUTF8(ReadBytes("odd.template"))).size(), 15u + 9u);
}

// How single lines read: the key is everything before the first "=", the
// value everything up to the second; nothing else is trimmed.
TEST(TemplateFile, KeyAndValueParsing) {
  struct Case {
    const char* name;
    const char* text;
    std::function<void(const Template&)> check;
  };
  // " 7" still reads as 7 since number parsing skips leading blanks, but the flag " 1" reads
  // false. A line without "=" reads an empty value, turning PosY 100 into 0 and BorderShow into
  // false.
  const Case cases[] = {
      {"first of two equal keys wins", "All.PosX=1\nAll.PosX=2",
       [](const Template& t) { EXPECT_EQ(t.PosX, 1); }},
      {"keys are case-sensitive", "all.posx=7\nALL.PosY=7",
       [](const Template& t) {
         EXPECT_EQ(t.PosX, 0);
         EXPECT_EQ(t.PosY, 100);
       }},
      {"blank before = changes the key", "All.PosY =7",
       [](const Template& t) { EXPECT_EQ(t.PosY, 100); }},
      {"blank after = stays in the value", "All.PosY= 7\nAll.nTrack= 1\nAll.ShowTitle= 1",
       [](const Template& t) {
         EXPECT_EQ(t.PosY, 7);
         EXPECT_EQ(t.nTrack, 1);
         EXPECT_FALSE(t.ShowTitle);
       }},
      {"line ends are trimmed", "   All.PosX=3   \r\n\tAll.AxisY=MD \t",
       [](const Template& t) {
         EXPECT_EQ(t.PosX, 3);
         EXPECT_EQ(t.AxisY, "MD");
       }},
      {"line without = is a key with an empty value", "All.AxisY\nAll.PosY\nAll.BorderShow",
       [](const Template& t) {
         EXPECT_TRUE(t.AxisY.empty());
         EXPECT_EQ(t.PosY, 0);
         EXPECT_FALSE(t.BorderShow);
       }},
      {"value runs past a second = to the line's end", "All.AxisY=MD=x\nAll.BorderLineColor=",
       [](const Template& t) {
         EXPECT_EQ(t.AxisY, "MD=x");
         EXPECT_TRUE(t.BorderLineColor.empty());
       }},
      {"integers stop at the first non-digit", "All.ZoneNamePosition=12.7\nAll.BorderLineType=-3x",
       [](const Template& t) {
         EXPECT_EQ(t.ZoneNamePosition, 12);
         EXPECT_EQ(t.BorderLineType, -3);
       }},
      {"numbers take their leading part", "All.PosX=2.5e2px\nAll.PosY=  -7.25\nAll.Scale=.5",
       [](const Template& t) {
         EXPECT_EQ(t.PosX, 250);
         EXPECT_EQ(t.PosY, -7.25);
         EXPECT_EQ(t.Scale, 0.5);
       }},
      {"CR-only line ends", "All.PosX=4\rAll.PosY=9\r",
       [](const Template& t) {
         EXPECT_EQ(t.PosX, 4);
         EXPECT_EQ(t.PosY, 9);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.check(LoadBytes(c.text));
  }
}

TEST(TemplateFile, FlagValues) {
  // "1" and any case of "true" or "yes" read true; "2" and "on" read false. " 1" is false because
  // a blank after "=" stays in the value, while "yes " is true because blanks at the line's end
  // are trimmed.
  const struct {
    const char* text;
    bool value;
  } cases[] = {{"1", true},  {"TRUE", true}, {"Yes", true}, {"true", true},
               {"0", false}, {"2", false},   {"on", false}, {"no", false},
               {"", false},  {" 1", false},  {"yes ", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A flag defaulting to true shows that a present but odd value reads false.
    EXPECT_EQ(LoadBytes(std::string("All.BorderShow=") + c.text).BorderShow, c.value);
  }
}

TEST(TemplateFile, RandomDefaultColourIsDrawnEvenWhenTheKeyIsPresent) {
  const std::string file =
      "All.nTrack=1\nTrack1.nCurve=1\nTrack1.nArea=1\nTrack1.Curve1.Color=rgb(1,1,1)\n";
  WriteBytes("c.template", file);
  // Two draws from a known seed give the sequence the load will use after reseeding with the same
  // value.
  srand(77);
  const wxString first = RandomColourString();
  const wxString second = RandomColourString();

  srand(77);
  Template t;
  t.Load("c.template");
  ASSERT_EQ(t.tracks.at(0).areas.size(), 1u);
  EXPECT_EQ(t.tracks[0].curves.at(0).Color, "rgb(1,1,1)");
  // The curve spent the first draw although its colour was in the file.
  EXPECT_EQ(t.tracks[0].areas[0].Color, second);
  // Without distinct draws the check above could not tell the two apart.
  EXPECT_NE(first, second);
}

// Texts are written unchanged except for what would start a new line, so no
// name reads back as some other key or a cut-off name, and a curve name keeps
// its "=".
TEST(TemplateFile, SeparatorsInTextsDoNotChangeWhatIsRead) {
  Template t;
  // Each text carries a line break followed by a key that would change PosX or a track's Type if
  // it read as its own line.
  t.AxisY = "X\r\nAll.PosX=9";
  TemplateTrack track = Template::NewLogTrack();
  TemplateCurve curve = t.NewCurve();
  curve.NameX = "A=B";
  curve.GridX.Macro.FontName = "Font\nTrack2.Type=1";
  track.curves.push_back(curve);
  track.nCurve = 1;
  t.tracks.push_back(track);
  t.nTrack = 1;
  t.Save("sep.template");

  const wxString text = wxString::FromUTF8(ReadBytes("sep.template"));
  // No extra lines: 15 page keys, 11 log track keys (9 common plus nCurve and nArea) and 47 curve
  // keys (11 own fields plus 4 grid layers of 9).
  EXPECT_EQ(SplitLines(text).size(), 15u + 11u + 47u);

  Template back;
  back.Load("sep.template");
  // PosX stays 0 and Type stays 0, so the embedded keys were not read as lines.
  EXPECT_EQ(back.PosX, 0);
  EXPECT_EQ(back.nTrack, 1);
  ASSERT_EQ(back.tracks.size(), 1u);
  EXPECT_EQ(back.tracks[0].Type, 0);
  EXPECT_EQ(back.tracks[0].curves.at(0).NameX, "A=B");
  // The text keeps what follows the break in some written form, so it is neither cut to "X" nor
  // lost.
  EXPECT_TRUE(back.AxisY.StartsWith("X")) << back.AxisY;
  EXPECT_NE(back.AxisY, "X");
}

TEST(TemplateFile, SaveWalksNoFurtherThanTheLists) {
  Template t;
  t.tracks.push_back(Template::NewLogTrack());
  t.tracks[0].curves.push_back(t.NewCurve());
  // Counts larger than the lists: 4 tracks, 5 curves and 2 areas against 1, 1 and 0.
  t.tracks[0].nCurve = 5;
  t.tracks[0].nArea = 2;
  t.nTrack = 4;
  t.Save("broken.template");
  Template back;
  back.Load("broken.template");
  // Save walks the lists, so the reloaded counts and lists are 1, 1 and 0.
  ExpectCountsMatchLists(back);
  EXPECT_EQ(back.tracks.size(), 1u);
  EXPECT_EQ(back.tracks.at(0).curves.size(), 1u);
  EXPECT_TRUE(back.tracks[0].areas.empty());
}
