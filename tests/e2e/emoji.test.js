// A whole Glyphara round through the real client: against the bot, and between two clients (one
// in English, one in Hindi). The players read the jumbled letter buttons, find the answer in the
// server's question bank, and spell it by pressing the buttons, as a person would.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { startServer, Client, tempDir, ROOT } = require("./driver");

const PAIRING = "PairMatchingPanel";
const GAMEPLAY = "GamePlayPanel";
const SECTION = `${GAMEPLAY}/EmojiGameplaySection`;
const LETTERS = `${SECTION}/gameAnswerInputAndGuessButtonsLettersContainers`;
const PROMPT = `${SECTION}/emojiGameplayGuessTitleTxt`;
const COUNTER = `${SECTION}/emojiGameQuestionCountIndicatorObject/emojiQuestionCountIndicatorTxt`;
const WAITING = `${SECTION}/waitForOpponentPlayerToAnswerObject/showWaitingForOpponentTxt`;
const HINT = `${SECTION}/emojiGameHintBtnObject/emojiGameHintButton`;
const QUESTIONS = 5;
// Game seconds run this much faster than real ones: a question lasts 40 / SPEED seconds, enough for
// a wrong entry, its 3-second notice and the letters again.
const SPEED = 3;

const BANK = JSON.parse(fs.readFileSync(path.join(ROOT, "server", "src", "content", "emoji.json"), "utf8"));

function client(server, playerId) {
  const configDir = tempDir(`vg-${playerId}-`);
  return new Client({ server: server.url, handshake: { gametype: "matchfinding", playerId }, configDir });
}

// A word's letters: what its boxes take (an apostrophe or a hyphen stays in the row by itself).
const lettersOf = (word) => [...word].filter((c) => /[\p{L}\p{N}]/u.test(c));
const sortedLetters = (letters) => [...letters].sort().join("");

// The board as the player sees it: its words, each with its boxes (the letter each shows) and its
// buttons (letter, path, pressable), in order. Rows come in pairs, boxes above buttons; a row breaks
// only at a blank, and the gaps between words split them (a gap that shows punctuation is inside
// a word). A word's buttons are as many as its boxes.
async function board(c) {
  const { tree } = await c.request("tree", { path: LETTERS });
  const root = Array.isArray(tree) ? tree[0] : tree;
  const rows = (root && root.children) || [];
  const child = (item, name) => (item.children || []).find((k) => k.name === name);
  const isGap = (item) => item.name === "EmojiGameInputSpaceAnswerLetter";
  const words = [];
  for (let r = 0; r + 1 < rows.length; r += 2) {
    const boxWords = [[]];
    for (const item of rows[r].children || []) {
      if (!isGap(item)) boxWords[boxWords.length - 1].push(child(item, "emojiInputAnswerText").label.text);
      else if (!child(item, "fixedCharacterTxt").label.text) boxWords.push([]);
    }
    const buttons = (rows[r + 1].children || []).filter((item) => !isGap(item)).map((b) => ({
      letter: child(b, "guessAnswerLetterBtnTxt").label.text, path: b.path, pressable: b.button.interactable,
    }));
    for (const boxes of boxWords.filter((w) => w.length))
      words.push({ boxes, buttons: buttons.splice(0, boxes.length) });
  }
  return words;
}

// The bank's answer whose words hold exactly these buttons' letters, and its words' letters.
function answerFor(words) {
  const key = words.map((w) => sortedLetters(w.buttons.map((b) => b.letter))).join(" ");
  const matches = [];
  for (const q of BANK)
    for (const answer of [q.answerEnglish, q.answerHindi])
      if (answer.split(" ").map((w) => sortedLetters(lettersOf(w))).join(" ") === key) matches.push(answer);
  assert.equal(new Set(matches).size, 1, `one answer for the letters ${key}: ${matches}`);
  return { text: matches[0], words: matches[0].split(" ").map(lettersOf).filter((w) => w.length) };
}

// Presses, for the first box without a letter, a pressable button of its word showing its letter;
// again until every box holds one. `wrongFirst` swaps the first two letters of the first word.
async function spell(c, { words: answer }, { wrongFirst = false } = {}) {
  for (let presses = 0; presses < 64; presses += 1) {
    const words = await board(c);
    let w = words.findIndex((word) => word.boxes.some((l) => l === ""));
    if (w < 0) return;
    const i = words[w].boxes.indexOf("");
    let letter = answer[w][i];
    if (wrongFirst && w === 0 && i < 2) letter = answer[0][1 - i];
    const button = words[w].buttons.find((b) => b.pressable && b.letter === letter);
    assert.ok(button, `a pressable ${letter} in word ${w + 1}`);
    assert.equal((await c.click(button.path)).ok, true);
  }
  assert.fail("the board never filled");
}

const counterText = (n, hindi) => (hindi ? `प्रश्न: ${n}/${QUESTIONS}` : `Question: ${n}/${QUESTIONS}`);

async function untilRightAnswers(c, n) {
  await c.until(async () => (await c.textOf(GAMEPLAY, "playerCurrentGameRoundPoints")) === String(n), 10000,
    `${n} right answers counted`);
}

async function untilQuestion(c, n, hindi) {
  await c.until(async () => {
    if ((await c.text(COUNTER)) !== counterText(n, hindi)) return false;
    const words = await board(c);
    return words.length > 0 && words.every((w) => w.boxes.length && w.boxes.every((l) => l === ""));
  }, 40000, `question ${n}`);
}

// Pairs, and goes through the countdown. Null when the server's first game is not Glyphara; the
// caller then tries another seed (each seed always gives the same first game).
async function intoTheRound(clients, pair) {
  await Promise.all(clients.map((c) => c.ready()));
  await Promise.all(clients.map((c) => c.untilShown(PAIRING)));
  await pair();
  const first = clients[0];
  await first.until(async () => /starts\.\.\.$/.test((await first.textOf(PAIRING, "gameToStartTxt")) || ""),
    30000, "the first game named");
  if ((await first.textOf(PAIRING, "gameToStartTxt")) !== "Glyphara Game starts...") return null;
  await Promise.all(clients.map((c) => c.untilShown(GAMEPLAY, 30000)));
  return true;
}

// The frame around the sections is what shows the emoji section; without it the round cannot be
// seen, which only a checkout that has the section and not yet the frame can be in.
async function frameBuilt(c) {
  const { tree } = await c.request("tree", { path: GAMEPLAY, all: true });
  const queue = Array.isArray(tree) ? [...tree] : [tree];
  while (queue.length) {
    const node = queue.shift();
    if (node.name === "currentTimerText") return true;
    queue.push(...(node.children || []));
  }
  return false;
}

async function withSeededRound(t, { players, botAfter }, pair, play) {
  for (let seed = 1; seed <= 20; seed += 1) {
    const server = await startServer({ speed: SPEED, botAfter, extra: ["--seed", String(seed)] });
    const clients = players.map((id) => client(server, id));
    try {
      if (!(await intoTheRound(clients, () => pair(clients)))) continue;
      assert.ok(await frameBuilt(clients[0]), "the gameplay frame is shown");
      await Promise.all(clients.map((c) => c.until(() => c.activeNamed(GAMEPLAY, "EmojiGameplaySection"), 10000,
        "the emoji section shown")));
      await play(clients, server);
      for (const c of clients) assert.equal((await c.quit()).code, 0);
      return;
    } finally {
      for (const c of clients) c.kill();
      server.stop();
    }
  }
  assert.fail("no seed up to 20 starts with Glyphara");
}

test("a whole Glyphara round against the bot: a wrong entry, a hint, five right answers", async (t) => {
  await withSeededRound(t, { players: ["u1001"], botAfter: 2 }, async ([asha]) => {
    await asha.until(() => asha.activeNamed(PAIRING, "playWithBotBtn"), 30000, "bot offered");
    assert.equal((await asha.click(await asha.pathOf(PAIRING, "playWithBotBtn"))).ok, true);
  }, async ([asha]) => {
    for (let n = 1; n <= QUESTIONS; n += 1) {
      await untilQuestion(asha, n, false);
      const answer = answerFor(await board(asha));
      if (n === 1 && answer.words[0][0] !== answer.words[0][1]) {
        await spell(asha, answer, { wrongFirst: true });
        assert.equal(await asha.text(PROMPT), "Incorrect guess, try again...");
        await asha.until(async () => (await board(asha))[0].boxes[0] === "", 5000, "the wrong letters taken back");
        assert.equal(await asha.text(PROMPT), "Guess the emoji name");
      }
      if (n === 2) {
        assert.equal((await asha.click(HINT)).ok, true);
        const placed = (await board(asha)).flatMap((w) => w.boxes).filter((l) => l !== "").length;
        assert.equal(placed, answer.words.flat().length > 10 ? 2 : 1, "letters a hint places");
        assert.equal(await asha.textOf(GAMEPLAY, "emojiGameNoOfBalanceHintsTxt"), "2");
      }
      await spell(asha, answer);
      assert.equal(await asha.text(PROMPT), "Congratulations! You guessed correctly.");
      // The server confirms it: the own count of right answers on the frame goes up.
      await untilRightAnswers(asha, n);
    }
    await asha.untilShown("ResultGameplayRoundOverPanel", 40000);
  });
});

test("a whole Glyphara round between two clients, English and Hindi", async (t) => {
  await withSeededRound(t, { players: ["u1001", "u1004"], botAfter: 60 }, async () => {}, async ([asha, arjun]) => {
    for (let n = 1; n <= QUESTIONS; n += 1) {
      await Promise.all([untilQuestion(asha, n, false), untilQuestion(arjun, n, true)]);
      const ashaAnswer = answerFor(await board(asha));
      const arjunAnswer = answerFor(await board(arjun));
      const question = BANK.find((q) => q.answerEnglish === ashaAnswer.text);
      assert.ok(question, "Asha plays the English answer");
      assert.equal(arjunAnswer.text, question.answerHindi, "Arjun plays the Hindi one");

      await spell(asha, ashaAnswer);
      assert.equal(await asha.text(PROMPT), "Congratulations! You guessed correctly.");
      await asha.until(async () => (await asha.text(WAITING)) === "Waiting for Arjun to guess the Emoji.", 10000,
        "Asha waits for Arjun");
      await untilRightAnswers(asha, n);
      await arjun.until(async () => (await arjun.text(PROMPT)) === "आशा ने सही इमोजी का अनुमान लगाया।", 10000,
        "Arjun hears that Asha was first");

      await spell(arjun, arjunAnswer);
      assert.equal(await arjun.text(PROMPT), "बधाई हो! आपने सही अनुमान लगाया।");
      await asha.until(async () => (await asha.text(WAITING)) === "Arjun guessed correctly.", 10000,
        "Asha hears that Arjun was right too");
      await untilRightAnswers(arjun, n);
    }
    await Promise.all([asha.untilShown("ResultGameplayRoundOverPanel", 40000),
      arjun.untilShown("ResultGameplayRoundOverPanel", 40000)]);
  });
});
