#pragma once
// The stage-3 tests' fixture, on the stage screens' one (the whole game in this process, headless,
// with a music stream that records its calls): a stage 3 built as the screen switch builds it,
// the settings that shape it, and lookups of the world list.
#include "core/Random.hpp"
#include "stage/stage3/Serpent.hpp"
#include "stage/stage3/Stage3Screen.hpp"
#include "tests/support/StageFixture.hpp"

#include <cstdint>
#include <vector>

namespace stage3test {

using stagetest::DrawsBetween;

// The value the next GameRandom draw will give, without drawing it.
inline int PeekDraw() {
    const std::uint32_t next = GameRandom::State() * 214013u + 2531011u;
    return static_cast<int>((next >> 16) & 0x7FFFu);
}

class Stage3Fixture : public stagetest::StageFixture {
protected:
    // A stage 3 as the current screen, the old screen gone first; the music calls of its
    // constructor are kept.
    Stage3Screen& BuildStage() {
        app->screen.reset();
        music->calls.clear();
        app->screen.reset(new Stage3Screen);
        return static_cast<Stage3Screen&>(*app->screen);
    }
    // The same with its banner gone and the heroine flown in.
    Stage3Screen& PlayingStage() {
        Stage3Screen& stage = BuildStage();
        if (const boost::shared_ptr<StartScene> banner = stage.startScene.lock()) banner->Kill();
        stage.startScene.reset();
        currentPlayer->entering = false;
        return stage;
    }
    // The serpent let in as the boss event lets it in.
    Serpent& EnterSerpent(Stage3Screen& stage) {
        stage.OnEvent(10, 0);
        return *CurrentSerpent;
    }

    void SetEffect(int effect) { app->settings->Effect = effect; }

    // The objects of the world list that are a T, dead ones too, in list order.
    template <class T>
    std::vector<T*> Linked() const {
        std::vector<T*> found;
        for (const auto& object : app->world->objects)
            if (auto* t = dynamic_cast<T*>(object.get())) found.push_back(t);
        return found;
    }
    // Those still alive.
    template <class T>
    std::vector<T*> Living() const {
        std::vector<T*> found;
        for (T* t : Linked<T>())
            if (!t->dead) found.push_back(t);
        return found;
    }
};

}  // namespace stage3test
