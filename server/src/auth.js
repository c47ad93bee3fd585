'use strict';
// Who a connection or a request is: the host app's backend signs a short-lived JWT for its member
// (`sub` = the player id, `exp` required) and the module sends it along. This file reads the key
// the server checks those tokens with, checks them (with jose), and makes the demo key that ./run
// and the tests mint their tokens with.
//
// Key forms, told apart by their text:
//   a JWKS document   {"keys":[...]}: EdDSA (Ed25519), ES256 (P-256) or RS256 public keys
//   a PEM public key  -----BEGIN PUBLIC KEY-----: Ed25519 -> EdDSA, P-256 -> ES256, RSA -> RS256
//   anything else     an HS256 shared secret: the text itself, trailing line breaks cut, at least
//                     32 bytes (the size of the hash, as RFC 7518 asks)

const crypto = require('node:crypto');
const fs = require('node:fs');
const jose = require('jose');

const MIN_SECRET_BYTES = 32;
// Clocks of the host's backend and of this server differ a little.
const CLOCK_TOLERANCE_SECONDS = 5;
const ASYMMETRIC = ['EdDSA', 'ES256', 'RS256'];

function algorithmOf(keyObject) {
  const type = keyObject.asymmetricKeyType;
  if (type === 'ed25519') return 'EdDSA';
  if (type === 'ec' && keyObject.asymmetricKeyDetails.namedCurve === 'prime256v1') return 'ES256';
  if (type === 'rsa' && keyObject.asymmetricKeyDetails.modulusLength >= 2048) return 'RS256';
  const details = keyObject.asymmetricKeyDetails || {};
  throw new Error(`a ${type} key${details.namedCurve ? ` on ${details.namedCurve}` : ''} is not one of Ed25519, P-256 or RSA of 2048 bits or more`);
}

/**
 * The key that checks tokens, from the text of a key file or variable:
 * { form, algorithms, key } where key is a KeyObject or a jose key set function.
 */
function parseAuthKey(text) {
  const trimmed = String(text).trim();
  if (trimmed.startsWith('{')) {
    let jwks;
    try { jwks = JSON.parse(trimmed); } catch (err) { throw new Error(`not a JWKS document: ${err.message}`); }
    if (!jwks || !Array.isArray(jwks.keys) || jwks.keys.length === 0) throw new Error('a JWKS document needs a non-empty "keys" list');
    if (jwks.keys.some((k) => k && (k.d !== undefined || k.k !== undefined))) throw new Error('the JWKS holds private or secret key material; give the server public keys only');
    return { form: `JWKS with ${jwks.keys.length} key(s)`, algorithms: ASYMMETRIC, key: jose.createLocalJWKSet(jwks) };
  }
  if (trimmed.startsWith('-----BEGIN')) {
    if (/PRIVATE KEY-----/.test(trimmed)) throw new Error('this is a private key; give the server the public key only');
    let keyObject;
    try { keyObject = crypto.createPublicKey(trimmed); } catch (err) { throw new Error(`not a PEM public key: ${err.message}`); }
    const alg = algorithmOf(keyObject);
    return { form: `${alg} public key`, algorithms: [alg], key: keyObject };
  }
  const secret = Buffer.from(String(text).replace(/[\r\n]+$/, ''), 'utf8');
  if (secret.length < MIN_SECRET_BYTES) throw new Error(`an HS256 secret needs at least ${MIN_SECRET_BYTES} bytes, this one has ${secret.length}`);
  return { form: 'HS256 secret', algorithms: ['HS256'], key: crypto.createSecretKey(secret) };
}

/** The key from --auth-key FILE, else from the VELLORA_AUTH_KEY variable, else null. */
function loadAuthKey({ file, env = process.env }) {
  if (file) {
    let text;
    try { text = fs.readFileSync(file, 'utf8'); } catch (err) { throw new Error(`--auth-key ${file}: ${err.message}`); }
    try { return parseAuthKey(text); } catch (err) { throw new Error(`--auth-key ${file}: ${err.message}`); }
  }
  if (env.VELLORA_AUTH_KEY) {
    try { return parseAuthKey(env.VELLORA_AUTH_KEY); } catch (err) { throw new Error(`VELLORA_AUTH_KEY: ${err.message}`); }
  }
  return null;
}

// What a refused token is told, by jose's error codes; anything else is a bad token.
const REASONS = {
  ERR_JWT_EXPIRED: 'the token has expired',
  ERR_JWS_SIGNATURE_VERIFICATION_FAILED: 'the token is not signed with the expected key',
  ERR_JWKS_NO_MATCHING_KEY: 'the token is not signed with any of the expected keys',
  ERR_JOSE_ALG_NOT_ALLOWED: 'the token is signed with an algorithm this server does not accept',
  ERR_JWT_CLAIM_VALIDATION_FAILED: 'the token lacks a claim it needs or has one not valid yet',
};

/**
 * Checks tokens with the key. verify(token) resolves with { sub } for a good token, else with
 * { refused: the reason }. `now` (a function giving a Date) stands in for the clock in tests.
 */
function createVerifier(authKey, { now } = {}) {
  return async function verify(token) {
    if (typeof token !== 'string' || token === '') return { refused: 'no token' };
    try {
      const { payload } = await jose.jwtVerify(token, authKey.key, {
        algorithms: authKey.algorithms,
        requiredClaims: ['sub', 'exp'],
        clockTolerance: CLOCK_TOLERANCE_SECONDS,
        ...(now ? { currentDate: now() } : {}),
      });
      return { sub: payload.sub };
    } catch (err) {
      return { refused: REASONS[err.code] || 'the token is not a valid JWT' };
    }
  };
}

/**
 * The demo key of ./run and the tests: an Ed25519 key pair whose private half is kept in `file`
 * (made there, readable by the owner only, when the file does not exist yet) so that
 * scripts/mint-token can sign tokens with it. Returns the public half as an auth key.
 */
function demoAuthKey(file) {
  let pem;
  try {
    pem = fs.readFileSync(file, 'utf8');
  } catch (err) {
    if (err.code !== 'ENOENT') throw new Error(`--demo-key ${file}: ${err.message}`);
    const { privateKey } = crypto.generateKeyPairSync('ed25519');
    pem = privateKey.export({ type: 'pkcs8', format: 'pem' });
    // wx: two servers started at once on one file must not overwrite each other's key.
    try {
      fs.writeFileSync(file, pem, { mode: 0o600, flag: 'wx' });
    } catch (writeErr) {
      if (writeErr.code !== 'EEXIST') throw new Error(`--demo-key ${file}: ${writeErr.message}`);
      pem = fs.readFileSync(file, 'utf8');
    }
  }
  let publicKey;
  try { publicKey = crypto.createPublicKey(crypto.createPrivateKey(pem)); } catch (err) { throw new Error(`--demo-key ${file}: ${err.message}`); }
  return { form: 'demo EdDSA key', algorithms: [algorithmOf(publicKey)], key: publicKey };
}

/** A token for `sub`, valid `seconds`, signed with the private key in PEM (the demo key file). */
async function mintToken(privatePem, sub, seconds = 3600, { now = Date.now() } = {}) {
  const key = crypto.createPrivateKey(privatePem);
  const alg = algorithmOf(crypto.createPublicKey(key));
  const iat = Math.floor(now / 1000);
  return new jose.SignJWT({}).setProtectedHeader({ alg }).setSubject(sub).setIssuedAt(iat).setExpirationTime(iat + seconds).sign(key);
}

/** The token of an `Authorization: Bearer <token>` header, or '' when there is none. */
function bearerToken(header) {
  const m = /^Bearer +(\S+) *$/i.exec(typeof header === 'string' ? header : '');
  return m ? m[1] : '';
}

module.exports = { parseAuthKey, loadAuthKey, createVerifier, demoAuthKey, mintToken, bearerToken, MIN_SECRET_BYTES };
