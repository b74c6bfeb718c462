/*
 * Gives curves moves that swap their strings and move or swap their samples, so a growing vector
 * of curves relocates them instead of copying; the static_assert keeps both moves noexcept, which
 * the vector needs before it will move rather than copy.
 */
#include "LasCurve.h"

#include <type_traits>
#include <utility>

static_assert(std::is_nothrow_move_constructible<LasCurve>::value &&
                  std::is_nothrow_move_assignable<LasCurve>::value,
              "a growing list of curves must move them");

LasCurve::LasCurve(const wxString& mnemonic) : mnemonic(mnemonic) {}

LasCurve::LasCurve(LasCurve&& other) noexcept
    : samples(std::move(other.samples)), max(other.max), min(other.min) {
  mnemonic.swap(other.mnemonic);
  unit.swap(other.unit);
  value.swap(other.value);
  description.swap(other.description);
}

// Swaps rather than frees: the source is left holding this curve's old strings and samples, while
// max and min are only copied.
LasCurve& LasCurve::operator=(LasCurve&& other) noexcept {
  mnemonic.swap(other.mnemonic);
  unit.swap(other.unit);
  value.swap(other.value);
  description.swap(other.description);
  samples.swap(other.samples);
  max = other.max;
  min = other.min;
  return *this;
}
