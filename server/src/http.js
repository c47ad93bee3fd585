'use strict';
// The plain HTTP(S) side of the server: the like and profile endpoints, the pictures, a small
// stats document for tests and scripts, and /healthz and /metrics for whoever runs the server.

const fs = require('node:fs');
const path = require('node:path');
const { PICTURES_DIR } = require('./assets');
const { ID_PATTERN } = require('./players');
const { bearerToken } = require('./auth');
const { brief } = require('./wire');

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

/**
 * @param stats  () => the /server_stats document
 * @param health () => { ok, ...details }: /healthz answers 200 when ok, else 503
 */
function createHttpHandler(ctx, { stats, health }) {
  const { log, store, profiles, verify, metrics } = ctx;

  // With a key, a request carries the member's token as "Authorization: Bearer": without a good
  // one it is answered 401 before its body is read. Resolves with the token's player id
  // (undefined when ids are trusted), or null once refused.
  async function signedIn(req, res) {
    if (!verify) return undefined;
    const { sub, refused } = await verify(bearerToken(req.headers.authorization));
    if (!refused) return sub;
    metrics.refused(refused);
    log.warn(`${req.url}: request refused: ${refused}`);
    sendJson(res, 401, { status: 0, message: `not signed in: ${refused}` }, { 'WWW-Authenticate': 'Bearer error="invalid_token"', Connection: 'close' });
    return null;
  }

  // A request about another player's data than the token's is 403.
  function forSomeoneElse(res, sub, playerId) {
    if (sub === undefined || sub === playerId) return false;
    log.warn(`request by ${brief(sub)} about ${brief(playerId)} refused`);
    sendJson(res, 403, { status: 0, message: 'this is another player\'s data' });
    return true;
  }

  async function like(req, res) {
    const sub = await signedIn(req, res);
    if (sub === null) return undefined;
    const { data, error, status } = await readJsonBody(req);
    if (error) return refuse(res, error, status);
    const { playerId, opponentPlayerId, userLike } = data;
    if (!validId(playerId) || !validId(opponentPlayerId) || typeof userLike !== 'boolean') {
      return sendJson(res, 400, { status: 0, message: 'expected "playerId" and "opponentPlayerId" (texts) and "userLike" (true or false)' });
    }
    if (forSomeoneElse(res, sub, playerId)) return undefined;
    // Only between two who have been matched: a like is for a partner, not for anyone.
    if (!await store.hasMet(playerId, opponentPlayerId)) {
      log.warn(`like from ${playerId} for ${opponentPlayerId} refused: they have never been matched`);
      return sendJson(res, 403, { status: 0, message: 'these players have never been matched', userLike: await store.isLiked(playerId, opponentPlayerId) });
    }
    const now = await store.setLike(playerId, opponentPlayerId, userLike);
    log.info(`${playerId} ${now ? 'likes' : 'no longer likes'} ${opponentPlayerId}`);
    return sendJson(res, 200, { status: 1, userLike: now });
  }

  async function profile(req, res) {
    const sub = await signedIn(req, res);
    if (sub === null) return undefined;
    const { data, error, status } = await readJsonBody(req);
    if (error) return refuse(res, error, status);
    if (!validId(data.playerId)) return sendJson(res, 400, { status: 0, message: 'expected "playerId" (a text)' });
    if (forSomeoneElse(res, sub, data.playerId)) return undefined;
    const id = data.playerId;
    if (!profiles.isKnownHere(id) && !await store.knows(id)) return sendJson(res, 404, { status: 0, message: 'unknown player' });
    const [stats, opponents] = await Promise.all([store.player(id), store.history(id)]);
    return sendJson(res, 200, profiles.profileResponse(id, stats, opponents));
  }

  // A store that fails answers 503: the request may be tried again once it is back.
  const answer = (name, fn) => (req, res) => fn(req, res).catch((err) => {
    log.error(`${name}:`, err.message || err);
    if (!res.headersSent) sendJson(res, 503, { status: 0, message: 'the game server cannot reach its data right now; try again later' });
  });
  const likeRoute = answer('like', like);
  const profileRoute = answer('profile', profile);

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
    if (route === 'POST /player_like_profile') return likeRoute(req, res);
    if (route === 'POST /player_profile_data') return profileRoute(req, res);
    if (route === 'GET /server_stats') return sendJson(res, 200, stats());
    if (route === 'GET /healthz') {
      const h = health();
      return sendJson(res, h.ok ? 200 : 503, h);
    }
    if (route === 'GET /metrics') return sendMetrics(res, metrics.register);
    const pic = PICTURE_PATH.exec(url.pathname);
    if (pic && (req.method === 'GET' || req.method === 'HEAD')) return picture(req, res, pic[1]);
    if (url.pathname === '/player_like_profile' || url.pathname === '/player_profile_data') {
      res.setHeader('Allow', 'POST');
      return sendJson(res, 405, { status: 0, message: 'use POST' });
    }
    return sendJson(res, 404, { status: 0, message: 'not found' });
  };
}

function sendMetrics(res, register) {
  register.metrics().then((text) => {
    res.writeHead(200, { 'Content-Type': register.contentType, 'Cache-Control': 'no-store' });
    res.end(text);
  }, (err) => sendJson(res, 500, { status: 0, message: err.message }));
}

module.exports = { createHttpHandler };
