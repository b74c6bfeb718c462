// A main window with a small project added through its own add functions,
// and answers for the dialogs and message boxes its commands show.
#pragma once

#include <gtest/gtest.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <vector>

#include "ChooserAnswers.h"
#include "ControlSupport.h"
#include "ExpectMessage.h"
#include "FrameFixture.h"
#include "LogSupport.h"
#include "ModalSupport.h"
#include "RibbonSupport.h"
#include "TestSupport.h"
#include "TreeSupport.h"
#include "dlgWell.h"

namespace commands {

// A message box with exactly this text, caption and icon, answered with
// OK, Yes or No (wxID_OK, wxID_YES, wxID_NO).
inline testsupport::ExpectBox ExpectBox(const wxString& text, const wxString& caption,
                                        int answer = wxID_OK) {
  return answer == wxID_OK ? testsupport::ExpectNotice(text, caption)
                           : testsupport::ExpectQuestion(text, answer, caption);
}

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

using testsupport::TextField;

using testsupport::ChildTexts;
using testsupport::ProgramLogMessages;

// The well dialog: what it showed kept in answer.shown, then answered.
inline testsupport::Answer<dlgWell> AnswerWell(WellAnswer answer) {
  return testsupport::Answer<dlgWell>::Returning([answer](dlgWell* dialog) {
    wxTextCtrl* name = TextField(dialog, "ID_TEXTCTRL1");
    wxTextCtrl* x = TextField(dialog, "ID_TEXTCTRL2");
    wxTextCtrl* y = TextField(dialog, "ID_TEXTCTRL3");
    if (!name || !x || !y) {
      ADD_FAILURE() << "well dialog fields not found";
      return static_cast<int>(wxID_CANCEL);
    }
    if (answer.shown) *answer.shown = {name->GetValue(), x->GetValue(), y->GetValue()};
    name->SetValue(answer.name);
    x->SetValue(answer.x);
    y->SetValue(answer.y);
    return answer.result;
  });
}

}  // namespace commands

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

  // DEPT from 1000 in steps of 0.5, and a curve of the log's name.
  static LasLog MakeLog(const wxString& name, const std::vector<double>& values) {
    std::vector<double> depths;
    for (size_t i = 0; i < values.size(); ++i) depths.push_back(1000 + 0.5 * i);
    return testsupport::MakeLog(name, {{"DEPT", depths}, {name, values}});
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
    EXPECT_TRUE(testsupport::ClickRibbonButton(frame, frame->ribbon, buttonId));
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
