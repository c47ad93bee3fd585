'use strict';
// Stopping a process gently (SIGTERM): it takes no one new (its port closes, so a load balancer
// sends new connections to another process; no new pair is made here, no play again starts), and
// every member connected here who is not in a running session has their connection closed at
// once, so that their client connects again, through the load balancer, to another process and
// searches there. A member in a session is let finish it (up to its game over) and then closed the
// same way. When the time is up, whoever is left is closed as well: their partners are told as for
// any lost connection, at once, and every round already played is stored.

const STEP_MS = 100;

const inSession = (p) => Boolean(p.room) && !p.room.over;

/**
 * Resolves once every member connected here is gone (or after `timeoutMs`, with all of them
 * closed). Resolves with { finished: members let finish their session, cut: members closed at
 * the deadline }.
 */
async function drain(ctx, httpServer, timeoutMs) {
  const { players, matchmaking, log } = ctx;
  ctx.draining = true;
  matchmaking.close();
  httpServer.close();
  httpServer.closeIdleConnections(); // kept-alive HTTP connections would go on being served
  const busyAtStart = new Set([...players.values()].filter(inSession).map((p) => p.id));
  log.info(`stopping: no new sessions; ${busyAtStart.size} member(s) in a session get up to ${timeoutMs} ms to finish it`);
  const closing = new Set();
  const close = (p) => {
    if (closing.has(p)) return;
    closing.add(p);
    p.socket.conn.close();
  };
  const deadline = Date.now() + timeoutMs;
  let cut = 0;
  for (;;) {
    for (const p of players.values()) if (!inSession(p)) close(p);
    if (players.size === 0) break;
    if (Date.now() >= deadline) {
      for (const p of players.values()) { if (!closing.has(p)) cut += 1; close(p); }
      log.info(`stopping: ${cut} member(s) still in a session are let go`);
      break;
    }
    await new Promise((r) => setTimeout(r, STEP_MS));
  }
  // The closed connections' disconnects (and the partners' messages they send) run now.
  const flushed = Date.now() + 2000;
  while (players.size > 0 && Date.now() < flushed) await new Promise((r) => setTimeout(r, 20));
  return { finished: busyAtStart.size - cut, cut };
}

module.exports = { drain };
