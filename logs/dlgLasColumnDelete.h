// Picks the curve of a log to delete.
#pragma once

#include "ProgramDialog.h"

class LasLog;
class ListChoice;
class wxStaticLine;
class wxStaticText;

class dlgLasColumnDelete : public ProgramDialog {
 public:
  dlgLasColumnDelete(wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

  // Lists the log's mnemonics in curve order, nothing chosen.
  void SetLog(const LasLog& log);
  // Chooses the curve at the position; -1 or a position past the list
  // chooses nothing.
  void SetColumn(int position);
  // The chosen curve's position in the log, -1 for none.
  int GetColumn() const;

  static const long ID_STATICTEXT1;
  static const long ID_CHOICE1;
  static const long ID_STATICLINE1;

 private:
  wxStaticText* StaticText1 = nullptr;
  ListChoice* Choice1 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;
};
