// The Template Editor page's buttons that add and remove tracks, curves and
// area fills of the edited copy.
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>

#include "dlgAreaList.h"
#include "dlgCurveList.h"
#include "dlgTrackList.h"
#include "function.h"
#include "pnlTemplateEditor.h"

namespace {

void Message(const wxString& text, const wxString& caption) {
  wxMessageBox(text, caption, wxOK | wxICON_INFORMATION, nullptr);
}

const char* const kNoTrackToAddTo = "There is no available track. Please create new track first!";
const char* const kNoTrack = "There is no available track.";

}  // namespace

wxArrayString pnlTemplateEditor::TrackNames() const {
  wxArrayString names;
  for (int t = 0; t < TrackCount(); ++t) names.Add("Track-" + IntToString(t + 1));
  return names;
}

void pnlTemplateEditor::ClearPage() {
  propertyGrid->Clear();
  pageKind = "";
  trackIndex = -1;
  curveIndex = -1;
  areaIndex = -1;
}

void pnlTemplateEditor::ForgetRemovedTrack(int removed) {
  if (pageKind == "TRACK" || pageKind == "CURVE" || pageKind == "AREA")
    if (trackIndex >= removed) ClearPage();
}

void pnlTemplateEditor::ForgetRemovedItem(const wxString& kind, int track, int removed) {
  const int shown = kind == "CURVE" ? curveIndex : areaIndex;
  if (pageKind == kind && trackIndex == track && shown >= removed) ClearPage();
}

void pnlTemplateEditor::OnAddTrack(wxCommandEvent&) {
  templateCopy.tracks.push_back(Template::NewLogTrack());
  templateCopy.nTrack = static_cast<int>(templateCopy.tracks.size());
  BuildTree();
}

void pnlTemplateEditor::OnAddCompletionTrack(wxCommandEvent&) {
  templateCopy.tracks.push_back(Template::NewCompletionTrack());
  templateCopy.nTrack = static_cast<int>(templateCopy.tracks.size());
  BuildTree();
}

void pnlTemplateEditor::AddToPickedTrack(bool area) {
  if (TrackCount() <= 0) {
    Message(kNoTrackToAddTo, "Stravik++");
    return;
  }
  dlgTrackList picker(this);
  picker.SetTrackNames(TrackNames());
  while (picker.ShowModal() == wxID_OK) {
    const int t = picker.GetSelectedTrack();
    if (t < 0 || t >= TrackCount()) return;
    TemplateTrack& track = templateCopy.tracks[t];
    if (track.Type == TemplateTrack::CompletionTrack) {
      Message("Track-" + IntToString(t + 1) + " is a completion track. Not allowed to add a curve.",
              "Stravik++");
      continue;
    }
    if (area) {
      track.areas.push_back(Template::NewArea());
      track.nArea = static_cast<int>(track.areas.size());
    } else {
      track.curves.push_back(templateCopy.NewCurve());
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
    Message(kNoTrack, "Stravik++");
    return;
  }
  dlgTrackList picker(this);
  picker.SetTrackNames(TrackNames());
  if (picker.ShowModal() != wxID_OK) return;
  const int t = picker.GetSelectedTrack();
  if (t < 0 || t >= TrackCount()) return;
  templateCopy.tracks.erase(templateCopy.tracks.begin() + t);
  templateCopy.nTrack = static_cast<int>(templateCopy.tracks.size());
  ForgetRemovedTrack(t);
  BuildTree();
}

void pnlTemplateEditor::OnRemoveCurve(wxCommandEvent&) {
  if (TrackCount() <= 0) {
    Message(kNoTrack, "Stravik++");
    return;
  }
  dlgCurveList picker(this);
  picker.SetLayout(templateCopy);
  if (picker.ShowModal() != wxID_OK) return;
  const int t = picker.GetTrackIndex();
  const int c = picker.GetItemIndex();
  if (t == -1 && c == -1) return Message("Please spesify track and curve!", "Message");
  if (t == -1) return Message("Please spesify track!", "Message");
  if (c == -1) return Message("Please spesify curve!", "Message");
  if (c < 0 || c >= CurveCount(t)) return;
  TemplateTrack& track = templateCopy.tracks[t];
  track.curves.erase(track.curves.begin() + c);
  track.nCurve = static_cast<int>(track.curves.size());
  ForgetRemovedItem("CURVE", t, c);
  BuildTree();
}

void pnlTemplateEditor::OnRemoveArea(wxCommandEvent&) {
  dlgAreaList picker(this);
  picker.SetLayout(templateCopy);
  if (picker.ShowModal() != wxID_OK) return;
  const int t = picker.GetTrackIndex();
  const int a = picker.GetItemIndex();
  if (t == -1 && a == -1) return Message("Please spesify track and area!", "Message");
  if (t == -1) return Message("Please spesify track!", "Message");
  if (a == -1) return Message("Please spesify area!", "Message");
  if (a < 0 || a >= AreaCount(t)) return;
  TemplateTrack& track = templateCopy.tracks[t];
  track.areas.erase(track.areas.begin() + a);
  track.nArea = static_cast<int>(track.areas.size());
  ForgetRemovedItem("AREA", t, a);
  BuildTree();
}
