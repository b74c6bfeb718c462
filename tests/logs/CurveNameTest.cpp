// Every name that becomes a curve's mnemonic (a formula curve, a renamed
// curve) follows one rule: it is refused with a message, or it comes back
// from a save and a reopen exactly as it was stored.
#include <gtest/gtest.h>

#include <vector>

#include "FormulaCurve.h"
#include "LasLog.h"
#include "LogSupport.h"
#include "PartialLog.h"
#include "function.h"

namespace {

using testsupport::MakeLog;

struct NameCase {
  const char* typed;
  bool writable;  // a LAS file can carry it, once trimmed
};

// Odd names in the order a user might try them on one log; a refused one
// must change nothing. Names are trimmed where they are typed.
const NameCase kNames[] = {
    {"#A", false},
    {"B", true},
    {"", false},
    {"   ", false},
    {"A.B", false},
    {"x:y", false},
    {"~A", false},
    {"a\tb", false},
    {"two\nlines", false},
    {"  GR (API)  ", false},
    {"  GR(API)  ", true},
    {"D T", false},
    {"gr", true},
    {"b", true},
    {"A#", true},
    {"\xCE\xA9 \xC2\xB5s/ft", false},
    {"\xCE\xA9\xC2\xB5s/ft", true},
    {"1", true},
    {"NULL", true},
};

bool Taken(const std::vector<wxString>& names, const wxString& name, size_t except = -1) {
  for (size_t i = 0; i < names.size(); ++i)
    if (i != except && names[i].Upper() == Trimmed(name).Upper()) return true;
  return false;
}

LasLog TwoCurves() {
  LasLog log = MakeLog("Run", {{"DEPT", {100, 101, 102}}, {"GR", {10, 20, 30}}});
  log.curves[1].unit = "GAPI";
  return log;
}

// Saved plain and fixed-width and read back, the log has these curves with
// these samples, and GR keeps its unit.
void ExpectReopened(const LasLog& log, const std::vector<wxString>& names,
                    const std::vector<std::vector<double>>& samples) {
  for (bool formatted : {false, true}) {
    SCOPED_TRACE(formatted ? "formatted" : "plain");
    ASSERT_TRUE(log.Save(formatted, "named.las"));
    LasLog back;
    ASSERT_TRUE(back.Load("named.las", [](const wxString& message) { ADD_FAILURE() << message; }));
    ASSERT_EQ(back.curves.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(back.curves[i].mnemonic, names[i]) << i;
      EXPECT_EQ(back.curves[i].samples, samples[i]) << i;
    }
    EXPECT_EQ(back.curves[1].unit, "GAPI");
  }
}

}  // namespace

TEST(CurveName, FormulaCurvesAreRefusedOrComeBackAsStored) {
  LasLog log = TwoCurves();
  std::vector<wxString> names = {"DEPT", "GR"};
  std::vector<std::vector<double>> samples = {{100, 101, 102}, {10, 20, 30}};
  for (const NameCase& c : kNames) {
    const wxString typed = wxString::FromUTF8(c.typed);
    SCOPED_TRACE(c.typed);
    const bool accepted = c.writable && !Taken(names, typed);
    EXPECT_EQ(FormulaCurveNameProblem(log, typed).empty(), accepted);
    // Each accepted curve holds its own values: a curve that came back
    // merged with another would show it.
    const double factor = static_cast<double>(names.size());
    std::vector<wxString> messages;
    const bool appended =
        AppendFormulaCurve(log, "x1*" + DoubleToString(factor), typed, nullptr,
                           [&messages](const wxString& message) { messages.push_back(message); });
    EXPECT_EQ(appended, accepted);
    if (!appended) {
      EXPECT_EQ(messages.size(), 1u);
      continue;
    }
    names.push_back(Trimmed(typed));
    samples.push_back({10 * factor, 20 * factor, 30 * factor});
  }
  EXPECT_EQ(log.curves.size(), names.size());
  ExpectReopened(log, names, samples);
}

TEST(CurveName, RenamedCurvesAreRefusedOrComeBackAsStored) {
  for (const NameCase& c : kNames) {
    // The Log Editor trims the typed name before it checks it.
    const wxString typed = Trimmed(wxString::FromUTF8(c.typed));
    SCOPED_TRACE(c.typed);
    LasLog log = TwoCurves();
    log.AddCurve("B");
    log.curves.back().samples = {1, 2, 3};
    // GR may take its own name in other letter case, not another curve's.
    const CurveRenameCheck check = CheckCurveRename(log, 1, typed);
    if (!c.writable || Taken({"DEPT", "GR", "B"}, typed, 1)) {
      EXPECT_NE(check, CurveRenameCheck::Accepted);
      continue;
    }
    ASSERT_EQ(check, CurveRenameCheck::Accepted);
    log.RenameCurve(1, typed);
    ExpectReopened(log, {"DEPT", typed, "B"}, {{100, 101, 102}, {10, 20, 30}, {1, 2, 3}});
  }
}
