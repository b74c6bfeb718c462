// Shows a model operation's progress in a dialog the caller owns.
#pragma once

#include <wx/progdlg.h>

#include "ProgressSink.h"

class DialogProgress : public ProgressSink {
 public:
  explicit DialogProgress(wxProgressDialog& dialog) : dialog_(dialog) {}
  void Update(int percent, const wxString& text) override { dialog_.Update(percent, text); }

 private:
  wxProgressDialog& dialog_;
};
