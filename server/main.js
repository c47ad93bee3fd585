#!/usr/bin/env node
'use strict';
// Starts the reference game server. The first line on standard output is "listening on <port>".

const { parseOptions, exposureWarning, USAGE } = require('./src/options');
const { createGameServer } = require('./src/app');
const { createLogger } = require('./src/log');
const { buildAssets } = require('./src/build_assets');

let options;
try {
  options = parseOptions(process.argv.slice(2));
} catch (err) {
  process.stderr.write(`${err.message}\n${USAGE}\n`);
  process.exit(2);
}
if (options.help) {
  process.stdout.write(`${USAGE}\n`);
  process.exit(0);
}

const log = createLogger({ quiet: options.quiet });
const exposed = exposureWarning(options.host);
// On standard error even with --quiet: it is about safety, not progress.
if (exposed) process.stderr.write(`WARNING: ${exposed}\n`);

// The pictures are generated, not committed: render whatever is missing before serving.
try {
  const n = buildAssets();
  if (n) log.info(`rendered ${n} picture(s)`);
} catch (err) {
  log.error(`pictures missing: ${err.message}`);
}

let server;
try {
  server = createGameServer({ ...options, logger: log });
} catch (err) {
  process.stderr.write(`cannot start: ${err.message}\n`);
  process.exit(1);
}
server.listen().then((port) => {
  process.stdout.write(`listening on ${port}\n`);
  log.info(`game server on ${options.tlsCert ? 'https' : 'http'}://${options.host}:${port} (speed ${options.speed})`);
}, (err) => {
  process.stderr.write(`cannot listen: ${err.message}\n`);
  process.exit(1);
});

const stop = () => { server.close().then(() => process.exit(0)); setTimeout(() => process.exit(0), 2000).unref(); };
process.on('SIGINT', stop);
process.on('SIGTERM', stop);
