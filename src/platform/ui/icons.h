// Icons: the interface's pictograms, drawn by code in one look: thick strokes, round ends, plain
// silhouettes with cut-outs, no detail smaller than a tenth of the icon. They are white, so an
// Image tints them; every meaning has its own shape (a tick and a cross differ in shape, not only
// in colour). Each is rasterised once, on first use (Warm() makes them all at start-up).
#pragma once

#include <memory>

class Sprite;
class Texture;

enum class Icon {
  Pencil,
  Tick,
  Cross,
  Coin,
  Clock,
  Hint,
  Undo,
  Bin,
  ArrowLeft,
  ArrowRight,
  Gear,
  Back,
  Play,
  Star,
  Lock,
  MusicNote,
  Speaker,
  Vibration,
  Pause,
};

class Icons {
 public:
  static constexpr int kCount = static_cast<int>(Icon::Pause) + 1;
  static constexpr int kSize = 160;  // pixels a side

  static const std::shared_ptr<Sprite>& Get(Icon icon);
  static std::shared_ptr<Texture> Make(Icon icon, int size = kSize);
  static const char* Name(Icon icon);
  static void Warm();
};
