// Completion/Tool DB shows the manager over the project's tool database.
#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/testing.h>

#include "CommandFixture.h"
#include "dlgToolDB.h"

namespace {
struct ManagerShown {
  int rows = -1;
  wxString firstName;
  const Project* project = nullptr;
};
}  // namespace

template <>
class wxExpectModal<dlgToolDB> : public wxExpectModalBase<dlgToolDB> {
 public:
  explicit wxExpectModal(ManagerShown* shown) : shown_(shown) {}

 protected:
  int OnInvoked(dlgToolDB* manager) const override {
    auto* grid = dynamic_cast<wxGrid*>(manager->FindWindow("ID_GRID1"));
    if (!grid) {
      ADD_FAILURE() << "manager table not found";
      return wxID_OK;
    }
    shown_->rows = grid->GetNumberRows();
    shown_->firstName = grid->GetNumberRows() > 0 ? grid->GetCellValue(0, 0) : wxString();
    shown_->project = manager->project;
    return wxID_OK;
  }

 private:
  ManagerShown* shown_;
};


TEST_F(CommandTest, ToolDbShowsTheManagerOverTheProjectsToolsAndChangesNothingElse) {
  ASSERT_FALSE(project().tools.empty());
  const size_t links = project().treeLinks.size();
  const wxString wellText = TreeText(W(0).GetID());
  ManagerShown shown;
  wxTEST_DIALOG(Ribbon(Stravik2Frame::ID_RIBBON_TOOLDB), wxExpectModal<dlgToolDB>(&shown));
  EXPECT_EQ(shown.project, &project());
  EXPECT_EQ(shown.rows, static_cast<int>(project().tools.size()));
  EXPECT_EQ(shown.firstName, project().tools[0].name);
  EXPECT_EQ(project().treeLinks.size(), links);
  EXPECT_EQ(TreeText(W(0).GetID()), wellText);
}
