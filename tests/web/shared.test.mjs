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
      // The hand may still show a box that is sliding out: only a box still in its cell counts.
      const highlight = s.tutorial && Number.isInteger(s.tutorial.highlight) ? s.tutorial.highlight : -1;
      const shown = highlight >= 0 && s.cells[highlight] !== '0';
      const index = shown ? highlight : [...s.cells].findIndex((digit) => digit !== '0');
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
    // The browser's share sheet and clipboard, stubbed: each answers as told ('resolve', or the
    // name of the error it rejects with) or is absent.
    await page.evaluate(() => {
      window.__shares = [];
      window.__copied = [];
      window.__stub = (share, clipboard) => {
        const answer = (mode) => (mode === 'resolve' ? Promise.resolve() : Promise.reject(new DOMException('no', mode)));
        Object.defineProperty(navigator, 'share', {
          configurable: true,
          value: share === 'absent' ? undefined : (data) => { window.__shares.push(data.url); return answer(share); },
        });
        Object.defineProperty(navigator, 'clipboard', {
          configurable: true, value: { writeText: (text) => { window.__copied.push(text); return answer(clipboard); } },
        });
        const note = document.getElementById('share-note');
        note.hidden = true;
        note.textContent = '';
      };
    });
    const cases = [
      { what: 'a share sheet', share: 'resolve', clipboard: 'resolve', sheet: 1, copy: 0, note: null },
      { what: 'a share sheet the player closes', share: 'AbortError', clipboard: 'resolve', sheet: 1, copy: 0, note: null },
      { what: 'a share sheet the browser refuses', share: 'NotAllowedError', clipboard: 'resolve', sheet: 1, copy: 1,
        note: 'Link copied' },
      { what: 'a clipboard that refuses', share: 'absent', clipboard: 'NotAllowedError', sheet: 0, copy: 1,
        note: 'The link could not be copied' },
      { what: 'no share sheet', share: 'absent', clipboard: 'resolve', sheet: 0, copy: 1, note: 'Link copied' },
    ];
    let url = null;
    for (const c of cases) {
      const before = await page.evaluate(([share, clipboard]) => {
        window.__stub(share, clipboard);
        return { shares: window.__shares.length, copied: window.__copied.length, links: window.pillar.sharedLinks || [] };
      }, [c.share, c.clipboard]);
      await press('Share');
      await page.waitForFunction(() => window.pillar.sharedLinks && window.pillar.sharedLinks.length > 0, null, { polling: 50 });
      await page.waitForFunction(([shares, copied]) => window.__shares.length >= shares && window.__copied.length >= copied,
        [before.shares + c.sheet, before.copied + c.copy], { polling: 50 });
      if (c.note) {
        await page.waitForFunction((text) => !document.getElementById('share-note').hidden &&
          document.getElementById('share-note').textContent === text, c.note, { polling: 50 });
        if (c === cases[cases.length - 1]) await pixels(page, path.join(PICTURES, 'share-copied.png'));
      }
      await frames(page, 4);
      const after = await page.evaluate(() => ({
        shares: window.__shares, copied: window.__copied, links: window.pillar.sharedLinks,
        note: document.getElementById('share-note').hidden ? null : document.getElementById('share-note').textContent,
      }));
      url = url || after.links[0];
      assert.ok(url.startsWith(`${browser.origin}#level=L`), url);
      assert.deepEqual(after.links, [...before.links, url], c.what);
      assert.equal(after.shares.length, before.shares + c.sheet, c.what);
      assert.equal(after.copied.length, before.copied + c.copy, c.what);
      assert.ok([...after.shares, ...after.copied].every((link) => link === url), c.what);
      // A note shows for a moment only (waited for above); none must have shown otherwise.
      if (!c.note) assert.equal(after.note, null, c.what);
      s = await state(page);
      assert.ok(s.screens.includes('UIWin'), `${c.what}: the win screen stays for NEXT`);
    }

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
