// The page at rest: on the main menu the game stops asking for animation frames once nothing
// moves but the decoration, and then once the decoration rests too. Prints the CPU the whole
// browser (every process: page, GPU, browser) takes over each 20 s window beside a still WebGL 2
// page that drew once, the page's own main-thread task time, and the animation frames and
// timers the page ran (at rest: the banner's refresh every 30 s, the game's one timer there);
// asserts nothing about time, only that the resting page stops drawing, lets its audio rest and
// wakes at a touch.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { Touch, openGame, startBrowser, state } from './browser.mjs';

const WINDOW_MS = 20000;
const TICKS_PER_SECOND = 100;   // the kernel's clock ticks in /proc/PID/stat

// CPU seconds so far of every process whose command line names the browser's profile.
function browserCpuSeconds(profile) {
  let ticks = 0;
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      if (!readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes(profile)) continue;
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      ticks += Number(fields[11]) + Number(fields[12]);   // utime, stime
    } catch {
      // gone meanwhile
    }
  }
  return ticks / TICKS_PER_SECOND;
}

// Before the page's scripts: counts the animation frames and timer calls that run.
function countWakes() {
  window.__wakes = { frames: 0, timers: 0 };
  const realFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => realFrame((t) => { window.__wakes.frames += 1; callback(t); });
  for (const name of ['setTimeout', 'setInterval']) {
    const real = window[name].bind(window);
    window[name] = (callback, ...rest) => real(typeof callback === 'function'
      ? (...args) => { window.__wakes.timers += 1; callback(...args); } : callback, ...rest);
  }
}

const wakes = (page) => page.evaluate(() => (window.__wakes ? { ...window.__wakes } : { frames: 0, timers: 0 }));

async function taskSeconds(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value;
}

// Share of one core over the window, for the whole browser and for the page's main thread.
async function measure(browser, page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const cpu0 = browserCpuSeconds(browser.profile);
  const task0 = await taskSeconds(cdp);
  const wakes0 = await wakes(page);
  await page.waitForTimeout(WINDOW_MS);
  const cpu1 = browserCpuSeconds(browser.profile);
  const task1 = await taskSeconds(cdp);
  const wakes1 = await wakes(page);
  return {
    browser: (100 * (cpu1 - cpu0)) / (WINDOW_MS / 1000),
    page: (100 * (task1 - task0)) / (WINDOW_MS / 1000),
    frames: wakes1.frames - wakes0.frames,
    timers: wakes1.timers - wakes0.timers,
  };
}

const show = (figure) => `browser ${figure.browser.toFixed(2)} % of a core, page main thread ${figure.page.toFixed(2)} %, `
  + `${figure.frames} animation frames, ${figure.timers} timers`;

describe('the page at rest', { timeout: 300000 }, () => {
  test('the menu rests: its CPU beside a still WebGL 2 page', async () => {
    const still = await startBrowser();
    let reference;
    try {
      const page = still.context.pages()[0] || await still.context.newPage();
      await page.setContent(`<canvas id="c" width="1170" height="2532" style="width:100vw;height:100vh"></canvas>
        <script>const gl = document.getElementById('c').getContext('webgl2');
        gl.clearColor(0.1, 0.12, 0.18, 1); gl.clear(gl.COLOR_BUFFER_BIT);</script>`);
      await page.waitForTimeout(1000);
      reference = await measure(still, page);
    } finally {
      await still.close();
    }

    const browser = await startBrowser();
    try {
      await browser.context.addInitScript(countWakes);
      const page = await openGame(browser.context, browser.origin);
      const decor = await measure(browser, page);
      // The decoration rests 20 s after the start (no touch); a slow machine may take longer to
      // get through the start-up. Asked once a second (each question wakes the page a moment).
      let resting;
      for (let i = 0; i < 120 && !resting; ++i) {
        const now = await state(page);
        if (now.screens.includes('MainMenu') && (now.nextFrame === null || now.nextFrame > 0.5)) resting = now;
        else await page.waitForTimeout(1000);
      }
      assert.ok(resting, 'the main menu never came to rest');
      await page.waitForTimeout(500);
      const rest = await measure(browser, page);
      console.log(`still WebGL 2 page:            ${show(reference)}`);
      console.log(`main menu, decoration moving:  ${show(decor)}`);
      console.log(`main menu, at rest:            ${show(rest)}`);
      // Silent at rest: the game's sound device rests too (the audio suspended, its mixing timer
      // stopped).
      assert.ok(['resting', 'none'].includes(await page.evaluate(() => window.pillar.audio())));

      // A touch on an empty spot wakes the decoration: the page asks for frames again.
      const touch = await Touch.on(page);
      await touch.tap(3, 300);
      const after = await state(page);
      assert.ok(after.nextFrame !== null && after.nextFrame < 0.1, `a touch should wake the menu: ${after.nextFrame}`);
    } finally {
      await browser.close();
    }
  });
});
