// The web build in a phone-shaped Chromium: it loads cleanly and draws, the runner answers from
// the page, real touches tap, turn and pinch, progress outlives a reload, and after one visit
// the game starts with no network.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { mkdirSync } from 'node:fs';
import {
  ROOT, PHONE, Touch, colourCount, command, frames, openGame, pixels, press as pressOn, reload, restingPoint, startBrowser,
  state, waitState,
} from './browser.mjs';

const PICTURES = path.join(ROOT, 'build/web/pictures');
mkdirSync(PICTURES, { recursive: true });

const CENTRE = { x: PHONE.width / 2, y: PHONE.height / 2 };

describe('the game in a phone browser', { timeout: 300000 }, () => {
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

  // A finger on the button named NAME, once a finger can reach it and it has come to rest.
  const press = (name) => pressOn(page, touch, name);

  // Starts a level through the runner's `line` (`play N`, `buildline ...`) and waits until
  // `ready(state)` holds with the level playable, with the main menu gone (its PLAY button
  // pressed) so that touches reach the pillar.
  async function start(line, ready, what) {
    if ((await state(page)).screens.includes('MainMenu')) {
      await press('Play');
      await waitState(page, (s) => !s.screens.includes('MainMenu'), 'the main menu to go');
    }
    const answer = await command(page, line);
    assert.ok(answer.ok, JSON.stringify(answer));
    return waitState(page, (s) => ready(s) && s.state === 'OnPlay', what);
  }
  const playLevel = (level) => start(`play ${level}`, (s) => s.level === level, `level ${level} to be playable`);

  test('loads with a drawn, phone-sized canvas and no console error', async () => {
    const size = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return { width: canvas.width, height: canvas.height, scrollable: document.scrollingElement.scrollHeight > innerHeight };
    });
    assert.deepEqual([size.width, size.height], [PHONE.width * PHONE.scale, PHONE.height * PHONE.scale]);
    assert.equal(size.scrollable, false);
    const s = await waitState(page, (x) => x.screens.includes('MainMenu') && x.level === 1, 'the main menu over level 1');
    assert.deepEqual(s.screen ?? [size.width, size.height], [size.width, size.height]);
    const shot = await pixels(page, path.join(PICTURES, 'main-menu.png'));
    assert.ok(colourCount(shot) > 20, `the canvas shows ${colourCount(shot)} colours`);
    assert.deepEqual(problems, []);
  });

  test('answers the runner protocol from the page', async () => {
    const s = await state(page);
    assert.equal(s.level, 1);
    assert.deepEqual(s.size, [3, 2, 1]);
    assert.equal(s.cells.length, 6);
    assert.deepEqual(await command(page, 'no-such-command'), { ok: false, error: "unknown command 'no-such-command'" });
  });

  test('level 1 is won with touch alone, and the win outlives a reload', async () => {
    // A first start: the main menu over level 1; PLAY, then every box, then NEXT, all by touch.
    await press('Play');
    let s = await waitState(page, (n) => n.level === 1 && n.state === 'OnPlay' && !n.screens.includes('MainMenu'),
      'level 1 to be playable');
    for (let taps = 0; s.remain > 0 && taps < 20; ++taps) {
      const cell = [...s.cells].findIndex((digit) => digit !== '0');
      const [w, , d] = s.size;
      // Cell index = z + D * (x + W * y).
      const z = cell % d, x = Math.floor(cell / d) % w, y = Math.floor(cell / (d * w));
      const point = await command(page, `point ${x} ${y} ${z}`);
      assert.ok(point.ok, JSON.stringify(point));
      const remain = s.remain;
      const moves = s.moves;
      const css = touch.toCss(point);
      // One tap frees the box, however slow the frames that take it.
      await touch.tap(css.x, css.y);
      s = await waitState(page, (n) => n.moves < moves, `the tap on the box at ${x} ${y} ${z} to count`);
      assert.equal(s.remain, remain - 1, `the box at ${x} ${y} ${z} left`);
      assert.equal(s.moves, moves - 1, 'one tap, one move');
      assert.equal(s.cells[cell], '0');
      if (taps === 0) await pixels(page, path.join(PICTURES, 'level-1-after-a-tap.png'));
    }
    s = await waitState(page, (n) => n.buttons.includes('WinNext'), 'the win screen');
    await frames(page, 10);
    await pixels(page, path.join(PICTURES, 'level-1-won.png'));
    await press('WinNext');
    s = await waitState(page, (n) => n.level === 2, 'level 2 after NEXT');
    const won = s.profile;
    assert.ok(await page.evaluate(() => window.pillar.flushed()));
    await reload(page);
    const reloaded = await waitState(page, (n) => n.profile && n.level >= 1, 'the profile after the reload');
    const kept = ({ currentLevelData, ...rest }) => rest;   // the next level is built anew
    assert.deepEqual(kept(reloaded.profile), kept(won));
    assert.equal(reloaded.level, 2);
  });

  // A phone that is slow to draw takes a quick tap's touchstart and touchend late, and one frame
  // lies between the frame that sees the finger go down and the one that sees it lift: the tap
  // is as long as its events say (60 ms), not as long as that frame (more than 0.3 s).
  test('a quick tap still frees its box when a slow frame comes between its down and its up', async () => {
    let s = await start('buildline 1|3|1|550', (n) => n.cells === '550', 'the row of two boxes');
    const point = await command(page, 'point 0 0 0');
    assert.ok(point.ok, JSON.stringify(point));
    // Once the touchstart is in, the frame after the one that takes it is held up for 0.6 s.
    await page.evaluate(() => {
      document.getElementById('canvas').addEventListener('touchstart', () => requestAnimationFrame(() => {
        const end = performance.now() + 600;
        while (performance.now() < end) { /* a frame that takes long to draw */ }
      }), { once: true });
    });
    const moves = s.moves;
    const css = touch.toCss(point);
    await touch.tap(css.x, css.y);
    s = await waitState(page, (n) => n.moves < moves, 'the tap to count', 10000);
    assert.equal(s.cells, '050', 'the free box left, the one behind it stays');
  });

  test('a one-finger drag on level 5 turns the pillar', async () => {
    const before = await playLevel(5);
    await touch.drag([{ x: CENTRE.x - 90, y: CENTRE.y }], [{ x: CENTRE.x + 90, y: CENTRE.y }]);
    const after = await state(page);
    assert.ok(after.events.includes('OnRotate'), `events: ${after.events}`);
    assert.notDeepEqual(after.rotation, before.rotation);
    assert.equal(after.moves, before.moves, 'turning costs no move');
  });

  test('a two-finger pinch on level 11 zooms', async () => {
    await playLevel(11);
    await state(page);   // clears the events so far
    await touch.drag([{ x: CENTRE.x - 40, y: CENTRE.y - 40 }, { x: CENTRE.x + 40, y: CENTRE.y + 40 }],
      [{ x: CENTRE.x - 130, y: CENTRE.y - 130 }, { x: CENTRE.x + 130, y: CENTRE.y + 130 }], 12);
    const after = await state(page);
    assert.ok(after.events.includes('OnZoom'), `events: ${after.events}`);
    assert.ok(!after.events.includes('OnRotate'), 'two fingers do not turn the pillar');
    assert.deepEqual(await page.evaluate(() => [visualViewport.scale, scrollX, scrollY]), [1, 0, 0],
      'the page itself neither zooms nor scrolls');
    await pixels(page, path.join(PICTURES, 'level-11-zoomed.png'));
  });

  // A phone turned on its side: the page resizes, and the drawing buffer, the layout and the
  // touches must all follow, or fingers land beside what is drawn.
  test('turned to landscape, a finger still reaches the boxes and the pause panel\'s RESTART', async () => {
    const fresh = await playLevel(3);
    try {
      await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
      let s = await waitState(page, (n) => n.screen[0] === PHONE.height * touch.scale, 'the game to take the landscape screen');
      assert.deepEqual(s.screen, [PHONE.height * touch.scale, PHONE.width * touch.scale]);
      assert.deepEqual(await page.evaluate(() => { const c = document.getElementById('canvas'); return [c.width, c.height]; }),
        s.screen, 'the drawing buffer follows the page');

      // Where the tutorial's hand taps (its box, the one that glows, in plain view), once the
      // camera has fitted the pillar to the new shape and the hand has come to rest on it.
      s = await waitState(page, (n) => n.tutorial.finger !== null && n.tutorial.highlight !== null, 'the tutorial\'s hand');
      const cell = s.tutorial.highlight;
      let hand = null;
      for (let same = 0, end = Date.now() + 30000; same < 2;) {
        assert.ok(Date.now() < end, `the hand did not come to rest: ${JSON.stringify(hand)}`);
        await frames(page, 2);
        const [hx, hy] = (await state(page)).tutorial.finger;
        same = hand && hand.x === hx && hand.y === hy ? same + 1 : 0;
        hand = { x: hx, y: hy };
      }
      const css = touch.toCss(hand);
      await touch.tap(css.x, css.y);
      s = await waitState(page, (n) => n.moves < fresh.moves, 'the tap on a box to count');
      assert.equal(s.cells[cell], '0', `the box the hand taps (cell ${cell}) left`);

      await press('PauseButton');
      await waitState(page, (n) => n.state === 'Paused' && n.buttons.includes('PauseRestart'), 'the pause panel');
      await pixels(page, path.join(PICTURES, 'level-3-landscape-paused.png'));
      await press('PauseRestart');
      s = await waitState(page, (n) => n.state === 'OnPlay' && n.moves === fresh.moves, 'level 3 again from its start');
      assert.equal(s.level, 3);
      assert.equal(s.cells, fresh.cells, 'every box back in its place');
    } finally {
      await page.setViewportSize({ width: PHONE.width, height: PHONE.height });
      await waitState(page, (n) => n.screen[0] === PHONE.width * touch.scale, 'the portrait screen again');
    }
  });

  test('the safe area keeps the top bar clear of a notch', async () => {
    await playLevel(3);
    const session = await page.context().newCDPSession(page);
    // Bright pixels (the top bar's labels; the background and its pattern are dark) in the top
    // band of the screen, as tall as the notch below.
    const NOTCH = 47;
    const topBand = async () => {
      await frames(page, 3);
      const { width, rgba } = await pixels(page);
      let bright = 0;
      for (let i = 0; i < width * NOTCH * PHONE.scale * 4; i += 4) {
        if (rgba[i] + rgba[i + 1] + rgba[i + 2] > 3 * 150) ++bright;
      }
      return bright;
    };
    const open = await topBand();
    try {
      await session.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: NOTCH, bottom: 34 } });
      const notched = await topBand();
      await pixels(page, path.join(PICTURES, 'level-3-notched.png'));
      assert.ok(open > 1000, `without a notch the top bar's labels reach the top band (${open} bright pixels)`);
      assert.ok(notched < 50, `under the notch only the background shows (${notched} bright pixels)`);
    } finally {
      await session.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
      await session.detach();
    }
  });

  // Headless Chromium keeps every tab visible and focused, so the page is told as a browser tells
  // it: document.visibilityState and the visibilitychange event, the window's blur and focus.
  test('a hidden page pauses the game, a blurred one loses focus, and back', async () => {
    const tell = (hidden, event, target) => page.evaluate(([h, e, t]) => {
      for (const [name, value] of [['hidden', h], ['visibilityState', h ? 'hidden' : 'visible']]) {
        Object.defineProperty(document, name, { value, configurable: true });
      }
      (t === 'window' ? window : document).dispatchEvent(new Event(e));
    }, [hidden, event, target]);
    assert.deepEqual((await state(page)).application, { focused: true, paused: false });
    await tell(true, 'visibilitychange', 'document');
    assert.deepEqual((await state(page)).application, { focused: true, paused: true });
    await tell(false, 'visibilitychange', 'document');
    assert.deepEqual((await state(page)).application, { focused: true, paused: false });
    await tell(false, 'blur', 'window');
    assert.deepEqual((await state(page)).application, { focused: false, paused: false });
    await tell(false, 'focus', 'window');
    assert.deepEqual((await state(page)).application, { focused: true, paused: false });
  });

  test('the pause panel offers the level\'s recording as a download', async () => {
    await playLevel(12);
    await press('PauseButton');
    await waitState(page, (s) => s.buttons.includes('PauseReplay'), 'the pause panel with its PauseReplay');
    await frames(page, 10);
    await pixels(page, path.join(PICTURES, 'pause-replay.png'));
    await press('PauseReplay');
    const offered = await page.waitForFunction(() => window.pillar.offered, null, { timeout: 30000 }).then((h) => h.jsonValue());
    assert.match(offered.name, /^[0-9]{6}-level-12\.json$/);
    assert.ok(offered.size > 100, `the file holds ${offered.size} bytes`);
    await press('ResumeButton');
    await waitState(page, (s) => s.state === 'OnPlay', 'the level to go on');
  });

  // Three saves in one go, a reload at some moment of their write: the store is the one before
  // them or the one after the newest, never one in between.
  test('a reload in the middle of saves finds the old or the newest store', async () => {
    for (const delay of [0, 1, 4, 16]) {
      const old = 'A'.repeat(50000);
      assert.ok((await command(page, `set Long ${old}`)).ok);
      assert.ok((await command(page, 'set Short a')).ok);
      assert.ok(await page.evaluate(() => window.pillar.flushed()));
      await reload(page, (p) => p.evaluate(([d]) => {
        window.pillar.command('set Long ' + 'B'.repeat(60000));
        window.pillar.command('set Middle m');
        window.pillar.command('set Short b');
        setTimeout(() => location.reload(), d);
      }, [delay]));
      const found = [];
      for (const key of ['Long', 'Middle', 'Short']) found.push((await command(page, `get ${key}`)).value);
      const before = found[0] === old && found[2] === 'a';
      const newest = found[0] === 'B'.repeat(60000) && found[1] === 'm' && found[2] === 'b';
      assert.ok(before || newest, `after a reload ${delay} ms into the saves: ${found.map((v) => String(v).slice(0, 8)).join(', ')}`);
      assert.equal(typeof (await command(page, 'get PlayerData')).value, 'string');
    }
  });

  test('after one visit the game starts with no network', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await browser.context.setOffline(true);
    try {
      await reload(page);
      await waitState(page, (s) => s.level >= 1, 'the game to start offline');
      await frames(page, 3);
      assert.ok(colourCount(await pixels(page)) > 20);
    } finally {
      await browser.context.setOffline(false);
    }
    assert.deepEqual(problems, []);
  });
});
