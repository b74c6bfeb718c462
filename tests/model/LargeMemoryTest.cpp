/*
 * Tests the memory-budget functions against hand-made text and folder trees instead of the running
 * system. CgroupMemoryLeft walks a process's cgroup line down from a given root. AddressSpaceLeft
 * and MemInfoAvailable parse status and meminfo text. AvailableMemoryFrom reads all three from a
 * fake proc and cgroup tree and takes the least. The unsigned maximum stands for "no limit"
 * throughout. Each case writes under its own numbered folder so files of one case never show in
 * another.
 */
#include <gtest/gtest.h>
#include <wx/filename.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "LargeMemory.h"
#include "TestSupport.h"

namespace {

// The figure returned where nothing limits memory, such as a v2 memory.max of "max", missing files
// or an empty cgroup list.
constexpr uint64_t kNone = std::numeric_limits<uint64_t>::max();

}  // namespace

// What the control groups leave the process, read from a cgroup tree made by
// hand: the least over the process's group and the groups above it.
TEST(LargeMemory, CgroupLimitsLeaveTheLeastOfEachGroupsLimitLessItsUse) {
  using Files = std::vector<std::pair<std::string, std::string>>;
  // Worked cases. In the nested v2 case, box leaves 2000000 - 1900000 = 100000 and app leaves
  // 1000000 - 300000 = 700000; the least, 100000, wins. v2 groups live directly under the root, v1
  // ones under root/memory. In v1, 1073741824 - 73741824 gives 1000000000. A v1 limit of
  // 9223372036854771712 counts as a plain number, so 1000 used leaves 9223372036854770712. Use
  // past the limit gives 0 rather than wrapping around.
  const struct {
    const char* what;
    std::string selfCgroup;
    Files files;
    uint64_t left;
  } cases[] = {
      {"v2 without a limit",
       "0::/user.slice/app\n",
       {{"user.slice/app/memory.max", "max\n"}, {"user.slice/app/memory.current", "5000\n"}},
       kNone},
      {"v2 limit less use",
       "0::/app\n",
       {{"app/memory.max", "1000000\n"}, {"app/memory.current", "300000\n"}},
       700000},
      {"v2 nested: the parent leaves less",
       "0::/box/app\n",
       {{"box/memory.max", "2000000\n"},
        {"box/memory.current", "1900000\n"},
        {"box/app/memory.max", "1000000\n"},
        {"box/app/memory.current", "300000\n"},
        {"memory.max", "max\n"}},
       100000},
      {"v2 nested: the group's own limit leaves less",
       "0::/box/app\n",
       {{"box/memory.max", "max\n"},
        {"box/memory.current", "1900000\n"},
        {"box/app/memory.max", "1000000\n"},
        {"box/app/memory.current", "300000\n"}},
       700000},
      {"v2 in a container's namespace: its group is the root",
       "0::/\n",
       {{"memory.max", "4096\n"}, {"memory.current", "1024\n"}},
       3072},
      {"v2 use past the limit leaves nothing",
       "0::/app\n",
       {{"app/memory.max", "1000\n"}, {"app/memory.current", "1500\n"}},
       0},
      {"v1 limit less use",
       "5:cpu:/\n4:memory:/docker/abc\n0::/\n",
       {{"memory/docker/abc/memory.limit_in_bytes", "1073741824\n"},
        {"memory/docker/abc/memory.usage_in_bytes", "73741824\n"},
        {"memory/memory.limit_in_bytes", "9223372036854771712\n"},
        {"memory/memory.usage_in_bytes", "7000000000\n"}},
       1000000000},
      {"v1 without a limit",
       "4:memory:/\n",
       {{"memory/memory.limit_in_bytes", "9223372036854771712\n"},
        {"memory/memory.usage_in_bytes", "1000\n"}},
       9223372036854770712u},
      {"files missing", "0::/gone\n4:memory:/gone\n", {}, kNone},
      {"no control groups", "", {}, kNone},
  };
  // The counter gives every case a fresh tree, so a file left by one case cannot answer for the
  // next.
  int folder = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string root =
        std::string(wxFileName::GetCwd().utf8_str()) + "/cgroup" + std::to_string(folder++);
    // The root is made even for cases with no files, so "files missing" tests absent files inside
    // an existing folder.
    wxFileName::Mkdir(wxString::FromUTF8(root), 0777, wxPATH_MKDIR_FULL);
    for (const auto& [path, text] : c.files)
      testsupport::WriteBytesMakingFolders(wxString::FromUTF8(root + "/" + path), text);
    EXPECT_EQ(CgroupMemoryLeft(c.selfCgroup, root), c.left);
  }
}

// The limit less VmSize, converted from kB by << 10: 1000000 kB - 800000 kB leaves 200000 kB.
// VmPeak plays no part. A limit below VmSize gives 0, and a status without VmSize leaves the whole
// limit.
TEST(LargeMemory, TheAddressLimitLeavesWhatTheProcessDoesNotMapYet) {
  const std::string status = "Name:\tstravik\nVmPeak:\t  900000 kB\nVmSize:\t  800000 kB\n";
  const struct {
    const char* what;
    std::string status;
    uint64_t limit;
    uint64_t left;
  } cases[] = {
      {"no limit", status, kNone, kNone},
      {"limit above the size", status, uint64_t(1000000) << 10, uint64_t(200000) << 10},
      {"limit below the size", status, uint64_t(700000) << 10, 0},
      {"no size given", "Name:\tstravik\n", 4096, 4096},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AddressSpaceLeft(c.status, c.limit), c.left);
  }
}

// MemAvailable is given in kB and returned in bytes (<< 10); text without that line gives 0.
TEST(LargeMemory, TheHostsAvailableMemoryIsReadFromItsLine) {
  EXPECT_EQ(MemInfoAvailable("MemTotal:       24682156 kB\nMemFree:  100 kB\n"
                             "MemAvailable:   21940556 kB\nBuffers: 5 kB\n"),
            uint64_t(21940556) << 10);
  EXPECT_EQ(MemInfoAvailable("MemTotal: 100 kB\n"), 0u);
}

// What the process may take is the least of three figures, each read below
// the roots given: the host's available memory, what its control groups
// leave, and what its address limit leaves.
TEST(LargeMemory, AvailableMemoryIsTheLeastOfTheHostTheGroupsAndTheAddressLimit) {
  // Worked rows: with a group limit of 1048576000 bytes (1000 MB) and 700 MB used, 300 MB is left
  // against a host's 4000. With an address limit of 1000 MB and 600 MB mapped, 400 is left; with
  // 1200 mapped, 0.
  constexpr uint64_t kMB = uint64_t(1) << 20;
  const struct {
    const char* what;
    uint64_t hostMB;
    const char* groupMax;  // memory.max of the process's group
    uint64_t groupUseMB;
    uint64_t addressLimitMB;  // 0: none
    uint64_t mappedMB;
    uint64_t availableMB;
  } cases[] = {
      {"the host's memory least", 100, "2097152000", 500, 0, 600, 100},
      {"the group's limit least", 4000, "1048576000", 700, 0, 600, 300},
      {"the group unlimited", 4000, "max", 700, 0, 600, 4000},
      {"the address limit least", 4000, "1048576000", 0, 1000, 600, 400},
      {"the address limit used up", 4000, "max", 0, 1000, 1200, 0},
  };
  int folder = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string root =
        std::string(wxFileName::GetCwd().utf8_str()) + "/machine" + std::to_string(folder++);
    const auto write = [&root](const std::string& path, const std::string& text) {
      testsupport::WriteBytesMakingFolders(wxString::FromUTF8(root + "/" + path), text);
    };
    write("proc/meminfo",
          "MemTotal: 99999999 kB\nMemAvailable: " + std::to_string(c.hostMB << 10) + " kB\n");
    write("proc/self/cgroup", "0::/app\n");
    write("proc/self/status",
          "Name:\tstravik\nVmSize:\t" + std::to_string(c.mappedMB << 10) + " kB\n");
    write("cgroup/app/memory.max", std::string(c.groupMax) + "\n");
    write("cgroup/app/memory.current", std::to_string(c.groupUseMB * kMB) + "\n");
    // A zero in the table means no address limit and becomes kNone, as a real limit of zero would
    // leave nothing.
    const uint64_t limit = c.addressLimitMB == 0 ? kNone : c.addressLimitMB * kMB;
    // The result is divided down to whole megabytes, so each case compares MB figures.
    EXPECT_EQ(AvailableMemoryFrom(root + "/proc", root + "/cgroup", limit) / kMB, c.availableMB);
  }
}
