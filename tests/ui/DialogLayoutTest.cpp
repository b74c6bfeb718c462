// A dialog larger than the screen is fitted to it: the windows that scroll
// what they show give way, every other control stays whole in view.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "ControlSupport.h"
#include "DialogLayout.h"
#include "ProgramDialog.h"
#include "ScreenInput.h"

namespace {

// Labels, a grid, a text box of several lines and a list above a row of
// buttons and OK and Cancel: 520 by 640 pixels of layout and more.
class TallDialog : public ProgramDialog {
 public:
  TallDialog() : ProgramDialog(nullptr, wxID_ANY, "tall") {
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(new wxStaticText(this, wxID_ANY, "Above the grid"), 0, wxALL, 5);
    grid = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxSize(500, 250));
    grid->CreateGrid(40, 6);
    outer->Add(grid, 1, wxALL | wxEXPAND, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    text = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(300, 200), wxTE_MULTILINE);
    row->Add(text, 1, wxALL | wxEXPAND, 5);
    row->Add(new wxButton(this, wxID_ANY, "Beside the text"), 0, wxALL, 5);
    outer->Add(row, 0, wxEXPAND);
    list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 150));
    outer->Add(list, 0, wxALL | wxEXPAND, 5);
    outer->Add(new wxStaticText(this, wxID_ANY, "Below the list"), 0, wxALL, 5);
    DialogLayout::AddOkCancel(this, outer);
  }
  wxGrid* grid;
  wxTextCtrl* text;
  wxListBox* list;
};

}  // namespace

TEST(DialogLayoutFitToScreen, EveryControlOfTheDialogIsInsideTheArea) {
  const struct {
    const char* what;
    wxPoint place;
    wxRect area;
    bool sameSize;
  } cases[] = {
      {"too low", wxPoint(100, 100), wxRect(0, 0, 1000, 450), false},
      {"too narrow", wxPoint(100, 100), wxRect(50, 20, 400, 900), false},
      {"too low and too narrow", wxPoint(100, 100), wxRect(0, 0, 380, 420), false},
      {"hanging over the edge", wxPoint(900, 700), wxRect(0, 0, 1200, 1000), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* dialog = new TallDialog();
    dialog->Move(c.place);
    const wxSize laidOut = dialog->GetSize();
    DialogLayout::FitToScreen(dialog, c.area);
    EXPECT_EQ(dialog->GetSize() == laidOut, c.sameSize);
    dialog->Show();
    testsupport::Settle();
    EXPECT_TRUE(c.area.Contains(dialog->GetScreenRect()));
    EXPECT_EQ(testsupport::ControlsOutOfView(dialog, c.area), std::vector<std::string>());
    EXPECT_EQ(testsupport::WindowsSqueezed(dialog), std::vector<std::string>());
    // What gave way still shows a few rows.
    for (wxWindow* window :
         {static_cast<wxWindow*>(dialog->grid), static_cast<wxWindow*>(dialog->text),
          static_cast<wxWindow*>(dialog->list)})
      EXPECT_GE(window->GetSize().y, 3 * window->GetCharHeight());
    dialog->Destroy();
  }
}

TEST(DialogLayoutFitToScreen, ADialogThatFitsKeepsItsSizeAndPlace) {
  auto* dialog = new TallDialog();
  dialog->Move(100, 100);
  const wxRect before = dialog->GetRect();
  DialogLayout::FitToScreen(dialog, wxRect(0, 0, 1600, 1200));
  EXPECT_EQ(dialog->GetRect(), before);
  dialog->Destroy();
}

// Where the windows that scroll cannot give way enough, the dialog above its
// buttons scrolls, and the buttons stay in view.
TEST(DialogLayoutFitToScreen, WhatCannotGiveWayScrollsAboveTheButtons) {
  auto* dialog = new ProgramDialog(nullptr, wxID_ANY, "labels");
  auto* outer = new wxBoxSizer(wxVERTICAL);
  for (int i = 0; i < 30; ++i)
    outer->Add(new wxStaticText(dialog, wxID_ANY, wxString::Format("Label %d", i)), 0, wxALL, 5);
  DialogLayout::AddOkCancel(dialog, outer);
  dialog->Move(0, 0);
  const wxRect area(0, 0, 500, 300);
  ASSERT_GT(dialog->GetSize().y, area.height);
  DialogLayout::FitToScreen(dialog, area);
  dialog->Show();
  testsupport::Settle();
  EXPECT_TRUE(area.Contains(dialog->GetScreenRect()));
  for (const int id : {wxID_OK, wxID_CANCEL}) {
    wxWindow* button = dialog->FindWindow(id);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(area.Contains(button->GetScreenRect()));
    EXPECT_EQ(button->GetParent(), dialog);
  }
  auto* body = dynamic_cast<wxScrolledWindow*>(dialog->FindWindow("DialogBody"));
  ASSERT_NE(body, nullptr);
  EXPECT_GT(body->GetVirtualSize().y, body->GetClientSize().y);
  dialog->Destroy();
}
