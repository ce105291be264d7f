#pragma once
// A line of proportional text in the world list, and the menu's item that fades toward a target.
#include "object/ViewObject.hpp"

#include <string>

class StringCell : public ViewObject {
public:
    // The text is copied; (x, y) is its top-left point. Priority 0, update level 100.
    StringCell(int x, int y, const char* text, float alpha);
    ~StringCell() override = default;

    void Draw() override;

    std::string text;
    float alpha;
};

class BlendStringCell : public StringCell {
public:
    BlendStringCell(int x, int y, const char* text, float alpha);

    // Moves alpha toward targetAlpha by 0.1 a frame and lands on it exactly.
    void Update() override;

    float targetAlpha;
};
