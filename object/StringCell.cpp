/*
 * Shows a line of text through DrawString; the blending variant starts with its target equal to
 * its alpha, so it holds still until targetAlpha or alpha is changed.
 */
#include "object/StringCell.hpp"

#include "object/Text.hpp"

StringCell::StringCell(int x, int y, const char* text, float alpha) : text(text ? text : ""), alpha(alpha) {
    this->x = static_cast<float>(x);
    this->y = static_cast<float>(y);
    priority = 0;
    updateLevel = 100;
}

void StringCell::Draw() { DrawString(static_cast<int>(x), static_cast<int>(y), text.c_str(), alpha); }

BlendStringCell::BlendStringCell(int x, int y, const char* text, float alpha)
    : StringCell(x, y, text, alpha), targetAlpha(alpha) {}

void BlendStringCell::Update() {
    const float d = targetAlpha - alpha;
    if (d > 0.0f) {
        alpha = alpha + 0.1f;
        // A step past the target is pulled back: 0.95 toward 1.0 becomes 1.05, then 1.0, so the
        // next difference is 0 and alpha rests.
        if (!(alpha < targetAlpha)) alpha = targetAlpha;
    } else if (d < 0.0f) {
        alpha = alpha - 0.1f;
        if (!(alpha > targetAlpha)) alpha = targetAlpha;
    }
}
