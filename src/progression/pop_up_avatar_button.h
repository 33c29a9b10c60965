// PopUpAvatarButton: what the avatar-unlocked pop-up asks of the store button it celebrates. The
// store's avatar button implements it; the pop-up calls it only while the button still lives
// (when the button is also an engine Object).
#pragma once

class PopUpAvatarButton {
 public:
  virtual ~PopUpAvatarButton() = default;
  // The avatar's id, which is its position in the avatar list.
  virtual int AvatarId() const = 0;
  // Drops the locked look: the avatar is revealed in the store too.
  virtual void ClearSkinIcon() = 0;
};
