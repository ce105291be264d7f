#pragma once
// The parts of the ancient fish: the head and the sixty-one segments that follow it. Each part
// keeps its last 81 places, newest first, and a segment stands where its leader stood the frame
// before. Every part is a summon, with a fade and a shot list of its own; only the head is an
// object of the world list, and it updates and draws its segments.
#include "player/SummonBase.hpp"

#include <deque>

class Image;

// The head's fade, for its segments' drawing.
extern float ancientAlpha;

class AncientBase : public SummonBase {
public:
    static constexpr std::size_t kHistory = 81;

    AncientBase();

    // Records the place, newest first, then the summon's fades or Act.
    void Update() override;

    // The place of the frame before: where a follower goes.
    float TrailX() const { return historyX[1]; }
    float TrailY() const { return historyY[1]; }

    float angle = 0.0f;  // the heading, or toward the leader; never wrapped
    std::deque<float> historyX;
    std::deque<float> historyY;
};

// A segment: it goes to its leader's place of the frame before and turns toward the leader.
class AncientBodyBase : public AncientBase {
public:
    AncientBodyBase(const AncientBase* leader, const char* key);

    void Update() override;

    const AncientBase* leader;  // the head or a segment of the same fish, which owns both
    Image* image = nullptr;
};

class AncientBody : public AncientBodyBase {
public:
    // 18 px behind its leader.
    explicit AncientBody(const AncientBase* leader);
    void Draw() override;
};

class AncientTail : public AncientBodyBase {
public:
    // On its leader's place.
    explicit AncientTail(const AncientBase* leader);
    void Draw() override;
};
