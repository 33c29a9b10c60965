// FrameCollector: the table of avatar frames, one per scene. A second one removes itself.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "progression/catalogue_reader.h"
#include "progression/frame.h"

class FrameCollector : public Component {
 public:
  static inline Ref<FrameCollector> Instance;

  // Ids 0 to size - 1.
  std::vector<Frame> _Frames;
  // The data file that fills _Frames when the table wakes; empty keeps the list as set.
  std::string _framesResource = CatalogueReader::kFrames;

  // The ring of the first frame with that id, or nullptr: nothing to show.
  const FrameRing* GetFrameByID(int id) const;
  // Uniform in 0 .. number of frames - 1 (0 with no frames, which then shows nothing).
  int GetRandomFrameID() const;

  void Awake() override;
  void OnDestroy() override;
};
