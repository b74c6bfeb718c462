// Package commands.
#include <wx/ribbon/buttonbar.h>

#include "Stravik2Frame.h"

void Stravik2Frame::OnRibbonNewPackage(wxRibbonButtonBarEvent&) {}

void Stravik2Frame::OnRibbonExportPackages(wxRibbonButtonBarEvent&) {}

void Stravik2Frame::OnRibbonImportPackages(wxRibbonButtonBarEvent&) {}

void Stravik2Frame::RenamePackage(int) {}

void Stravik2Frame::DeletePackage(int) {}
