#pragma once
// The heroine the player flies: the common base of the three heroines. It reads the frame's input
// byte, moves her in eight directions inside the field's box, runs the Boost dash with its
// afterimages, the animation, the fly-in, the miss with its fall and re-entry, the invincibility
// count-down, the main and rapid volleys by shot level and the option, and holds the steering the
// stage's clear sequence uses. The mana refill and the bomb trigger are shared by every heroine's
// Control.
#include "lib/Image.hpp"
#include "lib/Rect.hpp"
#include "object/ViewObject.hpp"

#include <boost/weak_ptr.hpp>

#include <cstddef>
#include <cstdint>

class MyShotManager;
class FazBall;

class PlayerBase : public ViewObject {
public:
    // Leaves her resting: the character select runs previews that never Start.
    PlayerBase();
    // Nulls currentPlayer when it still points at her.
    ~PlayerBase() override;

    void Update() override;
    void FoldDigest(Digest& digest) const override;

    // Called once by the stage after adding her: a fresh record, the fly-in and her shot list.
    virtual void Start();
    // The fly-in begins from (-100, 200).
    virtual void Enter();
    // A FazBall joins her when she has no option.
    virtual void AddOption();
    // The step every heroine's Control begins with: the input byte and the Boost dash.
    virtual void Control();
    // One frame of the fly-in; the base has none.
    virtual void UpdateEntry() {}
    virtual void FireMainShot();
    virtual void FireRapidShot();

    // Eight-way movement at moveSpeed, then the clamp into the field's box.
    void Move(std::uint8_t buttons);
    // She is hit: she falls, drops her power and option and loses up to 1000 coins.
    void Miss();
    // The angle in radians from (px, py) to her centre.
    float AngleFrom(float px, float py) const;
    // The clear sequence: velocity toward (tx, ty), or off to the right, or no sideways speed.
    void SteerToward(float tx, float ty, float rate);
    void FlyOffRight();
    void ResetVelocityX();

    // Whether the option ball is there (an expired reference counts as none).
    bool HasOption() const { return !option.expired(); }

    std::int32_t shotMode = 0;          // 0 normal, 1 rapid (Sub with Shot)
    std::int32_t invincibleFrames = 0;  // 180 after a miss and after a bomb
    RECT hitRect{42, 40, 48, 46};       // relative to (x, y)
    float vx = 0.0f;                    // px per second
    float vy = 0.0f;
    bool entering = false;
    bool falling = false;
    std::int32_t afterimageTimer = 0;
    std::uint8_t input = 0;             // this frame's input byte
    bool boostHeld = false;             // a dash needs a fresh press
    std::int32_t shotTimer = 0;         // frames since the last volley
    bool shooting = false;              // she attacks this frame
    std::int32_t animFrame = 0;
    float animTimer = 0.0f;
    boost::weak_ptr<FazBall> option;
    float afterimageX = 0.0f;
    float afterimageY = 0.0f;
    float boostSpeed = 0.0f;            // px per frame
    float boostAngle = 0.0f;
    float moveSpeed = 0.0f;
    bool missDisabled = false;          // from the boss's defeat on
    float fallAngle = 0.0f;
    std::int32_t subAction = 0;         // 1 while her Sub action runs
    // Her shot list, owned by the world list: held weakly, since clearing the world may release
    // it before her.
    boost::weak_ptr<MyShotManager> shots;
    Image normalFrames[3];
    Image upFrames[3];
    Image downFrames[3];
    Image fallImage;
    Image portraitImage;                // "BomUp"
    Image circleImage;                  // "Houjin"

protected:
    // Loads the twelve pictures from the given files (three frames each of level flight, up and
    // down, then the fall, portrait and circle).
    struct ImageFiles {
        const char* normal[3];
        const char* up[3];
        const char* down[3];
        const char* fall;
        const char* portrait;
        const char* circle;
    };
    void LoadImages(const ImageFiles& files);

    // The heroines' fly-in step: the speed falls by 30 a frame until it passes -300.
    void EntryStep();
    // Objects in her shot list, those killed in the last pass included; 0 before Start.
    std::size_t ShotCount() const;

    // The volley of a heroine's Control: the pattern into the shot list, the timer back to 0 and
    // the shot sound.
    void FireVolley(bool rapid);
    // The mana refill after the attacks, by GameLevel and Shot.
    void RefillMana();
    // The bomb trigger: Bom held, no invincibility, a bomb in stock. Spends the bomb and gives the
    // 180 frames; returns whether the heroine's bomb goes off.
    bool TriggerBomb();
    // The body: the level, up or down frame, or the fall picture turned by fallAngle.
    void DrawBody();
    // The direction the keys hold, in eighths of a turn from right towards down (2 is down, 6 is
    // up), or -1 for none. Up wins over down and left over right.
    static std::int32_t HeldDirection(std::uint8_t buttons);

private:
    void LeaveAfterimage();
    void UpdateFall();
};

// The current heroine: set by the stage screen once the world list owns her, null otherwise.
// Readers test it before use.
extern PlayerBase* currentPlayer;
