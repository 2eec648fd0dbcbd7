/*
 * Builds the JavaScript that gives the page its `zephloraShell` object. The C++ side only puts the
 * asset origin into a fixed template as a quoted literal; everything else runs in the page. There,
 * requests go out through `send`, which ties each native call to a promise, and host events come
 * in through the function the script returns, which hands them to the handlers kept in
 * `hostListeners` by event name or in `dropListeners`. The text evaluates to a function, so
 * nothing is defined on the page until that function is called with the native entry point.
 */
#include "page_script.h"

namespace zephlora::bridge {

namespace {

// `native(kind, name, body, resolve, reject)` sends one request to the host; the extension settles the
// promise when the reply arrives. Everything else the page sees is built here.
constexpr const char* script_template = R"JS((function (native) {
  "use strict";
  const assetOrigin = __ASSET_ORIGIN__;
  const hostListeners = new Map();
  const dropListeners = new Set();
  const send = (kind, name, body) =>
    new Promise((resolve, reject) => native(kind, name, body, resolve, reject));
  const subscribe = (listeners, handler) => {
    const entry = (event) => handler(event);
    listeners.add(entry);
    return () => { listeners.delete(entry); };
  };
  const windowApi = Object.freeze({
    startDragging: () => send("window", "startDragging", ""),
    minimize: () => send("window", "minimize", ""),
    toggleMaximize: () => send("window", "toggleMaximize", ""),
    close: () => send("window", "close", ""),
  });
  const api = Object.freeze({
    invoke: (command, args) =>
      send("invoke", String(command), JSON.stringify(args === undefined ? {} : args)),
    listen: (event, handler) => {
      const name = String(event);
      let listeners = hostListeners.get(name);
      if (!listeners) hostListeners.set(name, (listeners = new Set()));
      return subscribe(listeners, handler);
    },
    onDragDropEvent: (handler) => subscribe(dropListeners, handler),
    toAssetUrl: (path) => assetOrigin + "/" + String(path).split("/").map(encodeURIComponent).join("/"),
    emit: (event, payload) =>
      send("emit", String(event), JSON.stringify(payload === undefined ? null : payload)).then(() => undefined),
    window: windowApi,
  });
  Object.defineProperty(globalThis, "zephloraShell", { value: api, enumerable: true });

  // The drag region: a press on an element marked with the attribute (not on a child that takes the
  // press itself) moves the window; a double press maximises or restores it.
  addEventListener("mousedown", (event) => {
    const target = event.target;
    if (event.button !== 0 || !(target instanceof Element) || !target.hasAttribute("data-drag-region")) return;
    event.preventDefault();
    (event.detail === 2 ? windowApi.toggleMaximize() : windowApi.startDragging()).catch(() => {});
  }, true);

  return (kind, name, payloadText) => {
    let payload;
    try { payload = JSON.parse(payloadText); } catch { return; }
    const listeners = kind === "drag-drop" ? dropListeners : hostListeners.get(name);
    if (!listeners) return;
    for (const handler of [...listeners]) {
      try { handler({ event: name, payload }); } catch (error) { console.error(error); }
    }
  };
}))JS";

/// A JavaScript string literal holding `text` (the origin is ASCII without quotes, but be exact).
std::string string_literal(const std::string& text) {
  std::string literal = "\"";
  for (char c : text) {
    // Only the quote and the backslash get an escape: `a"b` becomes `"a\"b"`. Other characters
    // pass unchanged, so the text must hold no line break, which a JavaScript string in double
    // quotes cannot contain.
    if (c == '"' || c == '\\') literal.push_back('\\');
    literal.push_back(c);
  }
  return literal + "\"";
}

}  // namespace

// The origin must come without a trailing slash, since `toAssetUrl` adds one itself: the path
// `covers/a b.png` becomes the origin followed by `/covers/a%20b.png`.
std::string page_script(const std::string& asset_origin) {
  std::string script = script_template;
  const std::string placeholder = "__ASSET_ORIGIN__";
  // The placeholder stands in the template once and without quotes, because the literal brings its
  // own. If it were renamed in only one of the two places, `find` would return npos and `replace`
  // would throw std::out_of_range.
  script.replace(script.find(placeholder), placeholder.size(), string_literal(asset_origin));
  return script;
}

}  // namespace zephlora::bridge
