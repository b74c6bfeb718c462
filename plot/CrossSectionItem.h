// One plot item of the Cross Section page, and the plain work on items that
// the page does: restoring them from saved settings, saving them, finding
// what they use and checking what the user typed.
#pragma once

#include <wx/string.h>

#include <vector>

#include "PlotSetting.h"

class Project;

class CrossSectionItem {
 public:
  wxString name;
  int wellId = -1;
  int lasId = -1;
  int templateId = -1;
  int packageId = -1;
  int wellIndex = -1;
  int lasIndex = -1;
  int templateIndex = -1;
  int packageIndex = -1;
  bool useCustomDepth = false;
  double top = 0;
  double bottom = 1000;
  bool shown = true;
};

// An item from positions in the project's lists: the ids of the objects at
// those positions, -1 where a position names nothing.
CrossSectionItem ItemFromPositions(const Project& project, const wxString& name, int wellIndex,
                                   int lasIndex, int templateIndex, int packageIndex);
// An item restored from saved settings, keeping the saved shown flag.
CrossSectionItem ItemFromSetting(const Project& project, const PlotSetting& setting);
// The item's positions found again from its ids, -1 for an object that is
// no longer in the project.
void UpdatePositions(const Project& project, CrossSectionItem& item);
// The saved form of an item: positions taken from its ids as the project now
// holds them.
PlotSetting SettingFromItem(const Project& project, const CrossSectionItem& item);

// The program-log line telling that an item uses the object with this id,
// looked up by the items' ids; empty when none does.
wxString ItemUseOf(const Project& project, const std::vector<CrossSectionItem>& items, int id);

// What is wrong with the input of the item dialog, empty when nothing is.
// Plot names are joined with "," in setting.ini and a value stops at "=";
// a full cross section's names fit one line there only when each is short.
wxString CheckItemInput(const wxString& name, int wellIndex, int lasIndex, int templateIndex,
                        bool useCustomDepth, double top, double bottom);
