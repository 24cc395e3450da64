// tab-pictures: the tab pictures of the program's resources (src/app/tabs) as the program draws
// them at a pixel ratio of 1 (app/view/tab_pictures.h)
//
//   tab-pictures DIR            writes NAME.png into DIR for every tab picture
//   tab-pictures --check DIR    exit 0 when DIR holds every tab picture as drawn, 1 when not
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "app/view/tab_pictures.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");  // the same pictures under any desktop
  QGuiApplication application(argc, argv);
  const QStringList args = application.arguments();
  const bool check = args.size() == 3 && args[1] == "--check";
  if (args.size() != 2 && !check) {
    std::fprintf(stderr, "usage: tab-pictures DIR | --check DIR\n");
    return 2;
  }
  const QString folder = args.last() + "/";
  int differing = 0;
  for (const std::string& name : vantorra::view::TabPictureNames()) {
    const QString file = folder + QString::fromStdString(name) + ".png";
    const QImage drawn = vantorra::view::DrawTabPicture(name, 1);
    if (!check) {
      if (!drawn.convertToFormat(QImage::Format_RGB888).save(file, "PNG")) return 2;
      continue;
    }
    if (QImage(file).convertToFormat(QImage::Format_RGB32) == drawn) continue;
    std::fprintf(stderr, "%s is not the tab picture as drawn now\n", qPrintable(file));
    ++differing;
  }
  if (differing) std::fprintf(stderr, "scripts/make-tab-pictures.sh makes them anew\n");
  return differing ? 1 : 0;
}
