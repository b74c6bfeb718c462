// A whole plot as a user sees it: the shipped default template over a long
// generated log, with a completion package from the tool database and three
// well tops. The picture is written next to the build for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "PlotFixtures.h"
#include "Project.h"
#include "function.h"

using namespace plotfixture;

namespace {

// A layered well: sands and shales of random thickness, with the responses
// a logger would see in each, from 0 to 3000 m every 0.1524 m.
LasLog GeneratedWell() {
  std::mt19937 random(20261212);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::normal_distribution<double> noise(0.0, 1.0);
  LasLog log;
  log.SetName("STRAVIK-7");
  for (const char* name : {"DEPT", "GR", "CALI", "ILD", "RHOB", "NPHI"}) log.AddCurve(name);
  double layerEnd = 0, shale = 0.5;
  const double step = 0.1524;
  const int rows = static_cast<int>(3000 / step) + 1;
  for (int i = 0; i < rows; ++i) {
    const double depth = i * step;
    if (depth >= layerEnd) {
      layerEnd = depth + 5 + unit(random) * 60;
      shale = unit(random) < 0.45 ? 0.05 + 0.25 * unit(random) : 0.6 + 0.4 * unit(random);
    }
    const double porosity = (1 - shale) * (0.30 - depth / 30000) + 0.02;
    const double gr = 20 + 110 * shale + 4 * noise(random);
    const double cali = 8.5 + (shale > 0.5 ? 1.2 * shale : 0) + 0.1 * noise(random);
    const double ild =
        std::pow(10.0, 0.3 + 1.8 * (1 - shale) * (depth > 1800 ? 1.0 : 0.4) + 0.08 * noise(random));
    const double rhob = 2.65 - 1.65 * porosity + 0.05 * shale + 0.015 * noise(random);
    const double nphi = porosity + 0.28 * shale + 0.01 * noise(random);
    // Caliper and resistivity were not run above 150 m: no data there.
    const bool cased = depth < 150;
    log.curves[0].samples.push_back(depth);
    log.curves[1].samples.push_back(gr);
    log.curves[2].samples.push_back(cased ? -999.25 : cali);
    log.curves[3].samples.push_back(cased ? -999.25 : ild);
    log.curves[4].samples.push_back(rhob);
    log.curves[5].samples.push_back(nphi);
  }
  log.UpdateMinMax();
  log.loaded = true;
  return log;
}

void AddItem(CompPackage& package, const Project& project, const wxString& tool, double top,
             double bottom) {
  const int index = project.FindToolByName(tool);
  ASSERT_GE(index, 0) << tool;
  CompItem item;
  item.Set(tool, project.tools[index], top, bottom);
  package.items.push_back(item);
}

TEST(PlotPicture, DefaultTemplateOverAGeneratedWell) {
  Template t;
  t.Load(RuntimePath("Data/template.stravik++"));
  ASSERT_TRUE(t.loaded);
  Project project;
  ASSERT_TRUE(project.LoadToolDB(RuntimePath("ToolDB/image.list"), RuntimePath("ToolDB/db.tdb")));

  CompPackage package;
  AddItem(package, project, "Casing 9 5/8\" 47 ppf", 0, 1200);
  AddItem(package, project, "Cement 8 1/2\" hole", 1200, 2950);
  AddItem(package, project, "Casing 7\" 26 ppf", 0, 2950);
  AddItem(package, project, "Tubing 2 7/8\" 6.5 ppf", 0, 2480);
  AddItem(package, project, "Safety Valve 2 7/8\"", 300, 306);
  AddItem(package, project, "Gas Lift Mandrel 2 7/8\"", 1500, 1510);
  AddItem(package, project, "Packer 7\" x 2 7/8\"", 2480, 2490);
  AddItem(package, project, "Perforation 7\"", 2550, 2620);
  AddItem(package, project, "Bridge Plug 7\"", 2800, 2805);

  const LasLog log = GeneratedWell();
  Plot plot(log, t);
  plot.object.project = &project;
  plot.object.SetPackage(package);
  plot.object.AddMark(1, 2, 0, true, "TOP SAND A", 1210.5, "rgb(200,0,0)");
  plot.object.AddMark(2, 2, 2, true, "TOP SAND B", 1835, "rgb(0,0,200)");
  plot.object.AddMark(3, 1, 4, true, "BASE RESERVOIR", 2640, "rgb(0,130,0)");
  plot.object.AddMark(4, 1, 0, true, "NOT IN THIS WELL", -999.25, "rgb(0,0,0)");
  const wxImage image = plot.Render();
  ASSERT_TRUE(plot.object.ready);
  EXPECT_TRUE(plot.messages.empty());

  const wxString path = wxString::FromUTF8(STRAVIK_BINARY_DIR) + "/plot_default_template.png";
  ASSERT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));

  // Every track holds a drawing over the whole depth range.
  const Template& drawn = plot.object.plotTemplate;
  EXPECT_EQ(image.GetHeight(),
            static_cast<int>(drawn.PosY + (drawn.depthBottom - drawn.depthTop) * 125 / drawn.Scale +
                             100));
  for (const TemplateTrack& track : drawn.tracks)
    for (double depth : {200.0, 1500.0, 2900.0}) {
      const int y = static_cast<int>(drawn.PosY + depth * 125 / drawn.Scale);
      EXPECT_TRUE(HasInk(image, static_cast<int>(track.PosX + 2), y - 5,
                         static_cast<int>(track.PosX + track.Width - 2), y + 5))
          << track.PosX << " at " << depth;
    }
}

}  // namespace
