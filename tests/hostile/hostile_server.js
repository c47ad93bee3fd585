// A game server that plays by no rules: a socket.io server on loopback whose test sends any frame
// it likes, raw bytes included, to the one client connected to it. Every other HTTP request goes
// to `web` when given (it answers as it likes), else gets a 404, so that the client's picture
// downloads fail at once and it goes on with default pictures.
"use strict";
const http = require("node:http");
const path = require("node:path");

const ROOT = path.resolve(__dirname, "..", "..");
const { Server } = require(path.join(ROOT, "server", "node_modules", "socket.io"));

async function startHostileServer({ web } = {}) {
  const httpServer = http.createServer();
  const io = new Server(httpServer, { maxHttpBufferSize: 1e8, pingInterval: 25000, pingTimeout: 20000 });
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
  await new Promise((resolve) => httpServer.listen(0, "127.0.0.1", resolve));
  const { port } = httpServer.address();
  return {
    url: `http://127.0.0.1:${port}`,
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

// An event frame: `42["name", ...args]` with each argument's JSON as given (a Buffer or a text).
function eventFrame(name, ...argJson) {
  const parts = [Buffer.from(`42[${JSON.stringify(name)}`)];
  for (const a of argJson) parts.push(Buffer.from(","), Buffer.isBuffer(a) ? a : Buffer.from(a));
  parts.push(Buffer.from("]"));
  return Buffer.concat(parts);
}

module.exports = { startHostileServer, sendRaw, eventFrame };
