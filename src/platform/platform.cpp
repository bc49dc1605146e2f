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
#include <QMessageBox>
#include <QThread>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <limits>
#include <utility>

namespace marivond::platform {
namespace {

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
  auto box = std::make_unique<QMessageBox>(icon, request.caption, request.text, QMessageBox::Ok, request.owner);
  DrawLook(box.get());
  return box;
}

void Abort() { throw SilentAbort(); }

// Kept for the boxes only: as the application's display name, Qt's X11
// backend would append it to every window's title.
void SetApplicationTitle(const QString& title) { Title() = title; }

QString ApplicationTitle() { return Title(); }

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
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) {
  if (CurrentHooks().choose_color) return CurrentHooks().choose_color(initial);
  const QColor color = QColorDialog::getColor(initial, parent);
  if (!color.isValid()) return std::nullopt;
  return color;
}

std::int32_t StrToInt(const QString& text) {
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

// unlink, not remove: a folder of that name is no work file.
void DeleteWorkFile(const char* name) { ::unlink(name); }

// Under a file-size limit the system would otherwise end the program midway
// through a report; ignored, the write fails as on a full disk.
void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

void Pause(int milliseconds) {
  if (CurrentHooks().pause) {
    CurrentHooks().pause(milliseconds);
    return;
  }
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  QThread::msleep(static_cast<unsigned long>(milliseconds));
}

bool CtrlDown() {
  if (CurrentHooks().ctrl_down) return CurrentHooks().ctrl_down();
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

bool ShellOpen(const QUrl& target) {
  if (CurrentHooks().shell_open) return CurrentHooks().shell_open(target);
  return QDesktopServices::openUrl(target);
}

}  // namespace marivond::platform
