// The real client against a hostile game server (hostile_server.js): frames no real server sends,
// each of which once crashed or hung the client. After each the client must still answer, draw,
// and quit cleanly.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { spawn } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const readline = require("node:readline");
const { Client } = require("./driver");

class HostileServer {
  static async start(open, port = 0) {
    const s = new HostileServer();
    s.child = spawn(process.execPath, [path.join(__dirname, "hostile_server.js"), "--port", String(port),
      ...(open ? ["--open", open] : [])], { stdio: ["pipe", "pipe", "inherit"] });
    s.lines = [];
    const listening = new Promise((resolve) => {
      readline.createInterface({ input: s.child.stdout }).on("line", (line) => {
        s.lines.push(line);
        const m = /^PORT (\d+)$/.exec(line);
        if (m) resolve(Number(m[1]));
      });
    });
    s.url = `http://127.0.0.1:${await listening}`;
    return s;
  }
  count(prefix) { return this.lines.filter((l) => l.startsWith(prefix)).length; }
  send(frame, count = 1) { this.child.stdin.write(JSON.stringify({ send: frame, count }) + "\n"); }
  // 42["name","<text>"]: an event as this system's server sends it, its payload as JSON text.
  emit(name, payload, count = 1) {
    this.send("42" + JSON.stringify([name, typeof payload === "string" ? payload : JSON.stringify(payload)]), count);
  }
  stop() { this.child.kill("SIGKILL"); }
}

// Writes one raw request line and resolves with the reply to `id`; fails when none comes (a client
// that crashed on the line answers nothing).
function raw(c, id, line) {
  const reply = new Promise((resolve) => c.pending.set(id, resolve));
  c.child.stdin.write(line + "\n");
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`no reply to ${line.slice(0, 80)}; log:\n${c.stderr.slice(-1000)}`)), 10000);
  });
  return Promise.race([reply, late]).finally(() => clearTimeout(timer));
}

const dirs = [];
function client(server, extraArgs = []) {
  const configDir = fs.mkdtempSync(path.join(os.tmpdir(), "vg-hostile-"));
  dirs.push(configDir);
  return new Client({ server: server.url, handshake: { gametype: "matchfinding", playerId: "u1" }, configDir,
    // No picture store: every picture fails at once and the default stands in.
    extraArgs: ["--pictures", "http://127.0.0.1:9/", ...extraArgs] });
}
test.after(() => dirs.forEach((d) => fs.rmSync(d, { recursive: true, force: true })));

function user(fields = {}) {
  return { user: [{ user_id: "u1", profile_photo: "a.png", gender: "Female", interest: "Male", user_status: "online",
    player_name_en: "Asha Rao", player_name_hi: "आशा राव", age: 27, city_name_en: "Pune", city_name_hi: "पुणे",
    language: "English", total_played_game: 3, total_win_game: 1, ...fields }] };
}

// Runs `body` against a fresh server and a client joined to it; the client must then still
// answer, draw a frame, and exit with status 0.
async function hostile(t, body, { open, extraArgs } = {}) {
  const server = await HostileServer.start(open);
  const c = client(server, extraArgs);
  try {
    await c.ready();
    await c.until(() => server.count("JOINED") >= 1, 20000, "namespace joined");
    await body(server, c);
    assert.deepEqual(Object.keys(await c.request("panels")).sort(), ["id", "ok", "shown"]);
    const shot = path.join(dirs[dirs.length - 1], "after.png");
    assert.equal((await c.request("screenshot", { file: shot })).ok, true);
    const exit = await c.quit();
    assert.deepEqual(exit, { code: 0, signal: null }, c.stderr.slice(-2000));
  } finally {
    c.kill();
    server.stop();
  }
}

test("texts far too long for a texture are cut, drawn, and never crash", async (t) => {
  await hostile(t, async (server, c) => {
    const long = "W".repeat(2000);
    server.emit("userConnect", user({ player_name_en: long, city_name_en: "Lucknow ".repeat(23400) }));
    await c.untilShown("PairMatchingPanel", 20000);
    server.emit("playerFoundAction", { status: true, playerData: { playerId: "u2", playerName: long,
      playerGender: "Male", profile_pic: "b.png", age: 30, city_name: long, language: "English" } });
    await c.until(async () => (await c.textOf("PairMatchingPanel", "matchedPartnerProfileNameTxt")) !== "", 20000,
      "partner shown");
    assert.ok((await c.request("screenshot", { file: path.join(dirs[dirs.length - 1], "long.png") })).ok);
  });
});

test("an event argument nested 100,000 deep is dropped with a warning", async (t) => {
  await hostile(t, async (server, c) => {
    server.send(`42["userConnect",${"[".repeat(100000)}${"]".repeat(100000)}]`);
    await c.until(() => c.stderr.includes("nested deeper than 64 levels"), 10000, "warning");
    server.emit("userConnect", user());
    await c.untilShown("PairMatchingPanel", 20000);
  });
});

test("an automation request with an id nested 10,000 deep gets an error reply", async (t) => {
  await hostile(t, async (server, c) => {
    const line = `{"cmd":"panels","id":${"[".repeat(10000)}${"]".repeat(10000)}}`;
    assert.deepEqual(await raw(c, null, line), { id: null, ok: false, error: "nested deeper than 64 levels" });
  });
});

test("automation requests of the wrong types are answered, a huge wait does not hold a quit", async (t) => {
  const server = await HostileServer.start();
  const c = client(server);
  try {
    await c.ready();
    for (const [request, error] of [
      [{ cmd: 5 }, "\"cmd\" is not a text"],
      [{ cmd: null }, "\"cmd\" is not a text"],
      [{ cmd: "tree", all: "yes" }, "not true or false: \"all\""],
    ]) {
      const id = c.nextId++;
      assert.deepEqual(await raw(c, id, JSON.stringify({ id, ...request })), { id, ok: false, error });
    }
    const waited = c.request("wait", { seconds: 1e308 }, 10000);
    assert.deepEqual(await c.quit(), { code: 0, signal: null });
    assert.equal((await waited).ok, true);
  } finally {
    c.kill();
    server.stop();
  }
});

test("a burst of 100,000 userConnect leaves the client answering while it lasts", async (t) => {
  await hostile(t, async (server, c) => {
    server.emit("userConnect", user(), 100000);
    server.emit("userConnect", user({ player_name_en: "Last Onee" }));
    await new Promise((r) => setTimeout(r, 300));
    // Generous bound for a loaded machine: the loop answers within a frame or two, where the burst
    // once held it for minutes.
    const start = Date.now();
    await c.request("panels", {}, 20000);
    assert.ok(Date.now() - start < 3000, `answered after ${Date.now() - start} ms`);
    await c.until(async () => (await c.textOf("PairMatchingPanel", "playerProfileNameTxt")) === "Last", 120000,
      "the event after the burst");
  });
});

test("an open packet with ping times of 2^63-1 keeps one connection up", async (t) => {
  const huge = "9223372036854775807";  // beyond a double: written as text
  await hostile(t, async (server, c) => {
    await new Promise((r) => setTimeout(r, 3000));
    assert.equal(server.count("CONNECTION"), 1, server.lines.join("\n"));
    assert.equal(server.count("CLOSED"), 0);
  }, { open: `{"sid":"SID","upgrades":[],"pingInterval":${huge},"pingTimeout":${huge}}` });
});

test("a connect error while connected reaches the app as a server disconnect", async (t) => {
  await hostile(t, async (server, c) => {
    server.emit("userConnect", user());
    await c.untilShown("PairMatchingPanel", 20000);
    server.send('44{"message":"kicked"}');
    await c.untilShown("ServerDisconnected", 20000);
  });
});

test("a server that cannot be reached is said once, shown after 10 s, and a connection hides it", async () => {
  // A port that was free a moment ago: nothing listens there until the server starts below.
  const probe = require("node:net").createServer();
  const port = await new Promise((resolve) => probe.listen(0, "127.0.0.1", () => resolve(probe.address().port)));
  await new Promise((resolve) => probe.close(resolve));
  const c = client({ url: `http://127.0.0.1:${port}` });
  let server;
  try {
    await c.ready();
    await c.until(() => /cannot reach the game server at http:\/\/127\.0\.0\.1:\d+: .+; retrying/.test(c.stderr),
      10000, "the line on standard error");
    const started = Date.now();
    await c.untilShown("ServerDisconnected", 20000);
    assert.ok(Date.now() - started > 5000, "shown long before 10 s");
    assert.equal(c.stderr.match(/cannot reach/g).length, 1, c.stderr);
    server = await HostileServer.start(undefined, port);
    await c.until(async () => !(await c.shown()).includes("ServerDisconnected"), 30000, "panel hidden");
    assert.equal(server.count("JOINED"), 1);
    assert.deepEqual(await c.quit(), { code: 0, signal: null });
  } finally {
    c.kill();
    if (server) server.stop();
  }
});
