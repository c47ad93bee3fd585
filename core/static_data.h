#pragma once
// Process-wide session state, read and written on the main loop only. The three records belong to
// the session coordinator, which publishes them here when it starts; before that they are null.
#include "core/enums.h"
#include "core/records.h"

namespace vg {

struct StaticData {
  static inline EnumGameType gameType = EnumGameType::matchfinding;
  static inline bool isInternetConnected = false;
  static inline bool isPlayingWithBot = false;
  static inline EnumGameplay nextGameToBePlayed = EnumGameplay::DefaultNone;
  static inline UserDataObject* userDataStaticObject = nullptr;
  static inline PartnerDataObject* matchedPartnerStaticObject = nullptr;
  static inline BotPlayerDataObject* botPlayerStaticObject = nullptr;

  // Back to the start values; for tests that run several sessions in one process.
  static void Reset() {
    gameType = EnumGameType::matchfinding;
    isInternetConnected = false;
    isPlayingWithBot = false;
    nextGameToBePlayed = EnumGameplay::DefaultNone;
    userDataStaticObject = nullptr;
    matchedPartnerStaticObject = nullptr;
    botPlayerStaticObject = nullptr;
  }
};

}  // namespace vg
