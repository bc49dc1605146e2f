// The program's windows, created once and kept for the whole run.
#pragma once

namespace marivond {

// Creates the windows in their order: the main window (its creation fills it
// from today's date), the about box, the report viewer, the socionics window.
// Only the main window is shown afterwards, by the caller; the other three
// make their controls when they are first needed.
void CreateForms();

// Frees the windows again (the application's end; tests between cases).
void FreeForms();

}  // namespace marivond
