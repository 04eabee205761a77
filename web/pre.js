// Runs before the game starts: the page's query string becomes the game's command line, and the saved-data
// folder (SDL's preference path under /libsdl) is the browser's IndexedDB copy, read in before main().

// Query keys the page passes on, each to the option of the same name: ?autoplay&level=3&seed=7, ?offline.
// Nothing else goes through, so a link cannot choose files or folders (--data-dir, --content, --record).
var popshotQueryOptions = {
  'autoplay': false, 'level': true, 'levels': true, 'seed': true, 'offline': false, 'ad-choice': true,
  'hold-fire': false, 'shop': false, 'power-up': true, 'privacy-region': true, 'remote-delay': true,
};

// Keys for the page itself, each setting a flag on Module: ?every-frame has the bot draw each of its
// frames (to time them against the desktop build's) instead of only the last of each animation frame.
var popshotPageKeys = { 'every-frame': 'popshotEveryFrame' };

function popshotArguments(search) {
  var args = [];
  new URLSearchParams(search).forEach(function (value, key) {
    if (Object.prototype.hasOwnProperty.call(popshotPageKeys, key)) {
      Module[popshotPageKeys[key]] = true;
      return;
    }
    if (!Object.prototype.hasOwnProperty.call(popshotQueryOptions, key)) {
      var known = Object.keys(popshotQueryOptions).concat(Object.keys(popshotPageKeys));
      console.warn('popshot: the page ignores ?' + key + ' (it takes ' + known.join(', ') + ')');
      return;
    }
    args.push('--' + key);
    if (popshotQueryOptions[key])
      args.push(value);
  });
  return args;
}

if (typeof window !== 'undefined' && !Module['arguments'])
  Module['arguments'] = popshotArguments(window.location.search);

Module['preRun'] = (Module['preRun'] || []).concat([function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('popshot-saved-data');
  FS.syncfs(true, function (error) {
    if (error)
      console.warn('popshot: saved progress could not be read from the browser storage (' + error + '); starting fresh');
    removeRunDependency('popshot-saved-data');
  });
}]);
