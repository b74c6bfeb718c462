// The tool database command.
#include <wx/ribbon/buttonbar.h>

#include "Stravik2Frame.h"

void Stravik2Frame::OnRibbonToolDB(wxRibbonButtonBarEvent&) {}
