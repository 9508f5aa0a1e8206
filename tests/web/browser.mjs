// What the browser tests share: the site served on a free local port, Debian's Chromium in a
// phone's shape (390 x 844 CSS pixels at 3 device pixels each, touch, mobile) rendering WebGL 2
// through SwiftShader, real touches sent through the DevTools protocol, the runner's protocol
// on the page, and a look at the canvas's pixels.
//
// The tests run on slow machines too (two busy cores draw a frame of 1170 x 2532 pixels in
// software in a tenth of a second or more), so they wait for what they need to see, never for a
// fixed time; tests that do not look at the picture's sharpness may ask for fewer device pixels.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { inflateSync } from 'node:zlib';
import { serve } from '../../platform/web/serve.mjs';

export const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
export const SITE = process.env.PILLAR_SITE || path.join(ROOT, 'build/web/site');
export const PHONE = { width: 390, height: 844, scale: 3 };

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (scripts/packages.txt installs Debian\'s); or set CHROMIUM');
}

// Starts the server (of `site`, the web build unless told) and the browser, `scale` device pixels
// to a CSS pixel, with the back-forward cache a phone's browser has when `backForwardCache` (the
// test driver turns it off otherwise); `close()` ends both and removes the browser's profile.
export async function startBrowser(site = SITE, { scale = PHONE.scale, backForwardCache = false } = {}) {
  if (!existsSync(path.join(site, 'index.html'))) {
    throw new Error(`no web build at ${site}: cmake --preset web && cmake --build --preset web`);
  }
  const server = await serve(site);
  const origin = `http://127.0.0.1:${server.address().port}/`;
  const profile = mkdtempSync(path.join(tmpdir(), 'pillar-browser-'));
  const browser = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    args: ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
      '--disable-quic', '--disable-background-timer-throttling', '--disable-renderer-backgrounding'],
    viewport: { width: PHONE.width, height: PHONE.height },
    deviceScaleFactor: scale,
    isMobile: true,
    hasTouch: true,
    serviceWorkers: 'allow',
    ...(backForwardCache ? { ignoreDefaultArgs: ['--disable-back-forward-cache'] } : {}),
  });
  return {
    origin,
    scale,
    profile,   // the browser's profile folder: its processes name it on their command lines
    context: browser,
    async close() {
      await browser.close();
      await new Promise((resolve) => server.close(resolve));
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the game and waits for its first frame. `problems` collects console errors and page errors.
export async function openGame(context, origin, problems = []) {
  const page = context.pages()[0] || await context.newPage();
  watch(page, problems);
  await page.goto(origin);
  await waitReady(page);
  return page;
}

export function watch(page, problems) {
  if (page.__watched) return;
  page.__watched = true;
  page.on('console', (message) => { if (message.type() === 'error') problems.push(message.text()); });
  page.on('pageerror', (error) => problems.push(String(error)));
}

export async function waitReady(page, timeout = 60000) {
  await page.waitForFunction(() => window.pillar && window.pillar.ready === true, null, { timeout, polling: 50 });
}

// One runner command on the page; its answer as an object.
export async function command(page, line) {
  const text = await page.evaluate((l) => window.pillar.command(l), line);
  return JSON.parse(text);
}

export async function state(page) {
  const answer = await command(page, 'state');
  if (!answer.ok) throw new Error('state: ' + JSON.stringify(answer));
  return answer;
}

// Polls `state` until `test(state)` holds, in real time (the page plays at its own pace).
export async function waitState(page, test, what, timeout = 30000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await state(page);
    if (test(last)) return last;
    await page.waitForTimeout(50);
  }
  throw new Error(`timed out waiting for ${what}; last state: ${JSON.stringify(last).slice(0, 400)}`);
}

// Lets the page draw a few frames, so events sent before are seen by the game in separate frames.
export async function frames(page, count = 2) {
  await page.evaluate((n) => new Promise((resolve) => {
    const step = () => (--n <= 0 ? resolve() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), count);
}

// Real touch events, as a phone sends them. Points are CSS pixels; `fingers` are [{x, y, id}],
// `id` the finger's identifier (its index when not given: phones number fingers as they like, so
// tests also give others). A touchEnd lifts the fingers it lists, all of them when it lists none.
export class Touch {
  constructor(page, session, scale) {
    this.page = page;
    this.session = session;
    this.scale = scale;
  }

  static async on(page) {
    return new Touch(page, await page.context().newCDPSession(page), await page.evaluate(() => devicePixelRatio));
  }

  // `at`: when the finger did it, in seconds since 1970 (the protocol's clock); now unless told.
  async send(type, fingers, at) {
    await this.session.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: fingers.map((f, index) => ({ x: f.x, y: f.y, id: f.id ?? index, radiusX: 4, radiusY: 4, force: 1 })),
      ...(at === undefined ? {} : { timestamp: at }),
    });
  }

  // A finger down and up again 60 ms later, as a quick tap on a phone. Both events are sent at
  // once, stamped with those times: a busy page takes them late, as a phone that is slow to draw
  // does, and the game times the tap by the events' own stamps.
  async tap(x, y) {
    const at = Date.now() / 1000;
    await Promise.all([this.send('touchStart', [{ x, y }], at), this.send('touchEnd', [], at + 0.06)]);
    await frames(this.page, 2);
  }

  // A screen point of the game (device pixels, origin top left) as a CSS point of this page.
  toCss(point) {
    return toCss(point, this.scale);
  }

  // Moves the fingers from `from` to `to` in `steps` moves, a frame or two apart.
  async drag(from, to, steps = 10) {
    await this.send('touchStart', from);
    await frames(this.page, 2);
    for (let i = 1; i <= steps; ++i) {
      const t = i / steps;
      await this.send('touchMove', from.map((f, n) => ({ ...f, x: f.x + (to[n].x - f.x) * t, y: f.y + (to[n].y - f.y) * t })));
      await frames(this.page, 1);
    }
    await frames(this.page, 2);
    await this.send('touchEnd', []);
    await frames(this.page, 2);
  }
}

// A screen point of the game (device pixels, origin top left) as a CSS point of a page with
// `scale` device pixels to a CSS pixel.
export function toCss(point, scale = PHONE.scale) {
  return { x: point.x / scale, y: point.y / scale };
}

// The point (CSS pixels) where a finger presses the button NAME, once the button is on view and
// has come to rest: a screen slides in on the game's clock, which a slow frame holds back, so the
// button's centre is asked for until two frames in a row give the same point. `poll(test, what)`
// waits for a state as waitState does (a test that keeps what each state lists passes its own).
export async function restingButton(page, name, poll = (test, what) => waitState(page, test, what)) {
  await poll((s) => s.buttons.includes(name), `the button ${name} to be on view`);
  return restingPoint(page, `where ${name}`);
}

// The answer {x, y} of a runner command that names a screen point (`where NAME`, `point X Y Z`)
// once two frames in a row give the same: a screen that slides in, a camera that moves to fit
// the pillar to a new screen shape, have come to rest.
export async function restingPoint(page, line) {
  const end = Date.now() + 30000;
  let last = null;
  for (;;) {
    const answer = await command(page, line);
    if (answer.ok && last && answer.x === last.x && answer.y === last.y) return answer;
    if (Date.now() > end) throw new Error(`${line} did not come to rest: ${JSON.stringify(answer)}`);
    last = answer.ok ? answer : null;
    await frames(page, 2);
  }
}

// A finger's tap on the button NAME, once it is on view and at rest.
export async function press(page, touch, name, poll) {
  const where = await restingButton(page, name, poll);
  const css = touch.toCss(where);
  await touch.tap(css.x, css.y);
}

// The page's pixels, as the compositor shows them: { width, height, rgba }.
export async function pixels(page, file) {
  const png = await page.screenshot(file ? { path: file } : {});
  return decodePng(png);
}

// A PNG of 8-bit RGB or RGBA without interlacing, as Chromium writes them.
export function decodePng(buffer) {
  let offset = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('latin1', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('unsupported PNG');
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels) throw new Error('unsupported PNG colour type');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rgba = new Uint8Array(width * height * 4);
  const line = new Uint8Array(stride);
  const previous = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const a = x >= channels ? line[x - channels] : 0;
      const b = previous[x];
      const c = x >= channels ? previous[x - channels] : 0;
      let out;
      switch (filter) {
        case 0: out = value; break;
        case 1: out = value + a; break;
        case 2: out = value + b; break;
        case 3: out = value + ((a + b) >> 1); break;
        case 4: {
          const p = a + b - c;
          const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
          out = value + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
          break;
        }
        default: throw new Error('bad PNG filter');
      }
      line[x] = out & 255;
    }
    for (let x = 0; x < width; ++x) {
      for (let k = 0; k < 3; ++k) rgba[(y * width + x) * 4 + k] = line[x * channels + k];
      rgba[(y * width + x) * 4 + 3] = channels === 4 ? line[x * channels + 3] : 255;
    }
    previous.set(line);
  }
  return { width, height, rgba };
}

// How many distinct colours (quantised to 4 bits a channel) a picture shows.
export function colourCount({ rgba }) {
  const seen = new Set();
  for (let i = 0; i < rgba.length; i += 4) seen.add(((rgba[i] >> 4) << 8) | ((rgba[i + 1] >> 4) << 4) | (rgba[i + 2] >> 4));
  return seen.size;
}

// Reloads the page through `trigger(page)` (a plain reload unless given) and waits for the new
// page's first frame.
export async function reload(page, trigger = (p) => p.reload()) {
  await page.evaluate(() => { window.__pillarOld = true; });
  await trigger(page);
  const end = Date.now() + 60000;
  while (Date.now() < end) {
    try {
      if (await page.evaluate(() => !window.__pillarOld && window.pillar && window.pillar.ready === true)) return;
    } catch { /* the old page is going */ }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error('the page did not come back after the reload');
}
