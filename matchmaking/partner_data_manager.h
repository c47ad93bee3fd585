#pragma once
// PartnerDataManager: the marker of a found partner or of the bot on the finding-partner screen's
// ring. Only its picture is set by the screen; the other fields are layout values.
#include <string>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace vg {

class RawImage;

class PartnerDataManager : public Component {
 public:
  RawImage* ProfilePhoto = nullptr;
  std::string partnerUserID;
  std::string partnerName;
  bool isThisBotPlayer = false;

  TextureRef MatchedPartnerProfilePic() const;
  void SetMatchedPartnerProfilePic(TextureRef texture);
  const std::string& PartnerUserID() const { return partnerUserID; }
  void SetPartnerUserID(std::string id) { partnerUserID = std::move(id); }
  const std::string& PartnerName() const { return partnerName; }
  void SetPartnerName(std::string name) { partnerName = std::move(name); }
  bool IsThisBotPlayer() const { return isThisBotPlayer; }
  void SetIsThisBotPlayer(bool bot) { isThisBotPlayer = bot; }
};

}  // namespace vg
