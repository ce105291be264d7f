#pragma once
// The body of a laser: a ring of points, the front one the newest (the head), kept in storage of
// the trail's known length. Shifting the trail back or putting a point in front moves an index
// and writes one slot: nothing is allocated from frame to frame, and no point moves in memory.
#include <cstddef>
#include <iterator>
#include <vector>

template <class T>
class TrailRing {
public:
    TrailRing() = default;
    // `count` copies of `value`, in storage of exactly that length.
    TrailRing(std::size_t count, const T& value) : slots_(count, value), count_(count) {}

    // Storage for `capacity` points; the points keep their order.
    void reserve(std::size_t capacity) {
        if (capacity > slots_.size()) Relocate(capacity);
    }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::size_t capacity() const { return slots_.size(); }

    // Element 0 is the front.
    T& operator[](std::size_t i) { return slots_[Slot(i)]; }
    const T& operator[](std::size_t i) const { return slots_[Slot(i)]; }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[count_ - 1]; }
    const T& back() const { return (*this)[count_ - 1]; }

    // A new front point. A full ring doubles its storage first: a trail fed faster than its
    // known rate still keeps every point.
    void push_front(const T& value) {
        if (count_ == slots_.size()) Relocate(slots_.empty() ? 8 : 2 * slots_.size());
        first_ = first_ == 0 ? slots_.size() - 1 : first_ - 1;
        slots_[first_] = value;
        ++count_;
    }
    void pop_back() { --count_; }
    // Keeps the first `count` points and drops the rest.
    void truncate(std::size_t count) {
        if (count < count_) count_ = count;
    }
    // Every point moves back one place and the last one drops off; the front keeps its value, so
    // the first two are then equal.
    void shift_back() {
        const T kept = front();
        pop_back();
        push_front(kept);
    }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const TrailRing* ring, std::size_t index) : ring_(ring), index_(index) {}
        reference operator*() const { return (*ring_)[index_]; }
        pointer operator->() const { return &(*ring_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        const TrailRing* ring_ = nullptr;
        std::size_t index_ = 0;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, count_); }

private:
    std::size_t Slot(std::size_t i) const {
        const std::size_t slot = first_ + i;
        return slot >= slots_.size() ? slot - slots_.size() : slot;
    }
    // New storage of `capacity` slots with the points from slot 0 on, in their order.
    void Relocate(std::size_t capacity) {
        std::vector<T> slots;
        slots.reserve(capacity);
        for (std::size_t i = 0; i < count_; ++i) slots.push_back((*this)[i]);
        slots.resize(capacity);
        slots_.swap(slots);
        first_ = 0;
    }

    std::vector<T> slots_;
    std::size_t first_ = 0;  // the slot of the front point
    std::size_t count_ = 0;
};
