#pragma once
// The bomb item: one bomb more (up to 5) and 1000 points.
#include "enemy/Item.hpp"

class ItemBom : public Item {
public:
    using Item::Item;

    void Draw() override;
    void OnCollect() override;
};
