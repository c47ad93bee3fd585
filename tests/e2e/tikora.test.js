// Whole Tikora rounds: three matches on the board against the bot and between two clients, with
// a win, a draw and a turn left to run out, played through the automation interface.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { startServer, Client, tempDir } = require("./driver");

const PAIRING = "PairMatchingPanel";
const SECTION = "GamePlayPanel/TikoraGameplaySection";
const HOLDER = `${SECTION}/tikoraGameplayAreaObject/tikoraGameplayAreaChildObject`;
const box = (i) => `${HOLDER}/TikoraBox${i}`;
// The section's texts in the client's language.
const TEXTS = {
  english: {
    yourTurn: "Your Turn",
    count: (n) => `Match: ${n}/3`,
    next: /^Next Match begins in [1-5]$/,
    winOwn: "<color=#FFFFFF><size=80%>You're</size></color>\nWinner",
    winOther: (name) => `<color=#FFFFFF><size=80%>${name} is the</size></color>\nWinner`,
    draw: "<color=#FFFFFF><size=80%>It's a</size></color>\nDraw",
  },
  hindi: {
    yourTurn: "तुम्हारी बारी",
    count: (n) => `मैच: ${n}/3`,
    next: /^अगला मैच शुरू होगा [1-5]$/,
    winOwn: "<color=#FFFFFF><size=80%>तुम हो</size></color>\nविजेता",
    winOther: (name) => `<color=#FFFFFF><size=80%>${name}</size></color>\nविजेता`,
    draw: "<color=#FFFFFF><size=80%>यह</size></color>\nबराबरी है",
  },
};
const SPEED = 1;  // the client animates in real time; a faster server would outrun its results

function client(server, playerId, language = "english") {
  const configDir = tempDir(`vg-${playerId}-`);
  const c = new Client({ server: server.url, handshake: { gametype: "matchfinding", playerId }, configDir });
  c.t = TEXTS[language];
  return c;
}

// The section as one reading: the nine boxes, the labels and what is shown.
async function board(c) {
  const { tree } = await c.request("tree", { path: SECTION, all: true });
  const byName = new Map();
  const walk = (node) => { byName.set(node.name, node); (node.children || []).forEach(walk); };
  walk(Array.isArray(tree) ? tree[0] : tree);
  const shown = (name) => { const n = byName.get(name); return Boolean(n) && n.active && n.activeInHierarchy !== false; };
  const text = (name) => byName.get(name).label.text;
  const boxes = [...Array(9).keys()].map((i) => {
    const b = byName.get(`TikoraBox${i}`);
    const symbol = b.children.find((ch) => ch.name === "allotedGameSymbolImage");
    return {
      symbol: { "tikora-heart": "X", "tikora-smiley": "O" }[symbol.image.sprite] || null,
      pressable: b.button.interactable,
      highlighted: symbol.animator.enabled,
    };
  });
  return {
    active: shown("TikoraGameplaySection"),
    boxes,
    turn: text("tikoraTurnIndicatorTxt"),
    count: text("tikoraMatchCountTxt"),
    result: text("tikoramatchRoundResultDeclaraionTxt"),
    next: text("tikoraNextMatchTimerIndicatorTxt"),
    boardShown: shown("tikoraGameplayAreaObject"),
    resultShown: shown("matchRoundResultDeclarationObject"),
    nextShown: shown("tikoraNextMatchTimerIndicatorObject"),
    lineShown: shown("winningPatternLineObject"),
  };
}

async function untilBoard(c, check, what, ms = 30000) {
  let last;
  try {
    await c.until(async () => check((last = await board(c))), ms, what);
  } catch (e) {
    e.message += `\nlast reading: ${JSON.stringify(last)}`;
    throw e;
  }
  return last;
}

// Servers with these seeds open the session with the board game; another seed is tried if one no
// longer does (a change to the server's random choices).
const BOT_SEEDS = [8, 11, 1, 2, 3, 4, 5, 6, 7, 9, 10, 12];
const PAIR_SEEDS = [1, 6, 10, 11, 2, 3, 4, 5, 7, 8, 9, 12];

// Plays the pairing through to the countdown; resolves with the first game's name as shown.
async function toCountdown(c) {
  await c.until(async () => /(Game starts|गेम शुरू होता है)\.\.\.$/.test(await c.textOf(PAIRING, "gameToStartTxt")), 40000, "first game named");
  return c.textOf(PAIRING, "gameToStartTxt");
}

async function withTikoraFirst(seeds, botAfter, start) {
  for (const seed of seeds) {
    const server = await startServer({ speed: SPEED, botAfter, extra: ["--seed", String(seed)] });
    const clients = await start(server);
    const games = await Promise.all(clients.map(toCountdown));
    if (games.every((g) => ["Tikora Game starts...", "टिकोरा गेम शुरू होता है..."].includes(g))) return { server, clients };
    await Promise.all(clients.map((c) => c.quit()));
    server.stop();
  }
  throw new Error("no seed opens the session with Tikora");
}

// The board section opens with the gameplay panel: the gameplay frame activates the section of
// the round's game. False when it does not (a build whose frame does not open sections yet).
const NO_SECTION = "the gameplay frame did not open the board section";
async function sectionOpens(c) {
  await c.untilShown("GamePlayPanel", 30000);
  try {
    await untilBoard(c, (b) => b.active, "the board section", 5000);
  } catch {
    return false;
  }
  await untilBoard(c, (b) => b.count === c.t.count(1), "the board of match 1");
  return true;
}

const free = (b) => b.boxes.findIndex((x) => x.symbol === null);

// Presses `index` (or the first free box) on the player's turn; resolves with the box pressed.
async function move(c, index) {
  const b = await untilBoard(c, (x) => x.turn === c.t.yourTurn && x.boxes.some((y) => y.pressable), "own turn");
  const pick = index === undefined ? free(b) : index;
  assert.equal(b.boxes[pick].pressable, true, `box ${pick} pressable`);
  assert.equal((await c.click(box(pick))).ok, true);
  const after = await board(c);
  assert.ok(after.boxes.every((x) => !x.pressable), "a press disables every box");
  return pick;
}

test("a Tikora round against the bot: three matches, a turn left to run out", { timeout: 280000 }, async (t) => {
  const { server, clients } = await withTikoraFirst(BOT_SEEDS, 2, async (srv) => {
    const asha = client(srv, "u1001");
    await asha.ready();
    await asha.until(() => asha.activeNamed(PAIRING, "playWithBotBtn"), 30000, "bot offered");
    assert.equal((await asha.click(await asha.pathOf(PAIRING, "playWithBotBtn"))).ok, true);
    return [asha];
  });
  const [asha] = clients;
  try {
    const bot = await asha.textOf(PAIRING, "matchedPartnerProfileNameTxt");
    assert.ok(await sectionOpens(asha), NO_SECTION);
    const results = [];
    for (let match = 1; match <= 3; match += 1) {
      await untilBoard(asha, (b) => b.count === asha.t.count(match) && b.boardShown && b.boxes.every((x) => !x.symbol), `empty board of match ${match}`);
      let idled = false;
      for (;;) {
        const b = await board(asha);
        if (b.resultShown) break;
        if (b.turn === asha.t.yourTurn && b.boxes.some((x) => x.pressable)) {
          if (match === 2 && !idled) {
            // Leave this turn to the server: a symbol appears without a press.
            idled = true;
            const before = b.boxes.filter((x) => x.symbol).length;
            await untilBoard(asha, (x) => x.boxes.filter((y) => y.symbol).length > before || x.resultShown, "the server's move for the idle turn", 15000);
            continue;
          }
          await asha.click(box(free(b)));
        }
        await new Promise((r) => setTimeout(r, 100));
      }
      const done = await untilBoard(asha, (b) => b.resultShown && b.nextShown && !b.boardShown, `result of match ${match}`);
      assert.ok([asha.t.winOwn, asha.t.winOther(bot), asha.t.draw].includes(done.result), done.result);
      results.push(done.result);
      if (match < 3) assert.match(done.next, asha.t.next);
      assert.ok(idled || match !== 2, "the second match had an idle turn");
    }
    assert.equal(results.length, 3);
    assert.equal((await asha.quit()).code, 0);
  } finally {
    asha.kill();
    server.stop();
  }
});

test("a Tikora round between two clients: a win, a draw and a turn left to run out", { timeout: 280000 }, async (t) => {
  const { server, clients } = await withTikoraFirst(PAIR_SEEDS, 60, async (srv) => {
    const pair = [client(srv, "u1001"), client(srv, "u1004", "hindi")];
    await Promise.all(pair.map((c) => c.ready()));
    return pair;
  });
  const [asha, other] = clients;
  try {
    assert.ok((await Promise.all(clients.map(sectionOpens))).every(Boolean), NO_SECTION);
    const otherName = await asha.textOf(PAIRING, "matchedPartnerProfileNameTxt");
    const ashaName = await other.textOf(PAIRING, "matchedPartnerProfileNameTxt");
    // X moves first; whoever is told it is their turn first holds X in this match.
    const sides = async () => {
      await Promise.all(clients.map((c) => untilBoard(c, (b) => /(Turn|बारी)$/.test(b.turn) && b.boardShown, "a turn")));
      for (;;) {
        const [a, o] = await Promise.all(clients.map(board));
        if (a.turn === asha.t.yourTurn && a.boxes.some((x) => x.pressable)) return [asha, other];
        if (o.turn === other.t.yourTurn && o.boxes.some((x) => x.pressable)) return [other, asha];
        await new Promise((r) => setTimeout(r, 100));
      }
    };
    const play = async (x, o, moves) => {
      for (let i = 0; i < moves.length; i += 1) {
        const mover = i % 2 === 0 ? x : o;
        await move(mover, moves[i]);
        await Promise.all(clients.map((c) => untilBoard(c, (b) => b.boxes[moves[i]].symbol === (i % 2 === 0 ? "X" : "O"), `box ${moves[i]} filled`)));
      }
    };

    // Match 1: X takes the top row.
    await Promise.all(clients.map((c) => untilBoard(c, (b) => b.count === c.t.count(1), "match 1")));
    let [x, o] = await sides();
    await play(x, o, [0, 3, 1, 4, 2]);
    for (const c of clients) {
      const b = await untilBoard(c, (v) => v.lineShown && v.boxes.filter((y) => y.highlighted).length === 3, "the winning line and highlight");
      assert.deepEqual(b.boxes.map((y, i) => (y.highlighted ? i : -1)).filter((i) => i >= 0), [0, 1, 2]);
    }
    await untilBoard(x, (b) => b.resultShown && b.result === x.t.winOwn && x.t.next.test(b.next), "own win");
    await untilBoard(o, (b) => b.resultShown && b.result === o.t.winOther(o === asha ? otherName : ashaName), "partner's win");
    // The finished line pulses on both; the line may still be growing when the result shows.
    await Promise.all(clients.map((c) => c.until(() => c.events.includes("vibrate"), 5000, "the pulse")));

    // Match 2: a full board, no line.
    await Promise.all(clients.map((c) => untilBoard(c, (b) => b.count === c.t.count(2) && b.boardShown, "match 2")));
    [x, o] = await sides();
    await play(x, o, [0, 1, 2, 4, 3, 5, 7, 6, 8]);
    for (const c of clients) {
      const b = await untilBoard(c, (v) => v.resultShown && v.result === c.t.draw, "the draw");
      assert.equal(b.lineShown, false);
    }

    // Match 3: X lets the first turn run out; the server plays it, then both play on.
    await Promise.all(clients.map((c) => untilBoard(c, (b) => b.count === c.t.count(3) && b.boardShown, "match 3")));
    [x, o] = await sides();
    await untilBoard(o, (b) => b.boxes.some((y) => y.symbol === "X") && b.turn === o.t.yourTurn, "the server's move for X", 15000);
    for (;;) {
      const states = await Promise.all(clients.map(board));
      if (states.every((b) => b.resultShown)) break;
      for (const [c, b] of [[x, states[clients.indexOf(x)]], [o, states[clients.indexOf(o)]]])
        if (b.boardShown && b.turn === c.t.yourTurn && b.boxes.some((y) => y.pressable)) await c.click(box(free(b)));
      await new Promise((r) => setTimeout(r, 100));
    }
    for (const c of clients) {
      const b = await board(c);
      assert.ok([c.t.winOwn, c.t.winOther(c === asha ? otherName : ashaName), c.t.draw].includes(b.result), b.result);
      assert.equal(b.boardShown, false, "the third result replaces the board by itself");
    }
    await Promise.all(clients.map((c) => c.quit()));
  } finally {
    clients.forEach((c) => c.kill());
    server.stop();
  }
});
