#pragma once
// The two players of the session as every screen shows them: their names in the own language
// and the opponent's picture. The opponent is the bot in a bot game and the partner otherwise.
#include <string>

#include "core/enums.h"
#include "platform/render/texture.h"

namespace vg {

// First names as the own language shows them; the bot has one name in both languages.
std::string OwnFirstName();
std::string PartnerFirstName();
std::string BotName();
std::string OpponentName();
// The opponent's gender, which the Hindi verbs about them follow.
EnumGender OpponentGender();

// A bot has no picture of its own: it shows the default profile picture of the gender opposite
// to the own player's.
TextureRef BotPicture();
// The bot's picture in a bot game, the partner's own otherwise.
TextureRef OpponentPicture();

}  // namespace vg
