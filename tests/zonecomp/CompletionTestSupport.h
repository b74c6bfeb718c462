// A small project of wells, packages and tool records for the completion
// page and dialogs, and the item dialog answered through its controls.
#pragma once

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "ModalSupport.h"
#include "Project.h"
#include "TestSupport.h"
#include "dlgTool.h"
#include "function.h"

namespace comptest {

inline Tool MakeTool(const wxString& name) {
  Tool tool;
  tool.SetName(name);
  return tool;
}

inline CompItem MakeItem(const wxString& name, const Tool& tool, double top, double bottom) {
  CompItem item;
  item.Set(name, tool, top, bottom);
  return item;
}

inline CompPackage MakePackage(const wxString& name, std::vector<CompItem> items = {}) {
  CompPackage package;
  package.SetName(name);
  package.items = std::move(items);
  return package;
}

// Tools Casing, Tubing, Packer, Perforation; well A with packages P1 (two
// items) and P2 (one), well B with Q1 (empty).
inline Project SampleProject() {
  Project project;
  for (const char* name : {"Casing", "Tubing", "Packer", "Perforation"})
    project.tools.push_back(MakeTool(name));
  Well a("A");
  a.packages.push_back(MakePackage("P1", {MakeItem("Surface casing", project.tools[0], 0, 1500),
                                          MakeItem("Packer 1", project.tools[2], 1234.5, 1240)}));
  a.packages.push_back(MakePackage("P2", {MakeItem("Perfs", project.tools[3], 1300, 1310.25)}));
  Well b("B");
  b.packages.push_back(MakePackage("Q1"));
  project.wells.push_back(std::move(a));
  project.wells.push_back(std::move(b));
  return project;
}

using testsupport::ClearProgramLog;
using testsupport::ProgramLogMessages;

// What the item dialog showed, and what the user enters before pressing a
// button. typeIndex -1 leaves the tool-type choice as it is.
struct ToolAnswer {
  wxString name;
  int typeIndex = -1;
  wxString top = "0";
  wxString bottom = "0";
  int result = wxID_OK;
};
struct ToolShown {
  wxString name;
  int typeIndex = -2;
  wxString top;
  wxString bottom;
  wxArrayString types;
};

// The item dialog: what it showed kept in shown, then filled. OK runs the
// dialog's own check as the OK button does; a refused entry ends the dialog
// with Cancel, as a user giving up after the message would.
inline testsupport::Answer<dlgTool> AnswerTool(ToolAnswer answer, ToolShown* shown = nullptr) {
  return testsupport::Answer<dlgTool>::Returning([answer, shown](dlgTool* dialog) {
    auto* name = dynamic_cast<wxTextCtrl*>(dialog->FindWindow("ID_TEXTCTRL1"));
    auto* type = dynamic_cast<wxControlWithItems*>(dialog->FindWindow("ID_CHOICE1"));
    auto* top = dynamic_cast<wxTextCtrl*>(dialog->FindWindow("ID_TEXTCTRL2"));
    auto* bottom = dynamic_cast<wxTextCtrl*>(dialog->FindWindow("ID_TEXTCTRL3"));
    if (!name || !type || !top || !bottom) {
      ADD_FAILURE() << "item dialog controls not found";
      return static_cast<int>(wxID_CANCEL);
    }
    if (shown) {
      shown->name = name->GetValue();
      shown->typeIndex = type->GetSelection();
      shown->top = top->GetValue();
      shown->bottom = bottom->GetValue();
      shown->types = type->GetStrings();
    }
    name->SetValue(answer.name);
    if (answer.typeIndex >= 0) type->SetSelection(answer.typeIndex);
    top->SetValue(answer.top);
    bottom->SetValue(answer.bottom);
    if (answer.result == wxID_OK && !dialog->Validate()) return static_cast<int>(wxID_CANCEL);
    return answer.result;
  });
}

}  // namespace comptest
