#pragma once
// Saving over a scenario file: Save writes only the approach sections, while a file may carry
// more (the pilot sections, read but never written, and whatever a user keeps there by hand).
#include <string>
#include <string_view>

namespace vantorra::scenario {

// The text to write over a file that holds `replaced`: `written` as it stands, with what it does
// not write kept from `replaced` exactly as it stands there, line ends included. That is every
// section that `written` has no header for, header and lines (its trailing blank lines aside),
// appended in file order after one empty line each; and every key line of a section that
// `written` has, whose key `written` does not give in it, put after that section's key lines.
// Sections and keys compare as the reader compares them (in any case, comments aside). Lines
// before the first header, and the blank and comment lines of the written sections, are not
// kept: the reader never reads them. A line without an end gets CR LF.
std::string TextSavedOver(std::string_view written, std::string_view replaced);

}  // namespace vantorra::scenario
