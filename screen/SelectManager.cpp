/*
 * Keeps one line of a text menu lit with the maid beside it. Select sets that up at once, while
 * Prev and Next pass the move gate, change `current` and let Refresh set new targets, which the
 * following Update calls work toward. Lines must be added before Select, since Select does nothing
 * on an empty menu.
 */
#include "screen/SelectManager.hpp"

#include "lib/CommonResources.hpp"
#include "object/GameServices.hpp"

// An empty menu has nothing to select, fade or point at: every call leaves it as it is.

SelectManager::SelectManager() : cursor(0, 0) {}

void SelectManager::Add(BlendStringCell* item) { items.push_back(item); }

float SelectManager::AlphaFor(std::size_t index) const {
    return static_cast<std::int32_t>(index) == current ? kLitAlpha : kDimAlpha;
}

void SelectManager::Select(std::int32_t index) {
    if (items.empty()) return;
    current = index;
    // Setting the alpha together with its target leaves nothing to fade.
    for (std::size_t i = 0; i < items.size(); ++i) items[i].alpha = items[i].targetAlpha = AlphaFor(i);
    const BlendStringCell& line = items[static_cast<std::size_t>(current)];
    cursor.SetPosition(line.x - 16.0f, line.y + 5.0f);
}

bool SelectManager::TakeMove() {
    // The count starts at 0, so a new menu also refuses moves until it has had 15 updates.
    if (items.empty() || framesSinceMove < kMoveGate) return false;
    framesSinceMove = 0;
    return true;
}

void SelectManager::Prev() {
    if (!TakeMove()) return;
    current -= 1;
    if (current < 0) current = static_cast<std::int32_t>(items.size()) - 1;
    Refresh();
}

void SelectManager::Next() {
    if (!TakeMove()) return;
    current += 1;
    if (current >= static_cast<std::int32_t>(items.size())) current = 0;
    Refresh();
}

void SelectManager::Refresh() {
    if (items.empty()) return;
    for (std::size_t i = 0; i < items.size(); ++i) items[i].targetAlpha = AlphaFor(i);
    const BlendStringCell& line = items[static_cast<std::size_t>(current)];
    cursor.MoveTo(static_cast<std::int32_t>(line.x) - 16, static_cast<std::int32_t>(line.y) + 5);
    if (theGame && theGame->resources) theGame->resources->pachiSe.Play();
}

void SelectManager::Update() {
    if (items.empty()) return;
    framesSinceMove += 1;
    for (BlendStringCell& item : items) item.Update();
    cursor.Update();
}

void SelectManager::Draw() {
    if (items.empty()) return;
    for (BlendStringCell& item : items) item.Draw();
    cursor.Draw();
}
