// Prints how long the web build takes from navigation to its first drawn frame in the headless
// phone-shaped Chromium: on a first visit (nothing cached) and on a return visit (every file
// from the service worker's cache). Each figure is the median of RUNS fresh browser profiles.
//   node tests/web/measure.mjs [RUNS]
import { openGame, reload, startBrowser } from './browser.mjs';

const runs = Math.max(1, Number(process.argv[2] || 3));
const first = [];
const again = [];
const steps = [];
for (let i = 0; i < runs; ++i) {
  const browser = await startBrowser();
  try {
    const page = await openGame(browser.context, browser.origin);
    first.push(await page.evaluate(() => window.pillar.firstFrameMs));
    steps.push(await page.evaluate(() => {
      const wasm = performance.getEntriesByType('resource').find((entry) => entry.name.endsWith('pillar.wasm'));
      const mark = window.pillar.startMs || {};
      return {
        'pillar.wasm downloaded': wasm ? wasm.responseEnd : NaN,
        'main() entered (wasm compiled, store read)': mark.main,
        'renderer ready (GL, shaders, font atlas)': mark.renderer,
        'game built (scene, levels, profile start)': mark.game,
        'first frame drawn': window.pillar.firstFrameMs,
      };
    }));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await reload(page);
    again.push(await page.evaluate(() => window.pillar.firstFrameMs));
  } finally {
    await browser.close();
  }
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const show = (values) => `${Math.round(median(values))} ms (runs: ${values.map(Math.round).join(', ')})`;
console.log(`first frame, first visit:  ${show(first)}`);
for (const name of Object.keys(steps[0])) {
  console.log(`  ${name.padEnd(46)} ${Math.round(median(steps.map((s) => s[name])))} ms after navigation`);
}
console.log(`first frame, return visit: ${show(again)}`);
