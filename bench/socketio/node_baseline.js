#!/usr/bin/env node
// The baseline of socketio_vs_node: npm socket.io-client doing what the C++ harness does, against
// the same server. Prints one JSON line: {"rttUs":[...],"cpuPerEventUs":x}.
//
//   node node_baseline.js <url> <round trips> <burst size> <payload text>
"use strict";
const path = require("path");
const { io } = require(path.join(__dirname, "../../tests/protocol/node_modules/socket.io-client"));

const [url, trips, burst, payload] = process.argv.slice(2);
const socket = io(url, { transports: ["websocket"], reconnection: false });

function roundTrips(count) {
  return new Promise((resolve) => {
    const samples = [];
    let started = 0n;
    socket.on("echo", () => {
      samples.push(Number(process.hrtime.bigint() - started) / 1000);
      if (samples.length === count) return resolve(samples);
      started = process.hrtime.bigint();
      socket.emit("echo", payload);
    });
    started = process.hrtime.bigint();
    socket.emit("echo", payload);
  });
}

let checksum = 0;

function burstCost(count) {
  return new Promise((resolve) => {
    let received = 0;
    let before;
    socket.off("tick");
    socket.on("tick", (text) => {
      // What our handler does: parse the payload and read two fields.
      const data = JSON.parse(text);
      checksum += data.questionId + data.question.length;
      if (++received < count) return;
      const used = process.cpuUsage(before);
      resolve((used.user + used.system) / count);
    });
    before = process.cpuUsage();
    socket.emit("burst", JSON.stringify({ event: "tick", args: [payload], count }));
  });
}

socket.on("connect", async () => {
  const rttUs = await roundTrips(Number(trips));
  await burstCost(Math.min(2000, Number(burst)));  // warm-up: let the JIT compile the path
  const cpuPerEventUs = await burstCost(Number(burst));
  process.stdout.write(JSON.stringify({ rttUs, cpuPerEventUs, checksum }) + "\n");
  socket.close();
  process.exit(0);
});
socket.on("connect_error", (e) => {
  process.stderr.write(`connect_error ${e.message}\n`);
  process.exit(1);
});
