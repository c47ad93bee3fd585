'use strict';
// The search queue of a server that runs alone: the same operations as the shared queue in
// Redis (redis_queue.js), on a map in this process.

class MemoryQueue {
  constructor() {
    this.entries_ = new Map(); // id -> entry, oldest search first
    this.seq = 0;
  }

  /** Puts a search in (replacing any earlier one of that id). */
  async add(entry) {
    this.entries_.delete(entry.id);
    this.seq += 1;
    this.entries_.set(entry.id, { ...entry, seq: this.seq });
  }

  /** Changes fields of the search `token` of `id`, if it is still queued. */
  async update(id, token, fields) {
    const e = this.entries_.get(id);
    if (e && e.token === token) Object.assign(e, fields);
  }

  /** Takes every one of [[id, token], ...] out, or none of them when one is no longer queued. */
  async take(searches) {
    if (!searches.every(([id, token]) => { const e = this.entries_.get(id); return e && e.token === token; })) return false;
    for (const [id] of searches) this.entries_.delete(id);
    return true;
  }

  /** Every queued search, oldest first (the queue's own entries: not to be changed). */
  async entries() { return [...this.entries_.values()]; }
}

module.exports = { MemoryQueue };
