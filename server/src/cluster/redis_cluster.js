'use strict';
// A process among several on one Redis: the shared queue, who is online where, the heartbeat
// that tells live processes from dead ones, and messages to another process through the Socket.IO
// adapter (see index.js).

const crypto = require('node:crypto');
const { createAdapter } = require('@socket.io/redis-adapter');
const { KEYS, runScript } = require('./redis');
const { RedisQueue } = require('./redis_queue');

/** The defaults of --peer-timeout and the time a process waits for another's answer. */
const PEER_TIMEOUT_MS = 10000;
const answerWait = (peerTimeoutMs) => Math.max(1000, peerTimeoutMs / 2);

class RedisCluster {
  constructor({ pub, sub, log, peerTimeoutMs = PEER_TIMEOUT_MS }) {
    this.pub = pub;
    this.sub = sub;
    this.log = log;
    this.peerTimeoutMs = peerTimeoutMs;
    this.proc = `p${crypto.randomBytes(4).toString('hex')}`;
    this.queue = new RedisQueue(pub);
    this.shared = true;
    this.handlers = new Map();
    this.pending = new Map();
    this.nextRequest = 1;
    this.live = new Set();
    this.seen = new Set(); // processes once seen alive: absent from the live set later means dead
    this.liveHandlers = [];
    this.takenOutHandlers = [];
    this.registered = false;
    this.heartbeat = null;
    // An answer names the request it answers by `re` (not `rid`, which would ask for an answer).
    this.on('reply', (m) => {
      const p = this.pending.get(m.re);
      if (!p) return;
      this.pending.delete(m.re);
      clearTimeout(p.timer);
      p.resolve(m.reply);
    });
  }

  get healthy() { return this.pub.isReady && this.sub.isReady; }

  /** Joins the Socket.IO server to the others and starts the heartbeat; resolves after the first. */
  async attach(io) {
    // While Redis is away the adapter's publishing fails, and it does not wait for its promises:
    // unhandled, their rejections would end the process. What it publishes then is lost.
    const publish = this.pub.publish.bind(this.pub);
    this.pub.publish = (...args) => publish(...args).catch(() => {});
    io.adapter(createAdapter(this.pub, this.sub, { key: 'vg-sio' }));
    this.io = io;
    io.on('vg', (m) => this._receive(m));
    await this._beat();
    // A Redis that is away has been said so already (redis.js).
    this.heartbeat = setInterval(() => this._beat().catch((err) => { if (this.healthy) this.log.error(`heartbeat: ${err.message}`); }), this.peerTimeoutMs / 5);
    this.heartbeat.unref();
  }

  /** Handles messages of a type: fn(message) may return (or resolve with) the answer to a request. */
  on(type, fn) { this.handlers.set(type, fn); }

  /** fn(liveSet, lostProcesses) after every heartbeat. */
  onLive(fn) { this.liveHandlers.push(fn); }

  /** fn() when the others took this process for dead (it was silent too long). */
  onTakenOut(fn) { this.takenOutHandlers.push(fn); }

  send(to, type, body = {}) {
    this.io.serverSideEmit('vg', { ...body, to, from: this.proc, type });
  }

  /** Sends and resolves with the answer, or with null when none came in time. */
  request(to, type, body = {}) {
    const rid = this.nextRequest++;
    return new Promise((resolve) => {
      const timer = setTimeout(() => { this.pending.delete(rid); resolve(null); }, answerWait(this.peerTimeoutMs));
      this.pending.set(rid, { resolve, timer });
      this.send(to, type, { ...body, rid });
    });
  }

  _receive(m) {
    if (!m || m.to !== this.proc) return;
    const fn = this.handlers.get(m.type);
    if (!fn) { this.log.warn(`message ${String(m.type).slice(0, 40)} from ${m.from} has no handler`); return; }
    let answer;
    try {
      answer = fn(m);
    } catch (err) {
      this.log.error(`message ${m.type} from ${m.from} failed:`, err.stack || err);
      return;
    }
    if (m.rid === undefined) return;
    Promise.resolve(answer).then((reply) => this.send(m.from, 'reply', { re: m.rid, reply: reply === undefined ? null : reply }),
      (err) => this.log.error(`message ${m.type} from ${m.from} failed:`, err.stack || err));
  }

  async _beat() {
    const [fresh, procs] = await runScript(this.pub, 'heartbeat', [KEYS.procs, KEYS.queue, KEYS.online], [this.proc, this.peerTimeoutMs]);
    if (fresh === 1 && this.registered) {
      this.log.error('the other processes took this one for dead (no heartbeat in time); its members start afresh');
      for (const fn of this.takenOutHandlers) fn();
    }
    this.registered = true;
    this.live = new Set(procs);
    const lost = [...this.seen].filter((p) => !this.live.has(p));
    for (const p of this.live) this.seen.add(p);
    for (const p of lost) {
      this.seen.delete(p);
      this.log.warn(`process ${p} is gone (no heartbeat for ${this.peerTimeoutMs} ms)`);
    }
    for (const fn of this.liveHandlers) fn(this.live, lost);
  }

  /** Says this connection is the id's; an earlier one on another process is closed. */
  async claimPresence(id, sid) {
    const old = await runScript(this.pub, 'onlineClaim', [KEYS.online], [id, JSON.stringify({ proc: this.proc, sid })]);
    const previous = old ? JSON.parse(old) : null;
    // Whichever process holds it (none, if that one died) closes it.
    if (previous && previous.proc !== this.proc) this.io.in(previous.sid).disconnectSockets(true);
    return previous;
  }

  async releasePresence(id, sid) {
    await runScript(this.pub, 'onlineRelease', [KEYS.online], [id, sid]);
  }

  /** Server event text to a member connected to another process. */
  emitTo(sid, event, text) { this.io.to(sid).emit(event, text); }

  /** Out of the set, with what is left of this process in the queue, then the connections closed. */
  async close() {
    if (this.heartbeat) clearInterval(this.heartbeat);
    this.heartbeat = null;
    try {
      await runScript(this.pub, 'leave', [KEYS.procs, KEYS.queue, KEYS.online], [this.proc]);
    } catch (err) {
      this.log.warn(`leaving the cluster: ${err.message}`);
    }
    await Promise.all([this.pub, this.sub].map((c) => c.quit().catch(() => c.disconnect().catch(() => {}))));
  }
}

module.exports = { RedisCluster, PEER_TIMEOUT_MS };
