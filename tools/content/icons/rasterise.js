// Writes the vector icons that the set sources name as SVG files, for rsvg-convert to rasterise.
//   node rasterise.js OUTDIR SETFILE...   one OUTDIR/SOURCE/NAME.svg per `icon SOURCE NAME` line
//   node rasterise.js --find WORD         icon names containing WORD, in every icon set
'use strict';
const fs = require('fs');
const path = require('path');

const SOURCES = ['game-icons', 'fluent-emoji-high-contrast', 'ph', 'tabler', 'healthicons', 'pixelarticons', 'mdi'];
const sets = {};
function iconSet(source) {
  if (!SOURCES.includes(source)) throw new Error(`unknown icon set ${source}`);
  if (!sets[source]) sets[source] = require(`@iconify-json/${source}/icons.json`);
  return sets[source];
}

// The icon's body and view box, following aliases (an alias may flip or rotate its parent).
function lookUp(source, name) {
  const set = iconSet(source);
  let transform = '';
  let icon = set.icons[name];
  let alias = set.aliases && set.aliases[name];
  while (!icon && alias) {
    if (alias.hFlip) transform += ' hflip';
    icon = set.icons[alias.parent];
    alias = !icon && set.aliases[alias.parent];
  }
  if (!icon) throw new Error(`${source} has no icon ${name}`);
  const w = icon.width || set.width || 16, h = icon.height || set.height || 16;
  const left = icon.left || 0, top = icon.top || 0;
  let body = icon.body;
  if (icon.hFlip || transform.includes('hflip')) body = `<g transform="translate(${w} 0) scale(-1 1)">${body}</g>`;
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${left} ${top} ${w} ${h}" width="512" height="512"` +
         ` style="color:#000">${body}</svg>\n`;
}

const args = process.argv.slice(2);
if (args[0] === '--find') {
  for (const source of SOURCES) {
    const set = iconSet(source);
    const names = Object.keys(set.icons).concat(Object.keys(set.aliases || {}));
    for (const n of names.filter((n) => n.includes(args[1])).sort()) console.log(`${source} ${n}`);
  }
  process.exit(0);
}
const [out, ...files] = args;
let wanted = 0;
for (const file of files) {
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    const words = line.trim().split(/\s+/);
    if (words[0] !== 'icon' || words.length < 3) continue;
    const target = path.join(out, words[1], `${words[2]}.svg`);
    fs.mkdirSync(path.dirname(target), { recursive: true });
    const svg = lookUp(words[1], words[2]);
    // Unchanged files keep their time, so their pictures are not rasterised again.
    if (!fs.existsSync(target) || fs.readFileSync(target, 'utf8') !== svg) fs.writeFileSync(target, svg);
    ++wanted;
  }
}
console.log(`${wanted} icons written under ${out}`);
