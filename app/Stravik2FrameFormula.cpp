// The Advance Calculator command.
#include <wx/ribbon/buttonbar.h>

#include "FormulaCurve.h"
#include "FormulaFile.h"
#include "Stravik2Frame.h"
#include "dlgCalculator.h"
#include "dlgFindWellLog.h"
#include "pnlLogEditor.h"

void Stravik2Frame::OnRibbonCalculator(wxRibbonButtonBarEvent&) { RunCalculator(); }

void Stravik2Frame::RunCalculator() {
  dlgFindWellLog chooser(this);
  chooser.SetWells(&project.wells);
  if (chooser.ShowModal() != wxID_OK) return;
  const int wellPosition = chooser.GetWellIndex();
  const int logPosition = chooser.GetLogIndex();
  if (wellPosition < 0 || wellPosition >= static_cast<int>(project.wells.size()) ||
      !project.wells[wellPosition].IsValidLogIndex(logPosition))
    return;

  const wxString historyPath = FormulaHistoryPath();
  dlgCalculator calculator(this);
  calculator.LoadHistory(historyPath);
  calculator.SetLog(project.wells[wellPosition].logs[logPosition]);
  calculator.SetVariableName(
      DefaultFormulaCurveName(project.wells[wellPosition].logs[logPosition]));
  if (calculator.ShowModal() == wxID_OK) {
    LasLog& log = project.wells[wellPosition].logs[logPosition];
    // The Log Editor showing this log would otherwise go on without the new
    // curve until its table is filled again.
    if (AppendFormulaCurve(log, calculator.GetFormula(), calculator.GetVariableName()) &&
        logEditor && logEditor->GetLogId() == log.id)
      logEditor->GenerateLogTable(true, log);
  }
  // What the user wrote and deleted in the history is kept also when the
  // formula was refused.
  calculator.SaveHistory(historyPath);
}
