'use strict';
// One process of synthetic members for bench/load.js, which tells it (over the IPC channel) how
// many to run and when to measure; it answers with what its members saw.

const { monitorEventLoopDelay } = require('node:perf_hooks');
const { Member, now } = require('./load_member');

const { urls, worker, workers } = JSON.parse(process.argv[2]);
const members = [];
let moves = new Map();
let seen = new Map();
let sessionsAtMark = 0;
let mark = null; // the moment a process was killed, and what each member was doing then
const lag = monitorEventLoopDelay({ resolution: 10 });
lag.enable();

const sink = {
  move(key, at) { moves.set(key, at); },
  seen(key, at) { seen.set(key, at); },
  event(member, name) {
    if (!mark) return;
    const m = mark.members.get(member.id);
    if (!m) return;
    if (name === 'lost' && m.lostAt === null) m.lostAt = now();
    if ((name === 'playerDissconnectedAction' || name === 'opponentPlayerLeftAction') && m.partnerLeftAt === null) m.partnerLeftAt = now();
    // Searching again: a search tick on a connection made after the loss.
    if (name === 'partnerSearchingTimerAction' && m.lostAt !== null && m.searchingAgainAt === null) m.searchingAgainAt = now();
  },
};

function grow(n, rampSeconds) {
  const start = members.length;
  for (let i = start; i < n; i += 1) {
    // Every member a stable id; the processes taken in turn, as a round-robin balancer would.
    const id = `load-${worker}-${i}`;
    const m = new Member(id, urls, i * workers + worker, i * 7919 + worker, sink);
    members.push(m);
    setTimeout(() => m.connect(), ((i - start) / Math.max(1, n - start)) * rampSeconds * 1000);
  }
}

process.on('message', (msg) => {
  switch (msg.cmd) {
    case 'grow':
      grow(msg.members, msg.rampSeconds);
      process.send({ cmd: 'grown' });
      break;
    case 'measure':
      moves = new Map();
      seen = new Map();
      lag.reset();
      sessionsAtMark = members.reduce((n, m) => n + m.sessions, 0);
      process.send({ cmd: 'measuring' });
      break;
    case 'collect':
      process.send({
        cmd: 'collected',
        moves: [...moves],
        seen: [...seen],
        sessions: members.reduce((n, m) => n + m.sessions, 0) - sessionsAtMark,
        connected: members.filter((m) => m.socket && m.socket.connected).length,
        lagP99Ms: lag.percentile(99) / 1e6,
        lagMaxMs: lag.max / 1e6,
      });
      break;
    case 'mark':
      mark = { at: now(), members: new Map(members.map((m) => [m.id, { id: m.id, url: m.url, inSession: m.inSession, partner: m.partner, partnerIsBot: m.partnerIsBot, lostAt: null, partnerLeftAt: null, searchingAgainAt: null }])) };
      process.send({ cmd: 'marked', at: mark.at });
      break;
    case 'report':
      process.send({ cmd: 'reported', members: [...mark.members.values()] });
      break;
    case 'stop':
      for (const m of members) m.stop();
      setTimeout(() => process.exit(0), 200);
      break;
    default:
      break;
  }
});
process.send({ cmd: 'ready' });
