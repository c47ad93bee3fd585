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

  // The records, or empty ones before the coordinator has published them: for readers that only
  // show what is there.
  static const UserDataObject& Own() {
    static const UserDataObject none;
    return userDataStaticObject ? *userDataStaticObject : none;
  }
  static const PartnerDataObject& Partner() {
    static const PartnerDataObject none;
    return matchedPartnerStaticObject ? *matchedPartnerStaticObject : none;
  }
  static const BotPlayerDataObject& Bot() {
    static const BotPlayerDataObject none;
    return botPlayerStaticObject ? *botPlayerStaticObject : none;
  }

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
