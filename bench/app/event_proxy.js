// A TCP proxy on loopback between the client and the game server that notes when each server
// event passes on its way to the client: the time (CLOCK_MONOTONIC, the clock of the frame probe)
// and the event's name, read from the server's WebSocket frames, which are never masked.
"use strict";
const net = require("node:net");

// Reads server-to-client WebSocket frames from the bytes after the HTTP upgrade's answer.
class FrameReader {
  constructor(onText) {
    this.onText = onText;
    this.buffer = Buffer.alloc(0);
    this.upgraded = false;
  }

  push(chunk) {
    this.buffer = Buffer.concat([this.buffer, chunk]);
    if (!this.upgraded) {
      const end = this.buffer.indexOf("\r\n\r\n");
      if (end < 0) return;
      this.upgraded = true;
      this.buffer = this.buffer.subarray(end + 4);
    }
    for (;;) {
      const b = this.buffer;
      if (b.length < 2) return;
      let length = b[1] & 0x7f;
      let offset = 2;
      if (length === 126) {
        if (b.length < 4) return;
        length = b.readUInt16BE(2);
        offset = 4;
      } else if (length === 127) {
        if (b.length < 10) return;
        length = Number(b.readBigUInt64BE(2));
        offset = 10;
      }
      if (b.length < offset + length) return;
      if ((b[0] & 0x0f) === 1) this.onText(b.subarray(offset, offset + length).toString("utf8"));
      this.buffer = b.subarray(offset + length);
    }
  }
}

class EventProxy {
  constructor(targetPort) {
    this.targetPort = targetPort;
    this.events = [];  // {ns, name, text}: Socket.IO events as they were passed on, whole
    this.server = net.createServer((client) => this._accept(client));
    this.sockets = new Set();
  }

  listen() {
    return new Promise((resolve) => this.server.listen(0, "127.0.0.1", () => {
      this.url = `http://127.0.0.1:${this.server.address().port}`;
      resolve(this);
    }));
  }

  _accept(client) {
    const upstream = net.connect(this.targetPort, "127.0.0.1");
    for (const s of [client, upstream]) {
      s.setNoDelay(true);
      this.sockets.add(s);
    }
    const passed = [];
    const reader = new FrameReader((text) => {
      const m = /^42\["([^"]+)"/.exec(text);
      if (m) passed.push({ name: m[1], text });
    });
    client.on("data", (d) => upstream.write(d));
    upstream.on("data", (d) => {
      reader.push(d);
      client.write(d);
      const ns = process.hrtime.bigint();
      for (const e of passed.splice(0)) this.events.push({ ns, ...e });
    });
    const end = () => {
      client.destroy();
      upstream.destroy();
    };
    for (const s of [client, upstream]) {
      s.on("close", end);
      s.on("error", end);
    }
  }

  close() {
    for (const s of this.sockets) s.destroy();
    return new Promise((resolve) => this.server.close(() => resolve()));
  }
}

async function startEventProxy(targetPort) {
  return new EventProxy(targetPort).listen();
}

module.exports = { startEventProxy };
