#include "drawing/whiteboard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/color_button.h"
#include "drawing/local_draw_input.h"
#include "drawing/stroke.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/line_renderer.h"
#include "platform/render/stroke_layer.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "services/audio_manager.h"

namespace {

constexpr size_t kPoolCapacity = 10;
constexpr size_t kPoolMaxIdle = 10000;

// Limits like the engine's clamp: with min above max, min wins below it and max above it.
float Limit(float v, float lo, float hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

}  // namespace

// [SECTION] Creation and start-up

Whiteboard::Whiteboard()
    : _strokePool([this] { return MakeStroke(); }, [this](Stroke* s) { TakeStroke(s); },
                  [this](Stroke* s) { ReturnStroke(s); },
                  // Past the idle limit a stroke is handled as a return; the object stays.
                  [this](Stroke* s) { ReturnStroke(s); }, true, kPoolCapacity, kPoolMaxIdle) {}

void Whiteboard::Awake() {
  if (Instance && Instance != this) {
    GameObject::Destroy(this);
    return;
  }
  Instance = this;
}

void Whiteboard::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void Whiteboard::Start() {
  if (Instance != this) return;
  if (EventSystem* events = EventSystem::current()) events->multiTouchEnabled = false;
  StartCoroutine(FadeRoutine());  // before the volume routine: it picks up a new point's volume
  StartCoroutine(VolumeRoutine());
  _currentStrokeColor = GetStrokeColor(0);
  StartCoroutine(WarmUp());
}

Rect Whiteboard::BoardArea() const {
  return {0, _offsetY, kStoredSide * _scaleFactor, kStoredSide * _scaleFactor};
}

Routine Whiteboard::WarmUp() {
  _warmingUp = true;
  for (int i = 0; i < kWarmupStrokes; ++i) {
    Stroke* s = _strokePool.Get();
    std::erase(_activeStrokes, s);
    _warmupStrokes.push_back(s);
    co_await NextFrame();
  }
  std::vector<Stroke*> warm = std::move(_warmupStrokes);
  _warmupStrokes.clear();
  _warmingUp = false;
  ReturnAllNewestFirst(std::move(warm));
}

// [SECTION] The pool's handlers

Stroke* Whiteboard::MakeStroke() {
  Stroke* stroke = nullptr;
  if (const Stroke* model = _Stroke.get()) {
    stroke = &model->Instantiate(gameObject());
  } else {
    Log::Error("Whiteboard: no stroke template; strokes get a plain line");
    GameObject* o = GameObject::Create("Stroke", &gameObject());
    o->AddComponent<LineRenderer>();
    stroke = &o->AddComponent<Stroke>();
  }
  stroke->_board = this;
  if (std::find(_activeStrokes.begin(), _activeStrokes.end(), stroke) == _activeStrokes.end())
    _activeStrokes.push_back(stroke);
  return stroke;
}

void Whiteboard::TakeStroke(Stroke* stroke) {
  stroke->gameObject().SetActive(true);
  if (std::find(_activeStrokes.begin(), _activeStrokes.end(), stroke) == _activeStrokes.end())
    _activeStrokes.push_back(stroke);
}

void Whiteboard::ReturnStroke(Stroke* stroke) {
  if (stroke == _currentStroke.get()) _steadyHand.reset();  // later points go to an idle stroke
  stroke->Clear();
  stroke->gameObject().SetActive(false);
  std::erase(_activeStrokes, stroke);
}

void Whiteboard::ReturnToPool(Stroke& stroke) { _strokePool.Release(&stroke); }

void Whiteboard::ReturnAllNewestFirst(std::vector<Stroke*> strokes) {
  for (auto it = strokes.rbegin(); it != strokes.rend(); ++it) _strokePool.Release(*it);
}

Stroke& Whiteboard::TakeNewCurrent() {
  SettleSteadyStroke();
  Bake(_currentStroke.get());  // a new stroke means the last one is finished
  Stroke* stroke = _strokePool.Get();
  _currentStroke = stroke;
  stroke->Init();
  return *stroke;
}

void Whiteboard::Bake(Stroke* stroke) {
  StrokeLayer* layer = _strokeLayer.get();
  if (!layer || !stroke || !stroke->gameObject().activeInHierarchy()) return;
  if (LineRenderer* line = stroke->_LineRenderer.get(); line && line->positionCount() > 0)
    layer->Bake(*line);
}

// [SECTION] Drawing protocol

void Whiteboard::StartStroke() {
  if (AudioSource* source = _AudioSource.get()) source->Play();
  SetOptionsEnabled(false);
}

void Whiteboard::NewStroke() {
  TakeNewCurrent().SetColor(_currentStrokeColor, _currentStrokeColorIndex);
}

void Whiteboard::NewHandStroke(bool steady) {
  NewStroke();
  if (steady) {
    _steadyHand.emplace(_scaleFactor);  // the board's world units per drawing unit
    _steadyShownFinal = 0;
  }
}

void Whiteboard::NewPoint(Vec3 point) {
  if (CanvasGroup* options = _drawOptions.get(); options && options->interactable)
    SetOptionsEnabled(false);
  if (!_currentStroke) {
    if (!LocalInputEnabled()) return;
    NewStroke();
  }
  UpdateSound(point);  // the pen sound follows the finger itself
  if (_steadyHand) {
    _steadyHand->Add(point.xy());
    ShowSteadyPoints(point.z);
    return;
  }
  _currentStroke->AddPoint(point);
}

void Whiteboard::FinishStroke() {
  if (AudioSource* source = _AudioSource.get()) source->Stop();
  SetOptionsEnabled(true);
  SettleSteadyStroke();
  Bake(_currentStroke.get());
}

// The stroke is handed its new final points and the provisional ones after them: the work is the
// smoothing's lag, whatever the stroke's length.
void Whiteboard::ShowSteadyPoints(float z) {
  Stroke* stroke = _currentStroke.get();
  if (!stroke || !_steadyHand) return;
  const std::vector<Vec2>& final = _steadyHand->Final();
  _steadyHand->Provisional(_steadyTail);
  _steadyPoints.clear();
  for (size_t i = _steadyShownFinal; i < final.size(); ++i)
    _steadyPoints.emplace_back(final[i].x, final[i].y, z);
  for (Vec2 p : _steadyTail) _steadyPoints.emplace_back(p.x, p.y, z);
  stroke->ReplaceTail(_steadyShownFinal, _steadyPoints);
  _steadyShownFinal = final.size();
}

void Whiteboard::SettleSteadyStroke() {
  if (!_steadyHand) return;
  _steadyHand->Finish();
  const std::vector<Vec3>& shown = _currentStroke ? _currentStroke->_Positions : _steadyPoints;
  ShowSteadyPoints(shown.empty() ? 0 : shown.back().z);
  _steadyHand.reset();
}

void Whiteboard::SetOptionsEnabled(bool enabled) {
  if (CanvasGroup* options = _drawOptions.get()) {
    options->interactable = enabled;
    options->blocksRaycasts = enabled;
  }
}

bool Whiteboard::LocalInputEnabled() const {
  const LocalDrawInput* input = GetComponent<LocalDrawInput>();
  return input && input->InputEnabled();
}

// [SECTION] Editing

void Whiteboard::DeleteLastStroke() {
  if (!_activeStrokes.empty()) {
    DeleteStroke(*_activeStrokes.back());
    return;
  }
  if (_cleared.empty()) return;
  const std::vector<KeptStroke> kept = std::move(_cleared);
  _cleared.clear();
  for (const KeptStroke& k : kept) {
    Stroke& stroke = TakeNewCurrent();
    stroke.SetColor(GetStrokeColor(ClampedIndex(k.color)), k.color);
    stroke.SetDrawnPoints(k.points);
  }
  for (Stroke* s : _activeStrokes) Bake(s);
  PlaySound(SoundEnum::borrarTrazo);
}

void Whiteboard::DeleteStroke(Stroke& stroke) {
  if (_strokePool.Release(&stroke)) PlaySound(SoundEnum::borrarTrazo);
}

void Whiteboard::ClearWhiteBoard(bool reset) {
  PlaySound(SoundEnum::borrarDibujo);
  if (reset) {
    _currentStrokeColor = GetStrokeColor(0);
    // The index goes with the colour, so the strokes record the colour they show.
    _currentStrokeColorIndex = 0;
  }
  if (GetStrokesAmount() % 5 == 0 && onClearRaisesSkill) onClearRaisesSkill();
  _cleared.clear();
  ReturnAllNewestFirst(_activeStrokes);
}

void Whiteboard::ClearByPlayer() {
  std::vector<KeptStroke> kept;
  for (const Stroke* s : _activeStrokes) kept.push_back({s->_Positions, s->_colorIdx});
  std::vector<KeptStroke> earlier = std::move(_cleared);
  ClearWhiteBoard(false);
  // Clearing an empty board keeps what an earlier clear left to bring back.
  _cleared = kept.empty() ? std::move(earlier) : std::move(kept);
}

void Whiteboard::PlaySound(SoundEnum sound) {
  if (AudioManager* audio = AudioManager::instance) audio->PlaySound(sound);
}

// [SECTION] Colour

void Whiteboard::SetColorStroke(Color c, int index, ColorButton* colorButton) {
  ColorButton* previous = _currentStrokeColorButton.get();
  if (previous && previous != colorButton) previous->Deselect();
  _currentStrokeColorButton = colorButton;
  _currentStrokeColor = c;
  _currentStrokeColorIndex = index;
}

void Whiteboard::SetColorStroke(int index) {
  const int clamped = ClampedIndex(index);
  _currentStrokeColor = GetStrokeColor(clamped);
  _currentStrokeColorIndex = clamped;
}

// Out of range is a scene error (a colour button beyond the palette): said once per call, and
// shown as black rather than failing.
Color Whiteboard::GetStrokeColor(int idx) const {
  if (idx < 0 || static_cast<size_t>(idx) >= _strokeColors.size()) {
    Log::Error("Whiteboard: no palette colour " + std::to_string(idx) + " (the palette has " +
               std::to_string(_strokeColors.size()) + ")");
    return Color::black();
  }
  return _strokeColors[static_cast<size_t>(idx)];
}

int Whiteboard::ClampedIndex(int index) const {
  const int last = static_cast<int>(_strokeColors.size()) - 1;
  return std::clamp(index, 0, std::max(0, last));
}

int Whiteboard::GetStrokesAmount() const { return static_cast<int>(_activeStrokes.size()); }

// [SECTION] A stored drawing at once

void Whiteboard::UpdateWhiteboard(const std::vector<StrokeData>* drawData) {
  if (!drawData) return;
  const std::vector<Stroke*> board = _activeStrokes;
  const size_t shared = std::min(board.size(), drawData->size());
  for (size_t i = 0; i < shared; ++i) UpdateStroke(*board[i], (*drawData)[i]);
  for (size_t i = board.size(); i > drawData->size(); --i) DeleteStroke(*board[i - 1]);
  for (size_t i = board.size(); i < drawData->size(); ++i)
    NewStroke((*drawData)[i], (*drawData)[i].color);
  for (Stroke* s : _activeStrokes) Bake(s);
}

void Whiteboard::NewStroke(const StrokeData& strokeData, int color) {
  Stroke& stroke = TakeNewCurrent();
  stroke.SetColor(GetStrokeColor(ClampedIndex(color)), color);
  UpdateStroke(stroke, strokeData);
}

void Whiteboard::NewStroke(const StrokeData& strokeData) {
  UpdateStroke(TakeNewCurrent(), strokeData);
}

void Whiteboard::UpdateStroke(Stroke& stroke, const StrokeData& strokeData) {
  const size_t n = std::min(strokeData.x.size(), strokeData.y.size());
  std::vector<Vec3> points;
  points.reserve(n);
  for (size_t i = 0; i < n; ++i)
    points.emplace_back(strokeData.x[i] * _scaleFactor, strokeData.y[i] * _scaleFactor + _offsetY,
                        0);
  stroke.UpdateStroke(std::move(points));
  stroke.SetColor(GetStrokeColor(ClampedIndex(strokeData.color)), strokeData.color);
}

// [SECTION] Pen sound

// Each point sets the sound from the pen's travel since the previous point: faster is higher and
// louder, up to half volume. The first two points after start-up only fill the list.
void Whiteboard::UpdateSound(Vec3 point) {
  if (!_last3Points) _last3Points.emplace();
  std::vector<Vec3>& last = *_last3Points;
  last.push_back(point);
  if (last.size() < 3) return;
  last.erase(last.begin());
  _newPoint = true;
  const float d = Vec2::Distance(last[0].xy(), last[1].xy());
  float level = _pitchRegulator != 0 ? d / _pitchRegulator : 0;
  if (!(level > 0)) level = 0;  // a negative quotient, or NaN
  level = std::min(level, 1.0f);
  if (AudioSource* source = _AudioSource.get()) {
    source->SetPitch(Limit(level, _pitchMinClamp, _pitchMaxClamp));
    source->SetVolume(Limit(level, 0, kMaxPenVolume));
  }
}

// While the pen is still, the volume falls to 0 within the fade time; each new point restarts it
// from the volume that point set.
Routine Whiteboard::FadeRoutine() {
  for (;;) {
    _volume = _AudioSource ? _AudioSource->volume() : 0;
    Tween fade = Tweens::To(
        &gameObject(), [this] { return _volume; }, [this](float v) { _volume = v; }, 0.0f,
        kFadeSeconds);
    co_await WaitUntil([this] { return _newPoint; });
    fade.Kill();
    _newPoint = false;
  }
}

Routine Whiteboard::VolumeRoutine() {
  _volume = _AudioSource ? _AudioSource->volume() : 0;
  for (;;) {
    if (AudioSource* source = _AudioSource.get()) source->SetVolume(_volume);
    co_await NextFrame();
  }
}
