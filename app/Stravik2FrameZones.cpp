// Well import and zone commands.
#include <wx/ribbon/buttonbar.h>

#include "Stravik2Frame.h"

void Stravik2Frame::OnRibbonImportWells(wxRibbonButtonBarEvent&) {}

void Stravik2Frame::OnRibbonNewZone(wxRibbonButtonBarEvent&) {}

void Stravik2Frame::OnRibbonDeleteZone(wxRibbonButtonBarEvent&) {}

void Stravik2Frame::OnRibbonExportWellTops(wxRibbonButtonBarEvent&) {}

void Stravik2Frame::OnRibbonImportZones(wxRibbonButtonBarEvent&) {}

void Stravik2Frame::EditZone(int) {}

void Stravik2Frame::DeleteZone(int) {}
