// Likes and the own profile against the reference server: a like is stored and comes back with
// the next pairing, and the own profile lists the games just played.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { startServer, Client, tokenFor, tempDir } = require("./driver");

const PAIRING = "PairMatchingPanel";
const PAIRING_LIKE = `${PAIRING}/Cards/matchedPartnerProfilePicFrame/likeMatchedPartnerBtn`;
const OWN = "OwnPlayerProfile/Card";

function client(server, playerId) {
  const configDir = tempDir(`vg-${playerId}-`);
  return new Client({ server: server.url, handshake: { gametype: "matchfinding", playerId }, configDir });
}

// As the player of the body's "playerId", with that player's token.
async function post(server, route, body) {
  const res = await fetch(`${server.url}${route}`, {
    method: "POST",
    headers: { "Content-Type": "application/json", Authorization: `Bearer ${tokenFor(body.playerId)}` },
    body: JSON.stringify(body),
  });
  return { status: res.status, body: await res.json() };
}

// Sent to the background and back: the client reconnects and searches again.
async function backgroundAndBack(c) {
  await c.request("lifecycle", { state: "pause" });
  await c.request("lifecycle", { state: "resume" });
}

async function likeButton(c) {
  const o = await c.get(PAIRING_LIKE);
  return o && o.active && o.activeInHierarchy !== false ? o : null;
}

test("a like reaches the server and comes back with the next pairing", async () => {
  const server = await startServer({ speed: 4, botAfter: 60 });
  const asha = client(server, "u1001");
  const arjun = client(server, "u1004");
  let ashaAgain = null;
  try {
    await Promise.all([asha.ready(), arjun.ready()]);
    await asha.until(async () => Boolean(await likeButton(asha)), 30000, "partner with a like button");
    const before = await likeButton(asha);
    assert.equal(before.button.interactable, true, "not liked yet");
    const notLikedSprite = (await asha.get(`${PAIRING_LIKE}/Heart`)).image.sprite;
    assert.equal((await asha.click(PAIRING_LIKE)).ok, true);
    await asha.until(async () => {
      const o = await asha.get(PAIRING_LIKE);
      return o && o.button.interactable === false;
    }, 10000, "the like answered");
    const likedSprite = (await asha.get(`${PAIRING_LIKE}/Heart`)).image.sprite;
    assert.notEqual(likedSprite, notLikedSprite);
    // The server holds it: asking again for the same state answers true.
    const stored = await post(server, "/player_like_profile", { playerId: "u1001", opponentPlayerId: "u1004", userLike: true });
    assert.deepEqual(stored, { status: 200, body: { status: 1, userLike: true } });

    // Asha's client ends; a new one, which knows nothing of the like, is paired with Arjun again.
    assert.equal((await asha.quit()).code, 0);
    await backgroundAndBack(arjun);
    ashaAgain = client(server, "u1001");
    await ashaAgain.ready();
    await ashaAgain.until(async () => Boolean(await likeButton(ashaAgain)), 30000, "paired again");
    assert.equal(await ashaAgain.textOf(PAIRING, "matchedPartnerProfileNameTxt"), "Arjun");
    assert.equal((await likeButton(ashaAgain)).button.interactable, false, "liked at pairing: the button is inert");
    assert.equal((await ashaAgain.get(`${PAIRING_LIKE}/Heart`)).image.sprite, likedSprite);
    // Arjun has not liked Asha: his button still asks.
    await arjun.until(async () => Boolean(await likeButton(arjun)), 30000, "Arjun paired again");
    assert.equal((await likeButton(arjun)).button.interactable, true);
    await Promise.all([ashaAgain.quit(), arjun.quit()]);
  } finally {
    asha.kill();
    arjun.kill();
    if (ashaAgain) ashaAgain.kill();
    server.stop();
  }
});

// The rows of one history list as the client shows them: [name, played, won].
async function historyRows(c, game) {
  const content = `${OWN}/${game}HistoryObject/${game}GameHistoryScrollView/${game}GameHistoryContent`;
  const { tree } = await c.request("tree", { path: content });
  const root = Array.isArray(tree) ? tree[0] : tree;
  const rows = [];
  for (const row of (root && root.children) || []) {
    const label = (name) => {
      const child = (row.children || []).find((n) => n.name === name);
      return child && child.label ? child.label.text : undefined;
    };
    rows.push([label("opponentPlayerNameTxt"), label("totalGamesPlayedTxt"), label("totalMatchesWonTxt")]);
  }
  return rows;
}

test("the own profile lists the games just played", async () => {
  // Fast timers play the rounds out without anyone pressing anything.
  const server = await startServer({ speed: 50, botAfter: 150 });
  const asha = client(server, "u1001");
  try {
    await asha.ready();
    await asha.until(() => asha.activeNamed(PAIRING, "playWithBotBtn"), 30000, "bot offered");
    assert.equal((await asha.click(await asha.pathOf(PAIRING, "playWithBotBtn"))).ok, true);
    await asha.untilShown("GamePlayPanel", 30000);
    let answer;
    await asha.until(async () => {
      answer = (await post(server, "/player_profile_data", { playerId: "u1001" })).body;
      return answer.userGameHistory.length > 0;
    }, 60000, "a round finished on the server");

    // Back on the pairing screen, the header button opens the own profile.
    await backgroundAndBack(asha);
    await asha.until(async () => {
      const shown = await asha.shown();
      return shown.includes(PAIRING) && !shown.includes("ServerDisconnected");
    }, 20000, "back on the pairing screen");
    answer = (await post(server, "/player_profile_data", { playerId: "u1001" })).body;
    assert.equal((await asha.click(`${PAIRING}/ownPlayerProfileBtn`)).ok, true);
    await asha.until(async () => !(await asha.shown()).includes("DataLoadingPanel"), 10000, "profile answered");
    assert.ok((await asha.shown()).includes("OwnPlayerProfile"));
    assert.equal(await asha.text(`${OWN}/ownPlayerTotalGamesPlayedTxt`),
      `Total Games Played: <color=#01CEFF>${answer.userData[0].totalPlayed}</color>`);
    const opponent = answer.userGameHistory[0];
    const first = opponent.opponent_player_name.split(" ")[0].slice(0, 10);
    const lists = { YesOrNo: "yesOrno", Tikora: "tikora", Emoji: "emoji" };
    let rowsSeen = 0;
    for (const [game, key] of Object.entries(lists)) {
      const rows = await historyRows(asha, game);
      const played = opponent[`${key}_total_count`];
      if (played > 0) {
        assert.deepEqual(rows, [[first, String(played), String(opponent[`${key}_win_count`])]], game);
        rowsSeen += 1;
      } else {
        assert.deepEqual(rows, [], game);
      }
    }
    assert.ok(rowsSeen >= 1, "the round just played is listed");
    assert.equal(await asha.text(`${OWN}/YesOrNoHistoryObject/ownPlayerTotalMatchesYesOrNoGameTxt`),
      `Yes Or No Game (${answer.playerTotalYesOrNoGame})`);

    // Back closes it; the pairing screen is underneath.
    assert.equal((await asha.click(`${OWN}/backBtn`)).ok, true);
    assert.ok(!(await asha.shown()).includes("OwnPlayerProfile"));
    assert.equal((await asha.quit()).code, 0);
  } finally {
    asha.kill();
    server.stop();
  }
});
