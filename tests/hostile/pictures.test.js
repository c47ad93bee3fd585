// Profile pictures from a web server that plays by no rules: whatever it does, the client is done
// with the download within its time limit (it has closed the connection), shows the default
// picture, and the screen moves on.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert");
const zlib = require("node:zlib");
const { sendEvent: send } = require("./hostile_server");
const { withClient } = require("./session");

const ME = "u1001";
// The client gives up on a picture after this long (GameManager's picture time-out, 10 s).
const PICTURE_LIMIT_MS = 10000;
// What the client needs beyond it to show the next screen and answer (more under the sanitizers).
const SLACK_MS = 3000;

// PNG's CRC-32 (ISO 3309); Node 18 has no zlib.crc32.
const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(kind, data) {
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([Buffer.from(kind), data])));
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  return Buffer.concat([length, Buffer.from(kind), data, crc]);
}
function png(width, height, bitDepth, colorType, idat) {
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr.writeUInt8(bitDepth, 8);
  ihdr.writeUInt8(colorType, 9);
  return Buffer.concat([Buffer.from("89504e470d0a1a0a", "hex"), chunk("IHDR", ihdr), chunk("IDAT", idat), chunk("IEND", Buffer.alloc(0))]);
}
// 30,000 x 30,000 pixels of one bit each: a few hundred kilobytes that would decode to gigabytes.
let bomb;
function pictureBomb() {
  if (!bomb) {
    const row = 1 + 30000 / 8;
    bomb = png(30000, 30000, 1, 0, zlib.deflateSync(Buffer.alloc(row * 30000), { level: 9 }));
  }
  return bomb;
}

// How the web server answers a request for each picture.
const CASES = {
  "404": (req, res) => res.writeHead(404, { "Content-Type": "text/plain" }).end("no such picture"),
  "never-finishes": (req, res) => {
    // The headers and the start of a picture, then nothing more, ever.
    res.writeHead(200, { "Content-Type": "image/png", "Content-Length": "100000" });
    res.write(Buffer.from("89504e470d0a1a0a", "hex"));
  },
  "hundred-megabytes": (req, res) => {
    res.writeHead(200, { "Content-Type": "image/png", "Content-Length": String(100 << 20) });
    const block = Buffer.alloc(1 << 16, 0x41);
    let sent = 0;
    const pump = () => {
      while (sent < 100 << 20 && !res.destroyed) {
        sent += block.length;
        if (!res.write(block)) { res.once("drain", pump); return; }
      }
      res.end();
    };
    pump();
  },
  "thirty-thousand-square": (req, res) => res.writeHead(200, { "Content-Type": "image/png" }).end(pictureBomb()),
  "not-an-image": (req, res) => res.writeHead(200, { "Content-Type": "image/png" }).end("<html>this is no picture</html>"),
  "damaged-png": (req, res) => res.writeHead(200, { "Content-Type": "image/png" }).end(png(64, 64, 8, 6, Buffer.from("not deflate data at all"))),
  "redirect-loop": (req, res) => res.writeHead(302, { Location: req.url }).end(),
};

const user = (photo) => ({ user: [{
  user_id: ME, profile_photo: photo, gender: "Male", interest: "Female", user_status: "active",
  player_name_en: "Ravi Kumar", player_name_hi: "रवि कुमार", age: 27, city_name_en: "Pune", city_name_hi: "पुणे",
  language: "English", total_played_game: 3, total_win_game: 1 }] });
const partner = (photo) => ({ status: true, playerData: {
  playerId: "u1004", playerName: "Asha Rao", playerNameHindi: "आशा राव", playerGender: "Female",
  playerOppositionGender: "Male", profile_pic: photo, age: 24, city_name: "Pune", city_name_hindi: "पुणे",
  language: "English", total_played_game: 5, total_win_game: 2, userLike: false, ex_partner: false } });

// Every texture shown below `node`: names of the raw images that are active.
function textures(node, out = []) {
  if (!node) return out;
  if (Array.isArray(node)) return node.reduce((o, n) => textures(n, o), out);
  if (node.rawImage && node.rawImage.texture && node.activeInHierarchy !== false) out.push(node.rawImage.texture.name);
  for (const c of node.children || []) textures(c, out);
  return out;
}

// The own card is up: the loading cover is gone and the own name is on the pairing screen (the
// pairing screen lies under the cover from the start, so being shown says nothing by itself).
async function ownCardShown(client, ms) {
  await client.until(async () => {
    const shown = await client.shown();
    return shown.includes("PairMatchingPanel") && !shown.includes("LoadingPanel")
      && (await client.textOf("PairMatchingPanel", "playerProfileNameTxt")) === "Ravi";
  }, ms, "the own card on the pairing screen");
}

// Routes /pictures/<case>.png (and anything a redirect makes of it) to its case.
const router = (requests) => (req, res) => {
  const entry = { url: req.url, closedAt: 0 };
  requests.push(entry);
  res.on("close", () => { entry.closedAt = Date.now(); });
  const m = /^\/pictures\/(own|partner)-([a-z0-9-]+)\.png/.exec(req.url);
  if (m && CASES[m[2]]) CASES[m[2]](req, res);
  else res.writeHead(404).end();
};

for (const name of Object.keys(CASES)) {
  test(`own picture: ${name} ends in time with the default picture`, { timeout: 120000 }, async () => {
    const requests = [];
    await withClient(name, { server: { web: router(requests) } }, async (client, socket) => {
      const started = Date.now();
      await send(socket, "userConnect", user(`own-${name}.png`));
      // The pairing screen opens at once with the default picture, the real one to follow.
      await ownCardShown(client, SLACK_MS);
      const mine = () => requests.filter((r) => r.url.includes(`own-${name}`));
      await client.until(() => mine().length > 0 && mine().every((r) => r.closedAt), PICTURE_LIMIT_MS + SLACK_MS,
        `${name}: the download given up`).catch(() => assert.fail(`${name}: still downloading after ${Date.now() - started} ms`));
      const done = Math.max(...mine().map((r) => r.closedAt)) - started;
      assert.ok(done <= PICTURE_LIMIT_MS + SLACK_MS, `${name}: done after ${done} ms`);
      if (name === "never-finishes") assert.ok(done >= PICTURE_LIMIT_MS - 1000, `${name}: given up after ${done} ms only`);
      if (name === "redirect-loop") assert.ok(mine().length <= 10, `${name}: ${mine().length} requests`);
      await client.request("wait", { seconds: 0.5 });
      const shown = textures((await client.request("tree", { path: "PairMatchingPanel" })).tree);
      assert.ok(shown.includes("default-male"), `${name}: textures shown: ${JSON.stringify(shown)}`);
      assert.ok(!shown.some((t) => t.includes(`own-${name}`)), `${name}: the bad picture is shown`);
      // The loop was never held up by the download: the client answers at once.
      const t0 = Date.now();
      await client.request("panels");
      assert.ok(Date.now() - t0 < 2000, `${name}: ${Date.now() - t0} ms to answer`);
    });
  });
}

test("partner picture that never finishes: the partner is shown in time with the default picture", { timeout: 120000 }, async () => {
  const requests = [];
  await withClient("partner", { server: { web: router(requests) } }, async (client, socket) => {
    await send(socket, "userConnect", user("own-404.png"));
    await ownCardShown(client, PICTURE_LIMIT_MS + SLACK_MS);
    const started = Date.now();
    await send(socket, "playerFoundAction", partner("partner-never-finishes.png"));
    await client.until(async () => textures((await client.request("tree", { path: "PairMatchingPanel" })).tree).includes("default-female"),
      PICTURE_LIMIT_MS + SLACK_MS, "the partner's default picture");
    const waited = Date.now() - started;
    assert.ok(waited >= PICTURE_LIMIT_MS - 1000, `the partner's picture was given up after ${waited} ms only`);
    assert.ok(waited <= PICTURE_LIMIT_MS + SLACK_MS, `${waited} ms`);
    const theirs = requests.filter((r) => r.url.includes("partner-never-finishes"));
    await client.until(() => theirs.length > 0 && theirs.every((r) => r.closedAt), SLACK_MS, "the partner's download given up");
  });
});
