// Every server event, with every hostile payload of the table, sent to the real client on each
// screen where it can arrive. The client must keep answering, keep a way off the screen it ends
// on, and leave without a crash (under the sanitizer build, without a sanitizer report).
"use strict";
const { test } = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { Client } = require("../e2e/driver");
const { startHostileServer, sendRaw, eventFrame } = require("./hostile_server");
const { EVENTS, hostileFrames } = require("./payloads");

const ME = "u1001";
const PARTNER = "u1004";
// userConnect last, so that on the loading cover every other event arrives before the own profile.
const ALL_EVENTS = [...Object.keys(EVENTS).filter((e) => e !== "userConnect"), "delayBetweenTwoGameAction", "userConnect"];
EVENTS.delayBetweenTwoGameAction = { status: "boolean" };

const send = (socket, name, obj) => sendRaw(socket, eventFrame(name, JSON.stringify(JSON.stringify(obj))));
const entry = (id, extra = {}) => ({
  playerId: id, playerIsBot: false, gamePoints: 4, correctAnswerCount: 2, yesOrNoGamePoints: 4,
  emojiGamePoints: 0, tikoraGamePoints: 0, lastPlayedGame: "", ...extra,
});
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// The valid events that bring the client to each screen, in order, with the panel reached.
const toPairing = [["userConnect", { user: [{
  user_id: ME, profile_photo: "p/me.png", gender: "Male", interest: "Female", user_status: "active",
  player_name_en: "Ravi Kumar", player_name_hi: "रवि कुमार", age: 27, city_name_en: "Pune", city_name_hi: "पुणे",
  language: "English", total_played_game: 3, total_win_game: 1 }] }]];
const toGame = (game) => [...toPairing,
  ["playerFoundAction", { status: true, playerData: {
    playerId: PARTNER, playerName: "Asha Rao", playerNameHindi: "आशा राव", playerGender: "Female",
    playerOppositionGender: "Male", profile_pic: "p/asha.png", age: 24, city_name: "Pune", city_name_hindi: "पुणे",
    language: "English", total_played_game: 5, total_win_game: 2, userLike: false, ex_partner: false } }],
  ["gameStartPlayerDataAction", { status: true, playerData: [entry(ME), entry(PARTNER)] }],
  ["counterStartAction", { gameStart: 1, StartFirstGame: game }],
  ["counterOverGameStartAction", { status: true }]];
const STAGES = {
  loading: { script: [], panel: "LoadingPanel" },
  pairing: { script: toPairing, panel: "PairMatchingPanel" },
  botOffer: { script: [...toPairing, ["playerNotFoundAction", { status: true, BotPlayerName: "Meera", BotPlayerGender: "Female", BotPlayerId: "bot-7" }]],
    panel: "PairMatchingPanel" },
  yesOrNo: { script: [...toGame("yesOrNoGame"), ["newQuestionInYesNoGameAction", { status: true, currentQuestion: 1, totalQuestion: 5,
    question: { id: 1, questionEnglish: "Do you like tea?", EnglishAnswer: "Yes", commentsEnglish: "Chai it is.",
      questionHindi: "क्या आपको चाय पसंद है?", HindiAnswer: "हाँ", commentsHindi: "चाय ही सही।" } }]], panel: "GamePlayPanel" },
  tikora: { script: [...toGame("tikora"),
    ["yourTikoraSymbolAction", { status: true, tikoraRound: 1, playerData: [entry(ME, { symbol: "X" }), entry(PARTNER, { symbol: "O" })] }],
    ["turnAction", { status: true, playerData: { playerId: ME, symbol: "X" } }]], panel: "GamePlayPanel" },
  emoji: { script: [...toGame("guess the emoji"), ["newQuestionForGuessTheEmojiGameAction", { status: true, currentQuestion: 1,
    totalQuestion: 5, question: { id: 1, image: ["emoji/1f431.png", "emoji/1f436.png"], answer: "BIG CAT" } }]], panel: "GamePlayPanel" },
  roundResult: { script: [...toGame("yesOrNoGame"), ["yesOrNoQuestionRoundOverAction", { status: true,
    playerData: [entry(ME, { currentPlayingGame: "yesOrNoGame" }), entry(PARTNER, { currentPlayingGame: "yesOrNoGame", correctAnswerCount: 1 })] }]],
    panel: "ResultGameplayRoundOverPanel" },
  gameOver: { script: [...toGame("yesOrNoGame"), ["GameOverAction", { status: true, playerData: [entry(ME), entry(PARTNER)],
    BothPlayerTotalPlayed: 2, historyPlayer1: { playerId: ME, won: 1 }, historyPlayer2: { playerId: PARTNER, won: 0 } }]],
    panel: "GameOverResultOnlineOpponentPlayerPanel" },
};

// The start of a sanitizer report in a client's log, or the log's end.
function reportOf(log) {
  const at = log.search(/ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:/);
  return at >= 0 ? log.slice(Math.max(0, at - 300), at + 6000) : log.slice(-3000);
}

// Panels that wait for the server by design: no button is expected on them.
const WAITING = new Set(["LoadingPanel", "DataLoadingPanel"]);

function interactableButtons(node, out = []) {
  if (!node) return out;
  if (Array.isArray(node)) return node.reduce((o, n) => interactableButtons(n, o), out);
  if (node.button && node.button.interactable && node.activeInHierarchy !== false) out.push(node.path);
  for (const c of node.children || []) interactableButtons(c, out);
  return out;
}

async function wayOut(client) {
  const shown = await client.shown();
  if (shown.some((p) => WAITING.has(p))) return { shown, buttons: ["(waiting for the server)"] };
  const buttons = [];
  for (const p of shown) interactableButtons((await client.request("tree", { path: p }, 30000)).tree, buttons);
  return { shown, buttons };
}

async function runStage(name, { script, panel }) {
  const server = await startHostileServer();
  const configDir = fs.mkdtempSync(path.join(os.tmpdir(), "vg-hostile-"));
  const client = new Client({ server: server.url, handshake: { gametype: "matchfinding", playerId: ME }, configDir,
    extraArgs: ["--pictures", `${server.url}/pictures/`] });
  try {
    await client.ready();
    const socket = await server.connection();
    // Each event's table starts on the stage's screen: the valid events that lead there are sent
    // again first, since a hostile payload that happens to be valid may have moved the client on.
    const missed = [];
    for (const event of ALL_EVENTS) {
      for (const [step, payload] of script) {
        await send(socket, step, payload).catch(async (e) => assert.fail(`${name}: connection lost before the table of ${event}: ${e.message}; `
          + `client ${client.child.exitCode === null ? "running" : `exited ${client.child.exitCode} ${client.child.signalCode}`}\n${reportOf(client.stderr)}`));
        await pause(step === "playerFoundAction" || step === "userConnect" ? 300 : 50);
      }
      try {
        await client.untilShown(panel, 10000);
      } catch {
        missed.push(`${event} (on ${(await client.shown()).join(", ")})`);
      }
      for (const [label, frame] of hostileFrames(event)) {
        await sendRaw(socket, frame).catch((e) => assert.fail(`${name}: ${event} ${label}: connection lost: ${e.message}\n${client.stderr.slice(-3000)}`));
      }
      // Answering within a few frames after each event's whole table: the loop is not stuck.
      const started = Date.now();
      await client.request("panels", {}, 30000).catch((e) => assert.fail(`${name}: ${event}: no answer: ${e.message}`));
      assert.ok(Date.now() - started < 30000, `${name}: ${event}: the client took ${Date.now() - started} ms to answer`);
    }
    assert.deepStrictEqual(missed, [], `${name}: the client could not be brought back to ${panel} before these events`);
    const { shown, buttons } = await wayOut(client);
    assert.ok(buttons.length > 0, `${name}: the client ended on ${shown.join(", ")} with nothing to press`);
    // Bytes that are not UTF-8 in a text frame fail the WebSocket connection, as the protocol
    // demands; the client must come back on its own.
    await sendRaw(socket, Buffer.concat([Buffer.from('42["userConnect","'), Buffer.from([0xff, 0xc0, 0x80, 0xed, 0xa0, 0x80]), Buffer.from('"]')]));
    await server.connection(20000);
    await client.request("panels", {}, 30000);
    const exit = await client.quit();
    assert.deepStrictEqual(exit, { code: 0, signal: null }, `${name}: exit ${JSON.stringify(exit)}\n${client.stderr.slice(-4000)}`);
    for (const report of ["AddressSanitizer", "LeakSanitizer", "runtime error:"])
      assert.ok(!client.stderr.includes(report), `${name}: sanitizer report:\n${client.stderr.slice(client.stderr.indexOf(report) - 200, client.stderr.indexOf(report) + 3000)}`);
  } finally {
    client.kill();
    server.close();
    fs.rmSync(configDir, { recursive: true, force: true });
  }
}

for (const [name, stage] of Object.entries(STAGES)) {
  test(`every hostile server event on the ${name} screen`, { timeout: 600000 }, () => runStage(name, stage));
}
