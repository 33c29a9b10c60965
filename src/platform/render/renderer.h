// Renderer: draws DrawLists through SDL_Renderer, into a window or into memory.
//
// Two backends:
//   window     a resizable portrait window (SDL video must initialise; fails with no display)
//   offscreen  a software renderer over a memory surface: no SDL_Init, same pixels on every machine
//              (this is what --screenshot and the tests use)
// The 1080 x 1920 canvas is letterboxed into the output: scaled uniformly to fit, centred, with
// bars on the two remaining sides. Textures are uploaded on first draw and re-uploaded when their
// version changes; render targets are created on first use. At most one renderer is "active" (the
// one the render pipeline draws into). Another renderer may live at the same time (a screenshot
// while a window is open); it keeps its own copies of the textures it draws and frees them when it
// goes, so it must not outlive them.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/math.h"

class DrawList;
class Texture;
struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Color;
struct SDL_Rect;

class Renderer {
 public:
  // Which rasteriser draws a window: the accelerated one (OpenGL) where there is one, falling back
  // to software by itself, or one of the two by name.
  enum class Kind { automatic, gpu, software };
  static std::unique_ptr<Renderer> CreateWindow(int width = 540, int height = 960,
                                                const std::string& title = "Draw & Guess",
                                                Kind kind = Kind::automatic);
  static std::unique_ptr<Renderer> CreateOffscreen(int width = 1080, int height = 1920);
  // The accelerated renderer (OpenGL) drawing into a hidden window of SDL's offscreen video driver,
  // so a GL picture can be read back with no display; nullptr where no GL context can be had.
  static std::unique_ptr<Renderer> CreateOffscreenGpu(int width = 1080, int height = 1920);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  static Renderer* Active() { return _active; }
  static void SetActive(Renderer* renderer) { _active = renderer; }

  bool offscreen() const { return _surface != nullptr || _hidden; }
  bool software() const { return _software; }
  // Output size in pixels (follows the window when it is resized).
  int outputWidth() const;
  int outputHeight() const;

  // Letterbox mapping. Canvas units: origin lower left, y up. Window pixels: origin top left, y
  // down.
  float canvasScale() const;     // output pixels per canvas unit
  Rect canvasPixelRect() const;  // where the canvas lands, in pixels (x, y = top left corner)
  Vec2 WindowToCanvas(Vec2 pixel) const;
  Vec2 CanvasToWindow(Vec2 canvas) const;
  // The same mapping for any output size, for input code and tests that have no renderer.
  static float CanvasScaleFor(int width, int height);
  static Vec2 WindowToCanvas(Vec2 pixel, int width, int height);
  static Vec2 CanvasToWindow(Vec2 canvas, int width, int height);

  // One frame: Begin clears the output to `bars` and the canvas to `canvas`; Draw may be called
  // many times; End presents (a window) or leaves the pixels in memory (offscreen).
  void BeginFrame(Color canvas, Color bars = {0, 0, 0, 1});
  void Draw(const DrawList& list);
  void EndFrame();

  // Draws into a render target (Texture::CreateTarget). Positions are the target's pixels with the
  // origin at its lower left, y up. Clears it first when `clear` is given.
  void DrawToTarget(Texture& target, const DrawList& list, const Color* clear = nullptr);

  // The current frame's pixels (RGBA rows top to bottom) and a PNG of them.
  std::shared_ptr<Texture> ReadPixels() const;
  bool SavePNG(const std::string& path) const;

  // Drops the renderer's copy of a texture (the next draw uploads it again).
  void Forget(Texture& texture);

  SDL_Renderer* sdlRenderer() const { return _renderer; }

 private:
  struct Upload;
  Renderer() = default;
  SDL_Texture* TextureFor(const Texture& texture);
  SDL_Texture* Create(const Texture& texture);
  SDL_Texture* TintedFor(const Texture& texture, const SDL_Color& color);
  void UploadTinted(const Texture& texture, const SDL_Color& color, SDL_Texture* sdl);
  // `clear`: set to the copy's fully transparent middle (empty when it has none).
  SDL_Texture* ScaledFor(const Texture& texture, const SDL_Color& color, const SDL_Rect& src, int w,
                         int h, SDL_Rect& clear);
  void DrawCommands(const DrawList& list, float scale, float offsetX, float offsetY, float width,
                    float height);
  static void ReleaseUpload(void* handle);

  static inline Renderer* _active = nullptr;
  SDL_Window* _window = nullptr;
  SDL_Surface* _surface = nullptr;
  SDL_Renderer* _renderer = nullptr;
  bool _software = false;  // the software rasteriser (see DrawSoftware)
  bool _hidden = false;    // a hidden window read back, never presented
  bool _geometryErrorLogged = false;
  std::unordered_map<const Texture*, Upload*> _uploads;  // what this renderer holds
};
