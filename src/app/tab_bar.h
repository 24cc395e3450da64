#pragma once
// The main window's tab bar and pages: one page frame shown at a time, chosen by pressing a tab
// (on the press, not the click); each tab shows its "_OFF", "_HOVER" or "_ON" picture. Also the
// handler of the shared tooltip's timer, which shows the tooltip a hovered button prepared.
#include <array>
#include <string>

#include "core/types.h"
#include "form/main_form.h"

namespace vantorra::app {

struct TabBarState {
  std::array<std::string, 11> PageNames;
  Integer CurrentPage = 0;
  form::Frame* VisibleFrame = nullptr;
};
TabBarState& TabBar();

// The program's picture resource of that name, looked up ignoring case: the path the view
// loads it from. A missing picture is a run-time failure.
std::string TabPicture(const std::string& name);

void SetupButtonBar();
void ChangeButtonState(Integer page);
// The tabs' state-change handlers and the tooltip timer's handler.
void ConnectTabBarHandlers();

}  // namespace vantorra::app
