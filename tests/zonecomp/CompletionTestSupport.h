// A small project of wells, packages and tool records for the completion
// page and dialogs, the item dialog answered through its controls, and the
// program log's messages.
#pragma once

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/filefn.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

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

// The messages of the program log, without their time stamps; the log is
// removed first by ClearLog.
inline void ClearLog() {
  if (wxFileExists("stravik++.log")) wxRemoveFile("stravik++.log");
}
inline std::vector<std::string> LogMessages() {
  std::vector<std::string> messages;
  wxString text;
  if (!ReadTextFile("stravik++.log", text)) return messages;
  for (const wxString& line : SplitLines(text))
    messages.push_back(testsupport::Utf8(line.AfterFirst('\t')));
  return messages;
}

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

}  // namespace comptest

// OK runs the dialog's own check as the OK button does; a refused entry
// ends the dialog with Cancel, as a user giving up after the message would.
template <>
class wxExpectModal<dlgTool> : public wxExpectModalBase<dlgTool> {
 public:
  explicit wxExpectModal(comptest::ToolAnswer answer, comptest::ToolShown* shown = nullptr)
      : answer_(answer), shown_(shown) {}

 protected:
  int OnInvoked(dlgTool* dialog) const override {
    auto* name = dynamic_cast<wxTextCtrl*>(dialog->FindWindow("ID_TEXTCTRL1"));
    auto* type = dynamic_cast<wxChoice*>(dialog->FindWindow("ID_CHOICE1"));
    auto* top = dynamic_cast<wxTextCtrl*>(dialog->FindWindow("ID_TEXTCTRL2"));
    auto* bottom = dynamic_cast<wxTextCtrl*>(dialog->FindWindow("ID_TEXTCTRL3"));
    if (!name || !type || !top || !bottom) {
      ADD_FAILURE() << "item dialog controls not found";
      return wxID_CANCEL;
    }
    if (shown_) {
      shown_->name = name->GetValue();
      shown_->typeIndex = type->GetSelection();
      shown_->top = top->GetValue();
      shown_->bottom = bottom->GetValue();
      shown_->types = type->GetStrings();
    }
    name->SetValue(answer_.name);
    if (answer_.typeIndex >= 0) type->SetSelection(answer_.typeIndex);
    top->SetValue(answer_.top);
    bottom->SetValue(answer_.bottom);
    if (answer_.result == wxID_OK && !dialog->Validate()) return wxID_CANCEL;
    return answer_.result;
  }

 private:
  comptest::ToolAnswer answer_;
  comptest::ToolShown* shown_;
};
