// Renders a 4-track plot of a 100,000-row log with an area fill and a
// completion package, and loads the same log from a LAS file, so the two
// times can be compared. Run under a display (xvfb-run).
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "BenchSupport.h"
#include "LasLog.h"
#include "PlotObject.h"
#include "Project.h"
#include "myStravik.h"

namespace {

using bench::Clock;
using bench::Milliseconds;

// rows samples every step metres from depth 0.
LasLog MakeLog(int rows, double step = 0.1524) {
  std::mt19937 random(7);
  std::normal_distribution<double> noise(0.0, 1.0);
  LasLog log;
  log.SetName("BENCH-1");
  for (const char* name : {"DEPT", "GR", "CALI", "ILD", "RHOB", "NPHI"}) log.AddCurve(name);
  double shale = 0.5;
  for (int i = 0; i < rows; ++i) {
    const double depth = i * step;
    // Beds of about 30 m whatever the sampling.
    const int bed = static_cast<int>(depth / 30.48);
    shale = bed % 3 == 0 ? 0.8 : 0.2;
    const double porosity = (1 - shale) * 0.25 + 0.02;
    log.curves[0].samples.push_back(depth);
    log.curves[1].samples.push_back(20 + 110 * shale + 4 * noise(random));
    log.curves[2].samples.push_back(8.5 + shale + 0.1 * noise(random));
    log.curves[3].samples.push_back(std::pow(10.0, 0.3 + 1.5 * (1 - shale) + 0.1 * noise(random)));
    log.curves[4].samples.push_back(2.65 - 1.65 * porosity + 0.02 * noise(random));
    log.curves[5].samples.push_back(porosity + 0.28 * shale + 0.01 * noise(random));
  }
  log.UpdateMinMax();
  log.loaded = true;
  return log;
}

TemplateCurve MakeCurve(const Template& t, const wxString& name, double minimum, double maximum,
                        const wxString& colour) {
  TemplateCurve curve = t.NewCurve();
  curve.NameX = name;
  curve.Color = colour;
  curve.ScaleXMin = minimum;
  curve.ScaleXMax = maximum;
  curve.GridX.Micro.Shown = true;
  curve.GridX.Micro.Step = (maximum - minimum) / 10;
  curve.GridX.Micro.LineColor = "rgb(220,220,220)";
  curve.GridX.Macro.Step = (maximum - minimum) / 2;
  curve.GridY.Micro.Shown = true;
  curve.GridY.Micro.Step = 10;
  curve.GridY.Micro.LineColor = "rgb(220,220,220)";
  curve.GridY.Macro.Step = 50;
  return curve;
}

Template MakeTemplate() {
  Template t;
  t.loaded = true;
  t.Scale = 100;
  t.ShowTitle = true;
  auto addTrack = [&t](TemplateTrack track, double posX) {
    track.PosX = posX;
    track.Width = 150;
    t.tracks.push_back(track);
    t.nTrack = static_cast<int>(t.tracks.size());
  };
  TemplateTrack gr = Template::NewLogTrack();
  gr.curves.push_back(MakeCurve(t, "GR", 0, 150, "rgb(0,150,0)"));
  gr.curves.push_back(MakeCurve(t, "CALI", 6, 16, "rgb(0,0,0)"));
  gr.nCurve = 2;
  addTrack(gr, 70);
  TemplateTrack ild = Template::NewLogTrack();
  TemplateCurve resistivity = MakeCurve(t, "ILD", 0.2, 2000, "rgb(200,0,0)");
  resistivity.Logaritmic = true;
  ild.curves.push_back(resistivity);
  ild.nCurve = 1;
  addTrack(ild, 230);
  TemplateTrack porosity = Template::NewLogTrack();
  porosity.curves.push_back(MakeCurve(t, "RHOB", 1.95, 2.95, "rgb(200,0,0)"));
  TemplateCurve nphi = MakeCurve(t, "NPHI", -0.15, 0.45, "rgb(0,0,200)");
  nphi.Reverse = true;
  porosity.curves.push_back(nphi);
  porosity.nCurve = 2;
  TemplateArea area = Template::NewArea();
  area.CurveLeft = "NPHI";
  area.CurveRight = "RHOB";
  area.Color = "rgb(200,200,200)";
  porosity.areas.push_back(area);
  porosity.nArea = 1;
  addTrack(porosity, 390);
  TemplateTrack completion = Template::NewCompletionTrack();
  completion.WidthComp = 100;
  addTrack(completion, 550);
  return t;
}

Tool MakeTool(const wxString& name, double od, double id, bool centered, int zOrder,
              unsigned char shade) {
  wxImage picture(20, 100);
  picture.SetRGB(wxRect(0, 0, 20, 100), shade, shade, 255 - shade);
  Tool tool;
  tool.name = name;
  tool.outerDiameter = od;
  tool.innerDiameter = id;
  tool.centered = centered;
  tool.zOrder = zOrder;
  tool.picture = picture;
  return tool;
}

// A plot of the log through the benchmark's template, with the package
// (when given) and one well-top mark; its messages are dropped.
PlotObject NewPlot(const Project& project, const LasLog& log, const CompPackage* package,
                   double markDepth) {
  PlotObject plot;
  plot.project = &project;
  plot.log = &log;
  plot.plotTemplate = MakeTemplate();
  if (package) plot.SetPackage(*package);
  plot.AddMark(1, 2, 0, true, "TOP A", markDepth, "rgb(200,0,0)");
  plot.messageHandler = [](const wxString&, const wxString&) {};
  return plot;
}

}  // namespace

int main(int argc, char** argv) {
  if (!bench::StartToolkit(argc, argv)) return 1;
  wxInitAllImageHandlers();

  const int rows = 100000;
  const LasLog log = MakeLog(rows);
  const wxString lasPath = wxFileName::CreateTempFileName("bench_plot") + ".las";
  if (!log.Save(false, lasPath)) {
    std::fprintf(stderr, "cannot write %s\n", static_cast<const char*>(lasPath.utf8_str()));
    return 1;
  }

  Project project;
  project.tools.push_back(MakeTool("casing", 9.625, 8.681, false, 1, 120));
  project.tools.push_back(MakeTool("cement", 12.25, 9.625, false, 0, 200));
  project.tools.push_back(MakeTool("tubing", 2.875, 2.441, false, 2, 60));
  project.tools.push_back(MakeTool("packer", 8.25, 2.9, true, 4, 30));
  CompPackage package;
  auto addItem = [&](int tool, double top, double bottom) {
    CompItem item;
    item.Set(project.tools[tool].name, project.tools[tool], top, bottom);
    package.items.push_back(item);
  };
  addItem(1, 0, 15000);
  addItem(0, 0, 15200);
  addItem(2, 0, 14000);
  for (int i = 0; i < 20; ++i) addItem(3, 700.0 * i + 300, 700.0 * i + 305);

  const int runs = 5;
  double best = 1e300, total = 0, first = 0;
  int width = 0, height = 0;
  for (int run = 0; run < runs; ++run) {
    PlotObject plot;
    plot.project = &project;
    plot.log = &log;
    plot.plotTemplate = MakeTemplate();
    plot.SetPackage(package);
    plot.AddMark(1, 2, 0, true, "TOP A", 5000, "rgb(200,0,0)");
    plot.messageHandler = [](const wxString& text, const wxString&) {
      std::fprintf(stderr, "message: %s\n", static_cast<const char*>(text.utf8_str()));
    };
    const Clock::time_point start = Clock::now();
    plot.Render();
    const double ms = Milliseconds(start);
    // The first render is what a user waits for on opening the page; the
    // later ones find the fonts and caches warm.
    if (run == 0) first = ms;
    best = std::min(best, ms);
    total += ms;
    width = plot.GetBitmap().GetWidth();
    height = plot.GetBitmap().GetHeight();
    if (!plot.ready) std::fprintf(stderr, "plot not drawn\n");
  }

  // A 200 m window of the same log: the samples outside cost little.
  double windowMs = 0;
  {
    PlotObject window;
    window.project = &project;
    window.log = &log;
    window.plotTemplate = MakeTemplate();
    window.SetPackage(package);
    window.useCustomDepth = true;
    window.customTop = 7000;
    window.customBottom = 7200;
    const Clock::time_point start = Clock::now();
    window.Render();
    windowMs = Milliseconds(start);
  }

  // Only the marks changed: the track layer is reused.
  PlotObject marksOnly;
  marksOnly.project = &project;
  marksOnly.log = &log;
  marksOnly.plotTemplate = MakeTemplate();
  marksOnly.SetPackage(package);
  marksOnly.messageHandler = [](const wxString&, const wxString&) {};
  marksOnly.Render();
  marksOnly.AddMark(1, 2, 0, true, "TOP A", 5000, "rgb(200,0,0)");
  marksOnly.tracksDirty = false;
  marksOnly.marksDirty = true;
  Clock::time_point start = Clock::now();
  marksOnly.Render();
  const double marksMs = Milliseconds(start);

  // What the user sees after Zoom In: the canvas draws the plot again at the
  // zoom for the part around the view, then moves within that part.
  double canvasMs = 0, zoomedPaintMs = 0, nextPaintMs = 0;
  {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    myStravik* canvas = new myStravik(frame);
    frame->SetClientSize(1200, 900);
    frame->Show();
    canvas->plot.project = &project;
    canvas->plot.messageHandler = [](const wxString&, const wxString&) {};
    canvas->SetLog(&log);
    canvas->SetPackage(package);
    canvas->SetTemplate(MakeTemplate());
    start = Clock::now();
    canvas->Redraw();
    canvasMs = Milliseconds(start);
    auto paint = [&] {
      const wxSize client = canvas->GetClientSize();
      wxBitmap screen(client.x, client.y);
      wxMemoryDC dc(screen);
      canvas->DoPrepareDC(dc);
      const Clock::time_point painted = Clock::now();
      canvas->OnDraw(dc);
      return Milliseconds(painted);
    };
    canvas->Scroll(0, canvas->GetVirtualSize().y / 2 / 20);
    canvas->SetZoom(4, 4);
    zoomedPaintMs = paint();
    int unitsX = 0, unitsY = 0;
    canvas->GetViewStart(&unitsX, &unitsY);
    canvas->Scroll(unitsX, unitsY + 10);
    nextPaintMs = paint();
    frame->Destroy();
  }

  double loadBest = 1e300;
  for (int run = 0; run < 3; ++run) {
    LasLog loaded;
    start = Clock::now();
    loaded.Load(lasPath, [](const wxString& message) {
      std::fprintf(stderr, "load: %s\n", static_cast<const char*>(message.utf8_str()));
    });
    loadBest = std::min(loadBest, Milliseconds(start));
  }
  wxRemoveFile(lasPath);

  // The same 3,048 m drawn from 200,000 and from 2,000,000 rows: the picture
  // is the same size, so the denser log should cost little more than its
  // extra samples (curves and fills are reduced to pixel rows).
  double densityMs[2] = {0, 0};
  const int densityRows[2] = {200000, 2000000};
  for (int d = 0; d < 2; ++d) {
    const LasLog dense = MakeLog(densityRows[d], 3048.0 / densityRows[d]);
    double best = 1e300;
    for (int run = 0; run < 3; ++run) {
      PlotObject plot = NewPlot(project, dense, nullptr, 1500);
      const Clock::time_point begin = Clock::now();
      plot.Render();
      best = std::min(best, Milliseconds(begin));
    }
    densityMs[d] = best;
  }

  // A plot drawn a second time (its tracks dirty again, as a new template
  // makes them) against its first drawing: a redraw reuses the bitmaps the
  // plot has instead of clearing and copying fresh ones.
  double firstMs = 0, againMs = 1e300;
  {
    PlotObject plot = NewPlot(project, log, &package, 5000);
    Clock::time_point begin = Clock::now();
    plot.Render();
    firstMs = Milliseconds(begin);
    for (int run = 0; run < 3; ++run) {
      plot.plotTemplate = MakeTemplate();
      plot.ready = false;
      plot.tracksDirty = true;
      begin = Clock::now();
      plot.Render();
      againMs = std::min(againMs, Milliseconds(begin));
    }
  }

  std::printf("plot of %d rows, 4 tracks, 1 fill, %zu package items: %d x %d pixels\n", rows,
              package.items.size(), width, height);
  std::printf("render (tracks and marks): first %.1f ms, best %.1f ms, mean %.1f ms over %d runs\n",
              first, best, total / runs, runs);
  std::printf("render (marks only):       %.1f ms\n", marksMs);
  std::printf("render (200 m window):     %.1f ms\n", windowMs);
  std::printf("canvas redraw at zoom 1:   %.1f ms\n", canvasMs);
  std::printf("paint at zoom 4 (draws the part around the view): %.1f ms\n", zoomedPaintMs);
  std::printf("paint after scrolling 200 pixels at zoom 4:      %.1f ms\n", nextPaintMs);
  std::printf("LasLog::Load of the same log: best %.1f ms over 3 runs\n", loadBest);
  std::printf("first render %.1f ms, a redraw of the same plot %.1f ms (ratio %.2f)\n", firstMs,
              againMs, firstMs / againMs);
  std::printf(
      "3,048 m from 200,000 rows: %.1f ms; from 2,000,000 rows: %.1f ms (ratio %.1f, "
      "target at most 10)\n",
      densityMs[0], densityMs[1], densityMs[1] / densityMs[0]);
  // The machine is shared: its load says how far the figures can be taken.
  std::fflush(stdout);
  if (std::system("uptime") != 0) std::printf("machine load unknown\n");
  wxEntryCleanup();
  return 0;
}
