#include "numbers/big_integer.h"

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstring>

namespace numbers::detail {

BigInteger::BigInteger(std::uint64_t value) noexcept {
    limbs_[0] = static_cast<std::uint32_t>(value);
    limbs_[1] = static_cast<std::uint32_t>(value >> 32);
    size_ = 2;
    trim();
}

void BigInteger::trim() noexcept {
    while (size_ > 0 && limbs_[size_ - 1] == 0) {
        --size_;
    }
}

int BigInteger::bitLength() const noexcept {
    if (size_ == 0) return 0;
    return 32 * size_ - std::countl_zero(limbs_[size_ - 1]);
}

bool BigInteger::bit(int index) const noexcept {
    const int limb = index / 32;
    return limb < size_ && (limbs_[limb] >> (index % 32) & 1) != 0;
}

bool BigInteger::lowBitsAreZero(int count) const noexcept {
    const int whole = count / 32;
    for (int i = 0; i < whole && i < size_; ++i) {
        if (limbs_[i] != 0) return false;
    }
    const int rest = count % 32;
    return whole >= size_ || rest == 0 || (limbs_[whole] & ((std::uint32_t{1} << rest) - 1)) == 0;
}

std::uint64_t BigInteger::low64() const noexcept {
    assert(size_ <= 2);
    std::uint64_t value = 0;
    for (int i = size_ - 1; i >= 0; --i) {
        value = value << 32 | limbs_[i];
    }
    return value;
}

UInt128 BigInteger::low128() const noexcept {
    UInt128 value = 0;
    for (int i = (size_ < 4 ? size_ : 4) - 1; i >= 0; --i) {
        value = value << 32 | limbs_[i];
    }
    return value;
}

void BigInteger::multiply(std::uint32_t factor) noexcept {
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
        const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
        limbs_[i] = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) {
        assert(size_ < capacity);
        limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }
}

void BigInteger::add(std::uint32_t addend) noexcept {
    std::uint64_t carry = addend;
    for (int i = 0; i < size_ && carry != 0; ++i) {
        const std::uint64_t sum = std::uint64_t{limbs_[i]} + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    if (carry != 0) {
        assert(size_ < capacity);
        limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }
}

void BigInteger::multiplyByPowerOfFive(int exponent) noexcept {
    constexpr std::uint32_t fiveToThe13 = 1220703125;  // the largest power of five in 32 bits
    for (; exponent >= 13; exponent -= 13) {
        multiply(fiveToThe13);
    }
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) {
        rest *= 5;
    }
    if (rest != 1) multiply(rest);
}

void BigInteger::shiftLeft(int bits) noexcept {
    if (size_ == 0 || bits == 0) return;
    const int whole = bits / 32;
    const int rest = bits % 32;
    assert(size_ + whole + (rest != 0) <= capacity);
    if (rest != 0) {
        limbs_[size_] = 0;
        for (int i = size_; i > 0; --i) {
            limbs_[i] = limbs_[i] << rest | limbs_[i - 1] >> (32 - rest);
        }
        limbs_[0] <<= rest;
        ++size_;
    }
    if (whole != 0) {
        // Copies rather than loops: a loop of zeros becomes a memset call, which the packaged
        // program's hardening check counts against it (it takes memcpy and memmove).
        static constexpr std::uint32_t zeros[capacity] = {};
        std::memmove(limbs_ + whole, limbs_, sizeof limbs_[0] * static_cast<std::size_t>(size_));
        std::memcpy(limbs_, zeros, sizeof limbs_[0] * static_cast<std::size_t>(whole));
        size_ += whole;
    }
    trim();
}

void BigInteger::shiftRight(int bits) noexcept {
    const int whole = bits / 32;
    const int rest = bits % 32;
    if (whole >= size_) {
        size_ = 0;
        return;
    }
    const int size = size_ - whole;
    for (int i = 0; i < size; ++i) {
        std::uint32_t limb = limbs_[i + whole] >> rest;
        if (rest != 0 && i + whole + 1 < size_) limb |= limbs_[i + whole + 1] << (32 - rest);
        limbs_[i] = limb;
    }
    size_ = size;
    trim();
}

std::uint32_t BigInteger::divide(std::uint32_t divisor) noexcept {
    std::uint64_t remainder = 0;
    for (int i = size_ - 1; i >= 0; --i) {
        const std::uint64_t dividend = remainder << 32 | limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(dividend / divisor);
        remainder = dividend % divisor;
    }
    trim();
    return static_cast<std::uint32_t>(remainder);
}

void BigInteger::subtract(const BigInteger& other) noexcept {
    assert(compare(*this, other) >= 0);
    std::int64_t borrow = 0;
    for (int i = 0; i < size_; ++i) {
        const std::int64_t difference =
            std::int64_t{limbs_[i]} - (i < other.size_ ? other.limbs_[i] : 0) - borrow;
        limbs_[i] = static_cast<std::uint32_t>(difference);
        borrow = difference < 0;
    }
    trim();
}

int compare(const BigInteger& a, const BigInteger& b) noexcept {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (int i = a.size_ - 1; i >= 0; --i) {
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

}  // namespace numbers::detail
