#!/usr/bin/env node
// A hostile game server for the client's robustness tests: a bare Engine.IO / Socket.IO endpoint
// over WebSocket that says whatever a test tells it, frames no real server would send included.
//
//   node hostile_server.js [--port N] [--open JSON]
//
// --open is the text of the Engine.IO open packet after its "0", sent as given (numbers beyond
// what a double holds included); "SID" in it becomes the connection's id. The
// server accepts every namespace connect ("40") with a session id. Standard input takes one JSON
// order a line, sent to every connected client:
//   {"send": "<frame>"}               one text frame as given
//   {"send": "<frame>", "count": n}   the same frame n times in one go
// Standard output: "PORT <n>" once listening, "CONNECTION <k>" for each WebSocket,
// "JOINED <k>" for each namespace connect, "RECEIVED <k> <frame>" for every frame a client sends,
// "CLOSED <k>" when one goes.
"use strict";
const path = require("node:path");
const readline = require("node:readline");
const { WebSocketServer } = require(path.join(__dirname, "..", "..", "server", "node_modules", "ws"));

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

const open = option("--open",
  '{"sid":"SID","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000}');
const server = new WebSocketServer({ host: "127.0.0.1", port: Number(option("--port", "0")), path: "/socket.io/" });
const clients = new Set();
let connections = 0;

function out(line) { process.stdout.write(line + "\n"); }

server.on("connection", (socket) => {
  const k = ++connections;
  clients.add(socket);
  out(`CONNECTION ${k}`);
  socket.send("0" + open.replace("SID", `engine${k}`));
  socket.on("message", (data) => {
    const frame = String(data);
    out(`RECEIVED ${k} ${frame.slice(0, 200)}`);
    if (frame === "40" || frame.startsWith("40{")) {
      socket.send(`40{"sid":"socket${k}"}`);
      out(`JOINED ${k}`);
    }
  });
  socket.on("close", () => {
    clients.delete(socket);
    out(`CLOSED ${k}`);
  });
  socket.on("error", () => {});
});
server.on("listening", () => out(`PORT ${server.address().port}`));

readline.createInterface({ input: process.stdin }).on("line", (line) => {
  if (!line.trim()) return;
  const order = JSON.parse(line);
  for (const socket of clients)
    for (let i = 0; i < (order.count || 1); ++i) socket.send(order.send);
});
process.on("SIGTERM", () => process.exit(0));
