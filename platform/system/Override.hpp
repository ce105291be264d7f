#pragma once
// A program-wide hook that a test replaces for a while: the scope puts its value in and, when
// it ends, puts back exactly what it found, so scopes nest and nothing is reset by hand. Scopes
// end in the reverse order they began, as locals and members do: to replace one held in an
// optional, `emplace` (which ends the old one first), never assign a second over it.
#include <utility>

namespace platform {

template <class T>
class ScopedOverride {
public:
    ScopedOverride(T& slot, T value) : slot_(slot), saved_(std::exchange(slot, std::move(value))) {}
    ~ScopedOverride() { slot_ = std::move(saved_); }
    ScopedOverride(const ScopedOverride&) = delete;
    ScopedOverride& operator=(const ScopedOverride&) = delete;

private:
    T& slot_;
    T saved_;
};

} // namespace platform
