#pragma once
// MatchedPlayersProfilePanelHandler: the partner's profile, opened over the current screen and
// filled by the coordinator from what arrived at pairing: picture, first name, age and city, and
// the partner's lifetime totals. Its like button is a MatchedPartnerLikeHandler of its own.
#include <string>

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/text/markup.h"

namespace vg {

class Label;
class RawImage;

class MatchedPlayersProfilePanelHandler : public Component {
 public:
  bool isLogsEnable = false;
  Label* profileTitleTxt = nullptr;
  Label* matchedPlayerNameAgeCityTxt = nullptr;
  Label* matchedPlayerTotalGamesNoTxt = nullptr;
  Label* matchedPlayerTotalWonTxt = nullptr;
  RawImage* matchedPlayerProfilePicRawImage = nullptr;

  // Properties: get returns the label text or the texture.
  std::string MatchedPlayerNameAgeCity() const;
  void SetMatchedPlayerNameAgeCity(const Markup& value);
  std::string MatchedPlayerTotalGamesNo() const;
  void SetMatchedPlayerTotalGamesNo(const std::string& value);
  std::string MatchedPlayerTotalWonNo() const;
  void SetMatchedPlayerTotalWonNo(const std::string& value);
  TextureRef MatchedPlayerProfilePicTexture() const;
  void SetMatchedPlayerProfilePicTexture(TextureRef texture);

  void OnCloseBtnClick();

 protected:
  void Awake() override { SetHindiFontOnTextComponent(); }

 private:
  void SetHindiFontOnTextComponent();
};

}  // namespace vg
