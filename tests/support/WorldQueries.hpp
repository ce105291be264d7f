#pragma once
// What the tests ask of the running game's world list, each question with one meaning: "in the
// world" counts the living objects only; "listed" counts the dead ones too, which stay in the list
// until its next pass drops them.
#include "object/GameServices.hpp"
#include "object/NivoraObjectManager.hpp"

#include <typeinfo>
#include <vector>

namespace testsupport {

class WorldQueries {
protected:
    // The living objects that are a T, in list order.
    template <class T>
    std::vector<T*> InWorld() const {
        std::vector<T*> found;
        for (const auto& object : theGame->world->objects)
            if (auto* t = dynamic_cast<T*>(object.get()); t && !object->dead) found.push_back(t);
        return found;
    }
    template <class T>
    int CountInWorld() const {
        return static_cast<int>(InWorld<T>().size());
    }
    // The first living T, or null.
    template <class T>
    T* FindInWorld() const {
        const std::vector<T*> found = InWorld<T>();
        return found.empty() ? nullptr : found.front();
    }
    // The living objects of exactly the type T, not of a subclass.
    template <class T>
    int CountExactly() const {
        int n = 0;
        for (const auto& object : theGame->world->objects) n += !object->dead && typeid(*object) == typeid(T);
        return n;
    }

    // Every listed T, dead or alive, in list order.
    template <class T>
    std::vector<T*> Listed() const {
        std::vector<T*> found;
        for (const auto& object : theGame->world->objects)
            if (auto* t = dynamic_cast<T*>(object.get())) found.push_back(t);
        return found;
    }
    template <class T>
    int CountListed() const {
        return static_cast<int>(Listed<T>().size());
    }
    // The first listed T, dead or alive, or null.
    template <class T>
    T* FirstListed() const {
        const std::vector<T*> found = Listed<T>();
        return found.empty() ? nullptr : found.front();
    }
};

}  // namespace testsupport
