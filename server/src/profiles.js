'use strict';
// Who a player is: a demo player of the seed file, a bot persona, or, for an id nobody knows,
// a profile made up from the id (the same id always gets the same one). The payloads put that
// together with what the store remembers, which the callers read.

const { hashText } = require('./rng');
const { LANGUAGE_ENGLISH, LANGUAGE_HINDI } = require('./wire');
const { profilePicturePath, guestPicturePath } = require('./assets');

const MAX_SEEN = 10000;

const { emptyTotals } = require('./store/records');

const opposite = (gender) => (gender === 'Male' ? 'Female' : 'Male');

class Profiles {
  constructor(content) {
    this.content = content;
    this.demo = new Map(content.players.map((p) => [p.id, p]));
    this.bots = new Map(content.bots.map((b) => [b.id, b]));
    this.seen = new Set();
  }

  /** The profile for an id: { id, nameEnglish, nameHindi, gender, interest, age, cityEnglish, cityHindi, language, picture } */
  get(id) {
    const bot = this.bots.get(id);
    if (bot) {
      return {
        id, nameEnglish: bot.name, nameHindi: bot.name, gender: bot.gender, interest: opposite(bot.gender),
        age: 0, cityEnglish: '', cityHindi: '', language: LANGUAGE_ENGLISH, picture: '', isBot: true,
      };
    }
    const demo = this.demo.get(id);
    if (demo) return { ...demo, picture: profilePicturePath(demo.id), avatar: undefined };
    return this._generated(id);
  }

  _generated(id) {
    const g = this.content.generatedProfiles;
    const h = hashText(id);
    const gender = h % 2 === 0 ? 'Female' : 'Male';
    const firsts = gender === 'Female' ? g.firstFemale : g.firstMale;
    const [firstEn, firstHi] = firsts[(h >>> 1) % firsts.length];
    const [lastEn, lastHi] = g.last[(h >>> 4) % g.last.length];
    const [cityEn, cityHi] = g.cities[(h >>> 7) % g.cities.length];
    const avatars = g.avatars[gender];
    return {
      id,
      nameEnglish: `${firstEn} ${lastEn}`,
      nameHindi: `${firstHi} ${lastHi}`,
      gender,
      interest: opposite(gender),
      age: 21 + ((h >>> 10) % 15),
      cityEnglish: cityEn,
      cityHindi: cityHi,
      language: (h >>> 14) % 3 === 0 ? LANGUAGE_HINDI : LANGUAGE_ENGLISH,
      picture: guestPicturePath(gender, 1 + ((h >>> 16) % avatars.length)),
    };
  }

  /** A guest id that connected: guests are not stored, so the profile endpoint knows them from here. */
  markSeen(id) {
    this.seen.delete(id);
    this.seen.add(id);
    // Guest ids are new on every connection; keep the most recent ones only.
    if (this.seen.size > MAX_SEEN) this.seen.delete(this.seen.values().next().value);
  }

  /** Demo players and recent guests; everyone else who connected or played is known to the store. */
  isKnownHere(id) { return this.demo.has(id) || this.seen.has(id); }

  /** "userConnect": the own profile with the lifetime totals (from the store). */
  userConnectPayload(id, stats) {
    const p = this.get(id);
    return {
      user: [{
        user_id: p.id,
        profile_photo: p.picture,
        gender: p.gender,
        interest: p.interest,
        user_status: 'online',
        player_name_en: p.nameEnglish,
        player_name_hi: p.nameHindi,
        age: p.age,
        city_name_en: p.cityEnglish,
        city_name_hi: p.cityHindi,
        language: p.language,
        total_played_game: stats.played,
        total_win_game: stats.won,
      }],
    };
  }

  /**
   * "playerFoundAction".playerData: the partner as the viewer sees them; facts from the store's
   * partnerFacts, or null when it could not be read.
   */
  partnerData(partnerId, facts) {
    const p = this.get(partnerId);
    const { stats, liked, playedTogether } = facts || { stats: emptyTotals(), liked: false, playedTogether: false };
    return {
      playerId: p.id,
      playerName: p.nameEnglish,
      playerNameHindi: p.nameHindi,
      playerGender: p.gender,
      playerOppositionGender: opposite(p.gender),
      profile_pic: p.picture,
      age: p.age,
      city_name: p.cityEnglish,
      city_name_hindi: p.cityHindi,
      language: p.language,
      total_played_game: stats.played,
      total_win_game: stats.won,
      userLike: liked,
      ex_partner: playedTogether,
    };
  }

  /** "/player_profile_data": the totals and the history against each opponent (from the store). */
  profileResponse(id, stats, opponents) {
    const hindi = this.get(id).language === LANGUAGE_HINDI;
    const history = opponents.map(({ opponentId, games }) => {
      const o = this.get(opponentId);
      return {
        opponent_player_id: opponentId,
        opponent_player_name: hindi ? o.nameHindi : o.nameEnglish,
        yesOrno_total_count: games.yesOrNoGame.played,
        yesOrno_win_count: games.yesOrNoGame.won,
        tikora_total_count: games.tikora.played,
        tikora_win_count: games.tikora.won,
        emoji_total_count: games['guess the emoji'].played,
        emoji_win_count: games['guess the emoji'].won,
      };
    });
    return {
      status: 1,
      userData: [{ totalPlayed: stats.played, totalWon: stats.won }],
      playerTotalYesOrNoGame: stats.games['yesOrNoGame'].played,
      playerTotalTikoraGame: stats.games.tikora.played,
      playerTotalGuessTheEmojiGame: stats.games['guess the emoji'].played,
      userGameHistory: history,
    };
  }
}

module.exports = { Profiles, opposite };
