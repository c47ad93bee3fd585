/*
 * Switches the mask's own object off when the reveal is over, and leaves an object that is already
 * inactive alone.
 */
#include "matchmaking/partner_found_upper_mask_object_handler.h"

#include "platform/scene/game_object.h"
#include "platform/scene/log.h"

namespace vg {

void PartnerFoundUpperMaskObjectHandler::SetPartnerFoundUpperMask() {
  log::TraceIf(isLogsEnable, "PartnerFoundUpperMaskObjectHandler", "-> SetPartnerFoundUpperMask");
  if (Object().ActiveSelf()) Object().SetActive(false);
}

}  // namespace vg
