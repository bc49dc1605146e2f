#include "app/startup.h"

#include "app/forms.h"
#include "app/main_window.h"
#include "platform/look.h"
#include "platform/platform.h"

namespace marivond {

void StartUp() {
  platform::IgnoreFileSizeSignal();
  platform::SetApplicationTitle(QStringLiteral("Marivond v 2.0"));
  platform::InstallQtTranslations();
  platform::InstallLook();
  CreateForms();
  Form111->show();
}

}  // namespace marivond
