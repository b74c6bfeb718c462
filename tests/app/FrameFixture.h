// A main window built for one test and destroyed after it.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/grid.h>

#include "RibbonSupport.h"
#include "Stravik2Frame.h"
#include "pnlZoneEditor.h"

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
  // The Zone Editor's grid as the user sees it: its page chosen in the
  // notebook, which brings a page that was hidden up to date.
  wxGrid* ShownZoneGrid() const {
    frame->notebook->SetSelection(frame->notebook->GetPageIndex(frame->zoneEditor));
    return frame->zoneEditor->GetGrid();
  }

  Stravik2Frame* frame = nullptr;
};
