// Every dialog of the program can be left from the keyboard: Escape ends
// what the user is in (a cell being edited, an open calendar) and then the
// dialog as its close box does, and Return in a field of a dialog with an OK
// button ends it as OK does. The keys are real key presses on the display;
// the dialogs are shown for real, over the main window.
#include <wx/button.h>
#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/dir.h>
#include <wx/modalhook.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "CommandFixture.h"
#include "EveryDialog.h"
#include "ImportDialogSupport.h"
#include "ScreenInput.h"

namespace {

// What ShowModal gives back where the key left the dialog open.
constexpr int kStillOpen = -2;

// While it lives, any dialog but the one under test (a file dialog behind a
// button the key pressed, a question) is noted and cancelled at once.
class CancelOtherDialogs : public wxModalDialogHook {
 public:
  explicit CancelOtherDialogs(wxDialog* own) : own_(own) { Register(); }
  ~CancelOtherDialogs() override { Unregister(); }
  std::string shown;

 protected:
  int Enter(wxDialog* dialog) override {
    if (dialog == own_) return wxID_NONE;
    shown += "\"" + dialog->GetTitle().utf8_string() + "\" ";
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}

 private:
  wxDialog* own_;
};

bool HasKeyboard(wxDialog* dialog) {
  wxWindow* focus = wxWindow::FindFocus();
  return focus && wxGetTopLevelParent(focus) == dialog;
}

// How a dialog shown for real ended after the user's step.
struct Ending {
  int result = kStillOpen;
  bool hadKeyboard = false;
  std::string otherDialogs;
};

// Shows the dialog for real and, once it has the keyboard, takes the step;
// a dialog still open a moment later is ended with kStillOpen.
Ending ShowAndDo(wxDialog* dialog, const std::function<void()>& step) {
  Ending ending;
  CancelOtherDialogs others(dialog);
  dialog->CallAfter([dialog, step, &ending] {
    dialog->Raise();
    ending.hadKeyboard = testsupport::WaitUntil([dialog] { return HasKeyboard(dialog); });
    step();
    const wxLongLong giveUp = wxGetLocalTimeMillis() + 1500;
    while (dialog->IsModal() && wxGetLocalTimeMillis() < giveUp) testsupport::Settle(1);
    if (dialog->IsModal()) dialog->EndModal(kStillOpen);
  });
  {
    const testsupport::ShownForReal forReal;
    ending.result = dialog->ShowModal();
  }
  ending.otherDialogs = others.shown;
  return ending;
}

// The dialog's first single-line field a user can type in; nullptr if none.
wxTextCtrl* FirstTypingField(wxWindow* parent) {
  for (wxWindow* child : parent->GetChildren()) {
    if (auto* text = dynamic_cast<wxTextCtrl*>(child))
      if (text->IsSingleLine() && text->IsEditable() && text->IsEnabled() && text->IsShown())
        return text;
    if (wxTextCtrl* found = FirstTypingField(child)) return found;
  }
  return nullptr;
}

// The button that accepts the dialog: its OK, or the default button that
// takes OK's place ("Create", "Export"); nullptr if none.
wxButton* AcceptingButton(wxDialog* dialog) {
  if (auto* ok = dynamic_cast<wxButton*>(dialog->FindWindow(wxID_OK))) return ok;
  return dynamic_cast<wxButton*>(dialog->GetDefaultItem());
}

void Press(wxButton* button) {
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

// The program's source files that may hold a dialog: every folder of a
// target that may include the toolkit's window headers.
std::vector<wxString> ProgramSources() {
  std::vector<wxString> files;
  for (const char* folder : {"ui", "plot", "logs", "zonecomp", "app"}) {
    wxArrayString found;
    wxDir::GetAllFiles(wxString::FromUTF8(STRAVIK_SOURCE_DIR) + "/" + folder, &found);
    for (const wxString& file : found)
      if (file.EndsWith(".h") || file.EndsWith(".cpp")) files.push_back(file);
  }
  return files;
}

// Every dialog gets its keys and its fit to the screen from ProgramDialog:
// a dialog class made on the toolkit's own dialog, or a bare toolkit dialog
// laid out by the program, would have Escape close it while a cell is being
// edited, or not at all. Named here, each fails the test.
TEST(DialogKeys, EveryDialogOfTheProgramIsAProgramDialog) {
  const std::regex onToolkitDialog(R"(class\s+(\w+)\s*(?:final\s*)?:[^{;]*\bwxDialog\b)");
  const std::regex bareDialog(R"(new\s+wxDialog\s*\()");
  std::vector<std::string> wrong;
  // The base itself is found, so the walk reads the sources.
  bool baseFound = false;
  for (const wxString& file : ProgramSources()) {
    const std::string text = testsupport::ReadBytes(file);
    for (std::sregex_iterator it(text.begin(), text.end(), onToolkitDialog), end; it != end; ++it) {
      if ((*it)[1] == "ProgramDialog")
        baseFound = true;
      else
        wrong.push_back((*it)[1].str() + " in " + file.utf8_string());
    }
    if (std::regex_search(text, bareDialog)) wrong.push_back("a wxDialog in " + file.utf8_string());
  }
  EXPECT_TRUE(baseFound);
  EXPECT_EQ(wrong, std::vector<std::string>{});
}

class DialogKeysOnScreen : public CommandTest {
 protected:
  // One dialog of the case, shown and ended by the step on it, then gone.
  Ending Run(const everydialog::DialogCase& dialogCase,
             const std::function<void(wxDialog*)>& step) {
    wxDialog* dialog = dialogCase.make(frame);
    const Ending ending = ShowAndDo(dialog, [&] { step(dialog); });
    dialog->Destroy();
    wxTheApp->ProcessIdle();
    return ending;
  }
};

// The Log Data › Combine LAS Files and Completion › Import Packages dialogs
// have no Cancel button, and Escape did nothing in them.
TEST_F(DialogKeysOnScreen, EscapeEndsEveryDialogAsItsCloseBoxDoes) {
  for (const everydialog::DialogCase& dialogCase : everydialog::kDialogs) {
    SCOPED_TRACE(dialogCase.name);
    // The close box asks the window to close.
    const Ending closed = Run(dialogCase, [](wxDialog* dialog) { dialog->Close(); });
    ASSERT_NE(closed.result, kStillOpen);
    const Ending escaped = Run(dialogCase, [](wxDialog*) { testsupport::PressKey(WXK_ESCAPE); });
    EXPECT_TRUE(escaped.hadKeyboard);
    EXPECT_EQ(escaped.result, closed.result);
    EXPECT_EQ(escaped.otherDialogs, closed.otherDialogs);
  }
}

// Return pressed in a field a user types in (not a list, which opens on it,
// nor a button, which it presses) ends the dialog as its OK button does.
// Well › New once did nothing on Return: a dialog whose OK is added button by
// button has no default button.
TEST_F(DialogKeysOnScreen, ReturnInAFieldEndsEveryDialogWithAnOkButtonAsOk) {
  std::vector<std::string> tried;
  for (const everydialog::DialogCase& dialogCase : everydialog::kDialogs) {
    SCOPED_TRACE(dialogCase.name);
    wxDialog* probe = dialogCase.make(frame);
    const bool applies = AcceptingButton(probe) && FirstTypingField(probe);
    probe->Destroy();
    wxTheApp->ProcessIdle();
    if (!applies) continue;
    tried.push_back(dialogCase.name);
    const Ending pressed =
        Run(dialogCase, [](wxDialog* dialog) { Press(AcceptingButton(dialog)); });
    ASSERT_EQ(pressed.result, wxID_OK);
    const Ending returned = Run(dialogCase, [](wxDialog* dialog) {
      FirstTypingField(dialog)->SetFocus();
      testsupport::Settle();
      testsupport::PressKey(WXK_RETURN);
    });
    EXPECT_TRUE(returned.hadKeyboard);
    EXPECT_EQ(returned.result, pressed.result);
    EXPECT_EQ(returned.otherDialogs, pressed.otherDialogs);
  }
  EXPECT_NE(std::find(tried.begin(), tried.end(), "dlgWell"), tried.end());
}

// Where the user is when Escape comes: how they got there, whether they are
// still there, and that leaving undid only what they were doing there.
struct Inside {
  std::function<void(wxDialog*)> enter;
  std::function<bool(wxDialog*)> isIn;
  std::function<void(wxDialog*)> expectUndone;
};

// A cell of the named grid being edited: F2 starts the edit and a digit is
// typed into it. Leaving must give the cell its old text back.
Inside EditingCell(const char* gridName, int row, int col) {
  auto before = std::make_shared<std::string>();
  auto grid = [gridName](wxDialog* dialog) {
    return testsupport::Control<wxGrid>(dialog, gridName);
  };
  return {[=](wxDialog* dialog) {
            wxGrid* shown = grid(dialog);
            *before = testsupport::Utf8(shown->GetCellValue(row, col));
            shown->SetGridCursor(row, col);
            shown->SetFocus();
            testsupport::Settle();
            testsupport::PressKey(WXK_F2);
            testsupport::PressKey('7');
          },
          [=](wxDialog* dialog) { return grid(dialog)->IsCellEditControlEnabled(); },
          [=](wxDialog* dialog) {
            EXPECT_EQ(testsupport::Utf8(grid(dialog)->GetCellValue(row, col)), *before);
          }};
}

// The drop-down of a date picker: the toolkit's own combo control inside it.
wxComboCtrl* DropDownOf(wxWindow* picker) {
  for (wxWindow* child : picker->GetChildren())
    if (auto* combo = dynamic_cast<wxComboCtrl*>(child)) return combo;
  return nullptr;
}

// The named date picker's calendar, opened by a click on its button. Leaving
// must keep the date.
Inside CalendarOpen(const char* pickerName) {
  auto date = std::make_shared<wxDateTime>();
  auto dropDown = [pickerName](wxDialog* dialog) {
    return DropDownOf(testsupport::Control<wxDatePickerCtrl>(dialog, pickerName));
  };
  return {[=](wxDialog* dialog) {
            *date = testsupport::Control<wxDatePickerCtrl>(dialog, pickerName)->GetValue();
            wxComboCtrl* combo = dropDown(dialog);
            ASSERT_NE(combo, nullptr);
            const wxRect rect = combo->GetScreenRect();
            testsupport::ClickAt(
                wxPoint(rect.GetRight() - combo->GetButtonSize().x / 2, rect.y + rect.height / 2));
          },
          [=](wxDialog* dialog) {
            wxComboCtrl* combo = dropDown(dialog);
            return combo && combo->IsPopupShown();
          },
          [=](wxDialog* dialog) {
            EXPECT_EQ(testsupport::Control<wxDatePickerCtrl>(dialog, pickerName)->GetValue(),
                      *date);
          }};
}

// The program's own drop-down, opened by a click on it. Leaving must keep
// the entry chosen.
Inside ListOpen(const char* listName) {
  auto chosen = std::make_shared<int>();
  auto list = [listName](wxDialog* dialog) {
    return testsupport::Control<ListChoice>(dialog, listName);
  };
  return {[=](wxDialog* dialog) {
            *chosen = list(dialog)->GetSelection();
            testsupport::ClickAt(testsupport::CentreOf(list(dialog)));
          },
          [=](wxDialog* dialog) { return list(dialog)->IsPopupShown(); },
          [=](wxDialog* dialog) { EXPECT_EQ(list(dialog)->GetSelection(), *chosen); }};
}

// A dialog as the user left it before stepping inside, and what of it must
// outlive the Escape that ends the step.
struct InsideCase {
  const char* name;
  std::function<wxDialog*(Stravik2Frame*)> make;
  Inside inside;
  std::function<void(wxDialog*)> expectKept;
};

wxDialog* MadeAsInTheTable(const char* name, Stravik2Frame* frame) {
  for (const everydialog::DialogCase& dialogCase : everydialog::kDialogs)
    if (std::string(dialogCase.name) == name) return dialogCase.make(frame);
  ADD_FAILURE() << name << " is not in the table of dialogs";
  return nullptr;
}

std::string TextOf(wxDialog* dialog, const char* name) {
  wxTextCtrl* field = testsupport::TextField(dialog, name);
  return field ? testsupport::Utf8(field->GetValue()) : "<missing>";
}

// The package table the import pages parse: two rows of four columns.
wxDialog* ParsedPackageImport(Stravik2Frame* frame) {
  wxDialog* dialog = MadeAsInTheTable("dlgToolImport", frame);
  testsupport::BrowseTo(dialog, testsupport::WriteTable("p.txt", "a,Default,1,2\nb,Default,3,4\n"));
  testsupport::ParseWith(dialog, {});
  testsupport::Control<wxSpinCtrl>(dialog, "ID_SPINCTRL3")->SetValue(4);
  return dialog;
}
void ExpectPackageImportParsed(wxDialog* dialog) {
  EXPECT_EQ(testsupport::GridCells(testsupport::Control<wxGrid>(dialog, "ID_GRID1")),
            (std::vector<std::vector<std::string>>{{"a", "Default", "1", "2"},
                                                   {"b", "Default", "3", "4"}}));
  EXPECT_EQ(testsupport::Control<wxSpinCtrl>(dialog, "ID_SPINCTRL3")->GetValue(), 4);
}

// The second page with a well chosen, a name typed and a row whose tool
// type is a record's.
wxDialog* FilledPackagePage(Stravik2Frame* frame) {
  auto* dialog = static_cast<dlgToolImportNext*>(MadeAsInTheTable("dlgToolImportNext", frame));
  dialog->AddRow("Casing", frame->project.tools.at(0).GetName(), "10", "20");
  testsupport::ChooseEntry(dialog, "ID_CHOICE1", 1);
  testsupport::TextField(dialog, "ID_TEXTCTRL1")->SetValue("Run 2");
  return dialog;
}
void ExpectPackagePageKept(wxDialog* dialog) {
  EXPECT_EQ(TextOf(dialog, "ID_TEXTCTRL1"), "Run 2");
  EXPECT_EQ(testsupport::Control<ListChoice>(dialog, "ID_CHOICE1")->GetSelection(), 1);
}

// The new package dialog with a well chosen and a name typed.
wxDialog* FilledNewPackage(Stravik2Frame* frame) {
  wxDialog* dialog = MadeAsInTheTable("dlgToolPackAdd", frame);
  testsupport::ChooseEntry(dialog, "ID_CHOICE1", 0);
  testsupport::TextField(dialog, "ID_TEXTCTRL1")->SetValue("Run 1");
  return dialog;
}
void ExpectNewPackageKept(wxDialog* dialog) {
  EXPECT_EQ(TextOf(dialog, "ID_TEXTCTRL1"), "Run 1");
  EXPECT_EQ(testsupport::Control<ListChoice>(dialog, "ID_CHOICE1")->GetSelection(), 0);
}

std::vector<InsideCase> InsideCases() {
  return {
      {"Log Data > Advance Calculator, a variable's cell",
       [](Stravik2Frame* frame) {
         wxDialog* dialog = MadeAsInTheTable("dlgCalculator", frame);
         testsupport::TextField(dialog, "ID_TEXTCTRL3")->SetValue("X0 * 2");
         return dialog;
       },
       EditingCell("ID_GRID1", 0, 0),
       [](wxDialog* dialog) {
         EXPECT_EQ(TextOf(dialog, "ID_TEXTCTRL3"), "X0 * 2");
         EXPECT_EQ(TextOf(dialog, "ID_TEXTCTRL2"), "NEW");
       }},
      {"Zonation > Import, a well's column",
       [](Stravik2Frame* frame) {
         wxDialog* dialog = MadeAsInTheTable("dlgZoneImport", frame);
         testsupport::BrowseTo(dialog, testsupport::WriteTable("z.txt", "Top,1000,1100\n"));
         testsupport::ParseWith(dialog, {});
         return dialog;
       },
       EditingCell("ID_GRID2", 1, 1),
       [](wxDialog* dialog) {
         EXPECT_EQ(testsupport::GridCells(testsupport::Control<wxGrid>(dialog, "ID_GRID1")),
                   (std::vector<std::vector<std::string>>{{"Top", "1000", "1100"}}));
       }},
      {"Completion > Import Packages, a cell of the parsed table", ParsedPackageImport,
       EditingCell("ID_GRID1", 1, 2), ExpectPackageImportParsed},
      {"Import Packages' second page, a tool name", FilledPackagePage,
       EditingCell("ID_GRID1", 0, 0), ExpectPackagePageKept},
      {"Import Packages' second page, a tool type", FilledPackagePage,
       EditingCell("ID_GRID1", 0, 1), ExpectPackagePageKept},
      {"Import Packages' second page, the calendar", FilledPackagePage,
       CalendarOpen("ID_DATEPICKERCTRL1"), ExpectPackagePageKept},
      {"Completion > New Package, the calendar", FilledNewPackage,
       CalendarOpen("ID_DATEPICKERCTRL1"), ExpectNewPackageKept},
      {"Completion > New Package, the well list", FilledNewPackage, ListOpen("ID_CHOICE1"),
       ExpectNewPackageKept},
      {"Import Packages' second page, the well list", FilledPackagePage, ListOpen("ID_CHOICE1"),
       ExpectPackagePageKept},
  };
}

// Escape pressed to undo one cell, or to close a calendar or a list, once
// ended the whole dialog with everything typed into it: the toolkit closes a
// dialog with a Cancel button before the focused control sees the key, and
// the program closed the others the same way. It ends only what the user is
// in; the next Escape ends the dialog.
TEST_F(DialogKeysOnScreen, EscapeEndsOnlyTheCellEditCalendarOrListTheUserIsIn) {
  for (const InsideCase& insideCase : InsideCases()) {
    SCOPED_TRACE(insideCase.name);
    wxDialog* dialog = insideCase.make(frame);
    ASSERT_NE(dialog, nullptr);
    bool wentIn = false;
    bool stayedOpen = false;
    bool leftIt = false;
    const Ending ending = ShowAndDo(dialog, [&] {
      insideCase.inside.enter(dialog);
      wentIn = insideCase.inside.isIn(dialog);
      testsupport::PressKey(WXK_ESCAPE);
      stayedOpen = dialog->IsModal();
      leftIt = !insideCase.inside.isIn(dialog);
      insideCase.inside.expectUndone(dialog);
      insideCase.expectKept(dialog);
      if (stayedOpen) testsupport::PressKey(WXK_ESCAPE);
    });
    dialog->Destroy();
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(ending.hadKeyboard);
    EXPECT_TRUE(wentIn);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(leftIt);
    EXPECT_EQ(ending.result, wxID_CANCEL);
    EXPECT_EQ(ending.otherDialogs, "");
  }
}

}  // namespace
