// The third heroine's card ring: what a charge of so many frames selects, what its release pays
// and calls, the particles of the charge and the ring of cards it shows.
#include "tests/support/QueentyFixture.hpp"

#include "player/AncientFish.hpp"
#include "player/Golem.hpp"
#include "player/Insect.hpp"
#include "player/myEnergyBoll.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace input_bits;

// `draws` further steps of the shared random source from `state`.
std::uint32_t Advanced(std::uint32_t state, int draws) {
    for (int i = 0; i < draws; ++i) state = state * 214013u + 2531011u;
    return state;
}

// The class name of a creature, as the card table calls it.
std::string NameOf(const SummonBase& summon) {
    if (dynamic_cast<const Insect*>(&summon)) return "Insect";
    if (dynamic_cast<const AncientFish*>(&summon)) return "AncientFish";
    if (dynamic_cast<const Golem*>(&summon)) return "Golem";
    return "another";
}

using SummonCards = PlayingQueentyFixture;

TEST_F(SummonCards, AChargeSelectsByItsLengthAndItsReleasePaysAndCalls) {
    const struct {
        const char* name;
        const char* before;       // cards released before the charge
        std::int32_t previousCard;
        int charge;               // frames of Sub alone
        int formation;            // frames of Sub and Shot inside the charge, after its first half
        float mana;
        std::int32_t card;        // released
        float cost;               // paid with no test, down to 0
        const char* kinds;        // of the current swarm after the release, oldest first
        const char* creature;     // the current summon otherwise
    } cases[] = {
        {"the first charge, short", "", 0, 14, 0, 50.0f, 0, 10.0f, "S", ""},
        {"short, on the card of last time", "", 1, 14, 0, 50.0f, 1, 10.0f, "L", ""},
        {"15 frames", "", 0, 15, 0, 50.0f, 1, 10.0f, "L", ""},
        {"75 frames", "", 0, 75, 0, 50.0f, 2, 20.0f, "", "Insect"},
        {"135 frames", "", 0, 135, 0, 50.0f, 3, 30.0f, "", "AncientFish"},
        {"195 frames", "", 0, 195, 0, 50.0f, 4, 20.0f, "", "Golem"},
        {"255 frames wrap round", "", 0, 255, 0, 50.0f, 0, 10.0f, "S", ""},
        {"held formation does not count", "", 0, 14, 40, 50.0f, 0, 10.0f, "S", ""},
        {"card 0 on a laser swarm mixes", "1", 0, 5, 0, 50.0f, 0, 10.0f, "LS", ""},
        {"card 1 on a shot swarm", "00", 1, 5, 0, 50.0f, 1, 10.0f, "SSL", ""},
        {"a fifth fish pushes the oldest out", "1000", 1, 5, 0, 50.0f, 1, 10.0f, "SSSL", ""},
        {"too little mana is paid down to 0", "", 0, 5, 0, 4.0f, 0, 10.0f, "S", ""},
        {"a creature card sends the swarm away", "01", 2, 5, 0, 50.0f, 2, 20.0f, "", "Insect"},
        {"5 mana on card 3 leaves 0", "", 3, 5, 0, 5.0f, 3, 30.0f, "", "AncientFish"},
        {"a second golem replaces the first", "4", 4, 5, 0, 50.0f, 4, 20.0f, "", "Golem"},
        {"a serpent replaces an insect", "2", 3, 5, 0, 50.0f, 3, 30.0f, "", "AncientFish"},
        {"a second serpent replaces the first", "3", 3, 5, 0, 50.0f, 3, 30.0f, "", "AncientFish"},
        {"a fish card sends a creature away", "3", 1, 5, 0, 50.0f, 1, 10.0f, "L", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Cards().currentSummon.reset();
        for (const char card : std::string(c.before)) Summon(card - '0');
        const boost::shared_ptr<SummonBase> before = Cards().currentSummon.lock();
        Cards().selectedCard = c.previousCard;
        Status().mana.Set(c.mana);

        const std::uint32_t random = GameRandom::State();
        Hold(Sub, c.charge / 2);
        Hold(Sub | Shot, c.formation);
        Hold(Sub, c.charge - c.charge / 2);
        EXPECT_EQ(GameRandom::State(), Advanced(random, 2 * c.charge));  // two draws a charging frame
        EXPECT_TRUE(Cards().charging);

        const float mana = Mana();
        Hold(0, 1);
        EXPECT_FALSE(Cards().charging);
        EXPECT_EQ(Cards().cardTimer, 15);
        EXPECT_EQ(Cards().selectedCard, c.card);
        // The payment, then this Control's refill (no Shot held, Normal).
        EXPECT_FLOAT_EQ(Mana(), std::max(mana - c.cost, 0.0f) + 0.07f);

        const std::string kinds = c.kinds;
        EXPECT_EQ(FishKinds(), kinds);
        const boost::shared_ptr<SummonBase> current = Cards().currentSummon.lock();
        ASSERT_TRUE(current);
        if (!kinds.empty()) {
            EXPECT_NE(dynamic_cast<const FishFlyMng*>(current.get()), nullptr);
        } else {
            EXPECT_EQ(NameOf(*current), c.creature);
        }
        if (before) {
            // Fish join a swarm; anything else sends the current summon away, its own kind too.
            const bool joined = before == current;
            EXPECT_EQ(joined, kinds.size() > 1);
            EXPECT_EQ(before->leaving, !joined);
        }
        current->Leave();
        Frames(130);  // every leaving summon goes, the serpent's 101 frames of fade and swim too
    }
}

TEST_F(SummonCards, AFishPushedOutOfAFullSwarmFadesOutSwellingInTheWorldWithNoRefund) {
    for (const std::int32_t card : {1, 0, 0, 0}) Summon(card);
    const boost::shared_ptr<FishFlyMng> swarm = Swarm();
    const FishFly* oldest = &swarm->fish.front();
    Status().mana.Set(50.0f);
    Summon(0);
    EXPECT_EQ(Mana(), 40.0f);
    ASSERT_EQ(swarm->fish.size(), 4u);
    EXPECT_EQ(FishKinds(), "SSSS");
    const std::vector<FishFly*> outside = Listed<FishFly>();
    ASSERT_EQ(outside.size(), 1u);
    ASSERT_EQ(outside.front(), oldest);
    EXPECT_TRUE(oldest->leaving);
    EXPECT_NE(dynamic_cast<const FishLaser*>(oldest), nullptr);
    // Kept past the pass that drops it.
    const ObjectManager::Ptr kept = *std::find_if(World().objects.begin(), World().objects.end(),
                                                  [&](const ObjectManager::Ptr& o) { return o.get() == oldest; });

    // It finishes its fade-in first (51 updates), then fades out in 25 and swells to 3.5.
    Hold(0, 51);
    EXPECT_FALSE(oldest->appearing);
    EXPECT_EQ(oldest->scale, 1.0f);
    Hold(0, 24);
    EXPECT_FALSE(oldest->dead);
    Hold(0, 1);
    EXPECT_TRUE(oldest->dead);
    EXPECT_NEAR(oldest->scale, 3.5f, 1e-5f);
    Hold(0, 1);
    EXPECT_TRUE(Listed<FishFly>().empty());
}

TEST_F(SummonCards, ParticlesStreamInFromTheDrawnPlaceAndGoAfter34Frames) {
    GameRandom::Seed(7);
    const int angleDraw = GameRandom::Next();
    const int distanceDraw = GameRandom::Next();
    GameRandom::Seed(7);
    Hold(Sub, 1);
    const std::vector<myEnergyBoll*> balls = Listed<myEnergyBoll>();
    ASSERT_EQ(balls.size(), 1u);
    myEnergyBoll& ball = *balls.front();
    const float a = static_cast<float>(angleDraw % 628) * 0.01f;
    const float d = static_cast<float>(distanceDraw % 50 + 50);
    // Added in her Control, it ran once in the same pass.
    const float startX = 145.0f + d * std::cos(a);
    EXPECT_FLOAT_EQ(ball.x, startX + (145.0f - startX) * 0.05f);
    EXPECT_EQ(ball.priority, 900);
    EXPECT_EQ(ball.alpha, 0.03f);

    const boost::shared_ptr<myEnergyBoll> kept = boost::dynamic_pointer_cast<myEnergyBoll>(
        *std::find_if(World().objects.begin(), World().objects.end(),
                      [&](const auto& o) { return o.get() == &ball; }));
    Hold(0, 32);
    EXPECT_FALSE(kept->dead);
    Hold(0, 1);
    EXPECT_TRUE(kept->dead);
    EXPECT_EQ(kept->life, 0.0f);
}

TEST_F(SummonCards, TheRingShowsWhileChargingWithTheSelectedCardLargerAndEasesTowardIt) {
    EXPECT_EQ(Cards().priority, 899);
    EXPECT_EQ(Cards().updateLevel, 255);
    EXPECT_EQ(Cards().ringAngle, 3.1415927f);
    const auto cardStrips = [&] {
        int n = 0;
        for (const auto& strip : device->strips)
            for (const Image& card : Cards().cards) n += strip.texture == card.Texture();
        return n;
    };
    Frame();
    EXPECT_EQ(cardStrips(), 0);
    Hold(Sub, 16);
    EXPECT_EQ(Cards().selectedCard, 1);
    EXPECT_EQ(cardStrips(), 5);
    const float target = 3.1415927f - 0.8333333f;
    float angle = Cards().ringAngle;
    Hold(Sub, 1);
    EXPECT_EQ(Cards().ringAngle, angle + (target - angle) * 0.1f);
    // The selected card is drawn at 0.6 of its size, the others at 0.5: wider strips.
    const auto width = [&](const Image& card) {
        for (const auto& strip : device->strips)
            if (strip.texture == card.Texture()) return std::hypot(strip.vertices[1].x - strip.vertices[0].x,
                                                                   strip.vertices[1].y - strip.vertices[0].y);
        return 0.0f;
    };
    EXPECT_GT(width(Cards().cards[1]), width(Cards().cards[2]) * 1.1f);
    Hold(0, 1);
    EXPECT_EQ(cardStrips(), 0);
    // The ring keeps easing after the release.
    angle = Cards().ringAngle;
    Hold(0, 1);
    EXPECT_NE(Cards().ringAngle, angle);
}

TEST_F(SummonCards, TheSummonsPicturesAreRegisteredWithTheirRectanglesAndCentres) {
    DxGraphics& graphics = *app->graphics;
    const struct {
        const char* key;
        RECT rect;
        int cx, cy;
    } placed[] = {{"AncientHead", {0, 0, 179, 68}, 30, 31},
                  {"AncientJaw", {0, 0, 91, 32}, 7, 13},
                  {"AncientBody", {0, 0, 57, 36}, 7, 13},
                  {"AncientTail", {0, 0, 47, 16}, 41, 8},
                  {"GolemLaser", {0, 0, 64, 64}, 32, 32}};
    for (const auto& p : placed) {
        SCOPED_TRACE(p.key);
        const Image* image = graphics.FindImage(p.key);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->rect.right, p.rect.right);
        EXPECT_EQ(image->rect.bottom, p.rect.bottom);
        EXPECT_EQ(image->centerX, p.cx);
        EXPECT_EQ(image->centerY, p.cy);
    }
    for (const char* key : {"FishFlyS0", "FishFlyS2", "FishFlyL0", "FishFlyL2", "Insect", "InsectParts", "Arrow",
                            "Golem", "GolemFrame", "gfx/queenty/card_golem.tga", "Red", "Clock", "BomUp", "Houjin"}) {
        const Image* image = graphics.FindImage(key);
        ASSERT_NE(image, nullptr) << key;
        EXPECT_NE(image->Texture(), 0u) << key;
    }
    EXPECT_TRUE(graphics.FindImage("Golem")->mip);
    EXPECT_FALSE(graphics.FindImage("Insect")->mip);
}

}  // namespace
