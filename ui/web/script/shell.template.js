// The page's half of the web shell: the canvases, the menu bar, the panels of the small
// windows and the browser's events. It answers the calls of shell.cpp, which are about
// windows, elements, menus and timers, and knows no game.
// The build puts it together from the rooms of ui/web/script/, one closure for them all, so
// that the page loads one script and the rooms see each other's names but nothing else does.
'use strict';

const TassikPage = (() => {
@TASSIK_ROOMS@
    return Exported();
})();

var Module = {noExitRuntime: true};
