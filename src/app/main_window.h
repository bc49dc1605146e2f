// The main window: the date fields and horoscope boxes, the name and dream
// lists, today's dream note and the Pythagoras square.
#pragma once

#include <QLabel>
#include <QList>
#include <QMainWindow>

#include <array>
#include <cstdint>

#include "platform/controls.h"
#include "reckoning/date_check.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QIcon;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace marivond {

class TForm111 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm111(QWidget* owner = nullptr);

  // What CheckDateFields read from the window: the six numbers, the boxes
  // and the errors the check counted.
  struct DateFields : DateValues {
    std::array<int, 8> flags{};  // sCheckBox1 .. sCheckBox8, 1 when ticked
    int n = 0;                   // errors counted
  };

  // Left column.
  QLabel* Image1;
  QLabel *sPanel1, *sPanel2, *sPanel3, *sPanel4, *sPanel5, *sPanel6;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
  QCheckBox *sCheckBox1, *sCheckBox2, *sCheckBox3, *sCheckBox4, *sCheckBox5, *sCheckBox6, *sCheckBox7,
      *sCheckBox8;
  QPushButton *sButton1, *sButton5, *sButton6;
  // Middle column.
  QLabel *sPanel8, *sPanel9;
  QComboBox *sComboBox1, *sComboBox2;
  QPushButton *sButton3, *sButton4;
  QGroupBox* sGroupBox1;
  QLabel* sLabel1;
  // Right column.
  QFrame* sTabControl1;
  DragBar* sDragBar1;
  QLabel *sLabel2, *sLabel3, *sLabel4, *sLabel5, *sLabel6, *sLabel7, *sLabel8, *sLabel9, *sLabel10;
  QLineEdit *sEdit1, *sEdit2, *sEdit3, *sEdit4, *sEdit5, *sEdit6, *sEdit7, *sEdit8, *sEdit9;
  QPushButton *sButton9, *sButton10;
  QFrame *sBevel1, *sBevel2, *sBevel3;
  // Menu.
  QMenuBar* MainMenu1;
  QMenu *N1, *N2, *about1;
  QAction *N3, *N4, *Marivond1, *Help1;
  QList<QIcon> ImageList1;

  // The square's cell of digit 1 to 9.
  QLineEdit* Cell(int digit) const;

  // Handlers. Each runs inside platform::Guard when the user triggers it;
  // they raise SilentAbort, ConvertError and FileOpenError.
  void sButton1Click();
  void Button1Click();
  void sButton5Click();
  void sButton6Click();
  void sButton3Click();
  void sButton4Click();
  void sButton8Click();
  void sButton9Click();
  void sButton10Click();
  void N3Click();
  void N4Click();
  void Marivond1Click();
  void Help1Click();

  DateFields CheckDateFields();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLeftColumn(QWidget* client);
  void BuildMiddleColumn(QWidget* client);
  void BuildRightColumn(QWidget* client);
  void BuildMenu();
  void SetTabOrder();
  void FormCreate();
  void FormPaint();
  void FormClose();
  bool DateFieldKey(QLineEdit* field, QKeyEvent* event);
  bool RefuseTypedCharacter(QLineEdit* field, QKeyEvent* event);
  void DayListRequest(bool best);
  void ReportCheck(const DateFields& fields, const QString& ok_text);
  void CallHoroscopes(const DateFields& fields, std::int64_t day_of_year);
  void SetStatusColor(const QColor& color);

  bool refocus_on_paint_ = false;
};

extern TForm111* Form111;

}  // namespace marivond
