#!/usr/bin/env node
// The baseline of socketio_vs_node: npm socket.io-client doing what the C++ harness does, against
// the same server. Prints one JSON line:
//   {"rttUs":[...],"cpuPerEventUs":x,"spacedCpuPerEventUs":y}
//
//   node node_baseline.js <url> <warm-up trips> <round trips> <burst size> <spaced events>
//                         <spacing ms> <payload text> [spaced]
// With "spaced" last it runs the spaced events alone (for a system-call count of them).
"use strict";
const path = require("path");
const { io } = require(path.join(__dirname, "../../tests/protocol/node_modules/socket.io-client"));

const [url, warmup, trips, burst, spacedCount, spacing, payload, only] = process.argv.slice(2);
const socket = io(url, { transports: ["websocket"], reconnection: false });

function roundTrips(count) {
  return new Promise((resolve) => {
    const samples = [];
    let started = 0n;
    socket.off("echo");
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

// What our handler does: parse the payload and read two fields.
function onTick(text) {
  const data = JSON.parse(text);
  checksum += data.questionId + data.question.length;
}

// CPU per event over `count` events the server sends in one go (`order` "burst"), or one every
// `spacing` ms (`order` "spaced").
function cost(order, count) {
  return new Promise((resolve) => {
    let received = 0;
    let before;
    socket.off("tick");
    socket.off("spacedDone");
    const done = () => {
      const used = process.cpuUsage(before);
      resolve((used.user + used.system) / count);
    };
    socket.on("tick", (text) => {
      onTick(text);
      if (++received === count && order === "burst") done();
    });
    if (order === "spaced") socket.on("spacedDone", done);
    before = process.cpuUsage();
    socket.emit(order, JSON.stringify({ event: "tick", args: [payload], count, intervalMs: Number(spacing) }));
  });
}

socket.on("connect", async () => {
  const result = {};
  if (only !== "spaced") {
    await roundTrips(Number(warmup));  // warm-up: the JIT compiles the path, both sides settle
    result.rttUs = await roundTrips(Number(trips));
    await cost("burst", Math.min(2000, Number(burst)));
    result.cpuPerEventUs = await cost("burst", Number(burst));
  }
  result.spacedCpuPerEventUs = await cost("spaced", Number(spacedCount));
  result.checksum = checksum;
  process.stdout.write(JSON.stringify(result) + "\n");
  socket.close();
  process.exit(0);
});
socket.on("connect_error", (e) => {
  process.stderr.write(`connect_error ${e.message}\n`);
  process.exit(1);
});
