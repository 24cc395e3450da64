#pragma once
// SimSnapshot: the simulator's state at one poll, decoded from the two poll images
// (poll_image.h). Monitors, call-outs, scoring and the status labels read these fields of the
// current and the previous slot instead of raw offsets.
//
// Fields are declared in the record's fixed order. Units, sources and conversions are given
// with each field's decode row (fields_*.cpp).
//
// Other spellings. Some readers name fields differently; this record keeps one name per field:
//
//   other name                         field here
//   ---------------------------------  ------------------------------------------
//   SimVersionCode                     SimulatorEditionCode
//   ApuSwitch                          ApuRunning
//   ApuActive                          ApuStarter
//   CrossfeedOpen                      Crossfeed
//   LeftMainFuelWeight                 TankLeftMainWeight
//   RightMainFuelWeight                TankRightMainWeight
//   Nav1HasGlideslope                  Nav1GlideslopeFlag
//   Nav1LocaliserNeedle                Nav1LocalizerNeedle
//   ApHeading                          AutopilotHeading
//   TurnBall                           TurnCoordinatorBall
//   SpoilersHandle, SpoilerLever       SpoilerPosition
//   SpoilerLeftOut, SpoilerLeftDeployed    LeftSpoilerDeployed
//   SpoilerRightOut, SpoilerRightDeployed  RightSpoilerDeployed
//   WheelBrakes                        BrakesApplied
//   LeftGearOut                        LeftGearExtended
//   RelativeWind, RelativeWindAngle    WindAngleToHeading
//   ObsRelativeWind, WindRelativeToObs WindAngleToObs
//   AutoBrakeSwitch                    AutoBrakeSetting
//   LowerCloudBase, LowerCloudCoverage CloudLayer3Base, CloudLayer3Cover
//   UpperCloudBase, UpperCloudCoverage CloudLayer2Base, CloudLayer2Cover
//   RadioNavFlags                      NavRadioFlags
//   FuelValve1                         FuelValve1Open
//   EngineStateA, EngineStateB         FuelValve1State, FuelValve2State
//   TailDragger                        Flag0790
//   Nav1LocalizerCourse                IlsRunwayHeading
//   PowerFlag3102                      Flag3102
//   PrimerValue                        PrimerPosition
//   MainExitOpen                       DoorOpen
//   AutothrottleArm                    AutoThrottleArm
//   ApAirspeedHold, ApMachHold         AutopilotAirspeedHold, AutopilotMachHold
//   ApHeadingHold, ApAltitudeHold      AutopilotHeadingHold, AutopilotAltitudeHold
//   ApNav1Hold, ApN1Hold               AutopilotNav1Hold, AutopilotRpmHold
//   ApApproachHold                     AutopilotApproachHold
//   ApAltitude, ApAirspeed             AutopilotAltitude, AutopilotAirspeed
//   AtcId (of the user aircraft)       AtcAircraftId
//   WeightClass                        ZeroFuelWeightHigh
//   GroundSpacingFeet (global)         GroundSpacingFor(ZeroFuelWeightHigh) (snapshot_decode.h)
//   HeavyAircraft (global)             HeavyAircraftFor(ZeroFuelWeightHigh) (snapshot_decode.h)
//   GroundTrafficLatitude ... State    GroundTraffic.Latitude ... .State
//   GroundTrafficSpeed                 GroundTraffic.GroundSpeed
//   GroundTrafficIdent                 GroundTraffic.AtcId
//   GroundTrafficCount                 GroundTraffic.SlotCount
//   GroundTrafficNearest               GroundTraffic.NearestDistance
//   AirTraffic<Name> (same pattern)    AirTraffic.<field>
#include <array>
#include <string>

#include "core/checked.h"
#include "core/types.h"

namespace vantorra {

inline constexpr int kTrafficElements = 96;

// One AI-traffic table as the poll decodes it. Element i is read 40 bytes before the
// simulator's table plus 40 x i, so elements 1 to 95 hold the table's slots 0 to 94 and element 0
// holds the bytes in front of the table; readers use elements 1 to 95.
struct TrafficTable {
  std::array<Currency, kTrafficElements> Latitude{};   // degrees north
  std::array<Currency, kTrafficElements> Longitude{};  // degrees east
  std::array<Currency, kTrafficElements> Altitude{};   // ft; air table only
  std::array<Long, kTrafficElements> GroundSpeed{};    // kt
  std::array<Long, kTrafficElements> VerticalSpeed{};  // ft/min; air table only
  std::array<std::string, kTrafficElements> AtcId{};
  std::array<Byte, kTrafficElements> State{};
  // As decoded: the number of slots up to the last in use. The traffic monitors replace it by
  // the element of the nearest traffic (999 for none).
  Long SlotCount = 0;
  Currency NearestDistance{};  // ft, written by the traffic monitors

  friend bool operator==(const TrafficTable&, const TrafficTable&) = default;
};

struct SimSnapshot {
  Integer ZuluHour = 0;
  Integer ZuluMinute = 0;
  Integer ClockSecond = 0;
  Integer DayOfYear = 0;
  Integer SimulatorEditionCode = 0;
  Boolean YawDamper = False;
  Boolean ApuRunning = False;
  Boolean NoSmokingSign = False;
  Boolean SeatBeltsSign = False;
  Boolean Crossfeed = False;
  Boolean ApuStarter = False;
  Boolean PitotHeat = False;
  Long MagneticVariation = 0;
  double FuelTotalCapacity = 0;
  double FuelTotalGallons = 0;
  double FuelTotalWeight = 0;
  Long TankCentreCapacity = 0;
  Long TankLeftMainCapacity = 0;
  Long TankRightMainCapacity = 0;
  Long TankCentreGallons = 0;
  Long TankLeftMainGallons = 0;
  Long TankRightMainGallons = 0;
  double TankCentreWeight = 0;
  double TankLeftMainWeight = 0;
  double TankRightMainWeight = 0;
  double FuelTotalPercent = 0;
  double GrossWeight = 0;
  Long HydraulicPressure1 = 0;
  Long HydraulicPressure2 = 0;
  Long GroundSpeed = 0;
  Long MaxSpeed = 0;
  Long Pitch = 0;
  Long Bank = 0;
  Long TrueHeading = 0;
  Boolean Crashed = False;
  Boolean EngineRunning1 = False;
  Boolean EngineRunning2 = False;
  Boolean EngineRunning3 = False;
  Boolean EngineRunning4 = False;
  Integer ElevatorInput = 0;
  Integer AileronInput = 0;
  Integer RudderInput = 0;
  Integer ElevatorTrim = 0;
  Integer Nav1LocalizerNeedle = 0;
  Integer Nav1GlideslopeNeedle = 0;
  Boolean Nav1GlideslopeFlag = False;
  double Latitude = 0;
  double Longitude = 0;
  double DecisionHeight = 0;  // metres
  std::string AirFilePath;
  std::string FlightPlanPath;
  Long FlapsAngle = 0;
  Long IndicatedAirspeed = 0;
  Long VerticalSpeed = 0;
  Long AutopilotHeading = 0;
  Long MagneticHeading = 0;
  Currency RadioAltitude{};
  Long GroundSurfaceType = 0;
  Long OnGround = 0;
  Integer TurnCoordinatorBall = 0;
  Long Throttle1 = 0;
  Long Throttle2 = 0;
  std::string AircraftTitle;
  Long NotReadyToFly = 0;
  Long InMenuOrDialog = 0;
  Boolean StallWarning = False;
  Long GForce = 0;
  Boolean AutopilotMaster = False;
  Integer EngineCount = 0;
  Boolean ParkingBrake = False;
  Boolean SpoilersArmed = False;
  Long SpoilerPosition = 0;
  Boolean LeftSpoilerDeployed = False;
  Boolean RightSpoilerDeployed = False;
  Boolean BrakesApplied = False;
  Boolean GearDown = False;
  Boolean LeftGearExtended = False;
  Long Nav1Obs = 0;
  Boolean Paused = False;
  Long SurfaceLayerWindSpeed = 0;
  Long SurfaceLayerWindDirection = 0;
  Long WindSpeed = 0;
  Long WindDirection = 0;
  Long WindAngleToHeading = 0;
  Long WindAngleToObs = 0;
  Currency ZeroFuelWeightHigh{};
  double ZeroFuelWeight = 0;
  Boolean ReplayActive = False;
  Long GroundAltitude = 0;
  Long Altitude = 0;
  Boolean InnerMarker = False;
  Boolean MiddleMarker = False;
  Boolean OuterMarker = False;
  Integer UnitsOfMeasure = 0;
  Long SimulationRate = 0;
  Integer AutoBrakeSetting = 0;
  Long IndicatedAltitude = 0;
  Long CloudLayer3Top = 0;
  Long CloudLayer3Base = 0;
  Long CloudLayer3Cover = 0;
  Long CloudLayer2Top = 0;
  Long CloudLayer2Base = 0;
  Long CloudLayer2Cover = 0;
  Long CloudLayer1Top = 0;
  Long CloudLayer1Base = 0;
  Integer EngineSpeedByte1 = 0;
  Integer EngineSpeedByte2 = 0;
  Integer EngineSpeedByte3 = 0;
  Integer EngineSpeedByte4 = 0;
  Byte NavRadioFlags = 0;
  Integer Nav1ToFrom = 0;
  Boolean FailAdf = False;
  Boolean FailAsi = False;
  Boolean FailAltimeter = False;
  Boolean FailAttitude = False;
  Boolean FailCom1 = False;
  Boolean FailCompass = False;
  Boolean FailElectrics = False;
  Byte EngineFailMask = 0;
  Boolean FailFuelIndicator = False;
  Boolean FailHeadingIndicator = False;
  Boolean FailVsi = False;
  Boolean FailTransponder = False;
  Boolean FailNav1 = False;
  Boolean FailPitot = False;
  Boolean FailTurnCoordinator = False;
  Boolean FailVacuum = False;
  Boolean FuelValve1Open = False;
  Currency Visibility{};
  std::string Vor1Ident;
  std::string Vor1Name;
  std::string AtcFlightNumber;
  std::string AtcAircraftId;
  std::string AtcAirline;
  std::string AtcType;
  double TankCentrePercent = 0;
  double TankLeftMainPercent = 0;
  Integer TankLeftAuxPercent = 0;
  Integer TankLeftTipPercent = 0;
  double TankRightMainPercent = 0;
  Boolean Flag0790 = False;
  Long Transponder = 0;
  Currency Nav1Frequency{};
  Long Com1 = 0;
  Long Com2 = 0;
  Byte Lights = 0;
  Boolean HasFlaps = False;
  Boolean Flag07A0 = False;
  Boolean HasSpoilers = False;
  Long FuelValve1State = 0;
  Long FuelValve2State = 0;
  Long Magnetos1 = 0;
  Long Magnetos2 = 0;
  Long Magnetos3 = 0;
  Long Magnetos4 = 0;
  Long Mixture1 = 0;
  Long Mixture2 = 0;
  Long Mixture3 = 0;
  Long Mixture4 = 0;
  Boolean FuelPump1 = False;
  Boolean FuelPump2 = False;
  Boolean EngineAntiIce1 = False;
  Boolean WingAntiIce = False;
  Long IlsRunwayHeading = 0;
  TrafficTable GroundTraffic;
  TrafficTable AirTraffic;
  Long FuelSelector = 0;
  double FuelWeightPerGallon = 0;
  Currency Dme1Distance{};
  double OutsideAirTemperature = 0;
  double TotalAirTemperature = 0;
  Long TimeOfDay = 0;
  double EngineN1_1 = 0;
  double EngineN1_2 = 0;
  double EngineN1_3 = 0;
  double EngineN1_4 = 0;
  Boolean Flag3102 = False;
  Boolean AvionicsMaster = False;
  Boolean GeneratorSwitch1 = False;
  Boolean GeneratorSwitch2 = False;
  Long PrimerPosition = 0;
  Boolean EngineFire1 = False;
  Boolean EngineFire2 = False;
  Boolean EngineFire3 = False;
  Boolean EngineFire4 = False;
  Boolean DoorOpen = False;
  std::string PrecipitationRate;
  std::string PrecipitationType;
  std::string EngineType;
  Long AutoThrottleArm = 0;
  Long AutopilotAirspeedHold = 0;
  Long AutopilotMachHold = 0;
  Long AutopilotHeadingHold = 0;
  Long AutopilotAltitudeHold = 0;
  Long AutopilotNav1Hold = 0;
  Long AutopilotRpmHold = 0;
  Long AutopilotApproachHold = 0;
  Long FlightDirector = 0;
  double AutopilotAltitude = 0;
  double AutopilotAirspeed = 0;
  std::string Adf1Ident;
  Integer BatteryMaster = 0;

  friend bool operator==(const SimSnapshot&, const SimSnapshot&) = default;
};

}  // namespace vantorra
