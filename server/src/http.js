'use strict';
// The plain HTTP(S) side of the server: the like and profile endpoints, the pictures, and a
// small stats document for tests and scripts.

const fs = require('node:fs');
const path = require('node:path');
const { PICTURES_DIR } = require('./assets');
const { ID_PATTERN } = require('./players');

const MAX_BODY = 16 * 1024;
const PICTURE_PATH = /^\/pictures\/((?:[a-z0-9][a-z0-9-]*\/)*[a-z0-9][a-z0-9-]*\.png)$/;

function sendJson(res, status, body, headers = {}) {
  const text = JSON.stringify(body);
  res.writeHead(status, { 'Content-Type': 'application/json; charset=utf-8', 'Content-Length': Buffer.byteLength(text), 'Cache-Control': 'no-store', ...headers });
  res.end(text);
}

// What is read on past MAX_BODY before hanging up: enough for the 413 to reach a client that is
// still sending, too little to let anyone keep the server reading for ever.
const DRAIN_AFTER_LIMIT = 1024 * 1024;

function readJsonBody(req) {
  return new Promise((resolve) => {
    let size = 0;
    let tooLarge = false;
    const chunks = [];
    req.on('data', (chunk) => {
      size += chunk.length;
      if (size <= MAX_BODY) { chunks.push(chunk); return; }
      if (!tooLarge) {
        tooLarge = true;
        resolve({ error: 'body too large', status: 413 });
      }
      if (size > MAX_BODY + DRAIN_AFTER_LIMIT) req.destroy();
    });
    req.on('end', () => {
      if (tooLarge) return;
      try {
        const data = JSON.parse(Buffer.concat(chunks).toString('utf8'));
        if (data === null || typeof data !== 'object' || Array.isArray(data)) resolve({ error: 'body is not a JSON object' });
        else resolve({ data });
      } catch {
        resolve({ error: 'body is not JSON' });
      }
    });
    req.on('error', () => resolve({ error: 'request failed' }));
  });
}

// The answer to a request that could not be read; after a body too large the connection ends.
function refuse(res, error, status) {
  sendJson(res, status || 400, { status: 0, message: error }, status === 413 ? { Connection: 'close' } : {});
}

const validId = (v) => typeof v === 'string' && ID_PATTERN.test(v);

function createHttpHandler(ctx, stats) {
  const { log, store, profiles } = ctx;

  async function like(req, res) {
    const { data, error, status } = await readJsonBody(req);
    if (error) return refuse(res, error, status);
    const { playerId, opponentPlayerId, userLike } = data;
    if (!validId(playerId) || !validId(opponentPlayerId) || typeof userLike !== 'boolean') {
      return sendJson(res, 400, { status: 0, message: 'expected "playerId" and "opponentPlayerId" (texts) and "userLike" (true or false)' });
    }
    // Without tokens anyone could like on anyone's behalf; at least the two must have been matched.
    if (!store.hasMet(playerId, opponentPlayerId)) {
      log.warn(`like from ${playerId} for ${opponentPlayerId} refused: they have never been matched`);
      return sendJson(res, 403, { status: 0, message: 'these players have never been matched', userLike: store.isLiked(playerId, opponentPlayerId) });
    }
    const now = store.setLike(playerId, opponentPlayerId, userLike);
    log.info(`${playerId} ${now ? 'likes' : 'no longer likes'} ${opponentPlayerId}`);
    return sendJson(res, 200, { status: 1, userLike: now });
  }

  async function profile(req, res) {
    const { data, error, status } = await readJsonBody(req);
    if (error) return refuse(res, error, status);
    if (!validId(data.playerId)) return sendJson(res, 400, { status: 0, message: 'expected "playerId" (a text)' });
    if (!profiles.isKnown(data.playerId)) return sendJson(res, 404, { status: 0, message: 'unknown player' });
    return sendJson(res, 200, profiles.profileResponse(data.playerId));
  }

  function picture(req, res, rel) {
    if (ctx.pictureDelayMs) {
      const timer = setTimeout(() => servePicture(req, res, rel), ctx.pictureDelayMs);
      res.once('close', () => clearTimeout(timer)); // the client gave up waiting
      return;
    }
    servePicture(req, res, rel);
  }

  function servePicture(req, res, rel) {
    const file = path.join(PICTURES_DIR, rel);
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) return sendJson(res, 404, { status: 0, message: 'no such picture' });
      res.writeHead(200, { 'Content-Type': 'image/png', 'Content-Length': st.size, 'Cache-Control': 'public, max-age=3600' });
      if (req.method === 'HEAD') return res.end();
      return fs.createReadStream(file).pipe(res);
    });
  }

  return function handle(req, res) {
    const url = new URL(req.url, 'http://localhost');
    const route = `${req.method} ${url.pathname}`;
    if (route === 'POST /player_like_profile') return like(req, res).catch((err) => { log.error('like:', err); sendJson(res, 500, { status: 0 }); });
    if (route === 'POST /player_profile_data') return profile(req, res).catch((err) => { log.error('profile:', err); sendJson(res, 500, { status: 0 }); });
    if (route === 'GET /server_stats') return sendJson(res, 200, stats());
    const pic = PICTURE_PATH.exec(url.pathname);
    if (pic && (req.method === 'GET' || req.method === 'HEAD')) return picture(req, res, pic[1]);
    if (url.pathname === '/player_like_profile' || url.pathname === '/player_profile_data') {
      res.setHeader('Allow', 'POST');
      return sendJson(res, 405, { status: 0, message: 'use POST' });
    }
    return sendJson(res, 404, { status: 0, message: 'not found' });
  };
}

module.exports = { createHttpHandler };
