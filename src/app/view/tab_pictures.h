#pragma once
// The pictures of the main window's tabs, drawn rather than kept as bitmaps so that they are
// drawn at the resolution they are shown at: a framed panel shaded from top to bottom, a disc
// and the page's caption; "_OFF" grey, "_HOVER" blue, "_ON" white with an orange disc, a bold
// caption and a bar along its foot. The tab picture resources (src/app/tabs) are these drawings
// at a pixel ratio of 1; tab-pictures (tests/tools/tab_pictures.cpp) writes and checks them.
#include <QImage>
#include <QSize>
#include <string>
#include <vector>

namespace vantorra::view {

inline constexpr QSize kTabPictureSize(61, 56);

// The tab picture a resource name stands for (a path ending in "PREFLIGHT_ON.png" in any letter
// case, as app::TabPicture gives it) drawn at pixelRatio; a null image when the name is no tab
// picture's.
QImage DrawTabPicture(const std::string& name, qreal pixelRatio);

// The resource names of all the tab pictures without folder or extension: "INFO_OFF" ...
std::vector<std::string> TabPictureNames();

}  // namespace vantorra::view
