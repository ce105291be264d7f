// How the kinds of the event maps draw, on the recording device with the shared bank: the small
// kinds' pictures at their truncated place, the two balls' cells of "EnemyBall", and the witches'
// three-picture loop, second pose and mirror on their shared sheet.
#include "app/Factories.hpp"
#include "enemy/EnemyBase.hpp"
#include "enemy/WitchBase.hpp"
#include "tests/support/BankFixture.hpp"

#include <cmath>
#include <memory>

namespace {

class KindsDrawTest : public BankFixture {
protected:
    void SetUp() override {
        BankFixture::SetUp();
        RegisterEnemies(app->objectFactory);
    }

    std::unique_ptr<EnemyBase> Make(int id) {
        return std::unique_ptr<EnemyBase>(dynamic_cast<EnemyBase*>(app->objectFactory.CreateObject(id)));
    }

    // One strip drawn: its texture, its top-left corner and the texture coordinates of its
    // top-left and bottom-right corners.
    struct Drawn {
        platform::TextureId texture;
        float x, y;
        float u0, v0, u1, v1;
    };
    Drawn Only() {
        EXPECT_EQ(device->strips.size(), 1u);
        if (device->strips.empty()) return {};
        const platform::RecordedStrip& s = device->strips.front();
        device->strips.clear();
        return {s.texture, s.vertices[0].x, s.vertices[0].y, s.vertices[0].u, s.vertices[0].v,
                s.vertices[3].u, s.vertices[3].v};
    }
};

TEST_F(KindsDrawTest, EachKindDrawsItsPicture) {
    CommonResources& bank = *app->resources;
    const Image* ball = graphics->FindImage("EnemyBall");
    ASSERT_NE(ball, nullptr);
    const struct {
        int id;
        const Image* picture;
        float x, y;      // top-left corner drawn for the enemy at (100.75, 200.25)
        float u0, v0, u1, v1;
    } cases[] = {
        {1, &bank.rabit, 83.5f, 183.5f, 0.0f, 0.0f, 1.0f, 1.0f},
        {9, &bank.rabit, 83.5f, 183.5f, 0.0f, 0.0f, 1.0f, 1.0f},
        {3, &bank.rabit, 83.5f, 183.5f, 0.0f, 0.0f, 1.0f, 1.0f},
        {5, &bank.rabitR, 83.5f, 183.5f, 0.0f, 0.0f, 1.0f, 1.0f},
        {6, &bank.rabitR, 83.5f, 183.5f, 0.0f, 0.0f, 1.0f, 1.0f},
        {15, &bank.rabitR, 83.5f, 183.5f, 0.0f, 0.0f, 1.0f, 1.0f},
        {2, &bank.piyoko, 83.5f, 183.5f, 0.0f, 0.0f, 1.0f, 1.0f},
        {18, &bank.apple, 83.5f, 183.5f, 0.0f, 0.0f, 1.0f, 1.0f},
        {19, &bank.appleB, 83.5f, 183.5f, 0.0f, 0.0f, 1.0f, 1.0f},
        {23, &bank.pumpkin, 83.5f, 183.5f, 0.0f, 0.0f, 1.0f, 1.0f},
        {7, &bank.bigRabit, 67.5f, 167.5f, 0.0f, 0.0f, 1.0f, 1.0f},
        // The balls and witches draw at their exact place, centred on their cell.
        {21, ball, 52.25f, 151.75f, 0.5f, 0.0f, 1.0f, 96.0f / 171.0f},
        {4, ball, 57.25f, 162.75f, 0.0f, 96.0f / 171.0f, 86.0f / 192.0f, 1.0f},
        {29, &bank.witchWhite, 48.25f, 157.75f, 0.0f, 0.0f, 1.0f, 85.0f / 255.0f},
        // Mirrored: the left edge of the picture is drawn on the right.
        {28, &bank.witchBlue, 152.25f, 157.75f, 0.0f, 0.0f, 104.0f / 195.0f, 85.0f / 255.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::unique_ptr<EnemyBase> enemy = Make(c.id);
        enemy->x = 100.75f;
        enemy->y = 200.25f;
        enemy->Draw();
        const Drawn drawn = Only();
        EXPECT_EQ(drawn.texture, c.picture->Texture());
        EXPECT_FLOAT_EQ(drawn.x, c.x);
        EXPECT_FLOAT_EQ(drawn.y, c.y);
        EXPECT_FLOAT_EQ(drawn.u0, c.u0);
        EXPECT_FLOAT_EQ(drawn.v0, c.v0);
        EXPECT_FLOAT_EQ(drawn.u1, c.u1);
        EXPECT_FLOAT_EQ(drawn.v1, c.v1);
    }
}

TEST_F(KindsDrawTest, WitchesHoldEachPictureThirteenFramesAndSetTheSheetAtEveryDraw) {
    WitchBase witch;
    witch.image = &app->resources->witchBlue;
    witch.x = 300.0f;
    witch.y = 100.0f;
    // The rows of the three pictures, frame after frame: 13 frames each, then round again.
    std::vector<float> rows;
    for (int frame = 0; frame < 40; ++frame) {
        witch.Draw();
        rows.push_back(Only().v0 * 255.0f);
        witch.Act();
    }
    for (int frame = 0; frame < 40; ++frame) {
        EXPECT_FLOAT_EQ(rows[frame], 85.0f * static_cast<float>(frame / 13 % 3)) << frame;
    }

    // Another witch on the same sheet, mirrored in her second pose, leaves nothing behind.
    WitchBase mirrored;
    mirrored.image = witch.image;
    mirrored.mirrored = true;
    mirrored.altPose = true;
    mirrored.x = 300.0f;
    mirrored.y = 100.0f;
    mirrored.Draw();
    const Drawn pose = Only();
    EXPECT_FLOAT_EQ(pose.x, 300.0f + 33.0f - 0.5f);
    EXPECT_FLOAT_EQ(pose.y, 100.0f - 35.0f - 0.5f);
    EXPECT_FLOAT_EQ(pose.u0, 128.0f / 195.0f);
    EXPECT_FLOAT_EQ(pose.v1, 71.0f / 255.0f);
    witch.Draw();
    const Drawn plain = Only();
    EXPECT_FLOAT_EQ(plain.x, 300.0f - 52.0f - 0.5f);
    EXPECT_FLOAT_EQ(plain.u0, 0.0f);
}

TEST_F(KindsDrawTest, TurnedDrawsFollowTheBallsSpinAndTheWitchsAngle) {
    const std::unique_ptr<EnemyBase> ball = Make(21);
    ball->SetPosition(688.0f, 224.0f);
    ball->Update();
    ball->Draw();
    const platform::RecordedStrip spun = device->strips.front();
    // The top edge of the cell turns by the spin (-0.01666 after one frame).
    EXPECT_NEAR(std::atan2(spun.vertices[1].y - spun.vertices[0].y, spun.vertices[1].x - spun.vertices[0].x),
                -0.01666f, 1e-5f);
    device->strips.clear();

    WitchBase witch;
    witch.image = &app->resources->witchBlue;
    witch.angle = 0.5f;
    witch.Draw();
    const platform::RecordedStrip turned = device->strips.front();
    EXPECT_NEAR(std::atan2(turned.vertices[1].y - turned.vertices[0].y, turned.vertices[1].x - turned.vertices[0].x),
                0.5f, 1e-5f);
}

TEST_F(KindsDrawTest, WithoutTheBankNothingIsDrawn) {
    app->resources.reset();
    for (int id : app->objectFactory.RegisteredIds()) Make(id)->Draw();
    EXPECT_TRUE(device->strips.empty());
}

} // namespace
