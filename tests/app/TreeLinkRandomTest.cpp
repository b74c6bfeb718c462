// Random duplicates and deletes over a small project: whatever the order,
// every object keeps exactly one tree link whose item shows its name.
#include <random>

#include "CommandFixture.h"

namespace {

// Answers any Yes/No question with Yes.
testsupport::Answer<wxMessageDialog> AnswerYes() {
  return testsupport::Answer<wxMessageDialog>({}, wxID_YES);
}

}  // namespace

class TreeLinkRandomTest : public CommandTest {
 protected:
  void ExpectOneLinkPerObject() {
    std::vector<std::pair<int, wxString>> objects;
    for (const Well& well : project().wells) {
      objects.emplace_back(well.GetID(), well.GetName());
      for (const LasLog& log : well.logs) objects.emplace_back(log.GetID(), log.GetName());
      for (const CompPackage& p : well.packages) objects.emplace_back(p.GetID(), p.GetName());
    }
    for (const Zone& zone : project().zones) objects.emplace_back(zone.GetID(), zone.GetName());
    for (const Template& t : project().templates) objects.emplace_back(t.GetID(), t.GetName());
    ASSERT_EQ(project().treeLinks.size(), objects.size());
    for (const auto& [id, name] : objects) EXPECT_EQ(TreeText(id), name);
  }
};

TEST_F(TreeLinkRandomTest, DuplicatesAndDeletesKeepOneLinkPerObject) {
  std::mt19937 random(16);
  for (int step = 0; step < 120; ++step) {
    SCOPED_TRACE(step);
    if (project().treeLinks.empty()) break;
    const int link = static_cast<int>(random() % project().treeLinks.size());
    const TreeLink target = project().treeLinks[link];
    frame->popupLink = link;
    // Zone and package deletes belong to other commands; duplicate those.
    const bool remove =
        random() % 3 == 0 && target.kind != TreeKind::Zone && target.kind != TreeKind::Package;
    if (remove) {
      wxTEST_DIALOG(Popup(Stravik2Frame::ID_MENUITEM_DELETE), AnswerYes());
    } else {
      Popup(Stravik2Frame::ID_MENUITEM_DUPLICATE);
    }
    ExpectLinksConsistent();
    ExpectOneLinkPerObject();
    if (HasFailure()) break;
  }
}
