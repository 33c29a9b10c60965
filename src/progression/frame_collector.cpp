/*
 * Loads the frames on waking and finds a ring by scanning them in order; the pointer returned
 * points into _Frames.
 */
#include "progression/frame_collector.h"

#include "platform/core/game_object.h"
#include "platform/core/random.h"

const FrameRing* FrameCollector::GetFrameByID(int id) const {
  for (const Frame& frame : _Frames)
    if (frame._id == id) return &frame._frame;
  return nullptr;
}

int FrameCollector::GetRandomFrameID() const {
  // Draws a position, not an id: five frames give 0 to 4, which match only while ids equal
  // positions.
  return Random::Range(0, static_cast<int>(_Frames.size()));
}

void FrameCollector::Awake() {
  if (Instance && Instance.get() != this) {
    GameObject::Destroy(this);
    return;
  }
  Instance = this;
  if (!_framesResource.empty()) _Frames = CatalogueReader::LoadFrames(_framesResource);
}

void FrameCollector::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}
