// The help page, the terms page and the about box of the main window.
#include <QDir>
#include <QLineEdit>
#include <QUrl>

#include "app/forms.h"
#include "app/main_window.h"
#include "platform/contacts.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "pages/pages.h"
#include "report/work_files.h"

namespace marivond {
namespace {

// The desktop's default program for the page; whether it opened is not looked
// at. Only a page the request has just written opens: anything else of that
// name (a planted link, an older copy) or a working folder that is gone opens
// nothing.
void OpenPage(int written, const char* file_name) {
  if (written != 1) return;
  platform::ShellOpen(QUrl::fromLocalFile(QDir::current().absoluteFilePath(QString::fromUtf8(file_name))));
}

}  // namespace

void TForm111::Help1Click() {
  const int written = WriteHelpDocument();
  Edit7->setText(QStringLiteral("OK читаем Help!!!"));
  OpenPage(written, kHelpFile.name);
}

void TForm111::N3Click() {
  const int written = WriteTermsDocument(platform::ToCp(platform::ReadContactAddresses().terms));
  Edit7->setText(QStringLiteral("Прочитайте файл Лицензии!!!"));
  SetStatusColor(QColor(255, 0, 0));
  OpenPage(written, kTermsFile.name);
}

void TForm111::Marivond1Click() {
  ShowAboutBox();
}

}  // namespace marivond
