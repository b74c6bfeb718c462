// A cross section of 20 wells of 20,000 rows each through the default
// template, with three zones: the time of a full update (fresh columns, every
// track drawn) and of a flattening change (the same columns moved, their
// tracks reused). Run under a display (xvfb-run) from the source folder, or
// give the default template's path as the argument.
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

#include "CrossSectionModel.h"
#include "LasLog.h"
#include "Project.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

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

// What the page does for one update: fresh columns, the zone flags, a
// flattening, and the drawing.
void FullUpdate(CrossSectionModel& model, const Project& project) {
  model.columns.clear();
  model.ClearZoneFlags();
  for (const Well& well : project.wells) {
    CrossSectionColumn column;
    column.wellId = well.GetID();
    column.logId = well.logs[0].GetID();
    column.plot.log = &well.logs[0];
    column.plot.plotTemplate = project.templates[0];
    model.AddColumn(column);
  }
  model.ClearZoneFlags();
  for (const Zone& zone : project.zones) model.AddZoneFlag(zone.GetID(), true);
  model.FlattenOnZone(project.zones[0].GetID());
  model.GetBitmap();
}

}  // namespace

int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    fprintf(stderr, "cannot start the toolkit (no display?)\n");
    return 1;
  }
  const wxString templatePath = argc > 1 ? wxString(argv[1]) : "runtime/Data/template.stravik++";
  Template defaultTemplate;
  defaultTemplate.Load(templatePath);
  if (!defaultTemplate.loaded) {
    fprintf(stderr, "cannot read the default template %s\n", templatePath.utf8_str().data());
    return 1;
  }

  const int wells = 20, rows = 20000;
  Project project;
  project.templates.push_back(defaultTemplate);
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

  CrossSectionModel model;
  model.project = &project;
  model.messageHandler = [](const wxString& text, const wxString&) {
    fprintf(stderr, "message: %s\n", text.utf8_str().data());
  };
  const Clock::time_point fullStart = Clock::now();
  FullUpdate(model, project);
  const double full = Milliseconds(fullStart);
  printf("section %d x %d pixels, %d wells of %d rows\n", model.image.GetWidth(),
         model.image.GetHeight(), wells, rows);
  printf("full update: %.0f ms\n", full);

  const Clock::time_point flatStart = Clock::now();
  model.FlattenOnDepth(2500);
  model.GetBitmap();
  printf("flattening change: %.0f ms\n", Milliseconds(flatStart));

  const Clock::time_point againStart = Clock::now();
  FullUpdate(model, project);
  printf("second full update: %.0f ms\n", Milliseconds(againStart));

  wxEntryCleanup();
  return 0;
}
