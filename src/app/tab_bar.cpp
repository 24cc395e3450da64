/*
 * Keeps the tab bar's state in one function-static TabBarState. SetupButtonBar resets that state,
 * names pages 0 to 6, gives each tab its pictures from the ":/tabs" resource folder and selects
 * tab 0. ChangeButtonState moves the selection: it restores the old tab's OFF and HOVER pictures
 * and hides the recorded frame, then shows the new tab's ON picture and frame. It finds the old
 * tab's pictures through the page names SetupButtonBar stored.
 */
#include "app/tab_bar.h"

#include <QDir>

#include "core/runtime_fault.h"
#include "core/trap.h"
#include "platform/qt_text.h"

namespace vantorra::app {
namespace {

using form::frmMain;

constexpr const char* kPageNames[] = {"info", "pilot", "preflight", "aircraft", "logbook", "livestats", "credits"};
constexpr const char* kPictureFolder = ":/tabs";
constexpr int32_t kResourceNotFound = 326;

form::Frame* PageFrame(Integer page) {
  auto& f = frmMain();
  form::Frame* const frames[] = {&f.FrameInfo, &f.FramePilotRoster, &f.FramePreFlight, &f.FrameAircraft,
                                 &f.FrameLog,  &f.FrameStats,       &f.FrameCredits};
  // Pages 7 to 10 have no frame; for them VisibleFrame keeps the previous frame, which
  // ChangeButtonState hides and then shows again.
  return page >= 0 && page <= 6 ? frames[page] : nullptr;
}

const std::string& PageName(Integer page) {
  // Accepts 0 to 10, the size of PageNames; only 0 to 6 get names in SetupButtonBar.
  if (page < 0 || page > 10) RaiseSubscriptOutOfRange();
  return TabBar().PageNames[page];
}

}  // namespace

TabBarState& TabBar() {
  static TabBarState state;
  return state;
}

std::string TabPicture(const std::string& name) {
  const QDir folder(kPictureFolder);
  const QString wanted = ToQt(name) + ".png";
  for (const QString& file : folder.entryList(QDir::Files)) {
    // The first file whose name matches without regard to case wins, e.g. INFO_ON.png for
    // "info_ON"; its full resource path is returned.
    if (file.compare(wanted, Qt::CaseInsensitive) == 0) return FromQt(folder.filePath(file));
  }
  throw RuntimeFault(kResourceNotFound, "Resource with identifier '" + name + "' not found");
}

void SetupButtonBar() {
  auto& tabs = TabBar();
  tabs = TabBarState{};  // the start: tab 0, no frame recorded
  for (int i = 0; i <= 6; ++i) tabs.PageNames[i] = kPageNames[i];
  for (int i = 0; i <= 6; ++i) {
    auto& tab = frmMain().ButtonBar(i);
    tab.SetImageNormal(TabPicture(tabs.PageNames[i] + "_OFF"));
    tab.SetImageHover(TabPicture(tabs.PageNames[i] + "_HOVER"));
    tab.SetImageDown(TabPicture(tabs.PageNames[i] + "_OFF"));
    tab.SetEnabled(true);
  }
  ChangeButtonState(0);
}

void ChangeButtonState(Integer page) {
  Trap("ChangeButtonState", [&] {
    auto& tabs = TabBar();
    auto& f = frmMain();
    auto& previous = f.ButtonBar(tabs.CurrentPage);
    previous.SetImageNormal(TabPicture(PageName(tabs.CurrentPage) + "_OFF"));
    previous.SetImageHover(TabPicture(PageName(tabs.CurrentPage) + "_HOVER"));
    if (tabs.VisibleFrame) tabs.VisibleFrame->SetVisible(false);
    tabs.CurrentPage = page;
    auto& chosen = f.ButtonBar(page);
    chosen.SetImageNormal(TabPicture(PageName(page) + "_ON"));
    chosen.SetImageHover(TabPicture(PageName(page) + "_ON"));
    if (auto* frame = PageFrame(page)) tabs.VisibleFrame = frame;
    if (tabs.VisibleFrame) tabs.VisibleFrame->SetVisible(true);
  });
}

void ConnectTabBarHandlers() {
  auto& f = frmMain();
  for (int i = 0; i <= 8; ++i) {
    // Buttons 0 to 8 get handlers, and only state 2 changes the page.
    f.ButtonBar(i).OnStateChange = [i](Integer& state) {
      if (state == 2) ChangeButtonState(static_cast<Integer>(i));
    };
  }
  f.FSToolTipTimer.OnTimer.Connect([] {
    frmMain().FSToolTipTimer.SetEnabled(false);
    frmMain().FSToolTipFrame.SetVisible(true);
  });
}

}  // namespace vantorra::app
