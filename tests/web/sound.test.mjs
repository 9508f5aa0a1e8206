// Sound, settings and vibration in a phone browser whose audio starts suspended, as a phone's
// does until the player's first touch: the first touch starts it, it rests while the game is
// silent, a cue after a rest or after the browser suspended it brings it back, the cues are asked
// for, a bump vibrates while vibration is allowed, and a mute set by touch holds after a reload.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { command, openGame, press as pressOn, reload, startBrowser, Touch, waitState } from './browser.mjs';

// Before the page's scripts: every audio context starts suspended and is kept for the test, and
// the vibration call is recorded (a phone would buzz).
function phoneAudio() {
  const Real = window.AudioContext || window.webkitAudioContext;
  window.__audio = [];
  function Suspended(options) {
    const context = new Real(options);
    context.suspend();
    window.__audio.push(context);
    return context;
  }
  Suspended.prototype = Real.prototype;
  window.AudioContext = Suspended;
  window.webkitAudioContext = Suspended;
  window.__vibrations = [];
  navigator.vibrate = (pattern) => { window.__vibrations.push(pattern); return true; };
}

describe('sound and settings in a phone browser', { timeout: 300000 }, () => {
  let browser;
  let page;
  let touch;
  let heard = [];   // the cues `state` listed since the test began
  const problems = [];

  before(async () => {
    // Nothing here looks at the picture: one device pixel to a CSS pixel draws a ninth of the
    // pixels, which a slow machine is glad of.
    browser = await startBrowser(undefined, { scale: 1 });
    await browser.context.addInitScript(phoneAudio);
    page = await openGame(browser.context, browser.origin, problems);
    touch = await Touch.on(page);
  });

  after(async () => {
    if (browser) await browser.close();
  });

  const audio = () => page.evaluate(() => window.pillar.audio());
  async function waitAudio(wanted) {
    await page.waitForFunction((w) => window.pillar.audio() === w, wanted, { timeout: 30000, polling: 50 });
  }
  // Polls `state` as browser.mjs's waitState does, keeping the cues each answer lists.
  function waitHeard(check, what) {
    return waitState(page, (s) => {
      heard = heard.concat(s.sounds);
      return check(s);
    }, what);
  }
  const press = (name) => pressOn(page, touch, name, waitHeard);
  const cues = (group) => heard.filter((cue) => cue.group === group);

  test('the first touch starts the audio, it rests while silent, and a cue or a touch brings it back', async () => {
    // The page opens its audio once the first frame is drawn, suspended until a gesture; the
    // game is silent, so its device rests.
    await waitAudio('resting');
    // Every start of the audio from here on is counted: one can be shorter than a poll.
    await page.evaluate(() => {
      const context = window.__audio[0];
      window.__started = 0;
      context.addEventListener('statechange', () => { if (context.state === 'running') window.__started += 1; });
    });
    const started = () => page.evaluate(() => window.__started);
    const waitStarted = (count) => page.waitForFunction((n) => window.__started >= n, count, { timeout: 30000, polling: 50 });

    await press('Play');
    await waitStarted(1);
    await waitHeard((s) => !s.screens.includes('MainMenu'), 'the main menu to go');
    assert.equal(cues('ButtonSound').length, 1);
    // Once the cue has played out the audio rests again.
    await waitAudio('resting');

    // A touch that sounds nothing lets the resting audio rest on.
    await press('PauseButton');
    await waitAudio('resting');
    await page.evaluate(() => window.__audio[0].suspend());   // a call comes in
    const before = await started();
    await press('MenuButton');   // its cue brings the audio back
    await waitStarted(before + 1);
    await press('Play');   // back to the level, as the next tests expect
  });

  test('a bump asks for its low taps and vibrates while vibration is allowed', async () => {
    heard = [];
    assert.ok((await command(page, 'buildline 1|3|1|555')).ok);
    await waitHeard((s) => s.state === 'OnPlay' && s.cells === '555', 'the level of three boxes');
    assert.ok((await command(page, 'tapcell 1 0 0')).ok);
    await waitHeard(() => cues('TapSound').length === 2, 'the bump\'s two collisions');
    assert.deepEqual(cues('TapSound').map((cue) => cue.pitch), [0.3, 0.3]);
    const vibrations = await page.evaluate(() => window.__vibrations);
    assert.ok(vibrations.length > 0 && vibrations.every((ms) => ms > 0 && ms <= 100), JSON.stringify(vibrations));
  });

  test('sound and vibration switched off by touch hold after a reload', async () => {
    // To the main menu through the pause panel (left open by the first test, or opened now).
    let s = await waitHeard(() => true, 'a state');
    if (!s.buttons.includes('MenuButton')) await press('PauseButton');
    await press('MenuButton');
    await press('Settings');
    await press('SoundToggle');
    await press('VibrationToggle');
    s = await waitHeard((x) => x.volume === 0, 'the mute');
    assert.equal((await command(page, 'get Sound')).value, 0);
    assert.equal((await command(page, 'get Vibration')).value, 0);

    await reload(page);
    s = await waitHeard(() => true, 'the relaunched game');
    assert.equal(s.volume, 0, 'muted from the start');
    assert.ok(!s.screens.includes('SettingsScreen'));
    const before = (await page.evaluate(() => window.__vibrations)).length;
    await waitHeard((x) => !x.screens.includes('SplashScreen'), 'the start-up');
    assert.ok((await command(page, 'buildline 1|3|1|555')).ok);
    await waitHeard((x) => x.state === 'OnPlay' && x.cells === '555', 'the level of three boxes');
    heard = [];
    assert.ok((await command(page, 'tapcell 1 0 0')).ok);
    // Muted, the cues are still asked for: once the bump's two collisions are, it has happened.
    await waitHeard(() => cues('TapSound').length === 2, 'the bump\'s two collisions');
    assert.equal((await page.evaluate(() => window.__vibrations)).length, before, 'no vibration when it is off');
    assert.deepEqual(problems, []);
  });
});
