'use strict';
// Game time. Every delay in the server is given in game seconds and goes through a TimerGroup,
// so one factor (--speed) scales all of them, a chat pause freezes a room's clock as a whole, and
// disposing of a room cancels everything it had scheduled.

class TimerGroup {
  /**
   * @param {object} opts
   * @param {number} opts.speed   game seconds per real second (1 = real time)
   * @param {(err: Error) => void} [opts.onError]  called when a callback throws
   * @param {string} [opts.name]  for log lines
   * @param {Set<TimerGroup>} [opts.live]  the clock's set of groups that hold timers
   */
  constructor({ speed = 1, onError, name = 'timers', live = new Set() } = {}) {
    this.speed = speed > 0 ? speed : 1;
    this._live = live;
    this.onError = onError || ((err) => { console.error(`[${name}] timer callback failed:`, err); });
    this.name = name;
    this.paused = false;
    this.disposed = false;
    this._timers = new Set();
  }

  get size() { return this._timers.size; }

  /** Runs fn once after `seconds` game seconds. Returns a handle with cancel(). */
  after(seconds, fn) {
    if (this.disposed) return { cancel() {} };
    const t = { remaining: Math.max(0, seconds) * 1000 / this.speed, fn, handle: null, startedAt: 0 };
    t.cancel = () => this._drop(t);
    this._timers.add(t);
    this._live.add(this);
    if (!this.paused) this._arm(t);
    return t;
  }

  /**
   * Counts down whole seconds: onTick(from), one second later onTick(from - 1), ... down to
   * onTick(last), then one more second later onDone() (for last = 0 onDone runs right after
   * the tick of 0, in the same turn, so the deadline and its zero tick are one moment).
   */
  countdown(from, { last = 1, onTick, onDone } = {}) {
    let n = from;
    let current = null;
    let cancelled = false;
    const step = () => {
      if (cancelled) return;
      if (onTick) onTick(n);
      if (cancelled) return;
      if (n <= last) {
        if (last === 0) { if (onDone) onDone(); return; }
        current = this.after(1, () => { if (!cancelled && onDone) onDone(); });
        return;
      }
      n -= 1;
      current = this.after(1, step);
    };
    step();
    return {
      cancel() { cancelled = true; if (current) current.cancel(); },
      get value() { return n; },
    };
  }

  pause() {
    if (this.paused || this.disposed) return;
    this.paused = true;
    const now = Date.now();
    for (const t of this._timers) {
      if (t.handle) {
        clearTimeout(t.handle);
        t.handle = null;
        t.remaining = Math.max(0, t.remaining - (now - t.startedAt));
      }
    }
  }

  resume() {
    if (!this.paused || this.disposed) return;
    this.paused = false;
    for (const t of this._timers) this._arm(t);
  }

  /** Cancels every pending timer; the group stays usable. */
  clear() {
    for (const t of this._timers) if (t.handle) clearTimeout(t.handle);
    this._timers.clear();
    this._live.delete(this);
  }

  /** Cancels everything and refuses new timers. */
  dispose() {
    this.clear();
    this.disposed = true;
  }

  _arm(t) {
    t.startedAt = Date.now();
    t.handle = setTimeout(() => {
      this._drop(t);
      try { t.fn(); } catch (err) { this.onError(err); }
    }, t.remaining);
  }

  _drop(t) {
    if (t.handle) clearTimeout(t.handle);
    t.handle = null;
    this._timers.delete(t);
    if (this._timers.size === 0) this._live.delete(this);
  }
}

/** One per server: makes the groups and counts what they still hold. */
class Clock {
  constructor({ speed = 1, onError } = {}) {
    this.speed = speed > 0 ? speed : 1;
    this.onError = onError;
    this._live = new Set();
  }

  /** Game seconds since the epoch: differences of two are game time passed. */
  now() { return (Date.now() * this.speed) / 1000; }

  group(name) {
    return new TimerGroup({ speed: this.speed, onError: this.onError, name, live: this._live });
  }

  /** Timers pending in all groups of this clock, by group name. */
  pending() {
    const byName = {};
    let total = 0;
    for (const g of this._live) {
      byName[g.name] = (byName[g.name] || 0) + g.size;
      total += g.size;
    }
    return { total, byName };
  }
}

module.exports = { Clock, TimerGroup };
