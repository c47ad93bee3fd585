'use strict';
// Command-line options of main.js.

const { DURATIONS } = require('./durations');

// The counts among the durations: whole numbers, at least one.
const COUNTS = new Set(['yesOrNoQuestions', 'tikoraMatches', 'emojiQuestions']);

const USAGE = `usage: node main.js [options]
  --port N          port to listen on; 0 picks a free one (default 3000)
  --host ADDR       address to bind (default 127.0.0.1); beyond loopback only with a key
                    (or --insecure-trust-ids)
  --auth-key FILE   check the members' tokens with this key: an HS256 secret, a PEM public
                    key (Ed25519, P-256 or RSA) or a JWKS file; or the key itself in the
                    variable VELLORA_AUTH_KEY. Without one, user ids are trusted as claimed
  --demo-key FILE   check tokens with a demo Ed25519 key kept in FILE (made there if
                    missing), which scripts/mint-token signs with; for ./run and tests
  --insecure-trust-ids  listen beyond loopback without a key, trusting every claimed id
  --speed F         game seconds per real second, for tests (default 1)
  --bot-after S     seconds of search before the bot is offered (default 15)
  --seed N          seed of every random choice (default: from the clock)
  --data-dir DIR    keep history and likes in the embedded database in DIR/db (default: in
                    memory); a DIR/store.json of earlier versions is taken in once
  --database-url URL  keep them in PostgreSQL instead (postgres://user:pass@host/db; or the
                    variable VELLORA_DATABASE_URL, which keeps the password out of ps)
  --redis-url URL   run as one of several processes sharing the search and who is online in
                    Redis (redis://host:6379, rediss://..., unix:///path/redis.sock; or the
                    variable VELLORA_REDIS_URL); needs --database-url
  --peer-timeout MS  with --redis-url: a process silent this long is taken for dead, and its
                    members' partners are told (real ms; default 10000)
  --drain-timeout S  on SIGTERM, how long members in a session may finish it before the
                    process stops (real seconds; default 30)
  --duration K=V    override one length or count of src/durations.js, for tests
                    (repeatable: --duration yesOrNoQuestions=1 --duration nextRoundWait=2)
  --picture-delay-ms N  answer every picture request N ms late, as a slow picture store (tests)
  --tls-cert FILE   certificate (PEM) for https and wss; needs --tls-key
  --tls-key FILE    private key (PEM)
  --ping-interval MS  Socket.IO heartbeat: a ping this often (real ms; default 25000)
  --ping-timeout MS   and this long for its answer (real ms; default 20000)
  --quiet           no log lines on standard error
  --help            this text`;

function parseOptions(argv, env = process.env) {
  const o = { port: 3000, host: '127.0.0.1', speed: 1, drainTimeout: 30 };
  if (env.VELLORA_DATABASE_URL) o.databaseUrl = env.VELLORA_DATABASE_URL;
  if (env.VELLORA_REDIS_URL) o.redisUrl = env.VELLORA_REDIS_URL;
  const need = (i, name) => {
    if (i + 1 >= argv.length) throw new Error(`${name} needs a value`);
    return argv[i + 1];
  };
  const number = (text, name, { min = -Infinity, integer = false } = {}) => {
    const n = Number(text);
    if (!Number.isFinite(n) || n < min || (integer && !Number.isInteger(n))) throw new Error(`${name}: bad value ${text}`);
    return n;
  };
  for (let i = 0; i < argv.length; i += 1) {
    const a = argv[i];
    switch (a) {
      case '--port': o.port = number(need(i, a), a, { min: 0, integer: true }); i += 1; break;
      case '--host': o.host = need(i, a); i += 1; break;
      case '--speed': o.speed = number(need(i, a), a, { min: 0.001 }); i += 1; break;
      case '--bot-after': o.botAfter = number(need(i, a), a, { min: 0 }); i += 1; break;
      case '--seed': o.seed = number(need(i, a), a, { integer: true }); i += 1; break;
      case '--data-dir': o.dataDir = need(i, a); i += 1; break;
      case '--database-url': o.databaseUrl = need(i, a); i += 1; break;
      case '--redis-url': o.redisUrl = need(i, a); i += 1; break;
      case '--peer-timeout': o.peerTimeout = number(need(i, a), a, { min: 100, integer: true }); i += 1; break;
      case '--drain-timeout': o.drainTimeout = number(need(i, a), a, { min: 0 }); i += 1; break;
      case '--auth-key': o.authKeyFile = need(i, a); i += 1; break;
      case '--demo-key': o.demoKeyFile = need(i, a); i += 1; break;
      case '--insecure-trust-ids': o.insecureTrustIds = true; break;
      case '--duration': {
        const m = /^([A-Za-z]+)=(.+)$/.exec(need(i, a));
        if (!m || !Object.prototype.hasOwnProperty.call(DURATIONS, m[1])) throw new Error(`--duration: unknown name in ${argv[i + 1]}`);
        o.durations = { ...(o.durations || {}), [m[1]]: number(m[2], `--duration ${m[1]}`, COUNTS.has(m[1]) ? { min: 1, integer: true } : { min: 0 }) };
        i += 1;
        break;
      }
      case '--picture-delay-ms': o.pictureDelayMs = number(need(i, a), a, { min: 0, integer: true }); i += 1; break;
      case '--tls-cert': o.tlsCert = need(i, a); i += 1; break;
      case '--tls-key': o.tlsKey = need(i, a); i += 1; break;
      case '--ping-interval': o.pingInterval = number(need(i, a), a, { min: 1, integer: true }); i += 1; break;
      case '--ping-timeout': o.pingTimeout = number(need(i, a), a, { min: 1, integer: true }); i += 1; break;
      case '--quiet': o.quiet = true; break;
      case '--help': case '-h': o.help = true; break;
      default: throw new Error(`unknown option ${a}`);
    }
  }
  if (Boolean(o.tlsCert) !== Boolean(o.tlsKey)) throw new Error('--tls-cert and --tls-key go together');
  if (o.port > 65535) throw new Error('--port: bad value');
  if (o.authKeyFile && o.demoKeyFile) throw new Error('--auth-key and --demo-key exclude each other');
  if (o.databaseUrl && !/^postgres(ql)?:\/\//.test(o.databaseUrl)) throw new Error('--database-url: expected postgres://...');
  if (o.redisUrl && !/^(rediss?:\/\/|unix:\/\/\/)/.test(o.redisUrl)) throw new Error('--redis-url: expected redis://..., rediss://... or unix:///path');
  // Several processes must remember one history: in a database they all reach.
  if (o.redisUrl && !o.databaseUrl) throw new Error('--redis-url needs --database-url (the processes share one PostgreSQL)');
  return o;
}

// Loopback only: 127.0.0.0/8, ::1 (also as an IPv4-mapped address) and localhost.
const LOOPBACK = /^(127\.\d{1,3}\.\d{1,3}\.\d{1,3}|::1|::ffff:127\.\d{1,3}\.\d{1,3}\.\d{1,3}|localhost)$/i;

const isLoopback = (host) => LOOPBACK.test(String(host).replace(/^\[|\]$/g, ''));

/**
 * The warning for an address other machines can reach while user ids are trusted (no key), or
 * null for loopback.
 */
function exposureWarning(host) {
  if (isLoopback(host)) return null;
  return `binding ${host}: reachable from other machines, and without --auth-key this server trusts `
    + 'the user id each connection claims, so anyone who reaches it can play, like and read profiles '
    + 'as any player';
}

module.exports = { parseOptions, exposureWarning, isLoopback, USAGE };
