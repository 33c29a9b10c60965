/*
 * Turns a click into a lookup on the label and passes a found link to AddressGuard, whose answer
 * becomes the result.
 */
#include "services/hyper_link_pointer.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"
#include "services/address_guard.h"

void HyperLinkPointer::Start() {
  if (!_text) _text = GetComponent<Text>();
}

bool HyperLinkPointer::OpenLinkAt(Vec2 canvasPoint) {
  // Fetched here as well, so a call that comes before Start still finds the label.
  if (!_text) _text = GetComponent<Text>();
  if (!_text) return false;
  const std::string link = _text->LinkAt(canvasPoint);
  if (link.empty()) return false;
  Log::Info("Link: " + link);
  return AddressGuard::Open(link);
}

void HyperLinkPointer::OnPointerClick(const PointerEvent& e) { OpenLinkAt(e.position); }
