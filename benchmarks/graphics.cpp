// Quads per second through DxGraphics::DrawImage into the OpenGL device, against a minimal
// hand-batched OpenGL loop drawing the same quads in the same process, and the time to decode
// and upload the 40 textures of the busy frame. Needs a display (a virtual one will do).
#include "core/Settings.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/Image.hpp"
#include "platform/display/SdlDisplay.hpp"
#include "platform/gpu/OpenGLDevice.hpp"
#include "platform/image/ImageDecoder.hpp"
#include "platform/system/MessageBox.hpp"
#include "tests/support/ImageFiles.hpp"
#include "tests/support/TempDir.hpp"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Both drawing benchmarks draw exactly this many quads a frame. The index buffer in HandLoop::Make
// is built for this number, and the items per second are counted with it.
constexpr int kQuads = 3000;
constexpr int kTextures = 40;

// One DrawImage call kept as data, so that both loops draw the same list. The texture field is an
// index that serves Scene::files, Scene::images and the hand loop's texture names alike.
struct Quad {
    int texture;
    int x, y;
    RECT rect;
    float alpha, scale, angle;
    // 1 blends by alpha, 2 is additive; HandLoop::Frame picks its blend function from this.
    int blend;
};

// Members are destroyed in reverse order of declaration: the images go before the graphics object,
// that before the display, and the folder after all of them. Keep this order when adding a member.
struct Scene {
    bool ready = false;
    std::string why;
    std::unique_ptr<testsupport::TempDir> dir;  // the pictures and settings; gone after the textures
    std::vector<std::string> files;
    std::optional<platform::MessageBoxScope> boxes;
    std::optional<SettingsPathScope> settingsPath;
    platform::SdlDisplay display; // outlives the graphics object
    platform::OpenGLDevice* gl = nullptr;
    std::unique_ptr<DxGraphics> graphics;
    std::vector<std::unique_ptr<Image>> images;
    std::vector<Quad> quads;
};

// Builds the scene on the first call and hands out the same one afterwards. The flag is set before
// the work starts, so a failed build is not tried again: later callers find ready still false and
// the reason in why.
Scene& TheScene() {
    static Scene scene;
    static bool made = false;
    if (made) return scene;
    made = true;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        scene.why = "no display";
        return scene;
    }
    // Each message box is answered with its own fallback, so an unattended run needs nobody to
    // click.
    scene.boxes.emplace([](const platform::BoxRequest& box) { return box.fallback; });
    scene.dir = std::make_unique<testsupport::TempDir>();
    scene.settingsPath.emplace(scene.dir->Write("nivora.ini", "[Graphics]\nFullScreen=0\n"));

    // A fixed seed, so repeated runs of one build draw the same quads.
    std::mt19937 random(20261218u);
    // 40 sprite sheets from 32×32 to 256×256, each with a pattern so the decoder has work.
    for (int t = 0; t < kTextures; ++t) {
        // The side cycles through 32, 64, 128 and 256; t = 6 gives 32 << 2 = 128. The quad loop
        // below works the side out again by the same formula, so the two must change together.
        const int side = 32 << (t % 4);
        std::vector<std::uint8_t> rgba;
        rgba.reserve(static_cast<std::size_t>(side * side * 4));
        for (int i = 0; i < side * side; ++i) {
            // The casts wrap at 256: with t = 1 and i = 40 the first byte is 281 - 256 = 25. Alpha
            // stays between 128 and 255, so no pixel is fully transparent.
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(i * 7 + t), static_cast<std::uint8_t>(i / side * 3),
                                     static_cast<std::uint8_t>(t * 6), static_cast<std::uint8_t>(128 + (i & 127))});
        }
        const std::string name = "sheet" + std::to_string(t) + ".tga";
        testimage::Write(name, testimage::Tga32(side, side, rgba));
        scene.files.push_back(name);
    }

    scene.gl = scene.display.OpenGL();
    scene.graphics = std::make_unique<DxGraphics>();
    if (!scene.gl || !scene.graphics->Init(scene.display)) {
        scene.why = "no OpenGL device";
        return scene;
    }
    // Without this, waiting between frames could be counted as drawing time.
    scene.graphics->waitMode = WaitMode::NoWait;
    for (int t = 0; t < kTextures; ++t) {
        scene.images.push_back(std::make_unique<Image>());
        // Every third picture is loaded with a mip chain. The hand loop's upload and the decoding
        // benchmark repeat the t % 3 test and must agree with it.
        scene.images.back()->Load(scene.files[static_cast<std::size_t>(t)], t % 3 == 0);
    }

    // A busy frame: runs of bullets, shots and sparks of one picture each, alpha or additive.
    std::uniform_int_distribution<int> runLength(1, 120), texture(0, kTextures - 1), px(0, 639), py(0, 479);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Each pass adds one run that shares a picture and a blend mode. The inner loop also checks
    // the total, so the last run is cut short and the list ends at exactly kQuads.
    while (static_cast<int>(scene.quads.size()) < kQuads) {
        const int t = texture(random);
        const int blend = unit(random) < 0.6f ? 1 : 2;
        const int side = 32 << (t % 4);
        const int length = runLength(random);
        for (int k = 0; k < length && static_cast<int>(scene.quads.size()) < kQuads; ++k) {
            const int cell = side / 2;
            // Steps through the four quarters of the sheet: k = 0 to 3 gives (0, 0), (cell, 0),
            // (0, cell) and (cell, cell), then starts over.
            const int cx = (k % 2) * cell, cy = (k / 2 % 2) * cell;
            const float alpha = 0.5f + 0.5f * unit(random);
            const float scale = 0.5f + unit(random);
            const float angle = 6.2831853f * unit(random);
            const int x = px(random), y = py(random);
            scene.quads.push_back(Quad{t, x, y, RECT{cx, cy, cx + cell, cy + cell}, alpha, scale, angle, blend});
        }
    }
    // Set last, so each early return above leaves it false and the benchmarks skip with the
    // reason.
    scene.ready = true;
    return scene;
}

// ---------------------------------------------------------------- the hand-batched loop

struct HandLoop {
    GLuint program = 0, vao = 0, vbo = 0, ibo = 0, fbo = 0, target = 0;
    // Kept between frames and only cleared, so the memory is reused rather than allocated within
    // the timed loop.
    std::vector<platform::GpuVertex> vertices;
    struct Run {
        GLuint texture;
        int blend;
        // Both are counted in quads, not in vertices or indices.
        int first, count;
    };
    std::vector<Run> runs;

    GLuint Compile(GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        return shader;
    }

    // Needs a current OpenGL context, so TheScene must have succeeded first. The vertex array
    // object remembers the attribute layout and the index buffer, which is why Frame binds it
    // without setting them up again.
    void Make() {
        // Takes pixel positions on a 640×480 picture. It adds back the half pixel that Frame
        // subtracts, maps to -1..1 and flips y: (319.5, 239.5) becomes (320, 240) and lands at the
        // centre. The colour is packed as 0xAARRGGBB, whose bytes lie in memory as B, G, R, A on a
        // little-endian machine, hence the bgra swizzle.
        const char* vs = "#version 330 core\n"
                         "layout(location=0) in vec4 p; layout(location=1) in vec4 c; layout(location=2) in vec2 t;\n"
                         "out vec4 vc; out vec2 vt;\n"
                         "void main(){ vec2 q=(p.xy+0.5)/vec2(640.0,480.0)*2.0-1.0; gl_Position=vec4(q.x,-q.y,0,1);"
                         " vc=c.bgra; vt=t; }\n";
        const char* fs = "#version 330 core\nin vec4 vc; in vec2 vt; uniform sampler2D s; out vec4 o;\n"
                         "void main(){ o=texture(s,vt)*vc; }\n";
        program = glCreateProgram();
        const GLuint v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
        glAttachShader(program, v);
        glAttachShader(program, f);
        glLinkProgram(program);
        // The program keeps attached shaders alive, so they can be given up once it is linked.
        glDeleteShader(v);
        glDeleteShader(f);
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &vbo);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glEnableVertexAttribArray(0);
        // The stride of 28 is four position floats (16 bytes), four colour bytes and two texture
        // floats (8 bytes). It must match platform::GpuVertex, whose size Frame uses for the
        // upload.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 28, reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, 28, reinterpret_cast<void*>(16));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 28, reinterpret_cast<void*>(20));
        std::vector<GLuint> indices;
        for (GLuint q = 0; q < kQuads; ++q) {
            const GLuint b = q * 4;
            // Corners come in the order top left, top right, bottom left, bottom right, and the
            // two triangles share the middle pair. Quad 1 gets 4, 5, 6, 6, 5, 7.
            indices.insert(indices.end(), {b, b + 1, b + 2, b + 2, b + 1, b + 3});
        }
        glGenBuffers(1, &ibo);
        // This binding is stored in the vertex array object, so that must already be bound here.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
        glGenTextures(1, &target);
        glBindTexture(GL_TEXTURE_2D, target);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 640, 480, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
        vertices.reserve(kQuads * 4);
    }

    // The same vertices DrawImage makes, gathered into one buffer, one draw per run.
    void Frame(Scene& scene, const std::vector<GLuint>& textureNames) {
        vertices.clear();
        runs.clear();
        for (const Quad& q : scene.quads) {
            const Image& image = *scene.images[static_cast<std::size_t>(q.texture)];
            // The far edge is w - hw rather than hw, so an odd size keeps its full width: w = 5
            // would run from -2 to 3.
            const int w = q.rect.right - q.rect.left, h = q.rect.bottom - q.rect.top, hw = w / 2, hh = h / 2;
            const float pxs[4] = {float(-hw), float(w - hw), float(-hw), float(w - hw)};
            const float pys[4] = {float(-hh), float(-hh), float(h - hh), float(h - hh)};
            const float c = std::cos(q.angle), s = std::sin(q.angle);
            const float iw = float(image.Info().width), ih = float(image.Info().height);
            // Pixel edges divided by the picture's size: the right-hand cell of a 64-pixel sheet
            // runs from 32 / 64 = 0.5 to 1.0.
            const float us[4] = {q.rect.left / iw, q.rect.right / iw, q.rect.left / iw, q.rect.right / iw};
            const float vs[4] = {q.rect.top / ih, q.rect.top / ih, q.rect.bottom / ih, q.rect.bottom / ih};
            // Alpha goes in the top byte over white, so the picture's own colours are not tinted.
            const std::uint32_t color = std::uint32_t(AlphaByte(q.alpha)) << 24 | 0xFFFFFFu;
            for (int i = 0; i < 4; ++i) {
                // Scales and turns the corner about the quad's centre, before the move to its
                // position. With y pointing down, a positive angle turns clockwise: at a quarter
                // turn (8, 0) goes to (0, 8).
                const float rx = pxs[i] * q.scale * c - pys[i] * q.scale * s;
                const float ry = pxs[i] * q.scale * s + pys[i] * q.scale * c;
                vertices.push_back({float(q.x) + rx - 0.5f, float(q.y) + ry - 0.5f, 0.0f, 1.0f, color, us[i], vs[i]});
            }
            const GLuint name = textureNames[static_cast<std::size_t>(q.texture)];
            // Only neighbouring quads are joined. Blending depends on the order of drawing, so
            // gathering equal pictures from further apart would change the image.
            if (!runs.empty() && runs.back().texture == name && runs.back().blend == q.blend) {
                ++runs.back().count;
            } else {
                // This quad's four vertices are already in the list, hence the minus one: the very
                // first quad gives 4 / 4 - 1 = 0.
                runs.push_back({name, q.blend, static_cast<int>(vertices.size() / 4 - 1), 1});
            }
        }
        // The other benchmark draws in between through the device, so the loop sets its own
        // target, program and blending every frame instead of relying on what was left.
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(0, 0, 640, 480);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program);
        glBindVertexArray(vao);
        glEnable(GL_BLEND);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        // Giving the buffer new contents as a whole lets the driver hand out fresh storage instead
        // of waiting for the previous frame to finish with the old.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(platform::GpuVertex)),
                     vertices.data(), GL_STREAM_DRAW);
        for (const Run& run : runs) {
            glBlendFunc(GL_SRC_ALPHA, run.blend == 2 ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
            glBindTexture(GL_TEXTURE_2D, run.texture);
            // With an index buffer bound, the last argument is a byte offset: a run with first =
            // 10 and count = 3 draws 18 indices from byte 10 * 6 * 4 = 240.
            glDrawElements(GL_TRIANGLES, run.count * 6, GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<std::uintptr_t>(run.first) * 6u * sizeof(GLuint)));
        }
    }
};

// Totals over all calls of one benchmark. The library may call the function several times with
// different iteration counts, so the results are added up, not overwritten.
struct Measured {
    double seconds = 0;
    double frames = 0;
    double QuadsPerSecond() const { return seconds > 0 ? frames * kQuads / seconds : 0; }
};
Measured g_ours, g_hand;
double g_loadSeconds = 0;
double g_loads = 0;

void BM_DrawImageThroughDxGraphics(benchmark::State& state) {
    Scene& scene = TheScene();
    if (!scene.ready) {
        state.SkipWithError(scene.why.c_str());
        return;
    }
    DxGraphics& g = *scene.graphics;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        g.BeginScene();
        for (const Quad& q : scene.quads) {
            g.DrawImage(q.x, q.y, scene.images[static_cast<std::size_t>(q.texture)].get(), &q.rect, q.alpha, q.scale,
                        q.angle, q.blend);
        }
        g.EndScene();
        // Waits until the GPU is done; otherwise the clock would cover little more than queueing
        // the commands. The hand loop does the same, which keeps the two comparable.
        glFinish();
    }
    g_ours.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    g_ours.frames += static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kQuads);
}
// Judged by wall-clock time, since time spent on the GPU need not show up as CPU time.
BENCHMARK(BM_DrawImageThroughDxGraphics)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_HandBatchedOpenGL(benchmark::State& state) {
    Scene& scene = TheScene();
    if (!scene.ready) {
        state.SkipWithError(scene.why.c_str());
        return;
    }
    // Static, because the library may enter this function more than once and the OpenGL objects
    // need making only once.
    static HandLoop loop;
    static bool made = false;
    if (!made) {
        loop.Make();
        made = true;
    }
    // The same pictures, uploaded by the loop itself.
    std::vector<GLuint> names;
    for (int t = 0; t < kTextures; ++t) {
        const std::string& file = scene.files[static_cast<std::size_t>(t)];
        static std::vector<GLuint> own(kTextures, 0);
        // Zero marks a picture not yet uploaded. Decoding happens on the first call only, and
        // before the clock starts.
        if (!own[static_cast<std::size_t>(t)]) {
            platform::Pixels pixels;
            std::string error;
            platform::DecodeImageFile(file, pixels, error);
            glGenTextures(1, &own[static_cast<std::size_t>(t)]);
            glBindTexture(GL_TEXTURE_2D, own[static_cast<std::size_t>(t)]);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         pixels.rgba.data());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            if (t % 3 == 0) { // the same mip chains as the game's pictures
                glGenerateMipmap(GL_TEXTURE_2D);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            } else {
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
                // Only level 0 exists here, and this tells OpenGL not to expect smaller ones.
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
            }
        }
        names.push_back(own[static_cast<std::size_t>(t)]);
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        loop.Frame(scene, names);
        glFinish();
    }
    g_hand.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    g_hand.frames += static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kQuads);
}
BENCHMARK(BM_HandBatchedOpenGL)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_DecodeAndUpload40Textures(benchmark::State& state) {
    Scene& scene = TheScene();
    if (!scene.ready) {
        state.SkipWithError(scene.why.c_str());
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int t = 0; t < kTextures; ++t) {
            // Loads into the scene's existing images with the same files and flags, so the drawing
            // benchmarks find the same pictures whichever runs first.
            scene.images[static_cast<std::size_t>(t)]->Load(scene.files[static_cast<std::size_t>(t)], t % 3 == 0);
        }
        glFinish();
    }
    g_loadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    g_loads += static_cast<double>(state.iterations());
}
BENCHMARK(BM_DecodeAndUpload40Textures)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // A benchmark that was filtered out or skipped leaves its frames at zero, and the ratio would
    // then have no meaning.
    if (g_ours.frames > 0 && g_hand.frames > 0) {
        const double ours = g_ours.QuadsPerSecond(), hand = g_hand.QuadsPerSecond();
        std::printf("\nquads per second, DxGraphics::DrawImage into the OpenGL device: %.0f\n", ours);
        std::printf("quads per second, hand-batched OpenGL loop:                     %.0f\n", hand);
        std::printf("ratio (ours / hand-batched): %.3f (target at least 0.8)\n", ours / hand);
    }
    if (g_loads > 0) {
        // The mean for one pass over all the textures: 3 seconds over 20 passes prints 150.00 ms.
        std::printf("decode and upload of the %d textures: %.2f ms\n", kTextures, g_loadSeconds / g_loads * 1000.0);
    }
    Scene& scene = TheScene();
    // Pictures first, then the graphics object, both while the static scene's display is still
    // alive. On a scene that never became ready this also works, as clearing an empty list and
    // resetting a null pointer do nothing.
    scene.images.clear();
    scene.graphics.reset();
    benchmark::Shutdown();
    return 0;
}
