// Every ribbon button and tree popup entry reaches a command: each one shows
// its dialog (answered with Cancel here) or changes the project.
#include <gtest/gtest.h>
#include <wx/modalhook.h>

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "CommandFixture.h"
#include "pnlLogEditor.h"

namespace {

// Records every modal dialog and closes it at once with Cancel.
class CancelEveryDialog : public wxModalDialogHook {
 public:
  // Register adds the hook to the toolkit's modal hooks, so from construction on every ShowModal
  // of any dialog passes through Enter; the destructor's Unregister takes it out again, so a hook
  // only sees the dialogs shown while it is in scope.
  CancelEveryDialog() { Register(); }
  ~CancelEveryDialog() override { Unregister(); }
  // The dynamic type name of each dialog shown while the hook lived, in the order shown; the tests
  // only ask whether it is empty.
  std::vector<std::string> shown;

 protected:
  // Returning a value other than wxID_NONE keeps the toolkit from showing the dialog and makes
  // ShowModal return that value, so the command sees a Cancel and no window ever appears.
  int Enter(wxDialog* dialog) override {
    shown.push_back(typeid(*dialog).name());
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
};

}  // namespace

TEST_F(CommandTest, EveryRibbonCommandShowsItsDialogOrChangesTheProject) {
  // How To starts the help viewer and Exit closes the window: both have
  // tests of their own.
  const long skipped[] = {Stravik2Frame::ID_RIBBON_HOWTO, Stravik2Frame::ID_RIBBON_EXIT};
  const std::pair<long, const char*> buttons[] = {
      {Stravik2Frame::ID_RIBBON_OPEN, "OPEN"},
      {Stravik2Frame::ID_RIBBON_SAVE, "SAVE"},
      {Stravik2Frame::ID_RIBBON_SAVEAS, "SAVEAS"},
      {Stravik2Frame::ID_RIBBON_DIAGNOSTIC, "DIAGNOSTIC"},
      {Stravik2Frame::ID_RIBBON_NEWWELL, "NEWWELL"},
      {Stravik2Frame::ID_RIBBON_IMPORTWELLS, "IMPORTWELLS"},
      {Stravik2Frame::ID_RIBBON_EXPORTWELLS, "EXPORTWELLS"},
      {Stravik2Frame::ID_RIBBON_IMPORTLAS, "IMPORTLAS"},
      {Stravik2Frame::ID_RIBBON_EXPORTLAS, "EXPORTLAS"},
      {Stravik2Frame::ID_RIBBON_DELETELOG, "DELETELOG"},
      {Stravik2Frame::ID_RIBBON_PARTIALLOG, "PARTIALLOG"},
      {Stravik2Frame::ID_RIBBON_CALCULATOR, "CALCULATOR"},
      {Stravik2Frame::ID_RIBBON_COMBINELAS, "COMBINELAS"},
      {Stravik2Frame::ID_RIBBON_NEWZONE, "NEWZONE"},
      {Stravik2Frame::ID_RIBBON_IMPORTZONES, "IMPORTZONES"},
      {Stravik2Frame::ID_RIBBON_EXPORTWELLTOPS, "EXPORTWELLTOPS"},
      {Stravik2Frame::ID_RIBBON_DELETEZONE, "DELETEZONE"},
      {Stravik2Frame::ID_RIBBON_NEWPACKAGE, "NEWPACKAGE"},
      {Stravik2Frame::ID_RIBBON_IMPORTPACKAGES, "IMPORTPACKAGES"},
      {Stravik2Frame::ID_RIBBON_EXPORTPACKAGES, "EXPORTPACKAGES"},
      {Stravik2Frame::ID_RIBBON_TOOLDB, "TOOLDB"},
      {Stravik2Frame::ID_RIBBON_NEWTEMPLATE, "NEWTEMPLATE"},
      {Stravik2Frame::ID_RIBBON_IMPORTTEMPLATE, "IMPORTTEMPLATE"},
      {Stravik2Frame::ID_RIBBON_EXPORTTEMPLATE, "EXPORTTEMPLATE"},
      {Stravik2Frame::ID_RIBBON_DELETETEMPLATE, "DELETETEMPLATE"},
      {Stravik2Frame::ID_RIBBON_ABOUT, "ABOUT"},
      {Stravik2Frame::ID_RIBBON_CLOSE, "CLOSE"},
  };
  // The 27 listed buttons plus the 2 skipped must make the 29 ids that RibbonRoutingTest counts on
  // the ribbon, so a button added to the ribbon but not to this list fails here.
  EXPECT_EQ(std::size(buttons) + std::size(skipped), 29u);
  for (const auto& [id, name] : buttons) {
    SCOPED_TRACE(name);
    // The link count is read before the click, so a command that shows no dialog but adds or
    // removes a tree link still passes.
    const size_t links = project().treeLinks.size();
    // A new hook for each button, so shown holds only the dialogs of this one click.
    CancelEveryDialog hook;
    Ribbon(id);
    EXPECT_TRUE(!hook.shown.empty() || project().treeLinks.size() != links)
        << name << " did nothing";
  }
}

TEST_F(CommandTest, EveryPopupEntryActsOnEachKindOfObject) {
  // A log, a package and a template nobody shows, a well, and a zone.
  const int objects[] = {W(1).GetID(), W(1).logs[0].GetID(), project().zones[0].GetID(),
                         W(0).packages[0].GetID(), project().templates[1].GetID()};
  for (const int objectId : objects) {
    SCOPED_TRACE(objectId);
    for (const long entry :
         {Stravik2Frame::ID_MENUITEM_SETTING, Stravik2Frame::ID_MENUITEM_DUPLICATE,
          Stravik2Frame::ID_MENUITEM_DELETE}) {
      SCOPED_TRACE(entry);
      const size_t links = project().treeLinks.size();
      // The right click comes before the hook is made, so a dialog it might show is not recorded;
      // only what Popup does counts.
      RightClick(objectId);
      CancelEveryDialog hook;
      Popup(entry);
      EXPECT_TRUE(!hook.shown.empty() || project().treeLinks.size() != links)
          << "popup entry did nothing";
    }
  }
}

TEST_F(CommandTest, EveryLogEditorPopupEntryShowsItsDialog) {
  // The entries act on the editor's current selection, so one is set before any event is sent.
  frame->logEditor->SetSelection(0, 0);
  for (const long entry : {pnlLogEditor::ID_MENUITEM1, pnlLogEditor::ID_MENUITEM2,
                           pnlLogEditor::ID_MENUITEM3, pnlLogEditor::ID_MENUITEM4}) {
    SCOPED_TRACE(entry);
    CancelEveryDialog hook;
    // The menu event goes straight to the editor's handler with no popup shown, and ProcessEvent
    // runs the handler before returning, so the hook is still alive when the dialog opens.
    wxCommandEvent event(wxEVT_MENU, entry);
    frame->logEditor->GetEventHandler()->ProcessEvent(event);
    EXPECT_FALSE(hook.shown.empty()) << "Log Editor popup entry did nothing";
  }
}
