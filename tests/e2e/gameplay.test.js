// From the first round on: a round against the bot played by the server's timers to its result,
// Next Round and the second round's frame; two players chatting with text, a phrase and a
// sticker while the game pauses and resumes on both screens.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { startServer, Client, tempDir } = require("./driver");

const PAIRING = "PairMatchingPanel";
const PLAY = "GamePlayPanel";
const RESULT = "ResultGameplayRoundOverPanel";
const TITLES = ["Yes Or No Game", "Tikora", "Glyphara"];

function client(server, playerId) {
  const configDir = tempDir(`vg-${playerId}-`);
  return new Client({ server: server.url, handshake: { gametype: "matchfinding", playerId }, configDir });
}

// The objects of a list, in order (active ones only).
async function children(c, panel, name) {
  const { tree } = await c.request("tree", { path: await c.pathOf(panel, name) });
  const node = Array.isArray(tree) ? tree[0] : tree;
  return (node && node.children) || [];
}
async function messages(c) {
  return children(c, PLAY, "chatMessageContainerParent");
}
function find(node, name) {
  if (node.name === name) return node;
  for (const child of node.children || []) {
    const hit = find(child, name);
    if (hit) return hit;
  }
  return null;
}
async function paused(c) {
  return c.activeNamed("ChatPauseResumeIndicator", "chatPauseResumeIndicatorObject");
}

test("a bot round ends on its result, and Next Round opens the second round", async () => {
  // With this seed the bot game's rounds are Yes-or-No, then the emoji game, then the board game.
  // The offer must come once the pairing screen is up: 40 game seconds are 2 s here.
  const server = await startServer({ speed: 20, botAfter: 40, extra: ["--seed", "3"] });
  const asha = client(server, "u1001");
  try {
    await asha.ready();
    await asha.until(() => asha.activeNamed(PAIRING, "playWithBotBtn"), 30000, "bot offered");
    const bot = await asha.textOf(PAIRING, "matchedPartnerProfileNameTxt");
    assert.equal((await asha.click(await asha.pathOf(PAIRING, "playWithBotBtn"))).ok, true);
    await asha.untilShown(PLAY, 30000);

    const title = await asha.textOf(PLAY, "currentGameToBePlayedTitleText");
    assert.equal(title, "Yes Or No Game");
    assert.equal(await asha.textOf(PLAY, "playerNameGamePanelTxt"), "Me");
    assert.equal(await asha.textOf(PLAY, "matchedPartnerNameGamePanelTxt"), bot);
    assert.equal(await asha.activeNamed(PLAY, "bottomChatSectionObject"), false, "no chat against the bot");
    assert.equal(await asha.activeNamed(PLAY, "velloraTitleObject"), true);
    assert.equal(await asha.activeNamed(PLAY, "YesOrNoGameplaySection"), true);
    await asha.until(async () => /^0:(0\d|1[0-5])$/.test(await asha.textOf(PLAY, "currentTimerText")), 10000, "the question's countdown");

    await asha.untilShown(RESULT, 90000);
    assert.ok(!(await asha.shown()).includes(PLAY));
    assert.equal(await asha.textOf(RESULT, "roundTitleTxt"), "Round 1");
    const sentence = await asha.textOf(RESULT, "GameplayRoundTxt");
    assert.ok(sentence === "Play another game to challenge" || sentence.startsWith("You have won") ||
      sentence.startsWith(`${bot} wins`), sentence);
    assert.match(await asha.textOf(RESULT, "playerTotalPointsTxt"), /^Points: \d+$/);
    assert.equal(await asha.activeNamed(RESULT, "showGameResultButtonObject"), false);
    const next = await asha.pathOf(RESULT, "nextRoundButton");
    assert.equal((await asha.click(next)).ok, true);
    // Off until the panel is left; the bot's answer may already have taken the player on.
    const pressed = (await asha.get(next)).button.interactable === false;
    assert.ok(pressed || !(await asha.shown()).includes(RESULT), "pressed once");

    await asha.untilShown(PLAY, 60000);
    assert.ok(!(await asha.shown()).includes(RESULT));
    const second = await asha.textOf(PLAY, "currentGameToBePlayedTitleText");
    assert.equal(second, "Glyphara");
    assert.notEqual(second, title);
    assert.equal(await asha.activeNamed(PLAY, "EmojiGameplaySection"), true);
    assert.equal(await asha.activeNamed(PLAY, "YesOrNoGameplaySection"), false);
    assert.equal((await asha.quit()).code, 0);
  } finally {
    asha.kill();
    server.stop();
  }
});

test("two players chat with text, a phrase and a sticker, and the game pauses on both", async () => {
  const server = await startServer({ speed: 4, botAfter: 60 });
  const asha = client(server, "u1001");   // English
  const arjun = client(server, "u1004");  // Hindi
  const both = [asha, arjun];
  try {
    await Promise.all(both.map((c) => c.ready()));
    await Promise.all(both.map((c) => c.untilShown(PLAY, 60000)));
    for (const c of both) {
      assert.equal(await c.activeNamed(PLAY, "bottomChatSectionObject"), true);
      assert.ok(TITLES.includes(await c.textOf(PLAY, "currentGameToBePlayedTitleText")) ||
        /खेल|टिकोरा|ग्लिफारा/.test(await c.textOf(PLAY, "currentGameToBePlayedTitleText")));
    }
    const untilPaused = (on) => Promise.all(both.map((c) =>
      c.until(async () => (await paused(c)) === on, 10000, on ? "paused" : "resumed")));

    // Text: focusing the field pauses the game for both; sending resumes it.
    const ashaInput = await asha.pathOf(PLAY, "chatMessageInputField");
    assert.equal((await asha.request("select", { path: ashaInput })).ok, true);
    await untilPaused(true);
    const frozen = await arjun.textOf(PLAY, "currentTimerText");
    await asha.request("wait", { seconds: 1 });
    assert.equal(await arjun.textOf(PLAY, "currentTimerText"), frozen, "the countdown stands still");
    const text = "Hello <b>Arjun</b> <size=300>🙂</size>";
    assert.equal((await asha.request("type", { path: ashaInput, text })).ok, true);
    assert.equal((await asha.click(await asha.pathOf(PLAY, "chatMessageSendBtn"))).ok, true);
    await untilPaused(false);
    for (const c of both) {
      await c.until(async () => (await messages(c)).length === 1, 10000, "the text relayed");
      const row = (await messages(c))[0];
      assert.equal(find(row, "messageDataTxt").label.text, text, "shown literally");
      assert.equal(find(row, "messageDataTxt").label.richText, false);
    }
    const ashaPicture = (await arjun.get(await arjun.pathOf(PLAY, "matchedPlayerProfilePicImage"))).rawImage.texture.name;
    assert.equal(find((await messages(arjun))[0], "profilePicRawImage").rawImage.texture.name, ashaPicture,
      "the partner's picture beside the partner's message");

    // A phrase: the picker pauses, the phrase fills the field, send sends it.
    assert.equal((await arjun.click(await arjun.pathOf(PLAY, "pretextMessageBtn"))).ok, true);
    await untilPaused(true);
    const phraseButton = (await children(arjun, PLAY, "pretextMessagesContentTransform"))[0];
    const phrase = find(phraseButton, "pretextMessageTxt").label.text;
    assert.match(phrase, /[\u0900-\u097F]/, "a Hindi player picks from the Hindi phrases");
    assert.equal((await arjun.click(phraseButton.path)).ok, true);
    assert.equal((await arjun.get(await arjun.pathOf(PLAY, "chatMessageInputField"))).input.text, phrase);
    assert.equal(await paused(arjun), true, "the phrase alone does not resume");
    assert.equal((await arjun.click(await arjun.pathOf(PLAY, "chatMessageSendBtn"))).ok, true);
    await untilPaused(false);
    await asha.until(async () => (await messages(asha)).length === 2, 10000, "the phrase relayed");
    assert.equal(find((await messages(asha))[1], "messageDataTxt").label.text, phrase);

    // A sticker: sent as soon as it is chosen, and the game resumes.
    assert.equal((await asha.click(await asha.pathOf(PLAY, "emojiMessageBtn"))).ok, true);
    await untilPaused(true);
    const sticker = (await children(asha, PLAY, "EmojiContentTransform"))[3];
    assert.equal((await asha.click(sticker.path)).ok, true);
    await untilPaused(false);
    for (const c of both) {
      await c.until(async () => (await messages(c)).length === 3, 10000, "the sticker relayed");
      const row = (await messages(c))[2];
      assert.equal(find(row, "emojiDataObject").active, true);
      assert.equal(find(row, "emojiDataRawImage").rawImage.texture.name, "sticker-wink");
    }
    await Promise.all(both.map((c) => c.quit()));
  } finally {
    asha.kill();
    arjun.kill();
    server.stop();
  }
});
