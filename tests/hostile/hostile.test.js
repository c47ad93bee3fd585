// Every server event, with every hostile payload of the table, sent to the real client on each
// screen where it can arrive. The client must keep answering, keep a way off the screen it ends
// on, and leave without a crash (under the sanitizer build, without a sanitizer report).
"use strict";
const { describe, it } = require("node:test");
const assert = require("node:assert");
const path = require("node:path");
const { withClient, stateOf } = require("./session");
const { sendRaw, sendEvent, roundTrip } = require("./hostile_server");
const { tempDir } = require("../e2e/driver");
const { EVENTS, hostileFrames } = require("./payloads");

const ME = "u1001";
const PARTNER = "u1004";
// userConnect last, so that on the loading cover every other event arrives before the own profile.
const ALL_EVENTS = [...Object.keys(EVENTS).filter((e) => e !== "userConnect"), "delayBetweenTwoGameAction", "userConnect"];
EVENTS.delayBetweenTwoGameAction = { status: "boolean" };

const entry = (id, extra = {}) => ({
  playerId: id, playerIsBot: false, gamePoints: 4, correctAnswerCount: 2, yesOrNoGamePoints: 4,
  emojiGamePoints: 0, tikoraGamePoints: 0, lastPlayedGame: "", ...extra,
});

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

// The client is on the stage's screen. The pairing screen lies under the loading cover from the
// start, so on every screen but the cover the cover must also be gone.
async function onStage(client, panel) {
  const shown = await client.shown();
  return shown.includes(panel) && (panel === "LoadingPanel" || !shown.includes("LoadingPanel"));
}

// Limits on the client's answers. They catch a client that hangs or works for minutes: in the
// sanitizer build, eight clients on two busy cores handle the largest table (21 MB) in 3 s.
// Handling one event's whole table: a fixed part, and a part for each megabyte of it.
const tableLimitMs = (bytes) => 20000 + 4000 * Math.ceil(bytes / 1e6);
// The valid events that lead back to the stage's screen.
const WAY_BACK_LIMIT_MS = 20000;
// A request once the table is handled: the loop is not stuck.
const ANSWER_LIMIT_MS = 10000;

async function runStage(name, { script, panel }) {
  await withClient(name, {}, async (client, socket, server) => {
    const lost = (what) => (e) => assert.fail(`${name}: ${what}: ${e.message}; ${stateOf(client)}`);
    // Each event's table starts on the stage's screen: the valid events that lead there are sent
    // again first, since a hostile payload that happens to be valid may have moved the client on.
    // The pong after them says the client has handled them; what they start (screens shown,
    // pictures asked for) is then under way, and the screen is waited for.
    const missed = [];
    const shots = tempDir("vg-hostile-shots-");
    for (const event of ALL_EVENTS) {
      for (const [step, payload] of script) await sendEvent(socket, step, payload).catch(lost(`connection lost before the table of ${event}`));
      await roundTrip(socket, WAY_BACK_LIMIT_MS).catch(lost(`no answer before the table of ${event}`));
      try {
        await client.until(() => onStage(client, panel), 10000, `${panel} shown`);
      } catch {
        missed.push(`${event} (on ${(await client.shown()).join(", ")})`);
      }
      let bytes = 0;
      for (const [label, frame] of hostileFrames(event)) {
        bytes += frame.length;
        await sendRaw(socket, frame).catch(lost(`${event} ${label}: connection lost`));
      }
      // The client handles the whole table, then answers a request within a few frames: the loop
      // is not stuck, nor busy with what the table left behind.
      await roundTrip(socket, tableLimitMs(bytes)).catch(lost(`${event}: the table not handled`));
      await client.request("panels", {}, ANSWER_LIMIT_MS).catch(lost(`${event}: no answer after the table`));
      // Headless, texts are laid out and drawn only for a picture of the screen: the table's last
      // frame leaves lines too long for a texture wherever its texts are shown.
      const shot = await client.request("screenshot", { file: path.join(shots, "after.png") }, ANSWER_LIMIT_MS)
        .catch(lost(`${event}: no picture of the screen`));
      assert.strictEqual(shot.ok, true, `${name}: ${event}: ${JSON.stringify(shot)}`);
    }
    assert.deepStrictEqual(missed, [], `${name}: the client could not be brought back to ${panel} before these events`);
    const { shown, buttons } = await wayOut(client);
    assert.ok(buttons.length > 0, `${name}: the client ended on ${shown.join(", ")} with nothing to press`);
    // Bytes that are not UTF-8 in a text frame fail the WebSocket connection, as the protocol
    // demands; the client must come back on its own.
    await sendRaw(socket, Buffer.concat([Buffer.from('42["userConnect","'), Buffer.from([0xff, 0xc0, 0x80, 0xed, 0xa0, 0x80]), Buffer.from('"]')]));
    await server.connection(20000);
    await client.request("panels", {}, 30000);
  });
}

// The screens run at once: each is one client and one server, and most of a screen's time is
// the client's work on its tables.
describe("every hostile server event", { concurrency: true }, () => {
  for (const [name, stage] of Object.entries(STAGES))
    it(`on the ${name} screen`, { timeout: 300000 }, () => runStage(name, stage));
});
