// How our dialogs line up a label beside its field and close with OK and
// Cancel, written once so that every small dialog looks alike.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxButton;
class wxChoice;
class wxDialog;
class wxSizer;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
class wxWindow;
class ListChoice;

namespace DialogLayout {

// A label's id, text and window name; a size where the label sets the width
// of its column.
struct Label {
  long id;
  wxString text;
  wxString name;
  wxSize size = wxDefaultSize;
};

// A label, a choice, a button or a separating line with its window name
// (tests find controls by it), for rows a dialog or a page lays out itself.
wxStaticText* NewLabel(wxWindow* parent, const wxString& text, const wxString& name, int width = -1,
                       long id = wxID_ANY);
wxChoice* NewChoice(wxWindow* parent, const wxString& name, int width = -1, long id = wxID_ANY);
// A choice of one entry per well, which may hold tens of thousands.
ListChoice* NewListChoice(wxWindow* parent, const wxString& name, int width = -1,
                          long id = wxID_ANY);
wxButton* NewButton(wxWindow* parent, const wxString& text, const wxString& name,
                    const wxSize& size = wxDefaultSize, long id = wxID_ANY);
wxStaticLine* NewLine(wxWindow* parent, const wxString& name);

// A label centred on the height of the field that follows it in a row or a
// two-column grid.
wxStaticText* AddLabel(wxWindow* parent, wxSizer* sizer, const Label& label);

// A label and, beside it, a field that takes the width left to it.
wxChoice* AddLabelledChoice(wxWindow* parent, wxSizer* sizer, const Label& label, long id,
                            const wxString& name, const wxSize& size = wxDefaultSize,
                            wxStaticText** labelOut = nullptr);
ListChoice* AddLabelledListChoice(wxWindow* parent, wxSizer* sizer, const Label& label, long id,
                                  const wxString& name, const wxSize& size = wxDefaultSize,
                                  wxStaticText** labelOut = nullptr);
wxTextCtrl* AddLabelledText(wxWindow* parent, wxSizer* sizer, const Label& label, long id,
                            const wxString& value, const wxString& name,
                            const wxSize& size = wxDefaultSize, wxStaticText** labelOut = nullptr);

// A separating line across the sizer.
wxStaticLine* AddSeparator(wxWindow* parent, wxSizer* sizer, long id, const wxString& name);

enum class ButtonRow {
  Centred,    // the buttons together in the middle
  Stretched,  // the row as wide as the dialog, the buttons where the toolkit puts them
};
enum class Buttons { OkCancel, OkOnly };

// The standard OK and Cancel buttons as the last row of the dialog's sizer,
// then the sizer set on the dialog and the dialog fitted to it. OK is the
// default button: Return in a field of the dialog presses it.
void AddOkCancel(wxDialog* dialog, wxSizer* outer, ButtonRow placement = ButtonRow::Centred,
                 Buttons buttons = Buttons::OkCancel);

// The sizer set on the dialog and the dialog fitted to it, for a dialog that
// closes with buttons of its own. The dialog is then fitted to the screen;
// its keys, and its fit again as it is shown, come from ProgramDialog.
void FitToSizer(wxDialog* dialog, wxSizer* outer);

// Whether the fit measures every control again first. A control measured
// before GTK applied its theme to it measures otherwise once it has, so a
// dialog's first showing measures afresh; but a text field measured while
// shown reports more than it needs (its height grows by half the room it
// has beyond its text), so a dialog measured afresh at every showing grew
// taller each time it came back. A control whose content changes measures
// itself again.
enum class Measuring { Afresh, AsMeasured };

// A dialog laid out larger than the area (the screen's client area by
// default) is made to fit it: the windows that scroll what they show (grids,
// lists, trees, text boxes of several lines) give way, each in proportion
// down to a few rows, so every label, field and button stays in view and
// the lists scroll instead. Where that is not enough, all but the last row
// of the layout (the buttons that close the dialog) scrolls above it. The
// dialog keeps its centre and lies inside the area; one that fits is only
// moved inside it. The first form fits it to the client area of its
// screen; a ProgramDialog calls it again each time it is shown, measuring
// afresh the first time, once its controls are in the theme.
void FitToScreen(wxDialog* dialog, Measuring measuring = Measuring::Afresh);
void FitToScreen(wxDialog* dialog, const wxRect& area, Measuring measuring = Measuring::Afresh);

}  // namespace DialogLayout
