#pragma once
// A screen of the game: the one current screen gets `Draw` and `Update` once per frame and is
// replaced when `Update` returns the id of another. Every screen fades from and to black.
#include "object/ScreenId.hpp"

class ScreenBase {
public:
    ScreenBase() = default;
    ScreenBase(const ScreenBase&) = delete;
    ScreenBase& operator=(const ScreenBase&) = delete;

    // Empties the world list, so nothing a screen made outlives it.
    virtual ~ScreenBase();
    // One step; 0 to stay, otherwise the ScreenId to switch to.
    virtual int Update() = 0;
    virtual void Draw() {}
    // Starts a fade from black unless one is running.
    virtual void StartFadeIn();
    // Starts a fade to black unless one was started already.
    virtual void StartFadeOut();

    // One frame of the fade; true once a fade to black has reached full black (and on every
    // call after that).
    bool StepFade();
    // The black cover over the screen while a fade runs; screens call it last in Draw.
    void DrawFade();
    // The shared "Black" picture over the whole field at `alpha` (nothing without it).
    static void DrawCover(float alpha);

    bool fadingIn = false;
    bool fadingOut = false;   // stays set once the fade to black has finished
    float fadeLevel = 0.0f;   // opacity of the cover, 0 clear to 1 black

    // The fade's step per frame.
    static constexpr float kFadeStep = 0.01666f;
};
