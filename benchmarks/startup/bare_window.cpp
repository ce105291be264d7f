// The reference of the start-up benchmark: a bare SDL window of the game's size with an OpenGL 3.3
// core context, cleared once and swapped; then the moment of that first swap is written (the
// monotonic clock in nanoseconds) to the descriptor named by the first argument.
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const int out = std::atoi(argv[1]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 3;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("NivoraShot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480,
                                          SDL_WINDOW_OPENGL);
    if (!window) return 4;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 5;
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::string stamp = std::to_string(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec) + "\n";
    if (::write(out, stamp.data(), stamp.size()) != static_cast<ssize_t>(stamp.size())) return 6;
    ::_exit(0);
}
