#include "viewer/about_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <utility>

#include "platform/contacts.h"
#include "platform/handlers.h"
#include "platform/look.h"
#include "platform/platform.h"

namespace marivond {

TAboutBox* AboutBox = nullptr;

namespace {

using platform::SansSerif;

// Set once the main window exists; a box with no main window stays where the
// window system puts it, and its red link does nothing.
QPointer<QWidget> main_window;
std::function<void()> open_terms;

// The desktop's mail program on a new message to `address`; an address that
// is not plain opens nothing.
void OpenMailTo(const QString& address) {
  const QUrl url = platform::MailToUrl(address);
  if (!url.isEmpty()) platform::ShellOpen(url);
}

}  // namespace

void TAboutBox::SetMainWindow(QWidget* window, std::function<void()> terms) {
  main_window = window;
  open_terms = std::move(terms);
}

TAboutBox::TAboutBox(QWidget* owner) : BuiltOnFirstShow(owner) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("Marivond"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(298, 271);
  platform::DrawLook(this);
  QPalette ground = palette();
  ground.setColor(QPalette::Window, QColor(119, 171, 202));
  setPalette(ground);
  setFont(SansSerif(11));
}

void TAboutBox::Build() {
  const platform::ContactAddresses contacts = platform::ReadContactAddresses();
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
  QPalette red = sLabel5->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  sLabel5->setPalette(red);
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
  // The words in the desktop's window text, not in the ink of the box's caption.
  for (QLabel* l : {sLabel1, sLabel2, sLabel3, sLabel4, sLabel6, static_cast<QLabel*>(sLabel7)}) {
    QPalette colours = l->palette();
    colours.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    l->setPalette(colours);
  }
  // The link follows the words on its line; a face wider than the one the
  // places were measured in would otherwise run them together.
  sLabel5->move(std::max(128, sLabel4->x() + sLabel4->width()), 96);

  sButton1 = new QPushButton(QStringLiteral("Ok"), this);
  sButton1->setObjectName(QStringLiteral("sButton1"));
  sButton1->setGeometry(88, 232, 129, 33);

  platform::Connect(sLabel5, &ClickLabel::clicked, this, &TAboutBox::sLabel5Click);
  platform::Connect(sWebLabel1, &ClickLabel::clicked, this, &TAboutBox::sWebLabel1Click);
  platform::Connect(sLabel7, &ClickLabel::clicked, this, &TAboutBox::sLabel7Click);
  platform::Connect(sButton1, &QPushButton::clicked, this, &TAboutBox::sButton1Click);
}

int TAboutBox::ShowModal() { return platform::ExecModal(*this); }

void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (main_window) move(main_window->frameGeometry().center() - rect().center());
}

// The terms page, as from the main window's menu; the box stays open.
void TAboutBox::sLabel5Click() {
  if (open_terms) open_terms();
}

void TAboutBox::sWebLabel1Click() { OpenMailTo(sWebLabel1->text()); }

void TAboutBox::sLabel7Click() { OpenMailTo(second_address_); }

void TAboutBox::sButton1Click() { accept(); }

}  // namespace marivond
