// A main window built for one test and destroyed after it.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>

#include "RibbonSupport.h"
#include "Stravik2Frame.h"

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override { frame = new Stravik2Frame(nullptr); }
  void TearDown() override {
    if (!IsClosing()) frame->Destroy();
    // Deletes the window now; no event loop runs in the tests.
    wxTheApp->ProcessIdle();
  }
  // True once the window has asked to be destroyed.
  bool IsClosing() const { return wxTheApp->IsScheduledForDestruction(frame); }

  Stravik2Frame* frame = nullptr;
};
