'use strict';
// What /metrics shows, in Prometheus' text format (prom-client), for this process: members,
// searches, rooms by game, events in and out, how long an event takes to handle, refused tokens,
// errors, sessions. Several processes are scraped one by one, each on its own port.

const { Registry, Counter, Gauge, Histogram, collectDefaultMetrics } = require('prom-client');
const { IN, GAMES } = require('./wire');

/**
 * @param processMetrics  also the process's own (CPU, memory, event loop lag); main.js wants
 *                        them, the tests' many servers in one process do not
 */
function createMetrics({ processMetrics = false } = {}) {
  const register = new Registry();
  if (processMetrics) collectDefaultMetrics({ register });
  let state = () => ({ members: 0, searching: 0, rooms: [], processes: 1, draining: false });
  const registers = [register];
  const gauge = (name, help, read, labelNames = []) => new Gauge({ name, help, registers, labelNames, collect() { read(this, state()); } });

  gauge('vellora_members_connected', 'members connected to this process', (g, s) => g.set(s.members));
  gauge('vellora_members_searching', 'members of this process searching for a partner', (g, s) => g.set(s.searching));
  gauge('vellora_rooms', 'rooms this process runs, by the game of the round they play ("none" between rounds)', (g, s) => {
    const counts = Object.fromEntries([...GAMES, 'none'].map((game) => [game, 0]));
    for (const game of s.rooms) counts[game] += 1;
    for (const [game, n] of Object.entries(counts)) g.set({ game }, n);
  }, ['game']);
  gauge('vellora_processes', 'server processes alive in the cluster, this one included', (g, s) => g.set(s.processes));
  gauge('vellora_draining', '1 while this process stops (SIGTERM): no new sessions, running ones finish', (g, s) => g.set(s.draining ? 1 : 0));

  const received = new Counter({ name: 'vellora_events_received_total', help: 'client events received, by name', labelNames: ['event'], registers });
  const sent = new Counter({ name: 'vellora_events_sent_total', help: 'server events sent, by name', labelNames: ['event'], registers });
  const handling = new Histogram({
    name: 'vellora_event_handling_seconds',
    help: 'time to handle one client event in the process that runs its room',
    labelNames: ['event'],
    buckets: [0.0001, 0.00025, 0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.1],
    registers,
  });
  const refused = new Counter({ name: 'vellora_tokens_refused_total', help: 'connections and requests refused for their token, by reason', labelNames: ['reason'], registers });
  const errors = new Counter({ name: 'vellora_errors_total', help: 'errors logged', registers });
  const sessions = new Counter({ name: 'vellora_sessions_started_total', help: 'sessions started in rooms of this process', labelNames: ['opponent'], registers });
  const gameOvers = new Counter({ name: 'vellora_sessions_finished_total', help: 'sessions that reached their game over in rooms of this process', registers });
  const forwarded = new Counter({ name: 'vellora_events_forwarded_total', help: 'client events passed on to the process that runs the room', registers });

  const known = (event) => (Object.prototype.hasOwnProperty.call(IN, event) ? event : 'unknown');
  return {
    register,
    /** fn() => { members, searching, rooms: [game or 'none' per room], processes, draining } */
    observe(fn) { state = fn; },
    received(event) { received.inc({ event: known(event) }); },
    sent(event) { sent.inc({ event }); },
    /** Times fn(); the event's name as received. */
    timed(event, fn) {
      const end = handling.startTimer({ event: known(event) });
      try { return fn(); } finally { end(); }
    },
    refused(reason) { refused.inc({ reason }); },
    error() { errors.inc(); },
    sessionStarted(bot) { sessions.inc({ opponent: bot ? 'bot' : 'person' }); },
    sessionFinished() { gameOvers.inc(); },
    forwarded() { forwarded.inc(); },
  };
}

/** A logger whose error lines are counted too. */
function countingErrors(log, metrics) {
  return { ...log, error: (...parts) => { metrics.error(); log.error(...parts); } };
}

module.exports = { createMetrics, countingErrors };
