// What a user typed into a grid cell reaches the grid's table before anything
// reads it. GTK ends a cell's edit on a click elsewhere only once the event
// loop is idle, so a quick click on OK, or on a ribbon button that takes no
// focus, would read the table without the typed text.
#pragma once

class wxWindow;

// Ends the edit of every grid in the window and below it (not in other
// top-level windows), storing what was typed as Return would.
void CommitCellEdits(wxWindow* window);
