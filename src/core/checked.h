#pragma once
// Arithmetic checked at the width of its type, and conversions of fractional values into
// whole and fixed-point types. A fractional value stored into a whole type rounds half to even
// (2.5 -> 2, 3.5 -> 4); a result outside the type's range is an Overflow fault.
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <type_traits>
#include <vector>

#include "core/runtime_fault.h"
#include "core/types.h"

namespace vantorra {

template <class T>
T CheckedAdd(T a, T b) {
  T result;
  if (__builtin_add_overflow(a, b, &result)) RaiseOverflow();
  return result;
}

template <class T>
T CheckedSub(T a, T b) {
  T result;
  if (__builtin_sub_overflow(a, b, &result)) RaiseOverflow();
  return result;
}

template <class T>
T CheckedMul(T a, T b) {
  T result;
  if (__builtin_mul_overflow(a, b, &result)) RaiseOverflow();
  return result;
}

template <class T>
T CheckedNeg(T a) {
  return CheckedSub<T>(T{0}, a);
}

// Whole-number division: truncates toward zero.
template <class T>
T IntDiv(T a, T b) {
  if (b == 0) RaiseDivisionByZero();
  if (std::is_signed_v<T> && a == std::numeric_limits<T>::min() && b == T(-1)) RaiseOverflow();
  return static_cast<T>(a / b);
}

template <class T>
T Mod(T a, T b) {
  if (b == 0) RaiseDivisionByZero();
  if (std::is_signed_v<T> && b == T(-1)) return 0;
  return static_cast<T>(a % b);
}

// Half-to-even rounding into a whole type; NaN and out-of-range values are Overflow.
template <class T>
T RoundTo(double value) {
  const double rounded = std::nearbyint(value);
  if (!(rounded >= static_cast<double>(std::numeric_limits<T>::min()) &&
        rounded <= static_cast<double>(std::numeric_limits<T>::max())))
    RaiseOverflow();
  return static_cast<T>(rounded);
}

inline Integer CInt(double value) { return RoundTo<Integer>(value); }
inline Long CLng(double value) { return RoundTo<Long>(value); }
inline Byte CByte(double value) { return RoundTo<Byte>(value); }

// Narrowing of a whole value into a smaller whole type, checked.
template <class To, class From>
To Narrow(From value) {
  if (!std::in_range<To>(value)) RaiseOverflow();
  return static_cast<To>(value);
}

// Int rounds down (Int(-60.76) is -61); Fix drops the fraction toward zero.
inline double Int(double value) { return std::floor(value); }
inline double Fix(double value) { return std::trunc(value); }

// Bounds-checked element access for the program's fixed tables.
template <class Container>
auto& At(Container& table, long long index) {
  if (index < 0 || static_cast<unsigned long long>(index) >= std::size(table)) RaiseSubscriptOutOfRange();
  return table[static_cast<size_t>(index)];
}

// A fixed-point value with four decimals, kept as value x 10000.
class Currency {
 public:
  constexpr Currency() = default;
  static Currency FromDouble(double value);
  static constexpr Currency FromRaw(int64_t raw) {
    Currency c;
    c.raw_ = raw;
    return c;
  }
  constexpr int64_t raw() const { return raw_; }
  double ToDouble() const { return static_cast<double>(raw_) / 10000.0; }
  friend constexpr bool operator==(Currency, Currency) = default;
  friend constexpr auto operator<=>(Currency, Currency) = default;
  Currency operator+(Currency other) const { return FromRaw(CheckedAdd(raw_, other.raw_)); }
  Currency operator-(Currency other) const { return FromRaw(CheckedSub(raw_, other.raw_)); }

 private:
  int64_t raw_ = 0;
};

inline Currency CCur(double value) { return Currency::FromDouble(value); }

}  // namespace vantorra
