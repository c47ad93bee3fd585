// A game server that plays by no rules: a socket.io server on loopback whose test sends any frame
// it likes, raw bytes included, to the one client connected to it. Every other HTTP request goes
// to `web` when given (it answers as it likes), else gets a 404, so that the client's picture
// downloads fail at once and it goes on with default pictures.
//
// `open` replaces the Engine.IO open packet after its "0" with a text as given (numbers beyond
// what a double holds included); "SID" in it becomes the connection's id. `port` listens on that
// port instead of a free one.
"use strict";
const http = require("node:http");
const path = require("node:path");

const ROOT = path.resolve(__dirname, "..", "..");
const { Server } = require(path.join(ROOT, "server", "node_modules", "socket.io"));
const { WebSocketServer } = require(path.join(ROOT, "server", "node_modules", "ws"));

// The server never pings on its own within a test's life, so that every pong the client sends
// answers a ping of `roundTrip`.
const PING_INTERVAL_MS = 30 * 60 * 1000;

// A WebSocket server whose first frame on each connection, the open packet, is `open` instead.
function rewritingOpen(open) {
  return class extends WebSocketServer {
    handleUpgrade(req, socket, head, done) {
      super.handleUpgrade(req, socket, head, (ws) => {
        const send = ws.send.bind(ws);
        ws.send = (data, ...rest) => {
          ws.send = send;
          const sid = /"sid":"([^"]*)"/.exec(String(data));
          return send("0" + open.replace("SID", sid ? sid[1] : "SID"), ...rest);
        };
        done(ws);
      });
    }
  };
}

async function startHostileServer({ web, port = 0, open } = {}) {
  const httpServer = http.createServer();
  const io = new Server(httpServer, { maxHttpBufferSize: 1e8, pingInterval: PING_INTERVAL_MS, pingTimeout: 20000,
    ...(open ? { wsEngine: rewritingOpen(open) } : {}) });
  httpServer.on("request", (req, res) => {
    if (req.url.startsWith("/socket.io/")) return;  // socket.io answers these
    if (web) web(req, res);
    else res.writeHead(404).end();
  });
  const sockets = [];
  const waiters = [];
  io.on("connection", (socket) => {
    sockets.push(socket);
    socket.received = [];
    socket.onAny((name, ...args) => socket.received.push({ name, args }));
    waiters.splice(0).forEach((w) => w(socket));
  });
  await new Promise((resolve, reject) => {
    httpServer.once("error", reject);
    httpServer.listen(port, "127.0.0.1", resolve);
  });
  return {
    url: `http://127.0.0.1:${httpServer.address().port}`,
    // Every connection so far, in order.
    sockets,
    // The next connection (or the newest, if one is open and not yet taken).
    connection(ms = 20000) {
      const open = sockets.filter((s) => s.connected && !s.taken);
      if (open.length) return Promise.resolve(Object.assign(open[open.length - 1], { taken: true }));
      return new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error("no client connected")), ms);
        waiters.push((s) => { clearTimeout(timer); s.taken = true; resolve(s); });
      });
    },
    close() { io.close(); httpServer.closeAllConnections(); httpServer.close(); },
  };
}

// Sends one Engine.IO text frame of exactly these bytes on the socket's WebSocket.
function sendRaw(socket, bytes) {
  const ws = socket.conn.transport.socket;
  return new Promise((resolve, reject) => ws.send(bytes, { binary: false }, (e) => (e ? reject(e) : resolve())));
}

// Resolves with the milliseconds until the client answers a ping sent now. The client reads its
// frames in order and handles each event before reading the next, so the pong says that every
// frame sent before the ping has been handled; fails after `ms`.
function roundTrip(socket, ms, what = "the pong") {
  const started = Date.now();
  return new Promise((resolve, reject) => {
    const onPacket = (packet) => {
      if (packet.type !== "pong") return;
      done();
      resolve(Date.now() - started);
    };
    const timer = setTimeout(() => {
      done();
      reject(new Error(`no answer to a ping within ${ms} ms: ${what}`));
    }, ms);
    const done = () => { clearTimeout(timer); socket.conn.off("packet", onPacket); };
    socket.conn.on("packet", onPacket);
    sendRaw(socket, "2").catch((e) => { done(); reject(e); });
  });
}

// An event frame: `42["name", ...args]` with each argument's JSON as given (a Buffer or a text).
function eventFrame(name, ...argJson) {
  const parts = [Buffer.from(`42[${JSON.stringify(name)}`)];
  for (const a of argJson) parts.push(Buffer.from(","), Buffer.isBuffer(a) ? a : Buffer.from(a));
  parts.push(Buffer.from("]"));
  return Buffer.concat(parts);
}

// One event as this system's server sends it: its payload as JSON in a text.
const sendEvent = (socket, name, obj) => sendRaw(socket, eventFrame(name, JSON.stringify(JSON.stringify(obj))));

module.exports = { startHostileServer, sendRaw, sendEvent, roundTrip, eventFrame };
