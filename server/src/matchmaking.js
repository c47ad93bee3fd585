'use strict';
// Finding a partner. A random search pairs two searching players once both have searched for a
// few seconds: at first only two whose interests suit each other, after a longer wait anyone.
// After --bot-after seconds alone the searcher is offered the bot. A challenge waits for the one
// person it names.
//
// The searches this process runs (their timers, their ticks to the client) are its own; the queue
// they stand in may be shared with other processes (cluster/). Every tick puts the search's time
// into the queue and asks for a pairing pass: the pass reads the queue, chooses pairs in which one
// side is a search of this process (pairing.js), and takes each pair out of the queue at once, so
// no other process can take either of them. A search that ends by itself (bot offer, challenge
// not met) must take itself out the same way, since someone may just have taken it.

const crypto = require('node:crypto');
const { OUT } = require('./wire');
const { chooseBot } = require('./bot');
const { choosePairs } = require('./pairing');

class Matchmaking {
  /**
   * @param ctx server context (durations, clock, log, rng, content, botAfter)
   * @param cluster its `queue` and `proc` (this process's id)
   * @param onPaired (entryA, entryB, kind) => void, for a pair just taken out of the queue;
   *        entryA is a search of this process
   * @param seatWait seconds (real) after which a search taken by someone who never seated it
   *        goes on
   */
  constructor(ctx, cluster, onPaired, seatWait = 5) {
    this.ctx = ctx;
    this.queue = cluster.queue;
    this.proc = cluster.proc;
    this.onPaired = onPaired;
    this.seatWait = seatWait;
    this.searchers = new Map(); // id -> player, the searches this process runs
    this.passing = false;
    this.again = false;
    this.closed = false;
    // Passes at most four times a search tick: every tick of every search asks for one, and a
    // pass reads the whole queue.
    this.gapMs = (ctx.durations.searchTick * 1000) / ctx.clock.speed / 4;
    this.lastPass = 0;
    this.scheduled = null;
  }

  get count() { return this.searchers.size; }

  /**
   * Starts a random search (kind 'random') or a challenge of targetId (kind 'challenge').
   * `elapsed` goes on with a search that was interrupted (a partner who could not be seated).
   */
  start(player, kind = 'random', targetId = '', { elapsed = 0 } = {}) {
    this.stop(player);
    const { durations, clock, log } = this.ctx;
    player.state = kind === 'random' ? 'searching' : 'challenging';
    player.offeredBot = null;
    const search = { kind, target: targetId, elapsed, token: crypto.randomBytes(6).toString('hex'), timers: clock.group(`search ${player.id}`) };
    player.search = search;
    this.searchers.set(player.id, player);
    if (elapsed === 0) log.info(`${player.id}: ${kind === 'random' ? 'searching' : `challenging ${targetId}`}`);
    this._put(player, search);

    // search.elapsed is the time searched as of the last tick, so a player counts as having
    // searched 3 s only once their tick of 3 has gone out. The search ends from the same chain of
    // ticks (not from a timer of its own, which drifts apart from the chain on a busy process), so
    // the client always sees the ticks up to the one before the end.
    if (kind !== 'random' && (!targetId || targetId === player.id)) {
      // Nobody to wait for: say so once the client has shown its connecting screen.
      search.timers.after(durations.searchTick, () => this._end(player, search, () => this._challengeFailed(player, search)));
      return;
    }
    const limit = kind === 'random' ? this.ctx.botAfter : durations.challengeWait;
    const ending = kind === 'random' ? () => this._offerBot(player) : () => this._challengeFailed(player, search);
    const tick = () => {
      player.send(OUT.SEARCH_TIMER, { timer: search.elapsed });
      this._touch(player, search, { elapsed: search.elapsed });
      next();
    };
    const next = () => {
      const step = Math.max(0, Math.min(durations.searchTick, limit - search.elapsed));
      search.timers.after(step, () => {
        search.elapsed += step;
        if (search.elapsed >= limit) this._end(player, search, ending);
        else tick();
      });
    };
    if (elapsed === 0) tick(); else { next(); this.requestPass(); }
  }

  /** Ends the player's search, if any, and takes it out of the queue. */
  stop(player) {
    const search = this._drop(player);
    if (search) this.queue.take([[player.id, search.token]]).catch((err) => this._failed('taking a search out', err));
  }

  /**
   * The player's search `token`, if it still runs here, ends: its pair was taken. Returns it (to
   * go on with should the pair not come about), or null.
   */
  seat(player, token) {
    if (!player.search || player.search.token !== token) return null;
    return this._drop(player);
  }

  /** An interrupted search goes on where it was: its time, its kind, its bot offer to come. */
  resume(player, search) {
    this.start(player, search.kind, search.target, { elapsed: search.elapsed });
  }

  /** No more pairs here (the process stops). */
  close() {
    this.closed = true;
    if (this.scheduled) clearTimeout(this.scheduled);
  }

  _drop(player) {
    const search = player.search;
    if (search) search.timers.dispose();
    player.search = null;
    this.searchers.delete(player.id);
    if (player.state === 'searching' || player.state === 'challenging' || player.state === 'botOffered') player.state = 'idle';
    return search;
  }

  _entry(player, search) {
    return {
      id: player.id, proc: this.proc, sid: player.socket.id, token: search.token, kind: search.kind, target: search.target,
      elapsed: search.elapsed, gender: player.profile.gender, interest: player.profile.interest, selectedGame: player.selectedGame || '',
    };
  }

  _put(player, search) {
    this.queue.add(this._entry(player, search)).catch((err) => this._failed('queueing a search', err));
  }

  _touch(player, search, fields) {
    this.queue.update(player.id, search.token, fields)
      .then(() => this.requestPass(), (err) => this._failed('updating a search', err));
  }

  /** The game the player picked, for the pairing to know (a partner may be seated elsewhere). */
  selected(player) {
    if (player.search) this._touch(player, player.search, { selectedGame: player.selectedGame || '' });
  }

  // A Redis that is away has been said so already (cluster/redis.js), not once per search.
  _failed(what, err) {
    if (this.ctx.cluster.healthy) this.ctx.log.error(`matchmaking: ${what} failed: ${err.message}`);
  }

  /** One pass at a time, a gap after the last; one asked for meanwhile runs after it. */
  requestPass() {
    if (this.closed) return;
    if (this.passing || this.scheduled) { this.again = true; return; }
    const wait = this.lastPass + this.gapMs - Date.now();
    if (wait > 0) {
      this.scheduled = setTimeout(() => { this.scheduled = null; this.requestPass(); }, wait);
      return;
    }
    this.passing = true;
    this.again = false;
    this.lastPass = Date.now();
    this._pass().catch((err) => this._failed('a pairing pass', err)).finally(() => {
      this.passing = false;
      if (this.again) { this.again = false; this.requestPass(); }
    });
  }

  async _pass() {
    if (this.searchers.size === 0) return;
    const own = (e) => {
      const p = e.proc === this.proc && this.searchers.get(e.id);
      return Boolean(p) && p.search.token === e.token;
    };
    for (const { a, b, kind } of choosePairs(await this.queue.entries(), own, this.ctx.durations)) {
      if (this.closed) return;
      if (!await this.queue.take([[a.id, a.token], [b.id, b.token]])) continue;
      this.ctx.log.info(`paired ${a.id} with ${b.id} (${kind})`);
      this.onPaired(a, b, kind);
    }
  }

  // A search that ends by itself takes itself out of the queue first: if a pass somewhere took it
  // meanwhile, its seat is on the way and the search waits for it (or, should it never come, goes on).
  async _end(player, search, then) {
    search.timers.clear();
    let taken = false;
    try {
      taken = await this.queue.take([[player.id, search.token]]);
    } catch (err) {
      this._failed('ending a search', err);
    }
    if (player.search !== search) return;
    if (taken) {
      this._drop(player);
      then();
      return;
    }
    search.timers.after(this.seatWait * this.ctx.clock.speed, () => {
      this.ctx.log.warn(`${player.id}: taken for a pair that was never seated; searching on`);
      this.resume(player, search);
    });
  }

  _offerBot(player) {
    const persona = chooseBot(this.ctx.rng, this.ctx.content.bots, player.profile.interest);
    player.state = 'botOffered';
    player.offeredBot = persona;
    this.ctx.log.info(`${player.id}: nobody found, offering the bot ${persona.name}`);
    player.send(OUT.PLAYER_NOT_FOUND, { status: true, BotPlayerName: persona.name, BotPlayerGender: persona.gender, BotPlayerId: persona.id });
  }

  _challengeFailed(player, search) {
    this.ctx.log.info(`${player.id}: challenged partner ${search.target || '(none)'} did not come`);
    player.send(OUT.PLAYER_NOT_FOUND, { status: false, BotPlayerName: '', BotPlayerGender: '' });
  }
}

module.exports = { Matchmaking };
