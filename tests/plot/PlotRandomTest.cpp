// The renderer over odd inputs: random logs, ranges, templates, packages and
// tops. Every render must end without a crash or a toolkit assertion (the
// test main fails the test on any assertion).
//
// The suite runs a short fixed-seed pass. For a long run by hand, under the
// address sanitizer build:
//   STRAVIK_RANDOM_CASES=3000 STRAVIK_RANDOM_SEED=7 ./plot_tests
//   --gtest_filter='PlotRandom.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "PlotFixtures.h"
#include "Project.h"
#include "function.h"

using namespace plotfixture;

namespace {

const double kNull = -999.25;

unsigned long EnvNumber(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  return std::strtoul(text, nullptr, 10);
}

class Randomizer {
 public:
  explicit Randomizer(unsigned long seed) : engine_(seed) {}

  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(engine_);
  }
  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
  bool Chance(double p) { return Uniform(0, 1) < p; }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<size_t>(Int(0, static_cast<int>(items.size()) - 1))];
  }

  // Mostly small logs, now and then a long one.
  int Rows(int most) {
    const int kind = Int(0, 9);
    if (kind == 0) return 1;
    if (kind == 1) return 2;
    if (kind <= 6) return Int(3, 300);
    if (kind <= 8) return Int(300, std::min(5000, most));
    return Int(1, most);
  }

  // Nulls at the start, the end and inside, as logs have them.
  void AddNullRuns(std::vector<double>& samples) {
    const int n = static_cast<int>(samples.size());
    if (n == 0) return;
    if (Chance(0.3)) std::fill(samples.begin(), samples.begin() + Int(1, n), kNull);
    if (Chance(0.3)) std::fill(samples.end() - Int(1, n), samples.end(), kNull);
    for (int runs = Int(0, 3); runs > 0; --runs) {
      const int from = Int(0, n - 1);
      const int to = std::min(n, from + Int(1, std::max(1, n / 4)));
      std::fill(samples.begin() + from, samples.begin() + to, kNull);
    }
  }

  LasLog Log(int mostRows) {
    LasLog log;
    log.SetName("RANDOM");
    log.loaded = true;
    const int rows = Rows(mostRows);
    log.AddCurve("DEPT");
    const double start = Pick(std::vector<double>{0, 1500, 5000, -300, Uniform(-1000, 6000)});
    const double step = Pick(std::vector<double>{0.1524, 0.5, 1, Uniform(0.001, 20)});
    const bool decreasing = Chance(0.25);
    for (int i = 0; i < rows; ++i)
      log.curves[0].samples.push_back(start + (decreasing ? -i : i) * step);
    if (Chance(0.15)) AddNullRuns(log.curves[0].samples);

    log.AddCurve("GR");  // a random walk
    double value = Uniform(-50, 200);
    for (int i = 0; i < rows; ++i) {
      value += Uniform(-10, 10);
      log.curves.back().samples.push_back(value);
    }
    AddNullRuns(log.curves.back().samples);
    log.AddCurve("RES");  // positive, sometimes not: for logarithmic axes
    for (int i = 0; i < rows; ++i)
      log.curves.back().samples.push_back(Chance(0.05) ? Uniform(-1, 0) : Uniform(0.01, 2000));
    AddNullRuns(log.curves.back().samples);
    log.AddCurve("FLAT");
    log.curves.back().samples.assign(rows, Uniform(-10, 10));
    log.AddCurve("NONE");
    log.curves.back().samples.assign(rows, kNull);
    log.UpdateMinMax();
    return log;
  }

  TemplateCurve RandomCurve() {
    const wxString name = Pick(std::vector<wxString>{"GR", "RES", "FLAT", "NONE", "MISSING"});
    TemplateCurve curve = Curve(name, Uniform(-100, 100), Uniform(100, 300), "rgb(200,0,0)");
    curve.Logaritmic = Chance(0.4);
    if (curve.Logaritmic) {
      curve.ScaleXMin = Pick(std::vector<double>{0.2, 1, Uniform(0.001, 10), 0, -1});
      curve.ScaleXMax = Pick(std::vector<double>{2000, Uniform(10, 1e5), 0.5});
    }
    if (Chance(0.1)) curve.ScaleXMax = curve.ScaleXMin;
    curve.Reverse = Chance(0.3);
    curve.LineWidth = Int(0, 4);
    curve.LineType = Int(0, 5);
    if (Chance(0.1)) curve.NameY = "MISSING";
    for (GridLineStyle* layer :
         {&curve.GridX.Micro, &curve.GridX.Macro, &curve.GridY.Micro, &curve.GridY.Macro}) {
      layer->Shown = Chance(0.5);
      layer->LabelShown = Chance(0.5);
      layer->Step = Pick(std::vector<double>{0, -5, 1e-9, 10, 100, Uniform(0.01, 500)});
    }
    return curve;
  }

  Template RandomTemplate(double span) {
    // A scale that makes a plot of a few thousand pixels, now and then one far
    // off either way (too large plots are refused, which is fine).
    const double fit = std::max(span, 1.0) * 125 / Uniform(200, 3000);
    Template t = MakeTemplate(Chance(0.1) ? Pick(std::vector<double>{1e-3, 1, 20, 50, 1e6}) : fit);
    t.ShowTitle = Chance(0.5);
    t.ZoneNamePosition = Int(0, 1);
    const int tracks = Int(0, 3);
    double x = 60;
    for (int k = 0; k < tracks; ++k) {
      if (Chance(0.25)) {
        AddTrack(t, CompletionTrack(x, 120, Pick(std::vector<double>{0, 50, 100})));
        x += 130;
        continue;
      }
      TemplateTrack track = LogTrack(x, Pick(std::vector<double>{0, 1, 150, 250}));
      x += track.Width + 10;
      for (int c = Int(0, 3); c > 0; --c) AddCurve(track, RandomCurve());
      const std::vector<wxString> sides = {"$LEFT_BORDER", "$RIGHT_BORDER", "GR",     "RES",
                                           "FLAT",         "NONE",          "MISSING"};
      for (int a = Int(0, 3); a > 0; --a) AddArea(track, Pick(sides), Pick(sides), "rgb(0,200,0)");
      AddTrack(t, track);
    }
    return t;
  }

  // Custom ranges inside, partly outside, wholly outside, tiny, and wrong.
  void RandomRange(Plot& plot, double top, double bottom) {
    if (Chance(0.35)) return;
    const double span = std::max(bottom - top, 1.0);
    const int kind = Int(0, 7);
    double a = 0, b = 0;
    switch (kind) {
      case 0:  // inside
        a = Uniform(top, bottom);
        b = Uniform(a, bottom + 1);
        break;
      case 1:  // over the top
        a = top - Uniform(1, span);
        b = Uniform(top, bottom);
        break;
      case 2:  // wholly above
        a = top - 2 * span;
        b = top - Uniform(0.001, span);
        break;
      case 3:  // wholly below
        a = bottom + Uniform(0.001, span);
        b = a + Uniform(1, span);
        break;
      case 4:  // tiny
        a = Uniform(top, bottom);
        b = a + Pick(std::vector<double>{1e-9, 1e-3, 0.1});
        break;
      case 5:  // the ranges
        a = 0;
        b = 1000;
        break;
      case 6:  // top not above bottom
        a = Uniform(top, bottom);
        b = Chance(0.5) ? a : a - 1;
        break;
      default:  // covering
        a = top - span;
        b = bottom + span;
    }
    plot.SetRange(a, b);
  }

 private:
  std::mt19937_64 engine_;
};

struct ToolProject {
  Project project;
  ToolProject() {
    Tool tool = MakeTool("Casing", 7, 6);
    project.tools.push_back(tool);
    project.tools.push_back(MakeTool("Packer", 0, 0));
  }
  static Tool MakeTool(const wxString& name, double od, double id) {
    Tool tool;
    tool.name = name;
    tool.outerDiameter = od;
    tool.innerDiameter = id;
    wxImage picture(20, 40);
    picture.SetRGB(wxRect(0, 0, 20, 40), 90, 90, 90);
    tool.picture = picture;
    return tool;
  }
};

void RunRandomPlots(unsigned long seed, unsigned long cases, int mostRows) {
  Randomizer random(seed);
  ToolProject tools;
  for (unsigned long n = 0; n < cases; ++n) {
    SCOPED_TRACE("seed " + std::to_string(seed) + ", case " + std::to_string(n));
    const LasLog log = random.Log(mostRows);
    const LasCurve& depth = log.curves[0];
    const double top = depth.min <= depth.max ? depth.min : 0;
    const double bottom = depth.min <= depth.max ? depth.max : 100;
    Plot plot(log, random.RandomTemplate(bottom - top));
    plot.object.project = &tools.project;

    CompPackage package;
    for (int i = random.Int(0, 4); i > 0 && random.Chance(0.6); --i) {
      CompItem item;
      const double a = random.Uniform(top - 500, bottom + 500);
      item.Set("item", tools.project.tools[random.Int(0, 1)], a,
               random.Chance(0.2) ? a : a + random.Uniform(-50, 500));
      package.items.push_back(item);
    }
    plot.object.SetPackage(package);
    for (int i = random.Int(0, 4); i > 0; --i)
      plot.object.AddMark(1000 + i, random.Int(0, 3), random.Int(0, 5), random.Chance(0.8), "TOP",
                          random.Chance(0.2) ? kNull : random.Uniform(top - 50, bottom + 50),
                          "rgb(0,0,255)");
    random.RandomRange(plot, top, bottom);

    const wxImage image = plot.Render();
    ASSERT_TRUE(image.IsOk());
    // A redraw of the built plot, as a zoom or a scroll makes it.
    plot.object.marksDirty = true;
    plot.object.Render();
    if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) return;
  }
}

}  // namespace

TEST(PlotRandom, OddLogsRangesAndTemplatesRenderWithoutCrashOrAssertion) {
  RunRandomPlots(EnvNumber("STRAVIK_RANDOM_SEED", 20261212), EnvNumber("STRAVIK_RANDOM_CASES", 60),
                 50000);
}

// A log of 1500 to 2414 m whose GR has a null stretch, drawn over ranges
// above it, below it and inside it above the gap: a curve run wholly outside
// the range once made the renderer read a point of an empty piece.
TEST(PlotRandom, CustomRangesAroundANullStretchDrawWhatIsInside) {
  LasLog log = MakeLog(1500, 2414, 0.5, {{"GR", [](double d) { return 20 + (d - 1500) / 10; }}});
  for (size_t i = 0; i < log.curves[1].samples.size(); ++i) {
    const double d = log.curves[0].samples[i];
    if (d > 1960 && d < 2100) log.curves[1].samples[i] = kNull;
  }
  log.UpdateMinMax();
  Template t = MakeTemplate(50);
  TemplateTrack track = LogTrack(50, 200);
  AddCurve(track, Curve("GR", 0, 200, "rgb(255,0,0)"));
  AddTrack(t, track);

  const struct {
    double top, bottom;
    bool curveInside;
  } ranges[] = {{0, 1000, false}, {3000, 3100, false}, {1800, 1950, true}, {1950, 2000, true}};
  for (const auto& range : ranges) {
    SCOPED_TRACE(std::to_string(range.top) + " to " + std::to_string(range.bottom));
    Plot plot(log, t);
    plot.SetRange(range.top, range.bottom);
    const wxImage image = plot.Render();
    ASSERT_TRUE(plot.object.ready);
    EXPECT_TRUE(plot.messages.empty());
    // GR at depth d lies at x = 50 + GR / 200 * 200, d at y = 100 + (d - top) * 125 / 50.
    if (range.curveInside) {
      const double d = range.top + 1;
      const double x = 50 + (20 + (d - 1500) / 10) / 200 * 200;
      const double y = 100 + (d - range.top) * 125 / 50;
      bool red = false;
      for (int dx = -2; dx <= 2 && !red; ++dx)
        red = HasColour(image, static_cast<int>(x) + dx, static_cast<int>(y), *wxRED, 120);
      EXPECT_TRUE(red) << "no curve near (" << x << "," << y << ")";
    }
  }
}
