// Whole sessions played by keys alone: against the bot, and between two clients with play again.
// Every input is a `key` request, as a player at a keyboard gives it: Tab to a button and Return,
// Escape, Y and N, the digits (and the keypad's) for the board, the letters, and / for the chat.
// The tests read the screen through the automation interface and never click.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { startServer, Client, tempDir, ROOT } = require("./driver");
const { glypharaBoard, typed } = require("./autopilot");

const PAIRING = "PairMatchingPanel";
const GAME = "GamePlayPanel";
const RESULT = "ResultGameplayRoundOverPanel";
const CONFIRM = "ConfirmExitGameplayRoundPanel";
const REMINDER = "NextQuestionClickReminderPanel";
const PERSON_OVER = "GameOverResultOnlineOpponentPlayerPanel";
const BOT_OVER = "GameOverResultOnlineOpponentBotPanel";
const RECEIVED = "GameplayInviteReceived";
const YES_OR_NO = `${GAME}/YesOrNoGameplaySection`;
const TIKORA_BOXES = `${GAME}/TikoraGameplaySection/tikoraGameplayAreaObject/tikoraGameplayAreaChildObject`;
const EMOJI = `${GAME}/EmojiGameplaySection`;
const EMOJI_COUNTER = `${EMOJI}/emojiGameQuestionCountIndicatorObject/emojiQuestionCountIndicatorTxt`;
const BANK = JSON.parse(fs.readFileSync(path.join(ROOT, "server", "src", "content", "emoji.json"), "utf8"));

// Short rounds with time enough to act by keys, and little waiting between them.
const DURATIONS = ["yesOrNoQuestions=2", "tikoraMatches=2", "emojiQuestions=2", "pairReveal=1",
  "startCountdown=2", "yesOrNoPause=1", "lastQuestionHold=1", "tikoraMatchPause=2", "tikoraLastHold=4",
  "emojiPause=1"].flatMap((d) => ["--duration", d]);
const SESSION_MS = 150000;

function client(server, playerId) {
  return new Client({ server: server.url, handshake: { gametype: "matchfinding", playerId },
    configDir: tempDir(`vg-keys-${playerId}-`) });
}

// One key; resolves with the path of the keyboard focus after it.
async function key(c, name, shift = false) {
  const reply = await c.request("key", shift ? { key: name, shift } : { key: name });
  assert.equal(reply.ok, true, `key ${name}: ${reply.error}`);
  return reply.focus;
}

// Tabs to the button and presses Return; false when Tab goes round without reaching it (not yet
// shown, or under an overlay), so that the caller looks again.
async function pressByKeys(c, target) {
  let first;
  for (let i = 0; i < 40; i += 1) {
    const focus = await key(c, "Tab");
    if (focus === target) {
      await key(c, "Return");
      return true;
    }
    if (focus === null || focus === first) return false;
    if (first === undefined) first = focus;
  }
  return false;
}

async function pressable(c, p) {
  const o = await c.get(p).catch(() => null);
  return Boolean(o && o.active && o.activeInHierarchy !== false && o.button && o.button.interactable);
}

// The bank's answer spelled by these letter buttons. The letters are jumbled within each word
// between spaces, and a word's punctuation ("ICE-CREAM", "'N'") splits its buttons into groups,
// so the whole board's letters are compared.
function answerFor(board) {
  const sorted = (s) => typed(s).sort().join("");
  const want = sorted(board.map((w) => w.letters).join(""));
  for (const q of BANK)
    for (const answer of [q.answerEnglish, q.answerHindi])
      if (sorted(answer) === want) return answer;
  throw new Error(`no answer for the letters ${want}`);
}

// Plays on by keys from what the screen shows, one step; `state` remembers what was done for the
// question on screen. Resolves true when it pressed something.
async function step(c, state, { onGameOver }) {
  const shown = await c.shown();
  const has = (p) => shown.includes(p);
  if (has("PartnerLeftGameplayRoundPanel")) throw new Error("the partner left");
  if (has(REMINDER)) return pressByKeys(c, `${REMINDER}/Card/nextQuestionBtn`);
  if (has(RECEIVED)) return pressByKeys(c, `${RECEIVED}/Card/inviteRequestAcceptBtn`);
  if (has(PERSON_OVER) || has(BOT_OVER)) return onGameOver();
  if (has(RESULT)) {
    for (const name of ["nextgameButtonObject/nextRoundButton", "showGameResultButtonObject/showGameResultButton"])
      if (await pressable(c, `${RESULT}/${name}`)) return pressByKeys(c, `${RESULT}/${name}`);
    return false;
  }
  if (has(GAME)) {
    const yes = `${YES_OR_NO}/answerButtonsObject/yesAnswerBtn`;
    if (await pressable(c, yes)) {
      state.answers = (state.answers || 0) + 1;
      await key(c, state.answers % 2 ? "y" : "n");
      return true;
    }
    const next = `${YES_OR_NO}/nextQuestionButtonObject/nextQuestionButton`;
    const question = await c.text(`${YES_OR_NO}/QuestionCard/currentQuestionYesOrNoText`).catch(() => "");
    if (await pressable(c, next) && state.nextPressedOn !== question) {
      if (await pressByKeys(c, next)) state.nextPressedOn = question;
      return true;
    }
    for (let i = 0; i < 9; i += 1) {
      if (!(await pressable(c, `${TIKORA_BOXES}/TikoraBox${i}`))) continue;
      state.moves = (state.moves || 0) + 1;
      await key(c, state.moves % 2 ? String(i + 1) : `KP ${i + 1}`);  // the keypad on every other move
      return true;
    }
    if (await c.activeNamed(GAME, "EmojiGameplaySection")) {
      const counter = await c.text(EMOJI_COUNTER);
      const board = await glypharaBoard(c);
      const fresh = board.length > 0 && board.every((w) => w.boxes.every((l) => l === ""));
      if (fresh && board.some((w) => w.letters) && state.spelled !== counter) {
        state.spelled = counter;
        for (const letter of typed(answerFor(board))) await key(c, letter.toLowerCase());
        state.rightAnswers = (state.rightAnswers || 0) + 1;
        return true;
      }
    }
    return false;
  }
  if (has(PAIRING) && (await c.activeNamed(PAIRING, "playWithBotBtn")))
    return pressByKeys(c, await c.pathOf(PAIRING, "playWithBotBtn"));
  return false;
}

// Runs every client's steps until `done()` holds.
async function playUntil(clients, states, done, options) {
  const end = Date.now() + SESSION_MS;
  while (!(await done())) {
    if (Date.now() > end) {
      const panels = await Promise.all(clients.map((c) => c.shown()));
      assert.fail(`not done in ${SESSION_MS} ms; shown: ${JSON.stringify(panels)}`);
    }
    for (const [i, c] of clients.entries()) await step(c, states[i], options(i, c));
    await new Promise((r) => setTimeout(r, 80));
  }
}

// On the gameplay screen: Escape asks to leave, Escape again stays.
async function escapeAndStay(c) {
  await c.untilShown(GAME, 60000);
  await c.until(async () => (await key(c, "Escape"), (await c.shown()).includes(CONFIRM)), 10000, "the exit confirmation");
  assert.ok((await key(c, "Tab")).startsWith(`${CONFIRM}/Card/`), "the overlay keeps the keys");
  await key(c, "Escape");
  assert.equal((await c.shown()).includes(CONFIRM), false);
}

test("a whole session against the bot by keys alone", async () => {
  const server = await startServer({ speed: 3, botAfter: 2, extra: DURATIONS });
  const asha = client(server, "u1001");
  try {
    await asha.ready();
    await asha.untilShown(PAIRING);
    const state = {};
    let over = false;
    await playUntil([asha], [state], async () => {
      if (!over && (await asha.shown()).includes(GAME) && !state.escaped) {
        state.escaped = true;
        await escapeAndStay(asha);
      }
      return over;
    }, () => ({ onGameOver: async () => { over = true; return false; } }));
    assert.ok(state.answers >= 2, "the Yes-or-No questions answered by Y and N");
    assert.ok(state.moves >= 1, "Tikora played by the digits");
    assert.equal(state.rightAnswers, 2, "both Glyphara questions spelled");
    assert.notEqual(await asha.textOf(BOT_OVER, "gameWinnerTxt"), "");
    // Exit Game from the game over and Yes on the confirmation, by keys: a new search starts.
    assert.ok(await pressByKeys(asha, await asha.pathOf(BOT_OVER, "exitGameBtn")));
    await asha.untilShown(CONFIRM, 10000);
    assert.ok(await pressByKeys(asha, `${CONFIRM}/Card/yesBtn`));
    await asha.until(async () => {
      const shown = await asha.shown();
      return shown.includes(PAIRING) && !shown.includes(BOT_OVER);
    }, 20000, "back on the pairing screen");
    assert.deepEqual(await asha.quit(), { code: 0, signal: null });
  } finally {
    asha.kill();
    server.stop();
  }
});

test("a whole session between two clients by keys alone, a chat message, and play again", async () => {
  const server = await startServer({ speed: 3, botAfter: 600, extra: DURATIONS });
  const asha = client(server, "u1001");
  const arjun = client(server, "u1004");  // plays in Hindi
  try {
    await Promise.all([asha.ready(), arjun.ready()]);
    await Promise.all([asha.untilShown(GAME, 60000), arjun.untilShown(GAME, 60000)]);
    // The chat by keys: / takes the field, the letters type, Return sends.
    assert.equal(await key(asha, "/"), `${GAME}/bottomChatSectionObject/chatMessageInputField`);
    for (const k of ["h", "i"]) await key(asha, k);
    await key(asha, "Return");
    await arjun.until(async () => {
      const { tree } = await arjun.request("tree", { path: `${GAME}/bottomChatSectionObject/chatMessageScrollView` });
      return JSON.stringify(tree).includes('"text":"hi"');
    }, 10000, "the message arrives");

    const states = [{}, {}];
    const overs = [false, false];
    await playUntil([asha, arjun], states, async () => overs.every(Boolean), (i, c) => ({
      onGameOver: async () => {
        overs[i] = true;
        return false;
      },
    }));
    for (const s of states) {
      assert.ok(s.answers >= 2, "the Yes-or-No questions answered by Y and N");
      assert.ok(s.moves >= 1, "Tikora played by the digits");
      assert.equal(s.rightAnswers, 2, "both Glyphara questions spelled");
    }
    // Play again: Asha asks by keys, Arjun accepts by keys, and both are back in a game.
    assert.ok(await pressByKeys(asha, await asha.pathOf(PERSON_OVER, "playAgainBtn")), "Play Again reached by Tab");
    await arjun.untilShown(RECEIVED, 10000);
    assert.ok(await pressByKeys(arjun, await arjun.pathOf(RECEIVED, "inviteRequestAcceptBtn")));
    await Promise.all([asha, arjun].map((c) => c.until(async () => {
      const shown = await c.shown();
      return shown.includes(GAME) && !shown.includes(PERSON_OVER);
    }, 30000, "the next session's game")));
    for (const c of [asha, arjun]) assert.deepEqual(await c.quit(), { code: 0, signal: null });
  } finally {
    asha.kill();
    arjun.kill();
    server.stop();
  }
});
