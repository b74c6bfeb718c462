// The popup's Duplicate on each kind of object.
#include <wx/dir.h>
#include <wx/filename.h>

#include <functional>
#include <utility>

#include "CommandFixture.h"
#include "ObjectName.h"

using commands::ExpectBox;

namespace {

std::vector<double> Samples(const LasLog& log, int curve) { return log.curves[curve].samples; }

bool ScratchFolderEmpty() {
  wxArrayString files;
  wxDir::GetAllFiles("TEMP", &files);
  return files.empty();
}

}  // namespace

class DuplicateTest : public CommandTest {
 protected:
  void Duplicate(int objectId) {
    RightClick(objectId);
    Popup(Stravik2Frame::ID_MENUITEM_DUPLICATE);
  }
};

TEST_F(DuplicateTest, AWellIsCopiedWithItsLogsAndPackagesUnderANewName) {
  const wxDateTime before = wxDateTime::Now() - wxTimeSpan::Seconds(1);
  Duplicate(W(0).GetID());
  ASSERT_EQ(project().wells.size(), 3u);
  const Well& copy = W(2);
  const Well& source = W(0);
  EXPECT_EQ(copy.GetName(), "W1-Copy");
  EXPECT_DOUBLE_EQ(copy.x, 100);
  EXPECT_DOUBLE_EQ(copy.y, 200);
  ASSERT_EQ(copy.logs.size(), 2u);
  EXPECT_EQ(copy.logs[0].GetName(), "GR");
  EXPECT_EQ(copy.logs[1].GetName(), "RES");
  EXPECT_EQ(Samples(copy.logs[1], 1), Samples(source.logs[1], 1));
  EXPECT_NE(copy.logs[0].GetID(), source.logs[0].GetID());
  ASSERT_EQ(copy.packages.size(), 1u);
  EXPECT_EQ(copy.packages[0].GetName(), "P1");
  EXPECT_EQ(copy.packages[0].items.size(), 1u);
  EXPECT_TRUE(copy.packages[0].date.IsLaterThan(before));
  EXPECT_EQ(commands::ChildTexts<wxString>(frame->dataTree, copy.logFolderItem),
            (std::vector<wxString>{"GR", "RES"}));
  EXPECT_EQ(commands::ChildTexts<wxString>(frame->dataTree, copy.packageFolderItem),
            (std::vector<wxString>{"P1"}));
  ExpectLinksConsistent();
  // No zone gets a depth for the copy.
  EXPECT_EQ(project().zones[0].depths.size(), 1u);
  EXPECT_TRUE(ScratchFolderEmpty());

  // A second copy may not share the first one's name: the archive pairs well
  // tops with wells by name.
  Duplicate(W(0).GetID());
  EXPECT_EQ(W(3).GetName(), "W1-Copy2");
}

TEST_F(DuplicateTest, ALogCopyKeepsItsCurvesAndItsOwnNameWhateverItsFileSays) {
  LasLog& source = W(0).logs[0];
  LasParam wellLine;
  wellLine.mnemonic = "WELL";
  wellLine.value = "FROM FILE";
  wellLine.section = 1;
  source.params.push_back(wellLine);
  Duplicate(source.GetID());
  ASSERT_EQ(W(0).logs.size(), 3u);
  const LasLog& copy = W(0).logs[2];
  EXPECT_EQ(copy.GetName(), "GR-Copy");
  EXPECT_EQ(copy.GetCurveNames(), W(0).logs[0].GetCurveNames());
  EXPECT_EQ(Samples(copy, 1), Samples(W(0).logs[0], 1));
  EXPECT_EQ(TreeText(copy.GetID()), "GR-Copy");
  EXPECT_TRUE(frame->dataTree->IsExpanded(W(0).logFolderItem));
  EXPECT_TRUE(ScratchFolderEmpty());
  EXPECT_EQ(W(1).logs.size(), 1u);
}

TEST_F(DuplicateTest, ScratchFilesAreNamedByIdNotByName) {
  // Names that, used as file names, would leave the scratch folder for the
  // working folder. A file stands there already: written through and then
  // removed with the scratch copy, it would be gone.
  testsupport::WriteBytes("escape.las", "the user's own file");
  testsupport::WriteBytes("escape.comp", "the user's own file");
  W(0).logs[0].SetName("../escape");
  W(0).packages[0].SetName("../escape");
  Duplicate(W(0).logs[0].GetID());
  Duplicate(W(0).packages[0].GetID());
  ASSERT_EQ(W(0).logs.size(), 3u);
  EXPECT_EQ(W(0).logs[2].GetName(), "../escape-Copy");
  ASSERT_EQ(W(0).packages.size(), 2u);
  EXPECT_EQ(W(0).packages[1].GetName(), "../escape-Copy");
  EXPECT_EQ(testsupport::ReadBytes("escape.las"), "the user's own file");
  EXPECT_EQ(testsupport::ReadBytes("escape.comp"), "the user's own file");
  EXPECT_TRUE(ScratchFolderEmpty());
}

TEST_F(DuplicateTest, AZoneCopyHasOneDepthPerWellAndTheSourcesStyle) {
  frame->AddWell(Well("W3"));
  Duplicate(project().zones[0].GetID());
  ASSERT_EQ(project().zones.size(), 2u);
  const Zone& copy = project().zones[1];
  EXPECT_EQ(copy.GetName(), "Z1-Copy");
  EXPECT_EQ(copy.GetColour(), "rgb(1,2,3)");
  EXPECT_EQ(copy.GetLineStyle(), 3);
  EXPECT_EQ(copy.GetLineWidth(), 4);
  ASSERT_EQ(copy.depths.size(), 3u);
  const double expected[] = {-999.25, 1234.5, -999.25};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(copy.depths[i].wellId, W(i).GetID());
    EXPECT_DOUBLE_EQ(copy.depths[i].depth, expected[i]);
  }
  EXPECT_NE(copy.GetID(), project().zones[0].GetID());
  EXPECT_EQ(TreeText(copy.GetID()), "Z1-Copy");
}

TEST_F(DuplicateTest, APackageCopyIsDatedNow) {
  const wxDateTime before = wxDateTime::Now() - wxTimeSpan::Seconds(1);
  Duplicate(W(0).packages[0].GetID());
  ASSERT_EQ(W(0).packages.size(), 2u);
  const CompPackage& copy = W(0).packages[1];
  EXPECT_EQ(copy.GetName(), "P1-Copy");
  EXPECT_TRUE(copy.date.IsLaterThan(before));
  ASSERT_EQ(copy.items.size(), 1u);
  EXPECT_EQ(copy.items[0].GetName(), "Packer");
  EXPECT_DOUBLE_EQ(copy.items[0].top, 1000);
  EXPECT_DOUBLE_EQ(copy.items[0].bottom, 1010);
  EXPECT_EQ(TreeText(copy.GetID()), "P1-Copy");
  EXPECT_TRUE(ScratchFolderEmpty());
}

TEST_F(DuplicateTest, ATemplateCopyLeavesItsScratchFile) {
  const Template& source = project().templates[0];
  const int sourceId = source.GetID();
  Duplicate(sourceId);
  ASSERT_EQ(project().templates.size(), 3u);
  const Template& copy = project().templates[2];
  EXPECT_EQ(copy.GetName(), "T1-Copy");
  EXPECT_EQ(copy.nTrack, project().templates[0].nTrack);
  EXPECT_NE(copy.GetID(), sourceId);
  EXPECT_TRUE(wxFileExists(wxString::Format("TEMP/%d-Copy", sourceId)));
  EXPECT_EQ(TreeText(copy.GetID()), "T1-Copy");
}

TEST_F(DuplicateTest, ACopyThatCannotBeReadBackIsNotAddedAndSaysSoOnceNamingTheFile) {
  // Without the scratch folder nothing can be written and read back.
  ASSERT_TRUE(wxFileName::Rmdir("TEMP", wxPATH_RMDIR_RECURSIVE));
  const size_t links = project().treeLinks.size();
  const struct {
    const char* what;
    int id;
    const char* name;
    // The scratch file that could not be written.
    wxString file;
  } cases[] = {
      {"log", W(0).logs[0].GetID(), "GR", wxString::Format("TEMP/%d.las", W(0).logs[0].GetID())},
      {"well", W(0).GetID(), "W1", wxString::Format("TEMP/%d.las", W(0).logs[0].GetID())},
      {"package", W(0).packages[0].GetID(), "P1",
       wxString::Format("TEMP/%d.comp", W(0).packages[0].GetID())},
      {"template", project().templates[0].GetID(), "T1",
       wxString::Format("TEMP/%d-Copy", project().templates[0].GetID())}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // One box: nothing goes to the toolkit's log as a second one.
    testsupport::ErrorLog log;
    wxTEST_DIALOG(Duplicate(c.id), ExpectBox(wxString("Could not duplicate ") + c.name +
                                                 ". The copy could not be written and read back.\n"
                                                 "Cannot write the file \"" +
                                                 c.file + "\": No such file or directory.",
                                             "Stravik++"));
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  }
  EXPECT_EQ(project().wells.size(), 2u);
  EXPECT_EQ(W(0).logs.size(), 2u);
  EXPECT_EQ(W(0).packages.size(), 1u);
  EXPECT_EQ(project().templates.size(), 2u);
  EXPECT_EQ(project().treeLinks.size(), links);
}

// A copy's name adds "-Copy" to its source's: a source named at the bound is
// cut so the copy's name fits, whatever its kind, and a second copy takes
// the next number within the bound too.
TEST_F(DuplicateTest, ACopyOfANameAtTheBoundIsCutToFitAndEndsWithItsSuffix) {
  const wxString atBound(kMaxNameLength, 'N');
  W(0).SetName(atBound);
  W(0).logs[0].SetName(atBound);
  W(0).packages[0].SetName(atBound);
  project().zones[0].SetName(atBound);
  project().templates[0].SetName(atBound);
  // The name keeps its start and end about an ellipsis.
  const wxString ellipsis = wxString::FromUTF8("\xE2\x80\xA6");
  const wxString copy = wxString(497, 'N') + ellipsis + wxString(497, 'N') + "-Copy";
  // The name and id of the newest object of a kind.
  using Newest = std::function<std::pair<wxString, int>()>;
  auto newest = [](const auto& objects) {
    return std::make_pair(objects.back().GetName(), objects.back().GetID());
  };
  const struct {
    const char* what;
    int id;
    Newest copied;
    wxString expected;
  } cases[] = {
      {"well", W(0).GetID(), [&] { return newest(project().wells); }, copy},
      {"well again", W(0).GetID(), [&] { return newest(project().wells); },
       wxString(497, 'N') + ellipsis + wxString(496, 'N') + "-Copy2"},
      {"log", W(0).logs[0].GetID(), [&] { return newest(W(0).logs); }, copy},
      {"package", W(0).packages[0].GetID(), [&] { return newest(W(0).packages); }, copy},
      {"zone", project().zones[0].GetID(), [&] { return newest(project().zones); }, copy},
      {"template", project().templates[0].GetID(), [&] { return newest(project().templates); },
       copy},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Duplicate(c.id);
    const auto [name, id] = c.copied();
    EXPECT_NE(id, c.id);
    EXPECT_EQ(name, c.expected);
    EXPECT_EQ(TreeText(id), c.expected);
  }
  // The copied well's logs and package keep their names at the bound.
  EXPECT_EQ(W(2).logs[0].GetName(), atBound);
  EXPECT_EQ(W(2).packages[0].GetName(), atBound);
  ExpectLinksConsistent();
}

TEST_F(DuplicateTest, WithoutAValidLinkNothingIsCopied) {
  for (const int link : {-1, 1000}) {
    frame->popupLink = link;
    Popup(Stravik2Frame::ID_MENUITEM_DUPLICATE);
  }
  EXPECT_EQ(project().wells.size(), 2u);
  EXPECT_EQ(project().templates.size(), 2u);
}
