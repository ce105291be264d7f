#pragma once
// The power item: a shot level more (up to 3), 1000 points and the magic circle around her.
#include "enemy/Item.hpp"

class ItemPower : public Item {
public:
    using Item::Item;

    void Draw() override;
    void OnCollect() override;
};
