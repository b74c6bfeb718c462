/*
 * Builds Cross Section items from positions in the project's lists or from saved plot settings,
 * and turns them back into settings. Each item holds both ids and positions. The ids are what
 * lasts: SettingFromItem works the positions out again from them through UpdatePositions, so it
 * follows lists that changed after the item was made. ItemUseOf and CheckItemInput answer in text,
 * and an empty string means nothing was found.
 */
#include "CrossSectionItem.h"

#include "Project.h"
#include "function.h"

namespace {

template <typename List>
bool InList(const List& list, int index) {
  // Any negative index, the -1 of an unset position among them, and any index past the end give
  // false, so that id stays -1.
  return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

CrossSectionItem ItemFromPositions(const Project& project, const wxString& name, int wellIndex,
                                   int lasIndex, int templateIndex, int packageIndex) {
  CrossSectionItem item;
  item.name = name;
  item.wellIndex = wellIndex;
  item.lasIndex = lasIndex;
  item.templateIndex = templateIndex;
  item.packageIndex = packageIndex;
  // Log and package positions are looked up only inside the well, so a bad well position leaves
  // lasId and packageId at -1 even when those positions are valid.
  if (InList(project.wells, wellIndex)) {
    const Well& well = project.wells[wellIndex];
    item.wellId = well.GetID();
    if (InList(well.logs, lasIndex)) item.lasId = well.logs[lasIndex].GetID();
    if (InList(well.packages, packageIndex)) item.packageId = well.packages[packageIndex].GetID();
  }
  if (InList(project.templates, templateIndex))
    item.templateId = project.templates[templateIndex].GetID();
  return item;
}

CrossSectionItem ItemFromSetting(const Project& project, const PlotSetting& setting) {
  CrossSectionItem item =
      ItemFromPositions(project, setting.name, setting.wellIndex, setting.lasIndex,
                        setting.templateIndex, setting.packageIndex);
  item.useCustomDepth = setting.useCustomDepth;
  item.top = setting.top;
  item.bottom = setting.bottom;
  item.shown = setting.shown;
  return item;
}

void UpdatePositions(const Project& project, CrossSectionItem& item) {
  item.wellIndex = project.FindWellById(item.wellId);
  // Reset first, so a well that is gone leaves -1 here rather than the positions the item held
  // before.
  item.lasIndex = -1;
  item.packageIndex = -1;
  if (item.wellIndex >= 0) {
    const Well& well = project.wells[item.wellIndex];
    item.lasIndex = well.FindLogById(item.lasId);
    item.packageIndex = well.FindPackageById(item.packageId);
  }
  item.templateIndex = project.FindTemplateById(item.templateId);
}

PlotSetting SettingFromItem(const Project& project, const CrossSectionItem& item) {
  // Works on a copy, so the caller's item keeps its old positions while the setting gets the
  // current ones.
  CrossSectionItem current = item;
  UpdatePositions(project, current);
  PlotSetting setting;
  setting.name = current.name;
  setting.wellIndex = current.wellIndex;
  setting.lasIndex = current.lasIndex;
  setting.packageIndex = current.packageIndex;
  setting.templateIndex = current.templateIndex;
  setting.useCustomDepth = current.useCustomDepth;
  setting.top = current.top;
  setting.bottom = current.bottom;
  setting.shown = current.shown;
  return setting;
}

wxString ItemUseOf(const Project& project, const std::vector<CrossSectionItem>& items, int id) {
  // For each item in turn, the well, log and package are checked, then the template; the first
  // match returns. The well, log and package are only matched while the item's well is still
  // found; the template is checked even when the well is gone.
  for (const CrossSectionItem& item : items) {
    const int wellIndex = project.FindWellById(item.wellId);
    if (wellIndex >= 0) {
      const Well& well = project.wells[wellIndex];
      if (item.wellId == id)
        return "Well " + well.GetName() + " is being used in cross section window.";
      const int logIndex = well.FindLogById(item.lasId);
      if (logIndex >= 0 && item.lasId == id)
        return "Log " + well.logs[logIndex].GetName() + " is being used in cross section window.";
      const int packageIndex = well.FindPackageById(item.packageId);
      if (packageIndex >= 0 && item.packageId == id)
        return "Completion package " + well.packages[packageIndex].GetName() +
               " is being used in cross section window.";
    }
    const int templateIndex = project.FindTemplateById(item.templateId);
    if (templateIndex >= 0 && item.templateId == id)
      return "Template " + project.templates[templateIndex].GetName() +
             " is being used in cross section window.";
  }
  return "";
}

wxString CheckItemInput(const wxString& name, int wellIndex, int lasIndex, int templateIndex,
                        bool useCustomDepth, double top, double bottom) {
  // The package position is not checked, so an item may have no package.
  if (wellIndex == -1 || lasIndex == -1 || templateIndex == -1)
    return "Please select well, las file, and template!";
  if (Trimmed(name).empty() || name.Contains(",") || name.Contains("="))
    return "Plot name must not be empty, and must not contain \",\" or \"=\".";
  if (name.length() > Project::kMaxPlotName)
    return "Plot name must not be longer than " +
           IntToString(static_cast<long>(Project::kMaxPlotName)) + " characters.";
  // Written as a negated less-than so that equal depths, and NaN depths, are also refused.
  if (useCustomDepth && !(top < bottom)) return "Top Depth must be less than Bottom Depth.";
  return "";
}
