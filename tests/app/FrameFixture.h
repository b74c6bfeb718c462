// A main window built for one test and destroyed after it.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/grid.h>

#include "RibbonSupport.h"
#include "Stravik2Frame.h"
#include "pnlTemplateEditor.h"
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

  // The project's template "T" of one log track, open on the Template Editor.
  void OpenTemplateOfOneTrack() {
    Template plotTemplate;
    plotTemplate.SetName("T");
    plotTemplate.loaded = true;
    plotTemplate.tracks.push_back(Template::NewLogTrack());
    plotTemplate.nTrack = 1;
    frame->AddTemplate(plotTemplate);
    frame->templateEditor->SetSelection(0);
  }
  // An edit of the Template Editor's template: a track added with its button.
  void AddTrackOnTemplateEditor() {
    wxCommandEvent click(wxEVT_BUTTON);
    frame->templateEditor->OnAddTrack(click);
    ASSERT_TRUE(frame->templateEditor->IsModified());
  }

  Stravik2Frame* frame = nullptr;
};
