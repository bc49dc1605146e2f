// The program's fonts and skin.
#pragma once

namespace marivond::platform {

// Maps the Windows faces the windows name onto faces Linux has, and applies
// the winter style sheet to the whole application.
void InstallLook();

}  // namespace marivond::platform
