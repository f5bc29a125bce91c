// What the shop takes out of pasted code, or what breaks once it sits in a shop page. The code is
// read by the browser's own HTML parser (a DOMParser document, whose scripts never run) and the
// result is looked at; the code itself is not changed. `reference`, when given, is the template
// the code was made from. qihuiPasteCheck(code, reference) returns the JSON text
// of a list of findings {kind, what, needle}: `kind` a fixed word, `what` the owner's words,
// `needle` a piece of the code the finding came from, by which the program finds the field that
// holds it (empty when there is none).
function qihuiPasteCheck(code, reference) {
    var found = [];
    function add(kind, what, needle) { found.push({kind: kind, what: what, needle: needle || ''}); }

    // The code between two markers, inside two boxes: what the parser makes of the markers tells
    // whether the code closes more than it opens, or leaves open what swallows what follows.
    function balance(text) {
        var doc = new DOMParser().parseFromString(
            '<!DOCTYPE html><html><head></head><body><div id="qihui-check-outer"><div id="qihui-check-code">' + text +
            '</div><i id="qihui-check-mid"></i></div><i id="qihui-check-after"></i></body></html>', 'text/html');
        var outer = doc.getElementById('qihui-check-outer');
        var mid = doc.getElementById('qihui-check-mid');
        var after = doc.getElementById('qihui-check-after');
        if (!after || !mid) {
            // A comment, a text area, a style or a title that never ends takes in everything after it.
            var what = '注释';
            var walker = doc.createTreeWalker(doc, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_COMMENT);
            for (var node = walker.nextNode(); node; node = walker.nextNode()) {
                var holds = node.nodeType === Node.COMMENT_NODE ? node.data : (node.children.length ? '' : node.textContent);
                if (holds.indexOf('qihui-check-after') >= 0) {
                    what = node.nodeType === Node.COMMENT_NODE ? '注释 <!--' : '<' + node.tagName.toLowerCase() + '>';
                    break;
                }
            }
            return {kind: 'unclosed', open: 1, what: what + ' 没有结束：店铺页面上它后面的全部内容都会被它吞掉'};
        }
        if (!outer.contains(mid))
            return {kind: 'stray-close', open: 0, what: '多余的结束标签：代码提前结束了所在的模块，后面的内容跑到模块外面'};
        // What holds the first marker below the outer box, or else the second below the body, was
        // left open by the code (an end tag of the code's own box then closed it instead).
        var open = [];
        for (var up = mid.parentNode; up && up !== outer; up = up.parentNode)
            open.push('<' + up.tagName.toLowerCase() + '>');
        if (!open.length)
            for (up = after.parentNode; up && up !== doc.body; up = up.parentNode)
                open.push('<' + up.tagName.toLowerCase() + '>');
        if (!open.length)
            return {kind: '', open: 0, what: ''};
        return {kind: 'unclosed', open: open.length, what: '有 ' + open.length + ' 个标签没有结束（' +
                open.reverse().join('') + '）：店铺页面上它后面的内容会被吞进去'};
    }
    // The template itself may be written so (a layout frame given as it is): only what the
    // owner's inputs add counts.
    var balanced = balance(code);
    var template = typeof reference === 'string' ? balance(reference) : {kind: '', open: 0};
    if (balanced.kind && !(balanced.kind === template.kind && balanced.open <= template.open))
        add(balanced.kind, balanced.what, '');

    var urlAttributes = ['href', 'src', 'action', 'formaction', 'data', 'background', 'poster', 'lowsrc', 'dynsrc',
                         'codebase', 'xlink:href'];
    var removedTags = {script: '脚本 <script>', iframe: '内嵌网页 <iframe>', frame: '内嵌网页 <frame>',
                       frameset: '内嵌网页 <frameset>', form: '表单 <form>', embed: '插件 <embed>',
                       object: '插件 <object>', applet: '插件 <applet>'};
    // The properties that take a length or a colour, where the templates put what the owner typed.
    var checked = ['width', 'height', 'min-width', 'min-height', 'max-width', 'max-height', 'left', 'right', 'top',
                   'bottom', 'margin', 'margin-left', 'margin-right', 'margin-top', 'margin-bottom', 'padding',
                   'padding-left', 'padding-right', 'padding-top', 'padding-bottom', 'font-size', 'line-height',
                   'text-indent', 'letter-spacing', 'border-width', 'border-radius', 'color', 'background-color',
                   'border-color', 'border-top-color', 'border-bottom-color', 'border-left-color',
                   'border-right-color', 'outline-color'];
    var sizeAttributes = {width: true, height: true};

    // The declarations of a style attribute: split at the semicolons that are outside quotes and
    // brackets (a data: address in url(…) has its own).
    function declarations(style) {
        var list = [], depth = 0, quote = '', start = 0;
        for (var i = 0; i <= style.length; i++) {
            var c = style.charAt(i);
            if (i === style.length || (c === ';' && !quote && depth === 0)) {
                list.push(style.substring(start, i));
                start = i + 1;
            } else if (quote) {
                if (c === '\\') i++;
                else if (c === quote) quote = '';
            } else if (c === '"' || c === "'") quote = c;
            else if (c === '(') depth++;
            else if (c === ')' && depth > 0) depth--;
        }
        return list;
    }

    // What the elements of `text` hold that the shop takes out or the browser ignores, in the
    // order of the text, each handed to `add`.
    function elementFindings(text, add) {
        var doc = new DOMParser().parseFromString('<!DOCTYPE html><html><head></head><body><div id="qihui-check-code">' +
                                                  text + '</div></body></html>', 'text/html');
        var elements = doc.getElementById('qihui-check-code');
        var all = elements ? elements.getElementsByTagName('*') : [];
        for (var k = 0; k < all.length; k++) {
            var el = all[k];
            var tag = el.tagName.toLowerCase();
            if (removedTags[tag])
                add(tag === 'script' ? 'script' : 'frame', removedTags[tag] + '：店铺会把它去掉', '<' + tag);
            for (var a = 0; a < el.attributes.length; a++) {
                var name = el.attributes[a].name.toLowerCase();
                var value = el.attributes[a].value;
                if (name.indexOf('on') === 0 && name.length > 2) {
                    add('handler', '事件属性 ' + name + '（<' + tag + '>）：店铺会把它去掉', name);
                } else if (urlAttributes.indexOf(name) >= 0) {
                    // The browser ignores blanks and control characters in a scheme; so does the shop.
                    var plain = value.replace(/[\u0000-\u0020]/g, '').toLowerCase();
                    var scheme = ['javascript:', 'vbscript:', 'data:'].filter(function (s) { return plain.indexOf(s) === 0; })[0];
                    if (scheme)
                        add('address', scheme + ' 地址（<' + tag + ' ' + name + '>）：店铺会把它去掉', value.trim());
                } else if (name === 'style') {
                    var parts = declarations(value);
                    for (var d = 0; d < parts.length; d++) {
                        var colon = parts[d].indexOf(':');
                        if (colon < 0) continue;
                        var property = parts[d].substring(0, colon).trim().toLowerCase();
                        var given = parts[d].substring(colon + 1).replace(/!\s*important\s*$/i, '').trim();
                        if (checked.indexOf(property) < 0 || CSS.supports(property, given)) continue;
                        var colour = property.indexOf('color') >= 0;
                        add('css', '样式 ' + property + ': ' + given + ' 不是有效的' + (colour ? '颜色' : '长度') +
                            '，浏览器会忽略它', given);
                    }
                } else if (sizeAttributes[name] && (tag === 'img' || tag === 'table' || tag === 'td' || tag === 'th')) {
                    if (!/^\s*\d+(\.\d+)?%?\s*$/.test(value))
                        add('css', '<' + tag + ' ' + name + '="' + value + '"> 不是有效的长度，浏览器会忽略它', value);
                }
            }
        }
    }

    // What the template holds by itself (a script of the given template, say) is as it was
    // given: each finding of the template takes away one equal finding of the code.
    var given = {};
    if (typeof reference === 'string')
        elementFindings(reference, function (kind, what) { given[kind + '\u0001' + what] = (given[kind + '\u0001' + what] || 0) + 1; });
    elementFindings(code, function (kind, what, needle) {
        var key = kind + '\u0001' + what;
        if (given[key]) given[key]--;
        else add(kind, what, needle);
    });
    return JSON.stringify(found);
}
