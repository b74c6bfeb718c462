/*
 * Shows help pages in a resizable HTML window. Before building the window, the constructor
 * registers a page filter once per program run, so pages with the help extension are read as
 * markup from the first LoadPage on. LoadPage only forwards the location to the window.
 */
#include "dlgHelp.h"

#include <wx/filesys.h>
#include <wx/html/htmlfilt.h>
#include <wx/html/htmlwin.h>
#include <wx/sizer.h>
#include <wx/stream.h>

#include <string>

#include "DialogLayout.h"
#include "function.h"

const long dlgHelp::ID_HTMLWINDOW1 = wxNewId();

namespace {

// The help pages carry their own extension, which the system's type table
// does not know; without this the window would show their markup as text.
class HelpPageFilter : public wxHtmlFilter {
 public:
  bool CanRead(const wxFSFile& file) const override {
    // The location is lowered before the match, so ".ZZO" pages are taken as well.
    return file.GetLocation().Lower().EndsWith(".zzo");
  }
  wxString ReadFile(const wxFSFile& file) const override {
    wxInputStream* stream = file.GetStream();
    if (!stream) return wxString();
    std::string bytes;
    char buffer[4096];
    // The whole stream is read in 4096-byte pieces until a read yields nothing, then the joined
    // bytes go to DecodeText in one call; a missing stream gives an empty page.
    for (;;) {
      stream->Read(buffer, sizeof buffer);
      const size_t got = stream->LastRead();
      if (got == 0) break;
      bytes.append(buffer, got);
    }
    return DecodeText(bytes.data(), bytes.size());
  }
};

void RegisterHelpPageFilter() {
  // AddFilter registers the filter for every HTML window, so this flag keeps later help dialogs
  // from adding a second one.
  static bool registered = false;
  if (registered) return;
  registered = true;
  wxHtmlWindow::AddFilter(new HelpPageFilter);
}

}  // namespace

dlgHelp::dlgHelp(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, "Stravik++", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER,
                    "id") {
  RegisterHelpPageFilter();
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  HtmlWindow1 = new wxHtmlWindow(this, ID_HTMLWINDOW1, wxDefaultPosition, wxSize(600, 300),
                                 wxHW_SCROLLBAR_AUTO, "ID_HTMLWINDOW1");
  sizer->Add(HtmlWindow1, 1, wxALL | wxEXPAND, 5);
  DialogLayout::FitToSizer(this, sizer);
  Centre();
}

void dlgHelp::LoadPage(const wxString& location) { HtmlWindow1->LoadPage(location); }
