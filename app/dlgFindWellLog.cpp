/*
 * Gives the well-and-log chooser its title, labels and widths, then adds OK and Cancel below its
 * rows.
 */
#include "dlgFindWellLog.h"

#include "DialogLayout.h"

dlgFindWellLog::dlgFindWellLog(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : WellLogChooser(parent, {"Select Well Log", "Well                  ", "Log", wxSize(200, -1),
                              wxSize(200, -1)}) {
  DialogLayout::AddOkCancel(this, rows);
  Centre();
}
