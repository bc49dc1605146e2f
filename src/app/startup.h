// The program's start: what runs between the application object and its loop.
#pragma once

namespace marivond {

// Lets a write past the file-size limit fail, titles the application,
// installs Qt's Russian texts, the fonts and the skin, holds the working
// folder, creates the four windows and shows the main window. When another
// instance holds the folder it says so in a box and ends with a silent abort.
void StartUp();

}  // namespace marivond
