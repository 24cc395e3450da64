/*
 * Drives the tips page of the main window and its buttons. Buttons 0 to 3 show one of four
 * built-in texts in txtCheckList, with "|" turned into CRLF, and mark the chosen button bold.
 * Buttons 4 and 6 to 9 open the tip window, the manual, the forum, a social post or the approach
 * diagrams. Help windows are reached through an installable HelpWindows, and the
 * show-tips-at-startup choice is kept in the user settings under "Options".
 */
#include "app/tips_page.h"

#include "core/launch_application.h"
#include "core/web_address.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/text.h"
#include "form/main_form.h"
#include "platform/dialogs.h"
#include "platform/installed.h"
#include "platform/user_settings.h"

namespace vantorra::app {
namespace {

using form::frmMain;

platform::Installed<HelpWindows> helpWindows;

constexpr const char* kSettingsSection = "Options";
constexpr const char* kShowTipsKey = "Show Tips at Startup";
// The social network's host; the path and the status text are the post's.
constexpr const char* kSocialHost = "https://social.example/";

// Each "||" becomes two CRLFs after TipText's replace, so every "* " item starts after a blank
// line.
std::string Text0(const std::string& t) {
  return "* TIP! Most buttons and Windows controls in " + t +
         " have helpful tool tips which appear when you hover your mouse over them!||* To get started...||* Create "
         "or load a flight in Flight Simulator||* Get into your aircraft and start the engines||* While Flight "
         "Simulator is still running...||* Launch " +
         t +
         " and press the [Flight Plan] button, enter your airport, click the [Approach Airport] button, choose your "
         "runway etc and turn on the [Start] checkbox||* Press " +
         t + "'s [Connect] Button||* Return to Flight Simulator (using Alt TAB or whichever method you prefer)||* "
             "Enjoy your flight with " +
         t + "!||* Read the Manual";
}

std::string Text1(const std::string& t) {
  return "* If you are not flying an instrument approach you need not bother with ILS or the NAV1 OBS, but they will "
         "not get in the way||* Remember that you can even have " +
         t + " tune the ATIS at the destination airport automatically onto COM2";
}

std::string Text2(const std::string& t) {
  return "* " + t + " can optionally set NAV1 OBS to the destination runway heading||* If your plane is so equipped, "
                    "this can help you stay on course||* You can choose to have " +
         t +
         " tune NAV1 to the ILS frequency of the destination runway||* Follow your instruments carefully for that "
         "perfect landing||* You can even have ATIS at the destination airport automatically tuned onto COM2";
}

std::string Text3(const std::string& t) {
  return "* [Save & View Google Map of Flight] This button is displayed after [Disconnect] is pressed.||* It opens a "
         "browser which displays your flight on Google Maps.||* Be sure to look at both map and satellite modes.||* "
         "Wouldn't it be nice to be able to review your flight paths over real world satellite terrain using Google "
         "Maps? ||* And... wouldn't it be just great to be able to store them and look back over them at your "
         "leisure? ||* How about sharing them with friends? Tracking taxi routes too? ||* Now you can do all of this "
         "with " +
         t +
         "'s Flight Mapping feature! ||* In order to share a map - just copy the URL (web address) in the browser's "
         "web address field at the top of the screen into an email to your friends.||* [View all Flight Maps] - This "
         "button will open a browser which lists all the Flight Maps you have logged with " +
         t + ". You can review them at your leisure!";
}

}  // namespace

HelpWindows& Help() { return helpWindows.Current(); }
void InstallHelpWindows(HelpWindows* windows) { helpWindows.Install(windows); }

// index is not checked here; cmdCheckLists_Click passes only 0 to 3.
std::string TipText(int index) {
  std::string (*const texts[])(const std::string&) = {Text0, Text1, Text2, Text3};
  return Replace(texts[index](ProductTitle), "|", "\r\n");
}

void HighlightTipButton(Integer index) {
  // Exactly one of buttons 0 to 3 ends bold when index is in that range; any other index leaves
  // all four plain.
  for (int i = 0; i <= 3; ++i) frmMain().cmdCheckLists(i).SetFontBold(i == index);
}

std::string ForumAddress() { return WebServiceUrl() + "forum.asp"; }

std::string SocialPostAddress() {
  return std::string(kSocialHost) +
         "home/?status=I+have+just+setup+an+approach+in+MS+Flight+Simulator+using+Vantorra+PRO";
}

void cmdCheckLists_Click(Integer index) {
  // A negative index passes this test and clears the bold from all four buttons.
  if (index < 4) HighlightTipButton(index);
  if (index >= 0 && index <= 3) frmMain().txtCheckList.SetText(TipText(index));
  // Index 5 and any index without a case do nothing beyond the steps above.
  switch (index) {
    case 4: Help().ShowTipOfTheDay(); break;
    case 6: {
      // The manual is installed with the program: look for it in the program folder, not in
      // whatever folder the program was started from.
      const std::string manual = ProgramFolder + kManualFile;
      if (FileExists(manual))
        LaunchApplicationOrTell(manual);
      else
        platform::CurrentDialogs().MessageBox(std::string("Cannot find: ") + kManualFile, platform::MsgButtons::Ok,
                                              platform::MsgIcon::None, "");
      break;
    }
    case 7: LaunchApplicationOrTell(ForumAddress()); break;
    case 8: LaunchApplicationOrTell(SocialPostAddress()); break;
    case 9: Help().ShowApproachDiagrams(); break;
    default: break;
  }
}

bool GetShowTipsAtStartup() {
  const auto stored = platform::CurrentUserSettings().Read(kSettingsSection, kShowTipsKey);
  // With no stored value, tips show at startup.
  if (!stored) return true;
  // The program stores only "1" or "0"; anything else that is not a number reads as 1.
  if (!IsNumeric(*stored)) return true;
  // Only 1 means show, so a stored "2" or "0" hides the tips, while non-numeric text shows them.
  return Val(*stored) == 1;
}

void SetShowTipsAtStartup(bool show) {
  platform::CurrentUserSettings().Write(kSettingsSection, kShowTipsKey, show ? "1" : "0");
}

void ConnectTipHandlers() {
  auto& f = frmMain();
  for (int i = 0; i <= 9; ++i) {
    // Indexes without a button in the control array are skipped, so the number of handlers follows
    // the form.
    if (f.cmdCheckLists.Has(i))
      f.cmdCheckLists(i).OnClick.Connect([i] { cmdCheckLists_Click(static_cast<Integer>(i)); });
  }
}

}  // namespace vantorra::app
