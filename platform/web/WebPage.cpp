/*
 * Connects the game to its browser page: events come in through Emscripten callbacks and
 * JavaScript listeners, and requests such as sharing, downloads and logging go out through
 * JavaScript blocks. The constructor registers the listeners with the WebPage's own address, and
 * they pass events to std::function members that may be left unset. FollowLayout compares the
 * canvas and a layout counter with what it saw last and updates the Screen only on a difference.
 * The counter, the lifecycle handlers and the start-up marks live in JavaScript objects, so they
 * belong to the whole page and not to one WebPage.
 */
#include "platform/web/WebPage.h"

#include <cstdlib>

#include "engine/core/Log.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace {
// The JavaScript in these blocks is not C++: the formatter leaves it as written.
// clang-format off
EM_JS(void, pillar_show_problem, (const char* text, int size), {
    var message = UTF8ToString(text, size);
    console.error('pillar: ' + message);
    var box = document.getElementById('problem');
    if (box) {
        // textContent shows the message as plain text, so markup characters in it are not parsed.
        box.textContent = message;
        box.hidden = false;
    }
});
EM_JS(void, pillar_open_url, (const char* text, int size), {
    window.open(UTF8ToString(text, size), '_blank', 'noopener,noreferrer');
});
// The page's own address with the fragment, to the system's share sheet where the browser has
// one, else to the clipboard, which a short note on the page confirms ("Link copied"). A share
// sheet the player closes is left at that; one the browser refuses (no gesture it counts) falls
// back to the clipboard.
EM_JS(void, pillar_share_link, (const char* text, int size), {
    var url = location.href.split('#')[0] + UTF8ToString(text, size);
    var pillar = window['pillar'] = window['pillar'] || {};
    pillar['sharedLinks'] = (pillar['sharedLinks'] || []).concat([url]);
    var note = function(message) {
        var box = document.getElementById('share-note');
        if (!box) return;
        box.textContent = message;
        box.hidden = false;
        // Without this, the timer of an earlier note would hide a newer one before its 2.5 seconds
        // are over.
        clearTimeout(pillar['shareNoteTimer']);
        pillar['shareNoteTimer'] = setTimeout(function() { box.hidden = true; }, 2500);
    };
    var copy = function() {
        // Browsers offer the clipboard only to pages from a secure context, so its absence is
        // handled here; the address then goes to the console.
        if (!navigator.clipboard || !navigator.clipboard.writeText) {
            console.log('pillar: share this level: ' + url);
            note('This browser cannot copy the link');
            return;
        }
        navigator.clipboard.writeText(url).then(function() {
            console.log('pillar: link copied: ' + url);
            note('Link copied');
        }, function(e) {
            console.log('pillar: copy: ' + e);
            note('The link could not be copied');
        });
    };
    if (navigator.share) {
        navigator.share({url: url}).catch(function(e) {
            console.log('pillar: share: ' + e);
            if (!e || e.name !== 'AbortError') copy();
        });
    } else {
        copy();
    }
});
// The text after "#level=" in the page's address when it holds one, else nothing.
EM_JS(char*, pillar_level_fragment, (), {
    var match = /[#&]level=([^&]*)/.exec(location.hash);
    var text = match ? match[1] : "";
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
// Hands a text file to the player as a download; the page keeps the last one offered as
// window.pillar.offered ({name, size}) for whoever drives it.
EM_JS(void, pillar_offer_file, (const char* name, int nameSize, const char* text, int size), {
    var fileName = UTF8ToString(name, nameSize);
    var blob = new Blob([HEAPU8.slice(text, text + size)], { type: 'application/json' });
    var pillar = window['pillar'] = window['pillar'] || {};
    pillar['offered'] = { 'name': fileName, 'size': size };
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = fileName;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
});
// Only the first call counts: later ones return early, so firstFrameMs keeps its time. It is
// written before ready, so whoever sees ready set also finds the time.
EM_JS(void, pillar_mark_ready, (), {
    var pillar = window['pillar'] = window['pillar'] || {};
    if (pillar['ready']) return;
    pillar['firstFrameMs'] = performance.now();
    pillar['ready'] = true;
});
EM_JS(void, pillar_mark_step, (const char* name), {
    var pillar = window['pillar'] = window['pillar'] || {};
    (pillar['startMs'] = pillar['startMs'] || {})[UTF8ToString(name)] = performance.now();
});
// The level codes are those RouteLogToConsole sends: 2 for errors, 1 for warnings, 0 for the rest.
EM_JS(void, pillar_console, (int level, const char* text, int size), {
    var message = 'pillar: ' + UTF8ToString(text, size);
    if (level === 2) console.error(message);
    else if (level === 1) console.warn(message);
    else console.log(message);
});
// Counts the page's resize and orientation changes and the safe area's own (its probe element
// changes size with it), so the safe area is read again after them.
EM_JS(int, pillar_layout_version, (), {
    if (Module['pillarLayoutVersion'] === undefined) {
        // The undefined counter doubles as the sign that no listeners exist yet, so they are added
        // once, on the first call.
        Module['pillarLayoutVersion'] = 0;
        // A resting game (it asks for no frame while nothing moves) wakes to lay itself out again.
        var changed = function () {
            Module['pillarLayoutVersion']++;
            if (Module['_pillar_wake']) Module['_pillar_wake']();
        };
        window.addEventListener('resize', changed);
        window.addEventListener('orientationchange', changed);
        if (window.visualViewport) window.visualViewport.addEventListener('resize', changed);
        var probe = document.getElementById('safe-area');
        if (probe && typeof ResizeObserver === 'function') {
            // The insets are the probe's padding, which changes its border box but not its content
            // box; the observer's default box would miss them.
            new ResizeObserver(changed).observe(probe, { box: 'border-box' });
        }
    }
    return Module['pillarLayoutVersion'];
});
// The CSS insets of the safe area, read off an element padded by env(safe-area-inset-*).
EM_JS(void, pillar_safe_area_css, (float* out), {
    var probe = document.getElementById('safe-area');
    var style = probe ? getComputedStyle(probe) : null;
    var read = function (name) { return style ? (parseFloat(style[name]) || 0) : 0; };
    HEAPF32[(out >> 2) + 0] = read('paddingTop');
    HEAPF32[(out >> 2) + 1] = read('paddingRight');
    HEAPF32[(out >> 2) + 2] = read('paddingBottom');
    HEAPF32[(out >> 2) + 3] = read('paddingLeft');
});

// pagehide and the pageshow of a page back from the back-forward cache, which Emscripten's
// callbacks do not cover.
EM_JS(void, pillar_page_lifecycle, (void* page), {
    var handlers = Module['pillarPageHandlers'];
    if (handlers) {
        // removeEventListener needs the very function objects that were added, which is why they
        // are kept in Module. Removing them first also means a second call replaces the handlers
        // and does not double them.
        window.removeEventListener('pagehide', handlers.hide);
        window.removeEventListener('pageshow', handlers.show);
        Module['pillarPageHandlers'] = null;
    }
    if (!page) return;
    handlers = {
        hide: function (event) { Module['_pillar_page_hidden'](page, event.persisted ? 1 : 0); },
        show: function (event) { if (event.persisted) Module['_pillar_page_shown'](page); },
    };
    window.addEventListener('pagehide', handlers.hide);
    window.addEventListener('pageshow', handlers.show);
    Module['pillarPageHandlers'] = handlers;
});
// clang-format on

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* page) {
    WebPage& self = *static_cast<WebPage*>(page);
    // An empty std::function throws or aborts when called, so each callback checks its member
    // first.
    if (self.OnVisibility) self.OnVisibility(!event->hidden);
    return EM_FALSE;
}

EM_BOOL ContextLostCallback(int, const void*, void* page) {
    WebPage& self = *static_cast<WebPage*>(page);
    if (self.OnContextLost) self.OnContextLost();
    return EM_TRUE;  // cancels the event's default, so the browser gives the context back
}

EM_BOOL ContextRestoredCallback(int, const void*, void* page) {
    WebPage& self = *static_cast<WebPage*>(page);
    if (self.OnContextRestored) self.OnContextRestored();
    return EM_TRUE;
}

// Serves both focus and blur; the event type tells which one came.
EM_BOOL OnFocusChange(int type, const EmscriptenFocusEvent*, void* page) {
    WebPage& self = *static_cast<WebPage*>(page);
    if (self.OnFocus) self.OnFocus(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
}
}  // namespace

// The JavaScript handlers find this function by its plain name in Module, so it needs C linkage
// and must survive dead-code removal.
extern "C" EMSCRIPTEN_KEEPALIVE void pillar_page_hidden(void* page, int persisted) {
    static_cast<WebPage*>(page)->PageHidden(persisted != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE void pillar_page_shown(void* page) { static_cast<WebPage*>(page)->PageRestored(); }

// From here on the browser side holds this object's address, so the object must stay where it is
// until the destructor has run.
WebPage::WebPage() { InstallCallbacks(); }

WebPage::~WebPage() {
    // The callbacks carry a pointer to this object, so they are withdrawn before the context and
    // the members go.
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextlost_callback(CANVAS, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(CANVAS, nullptr, EM_FALSE, nullptr);
    pillar_page_lifecycle(nullptr);
    if (_context > 0) emscripten_webgl_destroy_context(_context);
}

void WebPage::InstallCallbacks() {
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibilityChange);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocusChange);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocusChange);
    emscripten_set_webglcontextlost_callback(CANVAS, this, EM_FALSE, ContextLostCallback);
    emscripten_set_webglcontextrestored_callback(CANVAS, this, EM_FALSE, ContextRestoredCallback);
    pillar_page_lifecycle(this);
}

// Without a created context the handle is zero or negative, and the answer is false: nothing was
// there to lose.
bool WebPage::contextLost() const { return _context > 0 && emscripten_is_webgl_context_lost(_context); }

void WebPage::PageHidden(bool persisted) {
    if (OnPageHide) OnPageHide(persisted);
}

void WebPage::PageRestored() {
    if (OnPageRestored) OnPageRestored();
}

bool WebPage::CreateContext() {
    EmscriptenWebGLContextAttributes attributes;
    // Fills in the defaults first, since the struct starts uninitialised and only some fields are
    // set below.
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // An opaque canvas: the page behind it does not show through, whatever alpha the game draws.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_TRUE;
    attributes.premultipliedAlpha = EM_TRUE;
    // The browser may discard the picture once it is shown, so a frame cannot build on the pixels
    // of the one before.
    attributes.preserveDrawingBuffer = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    _context = emscripten_webgl_create_context(CANVAS, &attributes);
    // A failed handle stays in _context, where contextLost and the destructor read it as no
    // context.
    if (_context <= 0) return false;
    return emscripten_webgl_make_context_current(_context) == EMSCRIPTEN_RESULT_SUCCESS;
}

// A string_view need not end in a zero byte, so the length goes along with the pointer.
void WebPage::ShowProblem(std::string_view message) { pillar_show_problem(message.data(), static_cast<int>(message.size())); }

void WebPage::OpenUrl(std::string_view url) { pillar_open_url(url.data(), static_cast<int>(url.size())); }

void WebPage::OfferFile(std::string_view name, std::string_view text) {
    pillar_offer_file(name.data(), static_cast<int>(name.size()), text.data(), static_cast<int>(text.size()));
}

void WebPage::MarkFirstFrameDrawn() { pillar_mark_ready(); }

void WebPage::ShareLink(std::string_view fragment) { pillar_share_link(fragment.data(), static_cast<int>(fragment.size())); }

// The JavaScript side allocates the text; it is copied into the string and freed here.
// "#level=abc&x=1" gives "abc", and percent escapes stay as they are.
std::string WebPage::LevelFragment() {
    char* text = pillar_level_fragment();
    std::string fragment = text ? text : "";
    std::free(text);
    return fragment;
}

void WebPage::MarkStartStep(const char* name) { pillar_mark_step(name); }

void WebPage::RouteLogToConsole() {
    Log::SetSink([](LogLevel level, std::string_view message) {
        const int code = level == LogLevel::Error ? 2 : level == LogLevel::Warn ? 1 : 0;
        pillar_console(code, message.data(), static_cast<int>(message.size()));
    });
}

glm::vec4 WebPage::SafeAreaInsetsCss() {
    float insets[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    pillar_safe_area_css(insets);
    return {insets[0], insets[1], insets[2], insets[3]};
}

void WebPage::FollowLayout(Screen& screen) {
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size(CANVAS, &cssWidth, &cssHeight);
    // The floor keeps a zero or tiny ratio from giving the screen a density of nothing.
    const double ratio = std::max(emscripten_get_device_pixel_ratio(), 0.25);
    // A canvas of 390 by 844 CSS pixels at ratio 3 gives 1170 by 2532. A collapsed canvas gives 1
    // by 1, never zero.
    const glm::ivec2 pixels(std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
                            std::max(1, static_cast<int>(std::lround(cssHeight * ratio))));
    const int version = pillar_layout_version();
    const bool sizeChanged = pixels != _pixelSize;
    const float pixelsPerPoint = static_cast<float>(ratio);  // a CSS pixel is a phone's point
    // _layoutVersion starts at -1 and the counter at 0 or above, so the first call always passes.
    // The screen's own values are compared too, so a different Screen object is also brought up to
    // date.
    if (!sizeChanged && version == _layoutVersion && screen.width() == pixels.x && screen.height() == pixels.y &&
        std::abs(screen.pixelsPerPoint() - pixelsPerPoint) < 1e-4f) {
        return;
    }
    _layoutVersion = version;
    _pixelSize = pixels;
    // At least 1 in each direction, so the division below cannot be by zero.
    _cssSize = glm::vec2(static_cast<float>(std::max(cssWidth, 1.0)), static_cast<float>(std::max(cssHeight, 1.0)));
    // Taken from the rounded size, not the ratio: 333 CSS pixels at 1.5 round to 500, a scale of
    // about 1.5015.
    _pixelScale = static_cast<float>(pixels.x) / _cssSize.x;

    int canvasWidth = 0;
    int canvasHeight = 0;
    emscripten_get_canvas_element_size(CANVAS, &canvasWidth, &canvasHeight);
    // Setting a canvas's size clears its drawing buffer even when the size is the same, so it is
    // set only on a difference.
    if (canvasWidth != pixels.x || canvasHeight != pixels.y) emscripten_set_canvas_element_size(CANVAS, pixels.x, pixels.y);

    screen.SetSize(pixels.x, pixels.y);
    screen.SetDpi(Screen::POINTS_PER_INCH * pixelsPerPoint);
    const glm::vec4 insets = SafeAreaInsetsCss() * _pixelScale;  // top, right, bottom, left
    const glm::vec2 size(pixels);
    ScreenRect safe;
    // The rectangle's y runs upwards, so the bottom inset goes into min and the top one into max.
    // At 1170 by 2532 and scale 3, insets of 47 above and 34 below give y from 102 to 2391.
    safe.min = glm::vec2(insets.w, insets.z);
    safe.max = size - glm::vec2(insets.y, insets.x);
    // Insets that leave no area between them are not passed on.
    if (safe.max.x > safe.min.x && safe.max.y > safe.min.y) screen.SetSafeArea(safe);
}
