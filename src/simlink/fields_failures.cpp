// Failure flags, switches and state flags: one byte each, tested by its least significant byte.
#include "simlink/fields_rows.h"

namespace vantorra::fields {
namespace {

using S = SimSnapshot;

// Takes the value from the hooks rather than from a snapshot byte, unlike every other row in this
// table.
void DecodeHasSpoilers(DecodeContext& c) { c.out.HasSpoilers = c.hooks.HasSpoilers(); }

// Rows are listed in rising order of their first number. Offset 0x3590 is also read in the engine
// and fuel table as the FuelValve1State word; here it becomes the FuelValve1Open flag.
// EngineFailMask keeps the whole byte, and the two spoiler rows use FlagAbove10 instead of Flag.
const Row kRows[] = {
    {10030, Field<0x0B64, Read::Flag, &S::FailAdf>},
    {10040, Field<0x0B65, Read::Flag, &S::FailAsi>},
    {10050, Field<0x0B66, Read::Flag, &S::FailAltimeter>},
    {10060, Field<0x0B67, Read::Flag, &S::FailAttitude>},
    {10070, Field<0x0B68, Read::Flag, &S::FailCom1>},
    {10080, Field<0x0B69, Read::Flag, &S::FailCompass>},
    {10090, Field<0x0B6A, Read::Flag, &S::FailElectrics>},
    {10100, Field<0x0B6B, Read::ByteValue, &S::EngineFailMask>},  // bit n-1 for engine n
    {10110, Field<0x0B6C, Read::Flag, &S::FailFuelIndicator>},
    {10120, Field<0x0B6D, Read::Flag, &S::FailHeadingIndicator>},
    {10130, Field<0x0B6E, Read::Flag, &S::FailVsi>},
    {10140, Field<0x0B6F, Read::Flag, &S::FailTransponder>},
    {10150, Field<0x0B70, Read::Flag, &S::FailNav1>},
    {10160, Field<0x0B71, Read::Flag, &S::FailPitot>},
    {10170, Field<0x0B72, Read::Flag, &S::FailTurnCoordinator>},
    {10180, Field<0x0B73, Read::Flag, &S::FailVacuum>},
    {10185, Field<0x3590, Read::Flag, &S::FuelValve1Open>},
    {10190, Field<0x0BAC, Read::Flag, &S::InnerMarker>},
    {10200, Field<0x0BAE, Read::Flag, &S::MiddleMarker>},
    {10210, Field<0x0BB0, Read::Flag, &S::OuterMarker>},
    {10230, Field<0x029C, Read::Flag, &S::PitotHeat>},
    {10232, Field<0x341C, Read::Flag, &S::NoSmokingSign>},
    {10234, Field<0x341D, Read::Flag, &S::SeatBeltsSign>},
    {10235, Field<0x341F, Read::Flag, &S::Crossfeed>},
    {10236, Field<0x0808, Read::Flag, &S::YawDamper>},
    {10237, Field<0x0B51, Read::Flag, &S::ApuRunning>},
    {10242, Field<0x0B58, Read::Flag, &S::ApuStarter>},
    {10248, Field<0x036C, Read::Flag, &S::StallWarning>},
    {10250, Field<0x0C4C, Read::Flag, &S::Nav1GlideslopeFlag>},
    {10260, Field<0x0840, Read::Flag, &S::Crashed>},
    {10265, Field<0x0894, Read::Flag, &S::EngineRunning1>},
    {10266, Field<0x092C, Read::Flag, &S::EngineRunning2>},
    {10267, Field<0x09C4, Read::Flag, &S::EngineRunning3>},
    {10268, Field<0x0A5C, Read::Flag, &S::EngineRunning4>},
    {10270, Field<0x0264, Read::Flag, &S::Paused>},
    {10280, Field<0x0628, Read::Flag, &S::ReplayActive>},
    {10300, Field<0x07BC, Read::Flag, &S::AutopilotMaster>},
    {10310, Field<0x0BC8, Read::Flag, &S::ParkingBrake>},
    {10320, Field<0x0BCA, Read::Flag, &S::BrakesApplied>},
    {10330, Field<0x0BCC, Read::Flag, &S::SpoilersArmed>},
    {10340, Field<0x0BD4, Read::FlagAbove10, &S::LeftSpoilerDeployed>},
    {10350, Field<0x0BD8, Read::FlagAbove10, &S::RightSpoilerDeployed>},
    {10360, Field<0x0BE8, Read::Flag, &S::GearDown>},
    {10370, Field<0x0BF4, Read::Flag, &S::LeftGearExtended>},
    {10380, Field<0x0790, Read::Flag, &S::Flag0790>},
    {10390, Field<0x0778, Read::Flag, &S::HasFlaps>},
    {10400, Field<0x07A0, Read::Flag, &S::Flag07A0>},
    {10420, DecodeHasSpoilers},
    {10470, Field<0x08B2, Read::Flag, &S::EngineAntiIce1>},
    {10505, Field<0x337D, Read::Flag, &S::WingAntiIce>},
    {10510, Field<0x3B98, Read::Flag, &S::FuelPump1>},
    {10520, Field<0x3AD8, Read::Flag, &S::FuelPump2>},
};

}  // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const Row> FailureAndStateRows() { return kRows; }

}  // namespace vantorra::fields
