// The main of every test program. Headless programs run SDL on its dummy video and audio drivers
// (a value already set in the environment is kept); the display tests use the real ones.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
#ifdef NIVORA_HEADLESS
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
