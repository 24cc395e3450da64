#pragma once
// The main window's way into the pilot's log book.
namespace vantorra::app {

// Opens the traditional log book of the current pilot, or says that the pilot has no flight log.
void cmdTraditionalLog_Click();
// Opens the career analyzer on the current pilot's flight log; without one it says that there are
// too few landings to draw.
void cmdCareerAnalyzer_Click();
// Opens the current pilot's HTML log book with the desktop's opener, or says that the pilot has
// no logged flights; a log book the pilot cannot read, or the desktop cannot open, is named in a
// box.
void cmdViewLogBook_Click();
// Opens the briefing over the log books of the "Scenarios" folder.
void cmdBriefing_Click();

}  // namespace vantorra::app
