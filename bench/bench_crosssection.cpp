// The Cross Section page at field scale, used as a user uses it: N wells of
// 20,000 rows through a template, with three zones, on a page 1600 x 1000
// pixels large. Times a full update (fresh page, every column new, painted),
// a flattening change, scrolling by wheel steps and by a page, a zoom, and
// the PNG export, and prints the peak memory of the process. Beside them:
// matplotlib drawing the same columns (bench/crosssection_peer.py) when
// python3 has it, and the floor of stroking every column's curves once with
// the toolkit's graphics context.
//
// usage: bench_crosssection [--wells N] [--rows R] [--no-peer] [--no-export] [TEMPLATE]
// Run under a display (xvfb-run) from the source folder, or give the
// template's path. Any message box the page shows is printed and answered,
// so a refused section never hangs the run.
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "LasLog.h"
#include "PlotFunctions.h"
#include "ProgressSink.h"
#include "Project.h"
#include "SectionPicture.h"
#include "myCrossView.h"
#include "pnlCrossSection.h"

#ifndef STRAVIK_BENCH_DIR
#define STRAVIK_BENCH_DIR "bench"
#endif

namespace {

using bench::Clock;
using bench::Milliseconds;

// Peak resident memory of the process so far, in megabytes.
long PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6) / 1024;
  return -1;
}

// Answers every modal dialog (message boxes of the page) at once, printing
// what it said, so that the benchmark never waits for a user.
class AnswerEveryDialog : public wxModalDialogHook {
 protected:
  int Enter(wxDialog* dialog) override {
    wxString text = dialog->GetTitle();
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) text += ": " + box->GetMessage();
    std::fprintf(stderr, "dialog answered: %s\n", static_cast<const char*>(text.utf8_str()));
    return wxID_OK;
  }
  void Exit(wxDialog*) override {}
};

LasLog MakeLog(int rows, double top, unsigned seed) {
  std::mt19937 random(seed);
  std::normal_distribution<double> noise(0.0, 1.0);
  LasLog log;
  log.SetName("BENCH");
  for (const char* name : {"DEPT", "GR", "CALI", "ILD", "RHOB", "NPHI"}) log.AddCurve(name);
  double shale = 0.5;
  for (int i = 0; i < rows; ++i) {
    if (i % 200 == 0) shale = (i / 200 + seed) % 3 == 0 ? 0.8 : 0.2;
    const double porosity = (1 - shale) * 0.25 + 0.02;
    log.curves[0].samples.push_back(top + i * 0.1524);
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

// What it costs at least to draw every column once as a whole picture: each
// column's curves stroked, unreduced, into one bitmap of the column's size.
double CurveFloor(const Project& project, const Template& t) {
  const Clock::time_point start = Clock::now();
  for (const Well& well : project.wells) {
    PlotObject plot;
    plot.log = &well.logs[0];
    plot.plotTemplate = t;
    plot.ComputeDepthRange();
    if (!plot.ready) continue;
    const Template& laid = plot.plotTemplate;
    wxBitmap column(plot.ImageWidth(), plot.ImageHeight());
    wxMemoryDC dc(column);
    std::unique_ptr<wxGraphicsContext> gc = MakePlotContext(dc);
    for (const TemplateTrack& track : laid.tracks)
      for (const TemplateCurve& curve : track.curves) {
        if (curve.xCurveIndex < 0 || curve.yCurveIndex < 0) continue;
        const std::vector<double> xs =
            ScaleToPixels(well.logs[0].curves[curve.xCurveIndex].samples, curve.ScaleXMin,
                          curve.ScaleXMax, track.Width, track.PosX, curve.Logaritmic);
        const std::vector<double> ys =
            ScaleToPixels(well.logs[0].curves[curve.yCurveIndex].samples, curve.ScaleYMin,
                          curve.ScaleYMax, track.Height, laid.PosY, false);
        gc->SetPen(wxPen(wxColour(curve.Color), curve.LineWidth));
        wxGraphicsPath path = gc->CreatePath();
        path.MoveToPoint(xs[0], ys[0]);
        for (size_t i = 1; i < xs.size(); ++i) path.AddLineToPoint(xs[i], ys[i]);
        gc->StrokePath(path);
      }
    gc.reset();
    dc.SelectObject(wxNullBitmap);
  }
  return Milliseconds(start);
}

// matplotlib's time for the same columns, or -1 when python3 cannot run it.
double PeerMilliseconds(int wells, int rows, const wxString& templatePath) {
  const wxString python = wxFileExists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  const wxString script = wxString(STRAVIK_BENCH_DIR) + "/crosssection_peer.py";
  wxArrayString output, errors;
  const long code =
      wxExecute(python + " \"" + script + "\" " + wxString::Format("%d %d ", wells, rows) + "\"" +
                    templatePath + "\"",
                output, errors, wxEXEC_SYNC);
  for (const wxString& line : output) {
    double ms = 0;
    if (code == 0 && line.StartsWith("peer: ") && line.Mid(6).BeforeFirst(' ').ToDouble(&ms)) {
      std::printf("  matplotlib: %s\n", static_cast<const char*>(line.Mid(6).utf8_str()));
      return ms;
    }
  }
  if (!errors.empty())
    std::printf("  matplotlib peer not run: %s\n",
                static_cast<const char*>(errors.Last().utf8_str()));
  return -1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A frame holding the page as the main window holds it, with one item per
// well, flattened on the first zone, drawn on the next update.
wxFrame* NewPage(Project& project, int wells, pnlCrossSection*& page) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "bench_crosssection");
  page = new pnlCrossSection(frame);
  frame->SetClientSize(1600, 1000);
  frame->Show();
  wxTheApp->ProcessIdle();
  page->RefreshLists(&project);
  std::vector<PlotSetting> settings;
  for (int w = 0; w < wells; ++w) {
    PlotSetting item;
    item.name = wxString::Format("W%d", w + 1);
    item.wellIndex = w;
    item.lasIndex = 0;
    item.templateIndex = 0;
    item.packageIndex = -1;
    item.shown = true;
    settings.push_back(item);
  }
  page->SetAutoRefresh(false);
  page->LoadState(settings, 1002, 0, {}, 2500);
  page->SetAutoRefresh(true);
  return frame;
}

void Paint(myCrossView* canvas) {
  canvas->Refresh(false);
  canvas->Update();
  // The paint may wait for the toolkit's next frame.
  wxTheApp->Yield(true);
}

}  // namespace

int main(int argc, char** argv) {
  int wells = 20, rows = 20000;
  bool peer = true, exportPng = true;
  wxString templatePath = "runtime/Data/template.stravik++";
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--wells") && i + 1 < argc)
      wells = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--rows") && i + 1 < argc)
      rows = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--no-peer"))
      peer = false;
    else if (!std::strcmp(argv[i], "--no-export"))
      exportPng = false;
    else
      templatePath = wxString::FromUTF8(argv[i]);
  }
  if (wells < 1 || rows < 2) {
    std::fprintf(
        stderr,
        "usage: bench_crosssection [--wells N] [--rows R] [--no-peer] [--no-export] [TEMPLATE]\n");
    return 1;
  }
  int wxArgc = 1;
  if (!bench::StartToolkit(wxArgc, argv)) return 1;
  wxInitAllImageHandlers();
  // An assertion would otherwise ask in a dialog; it is printed instead.
  wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& cond,
                        const wxString& msg) {
    std::fprintf(stderr, "assertion %s (%s) at %s:%d\n", static_cast<const char*>(cond.utf8_str()),
                 static_cast<const char*>(msg.utf8_str()),
                 static_cast<const char*>(file.utf8_str()), line);
  });
  AnswerEveryDialog answers;
  answers.Register();

  Template sectionTemplate;
  sectionTemplate.Load(templatePath);
  if (!sectionTemplate.loaded) {
    std::fprintf(stderr, "cannot read the template %s\n",
                 static_cast<const char*>(templatePath.utf8_str()));
    return 1;
  }

  Project project;
  project.templates.push_back(sectionTemplate);
  const char* zoneNames[] = {"Top A", "Top B", "Top C"};
  std::vector<Zone> zones;
  for (const char* name : zoneNames) zones.emplace_back(name);
  for (int w = 0; w < wells; ++w) {
    Well well(wxString::Format("W%d", w + 1));
    const double top = 37.0 * w;
    well.logs.push_back(MakeLog(rows, top, static_cast<unsigned>(w)));
    for (size_t z = 0; z < zones.size(); ++z)
      if (!(z == 1 && w % 5 == 3)) zones[z].SetDepth(well.GetID(), top + 600 + 700 * z + 3 * w);
    project.wells.push_back(std::move(well));
  }
  project.zones = zones;
  const long samplesMb = static_cast<long>(wells) * rows * 6 * 8 / (1 << 20);

  std::printf("cross section of %d wells of %d rows (%ld MB of samples), page 1600 x 1000\n", wells,
              rows, samplesMb);

  // A full update of a fresh page, three times over; the last page stays.
  std::vector<double> fulls;
  wxFrame* frame = nullptr;
  pnlCrossSection* page = nullptr;
  for (int run = 0; run < 3; ++run) {
    if (frame) frame->Destroy();
    wxTheApp->ProcessIdle();
    frame = NewPage(project, wells, page);
    const Clock::time_point start = Clock::now();
    page->UpdatePlot();
    Paint(page->canvas);
    fulls.push_back(Milliseconds(start));
  }
  myCrossView* canvas = page->canvas;
  ColumnPictures& pictures = canvas->model.pictures;
  const double full = Median(fulls);
  const wxSize size = canvas->model.SectionSize();
  std::printf("section %d x %d pixels, %zu columns\n", size.x, size.y,
              canvas->model.columns.size());
  std::printf("full update: %.0f ms (median of 3 fresh pages; %ld tiles drawn)\n", full,
              pictures.tilesDrawn);

  // Flattening changes, from the zone to a depth and back, each painted.
  std::vector<double> flattenings;
  long tiles = pictures.tilesDrawn;
  for (int run = 0; run < 10; ++run) {
    (run % 2 ? page->flatZoneRadio : page->flatDepthRadio)->SetValue(true);
    const Clock::time_point start = Clock::now();
    page->UpdatePlot();
    Paint(canvas);
    flattenings.push_back(Milliseconds(start));
  }
  const double flattening = Median(flattenings);
  std::printf("flattening change: %.0f ms (median of 10; %ld tiles drawn)\n", flattening,
              pictures.tilesDrawn - tiles);

  // A wheel step scrolls three units of 20 pixels: ten steps down, ten
  // across, each painted before the next.
  tiles = pictures.tilesDrawn;
  std::vector<double> stepTimes;
  for (int i = 1; i <= 20; ++i) {
    const Clock::time_point start = Clock::now();
    if (i <= 10)
      canvas->Scroll(0, 3 * i);
    else
      canvas->Scroll(3 * (i - 10), 30);
    Paint(canvas);
    stepTimes.push_back(Milliseconds(start));
  }
  const double scroll = Median(stepTimes);
  double slowest = 0;
  for (double t : stepTimes) slowest = std::max(slowest, t);
  std::printf("scroll: %.1f ms a wheel step (median of 20, slowest %.0f ms; %ld tiles drawn)\n",
              scroll, slowest, pictures.tilesDrawn - tiles);
  tiles = pictures.tilesDrawn;
  Clock::time_point start = Clock::now();
  const wxSize client = canvas->GetClientSize();
  canvas->Scroll(client.x * 3 / 20, client.y * 2 / 20);
  Paint(canvas);
  std::printf("scroll by a page to columns not seen: %.0f ms (%ld tiles drawn)\n",
              Milliseconds(start), pictures.tilesDrawn - tiles);

  wxCommandEvent click;
  tiles = pictures.tilesDrawn;
  start = Clock::now();
  for (int i = 0; i < 5; ++i) page->OnZoomOut(click);
  Paint(canvas);
  std::printf("zoom out to %.2f: %.0f ms (%ld tiles drawn)\n", page->zoom, Milliseconds(start),
              pictures.tilesDrawn - tiles);
  tiles = pictures.tilesDrawn;
  start = Clock::now();
  for (int i = 0; i < 5; ++i) page->OnZoomIn(click);
  page->OnZoomIn(click);
  Paint(canvas);
  std::printf("zoom in to %.2f: %.0f ms (%ld tiles drawn)\n", page->zoom, Milliseconds(start),
              pictures.tilesDrawn - tiles);
  page->OnNormalView(click);
  Paint(canvas);

  const wxString pngPath =
      wxFileName::GetTempDir() + wxString::Format("/bench_section_%lu.png", wxGetProcessId());
  const wxString refusal = SectionPngRefusal(size);
  if (!exportPng) {
  } else if (!refusal.empty()) {
    std::printf("export refused: %s\n", static_cast<const char*>(refusal.utf8_str()));
  } else {
    NullProgressSink progress;
    start = Clock::now();
    const bool written = WriteSectionPng(canvas->model, pngPath, progress);
    const double exportMs = Milliseconds(start);
    std::printf("export: %.0f ms (%s, %.1f MB of PNG)\n", exportMs, written ? "written" : "FAILED",
                wxFileExists(pngPath) ? wxFileName::GetSize(pngPath).ToDouble() / 1048576.0 : 0.0);
    wxRemoveFile(pngPath);
  }
  std::printf("peak memory: %ld MB (tiles kept: %zu MB)\n", PeakMegabytes(),
              pictures.Bytes() >> 20);

  std::printf("peers of the full update:\n");
  std::printf("  floor, every column's curves stroked once: %.0f ms\n",
              CurveFloor(project, sectionTemplate));
  const double peerMs = peer ? PeerMilliseconds(wells, rows, templatePath) : -1;
  if (peerMs > 0)
    std::printf("full update / matplotlib: %.3f (target at most 0.1)\n", full / peerMs);
  std::printf(
      "flattening change / full update: %.3f, scroll / full update: %.3f (targets at most "
      "0.05)\n",
      flattening / full, scroll / full);

  frame->Destroy();
  wxTheApp->ProcessIdle();
  wxEntryCleanup();
  return 0;
}
