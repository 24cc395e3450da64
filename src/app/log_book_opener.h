#pragma once
// The main window's way into the pilot's log book.
namespace vantorra::app {

// Opens the traditional log book of the current pilot, or says that the pilot has no flight log.
void cmdTraditionalLog_Click();

}  // namespace vantorra::app
