/*
 * These tests cover the template export dialog. SetProject fills the "ID_CHOICE1" list with the
 * project's template names in order. GetSelectedTemplate reports the chosen position, or -1 when
 * nothing is chosen. The modal tests use wxTEST_DIALOG with an answer that makes gestures on the
 * shown dialog and then presses OK. Calling SetProject again refills the list and drops the
 * previous pick.
 */
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#include <functional>

#include "ControlSupport.h"
#include "ModalSupport.h"
#include "Project.h"
#include "dlgTempExport.h"

namespace {

// Runs a user's gestures on the shown dialog, then presses a button.
using AnswerTempExport = testsupport::Answer<dlgTempExport>;

wxControlWithItems* TemplateChoice(wxWindow* dialog) {
  // This gives nullptr when no window has that name or the window holds no items.
  return dynamic_cast<wxControlWithItems*>(dialog->FindWindow("ID_CHOICE1"));
}

void Choose(wxControlWithItems* choice, int entry) { testsupport::ChooseEntry(choice, entry); }

Project ThreeTemplates() {
  Project project;
  for (const char* name : {"Gamma", "Resistivity", "Porosity"}) {
    Template t;
    t.SetName(name);
    project.templates.push_back(t);
  }
  return project;
}

TEST(dlgTempExport, ListsTheTemplatesInProjectOrderWithNoneChosen) {
  Project project = ThreeTemplates();
  dlgTempExport dialog(nullptr);
  EXPECT_EQ(dialog.GetTitle(), "Export Template");
  auto* label = dynamic_cast<wxStaticText*>(dialog.FindWindow("ID_STATICTEXT1"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetLabel(), "Template        ");
  dialog.SetProject(&project);
  wxControlWithItems* choice = TemplateChoice(&dialog);
  ASSERT_NE(choice, nullptr);
  ASSERT_EQ(choice->GetCount(), 3u);
  EXPECT_EQ(choice->GetString(0), "Gamma");
  EXPECT_EQ(choice->GetString(2), "Porosity");
  // Filling the list selects nothing.
  EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(dialog.GetSelectedTemplate(), -1);
}

TEST(dlgTempExport, ListsTenThousandTemplatesAndGivesTheLastPicked) {
  const wxArrayString names = testsupport::NumberedNames("Template ", 10000);
  Project project;
  for (const wxString& name : names) {
    Template t;
    t.SetName(name);
    project.templates.push_back(t);
  }
  dlgTempExport dialog(nullptr);
  dialog.SetProject(&project);
  testsupport::ExpectLongList(&dialog, "ID_CHOICE1", names);
  // The last of the 10,000 entries, at index 9999, must come back unchanged.
  Choose(TemplateChoice(&dialog), 9999);
  EXPECT_EQ(dialog.GetSelectedTemplate(), 9999);
}

TEST(dlgTempExport, OkAfterChoosingGivesThePositionInTheProject) {
  Project project = ThreeTemplates();
  dlgTempExport dialog(nullptr);
  dialog.SetProject(&project);
  // The answer picks entry 1 inside the shown dialog and presses OK. The pick must remain after
  // the dialog closes.
  wxTEST_DIALOG(
      EXPECT_EQ(dialog.ShowModal(), wxID_OK),
      AnswerTempExport([](dlgTempExport* shown) { Choose(TemplateChoice(shown), 1); }, wxID_OK));
  EXPECT_EQ(dialog.GetSelectedTemplate(), 1);
}

TEST(dlgTempExport, OkWithoutTemplatesOrChoiceGivesNone) {
  Project empty;
  dlgTempExport dialog(nullptr);
  dialog.SetProject(&empty);
  EXPECT_EQ(TemplateChoice(&dialog)->GetCount(), 0u);
  wxTEST_DIALOG(EXPECT_EQ(dialog.ShowModal(), wxID_OK),
                AnswerTempExport([](dlgTempExport*) {}, wxID_OK));
  EXPECT_EQ(dialog.GetSelectedTemplate(), -1);
}

TEST(dlgTempExport, SettingTheProjectAgainDropsTheChoice) {
  Project project = ThreeTemplates();
  dlgTempExport dialog(nullptr);
  dialog.SetProject(&project);
  Choose(TemplateChoice(&dialog), 2);
  EXPECT_EQ(dialog.GetSelectedTemplate(), 2);
  // Position 2 no longer exists. Setting the project again leaves two entries and no pick.
  project.templates.pop_back();
  dialog.SetProject(&project);
  EXPECT_EQ(dialog.GetSelectedTemplate(), -1);
  EXPECT_EQ(TemplateChoice(&dialog)->GetCount(), 2u);
}

}  // namespace
