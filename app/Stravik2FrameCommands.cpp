// Well, log and template commands, the tree popup and the in-use check.
#include <wx/ribbon/buttonbar.h>

#include "Stravik2Frame.h"

void Stravik2Frame::OnPopupSetting(wxCommandEvent&) {}

void Stravik2Frame::OnPopupDuplicate(wxCommandEvent&) {}

void Stravik2Frame::OnPopupDelete(wxCommandEvent&) {}

void Stravik2Frame::OnRibbonDiagnosticLog(wxRibbonButtonBarEvent&) {}

void Stravik2Frame::OnRibbonNewWell(wxRibbonButtonBarEvent&) {}

void Stravik2Frame::OnRibbonExportWells(wxRibbonButtonBarEvent&) {}

void Stravik2Frame::OnRibbonDeleteLog(wxRibbonButtonBarEvent&) {}

void Stravik2Frame::OnRibbonImportTemplate(wxRibbonButtonBarEvent&) {}

void Stravik2Frame::OnRibbonExportTemplate(wxRibbonButtonBarEvent&) {}

void Stravik2Frame::OnRibbonDeleteTemplate(wxRibbonButtonBarEvent&) {}

void Stravik2Frame::OnRibbonNewTemplate(wxRibbonButtonBarEvent&) {}

bool Stravik2Frame::IsDataInUse(int) { return false; }
