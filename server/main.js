#!/usr/bin/env node
'use strict';
// Starts the reference game server. The first line on standard output is "listening on <port>".

const { parseOptions, exposureWarning, USAGE } = require('./src/options');
const { createGameServer } = require('./src/app');
const { createLogger } = require('./src/log');
const { buildAssets } = require('./src/build_assets');
const { loadAuthKey, demoAuthKey } = require('./src/auth');
const { openStore } = require('./src/store');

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
  let server;
  try {
    server = createGameServer({ ...options, store, authKey, logger: log });
  } catch (err) {
    await store.close().catch(() => {});
    fail(`cannot start: ${err.message}`, 1);
  }
  let port;
  try {
    port = await server.listen();
  } catch (err) {
    await store.close().catch(() => {});
    fail(`cannot listen: ${err.message}`, 1);
  }
  process.stdout.write(`listening on ${port}\n`);
  log.info(`game server on ${options.tlsCert ? 'https' : 'http'}://${options.host}:${port} (speed ${options.speed}, store: ${store.kind})`);

  let stopping = false;
  const stop = () => {
    if (stopping) return;
    stopping = true;
    setTimeout(() => process.exit(0), 2000).unref();
    server.close().then(() => store.close()).catch((err) => log.error('stopping:', err.message)).then(() => process.exit(0));
  };
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}

main();
