// A page under test on a top-level window of its own, shown as the main
// window shows its pages, so its grids can open cell editors and its canvases
// have a size to draw at.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <functional>

namespace testsupport {

// A fixture holding one page of type Page. HostPage makes the window and the
// page; the window goes after each test, at once, as no event loop runs.
template <typename Page>
class PageHostTest : public ::testing::Test {
 protected:
  // beforeShow runs on the page before the window is shown; clientSize, when
  // given, is the room the page gets.
  void HostPage(const wxString& title, const wxSize& clientSize = wxDefaultSize,
                const std::function<void(Page*)>& beforeShow = {}) {
    frame = new wxFrame(nullptr, wxID_ANY, title);
    page = new Page(frame);
    if (beforeShow) beforeShow(page);
    if (clientSize != wxDefaultSize) frame->SetClientSize(clientSize);
    frame->Show();
    frame->Layout();
  }
  void TearDown() override {
    if (frame) frame->Destroy();
    wxTheApp->ProcessIdle();
  }

  wxFrame* frame = nullptr;
  Page* page = nullptr;
};

}  // namespace testsupport
