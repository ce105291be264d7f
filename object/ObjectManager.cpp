#include "object/ObjectManager.hpp"

#include <iterator>
#include <utility>
#include <vector>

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
    // A natural merge sort of the nodes. The stage sorts every frame a list that was sorted the
    // frame before plus a few newcomers at the back, so it is cut into its already ordered runs,
    // which are then merged neighbour with neighbour. Merging keeps the earlier run's objects
    // ahead on equal priorities, so the sort is stable; a sorted list costs one scan.
    const auto before = [](const Ptr& left, const Ptr& right) { return left->priority > right->priority; };
    const auto runEnd = [&](List::iterator first, List::iterator last) {
        auto previous = first;
        for (auto it = std::next(first); it != last; previous = it++) {
            if (before(*it, *previous)) {
                return it;
            }
        }
        return last;
    };
    if (objects.empty() || runEnd(objects.begin(), objects.end()) == objects.end()) {
        return;
    }
    // The runs go into the kept scratch lists (splicing moves nodes, it allocates none); the
    // scratch only grows when a frame has more runs than any frame before it.
    std::vector<List>& runs = sortRuns_;
    std::size_t count = 0;
    while (!objects.empty()) {
        const auto end = runEnd(objects.begin(), objects.end());
        if (count == runs.size()) {
            runs.emplace_back();
        }
        runs[count].splice(runs[count].end(), objects, objects.begin(), end);
        ++count;
    }
    while (count > 1) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; i += 2) {
            if (i + 1 < count) {
                runs[i].merge(runs[i + 1], before);
            }
            if (kept != i) {
                runs[kept].swap(runs[i]);
            }
            ++kept;
        }
        count = kept;
    }
    // Every scratch list is empty again once the merged run is back in `objects`.
    objects.swap(runs.front());
}

void ObjectManager::AddExisting(Ptr object) {
    if (object) {
        objects.push_back(std::move(object));
    }
}
