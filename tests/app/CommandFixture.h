// A main window with a small project added through its own add functions,
// and answers for the dialogs and message boxes its commands show.
#pragma once

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <vector>

#include "ChooserAnswers.h"
#include "FrameFixture.h"
#include "TestSupport.h"
#include "dlgWell.h"

namespace commands {

// A message box with exactly this text, caption and icon, answered with
// OK, Yes or No (wxID_OK, wxID_YES, wxID_NO).
class ExpectBox : public wxExpectModalBase<wxMessageDialog, ExpectBox> {
 public:
  ExpectBox(const wxString& text, const wxString& caption, int answer = wxID_OK)
      : text_(text), caption_(caption), answer_(answer) {}

 protected:
  int OnInvoked(wxMessageDialog* box) const override {
    EXPECT_EQ(std::string(box->GetMessage().utf8_str()), std::string(text_.utf8_str()));
    EXPECT_EQ(box->GetCaption(), caption_);
    const long style = box->GetMessageDialogStyle();
    if (answer_ == wxID_OK) {
      EXPECT_TRUE(style & wxICON_INFORMATION) << text_;
      EXPECT_FALSE(style & wxYES_NO) << text_;
    } else {
      EXPECT_TRUE(style & wxICON_QUESTION) << text_;
      EXPECT_TRUE(style & wxYES_NO) << text_;
    }
    return answer_;
  }
  wxString GetDefaultDescription() const override { return "message box \"" + text_ + "\""; }

 private:
  wxString text_;
  wxString caption_;
  int answer_;
};

// What the well dialog showed, and what the user types before closing it.
struct WellAnswer {
  wxString name;
  wxString x = "0";
  wxString y = "0";
  int result = wxID_OK;
  struct Shown {
    wxString name, x, y;
  }* shown = nullptr;
};

inline wxTextCtrl* Field(wxWindow* dialog, const char* name) {
  return dynamic_cast<wxTextCtrl*>(dialog->FindWindow(name));
}

// The program log's lines without their date and time.
inline std::vector<wxString> ProgramLogMessages() {
  std::vector<wxString> messages;
  wxString text = wxString::FromUTF8(testsupport::ReadBytes("stravik++.log"));
  for (const wxString& line : wxSplit(text, '\n', '\0')) {
    const int tab = line.Find('\t');
    if (tab == wxNOT_FOUND) continue;
    messages.push_back(line.Mid(tab + 1).Trim(true).Trim(false));
  }
  return messages;
}

inline std::vector<wxString> ChildTexts(wxTreeCtrl* tree, const wxTreeItemId& parent) {
  std::vector<wxString> texts;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = tree->GetFirstChild(parent, cookie); child.IsOk();
       child = tree->GetNextChild(parent, cookie))
    texts.push_back(tree->GetItemText(child));
  return texts;
}

}  // namespace commands

template <>
class wxExpectModal<dlgWell> : public wxExpectModalBase<dlgWell> {
 public:
  explicit wxExpectModal(commands::WellAnswer answer) : answer_(answer) {}

 protected:
  int OnInvoked(dlgWell* dialog) const override {
    wxTextCtrl* name = commands::Field(dialog, "ID_TEXTCTRL1");
    wxTextCtrl* x = commands::Field(dialog, "ID_TEXTCTRL2");
    wxTextCtrl* y = commands::Field(dialog, "ID_TEXTCTRL3");
    if (!name || !x || !y) {
      ADD_FAILURE() << "well dialog fields not found";
      return wxID_CANCEL;
    }
    if (answer_.shown) *answer_.shown = {name->GetValue(), x->GetValue(), y->GetValue()};
    name->SetValue(answer_.name);
    x->SetValue(answer_.x);
    y->SetValue(answer_.y);
    return answer_.result;
  }

 private:
  commands::WellAnswer answer_;
};

// W1 at (100, 200) with the logs GR and RES and the package P1; W2 with the
// log GR; the zone Z1 (depth only in W2); the templates T1 and T2.
class CommandTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    frame->AddWell(Well("W1", 100, 200));
    frame->AddWell(Well("W2", 0.5, -3));
    frame->AddLog(W(0).GetID(), MakeLog("GR", {10, 20, 30}), "W1");
    frame->AddLog(W(0).GetID(), MakeLog("RES", {1.5, -999.25, 2.5}), "W1");
    frame->AddLog(W(1).GetID(), MakeLog("GR", {5, 6, 7}), "W2");
    CompPackage package;
    package.SetName("P1");
    package.SetDate(wxDateTime(1, wxDateTime::Jan, 2020));
    CompItem item;
    item.Set("Packer", project().tools.empty() ? Tool() : project().tools[0], 1000, 1010);
    package.items.push_back(item);
    frame->AddPackage(W(0).GetID(), package);
    Zone zone("Z1");
    zone.SetColour("rgb(1,2,3)");
    zone.SetLineStyle(3);
    zone.SetLineWidth(4);
    zone.SetDepth(W(1).GetID(), 1234.5);
    frame->AddZone(zone);
    for (const char* name : {"T1", "T2"}) {
      Template plotTemplate;
      plotTemplate.Load(wxString("Data/template.stravik++"));
      plotTemplate.SetName(name);
      frame->AddTemplate(plotTemplate);
    }
  }

  static LasLog MakeLog(const wxString& name, const std::vector<double>& values) {
    LasLog log;
    log.SetName(name);
    log.AddCurve("DEPT");
    log.AddCurve(name);
    for (size_t i = 0; i < values.size(); ++i) {
      log.curves[0].samples.push_back(1000 + 0.5 * i);
      log.curves[1].samples.push_back(values[i]);
    }
    log.UpdateMinMax();
    return log;
  }

  Project& project() { return frame->project; }
  Well& W(int i) { return frame->project.wells[i]; }

  // Remembers the link of this object as a right click on its item would.
  void RightClick(int objectId) {
    frame->popupLink = project().FindTreeLink(objectId);
    ASSERT_GE(frame->popupLink, 0);
  }
  // A click on the ribbon button with this id, as the frame's event table sees it.
  void Ribbon(long buttonId) {
    wxRibbonButtonBarEvent event(wxEVT_RIBBONBUTTONBAR_CLICKED, buttonId);
    EXPECT_TRUE(frame->ProcessWindowEvent(event));
  }
  void Popup(long menuId) {
    wxCommandEvent event(wxEVT_MENU, menuId);
    frame->ProcessWindowEvent(event);
  }
  wxString TreeText(int objectId) {
    const int link = project().FindTreeLink(objectId);
    return link < 0 ? wxString("<no link>")
                    : frame->dataTree->GetItemText(project().treeLinks[link].item);
  }
  // Every link names an object of its kind and an item that is still in the tree.
  void ExpectLinksConsistent() {
    for (const TreeLink& link : project().treeLinks) {
      EXPECT_TRUE(link.item.IsOk());
      bool found = false;
      switch (link.kind) {
        case TreeKind::Well:
          found = project().FindWellById(link.objectId) >= 0;
          break;
        case TreeKind::Log:
          found = project().GetWellIdOfLog(link.objectId) >= 0;
          break;
        case TreeKind::Zone:
          found = project().FindZoneById(link.objectId) >= 0;
          break;
        case TreeKind::Package:
          found = project().GetWellIdOfPackage(link.objectId) >= 0;
          break;
        case TreeKind::Template:
          found = project().FindTemplateById(link.objectId) >= 0;
          break;
      }
      EXPECT_TRUE(found) << "link kind " << static_cast<int>(link.kind) << " id " << link.objectId;
    }
  }
};
