'use strict';
// The search queue every process shares, in Redis: the operations of memory_queue.js, each one
// command, the changing ones atomic (a Lua script), so two processes never take the same search.

const { KEYS, runScript } = require('./redis');

class RedisQueue {
  constructor(client) { this.client = client; }

  async add(entry) {
    await runScript(this.client, 'queueAdd', [KEYS.queue, KEYS.seq], [entry.id, JSON.stringify(entry)]);
  }

  async update(id, token, fields) {
    await runScript(this.client, 'queueUpdate', [KEYS.queue], [id, token, JSON.stringify(fields)]);
  }

  async take(searches) {
    return (await runScript(this.client, 'queueTake', [KEYS.queue], searches.flat())) === 1;
  }

  async entries() {
    const all = await this.client.hVals(KEYS.queue);
    return all.map((text) => JSON.parse(text)).sort((x, y) => x.seq - y.seq);
  }
}

module.exports = { RedisQueue };
