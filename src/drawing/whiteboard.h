// Whiteboard: the scene's one drawing surface. Turns points into strokes, keeps them in drawing
// order for undo and clear, colours them from the palette, plays the pen sound, and can put a whole
// stored drawing on the board at once.
//
// Driven by the local player's drag input and by the bots through the same protocol: StartStroke,
// NewStroke, NewPoint..., FinishStroke. Strokes come from a pool warmed at start (one per frame for
// 100 frames), so drawing never makes objects in the steady state. Finished strokes are baked into
// the board's StrokeLayer, when it has one, so a frame draws only the live stroke.
// Stored drawings map onto the board as (x * ScaleFactor, y * ScaleFactor + OffsetY): the 0..255
// square of the drawing files becomes BoardArea().
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "drawing/steady_hand.h"
#include "drawing/stroke_data.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/object_pool.h"
#include "platform/tween/tween.h"

class AudioSource;
class CanvasGroup;
class ColorButton;
class Stroke;
class StrokeLayer;
enum class SoundEnum : int;

class Whiteboard : public Component {
 public:
  static constexpr int kWarmupStrokes = 100;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kMaxPenVolume = 0.5f;
  static constexpr float kStoredSide = 255;  // side of the drawing files' square

  // Scene values.
  Ref<Stroke> _Stroke;  // the template every stroke object is made from
  float _scaleFactor = 0.75f;
  float _offsetY = 1.3f;
  Ref<CanvasGroup> _drawOptions;  // optional
  Ref<AudioSource> _AudioSource;
  float _pitchRegulator = 4;  // pen travel per point (world units) that gives the full level
  float _pitchMinClamp = 0.6f;
  float _pitchMaxClamp = 1.0f;
  std::vector<Color> _strokeColors;  // the palette, index 0 first
  Ref<StrokeLayer> _strokeLayer;     // optional: where finished strokes are baked

  static inline Whiteboard* Instance = nullptr;
  // The match director's raise-the-bots'-skill operation, set by the director while it exists;
  // skipped when empty (the playback and bonus scenes).
  static inline std::function<void()> onClearRaisesSkill;

  float ScaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float v) { _scaleFactor = v; }
  float OffsetY() const { return _offsetY; }
  void SetOffsetY(float v) { _offsetY = v; }
  // Where the drawing files' square lands on the board, in world units.
  Rect BoardArea() const;

  // Drawing protocol.
  void StartStroke();
  void NewStroke();
  // A stroke from the player's own finger. With `steady` its path is smoothed as it is drawn: the
  // points behind the smoothing's lag are final and only extend the line, the last few follow
  // the finger, and FinishStroke settles them with the end where the finger lifted. The smoothed
  // path is what the stroke keeps.
  void NewHandStroke(bool steady);
  void NewPoint(Vec3 point);
  void FinishStroke();

  // Editing.
  // Takes off the newest stroke; on a board the player emptied with "Clear all", brings the
  // cleared drawing back instead.
  void DeleteLastStroke();
  void DeleteStroke(Stroke& stroke);
  void ClearWhiteBoard(bool reset);
  // The player's "Clear all": as ClearWhiteBoard(false), but the drawing is kept for one undo.
  // Any other clear (a new turn, a bot) forgets it.
  void ClearByPlayer();
  bool canUndoClear() const { return !_cleared.empty(); }

  // Colour.
  void SetColorStroke(Color c, int index, ColorButton* colorButton);
  void SetColorStroke(int index);  // clamped into the palette
  Color GetStrokeColor(int idx) const;
  int GetStrokesAmount() const;

  // A stored drawing at once: the board ends up showing exactly these strokes. nullptr: nothing.
  void UpdateWhiteboard(const std::vector<StrokeData>* drawData);
  void NewStroke(const StrokeData& strokeData, int color);
  void NewStroke(const StrokeData& strokeData);
  void UpdateStroke(Stroke& stroke, const StrokeData& strokeData);

  // Takes a stroke off the board without a sound (Stroke::Remove).
  void ReturnToPool(Stroke& stroke);

  // State, for the match and for tests.
  Stroke* currentStroke() const { return _currentStroke.get(); }
  const std::vector<Stroke*>& activeStrokes() const { return _activeStrokes; }
  Color currentStrokeColor() const { return _currentStrokeColor; }
  int currentStrokeColorIndex() const { return _currentStrokeColorIndex; }
  ColorButton* currentStrokeColorButton() const { return _currentStrokeColorButton.get(); }
  size_t strokeObjectsMade() const { return _strokePool.CountAll(); }
  bool warmingUp() const { return _warmingUp; }

  Whiteboard();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Stroke* MakeStroke();
  void TakeStroke(Stroke* stroke);
  void ReturnStroke(Stroke* stroke);
  Stroke& TakeNewCurrent();
  void ReturnAllNewestFirst(std::vector<Stroke*> strokes);
  void Bake(Stroke* stroke);
  void UpdateSound(Vec3 point);
  void ShowSteadyPoints(float z);
  void SettleSteadyStroke();
  void SetOptionsEnabled(bool enabled);
  bool LocalInputEnabled() const;
  int ClampedIndex(int index) const;
  static void PlaySound(SoundEnum sound);
  Routine FadeRoutine();
  Routine VolumeRoutine();
  Routine WarmUp();

  Ref<Stroke> _currentStroke;
  Color _currentStrokeColor{0, 0, 0, 1};
  Ref<ColorButton> _currentStrokeColorButton;
  int _currentStrokeColorIndex = 0;
  ObjectPool<Stroke> _strokePool;
  std::vector<Stroke*> _activeStrokes;  // oldest first
  std::optional<std::vector<Vec3>> _last3Points;
  std::optional<SteadyHand> _steadyHand;  // smoothing the current stroke, while it is drawn
  size_t _steadyShownFinal = 0;           // its final points the stroke already holds
  std::vector<Vec2> _steadyTail;          // scratch for the provisional points
  std::vector<Vec3> _steadyPoints;        // scratch for what the stroke is handed
  struct KeptStroke {
    std::vector<Vec3> points;
    int color = 0;
  };
  std::vector<KeptStroke> _cleared;  // oldest first
  bool _newPoint = false;
  float _volume = 0;
  // The warm-up's own strokes: held off the board so undo, counts and strokes drawn meanwhile
  // are not touched by them, and returned when it ends.
  std::vector<Stroke*> _warmupStrokes;
  bool _warmingUp = false;
};
