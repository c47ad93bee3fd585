#!/usr/bin/env node
'use strict';
// Times the store on each backend with 10,000 players and 100,000 pairs in the database: the
// game-over write (the third round and the session, one transaction) and the profile read (the
// totals and the history, as /player_profile_data reads them); and the server's start to its
// "listening on" line with each backend. The in-memory store is the baseline.
//   node bench/store_bench.js [--runs N] [--starts N]
// The PostgreSQL server is a cluster of its own in a temporary folder (as the tests start one),
// with fsync on, over a Unix socket.

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawn } = require('node:child_process');
const { openStore } = require('../src/store');
const { importDocument } = require('../src/store/import_json');
const { startPostgres } = require('../test/postgres');

const arg = (name, fallback) => { const i = process.argv.indexOf(name); return i > 0 ? Number(process.argv[i + 1]) : fallback; };
const RUNS = arg('--runs', 300);
const STARTS = arg('--starts', 5);
const PLAYERS = 10000;
const PAIRS = 100000;
const GAMES = ['yesOrNoGame', 'tikora', 'guess the emoji'];
const quiet = { info() {}, warn() {}, error() {} };

// A fixed pseudo-random sequence, so that every backend gets the same data and the same requests.
function rng(seed) { let s = seed >>> 0; return () => { s = (s * 1664525 + 1013904223) >>> 0; return s / 2 ** 32; }; }
const id = (n) => `p${String(n).padStart(5, '0')}`;

function document() {
  const r = rng(1);
  const players = {};
  for (let i = 0; i < PLAYERS; i += 1) players[id(i)] = { played: 0, won: 0, games: Object.fromEntries(GAMES.map((g) => [g, { played: 0, won: 0 }])) };
  const pairs = {};
  let count = 0;
  while (count < PAIRS) {
    const a = id(Math.floor(r() * PLAYERS));
    const b = id(Math.floor(r() * PLAYERS));
    if (a === b) continue;
    const [x, y] = a < b ? [a, b] : [b, a];
    if (pairs[`${x}|${y}`]) continue;
    count += 1;
    const played = 1 + Math.floor(r() * 4);
    const wonX = Math.floor(r() * (played + 1));
    pairs[`${x}|${y}`] = {
      ids: [x, y], met: played, played, won: { [x]: wonX, [y]: played - wonX },
      games: Object.fromEntries(GAMES.map((g) => [g, { played, won: { [x]: wonX, [y]: played - wonX } }])),
    };
    for (const [p, w] of [[x, wonX], [y, played - wonX]]) {
      players[p].played += played; players[p].won += w;
      for (const g of GAMES) { players[p].games[g].played += played; players[p].games[g].won += w; }
    }
  }
  return { version: 1, players, pairs, likes: {} };
}

function stats(ms) {
  const s = [...ms].sort((a, b) => a - b);
  const q = (p) => s[Math.min(s.length - 1, Math.floor(p * s.length))];
  return `median ${q(0.5).toFixed(3)} ms, p10 ${q(0.1).toFixed(3)}, p90 ${q(0.9).toFixed(3)}, p99 ${q(0.99).toFixed(3)} (n=${s.length})`;
}

async function time(fn) { const t = process.hrtime.bigint(); await fn(); return Number(process.hrtime.bigint() - t) / 1e6; }

async function measure(name, store, doc) {
  const importMs = store.db ? await time(() => importDocument(store.db, doc, `bench-${Date.now()}`, 'bench')) : null;
  if (!store.db) { // the memory store has no import: fill it through its own calls
    for (const p of Object.values(doc.pairs)) {
      for (const g of GAMES) await store.recordRound(p.ids[0], p.ids[1], g, p.ids[0]);
    }
  }
  const r = rng(2);
  const writes = [];
  const reads = [];
  for (let i = 0; i < RUNS; i += 1) {
    const a = id(Math.floor(r() * PLAYERS));
    let b = id(Math.floor(r() * PLAYERS));
    if (a === b) b = id((Number(b.slice(1)) + 1) % PLAYERS);
    writes.push(await time(() => store.recordRound(a, b, 'tikora', a, { winner: a })));
    const who = id(Math.floor(r() * PLAYERS));
    reads.push(await time(() => Promise.all([store.player(who), store.history(who)])));
  }
  const history = await store.history(id(7));
  console.log(`${name}: ${importMs === null ? '' : `import of the document ${(importMs / 1000).toFixed(1)} s; `}a history has ~${history.length} opponents`);
  console.log(`  game-over write: ${stats(writes)}`);
  console.log(`  profile read:    ${stats(reads)}`);
}

// Real time from spawning main.js to its "listening on" line.
function startTime(args, env = {}) {
  return new Promise((resolve, reject) => {
    const t = process.hrtime.bigint();
    const child = spawn(process.execPath, [path.join(__dirname, '..', 'main.js'), '--port', '0', '--quiet', ...args], { env: { ...process.env, ...env }, stdio: ['ignore', 'pipe', 'pipe'] });
    let err = '';
    let ms = null;
    child.stderr.on('data', (d) => { err += d; });
    child.stdout.once('data', () => {
      ms = Number(process.hrtime.bigint() - t) / 1e6;
      child.kill('SIGTERM');
    });
    child.once('exit', (code) => (ms === null ? reject(new Error(`exited ${code}: ${err}`)) : resolve(ms)));
  });
}

async function starts(name, makeArgs) {
  const ms = [];
  for (let i = 0; i < STARTS; i += 1) ms.push(await startTime(makeArgs(i)));
  console.log(`start, ${name}: ${stats(ms)}`);
}

async function main() {
  console.log(`node ${process.version}; ${RUNS} writes and reads, ${STARTS} starts each`);
  const doc = document();
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'vg-bench-'));
  const pg = startPostgres({ durable: true });
  try {
    await starts('in memory', () => []);
    await starts('embedded, new data folder', (i) => ['--data-dir', path.join(tmp, `fresh${i}`)]);
    await starts('postgres, empty database', () => ['--database-url', pg.url]);

    const memory = await openStore({ log: quiet });
    await measure('in memory', memory, doc);
    const embeddedDir = path.join(tmp, 'big');
    const embedded = await openStore({ dataDir: embeddedDir, log: quiet });
    await measure('embedded', embedded, doc);
    await embedded.close();
    const postgres = await openStore({ databaseUrl: pg.url, log: quiet });
    await measure('postgres', postgres, doc);
    await postgres.close();

    await starts(`embedded, ${PLAYERS} players and ${PAIRS} pairs`, () => ['--data-dir', embeddedDir]);
    await starts(`postgres, ${PLAYERS} players and ${PAIRS} pairs`, () => ['--database-url', pg.url]);
  } finally {
    pg.stop();
    fs.rmSync(tmp, { recursive: true, force: true });
  }
}

main().catch((err) => { console.error(err); process.exit(1); });
