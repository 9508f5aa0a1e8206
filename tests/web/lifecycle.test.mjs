// What a phone does to a page: it takes the WebGL context from a page in the background and gives
// it back empty, hides the page or puts it away in its back-forward cache, and numbers fingers as
// it likes. The game draws the same picture once its context is back, has its last save on its way
// to storage when the page hides, and goes on, not reloaded, when the page comes back.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { mkdirSync } from 'node:fs';
import {
  ROOT, PHONE, Touch, colourCount, command, frames, openGame, pixels, press, reload, startBrowser, state, waitState,
} from './browser.mjs';

const PICTURES = path.join(ROOT, 'build/web/pictures');
mkdirSync(PICTURES, { recursive: true });
const SCALE = 2;   // the picture is compared, not its sharpness
const CENTRE = { x: PHONE.width / 2, y: PHONE.height / 2 };

// The share of pixels whose colour differs by more than `tolerance` in a channel.
function differingShare(a, b, tolerance = 40) {
  assert.equal(a.rgba.length, b.rgba.length);
  let differing = 0;
  for (let i = 0; i < a.rgba.length; i += 4) {
    for (let k = 0; k < 3; ++k) {
      if (Math.abs(a.rgba[i + k] - b.rgba[i + k]) > tolerance) {
        ++differing;
        break;
      }
    }
  }
  return differing / (a.rgba.length / 4);
}

// What must survive anything the page goes through: the level as the player left it.
const kept = (s) => ({ level: s.level, state: s.state, moves: s.moves, cells: s.cells, rotation: s.rotation });

async function playable(page, touch, level) {
  if ((await state(page)).screens.includes('MainMenu')) {
    await press(page, touch, 'Play');
    await waitState(page, (s) => !s.screens.includes('MainMenu'), 'the main menu to go');
  }
  assert.ok((await command(page, `play ${level}`)).ok);
  return waitState(page, (s) => s.level === level && s.state === 'OnPlay', `level ${level} to be playable`);
}

describe('a page as phones treat it', { timeout: 300000 }, () => {
  let browser;
  let page;
  let touch;
  const problems = [];

  before(async () => {
    browser = await startBrowser(undefined, { scale: SCALE });
    page = await openGame(browser.context, browser.origin, problems);
    touch = await Touch.on(page);
  });

  after(async () => {
    if (browser) await browser.close();
  });

  test('a lost WebGL context comes back with the same picture, and the level goes on', async () => {
    await playable(page, touch, 11);
    // A turn and a pinch, so the view is not the level's own.
    await touch.drag([{ x: CENTRE.x - 60, y: CENTRE.y }], [{ x: CENTRE.x + 30, y: CENTRE.y - 40 }]);
    await touch.drag([{ x: CENTRE.x - 40, y: CENTRE.y - 40 }, { x: CENTRE.x + 40, y: CENTRE.y + 40 }],
      [{ x: CENTRE.x - 90, y: CENTRE.y - 90 }, { x: CENTRE.x + 90, y: CENTRE.y + 90 }], 8);
    await frames(page, 20);
    const before = await state(page);
    const drawn = await pixels(page, path.join(PICTURES, 'context-before.png'));

    const lost = await page.evaluate(() => new Promise((resolve) => {
      const canvas = document.getElementById('canvas');
      window.__loseContext = canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
      canvas.addEventListener('webglcontextlost', () => resolve(true), { once: true });
      window.__loseContext.loseContext();
    }));
    assert.ok(lost);
    await frames(page, 10);
    const during = await state(page);
    assert.ok(during.frame > before.frame, 'the game runs on without its context');
    const blank = await pixels(page, path.join(PICTURES, 'context-lost.png'));

    await page.evaluate(() => new Promise((resolve) => {
      const canvas = document.getElementById('canvas');
      canvas.addEventListener('webglcontextrestored', () => resolve(), { once: true });
      window.__loseContext.restoreContext();
    }));
    await frames(page, 10);
    const back = await state(page);
    const redrawn = await pixels(page, path.join(PICTURES, 'context-restored.png'));

    assert.deepEqual(kept(back), kept(before), 'the level is where it was');
    assert.ok(colourCount(blank) < colourCount(drawn) / 4, `without its context the canvas shows nothing of the game (${colourCount(blank)} colours, ${colourCount(drawn)} before)`);
    const share = differingShare(drawn, redrawn);
    assert.ok(share < 0.02, `the picture after the context came back differs from the one before in ${(share * 100).toFixed(2)}% of its pixels`);

    // And it plays on: a drag turns the pillar, and the turn is drawn.
    await touch.drag([{ x: CENTRE.x - 60, y: CENTRE.y }], [{ x: CENTRE.x + 60, y: CENTRE.y }]);
    const turned = await state(page);
    assert.notDeepEqual(turned.rotation, back.rotation);
    assert.ok(differingShare(redrawn, await pixels(page)) > 0.01, 'the turn shows');
    assert.deepEqual(problems, []);
  });

  test('touches numbered from any identifier: one finger of a pinch lifts and the other turns', async () => {
    const start = await playable(page, touch, 11);
    await state(page);   // forget the events so far
    const a = { id: 7, x: CENTRE.x - 40, y: CENTRE.y - 60 };
    const b = { id: 12, x: CENTRE.x + 40, y: CENTRE.y + 60 };
    const spread = (n) => [{ ...a, x: a.x - 8 * n, y: a.y - 8 * n }, { ...b, x: b.x + 8 * n, y: b.y + 8 * n }];
    await touch.send('touchStart', [a, b]);
    await frames(page, 2);
    for (let n = 1; n <= 8; ++n) {
      await touch.send('touchMove', spread(n));
      await frames(page, 1);
    }
    let s = await state(page);
    assert.ok(s.events.includes('OnZoom'), `two fingers 7 and 12 pinch: ${s.events}`);
    assert.ok(!s.events.includes('OnRotate'));

    // Finger 7 lifts; 12 stays and drags: the pillar turns.
    const stays = spread(8)[1];
    const turnedFrom = s.rotation;
    await touch.send('touchEnd', [spread(8)[0]]);
    await frames(page, 2);
    for (let n = 1; n <= 8; ++n) {
      await touch.send('touchMove', [{ ...stays, x: stays.x - 12 * n }]);
      await frames(page, 1);
    }
    s = await state(page);
    assert.ok(s.events.includes('OnRotate'), `the finger left turns: ${s.events}`);
    assert.notDeepEqual(s.rotation, turnedFrom);

    // Finger 7 comes down again beside 12: the two pinch again.
    const held = { ...stays, x: stays.x - 96 };
    const again = { id: 7, x: held.x, y: held.y - 150 };
    await touch.send('touchStart', [held, again]);
    await frames(page, 2);
    for (let n = 1; n <= 8; ++n) {
      await touch.send('touchMove', [{ ...held, y: held.y + 8 * n }, { ...again, y: again.y - 8 * n }]);
      await frames(page, 1);
    }
    await touch.send('touchEnd', []);
    await frames(page, 3);
    s = await state(page);
    assert.ok(s.events.includes('OnZoom'), `7 back down with 12 pinches again: ${s.events}`);
    assert.equal(s.moves, start.moves, 'no finger tapped a box');
    assert.deepEqual(problems, []);
  });

  test('two quick taps on empty space bring back the view the level started with', async () => {
    const start = await playable(page, touch, 5);
    await touch.drag([{ x: CENTRE.x, y: CENTRE.y + 80 }], [{ x: CENTRE.x + 40, y: CENTRE.y - 80 }]);
    await touch.drag([{ x: CENTRE.x - 50, y: CENTRE.y - 60 }], [{ x: CENTRE.x + 10, y: CENTRE.y + 70 }]);
    const crooked = await state(page);
    assert.notDeepEqual(crooked.rotation, start.rotation);
    // Left of the pillar, below the top bar: nothing there. Both taps stamped as a quick finger
    // makes them, however slow the frames that take them.
    const at = Date.now() / 1000;
    const spot = { x: 40, y: CENTRE.y + 150 };
    await Promise.all([
      touch.send('touchStart', [spot], at), touch.send('touchEnd', [], at + 0.05),
      touch.send('touchStart', [spot], at + 0.15), touch.send('touchEnd', [], at + 0.2),
    ]);
    const back = await waitState(page, (s) => s.rotation.every((angle, i) => {
      const d = Math.abs(angle - start.rotation[i]) % 360;
      return Math.min(d, 360 - d) < 0.05;
    }), 'the pillar to turn back to its starting view');
    assert.equal(back.moves, start.moves, 'no box was tapped');
    await pixels(page, path.join(PICTURES, 'double-tap-start-view.png'));
  });

  // A hidden page may never run again: its newest save must be on its way to the database then,
  // not waiting behind one still being written.
  test('the page hands its newest save to the database when it hides and when it goes away', async () => {
    for (const [what, hide] of [
      ['visibilitychange', () => {
        Object.defineProperty(document, 'hidden', { value: true, configurable: true });
        Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      }],
      ['pagehide', () => window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: false }))],
    ]) {
      const written = await page.evaluate(([hideText]) => {
        const puts = [];
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (value, key) {
          if (typeof value === 'string') puts.push(JSON.parse(value).Marker);
          return put.call(this, value, key);
        };
        try {
          for (const n of [1, 2, 3]) window.pillar.command(`setint Marker ${n}`);
          const beforeHiding = puts.slice();
          (0, eval)(`(${hideText})`)();
          return { beforeHiding, afterHiding: puts.slice() };
        } finally {
          IDBObjectStore.prototype.put = put;
        }
      }, [hide.toString()]);
      // Saves made in one go wait for the end of the page's task and give way to the newest.
      assert.deepEqual(written.beforeHiding, [], `${what}: the saves of one go wait for the newest`);
      assert.equal(written.afterHiding.at(-1), 3, `${what}: the newest save is handed to the database at once`);
      await page.evaluate(() => {
        Object.defineProperty(document, 'hidden', { value: false, configurable: true });
        Object.defineProperty(document, 'visibilityState', { value: 'visible', configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      });
    }
    assert.ok(await page.evaluate(() => window.pillar.flushed()));
    await reload(page);
    assert.equal((await command(page, 'get Marker')).value, 3);
    assert.deepEqual((await state(page)).application, { focused: true, paused: false });
  });
});

describe('a page back from the back-forward cache', { timeout: 300000 }, () => {
  let browser;
  let page;
  let touch;
  const problems = [];

  before(async () => {
    browser = await startBrowser(undefined, { scale: SCALE, backForwardCache: true });
    page = await openGame(browser.context, browser.origin, problems);
    touch = await Touch.on(page);
  });

  after(async () => {
    if (browser) await browser.close();
  });

  test('goes on where it was without a reload', async () => {
    const before = await playable(page, touch, 5);
    await page.evaluate(() => { window.__sameDocument = true; });
    await page.goto(browser.origin + 'manifest.webmanifest');
    await page.goBack({ waitUntil: 'commit' });
    const restored = await page.evaluate(() => ({
      same: window.__sameDocument === true,
      reasons: JSON.stringify(performance.getEntriesByType('navigation')[0]?.notRestoredReasons ?? null),
    }));
    assert.ok(restored.same, `the page came back from the cache, not reloaded (not restored because: ${restored.reasons})`);
    const back = await waitState(page, (s) => s.frame > before.frame + 5 && !s.application.paused, 'the game to run on');
    assert.deepEqual(kept(back), kept(before));
    touch = await Touch.on(page);
    await touch.drag([{ x: CENTRE.x - 60, y: CENTRE.y }], [{ x: CENTRE.x + 60, y: CENTRE.y }]);
    assert.notDeepEqual((await state(page)).rotation, back.rotation, 'a drag turns the pillar');
    await pixels(page, path.join(PICTURES, 'back-forward-cache.png'));
    assert.deepEqual(problems, []);
  });
});
