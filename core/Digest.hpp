#pragma once
// A 64-bit fold of values into one number (FNV-1a over their bytes): two states that differ in
// anything folded give different digests with near certainty. Used to compare whole runs.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

class Digest {
public:
    // Folds the bytes of a plain value (a float by its bit pattern, so -0 and 0 differ).
    template <class T>
    void Fold(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) Byte(b);
    }
    // Folds a text with its length, so "ab","c" and "a","bc" differ.
    void Fold(std::string_view text) {
        Fold(static_cast<std::uint64_t>(text.size()));
        for (char c : text) Byte(static_cast<unsigned char>(c));
    }

    std::uint64_t Value() const { return state_; }

private:
    void Byte(unsigned char b) {
        state_ ^= b;
        state_ *= 0x100000001B3ull;
    }

    std::uint64_t state_ = 0xCBF29CE484222325ull;
};
