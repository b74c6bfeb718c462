/*
 * Fills the given base with two wells and their logs and package, two zones and two templates,
 * then sets page state whose indices point into them. Load failures and an empty tool list are
 * recorded with EXPECT, so the rest of the project is still built. SetSamplePageState runs last,
 * once every object it names is in place.
 */
#include "SampleProject.h"

#include <gtest/gtest.h>

#include "SavedStateSupport.h"
#include "TestSupport.h"

namespace testsupport {

Project SampleProject(Project project) {
  Well north("North 1", 1234.5, -20.25);
  LasLog main;
  EXPECT_TRUE(main.Load(TestDataPath("las/sample.las")));
  main.SetName("Main run");
  LasLog repeat;
  repeat.AddCurve("DEPT");
  repeat.AddCurve("GR");
  // Five rows: depths 1500 to 1502 in steps of 0.5, and GR 40, 40.125, -999.25 at row 2, 40.375,
  // 40.5.
  for (int row = 0; row < 5; ++row) {
    repeat.curves[0].samples.push_back(1500 + row * 0.5);
    repeat.curves[1].samples.push_back(row == 2 ? -999.25 : 40 + row * 0.125);
  }
  repeat.SetName("Repeat pass");
  north.logs = {main, repeat};

  CompPackage package;
  package.SetName("Completion A");
  package.SetDate(wxDateTime(21, wxDateTime::May, 2013));
  CompItem casing;
  EXPECT_FALSE(project.tools.empty()) << "the sample's casing names the first tool";
  // With no tools, a default Tool stands in, so the item is still made after the expectation
  // fails.
  casing.Set("Surface casing", project.tools.empty() ? Tool() : project.tools[0], 0, 1500.5);
  package.items = {casing};
  north.packages = {package};

  Well south("South 2", 0.1, 98765.4321);
  project.wells = {north, south};

  // Depths are keyed by the wells' ids, read from north and south.
  Zone topA("Top A");
  topA.SetDepth(north.id, 1520.5);
  topA.SetDepth(south.id, 1610.25);
  topA.SetLineWidth(4);
  topA.SetLineStyle(3);
  topA.SetColour("rgb(12, 34, 56)");
  Zone baseB("Base B");
  baseB.SetColour("rgb(1,2,3)");
  project.zones = {topA, baseB};

  Template standard;
  standard.Load(TestDataPath("template/sample.template"));
  standard.SetName("Standard");
  Template blank;
  blank.SetName("Blank");
  project.templates = {standard, blank};

  SetSamplePageState(project);
  return project;
}

void SetSamplePageState(Project& project) {
  // Log index 1 is "Repeat pass", and template index 1 is "Blank".
  project.logEditorWell = 0;
  project.logEditorLas = 1;
  project.compEditorWell = 0;
  project.compEditorPackage = 0;
  project.templateEditorTemplate = 1;
  project.logPlot.wellIndex = 0;
  project.logPlot.lasIndex = 1;
  project.logPlot.packageIndex = 0;
  project.logPlot.templateIndex = 1;
  project.logPlot.useCustomDepth = true;
  project.logPlot.top = 1490.125;
  project.logPlot.bottom = 1620;
  project.logPlotShownZones = {true, false};
  // First is North 1, "Main run", "Completion A" and "Standard", with a custom depth of 1400 to
  // 1700.5. Second is South 2 with no log or package (-1) and "Blank".
  project.crossSectionItems = {PlotItem("First", 0, 0, 0, 0, true, 1400, 1700.5),
                               PlotItem("Second", 1, -1, -1, 1, false, 0, 1000)};
  project.crossSectionShownZones = {false, true};
  project.crossSectionUseGlobalTemplate = true;
  project.crossSectionGlobalTemplate = 1;
  project.crossSectionUseGlobalDepth = true;
  project.crossSectionGlobalTop = 1450.5;
  project.crossSectionGlobalBottom = 1750;
  project.crossSectionFlattening = 1002;
  project.crossSectionFlatDepth = 1555.5;
  // Zone 1 is "Base B", which has no depths.
  project.crossSectionFlatZone = 1;
}

}  // namespace testsupport
