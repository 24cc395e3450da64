/*
 * Provides the three modal help windows for the Qt build. Each one builds a QDialog on the stack
 * over the active window, gives it a fixed size and a title with only a close button, and runs it
 * through RunModal. Its child widgets belong to the dialog and go with it when the method returns.
 * The tip window is a view over a TipOfTheDay model: after Load, one refresh reads the tip text,
 * whether Next is enabled and the startup setting. The buttons change the model and then refresh
 * again.
 */
#include "app/view/help_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/view/modal_window.h"
#include "app/tip_of_the_day.h"
#include "core/files.h"
#include "core/globals.h"
#include "platform/qt_text.h"

namespace vantorra::view {
namespace {

constexpr const char* kFsuipcDownload = "https://fsuipc.example/download";
constexpr const char* kFsuipcAuthor = "the FSUIPC author";
constexpr const char* kApproachPicture = "approach_types.png";

void FixedDialog(QDialog& dialog, const QString& caption) {
  dialog.setWindowTitle(caption);
  // CustomizeWindowHint with only the title and close hints leaves no minimise or maximise
  // buttons.
  dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                        Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  dialog.setModal(true);
}

QLabel* Heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

// The text uses CR LF breaks like the form's captions, and t is inserted wherever the product is
// named; HelpText turns the breaks into LF for display.
std::string SimHelpFSX(const std::string& t) {
  const char* crlf = "\r\n";
  return "* If FSX is not running, shut down " + t + ". " + crlf +
         "  - Run FSX & get into the cockpit of a plane, engines running, ready to fly. " + crlf + "  - Run " + t + "." +
         crlf + crlf + "* If FSX is running, but " + t + " is not detecting it then " + crlf +
         "you will need to install FSUIPC v4." + crlf + "  - " + t +
         " does not require you to purchase FSUIPC, you can use the FREE version." + crlf +
         "  - Obtain the latest version of FSUIPC v4, (e.g. FSUIPC 4.939t)" + crlf +
         "    It can be downloaded free from: " + kFsuipcDownload + crlf + "  - Shut down " + t +
         " if running and then shut down FSX." + crlf + "  - Run the FSUIPC v4 install program." + crlf +
         "  - Run FSX." + crlf + "  - FSX will ask if you wish to run/trust FSUIPC by " + kFsuipcAuthor +
         ". Select 'Yes'." + crlf + "  - Run " + t + ". 'FSX' will be detected and " + t +
         " can then start monitoring it.";
}

std::string SimHelpFS2004(const std::string& t) {
  return "* Shut down " + t + ". Run FS2004 & get into the cockpit of a plane, engines running, ready to fly. \r\n" +
         "  - Load a FS2004 flight or put the plane in the air - it MUST be flying at the speed you want for your "
         "approach.\r\n" +
         "  - Run " + t + ".";
}

QPlainTextEdit* HelpText(const std::string& text, QWidget* parent) {
  // The box is read-only and frameless, so it reads as part of the dialog while still scrolling
  // when the text is longer than its share.
  auto* box = new QPlainTextEdit(ToQt(text).replace("\r\n", "\n"), parent);
  box->setReadOnly(true);
  box->setFrameShape(QFrame::NoFrame);
  return box;
}

}  // namespace

void QtHelpWindows::ShowTipOfTheDay() {
  app::TipOfTheDay tips;
  QDialog dialog(QApplication::activeWindow());
  FixedDialog(dialog, "Tip of the Day");
  dialog.setObjectName("frmTip");
  auto* layout = new QVBoxLayout(&dialog);
  auto* panel = new QWidget(&dialog);
  panel->setAutoFillBackground(true);
  panel->setStyleSheet("background-color: white;");
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->addWidget(Heading("Did you know...", panel));
  auto* text = new QLabel(panel);
  text->setObjectName("lblTipText");
  text->setWordWrap(true);
  text->setMinimumSize(380, 120);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  panelLayout->addWidget(text, 1);
  layout->addWidget(panel, 1);
  auto* row = new QHBoxLayout;
  auto* show = new QCheckBox("&Show at Startup", &dialog);
  auto* next = new QPushButton("&Next Tip", &dialog);
  auto* ok = new QPushButton("OK", &dialog);
  ok->setDefault(true);
  row->addWidget(show);
  row->addStretch();
  row->addWidget(next);
  row->addWidget(ok);
  layout->addLayout(row);

  // Load must run before the first refresh, which reads the loaded tip and setting.
  tips.Load();
  // Capturing by reference is sound because these lambdas only run inside RunModal, while the
  // locals they use still exist.
  const auto refresh = [&] {
    text->setText(ToQt(tips.TipLabel()));
    next->setEnabled(tips.NextTipEnabled());
    show->setChecked(tips.ShowAtStartup());
  };
  refresh();
  // After advancing, all three controls are read back, because the model decides whether Next
  // stays enabled.
  QObject::connect(next, &QPushButton::clicked, &dialog, [&] {
    tips.AdvanceTip();
    refresh();
  });
  // clicked fires only on user clicks, not on refresh's setChecked, so refreshing never writes the
  // setting back.
  QObject::connect(show, &QCheckBox::clicked, &dialog, [&](bool on) { tips.SetShowAtStartup(on); });
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);  // Esc closes as well
  // The dialog's size is whichever is larger of its size hint and 460x240.
  dialog.setFixedSize(dialog.sizeHint().expandedTo(QSize(460, 240)));
  // If windows may no longer open, the dialog is not shown and the method just returns.
  RunModal(dialog);
}

void QtHelpWindows::ShowSimHelp() {
  const std::string t = ProductTitle;
  QDialog dialog(QApplication::activeWindow());
  dialog.setObjectName("frmSimHelp");
  FixedDialog(dialog, "Vantorra PRO 2015 Help");
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(Heading("Vantorra PRO 2015 says \"Status: No Flight Simulator Found\"", &dialog));
  layout->addWidget(new QLabel("- FSX Users:", &dialog));
  // The two texts share the height three to one, fitted into a fixed 640x460 window.
  layout->addWidget(HelpText(SimHelpFSX(t), &dialog), 3);
  layout->addWidget(new QLabel("- FS2004 Users:", &dialog));
  layout->addWidget(HelpText(SimHelpFS2004(t), &dialog), 1);
  auto* close = new QPushButton("Close Window", &dialog);
  QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
  layout->addWidget(close, 0, Qt::AlignRight);
  dialog.setFixedSize(640, 460);
  RunModal(dialog);
}

void QtHelpWindows::ShowApproachDiagrams() {
  // Loads the hidden copy of the tip controls: its only visible effects are the missing-file
  // message and the rewrite of the stored setting.
  app::TipOfTheDay hiddenTips;
  hiddenTips.Load();
  QDialog dialog(QApplication::activeWindow());
  FixedDialog(dialog, "Approach Types");
  dialog.setObjectName("frmApproachDiagrams");
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(Heading("Approach types available in Vantorra PRO 2015", &dialog));
  auto* picture = new QLabel(&dialog);
  // If the picture file is missing, the pixmap is null and the label stays empty, leaving the
  // window at the heading and OK button.
  picture->setPixmap(QPixmap(ToQt(ProgramFolder + kApproachPicture)));
  layout->addWidget(picture, 1);
  auto* ok = new QPushButton("OK", &dialog);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignRight);
  // Fixing the size to the hint lets the picture's own dimensions decide the window's size.
  dialog.setFixedSize(dialog.sizeHint());
  RunModal(dialog);
}

}  // namespace vantorra::view
