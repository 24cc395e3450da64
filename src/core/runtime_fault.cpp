/*
 * Each helper throws a RuntimeFault with its fault number and fixed description, for the nearest
 * enclosing trap to catch and report.
 */
#include "core/runtime_fault.h"

namespace vantorra {

void RaiseOverflow() { throw RuntimeFault(fault::Overflow, "Overflow"); }
void RaiseSubscriptOutOfRange() { throw RuntimeFault(fault::SubscriptOutOfRange, "Subscript out of range"); }
void RaiseDivisionByZero() { throw RuntimeFault(fault::DivisionByZero, "Division by zero"); }
void RaiseInvalidCall() { throw RuntimeFault(fault::InvalidCall, "Invalid procedure call or argument"); }

}  // namespace vantorra
