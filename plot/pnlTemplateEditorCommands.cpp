// The Template Editor page's buttons that add and remove tracks, curves and
// area fills of the edited copy.
#include <wx/propgrid/propgrid.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "BasicUI.h"
#include "PlotFunctions.h"
#include "dlgAreaList.h"
#include "dlgCurveList.h"
#include "dlgTrackList.h"
#include "function.h"
#include "pnlTemplateEditor.h"

namespace {

// The first message is for adding a curve or area when there is no track; the second is for the
// remove commands.
const char* const kNoTrackToAddTo = "There is no available track. Please create new track first!";
const char* const kNoTrack = "There is no available track.";

// The picker checks: tells under "Message" what was not chosen; false when
// both were.
bool TellMissingChoice(int track, int item, const wxString& itemWord) {
  // The pickers report -1 for a choice the user left empty; for example, track 2 with item -1
  // shows "Please spesify curve!" and returns true, so the caller stops.
  wxString text;
  if (track == -1 && item == -1)
    text = "Please spesify track and " + itemWord + "!";
  else if (track == -1)
    text = "Please spesify track!";
  else if (item == -1)
    text = "Please spesify " + itemWord + "!";
  else
    return false;
  BasicUI::ShowMessageBox(text, BasicUI::MessageBoxOptions().Caption("Message"));
  return true;
}

// Curve colours that stand out on white and from each other.
const char* const kCurveColours[] = {"rgb(0,0,200)",   "rgb(200,0,0)",   "rgb(0,140,0)",
                                     "rgb(0,0,0)",     "rgb(160,0,160)", "rgb(0,130,130)",
                                     "rgb(200,100,0)", "rgb(110,70,20)"};
const char* const kMacroGridColour = "rgb(150,150,150)";
const char* const kMicroGridColour = "rgb(220,220,220)";
// Room left of a track for depth labels, and between tracks without them.
const double kLabelRoom = 60;
const double kTrackGap = 10;
// Depth lines at least this far apart leave room for their labels.
const double kDepthLinePixels = 50;
// A value axis gets about this many lines.
const int kValueLines = 5;

// Counts are clamped to the vector sizes, so a stale nTrack or nCurve never reads past the end.
// Only log tracks count. The pointers stay valid only while the template's vectors are left
// unchanged.
std::vector<const TemplateCurve*> AllCurves(const Template& t) {
  std::vector<const TemplateCurve*> curves;
  const int nTrack = std::min<int>(t.nTrack, t.tracks.size());
  for (int k = 0; k < nTrack; ++k) {
    const TemplateTrack& track = t.tracks[k];
    if (track.Type != TemplateTrack::LogTrack) continue;
    const int nCurve = std::min<int>(track.nCurve, track.curves.size());
    for (int c = 0; c < nCurve; ++c) curves.push_back(&track.curves[c]);
  }
  return curves;
}

// True when any curve shows both its macro depth grid and that grid's labels, meaning the depth
// axis is already labelled somewhere.
bool DrawsDepthLabels(const Template& t) {
  for (const TemplateCurve* curve : AllCurves(t))
    if (curve->GridY.Macro.Shown && curve->GridY.Macro.LabelShown) return true;
  return false;
}

// Colours a reader would take for one another.
bool LooksAlike(const wxString& a, const wxString& b) {
  // Unreadable colour text never counts as alike. The channel differences are summed: rgb(0,0,200)
  // against rgb(0,0,160) gives 40, which is alike, while rgb(0,0,200) against rgb(200,0,0) gives
  // 400, which is not.
  const wxColour first(a), second(b);
  if (!first.IsOk() || !second.IsOk()) return false;
  return std::abs(first.Red() - second.Red()) + std::abs(first.Green() - second.Green()) +
             std::abs(first.Blue() - second.Blue()) <
         90;
}

// Only the macro layer's visibility comes from the caller. The micro layer always starts hidden,
// with no labels. The macro label flag is left for the caller to set.
void SetGridLayers(CurveAxisGrid& grid, double macroStep, bool shown) {
  grid.Macro.Step = macroStep;
  grid.Macro.Shown = shown;
  grid.Macro.LineColor = kMacroGridColour;
  grid.Micro.Step = FinerGridStep(macroStep);
  grid.Micro.Shown = false;
  grid.Micro.LineColor = kMicroGridColour;
  grid.Micro.LabelShown = false;
}

}  // namespace

// Stays default-constructed unless a curve page with a valid index is shown. FollowValueScale
// compares the value taken before a change with the one taken after it.
pnlTemplateEditor::ValueScale pnlTemplateEditor::ShownValueScale() const {
  ValueScale scale;
  if (pageKind != "CURVE" || curveIndex < 0 || curveIndex >= CurveCount(trackIndex)) return scale;
  const TemplateCurve& curve = templateCopy.tracks[trackIndex].curves[curveIndex];
  scale.shown = true;
  scale.minimum = curve.ScaleXMin;
  scale.maximum = curve.ScaleXMax;
  return scale;
}

// Grid-X steps follow a new Min/Max only when they still equal what the old range gave. For
// example, 0..100 gives NiceGridStep(20); after a change to 0..200, they become NiceGridStep(40).
// Steps the user set by hand stay. The grid's properties are rewritten too, because
// ApplyPageValues reads from them and would otherwise restore the old steps.
void pnlTemplateEditor::FollowValueScale(const ValueScale& before) {
  const ValueScale now = ShownValueScale();
  if (!before.shown || !now.shown) return;
  if (now.minimum == before.minimum && now.maximum == before.maximum) return;
  CurveAxisGrid& grid = templateCopy.tracks[trackIndex].curves[curveIndex].GridX;
  const double oldStep = NiceGridStep((before.maximum - before.minimum) / kValueLines);
  if (grid.Macro.Step != oldStep || grid.Micro.Step != FinerGridStep(oldStep)) return;
  grid.Macro.Step = NiceGridStep((now.maximum - now.minimum) / kValueLines);
  grid.Micro.Step = FinerGridStep(grid.Macro.Step);
  propertyGrid->SetPropertyValue("Grid-X.Macro Step", grid.Macro.Step);
  propertyGrid->SetPropertyValue("Grid-X.Micro Step", grid.Micro.Step);
}

// The first track goes at kLabelRoom. A later track goes right of the rightmost edge: tracks at
// 60+200 and 270+150 give 420, then 480 for a log track while no curve labels depth (its first
// curve will), else 430.
TemplateTrack NewTrackFor(const Template& plotTemplate, bool completion) {
  TemplateTrack track = completion ? Template::NewCompletionTrack() : Template::NewLogTrack();
  const int nTrack = std::min<int>(plotTemplate.nTrack, plotTemplate.tracks.size());
  if (nTrack <= 0) {
    track.PosX = kLabelRoom;
    return track;
  }
  double right = 0;
  for (int k = 0; k < nTrack; ++k)
    right = std::max(right, plotTemplate.tracks[k].PosX + plotTemplate.tracks[k].Width);
  const bool labelsToCome = !completion && !DrawsDepthLabels(plotTemplate);
  track.PosX = right + (labelsToCome ? kLabelRoom : kTrackGap);
  return track;
}

// The colour cycles by curve count, then takes the first palette colour unlike every existing
// curve. With the first three colours in use, black differs from each by at least 140, so black is
// chosen. If every palette colour is taken, the cycled colour stays.
TemplateCurve NewCurveFor(const Template& plotTemplate, int track) {
  TemplateCurve curve = plotTemplate.NewCurve();
  const std::vector<const TemplateCurve*> curves = AllCurves(plotTemplate);
  curve.Color = kCurveColours[curves.size() % std::size(kCurveColours)];
  for (const char* colour : kCurveColours) {
    const bool used = std::any_of(curves.begin(), curves.end(), [&](const TemplateCurve* other) {
      return LooksAlike(other->Color, colour);
    });
    if (!used) {
      curve.Color = colour;
      break;
    }
  }
  // A track index out of range counts as first. Only a track's first curve starts with its grid
  // lines shown. For the depth step, a Scale of 500 gives 500*50/125 = 200, passed to
  // NiceGridStep.
  const bool firstOfTrack = track < 0 || track >= static_cast<int>(plotTemplate.tracks.size()) ||
                            plotTemplate.tracks[track].curves.empty();
  // Scale depth units take 125 pixels.
  SetGridLayers(curve.GridY, NiceGridStep(plotTemplate.Scale * kDepthLinePixels / 125),
                firstOfTrack);
  // The template does not hold the new curve yet, so this is on only when no existing curve labels
  // the depth axis.
  curve.GridY.Macro.LabelShown = !DrawsDepthLabels(plotTemplate);
  SetGridLayers(curve.GridX, NiceGridStep((curve.ScaleXMax - curve.ScaleXMin) / kValueLines),
                firstOfTrack);
  return curve;
}

// The list position equals the track index, which is what the pickers' selections are used as.
wxArrayString pnlTemplateEditor::TrackNames() const {
  wxArrayString names;
  for (int t = 0; t < TrackCount(); ++t) names.Add("Track-" + IntToString(t + 1));
  return names;
}

// With an empty kind and -1 indices, ApplyPageValues matches no branch, so later grid changes
// write nothing.
void pnlTemplateEditor::ClearPage() {
  propertyGrid->Clear();
  pageKind = "";
  trackIndex = -1;
  curveIndex = -1;
  areaIndex = -1;
}

// Erasing shifts later tracks down by one, so any track, curve or area page at or after the
// removed index is cleared. The general page stays.
void pnlTemplateEditor::ForgetRemovedTrack(int removed) {
  if (pageKind == "TRACK" || pageKind == "CURVE" || pageKind == "AREA")
    if (trackIndex >= removed) ClearPage();
}

// Only a page of the same kind on the same track, at or after the removed item, has lost its
// target.
void pnlTemplateEditor::ForgetRemovedItem(const wxString& kind, int track, int removed) {
  const int shown = kind == "CURVE" ? curveIndex : areaIndex;
  if (pageKind == kind && trackIndex == track && shown >= removed) ClearPage();
}

void pnlTemplateEditor::OnAddTrack(wxCommandEvent&) {
  // nTrack is kept equal to the vector size after each add or remove. The tree is rebuilt to show
  // the new entry.
  templateCopy.tracks.push_back(NewTrackFor(templateCopy, false));
  templateCopy.nTrack = static_cast<int>(templateCopy.tracks.size());
  BuildTree();
}

void pnlTemplateEditor::OnAddCompletionTrack(wxCommandEvent&) {
  templateCopy.tracks.push_back(NewTrackFor(templateCopy, true));
  templateCopy.nTrack = static_cast<int>(templateCopy.tracks.size());
  BuildTree();
}

// The picker reopens after a completion track is chosen. It ends on an accepted log track, an
// out-of-range choice or a cancel.
void pnlTemplateEditor::AddToPickedTrack(bool area) {
  if (TrackCount() <= 0) {
    BasicUI::ShowMessageBox(kNoTrackToAddTo);
    return;
  }
  dlgTrackList picker(this);
  picker.SetTrackNames(TrackNames());
  while (picker.ShowModal() == wxID_OK) {
    const int t = picker.GetSelectedTrack();
    if (t < 0 || t >= TrackCount()) return;
    TemplateTrack& track = templateCopy.tracks[t];
    if (track.Type == TemplateTrack::CompletionTrack) {
      BasicUI::ShowMessageBox("Track-" + IntToString(t + 1) +
                              " is a completion track. Not allowed to add a curve.");
      continue;
    }
    if (area) {
      track.areas.push_back(Template::NewArea());
      track.nArea = static_cast<int>(track.areas.size());
    } else {
      // NewCurveFor runs before push_back, so it sees the track without its new curve when
      // deciding firstOfTrack.
      track.curves.push_back(NewCurveFor(templateCopy, t));
      track.nCurve = static_cast<int>(track.curves.size());
    }
    BuildTree();
    return;
  }
}

void pnlTemplateEditor::OnAddCurve(wxCommandEvent&) { AddToPickedTrack(false); }

void pnlTemplateEditor::OnAddArea(wxCommandEvent&) { AddToPickedTrack(true); }

void pnlTemplateEditor::OnRemoveTrack(wxCommandEvent&) {
  if (TrackCount() <= 0) {
    BasicUI::ShowMessageBox(kNoTrack);
    return;
  }
  dlgTrackList picker(this);
  picker.SetTrackNames(TrackNames());
  if (picker.ShowModal() != wxID_OK) return;
  const int t = picker.GetSelectedTrack();
  if (t < 0 || t >= TrackCount()) return;
  // The erase comes before ForgetRemovedTrack, which compares the shown page's index against t
  // before the tree is rebuilt.
  templateCopy.tracks.erase(templateCopy.tracks.begin() + t);
  templateCopy.nTrack = static_cast<int>(templateCopy.tracks.size());
  ForgetRemovedTrack(t);
  BuildTree();
}

void pnlTemplateEditor::OnRemoveCurve(wxCommandEvent&) {
  if (TrackCount() <= 0) {
    BasicUI::ShowMessageBox(kNoTrack);
    return;
  }
  dlgCurveList picker(this);
  picker.SetLayout(templateCopy);
  if (picker.ShowModal() != wxID_OK) return;
  const int t = picker.GetTrackIndex();
  const int c = picker.GetItemIndex();
  if (TellMissingChoice(t, c, "curve")) return;
  // c is checked against the track's curve count before the erase, so a stale picker result is
  // ignored.
  if (c < 0 || c >= CurveCount(t)) return;
  TemplateTrack& track = templateCopy.tracks[t];
  track.curves.erase(track.curves.begin() + c);
  track.nCurve = static_cast<int>(track.curves.size());
  ForgetRemovedItem("CURVE", t, c);
  BuildTree();
}

// The area picker is shown whether or not the template has tracks. The flow then matches curve
// removal.
void pnlTemplateEditor::OnRemoveArea(wxCommandEvent&) {
  dlgAreaList picker(this);
  picker.SetLayout(templateCopy);
  if (picker.ShowModal() != wxID_OK) return;
  const int t = picker.GetTrackIndex();
  const int a = picker.GetItemIndex();
  if (TellMissingChoice(t, a, "area")) return;
  if (a < 0 || a >= AreaCount(t)) return;
  TemplateTrack& track = templateCopy.tracks[t];
  track.areas.erase(track.areas.begin() + a);
  track.nArea = static_cast<int>(track.areas.size());
  ForgetRemovedItem("AREA", t, a);
  BuildTree();
}
