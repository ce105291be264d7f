#pragma once
// Xlala's sword. Drawn, the hand moves out from her centre to 100 px in five frames; the aim eases
// a tenth of the way toward the direction she holds at each call, the blade eases after the aim,
// and whatever enemy first lies under the blade's sweep (the blade and its trailing copy) is cut.
// While the blade still has more than 0.1 rad to turn clockwise toward the aim it cuts eight times
// as hard. Each cut that
// lands costs mana. The heroine updates and draws it herself; it is never in an object list.
#include "lib/Image.hpp"
#include "lib/SoundEffect.hpp"
#include "object/ObjectBase.hpp"

class EnemyBase;

class Saver : public ObjectBase {
public:
    Saver();

    void Update() override;
    void Draw() override;

    // The sword is drawn: aim and blade at angle 0, the hand at 100 px right of her centre, the
    // blade and its trailing copy laid out from it, and the draw sound.
    void Start();
    // A tenth of the shortest turn from the aim toward the target angle.
    void SetTargetAngle(float target);
    void PlaySwing();

    Image gripImage;
    Image bladeImage;  // rows 0..32 the glow, rows 48..64 the edge
    SoundEffect startSe;
    SoundEffect swingSe;
    SoundEffect impactSe;
    float handX = 0.0f;
    float handY = 0.0f;
    float aimAngle = 0.0f;
    float bladeAngle = 0.0f;
    float bladeLength = 70.0f;  // mana x 1.6 + 70
    float reach = 0.0f;         // the hand's distance from her centre
    float baseX = 0.0f;
    float baseY = 0.0f;
    float tipX = 0.0f;
    float tipY = 0.0f;
    float lagBaseX = 0.0f;      // the blade's ends as they trail after it
    float lagBaseY = 0.0f;
    float lagTipX = 0.0f;
    float lagTipY = 0.0f;
    bool swinging = false;      // more than 0.1 rad left to turn clockwise this frame

private:
    void Cut();
    // Deals one cut to the enemy; whether it landed (a shield takes the cut whole).
    void Strike(EnemyBase& enemy);
};
