// Reads fuzz input as a stream of small decisions and numbers, so one input
// drives a whole scenario (sizes, positions, values) and every byte matters.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

class FuzzBytes {
 public:
  FuzzBytes(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}

  bool Empty() const { return p_ >= end_; }
  // The next byte, 0 once the input is used up.
  uint8_t Byte() { return p_ < end_ ? *p_++ : 0; }
  // A number from 0 to limit - 1.
  size_t Below(size_t limit) { return limit == 0 ? 0 : Byte() % limit; }
  int32_t Int() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | Byte();
    int32_t result;
    std::memcpy(&result, &value, sizeof result);
    return result;
  }
  // Mostly small numbers that meet each other (halves from -50 to 49.5),
  // now and then the null value, a number near the limits of a double, a
  // value that is not finite, or any 8 bytes.
  double Number(double nullValue) {
    const uint8_t code = Byte();
    if (code < 200) return (code - 100) * 0.5;
    switch (code) {
      case 200:
      case 201:
        return nullValue;
      case 202:
        return 1e308;
      case 203:
        return -1e308;
      case 204:
        return DBL_MAX;
      case 205:
        return -DBL_MAX;
      case 206:
        return std::numeric_limits<double>::quiet_NaN();
      case 207:
        return std::numeric_limits<double>::infinity();
      case 208:
        return -std::numeric_limits<double>::infinity();
      case 209:
        return std::numeric_limits<double>::denorm_min();
      default: {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = (bits << 8) | Byte();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
      }
    }
  }
  // The rest of the input.
  std::string Rest() {
    std::string rest(reinterpret_cast<const char*>(p_), static_cast<size_t>(end_ - p_));
    p_ = end_;
    return rest;
  }

 private:
  const uint8_t* p_;
  const uint8_t* end_;
};
