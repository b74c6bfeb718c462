#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <fstream>
#include <iterator>

#include "function.h"

namespace testsupport {

// Standard streams rather than wxFFile: a missing file must not log an error
// into a test that collects them.
std::string ReadBytes(const wxString& path) {
  std::ifstream in(path.fn_str(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const wxString& path, const std::string& bytes) {
  std::ofstream out(path.fn_str(), std::ios::binary);
  ASSERT_TRUE(out.is_open()) << "cannot write " << path;
  out << bytes;
}

void WriteBytesMakingFolders(const wxString& path, const std::string& bytes) {
  const wxString parent = wxFileName(path).GetPath();
  if (!parent.empty()) wxFileName::Mkdir(parent, 0777, wxPATH_MKDIR_FULL);
  WriteBytes(path, bytes);
}

std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

std::vector<std::string> ProgramLogMessages() {
  std::vector<std::string> messages;
  wxString text;
  if (!ReadTextFile("stravik++.log", text)) return messages;
  for (const wxString& line : SplitLines(text)) messages.push_back(Utf8(line.AfterFirst('\t')));
  return messages;
}

void ClearProgramLog() {
  if (wxFileExists("stravik++.log")) wxRemoveFile("stravik++.log");
}

}  // namespace testsupport
