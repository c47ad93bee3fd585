/*
 * Reaches the picture only through the ProfilePhoto image: without one, a read gives an empty
 * texture and a write is dropped.
 */
#include "matchmaking/partner_data_manager.h"

#include "platform/ui/image.h"

namespace vg {

TextureRef PartnerDataManager::MatchedPartnerProfilePic() const {
  return ProfilePhoto ? ProfilePhoto->GetTexture() : TextureRef{};
}

void PartnerDataManager::SetMatchedPartnerProfilePic(TextureRef texture) {
  if (ProfilePhoto) ProfilePhoto->SetTexture(std::move(texture));
}

}  // namespace vg
