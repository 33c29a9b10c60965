/*
 * Opens and closes one store tab. A press goes through StoreManager, which closes the open tab
 * before calling SelectStoreOption here, so calling that directly would leave two tabs open.
 */
#include "progression/store_option.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "progression/store_manager.h"

void StoreOption::Select() {
  if (StoreManager* store = StoreManager::instance.get()) store->SetStoreOption(*this);
}

void StoreOption::SelectStoreOption() {
  if (CanvasGroup* grid = _scrollView.get()) grid->SetVisible(true);
  if (Image* face = _buttonImage.get()) face->color = _selectedColor;
  if (GameObject* mark = _openMark.get()) mark->SetActive(true);
}

void StoreOption::DeselectStoreOption() {
  if (CanvasGroup* grid = _scrollView.get()) grid->SetVisible(false);
  if (Image* face = _buttonImage.get()) face->color = _idleColor;
  if (GameObject* mark = _openMark.get()) mark->SetActive(false);
}

bool StoreOption::open() const {
  const CanvasGroup* grid = _scrollView.get();
  // Openness is read from the grid's group rather than stored, so a tab without a grid counts as
  // closed.
  return grid && grid->alpha > 0;
}
