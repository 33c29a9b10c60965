// AppVersion: a label that shows the app's version.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"

class Text;

class AppVersion : public Component {
 public:
  Ref<Text> _version;  // the label on this object when not set

  void Start() override;
};
