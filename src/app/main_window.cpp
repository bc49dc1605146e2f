#include "app/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QAbstractListModel>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWindow>

#include <string>
#include <utility>
#include <vector>

#include "app/forms.h"
#include "books/dream_book.h"
#include "books/name_book.h"
#include "content_tables.h"
#include "platform/controls.h"
#include "platform/handlers.h"
#include "platform/look.h"
#include "platform/platform.h"
#include "platform/widgets.h"
#include "platform/text.h"
#include "report/work_files.h"

namespace marivond {

TForm111* Form111 = nullptr;

namespace {

using platform::WindowFace;

QFont Narrow(int pixels, bool bold) { return WindowFace(QStringLiteral("Arial Narrow"), pixels, bold); }

// The desktop's own font, set outright so that the window's font is not
// handed down to the menu.
QFont DesktopFont() {
  const QFont desktop = QApplication::font();
  QFont font(desktop.family());
  font.setPointSizeF(desktop.pointSizeF());
  font.setWeight(desktop.weight());
  font.setItalic(desktop.italic());
  return font;
}

QLabel* Panel(QWidget* parent, const char* name, const QString& caption, QRect place, const QFont& font) {
  auto* panel = new QLabel(caption, parent);
  panel->setObjectName(QString::fromLatin1(name));
  platform::SetRole(panel, platform::Role::kPanel);
  panel->setAlignment(Qt::AlignCenter);
  panel->setGeometry(place);
  panel->setFont(font);
  return panel;
}

QLineEdit* Edit(QWidget* parent, const char* name, QRect place, const QFont& font) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(place);
  edit->setFont(font);
  return edit;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, QRect place, const QFont& font) {
  auto* button = new platform::WrapButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  button->setFont(font);
  return button;
}

// The character a key press types: 8 for Backspace, 13 for Enter, 0 for a key
// that types none, and -1 for Tab, which the window handles first.
int CharOf(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return -1;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Delete:
      return 0;
    default:
      return event->text().isEmpty() ? 0 : event->text().at(0).unicode();
  }
}

QString DreamDayText(int day) {
  return platform::FromCp(content::Find(content::dream_days, std::to_string(day)).value_or(""));
}

// The keys of a book for its list, every item 20 pixels high. A key becomes
// text only when the list shows or searches it: the 1,450 keys of the two
// books stay in the core's own bytes until then.
class BookListModel : public QAbstractListModel {
 public:
  BookListModel(std::vector<std::string_view> keys, QObject* parent)
      : QAbstractListModel(parent), keys_(std::move(keys)) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(keys_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::SizeHintRole) return QSize(0, 20);
    if (role == Qt::DisplayRole || role == Qt::EditRole)
      return platform::FromCp(keys_[static_cast<std::size_t>(index.row())]);
    return {};
  }

 private:
  std::vector<std::string_view> keys_;
};

// Whether `font` bold is drawn heavier than the same font regular. A face
// with no bold of its own (the stand-in for Monotype Corsiva) may get no
// synthetic bold from the font engine either.
bool DrawsBold(const QFont& font) {
  static QHash<QString, bool> known;
  const QString key = font.key();
  if (const auto found = known.constFind(key); found != known.constEnd()) return *found;
  const auto ink = [&font](bool bold) {
    QFont weighted = font;
    weighted.setBold(bold);
    QImage image(96, 48, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(weighted);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Жж"));
    painter.end();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += qGray(image.pixel(x, y)) < 128;
    return count;
  };
  return known[key] = ink(true) > ink(false);
}

// A tick box whose bold caption is drawn bold in any face: where the face has
// no bold, the caption is drawn once more a pixel to the right, so that it
// still stands out from the plain captions beside it.
class BoldTickBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QCheckBox::paintEvent(event);
    if (!font().bold() || DrawsBold(font())) return;
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus;  // the focus marks are drawn once
    painter.setClipRect(style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this));
    painter.translate(1, 0);
    painter.drawControl(QStyle::CE_CheckBox, option);
  }
};

// A list typed into: opened, it shows the key the field holds (one the
// completion filled in as well) as its current item, not the last one chosen.
class TypedList : public QComboBox {
 public:
  using QComboBox::QComboBox;

  void showPopup() override {
    const int row = findText(currentText());
    if (row >= 0 && row != currentIndex()) setCurrentIndex(row);
    QComboBox::showPopup();
  }
};

// A book's list: typed into, never growing, holding the book's keys.
QComboBox* BookList(QWidget* parent, const char* name, QRect place, std::vector<std::string_view> keys) {
  auto* list = new TypedList(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setGeometry(place);
  // The list has its place; measuring every key for a size it never takes
  // would cost the start-up dearly.
  list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  platform::SetUpKeyList(list);
  list->setModel(new BookListModel(std::move(keys), list));
  list->setCurrentIndex(-1);
  return list;
}

}  // namespace

TForm111::TForm111(QWidget* owner) : QMainWindow(owner) {
  setObjectName(QStringLiteral("Form111"));
  platform::DrawLook(this);
  setWindowTitle(QStringLiteral("Marivond v 2.0.0.0"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(Narrow(16, true));

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(872, 369);
  client->setAutoFillBackground(true);
  QPalette ground = client->palette();
  ground.setColor(QPalette::Window, QColor(44, 114, 177));
  client->setPalette(ground);
  setCentralWidget(client);

  // The bevels first, so that they lie under the controls of their columns.
  sBevel3 = platform::Bevel(client, QStringLiteral("sBevel3"), QRect(0, 0, 418, 378));
  sBevel2 = platform::Bevel(client, QStringLiteral("sBevel2"), QRect(424, 0, 225, 378));
  sBevel1 = platform::Bevel(client, QStringLiteral("sBevel1"), QRect(648, 0, 225, 378));

  BuildLeftColumn(client);
  BuildMiddleColumn(client);
  BuildRightColumn(client);
  BuildMenu();
  SetTabOrder();
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  for (QLineEdit* field : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, sEdit1, sEdit2, sEdit3, sEdit4, sEdit5,
                           sEdit6, sEdit7, sEdit8, sEdit9})
    field->installEventFilter(this);
  client->installEventFilter(this);

  FormCreate();
}

void TForm111::BuildLeftColumn(QWidget* client) {
  Image1 = new QLabel(client);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(0, 0, 417, 25);
  Image1->setPixmap(platform::LoadPng(QStringLiteral(":/marivond/banner.png")));

  const QFont heading = Narrow(13, true);
  sPanel1 = Panel(client, "sPanel1", QStringLiteral("Год рождения"), QRect(0, 24, 137, 41), heading);
  sPanel2 = Panel(client, "sPanel2", QStringLiteral("Месяц  рождения"), QRect(136, 24, 137, 41), heading);
  sPanel3 = Panel(client, "sPanel3", QStringLiteral("День рождения"), QRect(272, 24, 145, 41), heading);
  const QFont field = Narrow(13, true);
  Edit1 = Edit(client, "Edit1", QRect(0, 64, 137, 24), field);
  Edit2 = Edit(client, "Edit2", QRect(136, 64, 137, 24), field);
  Edit3 = Edit(client, "Edit3", QRect(272, 64, 145, 24), field);
  const QFont big = Narrow(19, true);
  sPanel4 = Panel(client, "sPanel4", QStringLiteral("Год текущий"), QRect(0, 88, 137, 41), big);
  sPanel5 = Panel(client, "sPanel5", QStringLiteral("Месяц "), QRect(136, 88, 137, 41), big);
  sPanel6 = Panel(client, "sPanel6", QStringLiteral("День"), QRect(272, 88, 145, 41), big);
  Edit4 = Edit(client, "Edit4", QRect(0, 128, 137, 24), field);
  Edit5 = Edit(client, "Edit5", QRect(136, 128, 137, 24), field);
  Edit6 = Edit(client, "Edit6", QRect(272, 128, 145, 24), field);
  Edit7 = Edit(client, "Edit7", QRect(0, 152, 417, 24), field);
  platform::SetRole(Edit7, platform::Role::kStatusLine);

  const QFont corsiva = WindowFace(QStringLiteral("Monotype Corsiva"), 16, true, true);
  auto box = [&](const char* name, const QString& caption, QRect place) {
    auto* check = new BoldTickBox(caption, client);
    check->setObjectName(QString::fromLatin1(name));
    check->setGeometry(place);
    check->setFont(corsiva);
    QPalette orange = check->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      orange.setColor(role, QColor(242, 121, 0));
    check->setPalette(orange);
    return check;
  };
  sCheckBox1 = box("sCheckBox1", QStringLiteral("Китайский гороскоп"), QRect(0, 176, 265, 24));
  sCheckBox2 = box("sCheckBox2", QStringLiteral("Японский гороскоп"), QRect(0, 200, 265, 24));
  sCheckBox3 = box("sCheckBox3", QStringLiteral("Мифологический гороскоп"), QRect(0, 224, 265, 24));
  sCheckBox4 = box("sCheckBox4", QStringLiteral("Цветочный гороскоп"), QRect(0, 248, 265, 24));
  sCheckBox5 = box("sCheckBox5", QStringLiteral("Гороскоп Друидов"), QRect(0, 272, 265, 24));
  sCheckBox6 = box("sCheckBox6", QStringLiteral("Зороастрийский гороскоп"), QRect(0, 296, 265, 24));
  sCheckBox7 = box("sCheckBox7", QStringLiteral("Зодиакальный гороскоп"), QRect(0, 320, 265, 24));
  sCheckBox8 = box("sCheckBox8", QStringLiteral("Текущий уровень биоритмов"), QRect(0, 344, 231, 24));

  const QFont small = Narrow(13, false);
  sButton6 = Button(client, "sButton6", QStringLiteral("Просмотр плохих дней года"), QRect(296, 176, 113, 41), small);
  sButton5 = Button(client, "sButton5", QStringLiteral("Просмотр лучших дней года"), QRect(296, 224, 113, 41), small);
  sButton1 = Button(client, "sButton1", QStringLiteral("Просмор гороскопов"), QRect(272, 316, 145, 49),
                    Narrow(21, true));
  platform::Connect(sButton1, &QPushButton::clicked, this, &TForm111::sButton1Click);
  platform::Connect(sButton5, &QPushButton::clicked, this, &TForm111::sButton5Click);
  platform::Connect(sButton6, &QPushButton::clicked, this, &TForm111::sButton6Click);
}

void TForm111::BuildMiddleColumn(QWidget* client) {
  const QFont heading = Narrow(21, true);
  const QFont small = Narrow(13, false);
  sPanel9 = Panel(client, "sPanel9", QStringLiteral("Толкование Имени"), QRect(432, 8, 209, 41), heading);
  sComboBox1 = BookList(client, "sComboBox1", QRect(432, 48, 209, 26), NameKeysSorted());
  sButton3 = Button(client, "sButton3", QStringLiteral("Показать толкование имени"), QRect(464, 76, 177, 29), small);

  sPanel8 = Panel(client, "sPanel8", QStringLiteral("Толкование Снов"), QRect(432, 112, 209, 41), heading);
  sComboBox2 = BookList(client, "sComboBox2", QRect(432, 152, 209, 26), DreamKeys());
  sButton4 = Button(client, "sButton4", QStringLiteral("Показать толкование сна"), QRect(464, 180, 177, 29), small);

  sGroupBox1 = new QGroupBox(QStringLiteral("Сегодня"), client);
  sGroupBox1->setObjectName(QStringLiteral("sGroupBox1"));
  sGroupBox1->setGeometry(432, 228, 209, 137);
  sGroupBox1->setFont(Narrow(16, true));
  sLabel1 = new QLabel(sGroupBox1);
  sLabel1->setObjectName(QStringLiteral("sLabel1"));
  platform::SetRole(sLabel1, platform::Role::kNote);
  sLabel1->setGeometry(8, 24, 193, 107);
  sLabel1->setWordWrap(true);
  sLabel1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  sLabel1->setFont(WindowFace(QStringLiteral("Courier New"), 13, true, true));

  platform::Connect(sButton3, &QPushButton::clicked, this, &TForm111::sButton3Click);
  platform::Connect(sButton4, &QPushButton::clicked, this, &TForm111::sButton4Click);
}

void TForm111::BuildRightColumn(QWidget* client) {
  sTabControl1 = new QFrame(client);
  sTabControl1->setObjectName(QStringLiteral("sTabControl1"));
  platform::SetRole(sTabControl1, platform::Role::kSquare);
  sTabControl1->setGeometry(656, 6, 209, 201);
  sTabControl1->setFocusPolicy(Qt::StrongFocus);

  sDragBar1 = new DragBar(QStringLiteral(" Квадрат Пифагора"), sTabControl1);
  sDragBar1->setObjectName(QStringLiteral("sDragBar1"));
  platform::SetRole(sDragBar1, platform::Role::kDragBar);
  sDragBar1->setGeometry(4, 6, 201, 20);
  sDragBar1->setFont(platform::SansSerif(11, true));
  sDragBar1->setCursor(Qt::PointingHandCursor);

  QLabel** labels[9] = {&sLabel2, &sLabel3, &sLabel4, &sLabel5, &sLabel6, &sLabel7, &sLabel8, &sLabel9, &sLabel10};
  QLineEdit** cells[9] = {&sEdit1, &sEdit2, &sEdit3, &sEdit4, &sEdit5, &sEdit6, &sEdit7, &sEdit8, &sEdit9};
  for (int i = 0; i < 9; ++i) {
    const int x = 56 * (i / 3);  // columns of digits 1-3, 4-6, 7-9
    const int y = 48 + 48 * (i % 3);
    QLabel* label = new QLabel(QString::number(i + 1), sTabControl1);
    label->setObjectName(QStringLiteral("sLabel%1").arg(i + 2));
    label->setGeometry(24 + x, y, 8, 20);
    *labels[i] = label;
    QLineEdit* cell = new QLineEdit(sTabControl1);
    cell->setObjectName(QStringLiteral("sEdit%1").arg(i + 1));
    cell->setGeometry(32 + x, y, 38, 28);
    *cells[i] = cell;
  }

  sButton9 = Button(client, "sButton9", QStringLiteral("Толкование"), QRect(776, 216, 89, 41), Narrow(13, true));
  sButton10 = Button(client, "sButton10", QStringLiteral("Выход"), QRect(788, 340, 75, 25), Narrow(13, true));
  platform::Connect(sButton9, &QPushButton::clicked, this, &TForm111::sButton9Click);
  platform::Connect(sButton10, &QPushButton::clicked, this, &TForm111::sButton10Click);
}

void TForm111::BuildMenu() {
  for (const char* picture : {"menu_about", "menu_help", "menu_licence", "menu_socionics"})
    ImageList1 << QIcon(platform::LoadPng(QStringLiteral(":/marivond/%1.png").arg(QLatin1String(picture))));
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  MainMenu1->setFont(DesktopFont());
  N1 = MainMenu1->addMenu(QStringLiteral("File"));
  N3 = N1->addAction(ImageList1[2], QStringLiteral("Лицензия."));
  N2 = MainMenu1->addMenu(QStringLiteral("Тесты"));
  N4 = N2->addAction(ImageList1[3], QStringLiteral("Соционика"));
  about1 = MainMenu1->addMenu(QStringLiteral("О программе..."));
  Marivond1 = about1->addAction(ImageList1[0], QStringLiteral("Об Marivond....."));
  Help1 = about1->addAction(ImageList1[1], QStringLiteral("Help "));
  Help1->setShortcut(QKeySequence(Qt::Key_F1));
  for (QMenu* menu : {N1, N2, about1}) menu->setFont(DesktopFont());

  platform::Connect(N3, &QAction::triggered, this, &TForm111::N3Click);
  platform::Connect(N4, &QAction::triggered, this, &TForm111::N4Click);
  platform::Connect(Marivond1, &QAction::triggered, this, &TForm111::Marivond1Click);
  platform::Connect(Help1, &QAction::triggered, this, &TForm111::Help1Click);
}

void TForm111::SetTabOrder() {
  const QList<QWidget*> order = {sCheckBox1, sCheckBox2, sCheckBox3, sCheckBox4, sCheckBox5, sCheckBox6,
                                 sCheckBox7, sButton1,   Edit7,      Edit1,      Edit2,      Edit3,
                                 Edit4,      Edit5,      Edit6,      sCheckBox8, sComboBox1, sComboBox2,
                                 sButton3,   sButton4,   sButton5,   sButton6,   sTabControl1, sEdit1,
                                 sEdit2,     sEdit3,     sEdit4,     sEdit5,     sEdit6,     sEdit7,
                                 sEdit8,     sEdit9,     sButton9,   sButton10};
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

QLineEdit* TForm111::Cell(int digit) const {
  QLineEdit* const cells[9] = {sEdit1, sEdit2, sEdit3, sEdit4, sEdit5, sEdit6, sEdit7, sEdit8, sEdit9};
  return digit >= 1 && digit <= 9 ? cells[digit - 1] : nullptr;
}

void TForm111::FormCreate() {
  platform::SetApplicationTitle(QStringLiteral("Marivond v 2.0"));
  DeleteWorkFiles(kDeletedAtStart);
  Edit7->setText(QStringLiteral("Торопитесь жить ребята, время не ждет...."));
  const LocalDateTime today = platform::LocalNow();
  Edit4->setText(QString::number(today.year));
  Edit5->setText(QString::number(today.month));
  Edit6->setText(QString::number(today.day));
  sLabel1->setText(DreamDayText(today.day));
}

void TForm111::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (QWindow* handle = windowHandle()) {
    handle->removeEventFilter(this);
    handle->installEventFilter(this);
  }
  if (!event->spontaneous()) {
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    FormPaint();
  }
}

// The birth-year field takes the focus whenever the window's surface is
// painted anew: when the window system exposes it (shown, restored, or
// uncovered by another window) and at the repaint after a modal window over it
// has closed.
void TForm111::FormPaint() { Edit1->setFocus(); }

bool TForm111::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose) {
    if (windowHandle()->isExposed()) FormPaint();
    return false;
  }
  // A modal window has closed over this one: the repaint that follows gives
  // the focus back to Edit1. Other repaints (typing, a caret) leave it alone.
  if (watched == windowHandle() && event->type() == QEvent::WindowUnblocked) {
    refocus_on_paint_ = true;
    centralWidget()->update();
    return false;
  }
  if (watched == centralWidget() && event->type() == QEvent::Paint) {
    if (refocus_on_paint_) {
      refocus_on_paint_ = false;
      FormPaint();
    }
    return false;
  }
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (!field) return QMainWindow::eventFilter(watched, event);
  const bool date_field = field == Edit1 || field == Edit2 || field == Edit3 || field == Edit4 || field == Edit5 ||
                          field == Edit6;
  if (event->type() == QEvent::KeyPress) {
    bool eaten = false;
    auto* key = static_cast<QKeyEvent*>(event);
    platform::Guard([&] { eaten = date_field ? DateFieldKey(field, key) : RefuseTypedCharacter(field, key); });
    return eaten;
  }
  if (event->type() == QEvent::InputMethod) {
    // Text composed by an input method is held to the same rules as typed keys.
    const QString text = static_cast<QInputMethodEvent*>(event)->commitString();
    if (text.isEmpty()) return false;
    if (!date_field) return true;
    for (QChar c : text)
      if (c < u'0' || c > u'9') return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// Edit1 .. Edit6: digits, Backspace and Enter pass, every other character is
// cancelled (with a beep in the month field), and keys that type nothing
// (arrows, Home, End, Delete, Shift+Insert) are cancelled outright.
bool TForm111::DateFieldKey(QLineEdit* field, QKeyEvent* event) {
  const int c = CharOf(event);
  if (c == -1) return false;
  if ((c >= '0' && c <= '9') || c == 8) return false;
  if (c == 13) {
    focusNextChild();
    return true;
  }
  if (c != 0 && field == Edit2) platform::Beep();
  return true;
}

// Edit7 and the square's cells take no typed character; keys that type none
// (Delete, the arrows) still work.
bool TForm111::RefuseTypedCharacter(QLineEdit*, QKeyEvent* event) { return CharOf(event) > 0; }

void TForm111::closeEvent(QCloseEvent* event) {
  platform::Guard([this] { FormClose(); });
  event->accept();
  QCoreApplication::exit(0);
}

void TForm111::FormClose() {
  hide();
  platform::Pause(1000);
  DeleteWorkFiles(kDeletedAtExit);
}

// The status line's ground: the style paints Edit7 in its palette's base colour.
void TForm111::SetStatusColor(const QColor& color) {
  QPalette colours = Edit7->palette();
  colours.setColor(QPalette::Base, color);
  Edit7->setPalette(colours);
}

void TForm111::sButton10Click() { close(); }

void TForm111::N4Click() {
  platform::ShowInformation(this, QStringLiteral(" Отвечайте честно на вопросы \nТест действительно достойный!!!"),
                            QStringLiteral("Информация!!!"));
  ShowSocionicsWindow();
}

namespace {

// The list's text with its first character upper-cased in the system locale;
// an empty text is refused before any book is asked.
std::string BookKey(const QComboBox* list) {
  QString key = list->currentText();
  if (key.isEmpty()) {
    platform::ShowMessage(QStringLiteral("Необходимо выбрать слово!!!"));
    platform::Abort();
  }
  key[0] = QLocale::system().toUpper(key).at(0);
  return platform::ToCp(key);
}

}  // namespace

void TForm111::sButton3Click() {
  BeginWorkFileRequest();
  WriteNameMeaning(BookKey(sComboBox1));
  ShowReport(kNameFile.name, QStringLiteral("Толкование Имени!!!"), ReportOrder::CaptionThenLoad,
             WorkFileOrigin::OpenedThisRequest);
}

void TForm111::sButton4Click() {
  BeginWorkFileRequest();
  WriteDreamMeaning(BookKey(sComboBox2));
  ShowReport(kDreamFile.name, QStringLiteral("Толкование Снов!!!"), ReportOrder::CaptionThenLoad,
             WorkFileOrigin::OpenedThisRequest);
}

}  // namespace marivond
