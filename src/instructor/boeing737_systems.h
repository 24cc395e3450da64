#pragma once
// The Boeing 737's systems coached on the ground and in the air: the engine generator switches,
// the fuel pumps and the cross-feed, the autobrake and the wing and engine anti-ice. Each
// compares the switches with the flight and asks for one message per finding; repeats are held
// back by the message throttle alone. The four are the Instructor's procedures (instructor.h).
// Split family: the rest of the cockpit set-up is judged by the monitor
// (monitor/boeing737_system_checks.cpp).
#include "core/types.h"

namespace vantorra::instructor {

// A temperature as a whole degree, halves to the even neighbour (10.5 is 10, 11.5 is 12).
Integer WholeDegrees(double celsius);

}  // namespace vantorra::instructor
