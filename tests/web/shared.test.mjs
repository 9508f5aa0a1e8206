// Levels beyond the list in the browser: a level opened from a link (`#level=` in the address)
// is played to its win by touch and left for the main menu with the
// player's progress as it was; SHARE on a win screen hands the level's link to the share sheet, or
// copies it where there is none, and the link opens that level in a new page; a link that is no
// level opens the main menu saying why; and the daily level of a day is the very level the other
// platforms make for it.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { mkdirSync } from 'node:fs';
import { ROOT, Touch, command, frames, openGame, pixels, press as pressOn, reload, startBrowser, state, waitReady, waitState, watch } from './browser.mjs';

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

  // Plays the level on the pillar to its win by touch: each tap on the box the tutorial's hand
  // shows, else on the first box left (every box of these levels is free in that order).
  const winByTouch = async (s) => {
    for (let taps = 0; s.remain > 0 && taps < 40; ++taps) {
      const highlight = s.tutorial && Number.isInteger(s.tutorial.highlight) ? s.tutorial.highlight : -1;
      const index = highlight >= 0 ? highlight : [...s.cells].findIndex((digit) => digit !== '0');
      const [w, , d] = s.size;
      const z = index % d, x = Math.floor(index / d) % w, y = Math.floor(index / (d * w));
      const point = await command(page, `point ${x} ${y} ${z}`);
      assert.ok(point.ok, JSON.stringify(point));
      const moves = s.moves;
      const css = touch.toCss(point);
      await touch.tap(css.x, css.y);
      s = await waitState(page, (n) => n.moves < moves, `the tap on the box at ${x} ${y} ${z} to count`);
    }
    return waitState(page, (n) => n.buttons.includes('WinNext'), 'the win screen');
  };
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
    s = await winByTouch(s);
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

  test('SHARE on a won level hands its link to the share sheet, else copies it, and the link plays it', async () => {
    let s = await waitState(page, (n) => n.screens.includes('MainMenu'), 'the main menu');
    assert.equal(s.mode, 'levels');
    await press('Play');
    s = await waitState(page, (n) => n.state === 'OnPlay' && n.remain > 0, 'the player\'s level to be playable');
    const level = { size: s.size, cells: s.cells };
    s = await winByTouch(s);
    await page.evaluate(() => {
      window.__shares = [];
      window.__copied = [];
      Object.defineProperty(navigator, 'share', {
        configurable: true, value: (data) => { window.__shares.push(data); return Promise.resolve(); },
      });
      Object.defineProperty(navigator, 'clipboard', {
        configurable: true, value: { writeText: (text) => { window.__copied.push(text); return Promise.resolve(); } },
      });
    });
    await press('Share');
    await page.waitForFunction(() => window.__shares.length === 1, null, { polling: 50 });
    const shared = await page.evaluate(() => ({ shares: window.__shares, copied: window.__copied, links: window.pillar.sharedLinks }));
    const url = shared.shares[0].url;
    assert.ok(url.startsWith(`${browser.origin}#level=L`), url);
    assert.deepEqual(shared.links, [url]);
    assert.deepEqual(shared.copied, [], 'a share sheet, no copy');
    s = await state(page);
    assert.ok(s.screens.includes('UIWin'), 'the win screen stays for NEXT');

    // A browser without a share sheet: the link is copied, and the page says so.
    await page.evaluate(() => Object.defineProperty(navigator, 'share', { configurable: true, value: undefined }));
    await press('Share');
    await page.waitForFunction(() => window.__copied.length === 1, null, { polling: 50 });
    assert.deepEqual(await page.evaluate(() => window.__copied), [url]);
    await page.waitForFunction(() => !document.getElementById('share-note').hidden, null, { polling: 50 });
    assert.equal(await page.evaluate(() => document.getElementById('share-note').textContent), 'Link copied');
    await pixels(page, path.join(PICTURES, 'share-copied.png'));
    assert.equal((await page.evaluate(() => window.__shares)).length, 1);

    // The link, opened in a new page (this one closed, so the new one owns the progress), plays
    // the level that was won.
    await page.close();
    page = await browser.context.newPage();
    watch(page, problems);
    await page.goto(url);
    await waitReady(page);
    touch = await Touch.on(page);
    s = await waitState(page, (n) => n.mode === 'shared' && n.state === 'OnPlay', 'the linked level to be playable');
    assert.deepEqual(s.size, level.size);
    assert.equal(s.cells, level.cells);
    await frames(page, 10);
    await pixels(page, path.join(PICTURES, 'share-link-opened.png'));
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
