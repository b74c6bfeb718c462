// What every dialog gets from its base: a cell being edited committed before
// any of its buttons acts, and its fit to the screen each time it is shown.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

#include "ControlSupport.h"
#include "DialogLayout.h"
#include "ProgramDialog.h"
#include "ScreenArea.h"
#include "ScreenInput.h"

namespace {

// A grid of one row and two columns, a button whose own handler reads the
// grid, a button the dialog handles, and OK, which reads the grid as a
// dialog's OK takes what it shows.
class GridDialog : public ProgramDialog {
 public:
  GridDialog() : ProgramDialog(nullptr, wxID_ANY, "grid") {
    auto* outer = new wxBoxSizer(wxVERTICAL);
    grid = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxSize(300, 100));
    grid->CreateGrid(1, 2);
    grid->SetCellValue(0, 1, "old");
    outer->Add(grid, 1, wxALL | wxEXPAND, 5);
    auto* own = new wxButton(this, wxID_ANY, "Own", wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "Own");
    own->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Read(); });
    outer->Add(own, 0, wxALL, 5);
    auto* dialogs = new wxButton(this, wxID_ANY, "Dialog's", wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "Dialog's");
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Read(); }, dialogs->GetId());
    outer->Add(dialogs, 0, wxALL, 5);
    DialogLayout::AddOkCancel(this, outer);
  }
  bool TransferDataFromWindow() override {
    Read();
    return true;
  }
  void Read() { read = grid->GetCellValue(0, 1).utf8_string(); }

  wxGrid* grid;
  std::string read = "<not read>";
};

}  // namespace

// A quick click on OK once took the cell's old text: GTK ends the edit on
// the click only when the event loop is next idle, after OK has run. The
// click here comes with no idle time at all, as a quick one does.
TEST(ProgramDialogButtons, EveryButtonActsOnTheCellAsTyped) {
  for (const char* button : {"OK", "Own", "Dialog's"}) {
    SCOPED_TRACE(button);
    auto* dialog = new GridDialog();
    dialog->Show();
    testsupport::StartTypingIntoCell(dialog->grid, 0, 1, "typed");
    wxWindow* pressed =
        std::string(button) == "OK" ? dialog->FindWindow(wxID_OK) : dialog->FindWindow(button);
    ASSERT_NE(pressed, nullptr);
    testsupport::SendCommand(pressed, wxEVT_BUTTON);
    EXPECT_EQ(dialog->read, "typed");
    EXPECT_EQ(dialog->grid->GetCellValue(0, 1), "typed");
    EXPECT_FALSE(dialog->grid->IsCellEditControlEnabled());
    dialog->Destroy();
  }
}

namespace {

// A label and a list above OK and Cancel, fitted as built; the test changes
// what the list asks for before each showing.
class GrowingDialog : public ProgramDialog {
 public:
  GrowingDialog() : ProgramDialog(nullptr, wxID_ANY, "growing") {
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(new wxStaticText(this, wxID_ANY, "Above the list"), 0, wxALL, 5);
    list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(200, 100), 0, nullptr, 0,
                         wxDefaultValidator, "list");
    outer->Add(list, 1, wxALL | wxEXPAND, 5);
    DialogLayout::AddOkCancel(this, outer);
    Centre();
  }
  wxListBox* list;
};

}  // namespace

// What a dialog's controls ask for may change after it was built (GTK's
// theme, a caller's entries): each showing fits it to the screen again, so
// it lies on the screen whole, the second showing as the first.
TEST(ProgramDialogShowing, EachShowingFitsTheDialogToTheScreen) {
  auto* dialog = new GrowingDialog();
  const wxRect screen = ScreenArea(dialog);
  const struct {
    const char* what;
    wxSize asked;
  } showings[] = {
      {"a list asking for more than the screen's height", wxSize(200, screen.height + 200)},
      {"then more than its width", wxSize(screen.width + 200, 100)},
  };
  for (const auto& showing : showings) {
    SCOPED_TRACE(showing.what);
    dialog->list->SetMinSize(showing.asked);
    dialog->Show();
    testsupport::Settle();
    EXPECT_TRUE(screen.Contains(dialog->GetScreenRect()));
    EXPECT_EQ(testsupport::WindowsSqueezed(dialog), std::vector<std::string>());
    EXPECT_EQ(testsupport::ControlsOutOfView(dialog, screen), std::vector<std::string>());
    dialog->Hide();
    testsupport::Settle();
  }
  dialog->Destroy();
}
