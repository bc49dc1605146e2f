// The program's fonts and skin.
#pragma once

#include <QString>

class QWidget;

namespace marivond::platform {

// Maps the Windows faces the windows name onto faces Linux has.
void InstallLook();

// Gives a window the winter skin, followed by rules of its own. The skin is set
// on each window rather than on the application: under an application-wide
// style sheet Qt stops passing a window's font on to its controls.
void ApplyLook(QWidget* window, const QString& own_rules = {});

}  // namespace marivond::platform
