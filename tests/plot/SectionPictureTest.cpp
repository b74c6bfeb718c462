// The cross section written to PNG band by band, and the sizes no PNG file
// can hold.
#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>
#include <cstdlib>

#include "CrossSectionFixture.h"
#include "PngStripWriter.h"
#include "ProgressSink.h"
#include "SectionPicture.h"
#include "TestSupport.h"
#include "function.h"

using namespace crossfixture;

namespace {

class Percents : public ProgressSink {
 public:
  void Update(int percent, const wxString&) override { seen.push_back(percent); }
  std::vector<int> seen;
};

// Three wells with two zones, flattened on the first: lines, marks, titles
// and tracks in every band.
struct Section {
  Section() {
    project = Wells({{0, 1000}, {100, 1100}, {0, 1000}});
    for (Template& t : project.templates) t.ShowTitle = true;
    Zone a = ColouredZone("A", "rgb(255,0,0)"), b = ColouredZone("B", "rgb(0,0,255)");
    for (size_t i = 0; i < project.wells.size(); ++i) {
      a.SetDepth(project.wells[i].GetID(), 300 + 40.0 * i);
      b.SetDepth(project.wells[i].GetID(), 700);
    }
    project.zones = {a, b};
    model.project = &project;
    for (size_t i = 0; i < project.wells.size(); ++i) {
      CrossSectionColumn column;
      column.wellId = project.wells[i].GetID();
      column.logId = project.wells[i].logs[0].GetID();
      column.plot.log = &project.wells[i].logs[0];
      column.plot.plotTemplate = project.templates[i % 2];
      model.AddColumn(column);
    }
    for (const Zone& zone : project.zones) model.AddZoneFlag(zone.GetID(), true);
    model.FlattenOnZone(a.GetID());
    model.Draw();
  }
  Project project;
  CrossSectionModel model;
};

wxString Here(const wxString& name) { return wxFileName::GetCwd() + "/" + name; }

// The largest difference of one channel between two pictures of one size.
// A line cut where a piece of a band ends blends a level or two otherwise.
int LargestDifference(const wxImage& a, const wxImage& b) {
  int largest = 0;
  const unsigned char* p = a.GetData();
  const unsigned char* q = b.GetData();
  for (size_t i = 0; i < size_t(a.GetWidth()) * a.GetHeight() * 3; ++i)
    largest = std::max(largest, std::abs(p[i] - q[i]));
  return largest;
}

}  // namespace

// Bands of a few rows and pieces narrower than a column: the file holds the
// section pixel for pixel, its rows in order.
TEST(SectionPicture, WrittenInBandsItIsTheSectionPixelForPixel) {
  Section section;
  const wxImage shown = SectionImage(section.model);
  ASSERT_TRUE(shown.IsOk());
  struct Case {
    size_t bandBytes;
    int pieceWidth;
  };
  const int rowBytes = shown.GetWidth() * 3;
  for (const Case& c :
       {Case{size_t(rowBytes) * 7, 123}, Case{size_t(rowBytes) * 100, 4000}, Case{1, 1000}}) {
    SCOPED_TRACE(c.pieceWidth);
    Percents progress;
    const wxString path = Here("bands.png");
    ASSERT_TRUE(
        WriteSectionPng(section.model, path, progress, SectionStrips{c.bandBytes, c.pieceWidth}));
    wxImage written;
    ASSERT_TRUE(written.LoadFile(path, wxBITMAP_TYPE_PNG));
    ASSERT_EQ(written.GetSize(), shown.GetSize());
    EXPECT_LE(LargestDifference(written, shown), 3);
    ASSERT_FALSE(progress.seen.empty());
    EXPECT_EQ(progress.seen.back(), 100);
  }
}

// A file that cannot be written is reported and what stands there stays.
TEST(SectionPicture, AFailedWriteIsReportedAndChangesNothing) {
  Section section;
  NullProgressSink progress;
  {
    testsupport::ErrorLog shown;
    EXPECT_FALSE(WriteSectionPng(section.model, "/proc/section.png", progress));
    shown.ExpectOne("Cannot write the file \"/proc/section.png\": No such file or directory.");
  }
  const wxString folder = Here("taken.png");
  ASSERT_TRUE(wxMkdir(folder));
  ASSERT_TRUE(WriteTextFile("kept", folder + "/inside.txt"));
  {
    testsupport::ErrorLog shown;
    EXPECT_FALSE(WriteSectionPng(section.model, folder, progress));
    shown.ExpectOne(("Cannot replace the file \"" + folder + "\": Is a directory.").utf8_str());
  }
  EXPECT_TRUE(wxDirExists(folder));
  EXPECT_TRUE(wxFileExists(folder + "/inside.txt"));

  // Nor is anything written for an empty section.
  CrossSectionModel empty;
  empty.Draw();
  EXPECT_FALSE(WriteSectionPng(empty, Here("empty.png"), progress));
  EXPECT_FALSE(wxFileExists(Here("empty.png")));
}

// Sizes beyond what one PNG file holds are refused, with what to change.
TEST(SectionPicture, TooLargeForOnePngSaysWhatToChange) {
  struct Case {
    wxSize size;
    bool refused;
    bool depthAdvice;
    bool wellsAdvice;
  };
  const Case cases[] = {
      {{kMaxPngSide, kMaxPngSide}, false, false, false},
      {{kMaxPngSide + 1, 500}, true, false, true},
      {{500, kMaxPngSide + 1}, true, true, false},
      {{kMaxPngSide + 1, kMaxPngSide + 1}, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size.x);
    const wxString refusal = SectionPngRefusal(c.size);
    EXPECT_EQ(!refusal.empty(), c.refused) << refusal;
    EXPECT_EQ(refusal.Contains("depth scale"), c.depthAdvice) << refusal;
    EXPECT_EQ(refusal.Contains("fewer wells"), c.wellsAdvice) << refusal;
  }
}

// The writer itself: rows beyond the picture or a failing sink fail it.
TEST(SectionPicture, PngWriterFailsOnWrongRowsAndFailedWrites) {
  std::vector<unsigned char> row(4 * 3 * 2, 200);  // two rows of four pixels
  std::string bytes;
  {
    PngStripWriter png(
        [&bytes](const unsigned char* data, size_t size) {
          bytes.append(reinterpret_cast<const char*>(data), size);
          return true;
        },
        4, 2);
    EXPECT_TRUE(png.WriteRows(row.data(), 1));
    EXPECT_FALSE(png.Finish());  // a row missing
  }
  {
    PngStripWriter png([](const unsigned char*, size_t) { return true; }, 4, 2);
    EXPECT_FALSE(png.WriteRows(row.data(), 3));
  }
  {
    PngStripWriter png([](const unsigned char*, size_t) { return false; }, 4, 2);
    png.WriteRows(row.data(), 2);
    EXPECT_FALSE(png.Finish());
  }
  {
    PngStripWriter png([](const unsigned char*, size_t) { return true; }, kMaxPngSide + 1, 1);
    EXPECT_FALSE(png.WriteRows(row.data(), 0));
  }
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
}
