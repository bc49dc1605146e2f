// The program's start: what runs between the application object and its loop.
#pragma once

namespace marivond {

// Lets a write past the file-size limit fail, titles the application,
// installs Qt's Russian texts, the fonts and the skin, creates the four
// windows and shows the main window.
void StartUp();

}  // namespace marivond
