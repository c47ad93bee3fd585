// A TCP proxy on loopback between the client and the game server, so that a test can break the
// connection the way networks do: drop it without a close frame, or go silent and keep it open.
"use strict";
const net = require("node:net");

// An Engine.IO ping as the server frames it: an unmasked WebSocket text frame holding "2".
const PING_FRAME = Buffer.from([0x81, 0x01, 0x32]);

class FaultProxy {
  constructor(targetPort) {
    this.targetPort = targetPort;
    this.silent = false;
    this.pairs = new Set();
    this.opened = 0;           // Socket.IO connections the client opened (HTTP requests not counted)
    this.closedByClient = [];  // Socket.IO connections the client closed: when, and its last bytes in
    this.server = net.createServer((client) => this._accept(client));
  }

  listen() {
    return new Promise((resolve) => this.server.listen(0, "127.0.0.1", () => {
      this.port = this.server.address().port;
      this.url = `http://127.0.0.1:${this.port}`;
      resolve(this);
    }));
  }

  _accept(client) {
    const upstream = net.connect(this.targetPort, "127.0.0.1");
    const pair = { client, upstream, lastFromServer: Date.now(), lastPing: 0, closedAt: null, socketIo: null };
    this.pairs.add(pair);
    client.on("data", (d) => {
      if (pair.socketIo === null) {
        pair.socketIo = d.subarray(0, 16).toString("latin1").startsWith("GET /socket.io/");
        if (pair.socketIo) this.opened += 1;
      }
      if (!this.silent) upstream.write(d);
    });
    upstream.on("data", (d) => {
      if (this.silent) return;
      pair.lastFromServer = Date.now();
      if (d.includes(PING_FRAME)) pair.lastPing = pair.lastFromServer;
      client.write(d);
    });
    const end = (byClient) => {
      if (pair.closedAt) return;
      pair.closedAt = Date.now();
      if (byClient && pair.socketIo) this.closedByClient.push({ at: pair.closedAt, lastFromServer: pair.lastFromServer });
      this.pairs.delete(pair);
      client.destroy();
      upstream.destroy();
    };
    client.on("close", () => end(true));
    client.on("error", () => end(true));
    upstream.on("close", () => end(false));
    upstream.on("error", () => end(false));
  }

  // Every open connection ends with a reset: no WebSocket close frame, no FIN, on either side.
  drop() {
    for (const pair of [...this.pairs]) {
      pair.closedAt = Date.now();
      this.pairs.delete(pair);
      pair.client.resetAndDestroy();
      pair.upstream.resetAndDestroy();
    }
  }

  // Nothing passes either way while silent; the connections stay open.
  setSilent(silent) { this.silent = silent; }

  close() {
    this.drop();
    return new Promise((resolve) => this.server.close(() => resolve()));
  }
}

async function startProxy(targetPort) {
  return new FaultProxy(targetPort).listen();
}

module.exports = { startProxy };
