#include "object/ObjectManager.hpp"

#include <iterator>
#include <utility>

ObjectManager::~ObjectManager() {
    ObjectManager::Clear();
}

void ObjectManager::Release(List::iterator node) {
    Ptr doomed = std::move(*node);
    objects.erase(node);
    doomed.reset();
}

template <class Visit>
void ObjectManager::Walk(Visit visit) {
    auto it = objects.begin();
    while (it != objects.end()) {
        if ((*it)->dead) {
            const auto next = std::next(it);
            Release(it);
            it = next;
            continue;
        }
        visit(**it);
        // The following node is read only now: whatever the call appended is behind us.
        ++it;
    }
}

void ObjectManager::UpdateAll() {
    Walk([](ObjectBase& object) { object.Update(); });
}

void ObjectManager::UpdateUpTo(std::uint8_t level) {
    Walk([level](ObjectBase& object) {
        if (object.updateLevel <= level) {
            object.Update();
        }
    });
}

void ObjectManager::DrawAll() {
    Walk([](ObjectBase& object) { object.Draw(); });
}

void ObjectManager::Clear() {
    List detached;
    detached.swap(objects);
    for (Ptr& object : detached) {
        object.reset();
    }
}

void ObjectManager::Sort() {
    // std::list::sort is a stable merge sort of the nodes: cheap on an almost sorted list.
    objects.sort([](const Ptr& left, const Ptr& right) { return left->priority > right->priority; });
}

void ObjectManager::AddExisting(Ptr object) {
    if (object) {
        objects.push_back(std::move(object));
    }
}
