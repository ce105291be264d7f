#include "enemy/EnemyBase.hpp"
#include "enemy/EnemyNormalBullet.hpp"
#include "enemy/CoinS.hpp"
#include "object/Broken.hpp"
#include "object/ConvexPolygon.hpp"
#include "object/EffectBakufu.hpp"
#include "object/EffectHit.hpp"
#include "object/Explosion.hpp"
#include "object/Spark.hpp"
#include "tests/support/EnemyFixture.hpp"

#include <boost/shared_ptr.hpp>

#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

namespace {

class EnemyBaseTest : public EnemyFixture {
protected:
    // A 32-pixel enemy of 10 hit points at (300, 200), in the registry.
    boost::shared_ptr<EnemyBase> Enemy(std::function<void(StandInEnemy&)> script = {}) {
        // The world takes over the raw pointer, and the returned shared pointer lets a test go on
        // reading the enemy after it has left the registry.
        auto* enemy = new StandInEnemy(std::move(script));
        enemy->hp = 10;
        enemy->SetPosition(300.0f, 200.0f);
        return World().AddEnemy(enemy);
    }
    bool Registered(const EnemyBase& enemy) const { return theGame->world->enemies.Contains(&enemy); }
};

// The three damage paths: what each call returns and what it leaves.
TEST_F(EnemyBaseTest, DamagePathsReturnAndLeaveWhatTheyShould) {
    struct Case {
        const char* name;
        int shield;
        // Damage gives no result, so its cases return an empty list and are judged only by the
        // state they leave.
        std::function<std::vector<int>(EnemyBase&)> calls;  // each call's result
        std::vector<int> results;
        int hp;
        bool dying;
        int draws;  // Effect 1: five sparks of two draws for each hit that got through the shield
    };
    const Case cases[] = {
        {"Damage 10 on 10", 0, [](EnemyBase& e) { e.Damage(10); return std::vector<int>{}; }, {}, 0, true, 0},
        {"Damage 25 stops at 0", 0, [](EnemyBase& e) { e.Damage(25); return std::vector<int>{}; }, {}, 0, true, 0},
        {"shield 3, four shots", 3,
         [](EnemyBase& e) {
             std::vector<int> r;
             // The first three shots each use up one point of shield and return 0 without a flash.
             // The fourth gets through for 4, so 10 hit points become 6, the result is 1, and only
             // this hit draws: 5 sparks * 2 = 10.
             for (int i = 0; i < 4; ++i) r.push_back(e.DamageByShot(4, 0.0f, 200.0f));
             return r;
         },
         {0, 0, 0, 1}, 6, false, 10},
        {"shot of 0 still flashes", 0, [](EnemyBase& e) { return std::vector<int>{e.DamageByShot(0, 0.0f, 0.0f)}; },
         {1}, 10, false, 10},
        {"shot to death", 0, [](EnemyBase& e) { return std::vector<int>{e.DamageByShot(10, 0.0f, 0.0f)}; }, {2}, 0,
         true, 10},
        {"cool-down twice", 0,
         [](EnemyBase& e) {
             // A braced list is evaluated from left to right, so the first call surely starts the
             // cool-down and the second is the one refused: 10 - 5 = 5 hit points, not 0.
             return std::vector<int>{e.DamageWithCooldown(5, 30), e.DamageWithCooldown(5, 30)};
         },
         {1, 0}, 5, false, 0},
        {"cool-down to death", 0, [](EnemyBase& e) { return std::vector<int>{e.DamageWithCooldown(10, 30)}; }, {1},
         0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Effects of the case before would otherwise be counted in this one.
        World().Clear();
        auto enemy = Enemy();
        enemy->shield = c.shield;
        MarkDraws();
        EXPECT_EQ(c.calls(*enemy), c.results);
        EXPECT_EQ(enemy->hp, c.hp);
        EXPECT_EQ(enemy->dying, c.dying);
        // An enemy leaves the registry within the very call that kills it, before any Update.
        EXPECT_EQ(Registered(*enemy), !c.dying);
        EXPECT_EQ(Draws(), c.draws);
        // One hit that gets through means 10 draws, hence 10 / 10 = 1 flash and 10 / 2 = 5 sparks.
        // A case without draws expects neither.
        EXPECT_EQ(CountListed<EffectHit>(), c.draws / 10);
        EXPECT_EQ(CountListed<Spark>(), c.draws / 2);
        EXPECT_EQ(enemy->shield, 0);
    }
}

// The cool-down drops by one per Update. After 29 of them one frame is left and the damage is
// refused; the 30th brings it to 0. The refused call costs nothing, so the hit points end at 10 -
// 5 - 1 = 4.
TEST_F(EnemyBaseTest, TheCooldownRunsOutAfterItsFramesAndTheNextDamageCounts) {
    auto enemy = Enemy();
    ASSERT_TRUE(enemy->DamageWithCooldown(5, 30));
    EXPECT_EQ(enemy->damageCooldown, 30);
    for (int i = 0; i < 29; ++i) enemy->Update();
    EXPECT_FALSE(enemy->DamageWithCooldown(1, 30));
    enemy->Update();
    EXPECT_EQ(enemy->damageCooldown, 0);
    EXPECT_TRUE(enemy->DamageWithCooldown(1, 30));
    EXPECT_EQ(enemy->hp, 4);
}

TEST_F(EnemyBaseTest, TheFlashSitsWhereTheLineTowardTheShotMeetsTheHitEllipse) {
    auto enemy = Enemy();
    // The ellipse is 20 wide to each side of its centre. The offset of 4 moves that centre from
    // 300 to 304, and a shot at the same height meets the leftmost point, 304 - 20 = 284. Without
    // the offset it would be 280.
    enemy->hitRect = RECT{-20, -10, 20, 10};
    enemy->centerOffsetX = 4;
    enemy->DamageByShot(1, 0.0f, 200.0f);  // straight to the left of the centre (304, 200)
    const EffectHit* flash = FirstListed<EffectHit>();
    ASSERT_NE(flash, nullptr);
    EXPECT_FLOAT_EQ(flash->x, 284.0f);
    EXPECT_NEAR(flash->y, 200.0f, 1e-4f);
}

// Damage leaves the enemy dying but not yet dead. The next Update goes straight into the death
// sequence, so the script must not have acted even once.
TEST_F(EnemyBaseTest, AKilledEnemyDiesIntoItsDeathSequenceOnTheNextUpdate) {
    auto enemy = Enemy();
    enemy->Damage(10);
    EXPECT_FALSE(enemy->dead);
    enemy->Update();
    EXPECT_EQ(static_cast<StandInEnemy&>(*enemy).acts, 0);
    EXPECT_TRUE(enemy->dead);
    EXPECT_EQ(CountListed<Explosion>(), 1);
    EXPECT_EQ(CountListed<EffectBakufu>(), 1);
}

// The hit tests place the rectangle at the position rounded half to even; the contact test
// truncates both positions toward zero and tests her hit rectangle (42, 40, 48, 46). Every overlap
// is strict.
TEST_F(EnemyBaseTest, HitTestsRoundAndContactTruncatesAndBothNeedAStrictOverlap) {
    // These positions tell the two conversions apart: 101.5 rounds to 102 but truncates to 101,
    // and -0.7 gives -1 against 0. 100.5 would give 101 if halves were rounded up.
    const struct {
        float x;
        int rounded, truncated;
    } cases[] = {{100.5f, 100, 100}, {101.5f, 102, 101}, {-0.7f, -1, 0}, {99.49f, 99, 99}, {-60.3f, -60, -60}};
    // A position that truncates to v: the fraction points away from zero.
    const auto at = [](int v) { return static_cast<float>(v) + (v >= 0 ? 0.9f : -0.9f); };
    auto enemy = Enemy();
    enemy->hitRect = RECT{0, 0, 10, 10};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        enemy->x = c.x;
        enemy->y = c.x;
        const int l = c.rounded;
        EXPECT_FALSE(enemy->HitTestRect(RECT{l - 10, l, l, l + 10})) << "touching on the left";
        EXPECT_TRUE(enemy->HitTestRect(RECT{l - 10, l, l + 1, l + 10})) << "one pixel in";
        EXPECT_FALSE(enemy->HitTestRect(RECT{l, l - 10, l + 10, l})) << "touching on the top";
        EXPECT_FALSE(enemy->HitTestRect(RECT{l + 10, l, l + 20, l + 10})) << "touching on the right";
        // A triangle written as four points, the last repeating the first to close it. The tip of
        // the first one reaches half a pixel inside the right edge at l + 10; the second one
        // starts half a pixel beyond it.
        const Point inside[] = {{l + 9.5f, l + 5.0f}, {l + 20.0f, l + 5.0f}, {l + 20.0f, l + 6.0f}, {l + 9.5f, l + 5.0f}};
        const Point beyond[] = {{l + 10.5f, l + 5.0f}, {l + 20.0f, l + 5.0f}, {l + 20.0f, l + 6.0f}, {l + 10.5f, l + 5.0f}};
        EXPECT_TRUE(enemy->HitTestPolygon(ConvexPolygon{4, inside}));
        EXPECT_FALSE(enemy->HitTestPolygon(ConvexPolygon{4, beyond}));

        const int t = c.truncated;
        for (const bool overlapping : {false, true}) {
            // A contact leaves her falling, so the state is put back before each try; otherwise
            // the result of the last one would carry over.
            heroine.falling = false;
            heroine.invincibleFrames = 0;
            // Her hit rectangle ends at x + 48. With t = 100 her position truncates to 52, which
            // puts that edge on 100, just touching; one pixel more makes it overlap. Vertically
            // she covers t + 2 to t + 8, well inside the enemy, so only the horizontal edge
            // decides.
            heroine.x = at(t - 48 + (overlapping ? 1 : 0));  // her right edge on, then past, its left
            heroine.y = at(t - 38);
            enemy->CheckPlayerContact();
            EXPECT_EQ(heroine.falling, overlapping) << "contact";
        }
    }
}

TEST_F(EnemyBaseTest, NeitherADyingEnemyNorOneWithoutHitPointsTouchesHer) {
    auto enemy = Enemy();
    // The middle of her hit rectangle is (45, 43), so this lays it right over the enemy's position
    // and only the enemy's state can prevent a contact.
    heroine.x = enemy->x - 45.0f;
    heroine.y = enemy->y - 43.0f;
    enemy->hp = 0;
    enemy->CheckPlayerContact();
    EXPECT_FALSE(heroine.falling);
    enemy->hp = 10;
    // The hit points are back at 10, so here it is the dying state alone that keeps her from being
    // touched.
    enemy->DieOnce();
    enemy->Update();
    EXPECT_FALSE(heroine.falling);
    auto other = Enemy();
    other->Update();
    EXPECT_TRUE(heroine.falling) << "a living one at the same place does";
}

TEST_F(EnemyBaseTest, AnEnemyWithoutHitPointsIsRefusedByEveryHitTest) {
    auto enemy = Enemy();
    const RECT all{0, 0, 640, 480};
    // The upper right half of the screen. At x = 300 its slanted side is at y = 225, so the
    // enemy's position at y = 200 lies inside.
    const Point blade[] = {{0.0f, 0.0f}, {640.0f, 0.0f}, {640.0f, 480.0f}, {0.0f, 0.0f}};
    ASSERT_TRUE(enemy->HitTestRect(all));
    enemy->Damage(10);
    EXPECT_FALSE(enemy->HitTestRect(all));
    EXPECT_FALSE(enemy->HitTestPolygon(ConvexPolygon{4, blade}));
}

// A death: the explosion (one draw), {4, 8, 12} sparks and {0, n, 1.5 n} pieces of two draws each,
// and the pieces' own two.
TEST_F(EnemyBaseTest, DeathsScatterSparksAndDebrisByTheEffectLevel) {
    // For Effect 1 and 10 pieces the draws are 1 + 8 * 2 + 10 * 2 + 10 * 2 = 57. The 1.5 n of
    // Effect 2 is cut to a whole number: 3 gives 4 pieces, and 1 + 12 * 2 + 4 * 4 = 41 draws.
    const struct {
        int effect, debris, sparks, pieces, draws;
    } cases[] = {
        {0, 10, 4, 0, 9}, {1, 10, 8, 10, 57}, {2, 10, 12, 15, 85},
        {0, 3, 4, 0, 9},  {1, 3, 8, 3, 29},   {2, 3, 12, 4, 41},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Effect " << c.effect << ", debris " << c.debris);
        World().Clear();
        Settings().Effect = c.effect;
        auto enemy = Enemy();
        enemy->debrisCount = static_cast<std::uint8_t>(c.debris);
        enemy->vx = 2.0f;
        enemy->Damage(10);
        // Set after the damage, so the count covers just the Update that carries out the death.
        MarkDraws();
        enemy->Update();
        EXPECT_TRUE(enemy->dead);
        EXPECT_EQ(CountListed<Spark>(), c.sparks);
        EXPECT_EQ(CountListed<Broken>(), c.pieces);
        EXPECT_EQ(CountListed<Explosion>(), 1);
        EXPECT_EQ(Draws(), c.draws);
        const Explosion* explosion = FirstListed<Explosion>();
        EXPECT_FLOAT_EQ(explosion->scale, 32.0f * 0.025f);
        EXPECT_EQ(explosion->vx, 2.0f) << "the explosion takes the enemy's velocity as it is";
        const EffectBakufu* flare = FirstListed<EffectBakufu>();
        EXPECT_FLOAT_EQ(flare->fade, 256.0f / 64.0f);
    }
}

// The burning fall: a trailing spark every frame, an explosion on every 4th, at a random point of
// the enemy's box and at a scale of (draw mod 64) / 64 - a float quotient.
TEST_F(EnemyBaseTest, TheBurningFallExplodesOnEveryFourthFrame) {
    auto enemy = Enemy();
    enemy->vx = 1.0f;
    // A second generator with the same seed replays the game's draws. It has to take exactly as
    // many numbers in the same order, two on a plain frame and six on every 4th, or all later
    // expectations would be off.
    SeededRandom twin(0);
    std::vector<int> explosionsAfter;
    for (int frame = 1; frame <= 12; ++frame) {
        const float vyBefore = enemy->vy;
        const std::size_t before = World().objects.size();
        enemy->BurnAndFall();
        EXPECT_FLOAT_EQ(enemy->vy, vyBefore + 0.05f);
        // New objects go to the end of the list, so the old size is the index of this frame's
        // spark, and an explosion comes right after it.
        auto added = std::next(World().objects.begin(), static_cast<long>(before));
        const int r1 = twin.Next() % 100 - 50;  // drawn first, but the spark's y
        const int r2 = twin.Next() % 100 - 50;
        const auto& trail = dynamic_cast<const Spark&>(**added);
        EXPECT_FLOAT_EQ(trail.vx, static_cast<float>(r2) * 0.016666668f - enemy->vx * 1.2f);
        // The enemy's speed is read after the call: the fall is accelerated first, and the spark
        // is thrown against the new speed.
        EXPECT_FLOAT_EQ(trail.vy, static_cast<float>(r1) * 0.016666668f - enemy->vy * 1.2f);
        if (frame % 4 == 0) {
            const int px = twin.Next();
            const int py = twin.Next();
            const int scale = twin.Next();
            // The value is not checked, but it must be taken to stay in step with the game.
            twin.Next();  // the explosion's own angle
            const auto& explosion = dynamic_cast<const Explosion&>(**std::next(added));
            EXPECT_FLOAT_EQ(explosion.x, enemy->x + static_cast<float>(px % 32 - 16));
            EXPECT_FLOAT_EQ(explosion.y, enemy->y + static_cast<float>(py % 32 - 16));
            EXPECT_FLOAT_EQ(explosion.scale, static_cast<float>(scale % 64) / 64.0f);
        }
        explosionsAfter.push_back(CountListed<Explosion>());
    }
    EXPECT_EQ(explosionsAfter, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3}));
    EXPECT_EQ(enemy->burnFrame, 12);
    EXPECT_EQ(Draws(), 12 * 2 + 3 * 4);
}

// One call adds 0.01 to the speed, against 0.05 in the burning fall, and already moves the enemy
// by the new speed: 200 + 0.01.
TEST_F(EnemyBaseTest, TheSlowFallGainsLessSpeed) {
    auto enemy = Enemy();
    enemy->BurnAndFallSlow();
    EXPECT_FLOAT_EQ(enemy->vy, 0.01f);
    EXPECT_FLOAT_EQ(enemy->y, 200.01f);
}

// A second Die changes nothing: a bullet damaged twice leaves one coin.
TEST_F(EnemyBaseTest, DieActsOnlyOnce) {
    // The first damage destroys the bullet and leaves the coin; the second damage and the direct
    // DieOnce must both find it already dying.
    auto* bullet = new EnemyNormalBullet(200.0f, 100.0f, 0.0f, 0.0f, 0);
    World().Add(bullet);
    bullet->Damage(1);
    bullet->Damage(1);
    bullet->DieOnce();
    EXPECT_EQ(CountListed<CoinS>(), 1);

    auto enemy = Enemy();
    enemy->DieOnce();
    // Registered between the two calls, so that a repeated removal which hit the wrong entry would
    // show up as a missing or miscounted enemy.
    auto other = Enemy();
    enemy->DieOnce();
    EXPECT_TRUE(Registered(*other));
    EXPECT_EQ(World().enemies.size(), 1u);
}

TEST_F(EnemyBaseTest, WithoutAHeroineDistanceAndAngleAreZero) {
    auto enemy = Enemy();
    PlaceHeroine(300.0f, 240.0f);
    // Moves the enemy's centre to y = 210, so she is 240 - 210 = 30 pixels away, straight down. As
    // y grows downward, that angle is +π/2.
    enemy->centerOffsetY = 10;
    EXPECT_FLOAT_EQ(enemy->DistanceToPlayer(), 30.0f);
    EXPECT_FLOAT_EQ(enemy->AngleToPlayer(), static_cast<float>(M_PI / 2));
    currentPlayer = nullptr;
    EXPECT_EQ(enemy->DistanceToPlayer(), 0.0f);
    EXPECT_EQ(enemy->AngleToPlayer(), 0.0f);
    enemy->Update();  // no contact to test
    EXPECT_EQ(static_cast<StandInEnemy&>(*enemy).acts, 1);
}

TEST_F(EnemyBaseTest, DestructorAndDieAreSafeWithoutAGameOrAWorld) {
    auto enemy = Enemy();
    // The test's pointer keeps the enemy alive beyond its world. It must still be able to be
    // marked as dying, and then be destroyed, with no registry to leave.
    game->world.reset();  // the registry goes first at shut-down
    enemy->DieOnce();
    EXPECT_TRUE(enemy->dying);
    enemy.reset();
    game.reset();
    // Built, killed and destroyed with no game at all, so neither its damage nor its death
    // sequence may count on one.
    StandInEnemy orphan;
    orphan.Damage(1);
    EXPECT_TRUE(orphan.dying);
    orphan.Update();
    EXPECT_TRUE(orphan.dead);
}

} // namespace

namespace {

class EnemySoundTest : public EnemyGameFixture {};

TEST_F(EnemySoundTest, AHitPlaysTheHitSoundAndADeathTheBombSoundsButTheShieldIsSilent) {
    auto* enemy = new StandInEnemy;
    enemy->hp = 2;
    World().AddEnemy(enemy);
    // The one point of shield takes the first shot, which must stay silent. The second costs one
    // of the 2 hit points and is heard.
    enemy->shield = 1;
    EXPECT_EQ(enemy->DamageByShot(1, 0.0f, 0.0f), 0);
    EXPECT_FALSE(Played(app->resources->hitSe));
    EXPECT_EQ(enemy->DamageByShot(1, 0.0f, 0.0f), 1);
    EXPECT_TRUE(Played(app->resources->hitSe));
    // Three burning frames bring no explosion and so no sound; the fourth brings both. The bomb
    // sound of the death itself is a different one and comes only with the Update after the last
    // hit point is gone.
    for (int frame = 1; frame <= 3; ++frame) enemy->BurnAndFall();
    EXPECT_FALSE(Played(app->resources->bomb2Se));
    enemy->BurnAndFall();
    EXPECT_TRUE(Played(app->resources->bomb2Se));
    enemy->Damage(1);
    enemy->Update();
    EXPECT_TRUE(Played(app->resources->bomb1Se));
}

} // namespace
