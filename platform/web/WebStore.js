// The game's key-value store in the browser: the store's whole text is one record of IndexedDB,
// replaced by one put in one transaction. IndexedDB commits a transaction whole or not at all, so
// a reload, a closed tab or a crash in the middle of a save finds the text before it or the text
// after it, never a part of one. The record is read before the game starts (the game reads its
// store synchronously), and every save after that goes to the database in the order it was made.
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
  var waiters = [];

  function say(message, error) {
    console.warn('pillar: storage: ' + message + (error ? ' (' + (error.message || error) + ')' : ''));
  }

  function open() {
    return new Promise(function (resolve) {
      var request;
      try {
        request = indexedDB.open(DATABASE, 1);
      } catch (error) {
        say('IndexedDB is not available: progress will not be kept', error);
        resolve();
        return;
      }
      request.onupgradeneeded = function () { request.result.createObjectStore(OBJECTS); };
      request.onerror = function () {
        say('the database could not be opened: progress will not be kept', request.error);
        resolve();
      };
      request.onsuccess = function () {
        var opened = request.result;
        var read;
        try {
          read = opened.transaction(OBJECTS, 'readonly').objectStore(OBJECTS).get(KEY);
        } catch (error) {
          say('the database could not be read: progress will not be kept', error);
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
        read.onerror = function () {
          say('the stored progress could not be read; it is left as it is', read.error);
          resolve();
        };
      };
    });
  }

  function settle() {
    if (writing || queued !== null) return;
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
    transaction.oncomplete = done;
    transaction.onabort = function () {
      say('a save did not reach storage', transaction.error);
      failed = true;
      done();
    };
  }

  function next() {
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
      if (!db) return false;
      current = text;
      if (writing) queued = text;
      else write(text);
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
  };
})();

// The game reads its store before its first frame: start it once the record is in.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  addRunDependency('pillar-store');
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  Module['pillarStore'].open().then(function () { removeRunDependency('pillar-store'); });
});
