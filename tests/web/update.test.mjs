// A new build served where an old one was played: the old one's service worker keeps the game
// offline until the new build's worker has fetched every new file; then the old cache is gone and
// the page is the new build's, whole.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { ROOT, SITE, openGame, reload, startBrowser } from './browser.mjs';

let folder;
let browser;

before(() => {
  folder = mkdtempSync(path.join(tmpdir(), 'pillar-update-'));
  cpSync(SITE, path.join(folder, 'site'), { recursive: true });
});

after(async () => {
  if (browser) await browser.close();
  rmSync(folder, { recursive: true, force: true });
});

// The site as the build writes it, from page files with a mark of this build in index.html.
function rebuild(mark) {
  const source = path.join(folder, 'page');
  rmSync(source, { recursive: true, force: true });
  cpSync(path.join(ROOT, 'platform/web/site'), source, { recursive: true });
  const index = path.join(source, 'index.html');
  writeFileSync(index, readFileSync(index, 'utf8').replace('<title>', `<!-- ${mark} --><title>`));
  execFileSync('cmake', [`-DSOURCE=${source}`, `-DSITE=${path.join(folder, 'site')}`,
    '-P', path.join(ROOT, 'platform/web/MakeSite.cmake')]);
}

const caches = (page) => page.evaluate(() => caches.keys());
const versionOf = (site) => /const VERSION = '([0-9a-f]+)'/.exec(readFileSync(path.join(site, 'sw.js'), 'utf8'))[1];

test('a new build replaces the files of the old one, all of them at once', { timeout: 180000 }, async () => {
  const site = path.join(folder, 'site');
  rebuild('build one');
  const first = versionOf(site);
  browser = await startBrowser(site, { scale: 1 });   // the files matter here, not the picture
  const page = await openGame(browser.context, browser.origin);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 })
    .catch(() => reload(page));
  assert.deepEqual(await caches(page), [`pillar-${first}`]);

  rebuild('build two');
  const second = versionOf(site);
  assert.notEqual(second, first);
  // The reload checks the worker: the new one fetches the new files, takes over, drops the old cache.
  await reload(page);
  const end = Date.now() + 60000;
  while (JSON.stringify(await caches(page)) !== JSON.stringify([`pillar-${second}`])) {
    assert.ok(Date.now() < end, `the caches stayed ${await caches(page)}`);
    await page.waitForTimeout(100);
  }
  await reload(page);
  assert.ok((await page.content()).includes('<!-- build two -->'), 'the page is the new build\'s');

  // And it is kept whole: with no network the new build starts.
  await browser.context.setOffline(true);
  try {
    await reload(page);
    assert.ok((await page.content()).includes('<!-- build two -->'));
  } finally {
    await browser.context.setOffline(false);
  }
});
