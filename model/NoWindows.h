// The last of the model's precompiled headers, so it comes before every line
// of a model source. The toolkit keeps its window headers in the folder of
// its base ones, so the include path cannot keep them from the model; these
// names stop the compile instead, at the window header that declares them or
// at their use. The model reaches the user through BasicUI.
#pragma once

#pragma GCC poison wxMessageBox wxMessageDialog wxRichMessageDialog wxGenericMessageDialog
#pragma GCC poison wxFileDialog wxDirDialog wxTextEntryDialog wxProgressDialog
#pragma GCC poison wxGenericProgressDialog wxBusyInfo wxDialog wxPanel
#pragma GCC poison wxTopLevelWindow wxControl
