#!/usr/bin/env node
// A Socket.IO 4 server on loopback for the client's protocol tests and benchmark, steered by the
// client itself through control events.
//
//   node sio_server.js [--port 0] [--ping-interval ms] [--ping-timeout ms]
//                      [--tls-cert file --tls-key file] [--greet] [--require-token T] [--quiet]
//
// Prints "PORT <n>" once listening, then one line per connection: "CONNECTION <json>" with the
// handshake query exactly as the server parsed it, so tests of the connect query can read it from
// standard output as well as through the "whatQuery" event. With TLS, "TLS servername=<sni>"
// follows every TLS handshake.
//
// Control events (the argument is a text, as this system's client sends it):
//   echo <any args>        -> "echo" with the same arguments
//   emitToClient <json>    -> {"event":name,"args":[...]}: the server emits name with those args
//   whatQuery              -> "handshakeQuery" with the query as JSON text
//   disconnectMe           -> the server disconnects the socket (a Socket.IO disconnect packet)
//   burst <json>           -> {"event":name,"args":[...],"count":n}: n emits in one go
//   spaced <json>          -> {"event":name,"args":[...],"count":n,"intervalMs":t}: n emits, one
//                             every t ms, then "spacedDone"
//   rawFrame <text>        -> the text goes out as one WebSocket frame, bypassing the encoder
//   freeze                 -> the server goes silent on this connection: no more pings, no more
//                             packets, and it stops timing the client out; the TCP stays open
// With --greet each connection is greeted with "welcome" carrying {"sid":...} as text.
// Every namespace connect prints "AUTH <json>": the auth payload as the server parsed it. With
// --require-token a connect whose payload is not {"token": T} is refused with a connect error
// ({"message":"not signed in: bad token","data":{"code":"unauthorized"}}), as a game server does.
// Every event a client sends is also printed as "EVENT <name> <json array of its arguments>",
// unless --quiet: a benchmark's server does nothing it need not.
"use strict";
const fs = require("fs");
const http = require("http");
const https = require("https");
const { Server } = require("socket.io");

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

const certFile = option("--tls-cert", "");
const keyFile = option("--tls-key", "");
const web = certFile
  ? https.createServer({ cert: fs.readFileSync(certFile), key: fs.readFileSync(keyFile) })
  : http.createServer();
// The server name a TLS client asked for (SNI), one line per TLS connection.
web.on("secureConnection", (tls) => process.stdout.write(`TLS servername=${tls.servername || ""}\n`));
const io = new Server(web, {
  pingInterval: Number(option("--ping-interval", "25000")),
  pingTimeout: Number(option("--ping-timeout", "20000")),
});
const greet = process.argv.includes("--greet");
const requiredToken = option("--require-token", null);
const quiet = process.argv.includes("--quiet");

io.use((socket, next) => {
  process.stdout.write(`AUTH ${JSON.stringify(socket.handshake.auth)}\n`);
  if (requiredToken === null || socket.handshake.auth.token === requiredToken) return next();
  const refusal = new Error("not signed in: bad token");
  refusal.data = { code: "unauthorized" };
  return next(refusal);
});

function freeze(conn) {
  clearTimeout(conn.pingIntervalTimer);
  clearTimeout(conn.pingTimeoutTimer);
  conn.pingIntervalTimer = null;
  conn.pingTimeoutTimer = null;
  conn.schedulePing = () => {};
  conn.resetPingTimeout = () => {};
  conn.sendPacket = () => {};
}

io.on("connection", (socket) => {
  const query = { ...socket.handshake.query };
  delete query.EIO;
  delete query.transport;
  process.stdout.write(`CONNECTION ${JSON.stringify(query)}\n`);
  if (greet) socket.emit("welcome", JSON.stringify({ sid: socket.id }));

  if (!quiet) socket.onAny((name, ...args) => process.stdout.write(`EVENT ${name} ${JSON.stringify(args)}\n`));
  socket.on("echo", (...args) => socket.emit("echo", ...args));
  socket.on("emitToClient", (text) => {
    let order;
    try {
      order = JSON.parse(text);
    } catch {
      return;
    }
    socket.emit(order.event, ...(order.args || []));
  });
  socket.on("burst", (text) => {
    const order = JSON.parse(text);
    for (let i = 0; i < order.count; ++i) socket.emit(order.event, ...(order.args || []));
  });
  socket.on("spaced", (text) => {
    const order = JSON.parse(text);
    let sent = 0;
    const next = () => {
      if (sent++ === order.count) return socket.emit("spacedDone");
      socket.emit(order.event, ...(order.args || []));
      setTimeout(next, order.intervalMs);
    };
    next();
  });
  socket.on("whatQuery", () => socket.emit("handshakeQuery", JSON.stringify(query)));
  socket.on("disconnectMe", () => socket.disconnect());
  socket.on("freeze", () => freeze(socket.conn));
  socket.on("rawFrame", (text) => socket.conn.transport.socket.send(String(text)));
});

web.listen(Number(option("--port", "0")), "127.0.0.1", () => {
  process.stdout.write(`PORT ${web.address().port}\n`);
});
process.on("SIGTERM", () => process.exit(0));
