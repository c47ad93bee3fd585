'use strict';
// What the server processes share. Alone (no --redis-url), a server is a cluster of one: the
// search queue is in this process and every member is connected here. With --redis-url the
// processes share the queue and who is online where in Redis, Socket.IO's Redis adapter carries
// server events to members connected to another process, and the processes send each other
// messages through it (a member's events to the process that runs their room, and the answers).
// Each process says it is alive every few seconds; one that has been silent for the peer time-out
// is taken for dead by the others, with its searches and connections.

const { MemoryQueue } = require('./memory_queue');

/** A server that runs alone. */
class LocalCluster {
  constructor() {
    this.proc = 'local';
    this.queue = new MemoryQueue();
    this.shared = false;
  }

  get healthy() { return true; }
  attach() {}
  on() {}
  onLive() {}
  onTakenOut() {}
  async claimPresence() { return null; }
  async releasePresence() {}
  async close() {}
}

/** The cluster of --redis-url, connected; or this process alone. */
async function openCluster({ redisUrl, log, peerTimeoutMs }) {
  if (!redisUrl) return new LocalCluster();
  const { connectRedis } = require('./redis');
  const { RedisCluster } = require('./redis_cluster');
  const { pub, sub } = await connectRedis(redisUrl, log);
  return new RedisCluster({ pub, sub, log, peerTimeoutMs });
}

module.exports = { openCluster, LocalCluster };
