#include "pnlTemplateEditor.h"

#include "Project.h"

pnlTemplateEditor::pnlTemplateEditor(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL) {
  Reset();
}

void pnlTemplateEditor::RefreshLists(Project* newProject) {
  project = newProject;
  // Keep the current template by id; its position may have moved.
  templateIndex = project ? project->FindTemplateById(templateId) : -1;
  if (templateIndex < 0) templateId = -1;
}

void pnlTemplateEditor::Reset() {
  templateIndex = -1;
  templateId = -1;
  modified = false;
}

void pnlTemplateEditor::SetSelection(int index) {
  if (!project || index < 0 || index >= static_cast<int>(project->templates.size())) return;
  templateIndex = index;
  templateId = project->templates[index].id;
  project->templateEditorTemplate = index;
  modified = false;
}

void pnlTemplateEditor::SaveTemplate() { modified = false; }
