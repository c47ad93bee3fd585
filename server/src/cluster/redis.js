'use strict';
// The connection to Redis: the clients (one for commands and publishing, one subscribed, as the
// Socket.IO adapter needs), the keys every process shares, and the Lua scripts that change them
// atomically.

const crypto = require('node:crypto');
const { createClient } = require('redis');
const { redactUrl } = require('../redact_url');

const KEYS = Object.freeze({
  queue: 'vg:queue',       // hash: player id -> JSON of the search (see matchmaking.js)
  seq: 'vg:queue:seq',     // counter giving the searches their order
  online: 'vg:online',     // hash: player id -> JSON { proc, sid } of the connection
  procs: 'vg:procs',       // sorted set: process id, scored by its last heartbeat (Redis time, ms)
});

// Entries of the queue and of the online hash name their process as "proc":"<id>"; a dead
// process's entries are found by that text (ids and process ids hold no quotes).
// Lua, for the scripts that take a process out (keys: processes, queue, online): its searches
// and connections go, then the process itself; returns ZREM's count.
const DROP_PROCESS = `
    local function dropProcess(proc)
      local needle = '"proc":"' .. proc .. '"'
      for _, key in ipairs({ KEYS[2], KEYS[3] }) do
        local all = redis.call('HGETALL', key)
        for i = 1, #all, 2 do
          if string.find(all[i + 1], needle, 1, true) then redis.call('HDEL', key, all[i]) end
        end
      end
      return redis.call('ZREM', KEYS[1], proc)
    end`;

const SCRIPTS = {
  queueAdd: `
    local e = cjson.decode(ARGV[2])
    e.seq = redis.call('INCR', KEYS[2])
    redis.call('HSET', KEYS[1], ARGV[1], cjson.encode(e))
    return e.seq`,
  queueUpdate: `
    local v = redis.call('HGET', KEYS[1], ARGV[1])
    if not v then return 0 end
    local e = cjson.decode(v)
    if e.token ~= ARGV[2] then return 0 end
    for k, x in pairs(cjson.decode(ARGV[3])) do e[k] = x end
    redis.call('HSET', KEYS[1], ARGV[1], cjson.encode(e))
    return 1`,
  // ARGV: id, token, id, token, ...: all of them out, or none.
  queueTake: `
    for i = 1, #ARGV, 2 do
      local v = redis.call('HGET', KEYS[1], ARGV[i])
      if not v or cjson.decode(v).token ~= ARGV[i + 1] then return 0 end
    end
    for i = 1, #ARGV, 2 do redis.call('HDEL', KEYS[1], ARGV[i]) end
    return 1`,
  // The previous connection of the id, replaced by this one.
  onlineClaim: `
    local old = redis.call('HGET', KEYS[1], ARGV[1])
    redis.call('HSET', KEYS[1], ARGV[1], ARGV[2])
    return old`,
  onlineRelease: `
    local v = redis.call('HGET', KEYS[1], ARGV[1])
    if v and string.find(v, '"sid":"' .. ARGV[2] .. '"', 1, true) then redis.call('HDEL', KEYS[1], ARGV[1]) end
    return 0`,
  // This process is alive; every process silent for longer than the timeout is taken out with
  // its searches and connections. Returns { 1 if this process had been taken out, live processes }.
  heartbeat: `${DROP_PROCESS}
    local t = redis.call('TIME')
    local now = tonumber(t[1]) * 1000 + math.floor(tonumber(t[2]) / 1000)
    local fresh = redis.call('ZADD', KEYS[1], now, ARGV[1])
    for _, p in ipairs(redis.call('ZRANGEBYSCORE', KEYS[1], '-inf', now - tonumber(ARGV[2]))) do
      dropProcess(p)
    end
    return { fresh, redis.call('ZRANGE', KEYS[1], 0, -1) }`,
  // A process that stops on purpose: out of the set, with whatever it still had queued or online.
  leave: `${DROP_PROCESS}
    return dropProcess(ARGV[1])`,
};

const SHA = Object.fromEntries(Object.entries(SCRIPTS).map(([name, text]) => [name, crypto.createHash('sha1').update(text).digest('hex')]));

/** node-redis options for a redis://, rediss:// or unix:///path URL. */
function clientOptions(url) {
  if (url.startsWith('unix:')) return { socket: { path: new URL(url).pathname } };
  return { url, socket: {} };
}

/**
 * Connects the two clients; rejects when Redis cannot be reached at start. Once connected, a lost
 * connection is retried for ever, and commands fail at once meanwhile instead of queueing up.
 */
async function connectRedis(url, log) {
  const base = clientOptions(url);
  let connected = false;
  const make = (role) => {
    const client = createClient({
      ...base,
      disableOfflineQueue: true,
      socket: {
        ...base.socket,
        connectTimeout: 5000,
        reconnectStrategy: (retries, cause) => (connected ? Math.min(100 * 2 ** retries, 2000) : cause),
      },
    });
    let down = false;
    client.on('error', (err) => {
      if (!connected || down) return;
      down = true;
      log.error(`redis (${role}): ${err.message}; trying again`);
    });
    client.on('ready', () => {
      if (down) log.info(`redis (${role}): connected again`);
      down = false;
    });
    return client;
  };
  const pub = make('commands');
  const sub = make('subscriber');
  try {
    await Promise.all([pub.connect(), sub.connect()]);
  } catch (err) {
    await Promise.all([pub, sub].map((c) => c.disconnect().catch(() => {})));
    throw new Error(`cannot reach Redis at ${redactUrl(url, 'Redis')}: ${err.message || err.code || err}`);
  }
  connected = true;
  return { pub, sub };
}

/** Runs a script of SCRIPTS by its digest, loading it the first time Redis does not know it. */
async function runScript(client, name, keys, args) {
  const options = { keys, arguments: args.map(String) };
  try {
    return await client.evalSha(SHA[name], options);
  } catch (err) {
    if (!/NOSCRIPT/.test(err.message)) throw err;
    return client.eval(SCRIPTS[name], options);
  }
}

module.exports = { KEYS, connectRedis, runScript };
