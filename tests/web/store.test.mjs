// The site's progress in the browser: the newest of saves made in one go is what a reload
// finds; an IndexedDB that refuses to store is told on the screen until a save gets through; and
// two tabs on one site never both save: the second waits with "Pillar is open in another tab"
// until a finger on its button takes the game over (or the other tab is closed), and neither tab's
// progress is lost.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { mkdirSync } from 'node:fs';
import { ROOT, Touch, command, openGame, pixels, reload, startBrowser, waitReady, waitState, watch } from './browser.mjs';

const PICTURES = path.join(ROOT, 'build/web/pictures');
mkdirSync(PICTURES, { recursive: true });

// Every IndexedDB put throws the browser's quota error while the page's __pillarRefuse is set.
function refusingStorage() {
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...args) {
    if (window.__pillarRefuse) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    return put.apply(this, args);
  };
}

const notice = (s) => s.screens.includes('SaveNotice');
const waitingNotice = (page) => page.evaluate(() => {
  const box = document.getElementById('other-tab');
  return box && !box.hidden ? box.textContent.replace(/\s+/g, ' ').trim() : null;
});

describe('the progress in the browser', { timeout: 300000 }, () => {
  let browser;
  let page;
  const problems = [];

  before(async () => {
    browser = await startBrowser(undefined, { scale: 1 });
    await browser.context.addInitScript(refusingStorage);
    page = await openGame(browser.context, browser.origin, problems);
  });

  after(async () => {
    if (browser) await browser.close();
  });

  test('of three saves in one go, the third is what a reload finds', async () => {
    await page.evaluate(() => {
      for (const value of ['first', 'second', 'third']) window.pillar.command('set Newest ' + value);
    });
    assert.ok(await page.evaluate(() => window.pillar.flushed()));
    await reload(page);
    assert.equal((await command(page, 'get Newest')).value, 'third');
  });

  test('an IndexedDB that refuses is told until a save gets through', async () => {
    await waitState(page, (s) => s.screens.includes('MainMenu') && !s.screens.includes('SplashScreen'), 'the main menu');
    await page.evaluate(() => { window.__pillarRefuse = true; });
    await command(page, 'set Refused 1');
    assert.equal(await page.evaluate(() => window.pillar.flushed()), false);
    let s = await waitState(page, notice, 'the SaveNotice');
    assert.equal(s.saving.ok, false);
    assert.match(s.saving.reason, /quota/i);
    await pixels(page, path.join(PICTURES, 'save-notice-refused.png'));
    await page.evaluate(() => { window.__pillarRefuse = false; });
    await command(page, 'set Refused 2');
    // The first flush tells of the game's own saves refused meanwhile; from then on all is written.
    await page.evaluate(() => window.pillar.flushed());
    assert.ok(await page.evaluate(() => window.pillar.flushed()));
    s = await waitState(page, (x) => !notice(x), 'the SaveNotice to go');
    assert.deepEqual(s.saving, { ok: true, reason: null });
    await reload(page);
    assert.equal((await command(page, 'get Refused')).value, '2');
  });

  test('a second tab waits, takes the game over by touch, and no tab\'s progress is lost', async () => {
    assert.ok((await command(page, 'set FromTabA 600')).ok);
    assert.ok(await page.evaluate(() => window.pillar.flushed()));

    const second = await browser.context.newPage();
    watch(second, problems);
    await second.goto(browser.origin);
    await second.waitForFunction(() => { const b = document.getElementById('other-tab'); return b && !b.hidden; });
    assert.equal(await waitingNotice(second), 'Pillar is open in another tab PLAY HERE');
    assert.equal(await second.evaluate(() => window.pillar.ready), false, 'the second tab does not start the game');
    await pixels(second, path.join(PICTURES, 'second-tab-waiting.png'));

    // A finger on PLAY HERE in the second tab: the first writes what it has, stops and waits.
    const tapButton = async (tab) => {
      const box = await tab.locator('#take-over').boundingBox();
      const touch = await Touch.on(tab);
      const at = Date.now() / 1000;
      await Promise.all([
        touch.send('touchStart', [{ x: box.x + box.width / 2, y: box.y + box.height / 2 }], at),
        touch.send('touchEnd', [], at + 0.06),
      ]);
    };
    await tapButton(second);
    await waitReady(second);
    await page.waitForFunction(() => { const b = document.getElementById('other-tab'); return b && !b.hidden; });
    assert.equal(await waitingNotice(page), 'Pillar is open in another tab PLAY HERE');
    assert.equal((await command(second, 'get FromTabA')).value, '600', 'the first tab\'s progress reached the second');
    const refused = await command(page, 'set FromTabA 1');
    assert.equal(refused.ok, false, 'the stopped tab takes no command');
    assert.ok((await command(second, 'set FromTabB 7')).ok);
    assert.ok(await second.evaluate(() => window.pillar.flushed()));

    // And back: the first tab starts again from the store, the second stops.
    await reload(page, () => tapButton(page));
    await second.waitForFunction(() => { const b = document.getElementById('other-tab'); return b && !b.hidden; });
    assert.equal((await command(page, 'get FromTabB')).value, '7');
    assert.equal((await command(page, 'get FromTabA')).value, '600');
    await second.close();
    assert.deepEqual(problems, []);
  });

  test('a waiting tab starts by itself once the tab that plays is closed', async () => {
    assert.ok((await command(page, 'set FromTabA 900')).ok);
    assert.ok(await page.evaluate(() => window.pillar.flushed()));
    const waiting = await browser.context.newPage();
    watch(waiting, problems);
    await waiting.goto(browser.origin);
    await waiting.waitForFunction(() => { const b = document.getElementById('other-tab'); return b && !b.hidden; });
    await page.close();
    page = waiting;
    await waitReady(page);
    assert.equal(await waitingNotice(page), null, 'the notice is gone');
    assert.equal((await command(page, 'get FromTabA')).value, '900', 'the closed tab\'s progress is there');
    assert.deepEqual(problems, []);
  });
});
