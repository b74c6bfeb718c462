// Asks the template editor's user for a track and one curve of it; the area
// picker derives from it and lists area fills instead.
#pragma once

#include "ProgramDialog.h"
#include "TemplateLayout.h"

class ListChoice;
class wxStaticLine;
class wxStaticText;

class dlgCurveList : public ProgramDialog {
 public:
  dlgCurveList(wxWindow* parent, wxWindowID id = wxID_ANY);

  // Keeps a copy and lists its tracks, none chosen.
  void SetLayout(TemplateLayout newLayout);
  // The chosen track and the chosen entry of the second list, -1 when none.
  int GetTrackIndex() const;
  int GetItemIndex() const;

  // Lists the curves of the chosen track.
  virtual void FillSecondList();

  static const long ID_STATICTEXT1;
  static const long ID_CHOICE1;
  static const long ID_STATICTEXT2;
  static const long ID_CHOICE2;
  static const long ID_STATICLINE1;

 protected:
  // Empties the second list and fills it with prefix-1 to prefix-count.
  void FillSecondListWith(const wxString& prefix, int count);

  wxStaticText* StaticText1 = nullptr;
  ListChoice* Choice1 = nullptr;
  wxStaticText* StaticText2 = nullptr;
  ListChoice* Choice2 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;
  TemplateLayout layout;

 private:
  void OnTrackSelect(wxCommandEvent& event);
};
