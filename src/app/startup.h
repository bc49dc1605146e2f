// The program's start: what runs between the application object and its loop.
#pragma once

namespace marivond {

// Titles the application, installs the fonts and the skin, creates the four
// windows and shows the main window.
void StartUp();

}  // namespace marivond
