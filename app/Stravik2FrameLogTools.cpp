// Partial log and LAS merge commands.
#include <wx/ribbon/buttonbar.h>

#include "Stravik2Frame.h"

void Stravik2Frame::OnRibbonPartialLog(wxRibbonButtonBarEvent&) {}

void Stravik2Frame::OnRibbonCombineLas(wxRibbonButtonBarEvent&) {}
