#include "viewer/about_box.h"

#include <algorithm>

#include <QDir>
#include <QEnterEvent>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>

#include "app/main_window.h"
#include "platform/look.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

namespace marivond {

TAboutBox* AboutBox = nullptr;

namespace {

QFont SansSerif(int pixels) { return platform::LayoutFace(QStringLiteral("MS Sans Serif"), pixels); }

}  // namespace

void OpenMailTo(const QString& address) {
  if (!IsPlainMailAddress(address)) return;
  platform::ShellOpen(platform::MailToUrl(address));
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

// Sized once, to hold the text in either look: a size that followed the look
// would move the label's edge under a resting mouse and flip the look at every
// step of it.
WebLabel::WebLabel(const QString& text, QWidget* parent) : ClickLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  QSize size;
  for (bool over : {true, false}) {
    Hover(over);
    size = size.expandedTo(sizeHint());
  }
  resize(size);
}

void WebLabel::enterEvent(QEnterEvent* event) {
  ClickLabel::enterEvent(event);
  Hover(true);
}

void WebLabel::leaveEvent(QEvent* event) {
  ClickLabel::leaveEvent(event);
  Hover(false);
}

// Blue and underlined at rest; plain window text while the mouse is over it.
void WebLabel::Hover(bool over) {
  QFont font = SansSerif(over ? 11 : 13);
  font.setUnderline(!over);
  setFont(font);
  setStyleSheet(over ? QStringLiteral("color: palette(window-text);") : QStringLiteral("color: blue;"));
}

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("Marivond"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(298, 271);
  setFont(SansSerif(11));
}

// The controls are made at the first showing, so that the start-up does not
// pay for a box the user may never open.
void TAboutBox::Build() {
  const ContactAddresses contacts = ReadContactAddresses();
  second_address_ = contacts.second;

  sGroupBox1 = new QGroupBox(QStringLiteral("About Marivond v 2.0.0.0"), this);
  sGroupBox1->setObjectName(QStringLiteral("sGroupBox1"));
  sGroupBox1->setGeometry(16, 16, 265, 209);

  auto label = [this](const char* name, const QString& text, int x, int y) {
    auto* l = new QLabel(text, sGroupBox1);
    l->setObjectName(QString::fromLatin1(name));
    l->move(x, y);
    return l;
  };
  sLabel1 = label("sLabel1", QStringLiteral("Marivond"), 8, 22);
  QFont title = SansSerif(20);
  title.setBold(true);
  sLabel1->setFont(title);
  sLabel1->adjustSize();
  sLabel2 = label("sLabel2", QStringLiteral("Версия 2.0.0.0"), 8, 52);
  sLabel3 = label("sLabel3", QStringLiteral("Гороскопы, имена, сны, соционика"), 8, 70);
  sLabel4 = label("sLabel4", QStringLiteral("Подробности в файле "), 8, 96);

  sLabel5 = new ClickLabel(QStringLiteral("Лицензии !!!"), sGroupBox1);
  sLabel5->setObjectName(QStringLiteral("sLabel5"));
  sLabel5->setCursor(Qt::PointingHandCursor);
  sLabel5->move(128, 96);

  sWebLabel1 = new WebLabel(contacts.author, sGroupBox1);
  sWebLabel1->setObjectName(QStringLiteral("sWebLabel1"));
  sWebLabel1->move(8, 112);

  sLabel6 = label("sLabel6", QStringLiteral("Нашли ошибку или есть пожелание?"), 8, 172);

  sLabel7 = new ClickLabel(QStringLiteral("Сообщите нам"), sGroupBox1);
  sLabel7->setObjectName(QStringLiteral("sLabel7"));
  QFont underlined = font();
  underlined.setUnderline(true);
  sLabel7->setFont(underlined);
  sLabel7->setCursor(Qt::PointingHandCursor);
  sLabel7->move(8, 192);

  for (QLabel* l : {sLabel2, sLabel3, sLabel4, static_cast<QLabel*>(sLabel5), sLabel6,
                    static_cast<QLabel*>(sLabel7)})
    l->adjustSize();
  // The link follows the words on its line; a substitute face wider than
  // the design's would otherwise run them together.
  sLabel5->move(std::max(128, sLabel4->x() + sLabel4->width()), 96);

  sButton1 = new QPushButton(QStringLiteral("Ok"), this);
  sButton1->setObjectName(QStringLiteral("sButton1"));
  sButton1->setGeometry(88, 232, 129, 33);

  connect(sLabel5, &ClickLabel::clicked, this, [this] { platform::Guard([this] { sLabel5Click(); }); });
  connect(sWebLabel1, &ClickLabel::clicked, this, [this] { platform::Guard([this] { sWebLabel1Click(); }); });
  connect(sLabel7, &ClickLabel::clicked, this, [this] { platform::Guard([this] { sLabel7Click(); }); });
  connect(sButton1, &QPushButton::clicked, this, [this] { platform::Guard([this] { sButton1Click(); }); });
}

// The skin goes on when the box is first shown, once every control is in
// place (see ApplyLook); a box that is never opened costs the start-up nothing.
void TAboutBox::setVisible(bool visible) {
  if (visible && !dressed_) {
    dressed_ = true;
    Build();
    platform::ApplyLook(this, QStringLiteral("QDialog#AboutBox { background: rgb(119, 171, 202); }"
                                             "QLabel#sLabel5 { color: red; }"));
  }
  QDialog::setVisible(visible);
}

int TAboutBox::ShowModal() { return platform::ExecModal(*this); }

void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (Form111 != nullptr) move(Form111->frameGeometry().center() - rect().center());
}

// The terms page, as from the main window's menu; the box stays open.
void TAboutBox::sLabel5Click() {
  if (Form111 != nullptr) Form111->N3Click();
}

void TAboutBox::sWebLabel1Click() { OpenMailTo(sWebLabel1->text()); }

void TAboutBox::sLabel7Click() { OpenMailTo(second_address_); }

void TAboutBox::sButton1Click() { accept(); }

}  // namespace marivond
