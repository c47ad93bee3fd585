// Drives the real vellora-games program through its automation interface, against the reference
// game server, both started here as child processes on loopback.
"use strict";
const { spawn, execFileSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const readline = require("node:readline");

const ROOT = path.resolve(__dirname, "..", "..");
const CLIENT = process.env.VG_CLIENT || path.join(ROOT, "build", "dev", "app", "vellora-games");

function withTimeout(promise, ms, what) {
  let timer;
  const timeout = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`timed out after ${ms} ms: ${what}`)), ms);
  });
  return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

// A new folder under the system's temporary folder, removed when the test process exits, whether
// its tests passed or not.
const tempDirs = [];
function tempDir(prefix) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  tempDirs.push(dir);
  return dir;
}
process.on("exit", () => {
  for (const dir of tempDirs) fs.rmSync(dir, { recursive: true, force: true });
});

// Every server of this test process checks tokens with one demo key, as ./run does, so that a
// server started again on the same port takes the tokens its clients already hold.
let demoKey = null;
function demoKeyFile() {
  if (!demoKey) {
    demoKey = path.join(tempDir("vg-demo-key-"), "demo-key.pem");
    require(path.join(ROOT, "server", "src", "auth")).demoAuthKey(demoKey); // made here, as a server would
  }
  return demoKey;
}

// A token for the player, signed with the demo key (as the host app's backend would sign it).
const tokens = new Map();
function tokenFor(playerId) {
  if (!tokens.has(playerId)) {
    tokens.set(playerId, execFileSync(process.execPath, [path.join(ROOT, "server", "scripts", "mint-token"), demoKeyFile(), playerId, "3600"],
      { encoding: "utf8" }).trim());
  }
  return tokens.get(playerId);
}

// The reference server on a free port; resolves once it listens.
// `pictureDelayMs` makes the server a slow picture store. Tokens are checked with the demo key;
// `trustIds` starts it without one, trusting the ids the clients claim.
async function startServer({ speed = 4, botAfter = 3, pictureDelayMs = 0, trustIds = false, extra = [] } = {}) {
  if (pictureDelayMs) extra = ["--picture-delay-ms", String(pictureDelayMs), ...extra];
  if (!trustIds) extra = ["--demo-key", demoKeyFile(), ...extra];
  const child = spawn(process.execPath, [path.join(ROOT, "server", "main.js"), "--port", "0", "--quiet",
    "--speed", String(speed), "--bot-after", String(botAfter), ...extra], { stdio: ["ignore", "pipe", "pipe"] });
  let log = "";
  child.stderr.on("data", (d) => { log += d; });
  const lines = readline.createInterface({ input: child.stdout });
  const port = await withTimeout(new Promise((resolve, reject) => {
    lines.once("line", (line) => {
      const m = /^listening on (\d+)/.exec(line);
      m ? resolve(Number(m[1])) : reject(new Error(`unexpected server output: ${line}`));
    });
    child.once("exit", (code) => reject(new Error(`server exited with ${code}: ${log}`)));
  }), 60000, "server start");
  const url = `http://127.0.0.1:${port}`;
  return {
    port,
    url,
    log: () => log,
    stop() { child.kill("SIGKILL"); },
  };
}

class Client {
  // Starts the client headless with automation on stdio; `handshake` is the host app's answer,
  // given the player's token from the demo key unless it names a "token" of its own.
  // `headless: false` opens the real window (under Xvfb, to look at what a player sees).
  // `command` starts another client program, or the client through a wrapper: its arguments follow.
  // `env` replaces this process's environment for the client.
  constructor({ server, handshake, configDir, extraArgs = [], headless = true, command = [CLIENT], env = process.env }) {
    if (handshake && handshake.playerId && !("token" in handshake)) handshake = { ...handshake, token: tokenFor(handshake.playerId) };
    const args = [...(headless ? ["--headless"] : []), "--automation", "stdio", "--handshake", JSON.stringify(handshake)];
    if (server) args.push("--server", server);
    if (configDir) args.push("--config-dir", configDir);
    this.child = spawn(command[0], [...command.slice(1), ...args, ...extraArgs], { stdio: ["pipe", "pipe", "pipe"], env });
    this.stderr = "";
    this.child.stderr.on("data", (d) => { this.stderr += d; });
    this.nextId = 1;
    this.pending = new Map();
    this.events = [];
    this.nonJson = [];
    this.exit = new Promise((resolve) => this.child.once("exit", (code, signal) => resolve({ code, signal })));
    // A client that has ended (leaving for the host app ends it) has closed its end of the pipe: a
    // request written after that fails with EPIPE, and its answer never comes, which the request's
    // own wait reports.
    this.child.stdin.on("error", () => {});
    readline.createInterface({ input: this.child.stdout }).on("line", (line) => {
      let message;
      try {
        message = JSON.parse(line);
      } catch {
        this.nonJson.push(line);
        return;
      }
      if (message.event) this.events.push(message.event);
      else if (this.pending.has(message.id)) {
        this.pending.get(message.id)(message);
        this.pending.delete(message.id);
      }
    });
  }

  async ready() {
    await this.until(() => this.events.includes("ready"), 20000, "ready");
  }

  // Sends one request and resolves with its reply.
  request(cmd, args = {}, timeout = 20000) {
    const id = this.nextId++;
    const reply = new Promise((resolve) => this.pending.set(id, resolve));
    this.child.stdin.write(JSON.stringify({ id, cmd, ...args }) + "\n");
    return withTimeout(reply, timeout, `${cmd} ${JSON.stringify(args)}`);
  }

  async shown() { return (await this.request("panels")).shown; }
  async get(p) { return (await this.request("get", { path: p })).object; }
  async text(p) { const o = await this.get(p); return o && o.label ? o.label.text : undefined; }
  async click(p) { return this.request("click", { path: p }); }

  // Polls `check` (which may be async) every 100 ms until it holds.
  async until(check, ms = 30000, what = "condition") {
    const end = Date.now() + ms;
    for (;;) {
      if (await check()) return;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}; client log:\n${this.stderr.slice(-2000)}`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  async untilShown(panel, ms = 30000) {
    await this.until(async () => (await this.shown()).includes(panel), ms, `${panel} shown`);
  }

  async quit() {
    try {
      await this.request("quit", {}, 5000);
    } catch {
      // already gone
    }
    return withTimeout(this.exit, 10000, "client exit");
  }
  kill() { this.child.kill("SIGKILL"); }
}

module.exports = { startServer, Client, tempDir, tokenFor, CLIENT, ROOT };

// The path of the first object named `name` below the root `panel` (active or not).
Client.prototype.pathOf = async function pathOf(panel, name) {
  this.paths = this.paths || new Map();
  const key = `${panel}/${name}`;
  if (this.paths.has(key)) return this.paths.get(key);
  const { tree } = await this.request("tree", { path: panel, all: true });
  const queue = Array.isArray(tree) ? [...tree] : [tree];
  while (queue.length) {
    const node = queue.shift();
    if (node.name === name) {
      this.paths.set(key, node.path);
      return node.path;
    }
    queue.push(...(node.children || []));
  }
  throw new Error(`no object named ${name} under ${panel}`);
};
// The label text of the object named `name` under `panel`.
Client.prototype.textOf = async function textOf(panel, name) {
  return this.text(await this.pathOf(panel, name));
};
Client.prototype.activeNamed = async function activeNamed(panel, name) {
  const o = await this.get(await this.pathOf(panel, name));
  return Boolean(o) && o.active && o.activeInHierarchy !== false;
};
