'use strict';
// The pictures the server hands out, all generated from the content by scripts/build-assets:
// the emoji of the questions and a portrait for every demo and generated profile.

const path = require('node:path');
const { emojiFileName } = require('./content');

const PICTURES_DIR = path.join(__dirname, '..', 'generated', 'pictures');

/** Picture path (relative to the picture base URL) of a profile's portrait. */
function profilePicturePath(id) { return `profiles/${id}.png`; }
function guestPicturePath(gender, n) { return `profiles/guest-${gender.toLowerCase()}-${n}.png`; }
function emojiPicturePath(emoji) { return `emoji/${emojiFileName(emoji)}`; }

/** Every picture with what to render into it. */
function pictureList(content) {
  const list = [];
  const seen = new Set();
  const add = (rel, text, size, background) => {
    if (seen.has(rel)) return;
    seen.add(rel);
    list.push({ rel, file: path.join(PICTURES_DIR, rel), text, size, background });
  };
  for (const p of content.players) add(profilePicturePath(p.id), p.avatar.emoji, 160, p.avatar.background);
  for (const gender of ['Female', 'Male']) {
    content.generatedProfiles.avatars[gender].forEach(([emoji, bg], i) => add(guestPicturePath(gender, i + 1), emoji, 160, bg));
  }
  for (const q of content.emoji) for (const e of q.images) add(emojiPicturePath(e), e, 96, 'transparent');
  return list;
}

module.exports = { PICTURES_DIR, pictureList, profilePicturePath, guestPicturePath, emojiPicturePath };
