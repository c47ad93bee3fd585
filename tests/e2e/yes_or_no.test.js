// A whole Yes-or-No round through the real client and the reference server: against the bot, and
// between two clients, one of them playing in Hindi. Every question is answered with the buttons,
// judged by the server, and moved on with Next Question, up to the round result.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { startServer, Client, tempDir } = require("./driver");

const PAIRING = "PairMatchingPanel";
const GAME = "GamePlayPanel";
const RESULT = "ResultGameplayRoundOverPanel";
// Seeds whose first game is the Yes-or-No game, for a bot game and for a pair.
const BOT_SEED = "3";
const PAIR_SEED = "7";

function client(server, playerId) {
  const configDir = tempDir(`vg-${playerId}-`);
  return new Client({ server: server.url, handshake: { gametype: "matchfinding", playerId }, configDir });
}

// Waits for the gameplay panel of a Yes-or-No round; false when the panel opens without the
// section (a build whose gameplay frame does not open the game sections yet).
async function untilYesOrNoRound(c, startsText) {
  await c.until(async () => (await c.textOf(PAIRING, "gameToStartTxt")) === startsText, 30000, "the first game named");
  await c.untilShown(GAME, 30000);
  const end = Date.now() + 3000;
  while (Date.now() < end) {
    if (await c.activeNamed(GAME, "YesOrNoGameplaySection")) return true;
    await new Promise((r) => setTimeout(r, 100));
  }
  return false;
}

async function face(c, button) {
  const o = await c.get(await c.pathOf(GAME, button));
  return o.image.sprite;
}
async function interactable(c, name) {
  const o = await c.get(await c.pathOf(GAME, name));
  return Boolean(o && o.activeInHierarchy !== false && o.active && o.button.interactable);
}

// Answers question n with the button (Yes or No); resolves once the own verdict has marked the
// pressed button, with the question's total.
async function answer(c, n, yes, questionPrefix) {
  const button = yes ? "yesAnswerBtn" : "noAnswerBtn";
  await c.until(async () => (await c.textOf(GAME, "currentQuestionYesOrNoText")).startsWith(`${questionPrefix}${n} `)
    && (await interactable(c, button)), 20000, `question ${n}`);
  const counter = await c.textOf(GAME, "countOfCurrentQuestionText");
  assert.equal((await c.click(await c.pathOf(GAME, button))).ok, true);
  await c.until(async () => /^answer-(correct|incorrect)$/.test(await face(c, button)), 10000, `verdict on question ${n}`);
  assert.equal(await face(c, yes ? "noAnswerBtn" : "yesAnswerBtn"), "answer-default");
  assert.equal(await interactable(c, button), false);
  return Number(/\/(\d+)$/.exec(counter)[1]);
}

async function pressNextQuestion(c) {
  await c.until(() => interactable(c, "nextQuestionButton"), 20000, "Next Question");
  assert.equal((await c.click(await c.pathOf(GAME, "nextQuestionButton"))).ok, true);
}

test("a whole Yes-or-No round against the bot", async () => {
  const server = await startServer({ speed: 4, botAfter: 2, extra: ["--seed", BOT_SEED] });
  const asha = client(server, "u1001");
  try {
    await asha.ready();
    await asha.untilShown(PAIRING);
    await asha.until(() => asha.activeNamed(PAIRING, "playWithBotBtn"), 30000, "bot offered");
    await asha.click(await asha.pathOf(PAIRING, "playWithBotBtn"));
    const bot = await asha.textOf(PAIRING, "matchedPartnerProfileNameTxt");
    assert.ok(await untilYesOrNoRound(asha, "Yes or No Game starts..."), "the gameplay frame opens the Yes-or-No section");
    let total = 5;
    for (let n = 1; n <= total; n += 1) {
      total = await answer(asha, n, n % 2 === 1, "Q:");
      const verdict = await asha.textOf(GAME, "receivedAnswerResponseTxt");
      // The own verdict first, then the bot's on its own line once it is known; or the both-wrong
      // line.
      assert.match(verdict, new RegExp(`^((Correct|Wrong) Answer, (Asha|${bot})\\.|Both of you have guessed wrong\\.\\nThe correct answer is (Yes|No))$`));
      if (await asha.activeNamed(GAME, "opponentVerdictObject"))
        assert.match(await asha.textOf(GAME, "opponentVerdictTxt"), new RegExp(`^(Correct|Wrong) Answer, ${bot}\\.$`));
      if (n < total) await pressNextQuestion(asha);
    }
    await asha.untilShown(RESULT, 30000);
    assert.equal(await asha.activeNamed(RESULT, "answeredAlikeTxt"), false, "no alike line against the bot");
    assert.equal((await asha.quit()).code, 0);
  } finally {
    asha.kill();
    server.stop();
  }
});

test("a whole Yes-or-No round between two players, one in Hindi, and what they answered alike", async () => {
  const server = await startServer({ speed: 4, botAfter: 60, extra: ["--seed", PAIR_SEED] });
  const asha = client(server, "u1001");   // English
  const arjun = client(server, "u1004");  // Hindi
  try {
    await Promise.all([asha.ready(), arjun.ready()]);
    const opened = await Promise.all([
      untilYesOrNoRound(asha, "Yes or No Game starts..."),
      untilYesOrNoRound(arjun, "हाँ या नहीं गेम शुरू होता है..."),
    ]);
    assert.ok(opened.every(Boolean), "the gameplay frame opens the Yes-or-No section on both");
    // Arjun always says हाँ; Asha says Yes on odd questions, so they agree on those.
    let total = 5;
    let alike = 0;
    for (let n = 1; n <= total; n += 1) {
      const [t] = await Promise.all([answer(asha, n, n % 2 === 1, "Q:"), answer(arjun, n, true, "प्र:")]);
      total = t;
      if (n % 2 === 1) alike += 1;
      if (n === total) break;
      if (n === 1) {
        // Arjun presses first and is told to wait for Asha.
        await pressNextQuestion(arjun);
        await arjun.until(async () => (await arjun.textOf(GAME, "currentQuestionYesOrNoText"))
          === "आशा से 'अगला प्रश्न' बटन पर क्लिक करने का इंतजार है।", 10000, "waiting for Asha");
        assert.equal(await interactable(arjun, "nextQuestionButton"), false);
        await pressNextQuestion(asha);
      } else {
        await Promise.all([pressNextQuestion(asha), pressNextQuestion(arjun)]);
      }
    }
    await Promise.all([asha.untilShown(RESULT, 30000), arjun.untilShown(RESULT, 30000)]);
    assert.equal(await asha.textOf(RESULT, "answeredAlikeTxt"),
      `You and Arjun answered alike on ${alike} of ${total} questions`);
    assert.equal(await arjun.textOf(RESULT, "answeredAlikeTxt"),
      `आपने और आशा ने ${total} में से ${alike} प्रश्नों के एक जैसे उत्तर दिए`);
    await Promise.all([asha.quit(), arjun.quit()]);
  } finally {
    asha.kill();
    arjun.kill();
    server.stop();
  }
});
