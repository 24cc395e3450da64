// Failure flags, switches and state flags: one byte each, tested by its least significant byte.
#include "simlink/fields_rows.h"

namespace vantorra::fields {
namespace {

using S = SimSnapshot;

void DecodeHasSpoilers(DecodeContext& c) { c.out.HasSpoilers = c.hooks.HasSpoilers(); }

const Row kRows[] = {
    Field(10030, 0x0B64, Read::Flag, &S::FailAdf),
    Field(10040, 0x0B65, Read::Flag, &S::FailAsi),
    Field(10050, 0x0B66, Read::Flag, &S::FailAltimeter),
    Field(10060, 0x0B67, Read::Flag, &S::FailAttitude),
    Field(10070, 0x0B68, Read::Flag, &S::FailCom1),
    Field(10080, 0x0B69, Read::Flag, &S::FailCompass),
    Field(10090, 0x0B6A, Read::Flag, &S::FailElectrics),
    Field(10100, 0x0B6B, Read::ByteValue, &S::EngineFailMask),  // bit n-1 for engine n
    Field(10110, 0x0B6C, Read::Flag, &S::FailFuelIndicator),
    Field(10120, 0x0B6D, Read::Flag, &S::FailHeadingIndicator),
    Field(10130, 0x0B6E, Read::Flag, &S::FailVsi),
    Field(10140, 0x0B6F, Read::Flag, &S::FailTransponder),
    Field(10150, 0x0B70, Read::Flag, &S::FailNav1),
    Field(10160, 0x0B71, Read::Flag, &S::FailPitot),
    Field(10170, 0x0B72, Read::Flag, &S::FailTurnCoordinator),
    Field(10180, 0x0B73, Read::Flag, &S::FailVacuum),
    Field(10185, 0x3590, Read::Flag, &S::FuelValve1Open),
    Field(10190, 0x0BAC, Read::Flag, &S::InnerMarker),
    Field(10200, 0x0BAE, Read::Flag, &S::MiddleMarker),
    Field(10210, 0x0BB0, Read::Flag, &S::OuterMarker),
    Field(10230, 0x029C, Read::Flag, &S::PitotHeat),
    Field(10232, 0x341C, Read::Flag, &S::NoSmokingSign),
    Field(10234, 0x341D, Read::Flag, &S::SeatBeltsSign),
    Field(10235, 0x341F, Read::Flag, &S::Crossfeed),
    Field(10236, 0x0808, Read::Flag, &S::YawDamper),
    Field(10237, 0x0B51, Read::Flag, &S::ApuRunning),
    Field(10242, 0x0B58, Read::Flag, &S::ApuStarter),
    Field(10248, 0x036C, Read::Flag, &S::StallWarning),
    Field(10250, 0x0C4C, Read::Flag, &S::Nav1GlideslopeFlag),
    Field(10260, 0x0840, Read::Flag, &S::Crashed),
    Field(10265, 0x0894, Read::Flag, &S::EngineRunning1),
    Field(10266, 0x092C, Read::Flag, &S::EngineRunning2),
    Field(10267, 0x09C4, Read::Flag, &S::EngineRunning3),
    Field(10268, 0x0A5C, Read::Flag, &S::EngineRunning4),
    Field(10270, 0x0264, Read::Flag, &S::Paused),
    Field(10280, 0x0628, Read::Flag, &S::ReplayActive),
    Field(10300, 0x07BC, Read::Flag, &S::AutopilotMaster),
    Field(10310, 0x0BC8, Read::Flag, &S::ParkingBrake),
    Field(10320, 0x0BCA, Read::Flag, &S::BrakesApplied),
    Field(10330, 0x0BCC, Read::Flag, &S::SpoilersArmed),
    Field(10340, 0x0BD4, Read::FlagAbove10, &S::LeftSpoilerDeployed),
    Field(10350, 0x0BD8, Read::FlagAbove10, &S::RightSpoilerDeployed),
    Field(10360, 0x0BE8, Read::Flag, &S::GearDown),
    Field(10370, 0x0BF4, Read::Flag, &S::LeftGearExtended),
    Field(10380, 0x0790, Read::Flag, &S::Flag0790),
    Field(10390, 0x0778, Read::Flag, &S::HasFlaps),
    Field(10400, 0x07A0, Read::Flag, &S::Flag07A0),
    Custom(10420, DecodeHasSpoilers),
    Field(10470, 0x08B2, Read::Flag, &S::EngineAntiIce1),
    Field(10505, 0x337D, Read::Flag, &S::WingAntiIce),
    Field(10510, 0x3B98, Read::Flag, &S::FuelPump1),
    Field(10520, 0x3AD8, Read::Flag, &S::FuelPump2),
};

}  // namespace

std::span<const Row> FailureAndStateRows() { return kRows; }

}  // namespace vantorra::fields
