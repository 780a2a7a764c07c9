#pragma once

#include <cstdint>

// A non-negative integer of up to 2,880 bits, for the exact conversions between decimal text and
// doubles: a double's value times a power of ten, a decimal of up to 800 digits times a power of
// two. Only what those conversions need: no allocation, no tables, 32-bit limbs so that every
// step is one 64-bit multiplication or division (native in WebAssembly too). Exceeding the
// capacity is a fault of the caller, whose bounds are worked out where it uses this.

namespace numbers::detail {

__extension__ typedef unsigned __int128 UInt128;

class BigInteger {
  public:
    static constexpr int capacity = 90;  // limbs

    BigInteger() = default;
    explicit BigInteger(std::uint64_t value) noexcept;

    bool isZero() const noexcept { return size_ == 0; }
    int bitLength() const noexcept;
    bool bit(int index) const noexcept;
    // Whether the `count` lowest bits are all zero.
    bool lowBitsAreZero(int count) const noexcept;
    // The value, which must fit in 64 bits.
    std::uint64_t low64() const noexcept;
    // The lowest 128 bits.
    UInt128 low128() const noexcept;

    void multiply(std::uint32_t factor) noexcept;
    void add(std::uint32_t addend) noexcept;
    void multiplyByPowerOfFive(int exponent) noexcept;
    void shiftLeft(int bits) noexcept;
    void shiftRight(int bits) noexcept;
    // Divides in place and returns the remainder; `divisor` is not 0.
    std::uint32_t divide(std::uint32_t divisor) noexcept;
    // Subtracts `other`, which is not larger.
    void subtract(const BigInteger& other) noexcept;

    friend int compare(const BigInteger& a, const BigInteger& b) noexcept;

  private:
    void trim() noexcept;

    int size_ = 0;                   // limbs in use; the highest is not 0
    std::uint32_t limbs_[capacity];  // least significant first; only [0, size_) is set
};

}  // namespace numbers::detail
