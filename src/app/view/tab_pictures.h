#pragma once
// The pictures of the main window's tabs, drawn rather than kept as bitmaps so that they are
// drawn at the resolution they are shown at: a framed panel shaded from top to bottom, a disc
// and the page's caption; "_OFF" grey, "_HOVER" blue, "_ON" white with an orange disc, a bold
// caption and a bar along its foot. A caption too wide to keep its margin has its letters closed
// up, then is drawn smaller, until it fits. The tab picture resources (src/app/tabs) are these
// drawings at a pixel ratio of 1; tab-pictures (tests/tools/tab_pictures.cpp) writes and checks
// them.
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace vantorra::view {

inline constexpr QSize kTabPictureSize(61, 56);
// The least room left between a tab's caption and either side, in the tab's own pixels: the frame
// and two pixels of the panel. The widest selected captions ("Pre-Flight", "Live Stats") fit in it
// at the unselected captions' size, bold, their letters closed up.
inline constexpr qreal kTabCaptionMargin = 3;

// A tab's caption as drawn: its text, its font and where its baseline starts.
struct TabCaption {
  QString text;
  QFont font;
  QPointF baselineStart;
};

// The tab picture a resource name stands for (a path ending in "PREFLIGHT_ON.png" in any letter
// case, as app::TabPicture gives it) drawn at pixelRatio; a null image when the name is no tab
// picture's.
QImage DrawTabPicture(const std::string& name, qreal pixelRatio);

// The caption of the tab picture a resource name stands for as DrawTabPicture lays it out on
// image (one made at the picture's size and pixel ratio); none when the name is no tab picture's.
std::optional<TabCaption> TabPictureCaption(const std::string& name, const QImage& image);

// The resource names of all the tab pictures without folder or extension: "INFO_OFF" ...
std::vector<std::string> TabPictureNames();

}  // namespace vantorra::view
