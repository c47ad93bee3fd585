// One real client against one hostile server (hostile_server.js): started, handed to a test,
// then asked to quit. It must exit with status 0 and, in the sanitizer build, without a report.
"use strict";
const assert = require("node:assert");
const { Client, tempDir } = require("../e2e/driver");
const { startHostileServer } = require("./hostile_server");

// The sanitizer build records the stack of every allocation with the slow unwinder, which the
// leak checker needs only to pass over the drivers of a window; these clients have none, and the
// frame-pointer unwinder makes a flood of events five times cheaper. Errors are found alike;
// the stacks of our own code, built with frame pointers, are as complete.
process.env.ASAN_OPTIONS = [process.env.ASAN_OPTIONS, "fast_unwind_on_malloc=1"].filter(Boolean).join(":");

const SANITIZER_REPORT = /ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:/;

// The start of a sanitizer report in a client's log, or the log's end.
function reportOf(log) {
  const at = log.search(SANITIZER_REPORT);
  return at >= 0 ? log.slice(Math.max(0, at - 300), at + 6000) : log.slice(-3000);
}

// A client headless on a server address, its pictures from `pictures` (the server's own, which
// answers 404 unless told otherwise, by default).
function startClient(url, { playerId = "u1001", pictures = `${url}/pictures/`, extraArgs = [] } = {}) {
  const client = new Client({ server: url, handshake: { gametype: "matchfinding", playerId }, configDir: tempDir("vg-hostile-"),
    extraArgs: ["--pictures", pictures, ...extraArgs] });
  // A client that died leaves a closed pipe: the test says so, rather than dying of the write.
  client.child.stdin.on("error", () => {});
  return client;
}

// Why a client stopped talking: running or not, and its log from a sanitizer report on.
function stateOf(client) {
  const running = client.child.exitCode === null && client.child.signalCode === null;
  return `client ${running ? "running" : `exited ${client.child.exitCode} ${client.child.signalCode}`}\n${reportOf(client.stderr)}`;
}

// LeakSanitizer looks through the whole heap as the client exits: seconds, or tens of them with
// eight sanitized clients on two busy cores.
const EXIT_LIMIT_MS = 60000;

async function quitClean(client, what) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: no exit ${EXIT_LIMIT_MS} ms after the quit; ${stateOf(client)}`)), EXIT_LIMIT_MS);
  });
  client.child.stdin.write(JSON.stringify({ id: client.nextId++, cmd: "quit" }) + "\n");
  const exit = await Promise.race([client.exit, late]).finally(() => clearTimeout(timer));
  assert.deepStrictEqual(exit, { code: 0, signal: null }, `${what}: exit ${JSON.stringify(exit)}\n${reportOf(client.stderr)}`);
  assert.ok(!SANITIZER_REPORT.test(client.stderr), `${what}: sanitizer report:\n${reportOf(client.stderr)}`);
}

// Runs body(client, socket, server) with a client connected to a fresh server, then quits it clean.
// `server` takes startHostileServer's options, `client` startClient's.
async function withClient(what, { server: serverOptions, client: clientOptions } = {}, body) {
  const server = await startHostileServer(serverOptions);
  const client = startClient(server.url, clientOptions);
  try {
    await client.ready();
    const socket = await server.connection();
    await body(client, socket, server);
    await quitClean(client, what);
  } finally {
    client.kill();
    server.close();
  }
}

module.exports = { withClient, startClient, quitClean, stateOf, reportOf };
