#!/usr/bin/env node
'use strict';
// The load bench: synthetic members (load_member.js, in several worker processes) against one
// server process, or several on Redis, all on loopback, with a real PostgreSQL (fsync on). Steps
// of a growing number of members; in each step, after a ramp, a measuring window: the time from
// a Tikora move to the partner's board update (p50, p99), the server's CPU per finished session,
// and the generators' own event-loop lag (a busy generator would make the times look worse).
// With --kill, after the last step one process is killed: which sessions are lost, and how long
// until every member it held searches again on another process.
//   node bench/load.js [--processes 3] [--steps 500,1000,2000] [--ramp 20] [--settle 5]
//                      [--window 40] [--workers 4] [--kill]
// (--settle: seconds after the ramp before the window; sessions take about four minutes, so the
// CPU per finished session needs a settle of that much.)
// Bounded: it stops by itself after the steps (and the kill), and every member with it.

const fs = require('node:fs');
const path = require('node:path');
const { fork } = require('node:child_process');
const { startProcess } = require('../test/cluster');
const { startRedis } = require('../test/redis');
const { startPostgres } = require('../test/postgres');

function parse(argv) {
  const o = { processes: 1, steps: [500, 1000, 2000], ramp: 20, settle: 5, window: 40, workers: 4, kill: false };
  for (let i = 0; i < argv.length; i += 1) {
    const a = argv[i];
    if (a === '--kill') { o.kill = true; continue; }
    const v = argv[i + 1];
    i += 1;
    if (a === '--processes') o.processes = Number(v);
    else if (a === '--steps') o.steps = v.split(',').map(Number);
    else if (a === '--ramp') o.ramp = Number(v);
    else if (a === '--settle') o.settle = Number(v);
    else if (a === '--window') o.window = Number(v);
    else if (a === '--workers') o.workers = Number(v);
    else throw new Error(`unknown option ${a}`);
  }
  if (o.kill && o.processes < 2) throw new Error('--kill needs --processes 2 or more');
  return o;
}

const sleep = (s) => new Promise((r) => setTimeout(r, s * 1000));
const TICK = 100; // clock ticks per second of /proc/<pid>/stat
const cpuSeconds = (pid) => {
  const f = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return (Number(f[11]) + Number(f[12])) / TICK;
};
const quantile = (sorted, q) => (sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] : NaN);

async function metric(url, name) {
  let text = '';
  try { text = await (await fetch(`${url}/metrics`)).text(); } catch { return NaN; } // too busy to answer
  const m = new RegExp(`^${name} (\\S+)$`, 'm').exec(text);
  return m ? Number(m[1]) : 0;
}

/** A worker process and a way to ask it something and wait for its answer. */
function startWorker(config) {
  const child = fork(path.join(__dirname, 'load_worker.js'), [JSON.stringify(config)], { stdio: ['ignore', 'inherit', 'inherit', 'ipc'] });
  const waiting = new Map();
  child.on('message', (m) => { const w = waiting.get(m.cmd); if (w) { waiting.delete(m.cmd); w(m); } });
  const ask = (cmd, answer, extra = {}) => new Promise((resolve) => { waiting.set(answer, resolve); child.send({ cmd, ...extra }); });
  const ready = new Promise((resolve) => waiting.set('ready', resolve));
  return { child, ask, ready };
}

async function main() {
  const o = parse(process.argv.slice(2));
  const pg = startPostgres({ durable: true });
  const redis = o.processes > 1 ? await startRedis() : null;
  const shared = ['--database-url', pg.url, '--quiet', ...(redis ? ['--redis-url', redis.url] : [])];
  const servers = await Promise.all(Array.from({ length: o.processes }, () => startProcess(shared)));
  const urls = servers.map((s) => s.url);
  const workers = Array.from({ length: o.workers }, (_, worker) => startWorker({ urls, worker, workers: o.workers }));
  await Promise.all(workers.map((w) => w.ready));
  const all = (cmd, answer, extra) => Promise.all(workers.map((w) => w.ask(cmd, answer, extra)));
  const redisPid = redis ? redis.pid : 0;
  const rows = [];
  let stopped = false;
  const stopAll = async () => {
    if (stopped) return;
    stopped = true;
    for (const w of workers) if (w.child.connected) w.child.send({ cmd: 'stop' });
    await sleep(1);
    for (const w of workers) w.child.kill('SIGKILL');
    await Promise.all(servers.map((s) => s.signal('SIGKILL')));
    if (redis) redis.stop();
    pg.stop();
  };
  // A run cut short (Ctrl-C, a time-out around it) leaves no server, database or folder behind.
  for (const sig of ['SIGINT', 'SIGTERM']) process.once(sig, () => { stopAll().finally(() => process.exit(130)); });
  try {
    for (const members of o.steps) {
      await all('grow', 'grown', { members: Math.ceil(members / o.workers), rampSeconds: o.ramp });
      await sleep(o.ramp + o.settle);
      const cpu0 = servers.map((s) => cpuSeconds(s.child.pid));
      const redis0 = redisPid ? cpuSeconds(redisPid) : 0;
      const done0 = (await Promise.all(urls.map((u) => metric(u, 'vellora_sessions_finished_total')))).reduce((a, b) => a + b, 0);
      await all('measure', 'measuring');
      await sleep(o.window);
      const got = await all('collect', 'collected');
      const cpu = servers.map((s, i) => cpuSeconds(s.child.pid) - cpu0[i]);
      const redisCpu = redisPid ? cpuSeconds(redisPid) - redis0 : 0;
      const done = (await Promise.all(urls.map((u) => metric(u, 'vellora_sessions_finished_total')))).reduce((a, b) => a + b, 0) - done0;
      const moves = new Map(got.flatMap((g) => g.moves));
      const times = [];
      for (const g of got) for (const [key, at] of g.seen) if (moves.has(key)) times.push((at - moves.get(key)) / 1000);
      times.sort((a, b) => a - b);
      const row = {
        members: got.reduce((n, g) => n + g.connected, 0),
        moves: times.length,
        p50: quantile(times, 0.5),
        p99: quantile(times, 0.99),
        max: times[times.length - 1],
        cpuPercent: cpu.map((c) => Math.round((100 * c) / o.window)),
        redisCpuPercent: Math.round((100 * redisCpu) / o.window),
        sessions: done,
        cpuMsPerSession: done ? Math.round((1000 * (cpu.reduce((a, b) => a + b, 0) + redisCpu)) / done) : NaN,
        generatorLagP99Ms: Math.max(...got.map((g) => g.lagP99Ms)),
      };
      rows.push(row);
      process.stdout.write(`${JSON.stringify(row)}\n`);
    }
    if (o.kill) {
      const [{ at }] = await all('mark', 'marked');
      const dead = servers[0];
      dead.signal('SIGKILL');
      process.stdout.write(`killed ${dead.url}\n`);
      await sleep(20);
      const seen = (await all('report', 'reported')).flatMap((r) => r.members);
      const byId = new Map(seen.map((m) => [m.id, m]));
      const onDead = seen.filter((m) => m.url === dead.url);
      const own = (m) => m.url === dead.url || (m.partner && !m.partnerIsBot && byId.has(m.partner) && byId.get(m.partner).url === dead.url);
      const ended = (m) => m.inSession && (m.lostAt !== null || m.partnerLeftAt !== null);
      // A session once, whichever of its members saw it.
      const sessions = (pick) => new Set(seen.filter(pick).map((m) => (m.partnerIsBot || !m.partner ? `${m.id}|bot` : [m.id, m.partner].sort().join('|')))).size;
      const back = onDead.map((m) => (m.searchingAgainAt === null ? Infinity : (m.searchingAgainAt - at) / 1e6)).sort((a, b) => a - b);
      const kill = {
        membersOnKilled: onDead.length,
        sessionsOfKilled: sessions((m) => m.inSession && own(m)),
        sessionsOfKilledLost: sessions((m) => ended(m) && own(m)),
        sessionsElsewhere: sessions((m) => m.inSession && !own(m)),
        sessionsElsewhereLost: sessions((m) => ended(m) && !own(m)),
        searchingAgainP50S: quantile(back, 0.5),
        searchingAgainMaxS: back[back.length - 1],
        notBack: back.filter((s) => s === Infinity).length,
      };
      process.stdout.write(`${JSON.stringify({ kill })}\n`);
    }
  } finally {
    await stopAll();
  }
  return rows;
}

main().then(() => process.exit(0), (err) => { console.error(err); process.exit(1); });
