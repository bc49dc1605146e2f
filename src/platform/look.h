// The program's fonts and skin.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace marivond::platform {

// Maps the Windows faces the windows name onto faces Linux has.
void InstallLook();

// Spares Qt its search for fallback faces, a large part of the start-up, when
// the font's face stands in for one whose substitute holds every letter the
// windows show (Monotype Corsiva's has no Cyrillic and keeps the search).
void SkipFallbackSearch(QFont& font);

// A face of the layout tables at a size in pixels (see SkipFallbackSearch).
QFont LayoutFace(const QString& family, int pixels, bool bold = false, bool italic = false);

// Gives a window the winter look drawn by the application's style itself, with
// no style sheet: a sheet costs every control it reaches memory and start-up
// time. Set before the window's controls are shown.
void DrawLook(QWidget* window);

// Gives a window the winter skin, followed by rules of its own. The skin is set
// on each window rather than on the application: under an application-wide
// style sheet Qt stops passing a window's font on to its controls.
void ApplyLook(QWidget* window, const QString& own_rules = {});

// For measuring what the look costs: called before InstallLook, every window
// keeps Qt's own style and gets no look of the program.
void LeaveLookToQt();

}  // namespace marivond::platform
