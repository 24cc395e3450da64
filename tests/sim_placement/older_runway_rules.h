#pragma once
// The rules the landing runway was chosen by at 500 ft before the program's own, kept to be
// measured beside it over the same flights:
// - the single move: the move into the 500 ft poll, read as a track from 25 ft and within 45
//   degrees of the nose; the track searched first, the nose where it passes no runway;
// - the seven-move vote: of the newest seven moves of a foot or more over the last sixteen polls
//   (moves over 3000 ft ending them, moves over 45 degrees off the nose left out), those within
//   10 degrees of the direction most of them agree on, summed (10 ft at least); searched as the
//   single move is;
// - the last round: the course of the path drawn through the last sixteen polls (a line, or a
//   curve of steady turn), the track and the nose both searched and, of the runways they find,
//   the one whose extended centre line the aircraft is nearer taken;
// - the nose alone.
// Each is searched as the last round searched: a runway within 4 nm, its heading within 10 degrees
// of the direction's whole magnetic degrees, its threshold within 10 of its whole true degrees;
// of those, the one whose extended centre line the aircraft is nearer, the nearer threshold
// between lines within 30 ft of each other.
#include <string>

#include "flight/flight_state.h"
#include "simlink/snapshot.h"

namespace vantorra::testsupport {

enum class OlderRunwayRule { SingleMove, SevenMoveVote, LastRound, NoseAlone };

// "ICAO NAME" of the runway the rule chooses from the recent polls, the newest `now` (its
// position, nose and variation); "(none)" where it finds none. CloseRunways must be filled.
std::string ChosenByOlderRule(OlderRunwayRule rule, const flight::RecentPositions& recent, const SimSnapshot& now);

}  // namespace vantorra::testsupport
