#pragma once
#include "object/ObjectBase.hpp"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <list>
#include <vector>

// An owning list of objects, itself an object: a list inside another list updates and draws all
// of its content when the outer list updates or draws it.
//
// The passes walk the list front to back. A dead object is unlinked and released before anything
// is called on it; an object appended during a pass lands behind the current node and is reached
// by the same pass. Nodes keep their place while others come and go, so a walk never loses its
// way, and outside walks over `objects` are allowed (they see dead objects until a pass drops them).
class ObjectManager : public ObjectBase {
public:
    using Ptr = boost::shared_ptr<ObjectBase>;
    using List = std::list<Ptr>;

    ObjectManager() = default;
    ~ObjectManager() override;  // releases every object, as Clear

    void Update() override { UpdateAll(); }
    void Draw() override { DrawAll(); }

    virtual void UpdateAll();
    virtual void DrawAll();
    // Updates only the objects whose updateLevel is at most `level`; dead objects go whatever
    // their level.
    virtual void UpdateUpTo(std::uint8_t level);
    // Empties the list at once, then releases the objects front to back: a destructor that runs
    // meanwhile and reaches this list finds it empty.
    virtual void Clear();

    // Stable sort by descending priority: equal priorities keep their order, so newcomers stand
    // behind the older objects of their priority.
    void Sort();

    // Takes ownership of a new object and appends it at the back.
    template <class T>
    void Add(T* object) {
        if (object != nullptr) {
            Adopt(object);
        }
    }

    // As Add, and hands the creator a reference of its own.
    template <class T>
    boost::shared_ptr<T> AddShared(T* object) {
        if (object == nullptr) {
            return {};
        }
        return boost::shared_ptr<T>(Adopt(object), object);
    }

    // Gives an object that already has an owner one more place in this list.
    void AddExisting(Ptr object);

    // Unlinks the first object of dynamic type T and releases the list's reference to it, without
    // killing it (its other owners keep it as it is). Not to be called during a pass of this list.
    // Returns whether one was found.
    template <class T>
    bool UnlinkFirstOf() {
        for (auto it = objects.begin(); it != objects.end(); ++it) {
            if (dynamic_cast<T*>(it->get()) != nullptr) {
                Release(it);
                return true;
            }
        }
        return false;
    }

    List objects;  // update and draw order, front first

protected:
    // The one way in for a new object, whichever Add it came through (AddToWorld and AddEnemy
    // too): its owner is made here, with a deleter of its own type, and appended at the back.
    // Returns the list's reference.
    template <class T>
    const Ptr& Adopt(T* object) {
        objects.emplace_back(boost::shared_ptr<T>(object));
        return objects.back();
    }

    // Unlinks the node and then drops the list's reference: the object's destructor (when this
    // was the last reference) runs with the node already gone.
    void Release(List::iterator node);

private:
    template <class Visit>
    void Walk(Visit visit);

    // Sort's ordered runs, kept from frame to frame; empty between sorts.
    std::vector<List> sortRuns_;
};
