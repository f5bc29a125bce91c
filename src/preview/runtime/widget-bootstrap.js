/*
 * widget-bootstrap.js: brings the marketplace's widget markup to life with KISSY 1.3.1.
 *
 * Every element of class "J_TWidget" names a widget in data-widget-type and carries its options
 * in data-widget-config as a single-quoted object literal, e.g.
 *     {'effect': 'fade', 'circular': true ,'contentCls':'tanchudiv'}
 * The shop pages turn these into KISSY widgets; this script does the same offline, so generated
 * code can be run and inspected before it is pasted into a shop.
 *
 * Page requirements: KISSY's kissy-min.js and the module files of third_party/kissy/modules.txt
 * are included by <script> tags before this file (see third_party/kissy/README.md). All modules
 * are then registered, so KISSY.use() attaches them without fetching anything.
 *
 * Result, for tests and tools:
 *     window.__widgetRuntime = {
 *         widgets:   [{type, element, index, panels, triggers}],  // one per widget created
 *         instances: [KISSY widget objects, parallel to widgets],   // not enumerable
 *         errors:    [text],                   // one per widget that failed, or a page-wide failure
 *         done:      true once every widget has been handled
 *     }
 * "element" is the element's id, or its index among all J_TWidget elements when it has none.
 *
 * A page that shows other markup in place of what it showed (the live preview) calls
 * window.__widgetRuntime.restart(fill): the widgets made so far are stopped and taken down,
 * fill() puts the new markup in, and the widgets are made anew with a fresh record.
 *
 * Plain ES5 without a build step, like the rest of the code that runs in shop pages.
 */
(function (win, doc) {
    'use strict';

    var LAZY_ATTR = 'data-ks-lazyload';
    // 1x1 transparent GIF: DataLazyload waits for its placeholder picture to load before the first
    // pass, and the default placeholder lives on the marketplace's host, which is unreachable offline.
    var PLACEHOLDER = 'data:image/gif;base64,R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7';
    var MODULES = 'node,switchable,overlay,datalazyload';
    var LOAD_TIMEOUT_MS = 10000;
    var SWITCHABLE_TYPES = { Slide: 1, Carousel: 1, Tabs: 1, Accordion: 1 };
    // Expando properties marking the elements that own lazy pictures (see scopeOf).
    var PANEL_MARK = '__widgetPanelOf';
    var POPUP_MARK = '__widgetPopup';

    if (win.__widgetRuntime) {
        return; // included twice: the widgets exist already
    }
    var runtime = win.__widgetRuntime = { widgets: [], errors: [], done: false };
    // Not enumerable, so JSON.stringify(window.__widgetRuntime) stays plain data.
    Object.defineProperty(runtime, 'instances', { value: [], enumerable: false });

    // ---------------------------------------------------------------------------------------
    // Config literal parser: JS object/array/string/number/boolean/null literals only, so a
    // config can never run code. Accepts single- and double-quoted strings, bare keys,
    // trailing commas, comments and any whitespace (CR/LF from decoded &#13;&#10; included).
    // ---------------------------------------------------------------------------------------

    function parseConfig(text) {
        var pos = 0;
        var len = text.length;

        function fail(what) {
            throw new Error(what + ' at position ' + pos);
        }

        function isSpace(c) {
            return c === ' ' || c === '\t' || c === '\n' || c === '\r' || c === '\v' || c === '\f' ||
                c === '\u00a0' || c === '\ufeff' || c === '\u2028' || c === '\u2029' || c === '\u3000';
        }

        function skipBlank() {
            while (pos < len) {
                var c = text.charAt(pos);
                if (isSpace(c)) {
                    pos++;
                } else if (c === '/' && text.charAt(pos + 1) === '/') {
                    while (pos < len && text.charAt(pos) !== '\n' && text.charAt(pos) !== '\r') {
                        pos++;
                    }
                } else if (c === '/' && text.charAt(pos + 1) === '*') {
                    var end = text.indexOf('*/', pos + 2);
                    if (end < 0) {
                        fail('unterminated comment');
                    }
                    pos = end + 2;
                } else {
                    break;
                }
            }
        }

        function parseString() {
            var quote = text.charAt(pos);
            var out = '';
            pos++;
            while (pos < len) {
                var c = text.charAt(pos);
                if (c === quote) {
                    pos++;
                    return out;
                }
                if (c === '\n' || c === '\r' || c === '\u2028' || c === '\u2029') {
                    fail('unterminated string');
                }
                if (c === '\\') {
                    pos++;
                    var e = text.charAt(pos);
                    var simple = { n: '\n', r: '\r', t: '\t', b: '\b', f: '\f', v: '\v', '0': '\0' };
                    if (e === 'u' || e === 'x') {
                        var digits = e === 'u' ? 4 : 2;
                        var hex = text.substr(pos + 1, digits);
                        if (!new RegExp('^[0-9a-fA-F]{' + digits + '}$').test(hex)) {
                            fail('bad escape');
                        }
                        out += String.fromCharCode(parseInt(hex, 16));
                        pos += digits + 1;
                    } else if (e === '\r' || e === '\n') {
                        // line continuation
                        pos += (e === '\r' && text.charAt(pos + 1) === '\n') ? 2 : 1;
                    } else if (pos >= len) {
                        fail('unterminated string');
                    } else {
                        out += simple.hasOwnProperty(e) ? simple[e] : e;
                        pos++;
                    }
                    continue;
                }
                out += c;
                pos++;
            }
            fail('unterminated string');
        }

        function parseNumber() {
            var m = /^[+-]?(0[xX][0-9a-fA-F]+|(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)/.exec(text.substr(pos));
            if (!m) {
                fail('bad number');
            }
            pos += m[0].length;
            var sign = m[0].charAt(0) === '-' ? -1 : 1;
            var body = m[1];
            return sign * (/^0[xX]/.test(body) ? parseInt(body, 16) : parseFloat(body));
        }

        function parseWord() {
            var m = /^[A-Za-z_$][\w$]*/.exec(text.substr(pos));
            return m ? m[0] : null;
        }

        function parseKey() {
            var c = text.charAt(pos);
            if (c === '\'' || c === '"') {
                return parseString();
            }
            if (/[0-9.+-]/.test(c)) {
                return String(parseNumber());
            }
            var word = parseWord();
            if (!word) {
                fail('expected a key');
            }
            pos += word.length;
            return word;
        }

        function parseValue() {
            skipBlank();
            if (pos >= len) {
                fail('unexpected end');
            }
            var c = text.charAt(pos);
            if (c === '{') {
                return parseObject();
            }
            if (c === '[') {
                return parseArray();
            }
            if (c === '\'' || c === '"') {
                return parseString();
            }
            if (/[0-9.+-]/.test(c)) {
                return parseNumber();
            }
            var word = parseWord();
            var constants = { 'true': true, 'false': false, 'null': null, 'undefined': undefined };
            if (word !== null && constants.hasOwnProperty(word)) {
                pos += word.length;
                return constants[word];
            }
            fail(word ? 'unexpected word "' + word + '"' : 'unexpected character "' + c + '"');
        }

        function parseObject() {
            var obj = {};
            pos++;
            for (;;) {
                skipBlank();
                if (text.charAt(pos) === '}') {
                    pos++;
                    return obj;
                }
                var key = parseKey();
                skipBlank();
                if (text.charAt(pos) !== ':') {
                    fail('expected ":"');
                }
                pos++;
                // a plain assignment to "__proto__" would swap the prototype instead
                Object.defineProperty(obj, key, {
                    value: parseValue(), enumerable: true, writable: true, configurable: true
                });
                skipBlank();
                var c = text.charAt(pos);
                if (c === ',') {
                    pos++;
                } else if (c !== '}') {
                    fail(pos >= len ? 'unterminated object' : 'expected "," or "}"');
                }
            }
        }

        function parseArray() {
            var arr = [];
            pos++;
            for (;;) {
                skipBlank();
                if (text.charAt(pos) === ']') {
                    pos++;
                    return arr;
                }
                arr.push(parseValue());
                skipBlank();
                var c = text.charAt(pos);
                if (c === ',') {
                    pos++;
                } else if (c !== ']') {
                    fail(pos >= len ? 'unterminated array' : 'expected "," or "]"');
                }
            }
        }

        skipBlank();
        if (pos >= len) {
            return {};
        }
        var value = parseValue();
        skipBlank();
        if (pos < len) {
            fail('unexpected text after the config');
        }
        if (value === null || typeof value !== 'object' || Object.prototype.toString.call(value) === '[object Array]') {
            throw new Error('config is not an object');
        }
        return value;
    }

    // ---------------------------------------------------------------------------------------
    // Lazy pictures. Each picture with data-ks-lazyload belongs to its nearest "scope": a panel
    // of a switchable or a popup. A switchable loads the pictures of the panels it shows, a popup
    // the pictures it holds when it opens; pictures outside every scope are left to a
    // DataLazyload over the document, which loads them as they come into view.
    // ---------------------------------------------------------------------------------------

    function scopeOf(el) {
        for (var p = el.parentNode; p && p.nodeType === 1; p = p.parentNode) {
            if (p[PANEL_MARK] || p[POPUP_MARK]) {
                return p;
            }
        }
        return null;
    }

    function lazyPicturesOwnedBy(scope) {
        var found = [];
        var imgs = scope.getElementsByTagName('img');
        for (var i = 0; i < imgs.length; i++) {
            if (imgs[i].getAttribute(LAZY_ATTR) && scopeOf(imgs[i]) === scope) {
                found.push(imgs[i]);
            }
        }
        return found;
    }

    function loadOwnedPictures(DataLazyload, scope) {
        var imgs = lazyPicturesOwnedBy(scope);
        for (var i = 0; i < imgs.length; i++) {
            DataLazyload.loadCustomLazyData(imgs[i], 'img', LAZY_ATTR);
        }
    }

    function loadPanelsAt(DataLazyload, sw, index) {
        var panels = sw.panels || [];
        var n = panels.length;
        var steps = sw._realStep || (sw.config && sw.config.steps) || 1;
        // a circular view may wrap around the end of the list
        for (var i = index * steps; i < index * steps + steps && n; i++) {
            loadOwnedPictures(DataLazyload, panels[i % n]);
        }
    }

    function isShown(el) {
        var style = win.getComputedStyle(el);
        return style.display !== 'none' && style.visibility !== 'hidden' && parseFloat(style.opacity) > 0;
    }

    // The step slice above misses views that show several panels at once (a scroller narrower
    // than its box); so, once a switch has settled, every panel that lies inside the widget's box
    // and can be seen loads too.
    function loadPanelsInView(DataLazyload, sw) {
        var container = sw.container;
        if (!container || !container.getBoundingClientRect) {
            return;
        }
        var view = container.getBoundingClientRect();
        var panels = sw.panels || [];
        for (var i = 0; i < panels.length; i++) {
            var r = panels[i].getBoundingClientRect();
            if (r.width > 0 && r.height > 0 && r.left < view.right && r.right > view.left &&
                r.top < view.bottom && r.bottom > view.top && isShown(panels[i])) {
                loadOwnedPictures(DataLazyload, panels[i]);
            }
        }
    }

    // ---------------------------------------------------------------------------------------
    // Widgets
    // ---------------------------------------------------------------------------------------

    function describe(el, index, type) {
        return 'J_TWidget[' + index + ']' + (el.id ? '#' + el.id : '') + (type ? ' (' + type + ')' : '');
    }

    function copyOf(cfg) {
        var out = {};
        for (var k in cfg) {
            if (cfg.hasOwnProperty(k)) {
                out[k] = cfg[k];
            }
        }
        return out;
    }

    function createWidget(S, mods, type, el, cfg) {
        if (SWITCHABLE_TYPES.hasOwnProperty(type)) {
            return new mods.Switchable[type](el, cfg);
        }
        if (type === 'Popup') {
            var popupCfg = copyOf(cfg);
            popupCfg.srcNode = el;
            // Shop pages style overlays with KISSY's overlay sheet: placed absolutely and hidden
            // by visibility until shown. The markup hides a popup with display:none only so that
            // nothing shows before the widget starts; from here the widget shows and hides it.
            el.style.position = 'absolute';
            el.style.visibility = 'hidden';
            if (el.style.display === 'none') {
                el.style.display = '';
            }
            if (!popupCfg.triggerType) {
                popupCfg.triggerType = 'mouse';
            }
            var popup = new mods.Overlay.Popup(popupCfg);
            popup.render();
            return popup;
        }
        return null;
    }

    function countOf(list) {
        return list && typeof list.length === 'number' ? list.length : 0;
    }

    function initAll(S, mods) {
        var elements = S.query('.J_TWidget');
        var switchables = [];
        var popups = [];
        var i;

        // Document order: an outer widget is set up before the widgets inside it, so a Carousel
        // holds on to its arrow buttons before the Popups around them are rendered.
        for (i = 0; i < elements.length; i++) {
            var el = elements[i];
            var type = el.getAttribute('data-widget-type') || '';
            var cfgText = el.getAttribute('data-widget-config') || '';
            var cfg;

            // Shop markup also puts the class on plain boxes (layout wrappers, styling hooks)
            // without a widget type; the marketplace leaves those alone, and so do we.
            if (!el.hasAttribute('data-widget-type')) {
                continue;
            }
            if (!SWITCHABLE_TYPES.hasOwnProperty(type) && type !== 'Popup') {
                runtime.errors.push(describe(el, i) + ': unknown widget type "' + type + '"');
                continue;
            }
            try {
                cfg = parseConfig(cfgText);
            } catch (e) {
                runtime.errors.push(describe(el, i, type) + ': config does not parse: ' + e.message);
                continue;
            }
            var widget;
            try {
                widget = createWidget(S, mods, type, el, cfg);
            } catch (e2) {
                runtime.errors.push(describe(el, i, type) + ': widget could not be created: ' +
                    (e2 && e2.message ? e2.message : String(e2)));
                continue;
            }

            var record = { type: type, element: el.id || i, index: i, panels: 0, triggers: 0 };
            if (type === 'Popup') {
                el[POPUP_MARK] = widget;
                record.triggers = countOf(widget.get('trigger'));
                popups.push({ widget: widget, el: el });
            } else {
                record.panels = countOf(widget.panels);
                record.triggers = countOf(widget.triggers);
                for (var p = 0; p < countOf(widget.panels); p++) {
                    widget.panels[p][PANEL_MARK] = widget;
                }
                switchables.push(widget);
            }
            runtime.widgets.push(record);
            runtime.instances.push(widget);
        }

        // Lazy pictures are wired once every scope is marked, so an outer panel never loads the
        // pictures of a nested widget's hidden panels.
        var DataLazyload = mods.DataLazyload;
        pageLazy = createPageLazyload(S, DataLazyload);
        var refresh = function () {
            if (pageLazy) {
                pageLazy.refresh();
            }
        };
        S.each(switchables, function (sw) {
            loadPanelsAt(DataLazyload, sw, sw.activeIndex > 0 ? sw.activeIndex : 0);
            loadPanelsInView(DataLazyload, sw);
            sw.on('beforeSwitch', function (ev) {
                loadPanelsAt(DataLazyload, sw, ev.toIndex);
            });
            sw.on('switch', function () {
                loadPanelsInView(DataLazyload, sw);
                refresh();
            });
        });
        S.each(popups, function (popup) {
            popup.widget.on('afterVisibleChange', function (ev) {
                if (ev.newVal) {
                    loadOwnedPictures(DataLazyload, popup.el);
                    refresh();
                }
            });
        });
    }

    function createPageLazyload(S, DataLazyload) {
        // Leave scoped pictures to their widgets; the page loader takes the rest.
        function PageLazyload(container, config) {
            PageLazyload.superclass.constructor.call(this, container, config);
        }
        S.extend(PageLazyload, DataLazyload, {
            _filterImg: function (img) {
                if (scopeOf(img)) {
                    if (img.getAttribute(LAZY_ATTR) && !img.getAttribute('src')) {
                        img.src = PLACEHOLDER;
                    }
                    return false;
                }
                return DataLazyload.prototype._filterImg.call(this, img);
            }
        });
        try {
            return new PageLazyload(doc, { placeholder: PLACEHOLDER, autoDestroy: false });
        } catch (e) {
            runtime.errors.push('lazy loading could not start: ' + (e && e.message ? e.message : String(e)));
            return null;
        }
    }

    // ---------------------------------------------------------------------------------------
    // Start-up
    // ---------------------------------------------------------------------------------------

    var started = false;
    // Counts the start-ups; the answer of one that a restart overtook is dropped.
    var run = 0;
    var timer = null;
    // The loader of the pictures outside every widget, made with the widgets.
    var pageLazy = null;

    function finish() {
        runtime.done = true;
    }

    function start() {
        if (started) {
            return;
        }
        started = true;
        var mine = ++run;
        var S = win.KISSY;
        if (!S || typeof S.use !== 'function') {
            runtime.errors.push('KISSY is not loaded');
            finish();
            return;
        }
        var settled = false;
        timer = setTimeout(function () {
            if (!settled && mine === run) {
                settled = true;
                runtime.errors.push('KISSY modules did not load: ' + MODULES);
                finish();
            }
        }, LOAD_TIMEOUT_MS);
        S.use(MODULES, {
            success: function (S2, Node, Switchable, Overlay, DataLazyload) {
                if (settled || mine !== run) {
                    return;
                }
                settled = true;
                clearTimeout(timer);
                try {
                    initAll(S2, { Switchable: Switchable, Overlay: Overlay, DataLazyload: DataLazyload });
                } catch (e) {
                    runtime.errors.push('widget set-up failed: ' + (e && e.message ? e.message : String(e)));
                }
                finish();
            },
            error: function () {
                if (settled || mine !== run) {
                    return;
                }
                settled = true;
                clearTimeout(timer);
                runtime.errors.push('KISSY modules did not load: ' + MODULES);
                finish();
            }
        });
    }

    // Stops every widget made so far (its own timers: autoplay, a pending switch, a running
    // animation) and takes it down, so nothing of it acts on the page any more.
    function stopAll() {
        var instances = runtime.instances;
        for (var i = 0; i < instances.length; i++) {
            var w = instances[i];
            var popup = runtime.widgets[i] && runtime.widgets[i].type === 'Popup';
            try {
                if (typeof w.stop === 'function') {
                    w.stop();
                }
                if (w.anim && typeof w.anim.stop === 'function') {
                    w.anim.stop();
                }
                if (typeof w._cancelSwitchTimer === 'function') {
                    w._cancelSwitchTimer();
                }
                if (typeof w.destroy === 'function') {
                    if (popup) {
                        w.destroy();
                    } else {
                        w.destroy(true);
                    }
                }
            } catch (e) {
                // a widget half made: what is left of it goes with its markup
            }
        }
        instances.length = 0;
        if (pageLazy) {
            try {
                pageLazy.destroy();
            } catch (e2) {
                // nothing more to take down
            }
            pageLazy = null;
        }
    }

    function restart(fill) {
        stopAll();
        clearTimeout(timer);
        if (typeof fill === 'function') {
            fill();
        }
        runtime.widgets = [];
        runtime.errors = [];
        runtime.done = false;
        started = false;
        start();
    }

    Object.defineProperty(runtime, 'parseConfig', { value: parseConfig, enumerable: false });
    Object.defineProperty(runtime, 'restart', { value: restart, enumerable: false });

    if (doc.readyState === 'loading') {
        doc.addEventListener('DOMContentLoaded', start, false);
    } else {
        setTimeout(start, 0);
    }
})(window, document);
