'use strict';
// The authored content: demo players, bot personas, Yes-or-No and emoji questions. Loaded once
// and checked, so that a mistake in a JSON file stops the server at start-up, not mid-game.

const fs = require('node:fs');
const path = require('node:path');
const { LANGUAGE_HINDI, LANGUAGE_ENGLISH } = require('./wire');

const CONTENT_DIR = path.join(__dirname, 'content');
// The chat's phrases and stickers are the module's: the client compiles in the same file, so that
// a sticker's index means the same picture on both sides.
const CHAT_CONTENT_FILE = path.join(__dirname, '..', '..', 'assets', 'chat', 'chat_content.json');

function readJson(name) {
  return JSON.parse(fs.readFileSync(path.join(CONTENT_DIR, name), 'utf8'));
}

/** File name of an emoji picture: its code points in hex, without variation selectors. */
function emojiFileName(emoji) {
  const cps = [...emoji].map((c) => c.codePointAt(0)).filter((cp) => cp !== 0xfe0f);
  return `${cps.map((cp) => cp.toString(16)).join('-')}.png`;
}

// One to three words in capitals, one blank between two. A word's letters are any script's
// letters and digits (with their accents); an apostrophe or a hyphen may stand among them, which
// the module keeps in place while the player places the letters.
const WORD = "(?=[^ ]*[\\p{L}\\p{N}])[\\p{L}\\p{M}\\p{N}'’\\-]+";
const ANSWER_PATTERN = new RegExp(`^${WORD}( ${WORD}){0,2}$`, 'u');
// The longest answer, in characters as a reader counts them (an accent is not one), blanks
// included, that the module's two rows of letter boxes show; it refuses a longer one as unplayable.
const ANSWER_MAX_LENGTH = 32;
// Pictures of one question at most: the module lays out up to eight in its row.
const MAX_PICTURES = 5;
const answerLength = (answer) => [...answer].filter((c) => !/\p{M}/u.test(c)).length;
const isPlayableAnswer = (answer) => typeof answer === 'string' && ANSWER_PATTERN.test(answer) &&
  answer === answer.toUpperCase() && answer === answer.normalize('NFC') &&
  answerLength(answer) <= ANSWER_MAX_LENGTH;

function check(condition, message) {
  if (!condition) throw new Error(`content: ${message}`);
}

function validate(content) {
  const ids = new Set();
  for (const p of content.players) {
    check(typeof p.id === 'string' && p.id && !ids.has(p.id), `player id ${p.id} missing or repeated`);
    ids.add(p.id);
    check(['Male', 'Female'].includes(p.gender) && ['Male', 'Female'].includes(p.interest), `player ${p.id} gender`);
    check([LANGUAGE_ENGLISH, LANGUAGE_HINDI].includes(p.language), `player ${p.id} language`);
    check(Number.isInteger(p.age), `player ${p.id} age`);
    for (const k of ['nameEnglish', 'nameHindi', 'cityEnglish', 'cityHindi']) check(typeof p[k] === 'string' && p[k], `player ${p.id} ${k}`);
  }
  for (const b of content.bots) {
    check(/^bot-/.test(b.id) && typeof b.name === 'string' && ['Male', 'Female'].includes(b.gender), `bot ${b.id}`);
  }
  check(new Set(content.bots.map((b) => b.gender)).size === 2, 'bots of both genders');
  const qids = new Set();
  for (const q of content.yesOrNo) {
    check(Number.isInteger(q.id) && !qids.has(q.id), `yes-or-no question id ${q.id}`);
    qids.add(q.id);
    check(['Yes', 'No'].includes(q.EnglishAnswer), `question ${q.id} English answer`);
    check(['हाँ', 'नहीं'].includes(q.HindiAnswer), `question ${q.id} Hindi answer`);
    check((q.EnglishAnswer === 'Yes') === (q.HindiAnswer === 'हाँ'), `question ${q.id} answers disagree`);
    for (const k of ['questionEnglish', 'commentsEnglish', 'questionHindi', 'commentsHindi']) check(typeof q[k] === 'string' && q[k], `question ${q.id} ${k}`);
  }
  for (const q of content.emoji) {
    check(Number.isInteger(q.id) && !qids.has(q.id), `emoji question id ${q.id}`);
    qids.add(q.id);
    check(Array.isArray(q.images) && q.images.length >= 1 && q.images.length <= MAX_PICTURES, `emoji question ${q.id} images`);
    check(isPlayableAnswer(q.answerEnglish) && isPlayableAnswer(q.answerHindi), `emoji question ${q.id} answers`);
  }
  const { phrases, stickers } = content.chat;
  check(Array.isArray(phrases) && phrases.length >= 8, 'at least 8 chat phrases');
  for (const p of phrases) check(typeof p.en === 'string' && p.en && typeof p.hi === 'string' && p.hi, `chat phrase ${JSON.stringify(p)}`);
  check(Array.isArray(stickers) && stickers.length >= 12, 'at least 12 stickers');
  check(new Set(stickers.map((s) => s.name)).size === stickers.length, 'sticker names repeated');
  for (const s of stickers) check(typeof s.name === 'string' && s.name && typeof s.emoji === 'string' && s.emoji, `sticker ${JSON.stringify(s)}`);
  return content;
}

function loadContent() {
  return validate({
    players: readJson('players.json'),
    bots: readJson('bots.json'),
    generatedProfiles: readJson('generated_profiles.json'),
    yesOrNo: readJson('yes_or_no.json'),
    emoji: readJson('emoji.json'),
    chat: JSON.parse(fs.readFileSync(CHAT_CONTENT_FILE, 'utf8')),
  });
}

module.exports = { loadContent, emojiFileName, validate, isPlayableAnswer };
