// The program's fonts and skin.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace marivond::platform {

// Maps the faces the windows name onto faces Linux has, and sets the
// application style that draws the winter look.
void InstallLook();

// Spares Qt its search for fallback faces, a large part of the start-up, when
// the font's face stands in for one whose substitute holds every letter the
// windows show (Monotype Corsiva's has no Cyrillic and keeps the search).
void SkipFallbackSearch(QFont& font);

// A face a window names, at a size in pixels (see SkipFallbackSearch).
QFont WindowFace(const QString& family, int pixels, bool bold = false, bool italic = false);

// Gives a window, with its dialogs and popups, the winter look drawn by the
// application's style itself. No style sheet is used anywhere: a sheet costs
// every control it reaches memory and time at its first showing. Set before
// the window's controls are shown.
void DrawLook(QWidget* window);

// What a control is for, where its type alone does not tell the style.
enum class Role {
  kPanel,        // a caption over a column of fields, raised
  kBevel,        // a column's raised edge
  kStatusLine,   // a field painted in its palette's base colour, which tells how a request went
  kSquare,       // a frame that holds the Pythagoras square; its labels take its ink
  kDragBar,      // a caption bar that moves its window, white caption
  kQuestionBar,  // a caption bar over the test's questions, yellow caption
  kNote,         // today's dream note
  kPage,         // a page of the socionics window
  kDeepPage,     // a page of bright green answers, on deep blue
  kHolder,       // a group box that only holds its controls: no frame, no ground
  kSwatch,       // a button that shows its palette's button colour
};
void SetRole(QWidget* widget, Role role);

// For measuring what the look costs: called before InstallLook, every window
// keeps Qt's own style and gets no look of the program.
void LeaveLookToQt();

}  // namespace marivond::platform
