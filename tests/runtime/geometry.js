/*
 * geometry.js: what a shop's customer sees of an effect, measured on the shop-like page of the
 * geometry pass (geometry-page.html). Loaded into the page once the widgets are made; every
 * function returns plain data that the test reads through JSON.
 *
 * The effect is everything inside #qihui-geometry-effect; the modules around it are
 * #qihui-geometry-above (the one right above it, another group of the same window where a row
 * puts one there) and #qihui-geometry-below.
 */
(function (win, doc) {
    'use strict';
    if (win.__geometry) {
        return;
    }
    var G = win.__geometry = {};
    var TOLERANCE = 1; // px: sub-pixel layout and rounding of percentages

    function effect() {
        return doc.getElementById('qihui-geometry-effect');
    }

    function box(r) {
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    }

    function clip(a, b) {
        return {
            left: Math.max(a.left, b.left), top: Math.max(a.top, b.top),
            right: Math.min(a.right, b.right), bottom: Math.min(a.bottom, b.bottom)
        };
    }

    function isEmpty(r) {
        return r.right - r.left < 0.5 || r.bottom - r.top < 0.5;
    }

    function round(r) {
        return [Math.round(r.left), Math.round(r.top), Math.round(r.right - r.left), Math.round(r.bottom - r.top)].join(',');
    }

    function describe(el) {
        var cls = typeof el.className === 'string' && el.className ? '.' + el.className.trim().split(/\s+/).join('.') : '';
        return el.tagName.toLowerCase() + (el.id ? '#' + el.id : '') + cls;
    }

    // The element's containing block for absolute positioning: the nearest positioned (or
    // transformed) ancestor.
    function positionedAncestor(el) {
        for (var p = el.parentElement; p; p = p.parentElement) {
            var s = getComputedStyle(p);
            if (s.position !== 'static' || s.transform !== 'none') {
                return p;
            }
        }
        return null;
    }

    // The part of `el` a customer can see: its box clipped by every ancestor that clips it
    // (overflow other than visible, minding that an absolutely placed element escapes the clip of
    // ancestors inside its containing block, and a fixed one every clip), or null when it is
    // hidden (display, visibility, opacity 0 on it or an ancestor, no size, clipped away).
    G.visibleBox = function (el) {
        var st = getComputedStyle(el);
        if (st.display === 'none' || st.visibility !== 'visible' || parseFloat(st.opacity) === 0) {
            return null;
        }
        var r = el.getBoundingClientRect();
        if (r.width < 0.5 || r.height < 0.5) {
            return null;
        }
        var seen = box(r);
        var waitFor = st.position === 'absolute' ? positionedAncestor(el) : null;
        var fixed = st.position === 'fixed';
        for (var p = el.parentElement; p && p !== doc.body && p !== doc.documentElement; p = p.parentElement) {
            var ps = getComputedStyle(p);
            if (parseFloat(ps.opacity) === 0 || ps.display === 'none') {
                return null;
            }
            if (fixed) {
                continue;
            }
            if (waitFor && p !== waitFor) {
                continue; // inside the containing block: this ancestor does not clip it
            }
            if (ps.overflowX !== 'visible' || ps.overflowY !== 'visible') {
                var pr = p.getBoundingClientRect();
                seen = clip(seen, {
                    left: ps.overflowX !== 'visible' ? pr.left : -1e9, right: ps.overflowX !== 'visible' ? pr.right : 1e9,
                    top: ps.overflowY !== 'visible' ? pr.top : -1e9, bottom: ps.overflowY !== 'visible' ? pr.bottom : 1e9
                });
                if (isEmpty(seen)) {
                    return null;
                }
            }
            // From here on the ancestor's own placement decides which ancestors clip.
            waitFor = ps.position === 'absolute' ? positionedAncestor(p) : null;
            fixed = ps.position === 'fixed';
        }
        return seen;
    };

    // Whether the element itself puts something on the screen: a picture or another replaced
    // element, its own text, a background or a border. A bare box that only holds others shows
    // nothing of its own (its overflow still counts for the page's width).
    function paints(el) {
        // A marquee's strip is where its content runs: between two passes the content lies wholly
        // outside it for a moment, and the strip is still the effect's place on the page.
        if (/^(IMG|INPUT|TEXTAREA|SELECT|BUTTON|VIDEO|CANVAS|IFRAME|OBJECT|EMBED|SVG|MARQUEE)$/i.test(el.tagName)) {
            return true;
        }
        for (var n = el.firstChild; n; n = n.nextSibling) {
            if (n.nodeType === 3 && /\S/.test(n.nodeValue)) {
                return true;
            }
        }
        var s = getComputedStyle(el);
        if (s.backgroundImage !== 'none' || !/rgba\(0, 0, 0, 0\)|transparent/.test(s.backgroundColor)) {
            return true;
        }
        return ['top', 'right', 'bottom', 'left'].some(function (side) {
            return parseFloat(s.getPropertyValue('border-' + side + '-width')) > 0 &&
                s.getPropertyValue('border-' + side + '-style') !== 'none' &&
                !/rgba\(0, 0, 0, 0\)/.test(s.getPropertyValue('border-' + side + '-color'));
        });
    }

    function column(layout) {
        if (layout.fullWidth) {
            return { left: 0, right: doc.documentElement.clientWidth, top: 0, bottom: 0 };
        }
        var r = doc.getElementById('qihui-geometry-column').getBoundingClientRect();
        return box(r);
    }

    function moduleBox(id) {
        var el = doc.getElementById(id);
        return el ? box(el.getBoundingClientRect()) : null;
    }

    // (a) and (b): every element of the effect that shows something lies inside its column and
    // between the modules above and below, and something of it shows; the page is no wider than
    // the window. `state` names when it is measured ("at rest", "after the switch …").
    G.placed = function (layout, state) {
        var out = [];
        var col = column(layout);
        var above = moduleBox('qihui-geometry-above');
        var below = moduleBox('qihui-geometry-below');
        var all = effect().getElementsByTagName('*');
        var outside = [], over = [], shown = 0;
        state = state || 'at rest';
        for (var i = 0; i < all.length; i++) {
            var seen = paints(all[i]) && G.visibleBox(all[i]);
            if (!seen) {
                continue;
            }
            shown++;
            if (seen.left < col.left - TOLERANCE || seen.right > col.right + TOLERANCE) {
                outside.push(describe(all[i]) + ' at ' + round(seen));
            }
            if ((above && seen.top < above.bottom - TOLERANCE) || (below && seen.bottom > below.top + TOLERANCE)) {
                over.push(describe(all[i]) + ' at ' + round(seen));
            }
        }
        if (!shown && !layout.styleSheet) {
            out.push('(a) ' + state + ' nothing of the effect shows');
        }
        if (outside.length) {
            out.push('(a) ' + state + ' ' + outside.length + ' elements that show lie outside the column ' + Math.round(col.left) +
                '…' + Math.round(col.right) + ': ' + outside.slice(0, 4).join('; '));
        }
        if (over.length) {
            out.push('(a) ' + state + ' ' + over.length + ' elements that show lie over the module above (bottom ' +
                Math.round(above.bottom) + ') or below (top ' + Math.round(below.top) + '): ' + over.slice(0, 4).join('; '));
        }
        var width = Math.max(doc.documentElement.scrollWidth, doc.body.scrollWidth);
        if (width > doc.documentElement.clientWidth + TOLERANCE) {
            out.push('(b) ' + state + ' the page is ' + width + ' px wide in a window of ' + doc.documentElement.clientWidth);
        }
        return out;
    };
    G.rest = function (layout) {
        return G.placed(layout, 'at rest');
    };

    // A colour as the browser reports it ("rgb(r, g, b)", "rgba(r, g, b, a)"): [r, g, b, a], or
    // null for anything else.
    function rgba(css) {
        var m = /^rgba?\(([\d.]+), ([\d.]+), ([\d.]+)(?:, ([\d.]+))?\)$/.exec(css || '');
        return m ? [+m[1], +m[2], +m[3], m[4] === undefined ? 1 : +m[4]] : null;
    }

    // `top` painted over the opaque `under` at its alpha.
    function over(top, under) {
        var a = top[3];
        return [top[0] * a + under[0] * (1 - a), top[1] * a + under[1] * (1 - a), top[2] * a + under[2] * (1 - a), 1];
    }

    function luminance(c) {
        var w = [0.2126, 0.7152, 0.0722], l = 0;
        for (var i = 0; i < 3; i++) {
            var v = c[i] / 255;
            l += w[i] * (v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4));
        }
        return l;
    }

    // The contrast ratio of two opaque colours: 1 for equal ones, 21 for black on white.
    function contrast(a, b) {
        var la = luminance(a), lb = luminance(b);
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
    }
    G.contrast = function (a, b) {
        return contrast(rgba(a), rgba(b));
    };

    function cssColour(c) {
        return 'rgb(' + Math.round(c[0]) + ', ' + Math.round(c[1]) + ', ' + Math.round(c[2]) + ')';
    }

    // The opacity an element is painted with: its own and its ancestors'.
    function opacityOf(el) {
        var o = 1;
        for (var p = el; p && p.nodeType === 1; p = p.parentElement) {
            o *= parseFloat(getComputedStyle(p).opacity);
        }
        return o;
    }

    // The flat colour painted behind the point (x, y) of `el`'s text: the backgrounds of `el` and of
    // what lies under it there, composed down to the first opaque one (the page's white under all);
    // null when a picture lies behind the text before that (text over a picture is not measured).
    function paintedBehind(el, x, y) {
        var stack = doc.elementsFromPoint(x, y), layers = [], started = false;
        for (var i = 0; i < stack.length; i++) {
            var e = stack[i];
            if (!started) {
                // What lies above the text's own element (a cover, a frame) is not behind it.
                if (e !== el && !e.contains(el)) {
                    continue;
                }
                started = true;
            }
            if (e !== el && /^(IMG|VIDEO|CANVAS|IFRAME|OBJECT|EMBED|SVG)$/i.test(e.tagName)) {
                return null;
            }
            var s = getComputedStyle(e);
            if (s.backgroundImage !== 'none' && !/^(linear|radial)-gradient/.test(s.backgroundImage)) {
                return null;
            }
            var c = rgba(s.backgroundColor);
            if (c && c[3] > 0) {
                c[3] *= opacityOf(e);
                layers.push(c);
                if (c[3] >= 0.999) {
                    break;
                }
            }
        }
        var colour = [255, 255, 255, 1];
        for (var k = layers.length - 1; k >= 0; k--) {
            colour = over(layers[k], colour);
        }
        return colour;
    }

    // The halo round a text: the colour of a text shadow that sits right on the glyphs (no
    // offset, a small blur), or null.
    function halo(s) {
        var shadow = s.textShadow;
        if (!shadow || shadow === 'none') {
            return null;
        }
        var m = /^(rgba?\([^)]*\)) (-?[\d.]+)px (-?[\d.]+)px ([\d.]+)px/.exec(shadow);
        if (!m || Math.abs(parseFloat(m[2])) > 1 || Math.abs(parseFloat(m[3])) > 1 || parseFloat(m[4]) > 4) {
            return null;
        }
        return rgba(m[1]);
    }

    var READABLE = 3; // the contrast at which text is read at a glance (WCAG's floor, for large text)

    // The texts of the effect in `root` that show: per element with text of its own, that text's
    // middle where it can be seen and the element.
    function shownTexts(root) {
        var all = [root].concat(Array.prototype.slice.call(root.getElementsByTagName('*'))), out = [];
        for (var i = 0; i < all.length; i++) {
            var el = all[i];
            if (/^(SCRIPT|STYLE|TEMPLATE)$/i.test(el.tagName)) {
                continue;
            }
            var seen = null;
            for (var n = el.firstChild; n; n = n.nextSibling) {
                if (n.nodeType !== 3 || !/\S/.test(n.nodeValue)) {
                    continue;
                }
                seen = seen === null ? G.visibleBox(el) : seen;
                if (!seen) {
                    break;
                }
                var range = doc.createRange();
                range.selectNodeContents(n);
                var r = clip(box(range.getBoundingClientRect()), seen);
                if (!isEmpty(r)) {
                    out.push({ el: el, text: n.nodeValue.trim(), box: r });
                    break;
                }
            }
        }
        return out;
    }

    // The middle of a shown text, brought into the window first (a hit test sees only what the
    // window shows); null when it no longer shows there.
    function textInView(t) {
        var x = (t.box.left + t.box.right) / 2, y = (t.box.top + t.box.bottom) / 2;
        if (x >= 0 && y >= 0 && x < doc.documentElement.clientWidth && y < win.innerHeight) {
            return { x: x, y: y };
        }
        win.scrollBy(x < 0 || x >= doc.documentElement.clientWidth ? x - doc.documentElement.clientWidth / 2 : 0,
            y < 0 || y >= win.innerHeight ? y - win.innerHeight / 2 : 0);
        var again = shownTexts(t.el).filter(function (u) { return u.el === t.el; })[0];
        return again ? { x: (again.box.left + again.box.right) / 2, y: (again.box.top + again.box.bottom) / 2 } : null;
    }

    // (h): every text of the effect that shows can be read: its colour stands off the flat colour
    // painted behind it by a contrast of READABLE or more, or a halo round it stands off both the
    // text and that colour by as much. Text over a picture is not measured.
    G.illegible = function (state, root) {
        var out = [];
        var texts = shownTexts(root || effect());
        for (var i = 0; i < texts.length; i++) {
            var t = texts[i], s = getComputedStyle(t.el);
            var colour = rgba(s.color);
            if (!colour || colour[3] === 0) {
                continue;
            }
            var at = textInView(t);
            if (!at) {
                continue;
            }
            var behind = paintedBehind(t.el, at.x, at.y);
            win.scrollTo(0, 0);
            if (!behind) {
                continue;
            }
            colour = over([colour[0], colour[1], colour[2], colour[3] * opacityOf(t.el)], behind);
            var ring = halo(s), plain = contrast(colour, behind);
            if (plain >= READABLE) {
                continue;
            }
            if (ring && contrast(ring, behind) >= READABLE && contrast(colour, ring) >= READABLE) {
                continue;
            }
            out.push('"' + t.text.slice(0, 20) + '" (' + describe(t.el) + ') ' + cssColour(colour) + ' on ' + cssColour(behind) +
                ', contrast ' + plain.toFixed(2) + (ring ? ' (halo ' + cssColour(ring) + ' does not set it off)' : ''));
        }
        win.scrollTo(0, 0);
        return out.length ? ['(h) ' + (state || 'at rest') + ' ' + out.length + ' texts cannot be read: ' + out.slice(0, 4).join('; ')] : [];
    };

    // (i): no text of the effect that shows, and no field, reads as an address: a customer sees
    // the shop's words, not a link written out.
    var ADDRESS = /(https?:\/\/|\bwww\.)[^\s]+/i;
    G.addressTexts = function (state) {
        var out = [];
        var texts = shownTexts(effect());
        for (var i = 0; i < texts.length; i++) {
            if (ADDRESS.test(texts[i].text)) {
                out.push('"' + texts[i].text.slice(0, 60) + '" (' + describe(texts[i].el) + ')');
            }
        }
        var fields = effect().querySelectorAll('input, textarea');
        for (var k = 0; k < fields.length; k++) {
            if (G.visibleBox(fields[k]) && ADDRESS.test(fields[k].value)) {
                out.push('field ' + describe(fields[k]) + ' "' + fields[k].value.slice(0, 60) + '"');
            }
        }
        return out.length ? ['(i) ' + (state || 'at rest') + ' ' + out.length + ' texts show an address: ' + out.slice(0, 4).join('; ')] : [];
    };

    function widgetsOfEffect() {
        var rt = win.__widgetRuntime, all = doc.querySelectorAll('.J_TWidget'), found = [];
        for (var i = 0; i < rt.widgets.length; i++) {
            var el = all[rt.widgets[i].index];
            if (el && effect().contains(el)) {
                found.push({ index: i, type: rt.widgets[i].type, el: el, widget: rt.instances[i] });
            }
        }
        return found;
    }

    G.switchables = function () {
        return widgetsOfEffect().filter(function (w) { return w.type !== 'Popup'; }).map(function (w) {
            var sw = w.widget;
            var pages = typeof sw.length === 'number' ? sw.length : (sw.panels ? sw.panels.length : 0);
            return { index: w.index, type: w.type, pages: pages, triggers: sw.triggers ? sw.triggers.length : 0 };
        });
    };

    G.popups = function () {
        return widgetsOfEffect().filter(function (w) { return w.type === 'Popup'; }).map(function (w) { return w.index; });
    };

    // Which panels show and where: changes when the visible panel does.
    G.panelState = function (index) {
        var sw = win.__widgetRuntime.instances[index];
        return Array.prototype.map.call(sw.panels || [], function (p) {
            var seen = G.visibleBox(p);
            return seen ? round(seen) : '-';
        }).join('|');
    };

    // The panels of a switchable a customer sees: shown, and at least half of each left once the
    // boxes that clip it have cut it.
    G.shownPanels = function (index) {
        var sw = win.__widgetRuntime.instances[index], out = [];
        Array.prototype.forEach.call(sw.panels || [], function (p, i) {
            var r = p.getBoundingClientRect(), seen = G.visibleBox(p);
            var whole = r.width * r.height;
            if (seen && whole > 0 && (seen.right - seen.left) * (seen.bottom - seen.top) >= whole / 2) {
                out.push(i);
            }
        });
        return out;
    };

    // Brings an element's middle into the window (a hit test sees only what the window shows) and
    // tells where it is then.
    function middleInView(el) {
        var r = el.getBoundingClientRect();
        var x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        if (x < 0 || y < 0 || x >= doc.documentElement.clientWidth || y >= win.innerHeight) {
            win.scrollBy(x < 0 || x >= doc.documentElement.clientWidth ? x - doc.documentElement.clientWidth / 2 : 0,
                y < 0 || y >= win.innerHeight ? y - win.innerHeight / 2 : 0);
            r = el.getBoundingClientRect();
            x = (r.left + r.right) / 2;
            y = (r.top + r.bottom) / 2;
        }
        return { x: x, y: y };
    }

    // Whether the mouse reaches `el` at its middle: the element on top there is `el` or inside it.
    // '' when it does, else what lies over it.
    function reachable(el) {
        var at = middleInView(el);
        var hit = doc.elementFromPoint(at.x, at.y);
        win.scrollTo(0, 0);
        if (hit && (hit === el || el.contains(hit))) {
            return '';
        }
        return (hit ? describe(hit) : 'nothing') + ' at ' + Math.round(at.x) + ',' + Math.round(at.y);
    }

    // The triggers of a switchable the mouse cannot reach: one text per visible trigger with
    // something painted over its middle.
    G.unreachableTriggers = function (index) {
        var sw = win.__widgetRuntime.instances[index], out = [];
        Array.prototype.forEach.call(sw.triggers || [], function (t, k) {
            if (!G.visibleBox(t)) {
                return;
            }
            var over = reachable(t);
            if (over) {
                out.push('trigger ' + (k + 1) + ' (' + describe(t) + ') lies under ' + over);
            }
        });
        return out;
    };

    // Whether the triggers of a switchable are drawn by the page (colours, borders, text) rather
    // than being pictures: then what shows at the current one's middle must differ from the others.
    G.paintedTriggers = function (index) {
        var sw = win.__widgetRuntime.instances[index];
        return !!(sw.triggers && sw.triggers.length) && Array.prototype.every.call(sw.triggers, function (t) {
            return !t.getElementsByTagName('img').length;
        });
    };

    // What the element on top at a trigger's middle paints: its colours, borders, outline,
    // shadow, weight and opacity.
    var PAINT_PROPERTIES = ['background-color', 'background-image', 'opacity', 'color', 'font-weight', 'text-decoration-line',
        'border-top-color', 'border-right-color', 'border-bottom-color', 'border-left-color', 'border-top-width',
        'border-right-width', 'border-bottom-width', 'border-left-width', 'outline-style', 'outline-color', 'box-shadow'];

    // What a customer sees at the middle of each visible trigger: what the element on top there
    // and its two parents paint; '' for a trigger that cannot be seen.
    G.triggerPaint = function (index) {
        var sw = win.__widgetRuntime.instances[index];
        var out = Array.prototype.map.call(sw.triggers || [], function (t) {
            if (!G.visibleBox(t)) {
                return '';
            }
            var at = middleInView(t), parts = [];
            for (var hit = doc.elementFromPoint(at.x, at.y), k = 0; hit && k < 3; k++, hit = hit.parentElement) {
                var s = getComputedStyle(hit);
                parts.push(PAINT_PROPERTIES.map(function (q) { return s.getPropertyValue(q); }).join(' '));
            }
            return parts.join(' / ');
        });
        win.scrollTo(0, 0);
        return out;
    };

    // The next button of a switchable without triggers, by the class its config names: '' when it
    // has none that shows, 'ok' when the mouse reaches it, else what lies over it.
    G.nextButton = function (index) {
        var sw = win.__widgetRuntime.instances[index];
        var cls = sw.config && sw.config.nextBtnCls;
        var b = cls && sw.container && (sw.container.getElementsByClassName ? sw.container : sw.container[0]);
        b = b && b.getElementsByClassName(cls)[0];
        if (!b || !G.visibleBox(b)) {
            return '';
        }
        return reachable(b) || 'ok';
    };

    var MARKER_PROPERTIES = ['color', 'background-color', 'background-image', 'background-position', 'border-top-color',
        'border-bottom-color', 'border-left-color', 'border-right-color', 'border-top-width', 'border-bottom-width',
        'border-top-style', 'opacity', 'font-weight', 'font-size', 'text-decoration-line', 'outline-style', 'outline-color',
        'box-shadow', 'transform', 'filter', 'visibility', 'display', 'width', 'height'];

    // How a trigger looks: the computed style of it and of the elements inside it.
    function look(el) {
        var parts = [];
        var els = [el].concat(Array.prototype.slice.call(el.getElementsByTagName('*'), 0, 30));
        for (var i = 0; i < els.length; i++) {
            var s = getComputedStyle(els[i]);
            parts.push(MARKER_PROPERTIES.map(function (p) { return s.getPropertyValue(p); }).join(';'));
        }
        return parts.join('/');
    }

    // Where a box lies against a trigger's box: over it, or beside one of its edges (at most NEAR px
    // off it) without reaching past the trigger along that edge; '' when neither.
    var NEAR = 6;
    function against(b, t) {
        function within(a0, a1, b0, b1) { return a0 >= b0 - TOLERANCE && a1 <= b1 + TOLERANCE; }
        function gap(d) { return d >= -TOLERANCE && d <= NEAR; }
        var alongX = within(b.left, b.right, t.left, t.right), alongY = within(b.top, b.bottom, t.top, t.bottom);
        if (alongX && alongY) {
            return 'over';
        }
        if (alongX) {
            return gap(b.top - t.bottom) ? 'below' : gap(t.top - b.bottom) ? 'above' : '';
        }
        if (alongY) {
            return gap(b.left - t.right) ? 'right' : gap(t.left - b.right) ? 'left' : '';
        }
        return '';
    }

    // What the panels on show paint right at each trigger: a marker may be drawn in the panel (a
    // bar under the current tab, beside the current card) instead of on the trigger. Per trigger,
    // the side and the look of every such element.
    function panelMarks(sw, boxes) {
        var marks = boxes.map(function () { return []; });
        Array.prototype.forEach.call(sw.panels || [], function (p) {
            if (!G.visibleBox(p)) {
                return;
            }
            var els = [p].concat(Array.prototype.slice.call(p.getElementsByTagName('*')));
            for (var i = 0; i < els.length; i++) {
                var seen = paints(els[i]) && G.visibleBox(els[i]);
                if (!seen) {
                    continue;
                }
                for (var k = 0; k < boxes.length; k++) {
                    var where = boxes[k] && !els[i].contains(sw.triggers[k]) && !sw.triggers[k].contains(els[i]) ? against(seen, boxes[k]) : '';
                    if (where) {
                        marks[k].push(where + ':' + MARKER_PROPERTIES.map(function (q) {
                            return getComputedStyle(els[i]).getPropertyValue(q);
                        }).join(';'));
                    }
                }
            }
        });
        return marks;
    }

    // How each trigger looks: its own computed style and its elements', and what the panels on
    // show paint at it; empty for a trigger that cannot be seen.
    G.triggerLooks = function (index) {
        var sw = win.__widgetRuntime.instances[index];
        var boxes = Array.prototype.map.call(sw.triggers || [], function (t) { return G.visibleBox(t); });
        var marks = panelMarks(sw, boxes);
        return Array.prototype.map.call(sw.triggers || [], function (t, k) {
            return boxes[k] ? look(t) + (marks[k].length ? ' | panel: ' + marks[k].join(' / ') : '') : '';
        });
    };

    // Switches the way a customer does: the trigger's own event when it can be seen, else the
    // widget's switchTo (a switchable without visible triggers turns by its timer).
    G.switchTo = function (index, target) {
        var sw = win.__widgetRuntime.instances[index];
        var trigger = sw.triggers && sw.triggers[target];
        // Without triggers a customer turns it by its next button, which the library answers on
        // the mouse going down (the caller checked that the mouse reaches it).
        if (!(sw.triggers && sw.triggers.length) && G.nextButton(index) === 'ok' && target === (sw.activeIndex + 1) % sw.length) {
            var root = sw.container.getElementsByClassName ? sw.container : sw.container[0];
            var next = root.getElementsByClassName(sw.config.nextBtnCls)[0];
            var at = middleInView(next);
            var hit = doc.elementFromPoint(at.x, at.y);
            win.scrollTo(0, 0);
            var down = doc.createEvent('MouseEvents');
            down.initMouseEvent('mousedown', true, true, win, 0, 0, 0, 0, 0, false, false, false, false, 0, null);
            hit.dispatchEvent(down);
            return 'the next button';
        }
        if (trigger && G.visibleBox(trigger)) {
            var type = sw.config && sw.config.triggerType === 'click' ? 'click' : 'mouseover';
            var ev = doc.createEvent('MouseEvents');
            ev.initMouseEvent(type, true, true, win, 0, 0, 0, 0, 0, false, false, false, false, 0, doc.body);
            trigger.dispatchEvent(ev);
            return type;
        }
        sw.switchTo(target);
        return 'switchTo';
    };

    // (f): rendered pictures keep their natural aspect, unless both sizes of the box are sizes
    // the row typed (the owner asked for them) or the row accepts the picture stretched.
    G.stretched = function (layout, root) {
        var out = [];
        var imgs = (root || effect()).getElementsByTagName('img');
        for (var i = 0; i < imgs.length; i++) {
            var img = imgs[i];
            if (!img.complete || img.naturalWidth <= 1 || !G.visibleBox(img)) {
                continue;
            }
            var s = getComputedStyle(img);
            if (s.objectFit && s.objectFit !== 'fill') {
                continue;
            }
            var w = parseFloat(s.width), h = parseFloat(s.height);
            if (!(w > 0 && h > 0)) {
                continue;
            }
            // Kept within a pixel: the box's height is its width's at the picture's aspect, or
            // the other way round (a box rounds one of its sides to whole pixels).
            if (Math.abs(h - w * img.naturalHeight / img.naturalWidth) <= TOLERANCE ||
                Math.abs(w - h * img.naturalWidth / img.naturalHeight) <= TOLERANCE) {
                continue;
            }
            if (layout.typed.indexOf(String(Math.round(w))) >= 0 && layout.typed.indexOf(String(Math.round(h))) >= 0) {
                continue;
            }
            var allowed = false;
            for (var k = 0; k < layout.stretchAllowed.length; k++) {
                allowed = allowed || img.matches(layout.stretchAllowed[k]);
            }
            if (!allowed) {
                out.push(describe(img) + ' ' + (img.getAttribute('src') || '').replace(/^.*\//, '') + ' shown ' +
                    Math.round(w) + '×' + Math.round(h) + ', natural ' + img.naturalWidth + '×' + img.naturalHeight);
            }
        }
        return out;
    };

    // Whether the page's lazy loader is still to give `img` its address: the picture keeps its
    // data-ks-lazyload address until the loader copies it into src and drops the attribute. Until
    // then its src is empty or the one-pixel placeholder, which counts as complete at once.
    function awaitsLazyAddress(img) {
        var address = img.getAttribute('data-ks-lazyload');
        return !!address && img.getAttribute('src') !== address;
    }

    // Whether the lazy loaders load the picture without the visitor scrolling: a panel's picture
    // loads as its panel shows (then the panel is in view, and the picture with it), a picture
    // outside the panels once it lies in the first view, which the page's loader takes as the
    // window and one window more to the right and below.
    function inFirstView(seen) {
        return seen.right > 0 && seen.bottom > 0 &&
            seen.left < 2 * win.innerWidth && seen.top < 2 * win.innerHeight;
    }

    // The pictures of the effect that can be seen and have not loaded: those being fetched, those
    // the lazy loaders are yet to give an address, and (with `failed`) those whose fetch failed.
    // Per picture its element and address.
    function notLoaded(failed) {
        var imgs = effect().getElementsByTagName('img'), out = [];
        for (var i = 0; i < imgs.length; i++) {
            var img = imgs[i];
            var broken = img.complete && img.naturalWidth === 0 && !!img.getAttribute('src');
            if (img.complete && !awaitsLazyAddress(img) && !(failed && broken)) {
                continue;
            }
            var seen = G.visibleBox(img);
            if (seen && (!img.complete || inFirstView(seen))) {
                out.push(describe(img) + ' ' + (awaitsLazyAddress(img) ? 'waiting for ' + img.getAttribute('data-ks-lazyload')
                    : (img.complete ? 'failed: ' : 'loading: ') + img.getAttribute('src')));
            }
        }
        return out;
    }

    // How many pictures of the effect that can be seen are still loading.
    G.loading = function () {
        return notLoaded(false).length;
    };

    // The pictures of the effect that can be seen and did not load: still loading, or failed.
    G.unloaded = function () {
        return notLoaded(true);
    };

    function mouse(el, type) {
        var ev = doc.createEvent('MouseEvents');
        ev.initMouseEvent(type, true, true, win, 0, 0, 0, 0, 0, false, false, false, false, 0, doc.body);
        el.dispatchEvent(ev);
    }

    function popupShown(el) {
        var s = getComputedStyle(el);
        return s.display !== 'none' && s.visibility === 'visible';
    }

    // (e): hovers the trigger of each popup in turn; the popup, once shown, must be the top element
    // at its own centre. Runs by itself (the popups show and hide after the library's delay);
    // G.hovering.done tells when it finished, G.hovering.faults what it found. With `keep`, the
    // first popup is hovered again at the end and stays shown.
    G.hoverAll = function (indexes, keep, layout) {
        var state = G.hovering = { done: false, faults: [] };
        var rt = win.__widgetRuntime, all = doc.querySelectorAll('.J_TWidget');
        var k = 0;

        function poll(test, then, ms) {
            var until = Date.now() + ms;
            (function again() {
                if (test() || Date.now() > until) {
                    then(test());
                } else {
                    setTimeout(again, 10);
                }
            })();
        }

        function next() {
            if (k >= indexes.length) {
                if (keep && indexes.length) {
                    var first = rt.instances[indexes[0]];
                    mouse(first.get('trigger')[0], 'mouseover');
                    poll(function () { return popupShown(all[rt.widgets[indexes[0]].index]); }, function () {
                        state.done = true;
                    }, 2000);
                } else {
                    state.done = true;
                }
                return;
            }
            var i = indexes[k++];
            var popup = all[rt.widgets[i].index];
            var trigger = rt.instances[i].get('trigger')[0];
            var name = describe(trigger);
            if (!trigger) {
                state.faults.push('(e) popup ' + i + ' has no trigger');
                next();
                return;
            }
            trigger.scrollIntoView({ block: 'center', inline: 'center' });
            mouse(trigger, 'mouseover');
            poll(function () { return popupShown(popup); }, function (shown) {
                if (!shown) {
                    state.faults.push('(e) hovering ' + name + ' does not show its popup');
                } else {
                    var r = popup.getBoundingClientRect();
                    var x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
                    if (x < 0 || y < 0 || x >= doc.documentElement.clientWidth || y >= win.innerHeight) {
                        win.scrollBy(x < 0 || x >= doc.documentElement.clientWidth ? x - doc.documentElement.clientWidth / 2 : 0,
                            y < 0 || y >= win.innerHeight ? y - win.innerHeight / 2 : 0);
                        r = popup.getBoundingClientRect();
                        x = (r.left + r.right) / 2;
                        y = (r.top + r.bottom) / 2;
                    }
                    // A popup may let the mouse through to the cells under it (pointer-events:
                    // none); it is still what is drawn there, so hit-test it as if it took the mouse.
                    var was = popup.style.pointerEvents;
                    popup.style.pointerEvents = 'auto';
                    var top = doc.elementFromPoint(x, y);
                    popup.style.pointerEvents = was;
                    if (!top || !popup.contains(top)) {
                        state.faults.push('(e) the popup of ' + name + ' is under ' + (top ? describe(top) : 'nothing') +
                            ' at its centre ' + Math.round(x) + ',' + Math.round(y));
                    }
                    // Shown, it stays in the column and off the module above (a menu may drop
                    // over what lies below); the frame round a picture shown over its cell may
                    // reach a few pixels past the cell.
                    var seen = G.visibleBox(popup), col = column(layout), above = moduleBox('qihui-geometry-above');
                    if (seen && (seen.left < col.left - NEAR || seen.right > col.right + NEAR ||
                            (above && seen.top < above.bottom - NEAR))) {
                        state.faults.push('(a) hovering ' + name + ' shows its popup at ' + round(seen) + ', outside the column ' +
                            Math.round(col.left) + '…' + Math.round(col.right) + ' or over the module above (bottom ' +
                            (above ? Math.round(above.bottom) : '-') + ')');
                    }
                    state.faults = state.faults.concat(G.illegible('hovering ' + name, popup));
                    var squeezed = G.stretched(layout, popup);
                    if (squeezed.length) {
                        state.faults.push('(f) hovering ' + name + ' shows ' + squeezed.length + ' pictures stretched: ' +
                            squeezed.slice(0, 4).join('; '));
                    }
                }
                mouse(trigger, 'mouseout');
                poll(function () { return !popupShown(popup); }, function () { next(); }, 2000);
            }, 2000);
        }
        next();
        return true;
    };

    // Resolves once the pictures that show are decoded (a picture that has arrived may still be
    // drawn blank for a frame or two until it is) and the page has drawn two more frames, so a
    // grab shows the state just made with its pictures.
    G.frames = function () {
        G.drawn = false;
        var imgs = effect().getElementsByTagName('img'), decoding = [];
        for (var i = 0; i < imgs.length; i++) {
            if (imgs[i].complete && imgs[i].naturalWidth > 0 && G.visibleBox(imgs[i]) && imgs[i].decode) {
                // A picture that cannot be decoded is told by the wait for the pictures in view.
                decoding.push(imgs[i].decode().catch(function () {}));
            }
        }
        Promise.all(decoding).then(function () {
            requestAnimationFrame(function () {
                requestAnimationFrame(function () { G.drawn = true; });
            });
        });
        return true;
    };

    // What a picture of the module must show, in page coordinates: the modules above and below
    // and the column (or the window) across.
    G.pictureArea = function (layout) {
        var above = doc.getElementById('qihui-geometry-above').getBoundingClientRect();
        var below = doc.getElementById('qihui-geometry-below').getBoundingClientRect();
        var col = column(layout);
        var x = layout.fullWidth ? 0 : Math.max(0, col.left - 20);
        var right = layout.fullWidth ? doc.documentElement.clientWidth : Math.min(doc.documentElement.clientWidth, col.right + 20);
        // Where the picture must show the module below in its own colour: the window has drawn
        // this page, not still the one before.
        return { x: Math.round(x + win.scrollX), y: Math.round(above.top + win.scrollY), width: Math.round(right - x),
                 height: Math.round(below.bottom - above.top),
                 belowLeft: Math.round(below.left + 4 - x), belowRight: Math.round(below.right - 5 - x),
                 belowY: Math.round(below.bottom - 4 - above.top) };
    };
})(window, document);
