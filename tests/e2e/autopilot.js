// A player who never answers but always moves on, for whole sessions in a row: Next Question,
// Next Round, Show Result, Play Now against the bot, and whatever a game over asks for.
"use strict";
const fs = require("node:fs");

// Short sessions at high speed: two questions, two matches and two emoji questions a session.
const QUICK_SESSION = {
  minSearchBeforePair: 1, pairReveal: 2, greeting: 1, startCountdown: 2, roundIntro: 1,
  yesOrNoQuestions: 2, yesOrNoQuestionTime: 6, yesOrNoPause: 1, nextQuestionButton: 2, nextQuestionExtraWait: 2,
  lastQuestionHold: 1, tikoraMatches: 2, tikoraTurnTime: 3, tikoraResultHold: 1, tikoraMatchPause: 1, tikoraLastHold: 1,
  emojiQuestions: 2, emojiQuestionTime: 8, emojiPause: 1, nextRoundWait: 8, resultWait: 8, playAgainTime: 15,
};
// The server's arguments for these durations.
const durationArgs = (d) => Object.entries(d).flatMap(([k, v]) => ["--duration", `${k}=${v}`]);

// Resident memory of a process, MB: all of it, or `kind` alone ("RssAnon": its own memory;
// "RssFile": pages of the files it maps, fonts and libraries, which the system may take back).
const rss = (pid, kind = "VmRSS") =>
  Number(new RegExp(`${kind}:\\s+(\\d+)`).exec(fs.readFileSync(`/proc/${pid}/status`, "utf8"))[1]) / 1024;

// Presses the first of these buttons that is shown and can be pressed; true if one was.
async function press(c, panel, names) {
  for (const name of names) {
    const p = await c.pathOf(panel, name).catch(() => null);
    if (p && (await c.click(p)).ok) return true;
  }
  return false;
}

// The buttons a step presses, by the panel that shows them, in the order they are tried.
const MOVES = [
  ["NextQuestionClickReminderPanel", ["nextQuestionBtn"]],
  ["ResultGameplayRoundOverPanel", ["nextRoundButton", "showGameResultButton"]],
  ["ConfirmExitGameplayRoundPanel", ["yesBtn"]],
  ["GameplayInviteReceived", ["inviteRequestAcceptBtn"]],
];

// One step on the panels `shown`; `onGameOver` decides what follows a game over. True when a
// button was pressed.
async function step(c, shown, { onGameOver }) {
  const has = (p) => shown.includes(p);
  if (has("PartnerLeftGameplayRoundPanel")) throw new Error("the partner left");
  for (const [panel, names] of MOVES) if (has(panel)) return press(c, panel, names);
  if (has("GameOverResultOnlineOpponentPlayerPanel") || has("GameOverResultOnlineOpponentBotPanel")) return onGameOver();
  if (has("PairMatchingPanel")) return press(c, "PairMatchingPanel", ["playWithBotBtn"]);
  return false;
}

// Looks up the paths of every button the steps against the bot press, so that no step has to read
// a panel's tree while a session runs.
async function learnBotMoves(c) {
  for (const [panel, names] of [...MOVES, ["PairMatchingPanel", ["playWithBotBtn"]],
    ["GameOverResultOnlineOpponentBotPanel", ["exitGameBtn"]]])
    for (const name of names) await c.pathOf(panel, name).catch(() => null);
}

const isGameOver = (shown) => shown.some((p) => p.startsWith("GameOverResultOnlineOpponent"));

// Leaves a game over against the bot for a new search, where the bot is offered again.
const leaveBotGame = (c) => press(c, "GameOverResultOnlineOpponentBotPanel", ["exitGameBtn"]);

// How many objects the client's scene has, shown or not, once what a screen fills in as answers
// come (a game over's history) is in: the same count twice in a row, 300 ms apart.
async function objectCount(c) {
  const once = async () => {
    const { tree } = await c.request("tree", { all: true });
    const count = (nodes) => nodes.reduce((n, node) => n + 1 + count(node.children || []), 0);
    return count(Array.isArray(tree) ? tree : [tree]);
  };
  let last = await once();
  for (let i = 0; i < 10; ++i) {
    await new Promise((r) => setTimeout(r, 300));
    const now = await once();
    if (now === last) return now;
    last = now;
  }
  return last;
}

// Plays on with `clients` until each has seen `sessions` game overs; `onGameOver(i, c)` presses what
// follows one. Returns each client's resident memory at each of its game overs, and with
// `countObjects` its own part of it and its scene's object count there too ({rss, anon,
// objects}). Throws when no game over came for `limitMs`: a panel left without a way on.
async function playSessions(clients, { sessions, onGameOver, limitMs = 120000, countObjects = false }) {
  const seen = clients.map(() => 0);
  const wasOver = clients.map(() => false);
  const handled = clients.map(() => false);  // this game over's button is pressed
  const rssAt = clients.map(() => []);
  const objectsAt = clients.map(() => []);
  const anonAt = clients.map(() => []);
  let last = Date.now();
  while (seen.some((n) => n < sessions)) {
    for (const [i, c] of clients.entries()) {
      const shown = await c.shown();
      const over = isGameOver(shown);
      if (over && !wasOver[i]) {
        seen[i] += 1;
        rssAt[i].push(rss(c.child.pid));
        if (countObjects) {
          objectsAt[i].push(await objectCount(c));
          anonAt[i].push(rss(c.child.pid, "RssAnon"));
        }
        last = Date.now();
      }
      wasOver[i] = over;
      if (!over) handled[i] = false;
      if (seen[i] >= sessions) continue;
      await step(c, shown, {
        onGameOver: async () => {
          if (!handled[i]) handled[i] = await onGameOver(i, c);
          return handled[i];
        },
      });
    }
    if (Date.now() - last > limitMs) {
      const panels = await Promise.all(clients.map((c) => c.shown()));
      throw new Error(`no game over for ${limitMs} ms after ${seen.join(" and ")} sessions; shown: ${JSON.stringify(panels)}`);
    }
    await new Promise((r) => setTimeout(r, 150));
  }
  return countObjects ? clients.map((c, i) => ({ rss: rssAt[i], anon: anonAt[i], objects: objectsAt[i] })) : rssAt;
}

const GLYPHARA_LETTERS = "GamePlayPanel/EmojiGameplaySection/gameAnswerInputAndGuessButtonsLettersContainers";

// The Glyphara board: each word's boxes (their letters) and its letter buttons' letters.
async function glypharaBoard(c) {
  const { tree } = await c.request("tree", { path: GLYPHARA_LETTERS });
  const rows = ((Array.isArray(tree) ? tree[0] : tree) || {}).children || [];
  const split = (row, take) => {
    const out = [[]];
    for (const item of row.children || []) {
      if (item.name === "EmojiGameInputSpaceAnswerLetter") out.push([]);
      else out[out.length - 1].push(take(item));
    }
    return out.filter((w) => w.length);
  };
  const text = (item, name) => (item.children || []).find((k) => k.name === name).label.text;
  const result = [];
  for (let r = 0; r + 1 < rows.length; r += 2) {
    const boxes = split(rows[r], (b) => text(b, "emojiInputAnswerText"));
    const buttons = split(rows[r + 1], (b) => text(b, "guessAnswerLetterBtnTxt"));
    boxes.forEach((w, i) => result.push({ boxes: w, letters: (buttons[i] || []).join("") }));
  }
  return result;
}

// What a player types of an answer: its letters (any script's, with their marks) and digits; the
// spaces and the punctuation stand in their boxes already.
const typed = (s) => [...s].filter((ch) => /[\p{L}\p{M}\p{N}]/u.test(ch));

module.exports = { glypharaBoard, typed, press, step, learnBotMoves, isGameOver, leaveBotGame, playSessions, rss, QUICK_SESSION, durationArgs };
