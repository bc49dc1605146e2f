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
  // Two instances in one folder would write and delete each other's work
  // files; the second one ends before its main window clears them.
  if (!platform::LockWorkingFolder()) {
    platform::ShowMessage(
        QStringLiteral("Marivond уже запущен в этой папке. Закройте его или запустите программу из другой папки."));
    platform::Abort();
  }
  CreateForms();
  Form111->show();
}

}  // namespace marivond
