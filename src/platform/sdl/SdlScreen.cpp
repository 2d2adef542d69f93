// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/Sdl.h"

#include <SDL.h>

#include <cstring>
#include <new>

#include "platform/video/Pacing.h"
#include "platform/video/PalettedOutput.h"

namespace tw::platform {
namespace {

constexpr auto kFramePeriod = std::chrono::nanoseconds(1'000'000'000 / 60);
// A vsync present that comes back sooner than this after the previous one did not wait for a
// retrace (a driver that ignores vsync, a hidden window); after enough of them in a row the
// timer paces instead.
constexpr auto kTooQuick = std::chrono::milliseconds(12);
constexpr int kQuickPresentsTolerated = 10;

bool displayRunsAt60Hz(SDL_Window* window) {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window);
  return display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.refresh_rate == 60;
}

// Without a display SDL may fall back on a driver that shows nothing, and the game would run
// unseen. Such a driver counts only when asked for by name (SDL_VIDEODRIVER=dummy).
bool showsSomething() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const bool unseen = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
  return !unseen || SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
}

// Mesa's GL on the processor (llvmpipe), as under a virtual X server or without a graphics
// driver: for our one streamed texture it costs several times the time and the memory of SDL's
// own software renderer.
bool rasterisesOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
    return false;
  }
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") ||
                  std::strstr(name, "Software Rasterizer"));
}

// SDL's software renderer, and no GL for the window's surface either.
void preferSoftwareRenderer() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
}

SDL_Window* createWindow(bool fullscreen) {
  const Uint32 mode = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  return SDL_CreateWindow("Tidewolf", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth,
                          kScreenHeight, mode | SDL_WINDOW_RESIZABLE);
}

// The window's own pixels take the frame straight away when they are 0x00RRGGBB: no renderer,
// no texture, no second copy of the picture.
bool drawsOnWindowSurface(SDL_Window* window) {
  const SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return false;
  const SDL_PixelFormat& format = *surface->format;
  return format.BytesPerPixel == 4 && format.Rmask == 0xFF0000 && format.Gmask == 0x00FF00 &&
         format.Bmask == 0x0000FF;
}

// A renderer on a graphics processor scales the frame itself, for next to nothing, when it can
// draw into a texture. With SDL's software renderer the game's own scaler does it, in one pass
// into the texture.
bool scalesOnGraphicsProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  return (info.flags & SDL_RENDERER_ACCELERATED) && (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

SDL_Texture* makeTexture(SDL_Renderer* renderer, int access, int width, int height, bool smooth) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, access, width, height);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return texture;
}

}  // namespace

bool Sdl::Open() {
  if (window_) return true;
  SDL_ClearError();
  if (openWindow()) return true;
  // A window SDL had no memory for: the shortage, not a display that cannot show the game.
  if (SDL_strstr(SDL_GetError(), "Out of memory")) throw std::bad_alloc();
  openFailure_ = SDL_GetError();
  return false;
}

bool Sdl::openWindow() {
  if (!startSubsystems(SDL_INIT_VIDEO)) return false;
  if (!showsSomething()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    subsystems_ &= ~uint32_t{SDL_INIT_VIDEO};
    SDL_SetError("no display to show the game on");
    return false;
  }
  // A renderer named by the player (SDL_RENDER_DRIVER) is left alone.
  const bool rendererChosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  // Without a graphics device GL can only draw on the processor: SDL's software renderer is then
  // the one, and GL (which alone maps some 60 MB) is not even loaded.
  const bool software = !rendererChosen && NoGraphicsDevice();
  if (software) preferSoftwareRenderer();
  bool opened = openWindow(software);
  if (opened && !software && !rendererChosen && rasterisesOnTheProcessor(renderer_)) {
    // A device without a GL driver for it: the processor's time is saved, though GL stays
    // loaded. The window is made again, as one that had GL keeps it; Close forgets the old
    // handles, so a failure here leaves none behind to be freed twice.
    Close();
    preferSoftwareRenderer();
    opened = openWindow(true);
  }
  if (!opened) {
    Close();
    return false;
  }
  if (SDL_Surface* icon = iconFile_.empty() ? nullptr : SDL_LoadBMP(iconFile_.c_str())) {
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }
  shown_ = ShownFrame(kScreenWidth, kScreenHeight);
  outputWidth_ = outputHeight_ = 0;
  if (!upload()) {
    Close();
    return false;
  }
  vsyncOn_ = false;
  vsyncWanted_ = renderer_ && displayRunsAt60Hz(window_);
  quickPresents_ = 0;
  SetPointer(pointer_);
  show();
  lastPresent_ = std::chrono::steady_clock::now();
  nextTick_ = lastPresent_ + kFramePeriod;
  return true;
}

bool Sdl::openWindow(bool software) {
  window_ = createWindow(fullscreen_);
  if (!window_) return false;
  // An output that looks the colours up itself is given the frame as it is, and scales it.
  palettedOutput_ = OpenPalettedOutput();
  if (palettedOutput_) {
    gpuScales_ = true;
    return true;
  }
  onWindowSurface_ = software && drawsOnWindowSurface(window_);
  if (onWindowSurface_) return true;
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  gpuScales_ = renderer_ && scalesOnGraphicsProcessor(renderer_);
  return renderer_ != nullptr;
}

void Sdl::SetScaling(Scaling scaling) {
  scaling_ = scaling;
  // Laid out again at the next upload.
  outputWidth_ = outputHeight_ = 0;
  if (window_ && upload()) show();
}

bool Sdl::fitOutput(int width, int height) {
  if (width == outputWidth_ && height == outputHeight_) return false;
  outputWidth_ = width;
  outputHeight_ = height;
  box_ = Letterbox(kScreenWidth, kScreenHeight, width, height);
  if (gpuScales_) {
    gpuSteps_ = GpuStepsFor(scaling_, kScreenWidth, kScreenHeight, box_.Width(), box_.Height());
  } else {
    scaler_ = FrameScaler(scaling_, kScreenWidth, kScreenHeight, box_.Width(), box_.Height());
  }
  barsDirty_ = true;
  return true;
}

bool Sdl::createTexture() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (enlarged_) SDL_DestroyTexture(enlarged_);
  texture_ = enlarged_ = nullptr;
  if (!gpuScales_) {
    // At the letterbox's size: the renderer only copies it, the scaling is done already.
    texture_ =
        makeTexture(renderer_, SDL_TEXTUREACCESS_STREAMING, box_.Width(), box_.Height(), false);
    return texture_ != nullptr;
  }
  // The frame as it is, enlarged by the nearest pixel into the second texture if there is one,
  // and that stretched to the box.
  const bool twoSteps = gpuSteps_.whole > 1;
  texture_ = makeTexture(renderer_, SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight,
                         !twoSteps && gpuSteps_.smooth);
  if (!texture_) return false;
  if (!twoSteps) return true;
  enlarged_ = makeTexture(renderer_, SDL_TEXTUREACCESS_TARGET, gpuSteps_.whole * kScreenWidth,
                          gpuSteps_.whole * kScreenHeight, gpuSteps_.smooth);
  return enlarged_ != nullptr;
}

void Sdl::Present(const Surface& frame, const PaletteEntries& colors) {
  if (!window_) return;
  startLaterStream();
  if (!shown_.Update(frame, colors)) {
    // The screen already shows this picture: keeping the beat is all there is to do, so an
    // idle menu costs next to nothing.
    waitForTick();
    return;
  }
  upload();
  if (vsyncWanted_) {
    setVsync(true);
  } else {
    waitForTick();
  }
  show();
  checkVsyncHolds(std::chrono::steady_clock::now());
  // The first frame is out: the sounds it did not wait for decode now.
  sounds_.StartDecoding();
}

void Sdl::Repaint(const PaletteEntries& colors) {
  if (!window_) return;
  // The window shows the frame already: colours its pixels do not use change nothing there
  // (the fade in at start runs over a frame that is still all black).
  if (!shown_.Recolour(colors)) return;
  upload();
  // Fades repaint every 10 ms and time themselves: a retrace wait would stretch them.
  setVsync(false);
  show();
}

void Sdl::draw(void* pixels, int pitch) {
  if (gpuScales_ || (box_.Width() == kScreenWidth && box_.Height() == kScreenHeight)) {
    shown_.Convert(pixels, pitch);
  } else {
    scaler_.Scale(shown_.Indices(), shown_.Lookup(), pixels, pitch);
  }
}

bool Sdl::upload() {
  if (palettedOutput_) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    fitOutput(width, height);
    return true;
  }
  if (onWindowSurface_) {
    // A new size gives the window new pixels: the surface is asked for every time.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return false;
    fitOutput(surface->w, surface->h);
    // The bars are painted once; after that only the letterbox is written.
    if (barsDirty_) SDL_FillRect(surface, nullptr, 0);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    draw(static_cast<uint8_t*>(surface->pixels) + box_.top * surface->pitch + box_.left * 4,
         surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
  }
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
  if ((fitOutput(width, height) || !texture_) && !createTexture()) return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return false;
  draw(pixels, pitch);
  SDL_UnlockTexture(texture_);
  return true;
}

void Sdl::show() {
  if (palettedOutput_) {
    // The frame and its colours go up whole, and the bars are drawn with them.
    ShowPaletted(shown_.Indices(), shown_.Colors(), box_, outputWidth_, outputHeight_,
                 gpuSteps_.whole, gpuSteps_.smooth);
    barsDirty_ = false;
    return;
  }
  if (onWindowSurface_) {
    if (barsDirty_) {
      SDL_UpdateWindowSurface(window_);
      barsDirty_ = false;
    } else {
      const SDL_Rect box{box_.left, box_.top, box_.Width(), box_.Height()};
      SDL_UpdateWindowSurfaceRects(window_, &box, 1);
    }
    return;
  }
  if (enlarged_) {
    SDL_SetRenderTarget(renderer_, enlarged_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  // The clear paints the letterbox bars.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  const SDL_Rect box{box_.left, box_.top, box_.Width(), box_.Height()};
  SDL_RenderCopy(renderer_, enlarged_ ? enlarged_ : texture_, nullptr, &box);
  SDL_RenderPresent(renderer_);
}

void Sdl::refresh() {
  if (!window_) return;
  barsDirty_ = true;
  if (upload()) show();
}

Sdl::FramePoint Sdl::framePoint(int x, int y) const {
  if (box_.Width() <= 0) return {x, y};
  return {FramePixelUnder(x - box_.left, kScreenWidth, box_.Width()),
          FramePixelUnder(y - box_.top, kScreenHeight, box_.Height())};
}

void Sdl::waitForTick() {
  const auto now = std::chrono::steady_clock::now();
  if (now < nextTick_) {
    WaitUntil(nextTick_);
    nextTick_ += kFramePeriod;
    return;
  }
  if (now - nextTick_ < kFramePeriod) {
    // A little late: keep the cadence so the next frame makes up for it.
    nextTick_ += kFramePeriod;
  } else {
    // A slow frame or a pause: start counting again instead of rushing frames out.
    nextTick_ = now + kFramePeriod;
  }
  // No wait, but the host's turn all the same.
  WaitUntil(now);
}

void Sdl::setVsync(bool on) {
  if (!renderer_ || on == vsyncOn_) return;
  if (SDL_RenderSetVSync(renderer_, on ? 1 : 0) != 0) {
    if (on) vsyncWanted_ = false;
    return;
  }
  vsyncOn_ = on;
}

void Sdl::checkVsyncHolds(TimePoint presented) {
  if (vsyncOn_) {
    quickPresents_ = presented - lastPresent_ < kTooQuick ? quickPresents_ + 1 : 0;
    if (quickPresents_ >= kQuickPresentsTolerated) {
      vsyncWanted_ = false;
      setVsync(false);
    }
    // Frames skipped as unchanged are timed from the last retrace.
    nextTick_ = presented + kFramePeriod;
  }
  lastPresent_ = presented;
}

void Sdl::SetPointer(Pointer pointer) {
  pointer_ = pointer;
  if (window_) SDL_ShowCursor(pointer == Pointer::Arrow ? SDL_ENABLE : SDL_DISABLE);
}

bool Sdl::PointerShown() const {
  return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

void Sdl::MovePointer(int x, int y) {
  if (!window_ || box_.Width() <= 0) return;
  const int windowX = box_.left + BoxPixelOver(x, kScreenWidth, box_.Width());
  const int windowY = box_.top + BoxPixelOver(y, kScreenHeight, box_.Height());
  warpedTo_ = std::pair{x, y};
  mouseX_ = x;
  mouseY_ = y;
  SDL_WarpMouseInWindow(window_, windowX, windowY);
}

void Sdl::TakeFocus() {
  if (!window_) return;
  SDL_RaiseWindow(window_);
  SDL_SetWindowInputFocus(window_);
}

void Sdl::ToggleFullscreen() {
  if (!window_) return;
  const bool fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  if (SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
    fullscreen_ = !fullscreen;
  }
}

void Sdl::Close() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (enlarged_) SDL_DestroyTexture(enlarged_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = enlarged_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  onWindowSurface_ = palettedOutput_ = gpuScales_ = false;
}

}  // namespace tw::platform
