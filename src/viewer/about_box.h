// The about box: the program's name and version, the way to the terms page
// and two mail links.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QString>

#include "platform/contacts.h"

class QGroupBox;
class QPushButton;

namespace marivond {

// The contact addresses and the mail address check live in the platform
// layer; these names stay for the windows' code.
using platform::ContactAddresses;
using platform::IsPlainMailAddress;
using platform::kMailSubject;
using platform::ReadContactAddresses;

// A label that reports a left click; the link labels of the box.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// A link label that changes its look while the mouse is over it. It shows a
// setting, so its text is never taken for markup.
class WebLabel : public ClickLabel {
  Q_OBJECT
 public:
  WebLabel(const QString& text, QWidget* parent);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void Hover(bool over);
};

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* owner = nullptr);

  // The controls, made when the box is first shown (see Build).
  QGroupBox* sGroupBox1 = nullptr;
  QLabel *sLabel1 = nullptr, *sLabel2 = nullptr, *sLabel3 = nullptr, *sLabel4 = nullptr, *sLabel6 = nullptr;
  ClickLabel *sLabel5 = nullptr, *sLabel7 = nullptr;
  WebLabel* sWebLabel1 = nullptr;
  QPushButton* sButton1 = nullptr;

  // Shows the box modally, centred on the main window.
  int ShowModal();

  void setVisible(bool visible) override;

  void sLabel5Click();
  void sWebLabel1Click();
  void sLabel7Click();
  void sButton1Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Build();

  QString second_address_;
  bool dressed_ = false;
};

extern TAboutBox* AboutBox;

// Opens the desktop's mail program on a new message to `address` with the
// fixed subject: scheme "mailto", the address as the path, the subject as the
// one query item. An address that is not plain opens nothing.
void OpenMailTo(const QString& address);

}  // namespace marivond
