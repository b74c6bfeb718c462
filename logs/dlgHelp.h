// The calculator's help viewer: one HTML page in a resizable window.
#pragma once

#include "ProgramDialog.h"

class wxHtmlWindow;

class dlgHelp : public ProgramDialog {
 public:
  dlgHelp(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
          const wxSize& size = wxDefaultSize);

  // A relative path is taken from the working folder.
  void LoadPage(const wxString& location);

  wxHtmlWindow* GetHtmlWindow() const { return HtmlWindow1; }

  static const long ID_HTMLWINDOW1;

 private:
  wxHtmlWindow* HtmlWindow1 = nullptr;
};
