#pragma once
// The option item: the heroine's option joins her when she has none, and 1000 points.
#include "enemy/Item.hpp"

class ItemOption : public Item {
public:
    using Item::Item;

    void Draw() override;
    void OnCollect() override;
};
