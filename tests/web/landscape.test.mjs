// The web build on a phone held sideways: the main menu is laid out for the wide screen and its
// PLAY takes a finger; the level's pillar fits the room the display and the banner leave; turned
// upright again in the middle of the level, the pause button takes a finger.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { mkdirSync } from 'node:fs';
import { ROOT, PHONE, Touch, command, openGame, pixels, press, startBrowser, waitState } from './browser.mjs';

const PICTURES = path.join(ROOT, 'build/web/pictures');
mkdirSync(PICTURES, { recursive: true });
// Fewer device pixels than the upright tests: this one looks at layout, not sharpness.
const SCALE = 2;

describe('the game on a phone held sideways', { timeout: 300000 }, () => {
  let browser;
  let page;
  let touch;
  const problems = [];

  before(async () => {
    browser = await startBrowser(undefined, { scale: SCALE });
    const first = browser.context.pages()[0] || await browser.context.newPage();
    await first.setViewportSize({ width: PHONE.height, height: PHONE.width });
    page = await openGame(browser.context, browser.origin, problems);
    touch = await Touch.on(page);
  });

  after(async () => {
    if (browser) await browser.close();
  });

  test('PLAY is pressed by touch, the pillar fits beside the display, and turned upright the level goes on', async () => {
    const wide = [PHONE.height * SCALE, PHONE.width * SCALE];
    await waitState(page, (s) => s.screens.includes('MainMenu') && s.screen[0] === wide[0] && s.screen[1] === wide[1],
      'the main menu on the wide screen');
    await pixels(page, path.join(PICTURES, 'main-menu-sideways.png'));
    await press(page, touch, 'Play');
    let s = await waitState(page, (n) => !n.screens.includes('MainMenu') && n.state === 'OnPlay', 'level 1 after PLAY');
    const [left, top, right, bottom] = s.playArea;
    assert.ok(left >= 0 && top >= 0 && right <= wide[0] && bottom <= wide[1], `play area ${s.playArea}`);
    // Every box is drawn inside the room left for the pillar.
    const [w, h, d] = s.size;
    for (let cell = 0; cell < s.cells.length; ++cell) {
      if (s.cells[cell] === '0') continue;
      const z = cell % d, x = Math.floor(cell / d) % w, y = Math.floor(cell / (d * w));
      const point = await command(page, `point ${x} ${y} ${z}`);
      assert.ok(point.ok, JSON.stringify(point));
      assert.ok(point.x > left && point.x < right && point.y > top && point.y < bottom,
        `the box at ${x} ${y} ${z} is drawn at ${point.x}, ${point.y}, outside ${s.playArea}`);
    }
    await pixels(page, path.join(PICTURES, 'level-1-sideways.png'));

    await page.setViewportSize({ width: PHONE.width, height: PHONE.height });
    s = await waitState(page, (n) => n.screen[0] === PHONE.width * SCALE && n.playArea[2] <= PHONE.width * SCALE,
      'the upright screen and the pillar fitted to it');
    await press(page, touch, 'PauseButton');
    await waitState(page, (n) => n.state === 'Paused', 'the level paused by touch');
    assert.deepEqual(problems, []);
  });
});
