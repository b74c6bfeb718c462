// The saved page state a project carries into setting.ini: one plot's
// record made in a line, and comparers.
#pragma once

#include <gtest/gtest.h>

#include "Project.h"

namespace testsupport {

// A plot's saved record: name, positions of well, log, package and template
// (-1 for none), custom depth or not, top and bottom.
inline PlotSetting PlotItem(const wxString& name, int well, int las, int package, int templ,
                            bool custom, double top, double bottom) {
  PlotSetting item;
  item.name = name;
  item.wellIndex = well;
  item.lasIndex = las;
  item.packageIndex = package;
  item.templateIndex = templ;
  item.useCustomDepth = custom;
  item.top = top;
  item.bottom = bottom;
  return item;
}

// Every field setting.ini stores; the name is compared too.
inline void ExpectSamePlotSetting(const PlotSetting& actual, const PlotSetting& expected) {
  EXPECT_EQ(actual.name, expected.name);
  EXPECT_EQ(actual.wellIndex, expected.wellIndex);
  EXPECT_EQ(actual.lasIndex, expected.lasIndex);
  EXPECT_EQ(actual.packageIndex, expected.packageIndex);
  EXPECT_EQ(actual.templateIndex, expected.templateIndex);
  EXPECT_EQ(actual.useCustomDepth, expected.useCustomDepth);
  EXPECT_EQ(actual.top, expected.top);
  EXPECT_EQ(actual.bottom, expected.bottom);
}

// Every saved page state field but the log plot's name, which is not stored.
inline void ExpectSameSavedState(const Project& actual, const Project& expected) {
  EXPECT_EQ(actual.logEditorWell, expected.logEditorWell);
  EXPECT_EQ(actual.logEditorLas, expected.logEditorLas);
  EXPECT_EQ(actual.compEditorWell, expected.compEditorWell);
  EXPECT_EQ(actual.compEditorPackage, expected.compEditorPackage);
  EXPECT_EQ(actual.templateEditorTemplate, expected.templateEditorTemplate);
  PlotSetting logPlot = expected.logPlot;
  logPlot.name = actual.logPlot.name;
  ExpectSamePlotSetting(actual.logPlot, logPlot);
  EXPECT_EQ(actual.logPlotShownZones, expected.logPlotShownZones);
  ASSERT_EQ(actual.crossSectionItems.size(), expected.crossSectionItems.size());
  for (size_t i = 0; i < actual.crossSectionItems.size(); ++i)
    ExpectSamePlotSetting(actual.crossSectionItems[i], expected.crossSectionItems[i]);
  EXPECT_EQ(actual.crossSectionShownZones, expected.crossSectionShownZones);
  EXPECT_EQ(actual.crossSectionUseGlobalTemplate, expected.crossSectionUseGlobalTemplate);
  EXPECT_EQ(actual.crossSectionGlobalTemplate, expected.crossSectionGlobalTemplate);
  EXPECT_EQ(actual.crossSectionUseGlobalDepth, expected.crossSectionUseGlobalDepth);
  EXPECT_EQ(actual.crossSectionGlobalTop, expected.crossSectionGlobalTop);
  EXPECT_EQ(actual.crossSectionGlobalBottom, expected.crossSectionGlobalBottom);
  EXPECT_EQ(actual.crossSectionFlattening, expected.crossSectionFlattening);
  EXPECT_EQ(actual.crossSectionFlatDepth, expected.crossSectionFlatDepth);
  EXPECT_EQ(actual.crossSectionFlatZone, expected.crossSectionFlatZone);
}

}  // namespace testsupport
