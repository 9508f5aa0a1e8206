// The page draws with the game's own renderer (WebGL 2): on a phone's screen a large level's
// small boxes take their cheaper form there too, and the pillar is drawn whole.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { mkdirSync } from 'node:fs';
import { ROOT, PHONE, Touch, command, openGame, pixels, press as pressOn, startBrowser, waitState } from './browser.mjs';

const PICTURES = path.join(ROOT, 'build/web/pictures');
mkdirSync(PICTURES, { recursive: true });

describe('small boxes in a phone browser', { timeout: 300000 }, () => {
  let browser;
  let page;
  let touch;
  const problems = [];

  before(async () => {
    browser = await startBrowser();
    page = await openGame(browser.context, browser.origin, problems);
    touch = await Touch.on(page);
  });

  after(async () => {
    if (browser) await browser.close();
  });

  test('level 80 draws most boxes in a cheaper form, the pillar whole', async () => {
    await waitState(page, (s) => s.screens.includes('MainMenu'), 'the main menu');
    await pressOn(page, touch, 'Play');
    await waitState(page, (s) => !s.screens.includes('MainMenu'), 'the main menu to go');
    assert.ok((await command(page, 'play 80')).ok);
    // Its intro flies 270 boxes in: with other browsers at work beside this one that takes a while.
    const s = await waitState(page, (n) => n.level === 80 && n.state === 'OnPlay', 'level 80 to be playable', 180000);
    assert.deepEqual(s.screen, [PHONE.width * PHONE.scale, PHONE.height * PHONE.scale]);
    assert.ok(s.drawn > 200, JSON.stringify({ drawn: s.drawn }));
    assert.ok(s.cheaper * 4 >= s.drawn * 3, JSON.stringify({ drawn: s.drawn, cheaper: s.cheaper }));
    // The boxes are white: the pillar covers a good part of the picture, with no hole in it.
    const shot = await pixels(page, path.join(PICTURES, 'level-80-cheaper-boxes.png'));
    let light = 0;
    for (let i = 0; i < shot.rgba.length; i += 4) if (shot.rgba[i] > 200 && shot.rgba[i + 1] > 200 && shot.rgba[i + 2] > 200) ++light;
    assert.ok(light > shot.width * shot.height / 20, `${light} light pixels`);
    assert.deepEqual(problems, []);
  });
});
