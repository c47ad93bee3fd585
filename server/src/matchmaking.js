'use strict';
// Finding a partner. A random search pairs two searching players once both have searched for a
// few seconds: at first only two whose interests suit each other, after a longer wait anyone.
// After --bot-after seconds alone the searcher is offered the bot. A challenge waits for the one
// person it names.

const { OUT } = require('./wire');
const { chooseBot } = require('./bot');

class Matchmaking {
  /**
   * @param ctx server context
   * @param onPaired (a, b, kind) => void, called when two people are matched
   */
  constructor(ctx, onPaired) {
    this.ctx = ctx;
    this.onPaired = onPaired;
    this.searchers = new Map(); // id -> player, oldest search first
  }

  get count() { return this.searchers.size; }

  /** Starts a random search (kind 'random') or a challenge of targetId (kind 'challenge'). */
  start(player, kind = 'random', targetId = '') {
    this.stop(player);
    const { durations, clock, log } = this.ctx;
    player.state = kind === 'random' ? 'searching' : 'challenging';
    player.offeredBot = null;
    const search = { kind, target: targetId, elapsed: 0, timers: clock.group(`search ${player.id}`) };
    player.search = search;
    this.searchers.set(player.id, player);
    log.info(`${player.id}: ${kind === 'random' ? 'searching' : `challenging ${targetId}`}`);

    // search.elapsed is the time searched as of the last tick, so a player counts as having
    // searched 3 s only once their tick of 3 has gone out.
    const tick = () => {
      player.send(OUT.SEARCH_TIMER, { timer: search.elapsed });
      this._tryPair();
      if (player.search !== search) return;
      search.timers.after(durations.searchTick, () => {
        search.elapsed += durations.searchTick;
        tick();
      });
    };
    if (kind === 'random') {
      search.timers.after(this.ctx.botAfter, () => this._offerBot(player));
    } else if (!targetId || targetId === player.id) {
      // Nobody to wait for: say so once the client has shown its connecting screen.
      search.timers.after(durations.searchTick, () => this._challengeFailed(player));
      return;
    } else {
      search.timers.after(durations.challengeWait, () => this._challengeFailed(player));
    }
    tick();
  }

  stop(player) {
    if (player.search) player.search.timers.dispose();
    player.search = null;
    this.searchers.delete(player.id);
    if (player.state === 'searching' || player.state === 'challenging' || player.state === 'botOffered') player.state = 'idle';
  }

  _ready(p) { return p.search && p.search.elapsed >= this.ctx.durations.minSearchBeforePair; }

  _tryPair() {
    const list = [...this.searchers.values()];
    // Challenges first: the named person, if searching or challenging back.
    for (const a of list) {
      if (a.search.kind !== 'challenge' || !this._ready(a)) continue;
      const b = this.searchers.get(a.search.target);
      if (!b || !this._ready(b)) continue;
      if (b.search.kind === 'challenge' && b.search.target !== a.id) continue;
      return this._pair(a, b, 'challenge');
    }
    const free = list.filter((p) => p.search.kind === 'random' && this._ready(p) && !this._challengedByOther(p));
    const suits = (x, y) => x.profile.interest === y.profile.gender && y.profile.interest === x.profile.gender;
    const longWaiting = (x) => x.search.elapsed >= this.ctx.durations.anyPartnerAfter;
    for (const a of free) {
      const b = free.find((o) => o !== a && suits(a, o)) || free.find((o) => o !== a && longWaiting(a) && longWaiting(o));
      if (b) return this._pair(a, b, 'random');
    }
    return undefined;
  }

  /** A searcher whom a waiting challenge names is kept for that challenge. */
  _challengedByOther(p) {
    for (const a of this.searchers.values()) if (a.search.kind === 'challenge' && a.search.target === p.id) return true;
    return false;
  }

  _pair(a, b, kind) {
    this.stop(a);
    this.stop(b);
    this.ctx.log.info(`paired ${a.id} with ${b.id} (${kind})`);
    this.onPaired(a, b, kind);
  }

  _offerBot(player) {
    const persona = chooseBot(this.ctx.rng, this.ctx.content.bots, player.profile.interest);
    this.stop(player);
    player.state = 'botOffered';
    player.offeredBot = persona;
    this.ctx.log.info(`${player.id}: nobody found, offering the bot ${persona.name}`);
    player.send(OUT.PLAYER_NOT_FOUND, { status: true, BotPlayerName: persona.name, BotPlayerGender: persona.gender, BotPlayerId: persona.id });
  }

  _challengeFailed(player) {
    const target = player.search && player.search.target;
    this.stop(player);
    this.ctx.log.info(`${player.id}: challenged partner ${target || '(none)'} did not come`);
    player.send(OUT.PLAYER_NOT_FOUND, { status: false, BotPlayerName: '', BotPlayerGender: '' });
  }
}

module.exports = { Matchmaking };
