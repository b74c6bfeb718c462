// What a column's kept picture is keyed by, and the store that keeps the
// pictures within its budget.
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/textfile.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ColumnPictures.h"
#include "PlotFixtures.h"
#include "Project.h"
#include "function.h"

using namespace plotfixture;

namespace {

wxString Here(const wxString& name) { return wxFileName::GetCwd() + "/" + name; }

// A template with a log track (a curve, every grid layer, a fill) and a
// completion track: every key a template file can hold.
Template FullTemplate() {
  Template t = MakeTemplate(250);
  t.ShowTitle = true;
  t.BorderLineColor = "rgb(1,2,3)";
  TemplateTrack track = LogTrack(100, 150);
  TemplateCurve curve = Curve("GR", 0, 150, "rgb(0,0,200)");
  for (GridLineStyle* g :
       {&curve.GridX.Micro, &curve.GridX.Macro, &curve.GridY.Micro, &curve.GridY.Macro}) {
    g->FontName = "Sans";
    g->FontColor = "rgb(9,9,9)";
  }
  AddCurve(track, curve);
  AddArea(track, "$LEFT_BORDER", "GR", "rgb(0,160,0)");
  AddTrack(t, track);
  AddTrack(t, CompletionTrack(300, 100, 80));
  return t;
}

}  // namespace

// Whatever key of a template file changes, the template's number changes:
// no setting can leave a picture drawn before it in place.
TEST(ColumnPictures, EveryTemplateSettingChangesTheTemplatesNumber) {
  const wxString path = Here("full.template");
  FullTemplate().Save(path);
  Template original;
  original.Load(path);
  ASSERT_TRUE(original.loaded);
  const uint64_t number = TemplateHash(original);

  wxTextFile file;
  ASSERT_TRUE(file.Open(path));
  std::vector<wxString> lines;
  for (wxString line = file.GetFirstLine(); !file.Eof(); line = file.GetNextLine())
    if (!line.empty()) lines.push_back(line);
  file.Close();
  ASSERT_GT(lines.size(), 80u);
  for (size_t i = 0; i < lines.size(); ++i) {
    const wxString key = lines[i].BeforeFirst('=');
    const wxString value = lines[i].AfterFirst('=');
    // Counts decide what is read; their lists are covered by the rest.
    if (key.EndsWith("nTrack") || key.EndsWith("nCurve") || key.EndsWith("nArea")) continue;
    SCOPED_TRACE(lines[i].utf8_str().data());
    double number0 = 0;
    const wxString changed = value.ToDouble(&number0)
                                 ? wxString::Format("%g", number0 == 1 ? 0 : number0 + 1)
                                 : value + "x";
    wxString text;
    for (size_t j = 0; j < lines.size(); ++j)
      text += (j == i ? key + "=" + changed : lines[j]) + "\n";
    ASSERT_TRUE(WriteTextFile(text, Here("changed.template")));
    Template other;
    other.Load(Here("changed.template"));
    EXPECT_NE(TemplateHash(other), number);
  }
}

namespace {

// One field of a template part changed to another value of its kind.
void Change(double& value) { value += 1; }
void Change(int& value) { value += 1; }
void Change(bool& value) { value = !value; }
void Change(wxString& value) { value += "x"; }
template <typename T>
void Change(std::vector<T>& list) {
  list.emplace_back();
}

template <typename Member>
struct ClassOf;
template <typename Part, typename Value>
struct ClassOf<Value Part::*> {
  using type = Part;
};

template <typename Part>
struct FieldRow {
  const char* name;
  std::function<void(Part&)> change;
};

template <auto field>
FieldRow<typename ClassOf<decltype(field)>::type> Row(const char* name) {
  return {name, [](typename ClassOf<decltype(field)>::type& part) { Change(part.*field); }};
}

// A row per field of the part, named as the field.
#define FIELD(Part, name) Row<&Part::name>(#name)

}  // namespace

// Each field of each part of a template, the runtime ones a drawing sets
// too, changes the template's number wherever the part stands: a field left
// out of the hash would let a picture drawn before the change be shown. The
// hash names every field of these parts, so a field added to one cannot be
// compiled until it is named there; its row belongs here.
TEST(ColumnPictures, EachFieldOfEachTemplatePartChangesTheNumber) {
  Template base = FullTemplate();
  // Two curves and two areas, so that the last of a list counts too.
  AddCurve(base.tracks[0], Curve("SP", -50, 50, "rgb(200,0,0)"));
  AddArea(base.tracks[0], "SP", "$RIGHT_BORDER", "rgb(0,0,160)");
  const uint64_t number = TemplateHash(base);
  EXPECT_EQ(TemplateHash(Template(base)), number);

  const FieldRow<TemplateLayout> layoutRows[] = {
      FIELD(TemplateLayout, PosX),
      FIELD(TemplateLayout, PosY),
      FIELD(TemplateLayout, Width),
      FIELD(TemplateLayout, Height),
      FIELD(TemplateLayout, Scale),
      FIELD(TemplateLayout, nTrack),
      FIELD(TemplateLayout, AxisY),
      FIELD(TemplateLayout, depthTop),
      FIELD(TemplateLayout, depthBottom),
      FIELD(TemplateLayout, depthCurveIndex),
      FIELD(TemplateLayout, ShowTitle),
      FIELD(TemplateLayout, BorderShow),
      FIELD(TemplateLayout, BorderLineWidth),
      FIELD(TemplateLayout, BorderLineType),
      FIELD(TemplateLayout, BorderLineColor),
      FIELD(TemplateLayout, ZoneNameShow),
      FIELD(TemplateLayout, ZoneNamePosition),
      FIELD(TemplateLayout, ZoneNameWidth),
      FIELD(TemplateLayout, tracks),
  };
  const FieldRow<TemplateTrack> trackRows[] = {
      FIELD(TemplateTrack, PosX),
      FIELD(TemplateTrack, Width),
      FIELD(TemplateTrack, Height),
      FIELD(TemplateTrack, BorderShow),
      FIELD(TemplateTrack, BorderLineWidth),
      FIELD(TemplateTrack, BorderLineType),
      FIELD(TemplateTrack, BorderLineColor),
      FIELD(TemplateTrack, HeaderFontSize),
      FIELD(TemplateTrack, Type),
      FIELD(TemplateTrack, nCurve),
      FIELD(TemplateTrack, nArea),
      FIELD(TemplateTrack, curves),
      FIELD(TemplateTrack, areas),
      FIELD(TemplateTrack, WidthComp),
      FIELD(TemplateTrack, UseWellDiameterLog),
      FIELD(TemplateTrack, depthTop),
      FIELD(TemplateTrack, depthBottom),
  };
  const FieldRow<TemplateCurve> curveRows[] = {
      FIELD(TemplateCurve, NameX),       FIELD(TemplateCurve, NameY),
      FIELD(TemplateCurve, Color),       FIELD(TemplateCurve, LineWidth),
      FIELD(TemplateCurve, LineType),    FIELD(TemplateCurve, Logaritmic),
      FIELD(TemplateCurve, Reverse),     FIELD(TemplateCurve, ScaleXMin),
      FIELD(TemplateCurve, ScaleXMax),   FIELD(TemplateCurve, ScaleYMin),
      FIELD(TemplateCurve, ScaleYMax),   FIELD(TemplateCurve, xCurveIndex),
      FIELD(TemplateCurve, yCurveIndex),
      // GridX and GridY: each of their layers below.
  };
  const FieldRow<GridLineStyle> layerRows[] = {
      FIELD(GridLineStyle, Shown),     FIELD(GridLineStyle, Step),
      FIELD(GridLineStyle, LineType),  FIELD(GridLineStyle, LineColor),
      FIELD(GridLineStyle, LineWidth), FIELD(GridLineStyle, LabelShown),
      FIELD(GridLineStyle, FontName),  FIELD(GridLineStyle, FontSize),
      FIELD(GridLineStyle, FontColor),
  };
  const FieldRow<TemplateArea> areaRows[] = {
      FIELD(TemplateArea, CurveLeft),
      FIELD(TemplateArea, CurveRight),
      FIELD(TemplateArea, Color),
  };

  // Every place of a part in the template, named for the failure.
  std::vector<std::pair<std::string, std::function<void(Template&)>>> changes;
  for (const auto& row : layoutRows)
    changes.push_back({std::string("template ") + row.name, [row](Template& t) { row.change(t); }});
  for (size_t k = 0; k < base.tracks.size(); ++k)
    for (const auto& row : trackRows)
      changes.push_back({"track " + std::to_string(k) + " " + row.name,
                         [row, k](Template& t) { row.change(t.tracks[k]); }});
  for (size_t c = 0; c < base.tracks[0].curves.size(); ++c) {
    const std::string curve = "curve " + std::to_string(c) + " ";
    for (const auto& row : curveRows)
      changes.push_back(
          {curve + row.name, [row, c](Template& t) { row.change(t.tracks[0].curves[c]); }});
    const std::pair<const char*, GridLineStyle CurveAxisGrid::*> layers[] = {
        {"Micro", &CurveAxisGrid::Micro}, {"Macro", &CurveAxisGrid::Macro}};
    const std::pair<const char*, CurveAxisGrid TemplateCurve::*> axes[] = {
        {"GridX", &TemplateCurve::GridX}, {"GridY", &TemplateCurve::GridY}};
    for (const auto& [axisName, axis] : axes)
      for (const auto& [layerName, layer] : layers)
        for (const auto& row : layerRows)
          changes.push_back({curve + axisName + "." + layerName + "." + row.name,
                             [row, c, axis = axis, layer = layer](Template& t) {
                               row.change(t.tracks[0].curves[c].*axis.*layer);
                             }});
  }
  for (size_t a = 0; a < base.tracks[0].areas.size(); ++a)
    for (const auto& row : areaRows)
      changes.push_back({"area " + std::to_string(a) + " " + row.name,
                         [row, a](Template& t) { row.change(t.tracks[0].areas[a]); }});

  std::set<uint64_t> numbers{number};
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    Template changed = base;
    change(changed);
    const uint64_t changedNumber = TemplateHash(changed);
    EXPECT_NE(changedNumber, number);
    // Nor does one change give the number of another.
    EXPECT_TRUE(numbers.insert(changedNumber).second);
  }
}

// The picture's number follows what the track layer is drawn from, and
// nothing else.
TEST(ColumnPictures, PictureNumberFollowsWhatIsDrawn) {
  Project project;
  Tool tool;
  tool.outerDiameter = 9;
  wxImage picture(4, 8);
  picture.SetRGB(wxRect(0, 0, 4, 8), 10, 20, 30);
  tool.picture = picture;
  project.tools.push_back(tool);
  const LasLog log = MakeLog(1000, 1500, 1, {{"GR", Constant(75)}, {"SP", Constant(5)}});
  auto makePlot = [&]() {
    PlotObject plot;
    plot.project = &project;
    plot.log = &log;
    plot.plotTemplate = FullTemplate();
    CompItem item;
    item.Set("casing", project.tools[0], 1100, 1200);
    plot.package.items.push_back(item);
    plot.ComputeDepthRange();
    return plot;
  };
  const PlotObject base = makePlot();
  ASSERT_TRUE(base.ready);
  const uint64_t number = PictureSignature(base, &project);
  EXPECT_EQ(PictureSignature(makePlot(), &project), number);

  LasLog edited = log;
  edited.curves[1].samples[250] = 76;
  LasLog unused = log;
  unused.curves[2].samples[250] = 6;  // SP is not drawn
  LasLog renamed = log;
  renamed.SetName("OTHER");
  struct Case {
    const char* what;
    std::function<void(PlotObject&, Project&)> change;
    bool differs;
  };
  const Case cases[] = {
      {"a sample of a drawn curve", [&](PlotObject& p, Project&) { p.log = &edited; }, true},
      {"a sample of a curve not drawn", [&](PlotObject& p, Project&) { p.log = &unused; }, false},
      {"the log's name", [&](PlotObject& p, Project&) { p.log = &renamed; }, true},
      {"the title", [](PlotObject& p, Project&) { p.title = "W1 - TEST-1"; }, true},
      {"a mark", [](PlotObject& p, Project&) { p.AddMark(1, 1, 0, true, "A", 1200, "rgb(0,0,0)"); },
       false},
      {"the depth range",
       [](PlotObject& p, Project&) {
         p.useCustomDepth = true;
         p.customTop = 1000;
         p.customBottom = 1400;
         p.ComputeDepthRange();
       },
       true},
      {"an item's depth", [](PlotObject& p, Project&) { p.package.items[0].bottom = 1250; }, true},
      {"the tool's picture",
       [](PlotObject&, Project& pr) {
         wxImage other(4, 8);
         other.SetRGB(wxRect(0, 0, 4, 8), 10, 20, 31);
         pr.tools[0].picture = other;
       },
       true},
      {"the tool's plot mode", [](PlotObject&, Project& pr) { pr.tools[0].centered = true; }, true},
      {"the tool's picture taken away, its image kept",
       [](PlotObject&, Project& pr) { pr.tools[0].pictureIndex = Tool::kNoPicture; }, true},
      {"a plot that cannot be drawn", [](PlotObject& p, Project&) { p.ready = false; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Project changedProject = project;
    PlotObject plot = makePlot();
    plot.project = &changedProject;
    c.change(plot, changedProject);
    EXPECT_EQ(PictureSignature(plot, &changedProject) != number, c.differs);
  }
}

// Past its budget the store lets go of the tiles used longest ago, never
// of those of the drawing under way.
TEST(ColumnPictures, StoreKeepsToItsBudgetOldestFirst) {
  ColumnPictures store;
  const size_t tileBytes = 64 * 64 * 4;
  store.budget = 3 * tileBytes;
  auto key = [](int n) { return ColumnPictures::Key{7, 1, 1, n, 0}; };
  for (int n = 0; n < 3; ++n) {
    store.BeginUse();
    store.Keep(key(n), wxBitmap(64, 64));
  }
  store.BeginUse();
  EXPECT_TRUE(store.Find(key(0)).IsOk());  // used again: now the newest
  store.BeginUse();
  store.Keep(key(3), wxBitmap(64, 64));
  EXPECT_FALSE(store.Has(key(1)));
  EXPECT_TRUE(store.Has(key(0)));
  EXPECT_TRUE(store.Has(key(2)));
  EXPECT_EQ(store.Bytes(), 3 * tileBytes);

  // One drawing may need more than the budget: it keeps all it drew.
  store.BeginUse();
  for (int n = 10; n < 15; ++n) store.Keep(key(n), wxBitmap(64, 64));
  for (int n = 10; n < 15; ++n) EXPECT_TRUE(store.Has(key(n)));
  EXPECT_EQ(store.Count(), 5u);
  EXPECT_EQ(store.tilesDrawn, 9);
}
