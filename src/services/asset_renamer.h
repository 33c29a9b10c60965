// AssetRenamer: an authoring aid that stands in scenes; at run time it only reports that it ran.
#pragma once

#include "platform/core/component.h"

class AssetRenamer : public Component {
 public:
  void Start() override;
};
