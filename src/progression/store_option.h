// StoreOption: one tab of the store: its button's face and the grid it opens. A closed tab's grid
// is hidden by its group (transparent and untouchable) but stays active, so the menu's badge still
// counts its red dots.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class CanvasGroup;
class Image;

class StoreOption : public Component {
 public:
  Ref<Image> _buttonImage;
  Color _selectedColor = Color::white();
  Ref<CanvasGroup> _scrollView;
  // The closed tab's face; a tab shows it is open by its colour and by `_openMark` (not by colour
  // alone).
  Color _idleColor = Color::white();
  Ref<GameObject> _openMark;

  // The tab's press.
  void Select();
  void SelectStoreOption();
  void DeselectStoreOption();
  bool open() const;
};
