'use strict';
// Renders the pictures the server serves (emoji of the questions, profile portraits) from
// Noto Color Emoji with pango-view, into generated/pictures/. Only missing files are rendered,
// so calling it again costs nothing. Needs Debian's pango1.0-tools and fonts-noto-color-emoji.

const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { loadContent } = require('./content');
const { pictureList } = require('./assets');

function pngSize(file) {
  const b = fs.readFileSync(file);
  return { width: b.readUInt32BE(16), height: b.readUInt32BE(20) };
}

function render(item) {
  fs.mkdirSync(path.dirname(item.file), { recursive: true });
  // A name of this process's own: servers started side by side may render the same picture, and
  // each renames its finished file into place.
  const tmp = `${item.file}.${process.pid}.tmp.png`;
  const base = Math.round(item.size / 4);
  const run = (margin) => execFileSync('pango-view', [
    '-q', '--pixels', `--font=Noto Color Emoji ${item.size}`, `--background=${item.background}`,
    `--margin=${margin}`, '--align=center', '-t', item.text, '-o', tmp,
  ], { stdio: ['ignore', 'ignore', 'pipe'] });
  // pango-view sizes the picture to the text; measure it, then render again with margins
  // that make it square (the three-value form: top, left and right, bottom).
  run('0');
  const { width, height } = pngSize(tmp);
  const side = Math.max(width, height) + 2 * base;
  const top = Math.floor((side - height) / 2);
  run(`${top} ${Math.round((side - width) / 2)} ${side - height - top}`);
  fs.renameSync(tmp, item.file);
}

/** Renders what is missing; returns the number of pictures rendered. Throws when it cannot. */
function buildAssets() {
  const missing = pictureList(loadContent()).filter((item) => !fs.existsSync(item.file));
  if (missing.length === 0) return 0;
  try {
    execFileSync('pango-view', ['--version'], { stdio: 'ignore' });
  } catch {
    throw new Error('pango-view not found; install pango1.0-tools and fonts-noto-color-emoji');
  }
  for (const item of missing) render(item);
  return missing.length;
}

module.exports = { buildAssets };
