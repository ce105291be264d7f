#pragma once
// Integer-keyed factories: screens by ScreenId, enemies by the kind id of the event maps. A
// creator allocates its class with its default constructor.
//
// Both are Loki factories. Loki's associative vector still relies on allocator members that
// C++20 removed, so the factories live behind this small interface in a translation unit of
// their own, built as C++17.
#include <memory>
#include <vector>

class ObjectBase;
class ScreenBase;

template <class Product>
class IntFactory {
public:
    using Creator = Product* (*)();

    IntFactory();
    ~IntFactory();
    IntFactory(const IntFactory&) = delete;
    IntFactory& operator=(const IntFactory&) = delete;

    // False when the id is registered already (the first registration stays).
    bool Register(int id, Creator creator);
    // A new product of that id. An id never registered raises the factory's error, a
    // std::exception whose text is "Unknown Type".
    Product* CreateObject(int id);
    bool IsRegistered(int id) const;
    std::vector<int> RegisteredIds() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

using ScreenFactory = IntFactory<ScreenBase>;
using ObjectFactory = IntFactory<ObjectBase>;

template <class T> ScreenBase* CreateScreen() { return new T; }
template <class T> ObjectBase* CreateEnemy() { return new T; }

