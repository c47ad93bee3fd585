#!/usr/bin/env node
'use strict';
// Starts the reference game server. The first line on standard output is "listening on <port>".

const { parseOptions, exposureWarning, USAGE } = require('./src/options');
const { createGameServer } = require('./src/app');
const { createLogger } = require('./src/log');
const { buildAssets } = require('./src/build_assets');
const { loadAuthKey, demoAuthKey } = require('./src/auth');
const { openStore } = require('./src/store');
const { openCluster } = require('./src/cluster');

function fail(message, status) {
  process.stderr.write(`${message}\n`);
  process.exit(status);
}

let options;
try {
  options = parseOptions(process.argv.slice(2));
} catch (err) {
  fail(`${err.message}\n${USAGE}`, 2);
}
if (options.help) {
  process.stdout.write(`${USAGE}\n`);
  process.exit(0);
}

const log = createLogger({ quiet: options.quiet });

let authKey;
try {
  authKey = options.demoKeyFile ? demoAuthKey(options.demoKeyFile) : loadAuthKey({ file: options.authKeyFile });
} catch (err) {
  fail(`cannot start: ${err.message}`, 1);
}
const exposed = exposureWarning(options.host);
if (authKey) {
  log.info(`tokens are checked with the ${authKey.form}`);
} else if (exposed && !options.insecureTrustIds) {
  fail(`refusing to listen on ${options.host} without a key: give --auth-key (see --help), or --insecure-trust-ids to trust every claimed id`, 2);
} else if (exposed) {
  // On standard error even with --quiet: it is about safety, not progress.
  process.stderr.write(`WARNING: ${exposed}\n`);
} else {
  log.info('no --auth-key: the user id each connection claims is trusted (loopback only)');
}

// The pictures are generated, not committed: render whatever is missing before serving.
try {
  const n = buildAssets();
  if (n) log.info(`rendered ${n} picture(s)`);
} catch (err) {
  log.error(`pictures missing: ${err.message}`);
}

async function main() {
  let store;
  try {
    store = await openStore({ dataDir: options.dataDir, databaseUrl: options.databaseUrl, log });
  } catch (err) {
    fail(`cannot start: ${err.message}`, 1);
  }
  let cluster;
  try {
    cluster = await openCluster({ redisUrl: options.redisUrl, log, peerTimeoutMs: options.peerTimeout });
  } catch (err) {
    await store.close().catch(() => {});
    fail(`cannot start: ${err.message}`, 1);
  }
  const shut = () => Promise.all([store.close(), cluster.close()]).catch(() => {});
  let server;
  try {
    server = createGameServer({ ...options, store, cluster, authKey, logger: log, processMetrics: true });
  } catch (err) {
    await shut();
    fail(`cannot start: ${err.message}`, 1);
  }
  let port;
  try {
    port = await server.listen();
  } catch (err) {
    await shut();
    fail(`cannot listen: ${err.message}`, 1);
  }
  process.stdout.write(`listening on ${port}\n`);
  log.info(`game server on ${options.tlsCert ? 'https' : 'http'}://${options.host}:${port} (speed ${options.speed}, store: ${store.kind}${cluster.shared ? `, process ${cluster.proc} on Redis` : ''})`);

  // SIGTERM drains: running sessions may finish within --drain-timeout. SIGINT (and a second
  // signal during a drain) stops at once.
  let stopping = false;
  const stop = (how) => {
    if (stopping) {
      log.info('stopping at once');
      process.exit(0);
    }
    stopping = true;
    const done = how === 'drain' ? server.drain(options.drainTimeout * 1000) : server.close();
    // Nothing may keep a stopping process alive for long past its bound.
    setTimeout(() => process.exit(0), (how === 'drain' ? options.drainTimeout * 1000 : 0) + 5000).unref();
    done.then(() => store.close()).catch((err) => log.error('stopping:', err.message)).then(() => {
      log.info('stopped');
      process.exit(0);
    });
  };
  process.on('SIGINT', () => stop('now'));
  process.on('SIGTERM', () => stop('drain'));
}

main();
