// How each kind of the event maps flies and shoots: spawned as the stage spawns it, with the
// shared random source seeded 0 and a stand-in heroine far from it or within 200 px of where it
// shoots, at each difficulty where it matters.
#include "enemy/EnemyBigBullet.hpp"
#include "enemy/EnemyBlueray.hpp"
#include "enemy/EnemyBullet.hpp"
#include "enemy/EnemyGMajyo.hpp"
#include "enemy/EnemyMiniBullet.hpp"
#include "enemy/EnemyNormalBullet.hpp"
#include "enemy/EnemyPumpkin.hpp"
#include "enemy/VectorBall.hpp"
#include "tests/support/KindsFixture.hpp"

#include <cmath>
#include <iterator>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

// When a rabbit reaches its shooting place on frame 61 it is near (498, 180), which is about 398
// px from this point and about 52 px from kNear. The same kind therefore fires with one and holds
// back with the other.
const float kFar[2] = {100.0f, 200.0f};   // the heroine's centre, far from every shot
const float kNear[2] = {450.0f, 200.0f};  // within 200 px of the one-shot kinds at x 500 and the apples

// The name of a bullet kind, or "" for anything else.
std::string BulletKind(const ObjectBase& object) {
    // Exact types are compared, so an object of a class derived from one of these also gives the
    // empty name. Fly relies on that name to report an object it did not expect on the field.
    const std::type_info& type = typeid(object);
    if (type == typeid(EnemyBullet)) return "EnemyBullet";
    if (type == typeid(EnemyMiniBullet)) return "EnemyMiniBullet";
    if (type == typeid(EnemyNormalBullet)) return "EnemyNormalBullet";
    if (type == typeid(EnemyBigBullet)) return "EnemyBigBullet";
    if (type == typeid(EnemyBlueray)) return "EnemyBlueray";
    return "";
}

// A copy of what matters about a bullet, taken on the frame it appears, because Fly removes the
// bullet from the field straight afterwards.
struct Shot {
    int frame;
    std::string kind;
    float x, y;            // where it starts
    float vx, vy;          // its velocity as the bullet keeps it
    float fromX, fromY;    // the enemy's place on that frame
    bool registered;       // the shots can find it
};

// The path also holds the frame on which the enemy left, so for a flight that ended early its
// length equals `gone`.
struct Flight {
    std::vector<Shot> shots;
    std::vector<std::pair<float, float>> path;  // the place after each frame, frame 1 first
    int gone = 0;                               // the frame it left the field (0: still on)
    int draws = 0;                              // shared random draws of the whole flight
};

using Volley = std::vector<std::pair<int, std::string>>;  // (frame, kind) of every shot, in order

// Shots of one kind on `frames`, `count` on each.
Volley Shots(const std::vector<int>& frames, const std::string& kind, int count = 1) {
    // The count repeats the same pair, as volleys are compared entry by entry: Shots({73}, kind,
    // 4) gives four entries for frame 73.
    Volley volley;
    for (int frame : frames) {
        for (int i = 0; i < count; ++i) volley.emplace_back(frame, kind);
    }
    return volley;
}

// The last frame is included when the step lands on it: Every(85, 121, 19) gives 85 and 104, since
// 123 is past the end. The step must be above zero or the loop does not end.
std::vector<int> Every(int first, int last, int step) {
    std::vector<int> frames;
    for (int frame = first; frame <= last; frame += step) frames.push_back(frame);
    return frames;
}

// Joins two lists of frames without sorting them, so the earlier frames have to stand on the left
// to match the order in which shots are recorded.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class KindsFlightTest : public KindsFixture {
protected:
    // Runs the kind alone for up to `frames` frames and takes every bullet it fires off the field
    // as it comes.
    Flight Fly(int id, int row, int frames) {
        Flight flight;
        // The loop below takes the first object of the world for the enemy and the rest for its
        // bullets. The world must therefore be empty before this call, which is why tests that fly
        // several kinds clear it in between.
        const boost::shared_ptr<EnemyBase> enemy = Spawn(id, row);
        EXPECT_TRUE(enemy);
        if (!enemy) return flight;
        MarkDraws();
        for (int frame = 1; frame <= frames; ++frame) {
            // The enemy is updated directly and not through the world, so its bullets never move:
            // their place and velocity are recorded as they were at the moment of firing.
            enemy->Update();
            flight.path.emplace_back(enemy->x, enemy->y);
            auto& objects = World().objects;
            // Starts behind the enemy and erases each object after looking at it; erase returns
            // the next position, so the loop stays valid while the list shrinks. The `continue`
            // below still passes through this erase.
            for (auto it = std::next(objects.begin()); it != objects.end(); it = objects.erase(it)) {
                const auto* bullet = dynamic_cast<const EnemyBase*>(it->get());
                EXPECT_NE(BulletKind(**it), "") << "frame " << frame;
                if (!bullet) continue;
                // Contains has to be asked now, while the bullet still exists, as the loop's next
                // step takes it off the field.
                flight.shots.push_back(Shot{frame, BulletKind(*bullet), bullet->x, bullet->y, bullet->vx, bullet->vy,
                                            enemy->x, enemy->y, World().enemies.Contains(bullet)});
            }
            // Checked after the bullets are collected, so a shot fired on the enemy's last frame
            // still counts.
            if (enemy->dead) {
                flight.gone = frame;
                break;
            }
        }
        flight.draws = Draws();
        return flight;
    }

    static Volley VolleyOf(const Flight& flight) {
        Volley volley;
        for (const Shot& shot : flight.shots) volley.emplace_back(shot.frame, shot.kind);
        return volley;
    }

    // The angle from where the enemy stood to the heroine's centre.
    float AimFrom(const Shot& shot) const {
        // The aim goes to her centre, not to her x and y. With y growing downward, a negative
        // angle points up the screen.
        const float cx = heroine.x + static_cast<float>(heroine.centerOffsetX);
        const float cy = heroine.y + static_cast<float>(heroine.centerOffsetY);
        return std::atan2(cy - shot.fromY, cx - shot.fromX);
    }
};

// One flight and its expected outcome. The volley lists all shots of the flight, so an empty one
// states that the kind must not fire within the given frames.
struct FlightCase {
    const char* name;
    int id;
    int row;
    int level;
    const float* heroine;  // her centre; null: no heroine
    int frames;
    Volley volley;
    int gone;   // 0: still on the field after `frames`
    int draws;  // -1: one per frame flown
};

TEST_F(KindsFlightTest, EveryKindFliesAndShootsOnItsFrames) {
    // Apples fire in two rounds 121 frames apart, with a window that opens earlier and a step that
    // shortens as the level rises. Level 1 opens at 91 - 6 = 85 with step 19, giving frames 85,
    // 104, 206 and 225; level 3 fires on each frame from 73 to 121 and again from 194 to 242.
    const auto apple = [](int level) {
        const int open = 91 - 6 * level;
        const int step = std::vector<int>{31, 19, 7, 1}[level];
        return Every(open, 121, step) + Every(121 + open, 242, step);
    };
    const auto spray = [](int level) {
        // Pairs from frame 73 of each 97-frame cycle, the big bullet first on the cycle's last frame.
        const int step = std::vector<int>{4, 4, 3, 2}[level];
        Volley volley;
        // The window from 73 to 97 spans 24 frames, which 4, 3 and 2 all divide, so the big
        // bullet's frame is reached at each level. With step 4 a cycle has 7 pairs and one big
        // bullet, 15 shots in all; with step 2 it has 13 pairs and 27 shots.
        for (int cycle : {0, 97}) {
            for (int frame : Every(cycle + 73, cycle + 97, step)) {
                if (frame == cycle + 97) volley.emplace_back(frame, "EnemyBigBullet");
                volley.emplace_back(frame, "EnemyNormalBullet");
                volley.emplace_back(frame, "EnemyNormalBullet");
            }
        }
        return volley;
    };
    const std::vector<FlightCase> cases = {
        {"rabbit, Normal", 1, 5, 1, kFar, 400, Shots({61}, "EnemyBullet"), 258, 0},
        {"rabbit, Easy: never fires", 1, 5, 0, kFar, 400, {}, 258, 0},
        {"rabbit, heroine near: the chance is gone", 1, 5, 1, kNear, 400, {}, 258, 0},
        {"red rabbit 1", 5, 5, 1, kFar, 400, Shots({61}, "EnemyBullet"), 258, 0},
        {"red rabbit 2", 6, 5, 0, kFar, 400, {}, 258, 0},
        {"red rabbit 3", 15, 5, 3, kFar, 400, Shots({61}, "EnemyBullet"), 258, 0},
        {"fast rabbit", 9, 5, 3, kFar, 400, {}, 144, 0},
        {"chick, Easy", 2, 5, 0, kFar, 400, Shots({65}, "EnemyNormalBullet"), 136, 0},
        {"chick, heroine near", 2, 5, 1, kNear, 400, {}, 136, 0},
        {"red apple, Easy", 18, 5, 0, kFar, 250, Shots(apple(0), "EnemyNormalBullet"), 0, 0},
        {"red apple, Normal", 18, 5, 1, kFar, 250, Shots(apple(1), "EnemyNormalBullet"), 0, 0},
        {"red apple, Hard", 18, 5, 2, kFar, 250, Shots(apple(2), "EnemyNormalBullet"), 0, 0},
        {"red apple, Very Hard", 18, 5, 3, kFar, 250, Shots(apple(3), "EnemyNormalBullet"), 0, 0},
        {"red apple, heroine near", 18, 5, 3, kNear, 250, {}, 0, 0},
        {"blue apple, Normal", 19, 5, 1, kFar, 250, Shots(apple(1), "EnemyBlueray"), 0, 0},
        {"blue apple, no heroine: no shot, out at the left", 19, 5, 1, nullptr, 800, {}, 703, 0},
        {"seal ball, Normal", 4, 5, 1, kFar, 300, Shots({110}, "EnemyBullet"), 0, -1},
        {"seal ball, Easy", 4, 5, 0, kFar, 300, {}, 0, -1},
        {"vector ball", 21, 7, 0, kFar, 400, Shots({61, 66, 71, 76, 140, 145, 150, 155}, "EnemyBlueray"), 189, 16},
        {"vector ball, heroine near: rays still fly", 21, 7, 0, kNear, 100, Shots({61, 66, 71, 76}, "EnemyBlueray"),
         0, 8},
        {"pumpkin", 23, 5, 3, kFar, 400, {}, 352, 0},
        {"pumpkin on row 0 swings off the top", 23, 0, 1, kFar, 400, {}, 99, 0},
        {"big rabbit", 7, 10, 3, kFar, 400, {}, 339, 0},
        {"diving rabbit", 3, 10, 3, kFar, 400, {}, 176, 0},
        {"blue witch, Easy", 28, 5, 0, kFar, 100, Shots({73}, "EnemyMiniBullet", 4), 0, 4},
        {"blue witch, Very Hard, heroine near", 28, 5, 3, kNear, 100, Shots({73}, "EnemyMiniBullet", 16), 0, 16},
        {"white witch, Easy", 29, 3, 0, kFar, 200, spray(0), 0, 0},
        {"white witch, Normal", 29, 3, 1, kFar, 200, spray(1), 0, 0},
        {"white witch, Hard", 29, 3, 2, kFar, 200, spray(2), 0, 0},
        {"white witch, Very Hard", 29, 3, 3, kFar, 200, spray(3), 0, 0},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded again for each case, so a row's result does not depend on how many numbers the
        // rows before it drew.
        GameRandom::Seed(0);
        Settings().GameLevel = static_cast<std::int8_t>(c.level);
        if (c.heroine) PlaceHeroine(c.heroine[0], c.heroine[1]);
        // Set on each pass in both directions, as a case without a heroine is followed by cases
        // that need her again.
        currentPlayer = c.heroine ? &heroine : nullptr;
        const Flight flight = Fly(c.id, c.row, c.frames);
        EXPECT_EQ(VolleyOf(flight), c.volley);
        EXPECT_EQ(flight.gone, c.gone);
        // The seal ball's -1 stands for one draw per frame flown, so its 300 frames must take 300
        // draws.
        EXPECT_EQ(flight.draws, c.draws < 0 ? static_cast<int>(flight.path.size()) : c.draws);
        World().Clear();
    }
}

TEST_F(KindsFlightTest, KindsAreWhereTheirCourseTakesThem) {
    const struct {
        const char* name;
        int id, row, frame;
        float x, y;
    } cases[] = {
        {"rabbit, first step", 1, 5, 1, 652.66669f, 160.0f},
        {"rabbit passing x 500", 1, 5, 61, 498.41684f, 180.33334f},
        {"rabbit turning back", 1, 5, 134, 432.10867f, 259.01123f},
        {"red rabbit flies as the rabbit", 6, 5, 134, 432.10867f, 259.01123f},
        {"fast rabbit", 9, 5, 60, 300.25021f, 179.66667f},
        {"chick turning back", 2, 5, 65, 492.77789f, 160.0f},
        {"diving rabbit", 3, 10, 50, 456.0f, 239.99969f},
        {"big rabbit", 7, 10, 100, 455.33823f, 320.0f},
        {"apple", 18, 5, 100, 556.04272f, 160.0f},
        {"pumpkin, first step", 23, 5, 1, 654.0f, 162.55931f},
        {"pumpkin at its crest", 23, 5, 39, 578.0f, 223.99628f},
        {"vector ball rising", 21, 7, 1, 677.26001f, 518.88f},
        {"vector ball at its row", 21, 7, 150, 333.71228f, 227.15233f},
        {"white witch, first step", 29, 3, 1, 321.3f, 2.4f},
        {"white witch hovering", 29, 3, 600, 449.68741f, 239.4228f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Flies exactly to the frame of interest, so the last entry of the path is the place to
        // check. For the diving rabbit, 50 steps of (-4, -1.6) from (656, 320) lead to (456, 240);
        // adding floats step by step gives 239.99969.
        const Flight flight = Fly(c.id, c.row, c.frame);
        // A kind that left the field early would have a shorter path, and its last place would
        // belong to another frame.
        ASSERT_EQ(flight.path.size(), static_cast<std::size_t>(c.frame));
        EXPECT_NEAR(flight.path.back().first, c.x, 2e-3f);
        EXPECT_NEAR(flight.path.back().second, c.y, 2e-3f);
        World().Clear();
    }
}

TEST_F(KindsFlightTest, AimedShotsFlyFromTheEnemyTowardTheHeroine) {
    const struct {
        const char* name;
        int id, row, level, frames;
        float speed;   // px/frame for the round bullets, px/s for the others
        bool corner;   // leaves 4 px up and to the left of the enemy
    } cases[] = {
        {"rabbit", 1, 5, 1, 100, 3.0f, false},
        {"red rabbit", 15, 2, 2, 100, 3.0f, false},
        {"seal ball", 4, 12, 1, 200, 3.0f, false},
        {"chick", 2, 8, 0, 100, 220.0f, true},
        {"red apple", 18, 3, 2, 200, 220.0f, true},
        {"blue apple", 19, 13, 1, 200, 220.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings().GameLevel = static_cast<std::int8_t>(c.level);
        const Flight flight = Fly(c.id, c.row, c.frames);
        // Without this the loop below would pass for a kind that never fired.
        ASSERT_FALSE(flight.shots.empty());
        for (const Shot& shot : flight.shots) {
            const float offset = c.corner ? 4.0f : 0.0f;
            EXPECT_FLOAT_EQ(shot.x, shot.fromX - offset);
            EXPECT_FLOAT_EQ(shot.y, shot.fromY - offset);
            // The tolerance grows with the speed because the table mixes two units: 0.003 for the
            // round bullets at 3, and 0.22 for those at 220.
            EXPECT_NEAR(std::hypot(shot.vx, shot.vy), c.speed, 1e-3f * c.speed);
            // The aim is taken from the enemy's own place, even for the kinds whose bullet starts
            // 4 px off it, so that offset does not bend the heading.
            EXPECT_NEAR(std::atan2(shot.vy, shot.vx), AimFrom(shot), 1e-5f);
            EXPECT_EQ(shot.registered, shot.kind == "EnemyBlueray");
        }
        World().Clear();
    }
}

TEST_F(KindsFlightTest, VectorBallRaysTakeTwoDrawsEachForTheirSpeeds) {
    const Flight flight = Fly(21, 7, 80);
    ASSERT_EQ(flight.shots.size(), 4u);
    // Rewinds the shared source to replay the flight's draws in step with its shots. This holds as
    // long as the flight began at seed 0 and nothing but the rays took numbers from it.
    GameRandom::Seed(0);
    for (const Shot& shot : flight.shots) {
        // The first draw of each ray belongs to its vertical speed and the second to its
        // horizontal speed; swapping these two lines would pair them wrongly.
        const int drawY = GameRandom::Next();
        const int drawX = GameRandom::Next();
        const float aim = AimFrom(shot);
        EXPECT_FLOAT_EQ(shot.x, shot.fromX);
        EXPECT_FLOAT_EQ(shot.y, shot.fromY);
        // Each axis gets 180 or 270 on its own, an even draw giving 180 and an odd one 270. With
        // unequal speeds the ray leaves the exact aim, so the components are compared and not the
        // angle.
        EXPECT_FLOAT_EQ(shot.vx, std::cos(aim) * static_cast<float>(drawX % 2 * 90 + 180));
        EXPECT_FLOAT_EQ(shot.vy, std::sin(aim) * static_cast<float>(drawY % 2 * 90 + 180));
        EXPECT_TRUE(shot.registered);
    }
}

TEST_F(KindsFlightTest, BlueWitchesThrowTheSameFanSpeedsAroundTheirAim) {
    // Level 2 gives a fan of 12. The counts in these tests follow 4 times the level plus one: 4,
    // 8, 12 and 16.
    Settings().GameLevel = 2;
    const Flight first = Fly(28, 4, 80);
    World().Clear();
    const Flight second = Fly(28, 9, 80);
    ASSERT_EQ(first.shots.size(), 12u);
    ASSERT_EQ(second.shots.size(), 12u);
    // The spread comes from the shared source, which has moved on between the two witches.
    EXPECT_EQ(first.draws, 12);
    for (std::size_t i = 0; i < first.shots.size(); ++i) {
        const Shot& a = first.shots[i];
        const Shot& b = second.shots[i];
        // The two witches used different draws, yet shot i has the same speed in both fans, so the
        // speeds do not come from the shared source. The draws turn the heading instead, by at
        // most 0.05 radians to either side of the aim.
        EXPECT_FLOAT_EQ(std::hypot(a.vx, a.vy), std::hypot(b.vx, b.vy));
        EXPECT_GE(std::hypot(a.vx, a.vy), 4.0f - 1e-4f);
        EXPECT_LE(std::hypot(a.vx, a.vy), 4.99f + 1e-4f);
        EXPECT_NEAR(std::atan2(a.vy, a.vx), AimFrom(a), 0.05f + 1e-4f);
        EXPECT_FLOAT_EQ(a.x, a.fromX);
    }
}

TEST_F(KindsFlightTest, WhiteWitchSpraysPairsToTheLeftAndAimsHerBigBullet) {
    Settings().GameLevel = 1;
    // 97 frames make one full cycle, and its last frame is the one with the big bullet.
    const Flight flight = Fly(29, 3, 97);
    ASSERT_FALSE(flight.shots.empty());
    for (const Shot& shot : flight.shots) {
        EXPECT_FLOAT_EQ(shot.x, shot.fromX);
        if (shot.kind == "EnemyBigBullet") {
            EXPECT_NEAR(std::hypot(shot.vx, shot.vy), 200.0f, 0.01f);
            EXPECT_NEAR(std::atan2(shot.vy, shot.vx), AimFrom(shot), 1e-5f);
        } else {
            EXPECT_NEAR(std::hypot(shot.vx, shot.vy), 270.0f, 0.01f);
            // A heading of pi is straight left. The spray leaves 0.5 radians above or below that,
            // at about 2.64 or -2.64, and fabs folds both into one check.
            EXPECT_NEAR(std::fabs(std::atan2(shot.vy, shot.vx)), 3.1415927f - 0.5f, 1e-5f);
        }
    }
}

TEST_F(KindsFlightTest, TheThreeKindsThatPlaceThemselves) {
    const auto ball = boost::dynamic_pointer_cast<VectorBall>(Spawn(21, 7));
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->x, 688.0f);
    EXPECT_EQ(ball->y, 528.0f);
    EXPECT_EQ(ball->targetX, 330.0f);
    EXPECT_EQ(ball->targetY, 224.0f);
    // The flag has to change on frame 151 and not before; up to then the ball is still bound for
    // its row's height, 7 * 32 = 224.
    for (int frame = 1; frame <= 151; ++frame) {
        ball->Update();
        EXPECT_EQ(ball->leaving, frame == 151) << frame;
        if (ball->leaving) break;
    }
    // 224 is not above 144: it leaves by the top.
    EXPECT_EQ(ball->targetX, 900.0f);
    EXPECT_EQ(ball->targetY, -96.0f);

    // The first, middle and last rows give the same start, so this witch does not use the row she
    // is spawned on.
    for (int row : {0, 7, 14}) {
        const auto witch = Spawn(29, row);
        EXPECT_EQ(witch->x, 320.0f);
        EXPECT_EQ(witch->y, 0.0f);
    }

    const auto pumpkin = boost::dynamic_pointer_cast<EnemyPumpkin>(Spawn(23, 9));
    EXPECT_EQ(pumpkin->x, 656.0f);
    EXPECT_EQ(pumpkin->y, 288.0f);
    EXPECT_EQ(pumpkin->baseX, 656.0f);
    EXPECT_EQ(pumpkin->baseY, 288.0f);
}

// Angle zero points right along the x axis, so aimed shots must have a positive vx. The kinds that
// test her distance before firing are expected to stay silent.
TEST_F(KindsFlightTest, WithoutAHeroineTheKindsAimAtAngleZeroAndTakeNoLongShot) {
    currentPlayer = nullptr;
    Settings().GameLevel = 1;
    const struct {
        const char* name;
        int id, row, frames;
        std::size_t shots;
    } cases[] = {
        {"rabbit", 1, 5, 100, 0},
        {"chick", 2, 5, 100, 0},
        {"apple", 18, 5, 100, 0},
        {"seal ball", 4, 5, 200, 0},
        {"vector ball", 21, 7, 80, 4},
        {"blue witch", 28, 5, 80, 8},
        {"white witch", 29, 3, 97, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Flight flight = Fly(c.id, c.row, c.frames);
        EXPECT_EQ(flight.shots.size(), c.shots);
        for (const Shot& shot : flight.shots) {
            if (shot.kind == "EnemyNormalBullet") continue;  // the white witch's spray goes left
            EXPECT_GT(shot.vx, 0.0f);
            // The limit leaves room for the blue witch's spread: 0.05 radians off the axis is a
            // slope of about 0.05, just under 0.06.
            EXPECT_LT(std::fabs(shot.vy), 0.06f * shot.vx);
        }
        World().Clear();
    }
}

// On row 5 the witch starts at y 160. A heroine at a smaller y gives a turn of 0.0033; one below,
// one at the same height and none at all share the negative turn, so equality falls on the same
// side as below.
TEST_F(KindsFlightTest, BlueWitchTurnsAwayFromTheHeroinesHeightAndChangesPoseOnFrame37) {
    const struct {
        const char* name;
        bool heroine;
        float heroineY;  // her centre
        float turn;      // the heading after one frame
    } cases[] = {
        {"she is above", true, 60.0f, 0.0033f},
        {"she is below", true, 300.0f, -0.0033f},
        {"she is level", true, 160.0f, -0.0033f},
        {"no heroine", false, 0.0f, -0.0033f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceHeroine(100.0f, c.heroineY);
        currentPlayer = c.heroine ? &heroine : nullptr;
        const auto witch = boost::dynamic_pointer_cast<WitchBase>(Spawn(28, 5));
        ASSERT_TRUE(witch);
        witch->Update();
        EXPECT_FLOAT_EQ(witch->angle, c.turn);
        for (int frame = 2; frame <= 37; ++frame) {
            // Tested before the update, so the last pass sees the pose after 36 updates and then
            // runs the 37th, which must change it.
            EXPECT_FALSE(witch->altPose) << frame;
            witch->Update();
        }
        EXPECT_TRUE(witch->altPose);
        World().Clear();
    }
}

} // namespace
