// Built as C++17: see IntFactory.hpp.
#include "core/IntFactory.hpp"

#include <algorithm>
#include <loki/Factory.h>

template <class Product>
struct IntFactory<Product>::Impl {
    Loki::Factory<Product, int> factory;
};

template <class Product>
IntFactory<Product>::IntFactory() : impl_(std::make_unique<Impl>()) {}

// Defaulted here because Impl is complete at this point; unique_ptr cannot delete the incomplete
// type the header declares.
template <class Product>
IntFactory<Product>::~IntFactory() = default;

template <class Product>
bool IntFactory<Product>::Register(int id, Creator creator) {
    return impl_->factory.Register(id, creator);
}

template <class Product>
Product* IntFactory<Product>::CreateObject(int id) {
    return impl_->factory.CreateObject(id);
}

template <class Product>
bool IntFactory<Product>::IsRegistered(int id) const {
    // Named once so that begin and end belong to the same vector; the search is linear.
    const std::vector<int> ids = impl_->factory.RegisteredIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

template <class Product>
std::vector<int> IntFactory<Product>::RegisteredIds() const {
    return impl_->factory.RegisteredIds();
}

// The member bodies are visible only here, so a factory for another product type fails to link
// until it is instantiated too.
template class IntFactory<ScreenBase>;
template class IntFactory<ObjectBase>;
