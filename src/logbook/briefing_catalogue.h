#pragma once
// The problems the briefing knows: the complaint texts the evaluation writes into the HTML log
// book, each with its category, its number in the category and the short text of its row.
#include <string>
#include <vector>

namespace vantorra::logbook {

// Also the category argument of the briefing's views.
enum class BriefingCategory { Landing = 1, Flight = 2, Circuit = 3 };

inline constexpr int kFlightProblems = 32;
inline constexpr int kLandingProblems = 23;
inline constexpr int kCircuitProblems = 20;

struct BriefingProblem {
  BriefingCategory category;
  int number;            // from 1 within the category
  const char* text;      // the complaint as the log book holds it
  const char* rowText;   // nullptr: recorded, never listed
};

// The 76 complaint texts of the 75 problems (one problem has two), flight problems first, then
// landing, then circuit problems: the order texts are tried on a line and rows are listed in.
const std::vector<BriefingProblem>& BriefingProblems();

// The same texts lower-cased, index for index.
const std::vector<std::string>& LowerCaseBriefingTexts();

}  // namespace vantorra::logbook
