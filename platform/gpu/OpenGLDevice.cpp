/*
 * Draws pre-transformed quads through an OpenGL 3.3 core context into an off-screen frame, then
 * scales that frame onto the window. DrawStrip only appends vertices to a batch and groups
 * neighbours of equal texture and blend into runs; Flush uploads the batch and issues one draw
 * call for each run. Work that must come after the quads already queued, such as Clear, Present,
 * ReadFrame or releasing a texture, calls Flush first. Create has to succeed before drawing:
 * DrawStrip and Present fail without a context, and Clear does nothing.
 */
#include "platform/gpu/OpenGLDevice.hpp"

#include "platform/image/MipChain.hpp"
#include "platform/window/SdlWindow.hpp"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {

// Sizes the index buffer and caps the batch: 16384 quads are 65536 vertices and 98304 indices.
// DrawStrip flushes at this cap, since a larger batch would need indices the buffer does not hold.
constexpr std::size_t kBatchQuads = 16384;

// The z and rhw of a vertex are ignored, and y is negated because vertices count downwards. In a
// frame 640 wide, x = 0 becomes 0.5 / 640 * 2 - 1 = -0.9984, the centre of the leftmost pixel, so
// a quad from -0.5 to 639.5 covers the width exactly. The locations must match the attribute
// numbers set up in Create.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
uniform vec2 frameSize;
out vec4 vColor;
out vec2 vUv;
void main() {
    // Pixel centres sit on whole coordinates here and on half ones in OpenGL.
    vec2 p = (position.xy + 0.5) / frameSize * 2.0 - 1.0;
    gl_Position = vec4(p.x, -p.y, 0.0, 1.0);
    vColor = color.bgra; // the colour arrives as ARGB, little-endian bytes B, G, R, A
    vUv = uv;
}
)";

const char* const kFragmentShader = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D picture;
out vec4 fragment;
void main() {
    fragment = texture(picture, vUv) * vColor;
}
)";

GLenum Factor(BlendFactor factor) {
    switch (factor) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
    case BlendFactor::InvSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    // Reached only by a value outside the enum; the switch handles all four named factors.
    return GL_ONE;
}

// Returns 0 after printing the driver's log when the source does not compile; otherwise the caller
// owns the shader and must delete it.
GLuint CompileShader(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetShaderInfoLog(shader, sizeof text - 1, nullptr, text);
        std::fprintf(stderr, "shader does not compile: %s\n", text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

OpenGLDevice::OpenGLDevice(SdlWindow& window) : window_(window) {}

OpenGLDevice::~OpenGLDevice() { Destroy(); }

// Create uses this both to clear away an earlier context and to back out when a later step fails.
// Clearing context_ makes a second call do nothing. All texture ids handed out before are dead
// afterwards.
void OpenGLDevice::Destroy() {
    if (context_) {
        // GL deletes act on the current context, so ours must be current before the names are
        // freed, and the context itself goes last.
        SDL_GL_MakeCurrent(window_.Native(), static_cast<SDL_GLContext>(context_));
        for (const auto& [id, texture] : textures_) glDeleteTextures(1, &texture.name);
        textures_.clear();
        glDeleteTextures(1, &whiteTexture_);
        glDeleteTextures(1, &frameTexture_);
        glDeleteFramebuffers(1, &frameBuffer_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
        glDeleteVertexArrays(1, &vao_);
        glDeleteProgram(program_);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
        context_ = nullptr;
    }
}

bool OpenGLDevice::HasDisplayMode(int colorBits, int refreshRate) {
    if (!window_.VideoReady()) return false;
    // Only the first display is searched. A negative count, SDL's sign of failure, skips the loop
    // and gives false.
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
        const int bytes = SDL_BYTESPERPIXEL(mode.format);
        const int bits = SDL_BITSPERPIXEL(mode.format);
        // Modes without alpha, such as XRGB8888, report 24 bits in 4 bytes, so they count as
        // 32-bit; packed 24-bit modes in 3 bytes do not. For 16 the match is exact, which leaves
        // out 15-bit formats.
        const bool depth = colorBits == 16 ? bits == 16 : bytes == 4 && bits >= 24;
        if (depth && mode.refresh_rate == refreshRate) return true;
    }
    return false;
}

DeviceResult OpenGLDevice::Create(const DeviceConfig& config) {
    Destroy();
    SDL_Window* window = window_.Native();
    if (!window) return DeviceResult::Failed;
    // These attributes only affect contexts created later, so they come before
    // SDL_GL_CreateContext, which also makes the new context current for the GL calls below.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    context_ = SDL_GL_CreateContext(window);
    if (!context_) {
        std::fprintf(stderr, "no OpenGL 3.3 context: %s\n", SDL_GetError());
        Destroy();
        return DeviceResult::Failed;
    }
    config_ = config;
    // Asked once: the driver lists its extensions anew on every question.
    memoryInfo_ = epoxy_has_gl_extension("GL_NVX_gpu_memory_info") ? MemoryInfo::Nvx
                  : epoxy_has_gl_extension("GL_ATI_meminfo")       ? MemoryInfo::Ati
                                                                   : MemoryInfo::None;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture_);

    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vertex || !fragment) {
        // One of the two may be 0 here; glDeleteShader ignores that.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        Destroy();
        return DeviceResult::Failed;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Shaders attached to a program live on until the program goes, so deleting them now leaves
    // the program as their only holder.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        Destroy();
        return DeviceResult::Failed;
    }
    glUseProgram(program_);
    // Sampler 0 means texture unit 0, the unit SetFixedStates makes active and Flush binds into.
    glUniform1i(glGetUniformLocation(program_, "picture"), 0);
    glUniform2f(glGetUniformLocation(program_, "frameSize"), static_cast<float>(config.width),
                static_cast<float>(config.height));

    glGenVertexArrays(1, &vao_);
    // The vertex array records the attribute layout, the vertex buffer each attribute reads and
    // the index buffer bound further down. That is why Flush binds the array but never the index
    // buffer.
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(offsetof(GpuVertex, x)));
    glEnableVertexAttribArray(1);
    // The four colour bytes are normalised, so 255 reaches the shader as 1.0. In the 28-byte
    // vertex the colour sits at offset 16 and u at offset 20.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex),
                          reinterpret_cast<void*>(offsetof(GpuVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(offsetof(GpuVertex, u)));
    // Each strip TL, TR, BL, BR becomes the two triangles (0, 1, 2) and (2, 1, 3).
    std::vector<GLuint> indices(kBatchQuads * 6);
    // The pattern is the same for every batch, so it is built once and uploaded as static data.
    // Quad 1 has base 4 and gets the indices 4, 5, 6, 6, 5, 7.
    for (std::size_t q = 0; q < kBatchQuads; ++q) {
        const GLuint base = static_cast<GLuint>(q * 4);
        const GLuint pattern[6] = {base, base + 1, base + 2, base + 2, base + 1, base + 3};
        std::copy(pattern, pattern + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
    }
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);

    // The game's own frame.
    glGenTextures(1, &frameTexture_);
    glBindTexture(GL_TEXTURE_2D, frameTexture_);
    // Null pixels reserve storage only; the contents are undefined until something is drawn or
    // cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, config.width, config.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &frameBuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameTexture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Destroy();
        return DeviceResult::Failed;
    }

    // Drawing with no texture bound samples white, so the vertex colour shows as it is.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mip levels. With just the one level the texture would
    // be incomplete and sample as black instead of white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    batch_.reserve(kBatchQuads * 4);
    // Needs the context made above, since the swap interval belongs to the current one.
    ApplyConfig(config);
    SetFixedStates();
    return DeviceResult::Ok;
}

void OpenGLDevice::ApplyConfig(const DeviceConfig& config) {
    config_ = config;
    SDL_Window* window = window_.Native();
    if (config.fullScreen) {
        SDL_ShowCursor(SDL_DISABLE);
        // Desktop full screen keeps the desktop's own mode, so the colour depth, refresh rate and
        // back-buffer count in the config have no effect here. Present does the scaling.
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) {
        SDL_SetWindowFullscreen(window, 0);
    }
    SDL_GL_SetSwapInterval(config.interval == PresentInterval::OneRetrace ? 1 : 0);
}

std::uint64_t OpenGLDevice::AvailableTextureMemory() {
    if (!context_) return 0;
    GLint kilobytes[4] = {0, 0, 0, 0};
    if (memoryInfo_ == MemoryInfo::Nvx) {
        glGetIntegerv(0x9049 /* GPU_MEMORY_INFO_CURRENT_AVAILABLE_VIDMEM_NVX */, kilobytes);
        // Both extensions report kilobytes, hence the shift by 10 to get bytes.
        return static_cast<std::uint64_t>(kilobytes[0]) << 10;
    }
    if (memoryInfo_ == MemoryInfo::Ati) {
        glGetIntegerv(0x87FC /* TEXTURE_FREE_MEMORY_ATI */, kilobytes);
        return static_cast<std::uint64_t>(kilobytes[0]) << 10;
    }
    // No driver figure: a 256 MB card less what our textures take.
    constexpr std::uint64_t kEstimate = 256ull << 20;
    // The subtraction is unsigned and would wrap to a huge figure once the textures pass the
    // estimate, so it stops at 0. With 6 MB in textures the answer is 250 MB.
    return textureBytes_ >= kEstimate ? 0 : kEstimate - textureBytes_;
}

// Covers only the states held by the context. Filtering and wrapping are set on each texture in
// CreateTexture, and the product with the vertex colour is in the fragment shader.
void OpenGLDevice::SetFixedStates() {
    if (!context_) return;
    Flush();
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
}

// No flush is needed: DrawStrip copies the factors into the run, so quads already queued keep the
// blend they were drawn with.
void OpenGLDevice::SetBlend(BlendFactor source, BlendFactor destination) {
    source_ = source;
    destination_ = destination;
}

// Runs are drawn strictly in the order they were queued, because blended quads that overlap depend
// on it; sorting them by texture would change the picture.
void OpenGLDevice::Flush() {
    if (batch_.empty() || !context_) {
        // Quads left over without a context are dropped, so they cannot turn up in a context made
        // later.
        batch_.clear();
        runs_.clear();
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    glViewport(0, 0, config_.width, config_.height);
    glUseProgram(program_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // A fresh buffer each time, so the driver need not wait for the frame before.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(GpuVertex)), batch_.data(),
                 GL_STREAM_DRAW);
    bool first = true;
    BlendFactor source = BlendFactor::One, destination = BlendFactor::Zero;
    for (const Run& run : runs_) {
        // The first run always sets the blend, since the starting values are placeholders and not
        // what GL holds.
        if (first || run.source != source || run.destination != destination) {
            glBlendFunc(Factor(run.source), Factor(run.destination));
            source = run.source;
            destination = run.destination;
            first = false;
        }
        const auto it = textures_.find(run.texture);
        // An id not in the map, such as one already released, falls back to the white texture.
        glBindTexture(GL_TEXTURE_2D, it == textures_.end() ? whiteTexture_ : it->second.name);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quads * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(run.firstQuad * 6 * sizeof(GLuint)));
        ++drawCalls_;
    }
    batch_.clear();
    runs_.clear();
}

void OpenGLDevice::Clear(std::uint32_t argb) {
    if (!context_) return;
    // Queued quads belong before the clear; left in the batch they would appear on top of it.
    Flush();
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    glViewport(0, 0, config_.width, config_.height);
    // The colour is unpacked from ARGB: 0xFF102030 gives red 16, green 32, blue 48 and alpha 255,
    // each divided by 255.
    glClearColor(static_cast<float>((argb >> 16) & 0xFF) / 255.0f, static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(argb & 0xFF) / 255.0f, static_cast<float>(argb >> 24) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void OpenGLDevice::BeginScene() {}

void OpenGLDevice::EndScene() { Flush(); }

DeviceResult OpenGLDevice::Present() {
    if (!context_) return DeviceResult::Failed;
    Flush();
    SDL_Window* window = window_.Native();
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    // Scale the frame onto the window with its aspect kept, bars left and right or above and below.
    int w = width, h = height;
    // Cross-multiplying compares the aspects without rounding, in 64 bits against overflow. For a
    // 640x480 frame, a 1920x1080 window is wider (921600 > 691200), so w = 1440 and x = 240. An
    // 800x800 window takes the other branch: h = 600, y = 100.
    if (static_cast<long long>(width) * config_.height > static_cast<long long>(height) * config_.width) {
        w = static_cast<int>(static_cast<long long>(height) * config_.width / config_.height);
    } else {
        h = static_cast<int>(static_cast<long long>(width) * config_.height / config_.width);
    }
    const int x = (width - w) / 2, y = (height - h) / 2;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // The whole window is cleared each time, because the back buffer is undefined after a swap and
    // the blit does not touch the bars.
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameBuffer_);
    // At one to one the nearest filter copies pixels unchanged; any other size is smoothed.
    const bool exact = w == config_.width && h == config_.height;
    glBlitFramebuffer(0, 0, config_.width, config_.height, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT,
                      exact ? GL_NEAREST : GL_LINEAR);
    // Makes the off-screen frame the target again, so the window's buffer is not left bound.
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    SDL_GL_SwapWindow(window);
    return DeviceResult::Ok;
}

// This backend answers Ok or Failed only; it never reports a lost device.
DeviceResult OpenGLDevice::CooperativeLevel() { return context_ ? DeviceResult::Ok : DeviceResult::Failed; }

// The context and the textures stay, so ids handed out earlier remain valid.
DeviceResult OpenGLDevice::Reset(const DeviceConfig& config) {
    if (!context_) return DeviceResult::Failed;
    ApplyConfig(config);
    SetFixedStates();
    return DeviceResult::Ok;
}

TextureId OpenGLDevice::CreateTexture(const Pixels& pixels, bool mipChain) {
    if (!context_ || pixels.width <= 0 || pixels.height <= 0) return 0;
    // GL reads width * height * 4 bytes from the pointer without knowing the vector's length, so a
    // mismatch has to be refused here.
    if (pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4u) {
        return 0;
    }
    if (pixels.width > largestTexture_ || pixels.height > largestTexture_) return 0;
    Flush();
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    std::uint64_t bytes = pixels.rgba.size();
    if (mipChain) {
        // The chain down to one texel is made here rather than by the driver, which may build a
        // shader and draw once a level for it.
        GLint last = 0;
        Pixels level;
        // Runs until both sides are 1: a 4x4 picture adds 2x2 and 1x1, so last = 2 and bytes = 64
        // + 16 + 4 = 84. After the first round, above points at level itself, which works because
        // HalfSize returns its result before level is overwritten. A 1x1 picture skips the loop.
        for (const Pixels* above = &pixels; above->width > 1 || above->height > 1; above = &level) {
            level = HalfSize(*above);
            ++last;
            glTexImage2D(GL_TEXTURE_2D, last, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         level.rgba.data());
            bytes += level.rgba.size();
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, last);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    }
    // A failed upload, for lack of memory for example, shows only in the GL error state. Checking
    // before the bookkeeping keeps the map and the byte count free of failed textures.
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &name);
        return 0;
    }
    // Ids come from a counter rather than from GL, which may reuse a deleted name; a stale id then
    // misses in the map instead of finding a newer texture.
    const TextureId id = nextTexture_++;
    textures_[id] = Texture{name, pixels.width, pixels.height, bytes};
    textureBytes_ += bytes;
    return id;
}

void OpenGLDevice::ReleaseTexture(TextureId texture) {
    const auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    Flush(); // quads drawn with it go out first
    glDeleteTextures(1, &it->second.name);
    textureBytes_ -= it->second.bytes;
    textures_.erase(it);
    // Later strips then draw untextured until another BindTexture.
    if (boundTexture_ == texture) boundTexture_ = 0;
}

bool OpenGLDevice::TextureSize(TextureId texture, int& width, int& height) {
    const auto it = textures_.find(texture);
    if (it == textures_.end()) return false;
    width = it->second.width;
    height = it->second.height;
    return true;
}

void OpenGLDevice::BindTexture(TextureId texture) { boundTexture_ = texture; }

DeviceResult OpenGLDevice::DrawStrip(const GpuVertex (&vertices)[4]) {
    if (!context_) return DeviceResult::Failed;
    if (batch_.size() >= kBatchQuads * 4) Flush();
    // Taken after the possible flush, so it restarts at 0 with an empty batch. Two strips with
    // texture A and one with B give the runs (A, first 0, 2 quads) and (B, first 2, 1 quad).
    const std::size_t quad = batch_.size() / 4;
    if (runs_.empty() || runs_.back().texture != boundTexture_ || runs_.back().source != source_ ||
        runs_.back().destination != destination_) {
        runs_.push_back(Run{boundTexture_, source_, destination_, quad, 0});
    }
    ++runs_.back().quads;
    batch_.insert(batch_.end(), vertices, vertices + 4);
    return DeviceResult::Ok;
}

// Returns the off-screen frame as RGBA rows, top row first, at the configured size and not the
// window's; empty without a context.
std::vector<std::uint8_t> OpenGLDevice::ReadFrame() {
    std::vector<std::uint8_t> frame;
    if (!context_) return frame;
    Flush();
    const std::size_t row = static_cast<std::size_t>(config_.width) * 4u;
    std::vector<std::uint8_t> upsideDown(row * static_cast<std::size_t>(config_.height));
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, config_.width, config_.height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    frame.resize(upsideDown.size());
    // GL returns the bottom row first, so the rows are copied in reverse: at height 480, row 0
    // comes from row 479.
    for (int y = 0; y < config_.height; ++y) {
        std::memcpy(frame.data() + static_cast<std::size_t>(y) * row,
                    upsideDown.data() + static_cast<std::size_t>(config_.height - 1 - y) * row, row);
    }
    return frame;
}

} // namespace platform
