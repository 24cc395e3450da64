// A Qt generic plugin that the tests load into the built program, unchanged, to see what it shows
// as a user would: QT_QPA_GENERIC_PLUGINS=vantorra-box-watch, with QT_PLUGIN_PATH naming the
// folder that holds its "generic" folder. It answers each message box as a cautious user does
// (Escape: OK, or No), or leaves it unanswered, as a user who is away, where
// VANTORRA_BOX_WATCH_AWAY is 1; and it writes to the file VANTORRA_BOX_WATCH_FILE names, a line
// each:
//   window <class>          a window other than a message box is shown
//   box <text>              a message box comes up, "\r" and "\n" of its text written as such
//   after the box <classes> the box answered, the windows then shown, by class
//   closed box              a message box went away, answered or not
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace vantorra::testsupport {

class BoxWatch final : public QObject {
 public:
  BoxWatch(const QString& file, bool away) : out_(file), away_(away) {
    out_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool shown = event->type() == QEvent::Show;
    if ((!shown && event->type() != QEvent::Hide) || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog) return false;  // not a tooltip, not a list's popup
    auto* box = qobject_cast<QMessageBox*>(window);
    if (!shown) {
      if (box) Write(QStringLiteral("closed box"));
    } else if (box) {
      Answer(box);
    } else {
      Write(QStringLiteral("window ") + window->metaObject()->className());
    }
    return false;
  }

 private:
  // Answered once the box's own loop runs, as a user's key comes.
  void Answer(QMessageBox* box) {
    QString text = box->text();
    text.replace(QStringLiteral("\r"), QStringLiteral("\\r")).replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    Write(QStringLiteral("box ") + text);
    if (away_) return;
    QTimer::singleShot(0, this, [this, box = QPointer<QMessageBox>(box)] {
      if (!box) return;
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(box, &escape);
      QTimer::singleShot(0, this, [this] { Write(QStringLiteral("after the box ") + ShownWindows()); });
    });
  }

  static QString ShownWindows() {
    QStringList classes;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible()) classes << window->metaObject()->className();
    return classes.join(QLatin1Char(' '));
  }

  void Write(const QString& line) { out_.write((line + QLatin1Char('\n')).toUtf8()); }

  QFile out_;
  const bool away_;
};

class BoxWatchPlugin final : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "box_watch.json")

 public:
  QObject* create(const QString& /*name*/, const QString& /*spec*/) override {
    auto* watch = new BoxWatch(qEnvironmentVariable("VANTORRA_BOX_WATCH_FILE"),
                               qEnvironmentVariable("VANTORRA_BOX_WATCH_AWAY") == QLatin1String("1"));
    QCoreApplication::instance()->installEventFilter(watch);
    return watch;
  }
};

}  // namespace vantorra::testsupport

#include "box_watch.moc"
