#pragma once
// Aircraft.dat in the program folder: the per-aircraft options, one "key=value" line each,
// CR LF line ends. A key is an option's prefix followed by the aircraft title; keys match
// without regard to case. Lines of any other form are kept as they are and otherwise ignored.
#include <optional>
#include <string>

#include "core/types.h"

namespace vantorra::aircraft {

// While one lives, the file is read once and its text kept: AircraftChanged looks up and stores
// some thirty keys in a row. Every store that changes a value still rewrites the file at once.
// Nothing else writes the file meanwhile. A file that cannot be read is named in one box while one
// lives; one that cannot be written keeps the text it has.
class HeldAircraftDat {
 public:
  HeldAircraftDat();
  ~HeldAircraftDat();
  HeldAircraftDat(const HeldAircraftDat&) = delete;
  HeldAircraftDat& operator=(const HeldAircraftDat&) = delete;

  struct Text {
    bool read = false;
    std::optional<std::string> text;  // nothing once read: the file could not be read
  };

 private:
  Text text_;
  bool owner_ = false;
};

// ProgramFolder & "Aircraft.dat".
std::string AircraftDatPath();

// The value of the first line that begins with key and "=", when it is a number; otherwise
// (no such line, no file, a value that is no number, a file that cannot be read) "-1". A file
// that cannot be read is named in a box.
std::string LoadAircraftSelection(const std::string& key);

// Every line that begins with key and "=" gets value; with none, the pair is appended. The file
// is rewritten whole (atomically); a missing file is created with that one line. A value stored
// already is not written again. A file that cannot be read or written is left as it is, and named
// in a box; the program goes on with the value it has.
void SaveAircraftSelection(const std::string& key, Integer value);

// The stored value as a whole number, halves to the even one; -1 when it is missing, no number
// or outside the 16-bit range (a hand-edited file), so that each reader takes its default.
Integer StoredWholeNumber(const std::string& key);

}  // namespace vantorra::aircraft
