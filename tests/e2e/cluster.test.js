// Two real clients on two server processes that share a real Redis and a real PostgreSQL: a
// whole session to its game over, play again, and, mid-round in the second session, one process
// killed. Its client loses the server and, through the balancer in front of both processes,
// searches again on the other; the partner's client shows that the partner left.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const { spawn } = require("node:child_process");
const readline = require("node:readline");
const { startServer, Client, tempDir, ROOT } = require("./driver");
const { startRedis, redisMissing } = require(path.join(ROOT, "server", "test", "redis"));
const { startPostgres, postgresMissing } = require(path.join(ROOT, "server", "test", "postgres"));

const PAIRING = "PairMatchingPanel";
const PERSON = "GameOverResultOnlineOpponentPlayerPanel";
const PARTNER_LEFT = "PartnerLeftGameplayRoundPanel";
const PEER_TIMEOUT_MS = 2000;

// Questions and turns nobody answers run their time out: the session ends on the server's timers.
const DURATIONS = ["yesOrNoQuestions=1", "tikoraMatches=1", "emojiQuestions=1", "yesOrNoQuestionTime=10",
  "emojiQuestionTime=10", "tikoraTurnTime=3", "lastQuestionHold=1", "tikoraLastHold=1", "emojiPause=1",
  "nextRoundWait=1", "resultWait=1"].flatMap((d) => ["--duration", d]);

// scripts/balance in front of the given ports; resolves with its URL.
async function balance(ports) {
  const child = spawn(process.execPath, [path.join(ROOT, "server", "scripts", "balance"), "0", ...ports.map(String)], { stdio: ["ignore", "pipe", "inherit"] });
  const line = await new Promise((resolve) => readline.createInterface({ input: child.stdout }).once("line", resolve));
  return { url: `http://127.0.0.1:${/(\d+)$/.exec(line)[1]}`, stop: () => child.kill("SIGKILL") };
}

async function press(c, panel, name) {
  const reply = await c.click(await c.pathOf(panel, name));
  assert.equal(reply.ok, true, `${panel}/${name}: ${reply.error}`);
}

test("two clients on two processes: a whole session, play again, and one process killed mid-round", { skip: redisMissing || postgresMissing, timeout: 240000 }, async () => {
  const redis = await startRedis();
  const pg = startPostgres();
  const servers = [];
  const clients = [];
  let balancer;
  try {
    const extra = ["--redis-url", redis.url, "--database-url", pg.url, "--peer-timeout", String(PEER_TIMEOUT_MS), ...DURATIONS];
    servers.push(...await Promise.all([0, 1].map(() => startServer({ speed: 5, botAfter: 600, extra }))));
    // Asha comes through the balancer, Rohan straight to the other process. Which process the
    // balancer gives Asha depends on how many connections the client opened before its socket
    // (reachability checks go through the balancer too), so it is asked, not assumed.
    balancer = await balance(servers.map((s) => s.port));
    const asha = new Client({ server: balancer.url, handshake: { gametype: "matchfinding", playerId: "u1001" }, configDir: tempDir("vg-cluster-") });
    clients.push(asha);
    await asha.ready();
    await asha.untilShown(PAIRING, 20000);
    const players = await Promise.all(servers.map(async (s) => (await (await fetch(`${s.url}/server_stats`)).json()).players));
    const ashas = players.indexOf(1);
    assert.deepEqual([...players].sort(), [0, 1], "Asha is on one of the processes");
    const [ashasServer, rohansServer] = [servers[ashas], servers[1 - ashas]];
    const rohan = new Client({ server: rohansServer.url, handshake: { gametype: "matchfinding", playerId: "u1002" }, configDir: tempDir("vg-cluster-") });
    clients.push(rohan);
    await rohan.ready();

    await Promise.all([asha.untilShown(PERSON, 120000), rohan.untilShown(PERSON, 120000)]);
    assert.equal(await asha.textOf(PERSON, "matchedPartnerFirstname"), "Rohan");
    assert.equal(await rohan.textOf(PERSON, "matchedPartnerFirstname"), "Asha");
    assert.match(await asha.textOf(PERSON, "bothPlayersTotalGameplayCountTxt"), /Played Total <color=#FF9C00>1 Matches/);

    await press(asha, PERSON, "playAgainBtn");
    await rohan.untilShown("GameplayInviteReceived", 10000);
    await press(rohan, "GameplayInviteReceived", "inviteRequestAcceptBtn");
    await Promise.all([asha.untilShown("GamePlayPanel", 30000), rohan.untilShown("GamePlayPanel", 30000)]);

    ashasServer.stop();
    const killed = Date.now();
    await rohan.untilShown(PARTNER_LEFT, PEER_TIMEOUT_MS + 10000);
    process.stdout.write(`# the partner's client showed that Asha left ${Date.now() - killed} ms after the kill\n`);
    // Asha's client lost its server, connected again through the balancer, and searches.
    await asha.until(async () => {
      const shown = await asha.shown();
      return shown.includes(PAIRING) && !shown.includes("GamePlayPanel") && (await asha.textOf(PAIRING, "MatchDetailsTxt")) === "Searching for Game Partner...";
    }, 30000, "Asha searching again");
    process.stdout.write(`# Asha searched again ${Date.now() - killed} ms after the kill\n`);
    const stats = await (await fetch(`${rohansServer.url}/server_stats`)).json();
    assert.equal(stats.players, 2, "both on the process that lives");
    for (const c of clients) assert.deepEqual(await c.quit(), { code: 0, signal: null });
  } finally {
    for (const c of clients) c.kill();
    if (balancer) balancer.stop();
    for (const s of servers) s.stop();
    redis.stop();
    pg.stop();
  }
});
