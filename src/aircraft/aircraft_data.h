#pragma once
// The aircraft page's performance figures (flap notches, the four speeds, five properties),
// loaded from one of three sources: the published data file shipped in the program folder's
// "Aircraft" folder (.avr), the user's own data file beside it (.avu), or an estimate from the
// simulator's aircraft.cfg of the loaded aircraft. The page's boxes are the store; the shared
// values follow only when SetupAircraftValues runs.
#include <string>

#include "core/types.h"

namespace vantorra::aircraft {

// The numbers are those Aircraft.dat stores for the data-source choice.
enum class DataSource : Integer { SimulatorCfg = 0, Published = 1, User = 2 };

// The folder of the loaded aircraft's file as the simulator reports it at offset 0x3C00 in the
// latest poll, up to and including its last separator.
std::string AircraftFolder();

// Where the source's file would be; "" for aircraft.cfg while the linked simulator is not
// FS2002, FS2004 or FSX.
std::string AircraftDataPath(DataSource source);

// Unchecks the five properties and sets every notch to "0" & DecimalSeparator & "0" degrees and
// "0" knots; the four speed boxes keep their texts.
void ResetAircraftTab();

// Fills the page from the source; false, with the page unchanged, when its file is not found or
// cannot be read (named in a box then).
bool LoadAircraftData(DataSource source);

}  // namespace vantorra::aircraft
