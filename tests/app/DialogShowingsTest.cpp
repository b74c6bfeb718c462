// A dialog shown again after its caller refused what it held (a name taken,
// a field empty) comes back as the user left it, at the size it first had.
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "CommandFixture.h"
#include "EveryDialog.h"
#include "ObjectName.h"
#include "ScreenInput.h"

namespace {

// The dialog's size at each of its showings for real, one after another.
std::vector<std::string> SizesOverShowings(wxDialog* dialog, int times) {
  std::vector<std::string> sizes;
  for (int i = 0; i < times; ++i) {
    dialog->CallAfter([dialog, &sizes] {
      testsupport::Settle(5);
      const wxSize size = dialog->GetSize();
      sizes.push_back(std::to_string(size.x) + "x" + std::to_string(size.y));
      dialog->EndModal(wxID_OK);
    });
    const testsupport::ShownForReal forReal;
    dialog->ShowModal();
  }
  return sizes;
}

// Every field of the dialog's own that a user types into.
void TypeIntoEveryField(wxWindow* parent, const wxString& text) {
  for (wxWindow* child : parent->GetChildren()) {
    auto* field = dynamic_cast<wxTextCtrl*>(child);
    if (field && field->GetName().StartsWith("ID_TEXTCTRL") && field->IsSingleLine() &&
        field->IsEditable() && field->IsEnabled())
      field->SetValue(text);
    TypeIntoEveryField(child, text);
  }
}

class DialogShowingsOnScreen : public CommandTest {};

// Cross Section "+" refused four times came back 386, 404, 413, 416 pixels
// high, New Zone 252 then 274: each showing measured the controls again,
// and a GTK text field measured while shown takes half the room around its
// text as its own. A field holding more text than it shows was measured
// again at every layout.
TEST_F(DialogShowingsOnScreen, EveryDialogShownAgainKeepsItsFirstSize) {
  for (const wxString& typed : {wxString("Typed"), wxString(kMaxNameLength, 'N')}) {
    for (const everydialog::DialogCase& dialogCase : everydialog::kDialogs) {
      SCOPED_TRACE(std::string(dialogCase.name) + ", fields of " + std::to_string(typed.length()) +
                   " characters");
      wxDialog* dialog = dialogCase.make(frame);
      TypeIntoEveryField(dialog, typed);
      const std::vector<std::string> sizes = SizesOverShowings(dialog, 3);
      EXPECT_EQ(sizes, std::vector<std::string>(3, sizes.front()));
      dialog->Destroy();
      wxTheApp->ProcessIdle();
    }
  }
}

}  // namespace
