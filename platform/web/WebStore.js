// The game's key-value store in the browser: the store's whole text is one record of IndexedDB,
// replaced by one put in one transaction. IndexedDB commits a transaction whole or not at all, so
// a reload, a closed tab or a crash in the middle of a save finds the text before it or the text
// after it, never a part of one. The record is read before the game starts (the game reads its
// store synchronously), and every save after that goes to the database in the order it was made.
//
// Saves made in one go (one task of the page: a frame, a command) are written as one: only the
// newest of them reaches the database, so a reload finds the text before them or the newest,
// never one in between; a save that comes while a write is under way waits for it, and again
// only the newest waiting one is written.
//
// One tab at a time owns the site's progress: the page holds the Web Locks API's exclusive lock
// "pillar-store" for as long as it plays (the browser drops it when the tab closes or crashes). A
// second tab does not start the game: it shows "Pillar is open in another tab" with a button that
// takes over. Taking over asks the owner (BroadcastChannel "pillar-store") to give the game up:
// the owner writes what it has, stops its game, shows the notice with the same button, and lets
// the lock go; only then does the new tab read the store and start, so no two tabs ever save.
//
// Module.pillarStore (for the C++ backend, WebKeyValueBackend):
//   text()            the last text saved or read, null when there is none
//   save(text)        queues the text; false when there is no database to keep it
//   keepAside(kind)   copies the stored text under "prefs.<kind>-<n>" (the first unused n);
//                     "unreadable" also removes it, so the game starts empty over it
//   commitNow()       the page may never run again: the text waiting behind the write under way
//                     gets its own transaction now (IndexedDB runs them in the order they are
//                     made), and the transactions are asked to commit at once
//   flushed()         a promise of true once every queued save is committed (false on a failure)
//   problem()         why saves do not reach the database now (null while they do)
//   heapText(text)    a copy of the text in the game's memory, for the C++ side
Module['pillarStore'] = (function () {
  var DATABASE = 'pillar';
  var OBJECTS = 'store';
  var KEY = 'prefs';
  var db = null;
  var current = null;     // what the game sees: the newest text, committed or not
  var writing = 0;        // transactions under way
  var last = null;        // the newest of them
  var queued = null;      // the newest text waiting for the writes under way to end
  var failed = false;     // a write since the last flush failed
  var scheduled = false;  // a write of the newest text is due at the end of this task
  var stopped = false;    // another tab took the game over: nothing more is saved here
  var problem = null;     // why saves do not reach the database, for the game's notice
  var waiters = [];

  function say(message, error) {
    console.warn('pillar: storage: ' + message + (error ? ' (' + (error.message || error) + ')' : ''));
  }
  function reasonOf(error) {
    return error ? String(error.message || error.name || error) : 'unknown reason';
  }

  function open() {
    return new Promise(function (resolve) {
      var request;
      try {
        request = indexedDB.open(DATABASE, 1);
      } catch (error) {
        say('IndexedDB is not available: progress will not be kept', error);
        problem = 'the browser gives no storage (' + reasonOf(error) + ')';
        resolve();
        return;
      }
      request.onupgradeneeded = function () { request.result.createObjectStore(OBJECTS); };
      request.onerror = function () {
        say('the database could not be opened: progress will not be kept', request.error);
        problem = 'the browser refuses its storage (' + reasonOf(request.error) + ')';
        resolve();
      };
      request.onsuccess = function () {
        var opened = request.result;
        var read;
        try {
          read = opened.transaction(OBJECTS, 'readonly').objectStore(OBJECTS).get(KEY);
        } catch (error) {
          say('the database could not be read: progress will not be kept', error);
          problem = 'the saved progress cannot be read (' + reasonOf(error) + ')';
          resolve();
          return;
        }
        read.onsuccess = function () {
          db = opened;
          // A closing database (the browser clearing site data) is not used any more.
          db.onversionchange = function () { db.close(); db = null; };
          var value = read.result;
          if (value !== undefined && value !== null) current = typeof value === 'string' ? value : String(value);
          resolve();
        };
        // Left as it is and never written over: no database for this run.
        read.onerror = function () {
          say('the stored progress could not be read; it is left as it is', read.error);
          problem = 'the saved progress cannot be read (' + reasonOf(read.error) + ')';
          resolve();
        };
      };
    });
  }

  // Answers the flushes waiting; a failure is told to the next flush, even one asked for later.
  function settle() {
    if (writing || scheduled || queued !== null || waiters.length === 0) return;
    var ok = !failed;
    failed = false;
    var done = waiters;
    waiters = [];
    done.forEach(function (resolve) { resolve(ok); });
  }

  function write(text) {
    writing++;
    var transaction;
    try {
      transaction = db.transaction(OBJECTS, 'readwrite');
      transaction.objectStore(OBJECTS).put(text, KEY);
    } catch (error) {
      say('a save could not be started', error);
      failed = true;
      problem = reasonOf(error);
      writing--;
      next();
      return;
    }
    last = transaction;
    var done = function () {
      writing--;
      if (last === transaction) last = null;
      next();
    };
    transaction.oncomplete = function () {
      problem = null;
      done();
    };
    transaction.onabort = function () {
      say('a save did not reach storage', transaction.error);
      failed = true;
      problem = reasonOf(transaction.error);
      done();
    };
  }

  function next() {
    scheduled = false;
    if (writing) return;
    if (queued !== null && db) {
      var text = queued;
      queued = null;
      write(text);
      return;
    }
    queued = null;
    settle();
  }

  function commitNow() {
    if (queued !== null && db) {
      var text = queued;
      queued = null;
      write(text);
    }
    // Without waiting for the page's task to end (where the browser supports it).
    if (last && typeof last.commit === 'function') {
      try { last.commit(); } catch (error) { /* already committing */ }
    }
  }

  function keepAside(kind) {
    var text = current;
    if (!db || text === null) return false;
    var transaction;
    try {
      transaction = db.transaction(OBJECTS, 'readwrite');
      var objects = transaction.objectStore(OBJECTS);
      var keys = objects.getAllKeys();
      keys.onsuccess = function () {
        var taken = new Set(keys.result.map(String));
        var n = 1;
        while (taken.has(KEY + '.' + kind + '-' + n)) ++n;
        objects.put(text, KEY + '.' + kind + '-' + n);
        if (kind === 'unreadable') objects.delete(KEY);
        say('the stored progress ' + (kind === 'unreadable' ? 'could not be read' : 'was read in part') +
            '; it is kept as ' + KEY + '.' + kind + '-' + n);
      };
    } catch (error) {
      say('the stored progress could not be kept aside', error);
      return false;
    }
    transaction.onabort = function () { say('the stored progress could not be kept aside', transaction.error); };
    if (kind === 'unreadable') current = null;
    return true;
  }

  return {
    open: open,
    text: function () { return current; },
    save: function (text) {
      if (!db || stopped) return false;
      current = text;
      queued = text;
      // Written once this task is over, with whatever newer text it saves meanwhile.
      if (!writing && !scheduled) {
        scheduled = true;
        Promise.resolve().then(next);
      }
      return true;
    },
    keepAside: keepAside,
    commitNow: commitNow,
    flushed: function () {
      return new Promise(function (resolve) {
        waiters.push(resolve);
        settle();
      });
    },
    problem: function () { return stopped ? null : problem; },
    // `text` as UTF-8 in the game's memory, which the game frees; 0 for null.
    heapText: function (text) {
      if (text === null) return 0;
      var size = lengthBytesUTF8(text) + 1;
      var bytes = _malloc(size);
      if (bytes) stringToUTF8(text, bytes, size);
      return bytes;
    },
    // Another tab takes the game: what is queued is written, then nothing more. Resolves once
    // the database is closed.
    stop: function () {
      var self = this;
      return self.flushed().then(function () { self.halt(); });
    },
    // Nothing more is saved from now on, not even what waits (the lock was taken from this tab).
    halt: function () {
      stopped = true;
      queued = null;
      if (db) db.close();
      db = null;
      settle();
    },
  };
})();

// The site's one owner among the tabs (see above). `claim()` resolves once this tab holds the
// lock; until then the page shows the notice and its button. Without the Web Locks API (a page
// that is not secure, an old browser) every tab plays, as before it.
Module['pillarOwner'] = (function () {
  var LOCK = 'pillar-store';
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(LOCK) : null;
  var release = null;   // lets the lock go, while this tab holds it
  var leaveLine = function () {};  // leaves the line for the lock, while this tab waits in it

  function notice(show, waiting) {
    var box = document.getElementById('other-tab');
    if (!box) return;
    box.hidden = !show;
    var button = document.getElementById('take-over');
    if (button) {
      button.disabled = !!waiting;
      button.textContent = waiting ? 'ONE MOMENT…' : 'PLAY HERE';
    }
  }

  function hold(lock, granted) {
    return new Promise(function (resolve) {
      release = resolve;
      notice(false);
      granted();
    });
  }

  // Asks the owner to give the game up and waits for the lock; an owner that does not answer
  // within a few seconds (a frozen tab) has the lock taken from it.
  function takeOver(granted) {
    notice(true, true);
    if (channel) channel.postMessage('take-over');
    var done = false;
    var take = function (lock) { done = true; return hold(lock, granted); };
    request({ mode: 'exclusive' }, take);
    setTimeout(function () { if (!done) request({ steal: true }, take); }, 5000);
  }

  function request(options, callback) {
    // A lock taken from this tab ends its request with an error: stop at once.
    navigator.locks.request(LOCK, options, callback).catch(function () { if (release) stopHere(null); });
  }

  // This tab's game stops for good; taking it back starts it afresh from the store.
  function stopHere(letGo) {
    release = null;
    if (typeof Module['_pillar_stop'] === 'function') Module['_pillar_stop']();
    var shown = function () {
      var button = document.getElementById('take-over');
      if (button) button.onclick = function () { sessionStorage.setItem('pillar-take-over', '1'); location.reload(); };
      notice(true, false);
      if (letGo) letGo();
    };
    if (letGo) Module['pillarStore'].stop().then(shown);
    else {
      Module['pillarStore'].halt();
      shown();
    }
  }

  // The tab that holds the lock gives the game up when another asks for it: what it has is
  // written first, then the lock goes.
  function giveUp() {
    if (release) stopHere(release);
  }
  // A tab waiting in line leaves it then too, so the lock goes to the tab that asked.
  if (channel) channel.onmessage = function (event) {
    if (event.data !== 'take-over') return;
    leaveLine();
    giveUp();
  };

  return {
    claim: function () {
      return new Promise(function (granted) {
        if (!navigator.locks || !navigator.locks.request) {
          console.warn('pillar: this page cannot tell other tabs it plays (no Web Locks): play in one tab only');
          granted();
          return;
        }
        if (sessionStorage.getItem('pillar-take-over')) {
          sessionStorage.removeItem('pillar-take-over');
          takeOver(granted);
          return;
        }
        request({ mode: 'exclusive', ifAvailable: true }, function (lock) {
          if (lock) return hold(lock, granted);
          // Another tab plays. This one waits in line as well, so it plays by itself once that
          // tab is gone (closed, crashed, or still letting go as this one opens); the button
          // leaves the line to take the game over at once.
          var waiting = typeof AbortController === 'function' ? new AbortController() : null;
          var button = document.getElementById('take-over');
          if (button) button.onclick = function () {
            leaveLine();
            takeOver(granted);
          };
          notice(true, false);
          if (waiting) {
            leaveLine = function () {
              leaveLine = function () {};
              waiting.abort();
            };
            request({ mode: 'exclusive', signal: waiting.signal }, function (next) {
              leaveLine = function () {};
              return hold(next, granted);
            });
          }
          return null;
        });
      });
    },
  };
})();

// The game reads its store before its first frame: start it once the record is in.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  addRunDependency('pillar-store');
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  Module['pillarOwner'].claim()
    .then(function () { return Module['pillarStore'].open(); })
    .then(function () { removeRunDependency('pillar-store'); });
});
