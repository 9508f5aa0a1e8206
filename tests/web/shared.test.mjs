// Levels beyond the list in the browser: a level opened from a link (`#level=` in the address)
// is played to its win by touch and left for the main menu with the
// player's progress as it was; a link that is no level opens the main menu saying why; and the
// daily level of a day is the very level the other platforms make for it.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { mkdirSync } from 'node:fs';
import { ROOT, Touch, command, frames, openGame, pixels, press as pressOn, reload, startBrowser, state, waitState } from './browser.mjs';

const PICTURES = path.join(ROOT, 'build/web/pictures');
mkdirSync(PICTURES, { recursive: true });

// `pillar-levels link "1|3|2|336336"`: two rows of three free boxes, Forward, Forward, Right.
const LINK = 'LAQMCM2M2';
// The daily level of 2030-01-01 for a player of the easy band, as tests/levels/DailyLevelTest.cpp holds it.
const DAILY_2030_01_01 = { size: [4, 4, 2], cells: '64416541543464003451000016000000' };

describe('levels beyond the list in a phone browser', { timeout: 300000 }, () => {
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

  const press = (name) => pressOn(page, touch, name);
  const open = (fragment) => reload(page, (p) => p.evaluate((f) => { location.hash = f; location.reload(); }, fragment));

  test('a shared link is played to its win by touch and left with the progress unchanged', async () => {
    const first = await waitState(page, (s) => s.screens.includes('MainMenu') && s.profile && s.profile.currentLevelData,
      'the main menu over the saved level 1');
    assert.equal(first.mode, 'levels');
    const progress = first.profile;
    assert.ok(await page.evaluate(() => window.pillar.flushed()));

    await open(`#level=${LINK}`);
    let s = await waitState(page, (n) => n.mode === 'shared' && n.state === 'OnPlay', 'the shared level to be playable');
    assert.equal(s.cells, '336336');
    assert.ok(!s.screens.includes('MainMenu'));
    await pixels(page, path.join(PICTURES, 'shared-level.png'));
    // Every box of it is free: a tap anywhere on one frees it.
    for (let taps = 0; s.remain > 0 && taps < 12; ++taps) {
      const index = [...s.cells].findIndex((digit) => digit !== '0');
      const [w, , d] = s.size;
      const z = index % d, x = Math.floor(index / d) % w, y = Math.floor(index / (d * w));
      const point = await command(page, `point ${x} ${y} ${z}`);
      assert.ok(point.ok, JSON.stringify(point));
      const moves = s.moves;
      const css = touch.toCss(point);
      await touch.tap(css.x, css.y);
      s = await waitState(page, (n) => n.moves < moves, `the tap on the box at ${x} ${y} ${z} to count`);
    }
    s = await waitState(page, (n) => n.buttons.includes('WinNext'), 'the win screen');
    await frames(page, 10);
    await pixels(page, path.join(PICTURES, 'shared-won.png'));
    await press('WinNext');
    s = await waitState(page, (n) => n.mode === 'levels' && n.screens.includes('MainMenu'), 'the main menu after NEXT');
    assert.deepEqual(s.profile, progress);
    assert.ok(await page.evaluate(() => window.pillar.flushed()));
    // Nothing of it was saved: a reload without the link finds the same progress.
    await open('');
    s = await waitState(page, (n) => n.profile && n.screens.includes('MainMenu'), 'the game again');
    assert.equal(s.mode, 'levels');
    assert.deepEqual(s.profile, progress);
  });

  test('a link that is no level opens the main menu with the reason', async () => {
    for (const [link, reason] of [['Lbad*', 'damaged'], ['LFQEBPw', 'larger than 20'], ['nonsense', 'not a level link']]) {
      await open(`#level=${link}`);
      const s = await waitState(page, (n) => n.screens.includes('MainMenu') && n.notice, `the message for ${link}`);
      assert.equal(s.mode, 'levels');
      assert.ok(s.notice.includes(reason), s.notice);
    }
    await frames(page, 20);
    await pixels(page, path.join(PICTURES, 'bad-link-message.png'));
    await open('');
  });

  test('the daily level of a day is the one every platform makes', async () => {
    await waitState(page, (n) => n.screens.includes('MainMenu'), 'the main menu');
    const target = Date.UTC(2030, 0, 1, 12) / 1000;
    const answer = await command(page, `advanceclock ${Math.ceil(target - Date.now() / 1000)}`);
    assert.ok(answer.ok, JSON.stringify(answer));
    let s = await state(page);
    assert.deepEqual(s.daily, { date: '2030-01-01', done: false, streak: 0 });
    await press('Daily');
    s = await waitState(page, (n) => n.mode === 'daily' && n.state === 'OnPlay', 'the daily level');
    assert.deepEqual(s.size, DAILY_2030_01_01.size);
    assert.equal(s.cells, DAILY_2030_01_01.cells);
    await frames(page, 10);
    await pixels(page, path.join(PICTURES, 'daily-level.png'));
    assert.deepEqual(problems, []);
  });
});
