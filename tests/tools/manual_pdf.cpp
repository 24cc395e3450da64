// manual-pdf: the short manual the Info page's "View Manual" opens, printed from its source.
//
//   manual-pdf SOURCE.html PDF            writes PDF
//   manual-pdf --check SOURCE.html PDF    exit 0 when PDF is what SOURCE.html prints to, 1 when not
//
// The PDF is the same for the same source, fonts and Qt, but for its creation date, which the
// check leaves out.
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cstdio>
#include <cstring>

namespace {

bool Print(const QString& source, const QString& pdf) {
  QFile html(source);
  if (!html.open(QIODevice::ReadOnly)) return false;
  QPdfWriter writer(pdf);
  writer.setTitle("Vantorra PRO 2015 - Short Manual");
  writer.setCreator("Vantorra");
  writer.setPageSize(QPageSize(QPageSize::Letter));
  writer.setResolution(300);
  QTextDocument document;
  document.setHtml(QString::fromUtf8(html.readAll()));
  document.print(&writer);
  return true;
}

QByteArray WithoutCreationDate(const QString& pdf) {
  QFile file(pdf);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9Z+'-]*\\)"));
  return QString::fromLatin1(bytes).remove(date).toLatin1();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const bool check = argc == 4 && std::strcmp(argv[1], "--check") == 0;
  if (argc != 3 && !check) {
    std::fprintf(stderr, "usage: manual-pdf [--check] SOURCE.html PDF\n");
    return 2;
  }
  const QString source = QString::fromLocal8Bit(argv[check ? 2 : 1]);
  const QString pdf = QString::fromLocal8Bit(argv[check ? 3 : 2]);
  if (!check) return Print(source, pdf) ? 0 : 1;

  QTemporaryDir folder;
  const QString printed = folder.filePath("manual.pdf");
  if (!folder.isValid() || !Print(source, printed)) {
    std::fprintf(stderr, "manual-pdf: cannot print %s\n", argv[2]);
    return 1;
  }
  const QByteArray kept = WithoutCreationDate(pdf);
  if (kept.isEmpty() || kept != WithoutCreationDate(printed)) {
    std::fprintf(stderr, "%s is not what %s prints to: run scripts/make-manual.sh\n", argv[3], argv[2]);
    return 1;
  }
  return 0;
}
