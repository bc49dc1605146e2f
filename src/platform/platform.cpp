#include "platform/platform.h"

#include "platform/look.h"
#include "platform/text.h"
#include "platform/widgets.h"
#include "reckoning/numbers.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QThread>
#include <QTranslator>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <limits>
#include <utility>

namespace marivond::platform {
namespace {

// Function-local statics exist from their first use, whatever order other statics are initialised
// in.
Hooks& CurrentHooks() {
  static Hooks hooks;
  return hooks;
}

QString& Title() {
  static QString title;
  return title;
}

void RunBox(const BoxRequest& request) {
  if (CurrentHooks().box) {
    CurrentHooks().box(request);
    return;
  }
  MakeBox(request)->exec();
}

QWidget* ActiveOwner() { return QApplication::activeWindow(); }

}  // namespace

std::unique_ptr<QMessageBox> MakeBox(const BoxRequest& request) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  if (request.kind == BoxKind::Error) icon = QMessageBox::Critical;
  if (request.kind == BoxKind::Information) icon = QMessageBox::Information;
  auto box = std::make_unique<QMessageBox>(icon, request.caption, QString(), QMessageBox::Ok, request.owner);
  // A box may quote what the user typed or pasted: never taken for markup.
  box->setTextFormat(Qt::PlainText);
  box->setText(request.text);
  DrawLook(box.get());
  return box;
}

void Abort() { throw SilentAbort(); }

// Kept for the boxes only: as the application's display name, Qt's X11
// backend would append it to every window's title.
void SetApplicationTitle(const QString& title) { Title() = title; }

QString ApplicationTitle() { return Title(); }

bool InstallQtTranslations(const QString& directory) {
  static QTranslator* installed = nullptr;
  // Once a load has succeeded, later calls return true without loading again, even when they name
  // another directory.
  if (installed != nullptr) return true;
  // The widgets' texts are all in Qt's base module.
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  // On a failed load the unique_ptr deletes the translator and nothing is recorded, so a later
  // call tries again.
  if (!translator->load(QStringLiteral("qtbase_ru"), directory)) return false;
  QCoreApplication::installTranslator(translator.get());
  installed = translator.release();
  return true;
}

bool InstallQtTranslations() { return InstallQtTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath)); }

void SetHooks(Hooks hooks) { CurrentHooks() = std::move(hooks); }

void ShowMessage(const QString& text) {
  RunBox({BoxKind::Message, ApplicationTitle(), text, ActiveOwner()});
}

void ShowErrorBox(const QString& text) {
  RunBox({BoxKind::Error, ApplicationTitle(), text, ActiveOwner()});
}

void ShowInformation(QWidget* owner, const QString& text, const QString& caption) {
  RunBox({BoxKind::Information, caption, text, owner});
}

int ExecModal(QDialog& dialog) {
  if (!CurrentHooks().modal) return dialog.exec();
  // The stand-in shows the window the same way, lets the test act, then closes
  // it if the test has not.
  dialog.setModal(true);
  dialog.show();
  CurrentHooks().modal(dialog);
  if (dialog.isVisible()) dialog.close();
  return dialog.result();
}

std::optional<FontChoice> ChooseFont(QWidget* parent, const FontChoice& initial) {
  if (CurrentHooks().choose_font) return CurrentHooks().choose_font(initial);
  FontColorDialog dialog(initial, parent);
  // A cancelled dialog gives nothing; the choice is read only after an accepted close.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) {
  if (CurrentHooks().choose_color) return CurrentHooks().choose_color(initial);
  const QColor color = QColorDialog::getColor(initial, parent);
  // getColor returns an invalid colour when the user cancels.
  if (!color.isValid()) return std::nullopt;
  return color;
}

std::int32_t StrToInt(const QString& text) {
  // The message quotes the text exactly as typed.
  if (const auto value = ParseWholeNumber(ToCp(text))) return *value;
  throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

void Beep() {
  if (CurrentHooks().beep) {
    CurrentHooks().beep();
    return;
  }
  QApplication::beep();
}

// Under a file-size limit the system would otherwise end the program midway
// through a report; ignored, the write fails as on a full disk.
void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

bool LockWorkingFolder() {
  // The descriptor stays open for the process's life, since closing it would release the lock.
  static int held = -1;
  int fd;
  do {
    // O_NOFOLLOW refuses a symbolic link and O_NONBLOCK keeps a FIFO from blocking the open.
    fd = ::open(kFolderLockFile, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  } while (fd < 0 && errno == EINTR);
  // A folder where the file cannot be opened counts as lockable, as the header promises.
  if (fd < 0) return true;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return true;
  }
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    // Only EWOULDBLOCK means another instance holds the lock; any other flock error counts as no
    // lock possible and returns true.
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return !busy;
  }
  if (held >= 0) ::close(held);
  held = fd;
  return true;
}

void Pause(int milliseconds) {
  if (CurrentHooks().pause) {
    CurrentHooks().pause(milliseconds);
    return;
  }
  // Pending paints and hides run first, but no clicks or keys are handled during the wait.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  QThread::msleep(static_cast<unsigned long>(milliseconds));
}

bool CtrlDown() {
  if (CurrentHooks().ctrl_down) return CurrentHooks().ctrl_down();
  // Asks the system for the keys held now, not the state recorded with the last event.
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

bool ShellOpen(const QUrl& target) {
  if (CurrentHooks().shell_open) return CurrentHooks().shell_open(target);
  return QDesktopServices::openUrl(target);
}

}  // namespace marivond::platform
