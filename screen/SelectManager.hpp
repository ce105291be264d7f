#pragma once
// A vertical text menu: a column of lines of which one is selected, shown bright with the maid
// beside it, the others dim. The screen that holds it reads the keys, calls Prev or Next, then
// Update, draws it, and reads `current` on a confirm press. It is never put in an object list.
#include "object/ObjectBase.hpp"
#include "object/StringCell.hpp"
#include "screen/MaidCursor.hpp"

#include <boost/ptr_container/ptr_vector.hpp>

#include <cstdint>

class SelectManager : public ObjectBase {
public:
    SelectManager();

    // Appends a line; the menu owns it from then on.
    void Add(BlendStringCell* item);
    // Shows line `index` selected at once: no fade, no glide, no click.
    void Select(std::int32_t index);
    // One line up or down, wrapping at the ends, with the click; refused until 15 updates have
    // passed since the last move, so a held key moves once and then every 15 frames.
    void Prev();
    void Next();
    // Fades the lines toward the selection, sends the maid gliding there and clicks.
    void Refresh();

    // Counts a frame for the move gate, then fades the lines and moves the maid.
    void Update() override;
    // The lines, then the maid over them.
    void Draw() override;

    std::int32_t current = 0;
    std::int32_t framesSinceMove = 0;
    boost::ptr_vector<BlendStringCell> items;
    MaidCursor cursor;

    static constexpr float kDimAlpha = 0.24f;
    static constexpr float kLitAlpha = 1.0f;
    static constexpr std::int32_t kMoveGate = 15;

private:
    // A move is let through once the gate has passed; it restarts the count.
    bool TakeMove();
    float AlphaFor(std::size_t index) const;
};
