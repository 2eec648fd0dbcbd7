"use strict";
(() => {
  var __create = Object.create;
  var __defProp = Object.defineProperty;
  var __getOwnPropDesc = Object.getOwnPropertyDescriptor;
  var __getOwnPropNames = Object.getOwnPropertyNames;
  var __getProtoOf = Object.getPrototypeOf;
  var __hasOwnProp = Object.prototype.hasOwnProperty;
  var __commonJS = (cb, mod) => function __require() {
    return mod || (0, cb[__getOwnPropNames(cb)[0]])((mod = { exports: {} }).exports, mod), mod.exports;
  };
  var __copyProps = (to, from, except, desc) => {
    if (from && typeof from === "object" || typeof from === "function") {
      for (let key of __getOwnPropNames(from))
        if (!__hasOwnProp.call(to, key) && key !== except)
          __defProp(to, key, { get: () => from[key], enumerable: !(desc = __getOwnPropDesc(from, key)) || desc.enumerable });
    }
    return to;
  };
  var __toESM = (mod, isNodeMode, target) => (target = mod != null ? __create(__getProtoOf(mod)) : {}, __copyProps(
    // If the importer is in node compatibility mode or this is not an ESM
    // file that has been converted to a CommonJS file using a Babel-
    // compatible transform (i.e. "__esModule" has not been set), then set
    // "default" to the CommonJS "module.exports" for node compatibility.
    isNodeMode || !mod || !mod.__esModule ? __defProp(target, "default", { value: mod, enumerable: true }) : target,
    mod
  ));

  // node_modules/ansi-styles/index.js
  var require_ansi_styles = __commonJS({
    "node_modules/ansi-styles/index.js"(exports, module2) {
      "use strict";
      var ANSI_BACKGROUND_OFFSET = 10;
      var wrapAnsi256 = (offset = 0) => (code) => `\x1B[${38 + offset};5;${code}m`;
      var wrapAnsi16m = (offset = 0) => (red, green, blue) => `\x1B[${38 + offset};2;${red};${green};${blue}m`;
      function assembleStyles() {
        const codes = /* @__PURE__ */ new Map();
        const styles = {
          modifier: {
            reset: [0, 0],
            // 21 isn't widely supported and 22 does the same thing
            bold: [1, 22],
            dim: [2, 22],
            italic: [3, 23],
            underline: [4, 24],
            overline: [53, 55],
            inverse: [7, 27],
            hidden: [8, 28],
            strikethrough: [9, 29]
          },
          color: {
            black: [30, 39],
            red: [31, 39],
            green: [32, 39],
            yellow: [33, 39],
            blue: [34, 39],
            magenta: [35, 39],
            cyan: [36, 39],
            white: [37, 39],
            // Bright color
            blackBright: [90, 39],
            redBright: [91, 39],
            greenBright: [92, 39],
            yellowBright: [93, 39],
            blueBright: [94, 39],
            magentaBright: [95, 39],
            cyanBright: [96, 39],
            whiteBright: [97, 39]
          },
          bgColor: {
            bgBlack: [40, 49],
            bgRed: [41, 49],
            bgGreen: [42, 49],
            bgYellow: [43, 49],
            bgBlue: [44, 49],
            bgMagenta: [45, 49],
            bgCyan: [46, 49],
            bgWhite: [47, 49],
            // Bright color
            bgBlackBright: [100, 49],
            bgRedBright: [101, 49],
            bgGreenBright: [102, 49],
            bgYellowBright: [103, 49],
            bgBlueBright: [104, 49],
            bgMagentaBright: [105, 49],
            bgCyanBright: [106, 49],
            bgWhiteBright: [107, 49]
          }
        };
        styles.color.gray = styles.color.blackBright;
        styles.bgColor.bgGray = styles.bgColor.bgBlackBright;
        styles.color.grey = styles.color.blackBright;
        styles.bgColor.bgGrey = styles.bgColor.bgBlackBright;
        for (const [groupName, group] of Object.entries(styles)) {
          for (const [styleName, style] of Object.entries(group)) {
            styles[styleName] = {
              open: `\x1B[${style[0]}m`,
              close: `\x1B[${style[1]}m`
            };
            group[styleName] = styles[styleName];
            codes.set(style[0], style[1]);
          }
          Object.defineProperty(styles, groupName, {
            value: group,
            enumerable: false
          });
        }
        Object.defineProperty(styles, "codes", {
          value: codes,
          enumerable: false
        });
        styles.color.close = "\x1B[39m";
        styles.bgColor.close = "\x1B[49m";
        styles.color.ansi256 = wrapAnsi256();
        styles.color.ansi16m = wrapAnsi16m();
        styles.bgColor.ansi256 = wrapAnsi256(ANSI_BACKGROUND_OFFSET);
        styles.bgColor.ansi16m = wrapAnsi16m(ANSI_BACKGROUND_OFFSET);
        Object.defineProperties(styles, {
          rgbToAnsi256: {
            value: (red, green, blue) => {
              if (red === green && green === blue) {
                if (red < 8) {
                  return 16;
                }
                if (red > 248) {
                  return 231;
                }
                return Math.round((red - 8) / 247 * 24) + 232;
              }
              return 16 + 36 * Math.round(red / 255 * 5) + 6 * Math.round(green / 255 * 5) + Math.round(blue / 255 * 5);
            },
            enumerable: false
          },
          hexToRgb: {
            value: (hex) => {
              const matches2 = /(?<colorString>[a-f\d]{6}|[a-f\d]{3})/i.exec(hex.toString(16));
              if (!matches2) {
                return [0, 0, 0];
              }
              let { colorString } = matches2.groups;
              if (colorString.length === 3) {
                colorString = colorString.split("").map((character) => character + character).join("");
              }
              const integer = Number.parseInt(colorString, 16);
              return [
                integer >> 16 & 255,
                integer >> 8 & 255,
                integer & 255
              ];
            },
            enumerable: false
          },
          hexToAnsi256: {
            value: (hex) => styles.rgbToAnsi256(...styles.hexToRgb(hex)),
            enumerable: false
          }
        });
        return styles;
      }
      Object.defineProperty(module2, "exports", {
        enumerable: true,
        get: assembleStyles
      });
    }
  });

  // node_modules/pretty-format/build/collections.js
  var require_collections = __commonJS({
    "node_modules/pretty-format/build/collections.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.printIteratorEntries = printIteratorEntries;
      exports.printIteratorValues = printIteratorValues;
      exports.printListItems = printListItems;
      exports.printObjectProperties = printObjectProperties;
      var getKeysOfEnumerableProperties = (object, compareKeys) => {
        const keys2 = Object.keys(object).sort(compareKeys);
        if (Object.getOwnPropertySymbols) {
          Object.getOwnPropertySymbols(object).forEach((symbol) => {
            if (Object.getOwnPropertyDescriptor(object, symbol).enumerable) {
              keys2.push(symbol);
            }
          });
        }
        return keys2;
      };
      function printIteratorEntries(iterator, config2, indentation, depth, refs, printer, separator = ": ") {
        let result = "";
        let current = iterator.next();
        if (!current.done) {
          result += config2.spacingOuter;
          const indentationNext = indentation + config2.indent;
          while (!current.done) {
            const name = printer(
              current.value[0],
              config2,
              indentationNext,
              depth,
              refs
            );
            const value = printer(
              current.value[1],
              config2,
              indentationNext,
              depth,
              refs
            );
            result += indentationNext + name + separator + value;
            current = iterator.next();
            if (!current.done) {
              result += "," + config2.spacingInner;
            } else if (!config2.min) {
              result += ",";
            }
          }
          result += config2.spacingOuter + indentation;
        }
        return result;
      }
      function printIteratorValues(iterator, config2, indentation, depth, refs, printer) {
        let result = "";
        let current = iterator.next();
        if (!current.done) {
          result += config2.spacingOuter;
          const indentationNext = indentation + config2.indent;
          while (!current.done) {
            result += indentationNext + printer(current.value, config2, indentationNext, depth, refs);
            current = iterator.next();
            if (!current.done) {
              result += "," + config2.spacingInner;
            } else if (!config2.min) {
              result += ",";
            }
          }
          result += config2.spacingOuter + indentation;
        }
        return result;
      }
      function printListItems(list, config2, indentation, depth, refs, printer) {
        let result = "";
        if (list.length) {
          result += config2.spacingOuter;
          const indentationNext = indentation + config2.indent;
          for (let i4 = 0; i4 < list.length; i4++) {
            result += indentationNext;
            if (i4 in list) {
              result += printer(list[i4], config2, indentationNext, depth, refs);
            }
            if (i4 < list.length - 1) {
              result += "," + config2.spacingInner;
            } else if (!config2.min) {
              result += ",";
            }
          }
          result += config2.spacingOuter + indentation;
        }
        return result;
      }
      function printObjectProperties(val, config2, indentation, depth, refs, printer) {
        let result = "";
        const keys2 = getKeysOfEnumerableProperties(val, config2.compareKeys);
        if (keys2.length) {
          result += config2.spacingOuter;
          const indentationNext = indentation + config2.indent;
          for (let i4 = 0; i4 < keys2.length; i4++) {
            const key = keys2[i4];
            const name = printer(key, config2, indentationNext, depth, refs);
            const value = printer(val[key], config2, indentationNext, depth, refs);
            result += indentationNext + name + ": " + value;
            if (i4 < keys2.length - 1) {
              result += "," + config2.spacingInner;
            } else if (!config2.min) {
              result += ",";
            }
          }
          result += config2.spacingOuter + indentation;
        }
        return result;
      }
    }
  });

  // node_modules/pretty-format/build/plugins/AsymmetricMatcher.js
  var require_AsymmetricMatcher = __commonJS({
    "node_modules/pretty-format/build/plugins/AsymmetricMatcher.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.test = exports.serialize = exports.default = void 0;
      var _collections = require_collections();
      var global = (function() {
        if (typeof globalThis !== "undefined") {
          return globalThis;
        } else if (typeof global !== "undefined") {
          return global;
        } else if (typeof self !== "undefined") {
          return self;
        } else if (typeof window !== "undefined") {
          return window;
        } else {
          return Function("return this")();
        }
      })();
      var Symbol2 = global["jest-symbol-do-not-touch"] || global.Symbol;
      var asymmetricMatcher = typeof Symbol2 === "function" && Symbol2.for ? Symbol2.for("jest.asymmetricMatcher") : 1267621;
      var SPACE = " ";
      var serialize = (val, config2, indentation, depth, refs, printer) => {
        const stringedValue = val.toString();
        if (stringedValue === "ArrayContaining" || stringedValue === "ArrayNotContaining") {
          if (++depth > config2.maxDepth) {
            return "[" + stringedValue + "]";
          }
          return stringedValue + SPACE + "[" + (0, _collections.printListItems)(
            val.sample,
            config2,
            indentation,
            depth,
            refs,
            printer
          ) + "]";
        }
        if (stringedValue === "ObjectContaining" || stringedValue === "ObjectNotContaining") {
          if (++depth > config2.maxDepth) {
            return "[" + stringedValue + "]";
          }
          return stringedValue + SPACE + "{" + (0, _collections.printObjectProperties)(
            val.sample,
            config2,
            indentation,
            depth,
            refs,
            printer
          ) + "}";
        }
        if (stringedValue === "StringMatching" || stringedValue === "StringNotMatching") {
          return stringedValue + SPACE + printer(val.sample, config2, indentation, depth, refs);
        }
        if (stringedValue === "StringContaining" || stringedValue === "StringNotContaining") {
          return stringedValue + SPACE + printer(val.sample, config2, indentation, depth, refs);
        }
        return val.toAsymmetricMatcher();
      };
      exports.serialize = serialize;
      var test = (val) => val && val.$$typeof === asymmetricMatcher;
      exports.test = test;
      var plugin = {
        serialize,
        test
      };
      var _default = plugin;
      exports.default = _default;
    }
  });

  // node_modules/ansi-regex/index.js
  var require_ansi_regex = __commonJS({
    "node_modules/ansi-regex/index.js"(exports, module2) {
      "use strict";
      module2.exports = ({ onlyFirst = false } = {}) => {
        const pattern = [
          "[\\u001B\\u009B][[\\]()#;?]*(?:(?:(?:(?:;[-a-zA-Z\\d\\/#&.:=?%@~_]+)*|[a-zA-Z\\d]+(?:;[-a-zA-Z\\d\\/#&.:=?%@~_]*)*)?\\u0007)",
          "(?:(?:\\d{1,4}(?:;\\d{0,4})*)?[\\dA-PR-TZcf-ntqry=><~]))"
        ].join("|");
        return new RegExp(pattern, onlyFirst ? void 0 : "g");
      };
    }
  });

  // node_modules/pretty-format/build/plugins/ConvertAnsi.js
  var require_ConvertAnsi = __commonJS({
    "node_modules/pretty-format/build/plugins/ConvertAnsi.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.test = exports.serialize = exports.default = void 0;
      var _ansiRegex = _interopRequireDefault(require_ansi_regex());
      var _ansiStyles = _interopRequireDefault(require_ansi_styles());
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      var toHumanReadableAnsi = (text) => text.replace((0, _ansiRegex.default)(), (match) => {
        switch (match) {
          case _ansiStyles.default.red.close:
          case _ansiStyles.default.green.close:
          case _ansiStyles.default.cyan.close:
          case _ansiStyles.default.gray.close:
          case _ansiStyles.default.white.close:
          case _ansiStyles.default.yellow.close:
          case _ansiStyles.default.bgRed.close:
          case _ansiStyles.default.bgGreen.close:
          case _ansiStyles.default.bgYellow.close:
          case _ansiStyles.default.inverse.close:
          case _ansiStyles.default.dim.close:
          case _ansiStyles.default.bold.close:
          case _ansiStyles.default.reset.open:
          case _ansiStyles.default.reset.close:
            return "</>";
          case _ansiStyles.default.red.open:
            return "<red>";
          case _ansiStyles.default.green.open:
            return "<green>";
          case _ansiStyles.default.cyan.open:
            return "<cyan>";
          case _ansiStyles.default.gray.open:
            return "<gray>";
          case _ansiStyles.default.white.open:
            return "<white>";
          case _ansiStyles.default.yellow.open:
            return "<yellow>";
          case _ansiStyles.default.bgRed.open:
            return "<bgRed>";
          case _ansiStyles.default.bgGreen.open:
            return "<bgGreen>";
          case _ansiStyles.default.bgYellow.open:
            return "<bgYellow>";
          case _ansiStyles.default.inverse.open:
            return "<inverse>";
          case _ansiStyles.default.dim.open:
            return "<dim>";
          case _ansiStyles.default.bold.open:
            return "<bold>";
          default:
            return "";
        }
      });
      var test = (val) => typeof val === "string" && !!val.match((0, _ansiRegex.default)());
      exports.test = test;
      var serialize = (val, config2, indentation, depth, refs, printer) => printer(toHumanReadableAnsi(val), config2, indentation, depth, refs);
      exports.serialize = serialize;
      var plugin = {
        serialize,
        test
      };
      var _default = plugin;
      exports.default = _default;
    }
  });

  // node_modules/pretty-format/build/plugins/DOMCollection.js
  var require_DOMCollection = __commonJS({
    "node_modules/pretty-format/build/plugins/DOMCollection.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.test = exports.serialize = exports.default = void 0;
      var _collections = require_collections();
      var SPACE = " ";
      var OBJECT_NAMES = ["DOMStringMap", "NamedNodeMap"];
      var ARRAY_REGEXP = /^(HTML\w*Collection|NodeList)$/;
      var testName = (name) => OBJECT_NAMES.indexOf(name) !== -1 || ARRAY_REGEXP.test(name);
      var test = (val) => val && val.constructor && !!val.constructor.name && testName(val.constructor.name);
      exports.test = test;
      var isNamedNodeMap = (collection) => collection.constructor.name === "NamedNodeMap";
      var serialize = (collection, config2, indentation, depth, refs, printer) => {
        const name = collection.constructor.name;
        if (++depth > config2.maxDepth) {
          return "[" + name + "]";
        }
        return (config2.min ? "" : name + SPACE) + (OBJECT_NAMES.indexOf(name) !== -1 ? "{" + (0, _collections.printObjectProperties)(
          isNamedNodeMap(collection) ? Array.from(collection).reduce((props, attribute) => {
            props[attribute.name] = attribute.value;
            return props;
          }, {}) : { ...collection },
          config2,
          indentation,
          depth,
          refs,
          printer
        ) + "}" : "[" + (0, _collections.printListItems)(
          Array.from(collection),
          config2,
          indentation,
          depth,
          refs,
          printer
        ) + "]");
      };
      exports.serialize = serialize;
      var plugin = {
        serialize,
        test
      };
      var _default = plugin;
      exports.default = _default;
    }
  });

  // node_modules/pretty-format/build/plugins/lib/escapeHTML.js
  var require_escapeHTML = __commonJS({
    "node_modules/pretty-format/build/plugins/lib/escapeHTML.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = escapeHTML2;
      function escapeHTML2(str) {
        return str.replace(/</g, "&lt;").replace(/>/g, "&gt;");
      }
    }
  });

  // node_modules/pretty-format/build/plugins/lib/markup.js
  var require_markup = __commonJS({
    "node_modules/pretty-format/build/plugins/lib/markup.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.printText = exports.printProps = exports.printElementAsLeaf = exports.printElement = exports.printComment = exports.printChildren = void 0;
      var _escapeHTML = _interopRequireDefault(require_escapeHTML());
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      var printProps2 = (keys2, props, config2, indentation, depth, refs, printer) => {
        const indentationNext = indentation + config2.indent;
        const colors = config2.colors;
        return keys2.map((key) => {
          const value = props[key];
          let printed = printer(value, config2, indentationNext, depth, refs);
          if (typeof value !== "string") {
            if (printed.indexOf("\n") !== -1) {
              printed = config2.spacingOuter + indentationNext + printed + config2.spacingOuter + indentation;
            }
            printed = "{" + printed + "}";
          }
          return config2.spacingInner + indentation + colors.prop.open + key + colors.prop.close + "=" + colors.value.open + printed + colors.value.close;
        }).join("");
      };
      exports.printProps = printProps2;
      var printChildren2 = (children, config2, indentation, depth, refs, printer) => children.map(
        (child) => config2.spacingOuter + indentation + (typeof child === "string" ? printText2(child, config2) : printer(child, config2, indentation, depth, refs))
      ).join("");
      exports.printChildren = printChildren2;
      var printText2 = (text, config2) => {
        const contentColor = config2.colors.content;
        return contentColor.open + (0, _escapeHTML.default)(text) + contentColor.close;
      };
      exports.printText = printText2;
      var printComment2 = (comment, config2) => {
        const commentColor = config2.colors.comment;
        return commentColor.open + "<!--" + (0, _escapeHTML.default)(comment) + "-->" + commentColor.close;
      };
      exports.printComment = printComment2;
      var printElement2 = (type, printedProps, printedChildren, config2, indentation) => {
        const tagColor = config2.colors.tag;
        return tagColor.open + "<" + type + (printedProps && tagColor.close + printedProps + config2.spacingOuter + indentation + tagColor.open) + (printedChildren ? ">" + tagColor.close + printedChildren + config2.spacingOuter + indentation + tagColor.open + "</" + type : (printedProps && !config2.min ? "" : " ") + "/") + ">" + tagColor.close;
      };
      exports.printElement = printElement2;
      var printElementAsLeaf2 = (type, config2) => {
        const tagColor = config2.colors.tag;
        return tagColor.open + "<" + type + tagColor.close + " \u2026" + tagColor.open + " />" + tagColor.close;
      };
      exports.printElementAsLeaf = printElementAsLeaf2;
    }
  });

  // node_modules/pretty-format/build/plugins/DOMElement.js
  var require_DOMElement = __commonJS({
    "node_modules/pretty-format/build/plugins/DOMElement.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.test = exports.serialize = exports.default = void 0;
      var _markup = require_markup();
      var ELEMENT_NODE2 = 1;
      var TEXT_NODE2 = 3;
      var COMMENT_NODE2 = 8;
      var FRAGMENT_NODE2 = 11;
      var ELEMENT_REGEXP2 = /^((HTML|SVG)\w*)?Element$/;
      var testHasAttribute = (val) => {
        try {
          return typeof val.hasAttribute === "function" && val.hasAttribute("is");
        } catch {
          return false;
        }
      };
      var testNode2 = (val) => {
        const constructorName = val.constructor.name;
        const { nodeType, tagName } = val;
        const isCustomElement2 = typeof tagName === "string" && tagName.includes("-") || testHasAttribute(val);
        return nodeType === ELEMENT_NODE2 && (ELEMENT_REGEXP2.test(constructorName) || isCustomElement2) || nodeType === TEXT_NODE2 && constructorName === "Text" || nodeType === COMMENT_NODE2 && constructorName === "Comment" || nodeType === FRAGMENT_NODE2 && constructorName === "DocumentFragment";
      };
      var test = (val) => {
        var _val$constructor;
        return (val === null || val === void 0 ? void 0 : (_val$constructor = val.constructor) === null || _val$constructor === void 0 ? void 0 : _val$constructor.name) && testNode2(val);
      };
      exports.test = test;
      function nodeIsText2(node) {
        return node.nodeType === TEXT_NODE2;
      }
      function nodeIsComment2(node) {
        return node.nodeType === COMMENT_NODE2;
      }
      function nodeIsFragment2(node) {
        return node.nodeType === FRAGMENT_NODE2;
      }
      var serialize = (node, config2, indentation, depth, refs, printer) => {
        if (nodeIsText2(node)) {
          return (0, _markup.printText)(node.data, config2);
        }
        if (nodeIsComment2(node)) {
          return (0, _markup.printComment)(node.data, config2);
        }
        const type = nodeIsFragment2(node) ? "DocumentFragment" : node.tagName.toLowerCase();
        if (++depth > config2.maxDepth) {
          return (0, _markup.printElementAsLeaf)(type, config2);
        }
        return (0, _markup.printElement)(
          type,
          (0, _markup.printProps)(
            nodeIsFragment2(node) ? [] : Array.from(node.attributes).map((attr) => attr.name).sort(),
            nodeIsFragment2(node) ? {} : Array.from(node.attributes).reduce((props, attribute) => {
              props[attribute.name] = attribute.value;
              return props;
            }, {}),
            config2,
            indentation + config2.indent,
            depth,
            refs,
            printer
          ),
          (0, _markup.printChildren)(
            Array.prototype.slice.call(node.childNodes || node.children),
            config2,
            indentation + config2.indent,
            depth,
            refs,
            printer
          ),
          config2,
          indentation
        );
      };
      exports.serialize = serialize;
      var plugin = {
        serialize,
        test
      };
      var _default = plugin;
      exports.default = _default;
    }
  });

  // node_modules/pretty-format/build/plugins/Immutable.js
  var require_Immutable = __commonJS({
    "node_modules/pretty-format/build/plugins/Immutable.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.test = exports.serialize = exports.default = void 0;
      var _collections = require_collections();
      var IS_ITERABLE_SENTINEL = "@@__IMMUTABLE_ITERABLE__@@";
      var IS_LIST_SENTINEL = "@@__IMMUTABLE_LIST__@@";
      var IS_KEYED_SENTINEL = "@@__IMMUTABLE_KEYED__@@";
      var IS_MAP_SENTINEL = "@@__IMMUTABLE_MAP__@@";
      var IS_ORDERED_SENTINEL = "@@__IMMUTABLE_ORDERED__@@";
      var IS_RECORD_SENTINEL = "@@__IMMUTABLE_RECORD__@@";
      var IS_SEQ_SENTINEL = "@@__IMMUTABLE_SEQ__@@";
      var IS_SET_SENTINEL = "@@__IMMUTABLE_SET__@@";
      var IS_STACK_SENTINEL = "@@__IMMUTABLE_STACK__@@";
      var getImmutableName = (name) => "Immutable." + name;
      var printAsLeaf = (name) => "[" + name + "]";
      var SPACE = " ";
      var LAZY = "\u2026";
      var printImmutableEntries = (val, config2, indentation, depth, refs, printer, type) => ++depth > config2.maxDepth ? printAsLeaf(getImmutableName(type)) : getImmutableName(type) + SPACE + "{" + (0, _collections.printIteratorEntries)(
        val.entries(),
        config2,
        indentation,
        depth,
        refs,
        printer
      ) + "}";
      function getRecordEntries(val) {
        let i4 = 0;
        return {
          next() {
            if (i4 < val._keys.length) {
              const key = val._keys[i4++];
              return {
                done: false,
                value: [key, val.get(key)]
              };
            }
            return {
              done: true,
              value: void 0
            };
          }
        };
      }
      var printImmutableRecord = (val, config2, indentation, depth, refs, printer) => {
        const name = getImmutableName(val._name || "Record");
        return ++depth > config2.maxDepth ? printAsLeaf(name) : name + SPACE + "{" + (0, _collections.printIteratorEntries)(
          getRecordEntries(val),
          config2,
          indentation,
          depth,
          refs,
          printer
        ) + "}";
      };
      var printImmutableSeq = (val, config2, indentation, depth, refs, printer) => {
        const name = getImmutableName("Seq");
        if (++depth > config2.maxDepth) {
          return printAsLeaf(name);
        }
        if (val[IS_KEYED_SENTINEL]) {
          return name + SPACE + "{" + // from Immutable collection of entries or from ECMAScript object
          (val._iter || val._object ? (0, _collections.printIteratorEntries)(
            val.entries(),
            config2,
            indentation,
            depth,
            refs,
            printer
          ) : LAZY) + "}";
        }
        return name + SPACE + "[" + (val._iter || // from Immutable collection of values
        val._array || // from ECMAScript array
        val._collection || // from ECMAScript collection in immutable v4
        val._iterable ? (0, _collections.printIteratorValues)(
          val.values(),
          config2,
          indentation,
          depth,
          refs,
          printer
        ) : LAZY) + "]";
      };
      var printImmutableValues = (val, config2, indentation, depth, refs, printer, type) => ++depth > config2.maxDepth ? printAsLeaf(getImmutableName(type)) : getImmutableName(type) + SPACE + "[" + (0, _collections.printIteratorValues)(
        val.values(),
        config2,
        indentation,
        depth,
        refs,
        printer
      ) + "]";
      var serialize = (val, config2, indentation, depth, refs, printer) => {
        if (val[IS_MAP_SENTINEL]) {
          return printImmutableEntries(
            val,
            config2,
            indentation,
            depth,
            refs,
            printer,
            val[IS_ORDERED_SENTINEL] ? "OrderedMap" : "Map"
          );
        }
        if (val[IS_LIST_SENTINEL]) {
          return printImmutableValues(
            val,
            config2,
            indentation,
            depth,
            refs,
            printer,
            "List"
          );
        }
        if (val[IS_SET_SENTINEL]) {
          return printImmutableValues(
            val,
            config2,
            indentation,
            depth,
            refs,
            printer,
            val[IS_ORDERED_SENTINEL] ? "OrderedSet" : "Set"
          );
        }
        if (val[IS_STACK_SENTINEL]) {
          return printImmutableValues(
            val,
            config2,
            indentation,
            depth,
            refs,
            printer,
            "Stack"
          );
        }
        if (val[IS_SEQ_SENTINEL]) {
          return printImmutableSeq(val, config2, indentation, depth, refs, printer);
        }
        return printImmutableRecord(val, config2, indentation, depth, refs, printer);
      };
      exports.serialize = serialize;
      var test = (val) => val && (val[IS_ITERABLE_SENTINEL] === true || val[IS_RECORD_SENTINEL] === true);
      exports.test = test;
      var plugin = {
        serialize,
        test
      };
      var _default = plugin;
      exports.default = _default;
    }
  });

  // node_modules/react-is/cjs/react-is.development.js
  var require_react_is_development = __commonJS({
    "node_modules/react-is/cjs/react-is.development.js"(exports) {
      "use strict";
      if (true) {
        (function() {
          "use strict";
          var REACT_ELEMENT_TYPE = 60103;
          var REACT_PORTAL_TYPE = 60106;
          var REACT_FRAGMENT_TYPE = 60107;
          var REACT_STRICT_MODE_TYPE = 60108;
          var REACT_PROFILER_TYPE = 60114;
          var REACT_PROVIDER_TYPE = 60109;
          var REACT_CONTEXT_TYPE = 60110;
          var REACT_FORWARD_REF_TYPE = 60112;
          var REACT_SUSPENSE_TYPE = 60113;
          var REACT_SUSPENSE_LIST_TYPE = 60120;
          var REACT_MEMO_TYPE = 60115;
          var REACT_LAZY_TYPE = 60116;
          var REACT_BLOCK_TYPE = 60121;
          var REACT_SERVER_BLOCK_TYPE = 60122;
          var REACT_FUNDAMENTAL_TYPE = 60117;
          var REACT_SCOPE_TYPE = 60119;
          var REACT_OPAQUE_ID_TYPE = 60128;
          var REACT_DEBUG_TRACING_MODE_TYPE = 60129;
          var REACT_OFFSCREEN_TYPE = 60130;
          var REACT_LEGACY_HIDDEN_TYPE = 60131;
          if (typeof Symbol === "function" && Symbol.for) {
            var symbolFor = Symbol.for;
            REACT_ELEMENT_TYPE = symbolFor("react.element");
            REACT_PORTAL_TYPE = symbolFor("react.portal");
            REACT_FRAGMENT_TYPE = symbolFor("react.fragment");
            REACT_STRICT_MODE_TYPE = symbolFor("react.strict_mode");
            REACT_PROFILER_TYPE = symbolFor("react.profiler");
            REACT_PROVIDER_TYPE = symbolFor("react.provider");
            REACT_CONTEXT_TYPE = symbolFor("react.context");
            REACT_FORWARD_REF_TYPE = symbolFor("react.forward_ref");
            REACT_SUSPENSE_TYPE = symbolFor("react.suspense");
            REACT_SUSPENSE_LIST_TYPE = symbolFor("react.suspense_list");
            REACT_MEMO_TYPE = symbolFor("react.memo");
            REACT_LAZY_TYPE = symbolFor("react.lazy");
            REACT_BLOCK_TYPE = symbolFor("react.block");
            REACT_SERVER_BLOCK_TYPE = symbolFor("react.server.block");
            REACT_FUNDAMENTAL_TYPE = symbolFor("react.fundamental");
            REACT_SCOPE_TYPE = symbolFor("react.scope");
            REACT_OPAQUE_ID_TYPE = symbolFor("react.opaque.id");
            REACT_DEBUG_TRACING_MODE_TYPE = symbolFor("react.debug_trace_mode");
            REACT_OFFSCREEN_TYPE = symbolFor("react.offscreen");
            REACT_LEGACY_HIDDEN_TYPE = symbolFor("react.legacy_hidden");
          }
          var enableScopeAPI = false;
          function isValidElementType(type) {
            if (typeof type === "string" || typeof type === "function") {
              return true;
            }
            if (type === REACT_FRAGMENT_TYPE || type === REACT_PROFILER_TYPE || type === REACT_DEBUG_TRACING_MODE_TYPE || type === REACT_STRICT_MODE_TYPE || type === REACT_SUSPENSE_TYPE || type === REACT_SUSPENSE_LIST_TYPE || type === REACT_LEGACY_HIDDEN_TYPE || enableScopeAPI) {
              return true;
            }
            if (typeof type === "object" && type !== null) {
              if (type.$$typeof === REACT_LAZY_TYPE || type.$$typeof === REACT_MEMO_TYPE || type.$$typeof === REACT_PROVIDER_TYPE || type.$$typeof === REACT_CONTEXT_TYPE || type.$$typeof === REACT_FORWARD_REF_TYPE || type.$$typeof === REACT_FUNDAMENTAL_TYPE || type.$$typeof === REACT_BLOCK_TYPE || type[0] === REACT_SERVER_BLOCK_TYPE) {
                return true;
              }
            }
            return false;
          }
          function typeOf(object) {
            if (typeof object === "object" && object !== null) {
              var $$typeof = object.$$typeof;
              switch ($$typeof) {
                case REACT_ELEMENT_TYPE:
                  var type = object.type;
                  switch (type) {
                    case REACT_FRAGMENT_TYPE:
                    case REACT_PROFILER_TYPE:
                    case REACT_STRICT_MODE_TYPE:
                    case REACT_SUSPENSE_TYPE:
                    case REACT_SUSPENSE_LIST_TYPE:
                      return type;
                    default:
                      var $$typeofType = type && type.$$typeof;
                      switch ($$typeofType) {
                        case REACT_CONTEXT_TYPE:
                        case REACT_FORWARD_REF_TYPE:
                        case REACT_LAZY_TYPE:
                        case REACT_MEMO_TYPE:
                        case REACT_PROVIDER_TYPE:
                          return $$typeofType;
                        default:
                          return $$typeof;
                      }
                  }
                case REACT_PORTAL_TYPE:
                  return $$typeof;
              }
            }
            return void 0;
          }
          var ContextConsumer = REACT_CONTEXT_TYPE;
          var ContextProvider = REACT_PROVIDER_TYPE;
          var Element = REACT_ELEMENT_TYPE;
          var ForwardRef = REACT_FORWARD_REF_TYPE;
          var Fragment = REACT_FRAGMENT_TYPE;
          var Lazy = REACT_LAZY_TYPE;
          var Memo = REACT_MEMO_TYPE;
          var Portal = REACT_PORTAL_TYPE;
          var Profiler = REACT_PROFILER_TYPE;
          var StrictMode = REACT_STRICT_MODE_TYPE;
          var Suspense = REACT_SUSPENSE_TYPE;
          var hasWarnedAboutDeprecatedIsAsyncMode = false;
          var hasWarnedAboutDeprecatedIsConcurrentMode = false;
          function isAsyncMode(object) {
            {
              if (!hasWarnedAboutDeprecatedIsAsyncMode) {
                hasWarnedAboutDeprecatedIsAsyncMode = true;
                console["warn"]("The ReactIs.isAsyncMode() alias has been deprecated, and will be removed in React 18+.");
              }
            }
            return false;
          }
          function isConcurrentMode(object) {
            {
              if (!hasWarnedAboutDeprecatedIsConcurrentMode) {
                hasWarnedAboutDeprecatedIsConcurrentMode = true;
                console["warn"]("The ReactIs.isConcurrentMode() alias has been deprecated, and will be removed in React 18+.");
              }
            }
            return false;
          }
          function isContextConsumer(object) {
            return typeOf(object) === REACT_CONTEXT_TYPE;
          }
          function isContextProvider(object) {
            return typeOf(object) === REACT_PROVIDER_TYPE;
          }
          function isElement2(object) {
            return typeof object === "object" && object !== null && object.$$typeof === REACT_ELEMENT_TYPE;
          }
          function isForwardRef(object) {
            return typeOf(object) === REACT_FORWARD_REF_TYPE;
          }
          function isFragment(object) {
            return typeOf(object) === REACT_FRAGMENT_TYPE;
          }
          function isLazy(object) {
            return typeOf(object) === REACT_LAZY_TYPE;
          }
          function isMemo(object) {
            return typeOf(object) === REACT_MEMO_TYPE;
          }
          function isPortal(object) {
            return typeOf(object) === REACT_PORTAL_TYPE;
          }
          function isProfiler(object) {
            return typeOf(object) === REACT_PROFILER_TYPE;
          }
          function isStrictMode(object) {
            return typeOf(object) === REACT_STRICT_MODE_TYPE;
          }
          function isSuspense(object) {
            return typeOf(object) === REACT_SUSPENSE_TYPE;
          }
          exports.ContextConsumer = ContextConsumer;
          exports.ContextProvider = ContextProvider;
          exports.Element = Element;
          exports.ForwardRef = ForwardRef;
          exports.Fragment = Fragment;
          exports.Lazy = Lazy;
          exports.Memo = Memo;
          exports.Portal = Portal;
          exports.Profiler = Profiler;
          exports.StrictMode = StrictMode;
          exports.Suspense = Suspense;
          exports.isAsyncMode = isAsyncMode;
          exports.isConcurrentMode = isConcurrentMode;
          exports.isContextConsumer = isContextConsumer;
          exports.isContextProvider = isContextProvider;
          exports.isElement = isElement2;
          exports.isForwardRef = isForwardRef;
          exports.isFragment = isFragment;
          exports.isLazy = isLazy;
          exports.isMemo = isMemo;
          exports.isPortal = isPortal;
          exports.isProfiler = isProfiler;
          exports.isStrictMode = isStrictMode;
          exports.isSuspense = isSuspense;
          exports.isValidElementType = isValidElementType;
          exports.typeOf = typeOf;
        })();
      }
    }
  });

  // node_modules/react-is/index.js
  var require_react_is = __commonJS({
    "node_modules/react-is/index.js"(exports, module2) {
      "use strict";
      if (false) {
        module2.exports = null;
      } else {
        module2.exports = require_react_is_development();
      }
    }
  });

  // node_modules/pretty-format/build/plugins/ReactElement.js
  var require_ReactElement = __commonJS({
    "node_modules/pretty-format/build/plugins/ReactElement.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.test = exports.serialize = exports.default = void 0;
      var ReactIs = _interopRequireWildcard(require_react_is());
      var _markup = require_markup();
      function _getRequireWildcardCache(nodeInterop) {
        if (typeof WeakMap !== "function") return null;
        var cacheBabelInterop = /* @__PURE__ */ new WeakMap();
        var cacheNodeInterop = /* @__PURE__ */ new WeakMap();
        return (_getRequireWildcardCache = function(nodeInterop2) {
          return nodeInterop2 ? cacheNodeInterop : cacheBabelInterop;
        })(nodeInterop);
      }
      function _interopRequireWildcard(obj, nodeInterop) {
        if (!nodeInterop && obj && obj.__esModule) {
          return obj;
        }
        if (obj === null || typeof obj !== "object" && typeof obj !== "function") {
          return { default: obj };
        }
        var cache = _getRequireWildcardCache(nodeInterop);
        if (cache && cache.has(obj)) {
          return cache.get(obj);
        }
        var newObj = {};
        var hasPropertyDescriptor = Object.defineProperty && Object.getOwnPropertyDescriptor;
        for (var key in obj) {
          if (key !== "default" && Object.prototype.hasOwnProperty.call(obj, key)) {
            var desc = hasPropertyDescriptor ? Object.getOwnPropertyDescriptor(obj, key) : null;
            if (desc && (desc.get || desc.set)) {
              Object.defineProperty(newObj, key, desc);
            } else {
              newObj[key] = obj[key];
            }
          }
        }
        newObj.default = obj;
        if (cache) {
          cache.set(obj, newObj);
        }
        return newObj;
      }
      var getChildren = (arg, children = []) => {
        if (Array.isArray(arg)) {
          arg.forEach((item) => {
            getChildren(item, children);
          });
        } else if (arg != null && arg !== false) {
          children.push(arg);
        }
        return children;
      };
      var getType = (element) => {
        const type = element.type;
        if (typeof type === "string") {
          return type;
        }
        if (typeof type === "function") {
          return type.displayName || type.name || "Unknown";
        }
        if (ReactIs.isFragment(element)) {
          return "React.Fragment";
        }
        if (ReactIs.isSuspense(element)) {
          return "React.Suspense";
        }
        if (typeof type === "object" && type !== null) {
          if (ReactIs.isContextProvider(element)) {
            return "Context.Provider";
          }
          if (ReactIs.isContextConsumer(element)) {
            return "Context.Consumer";
          }
          if (ReactIs.isForwardRef(element)) {
            if (type.displayName) {
              return type.displayName;
            }
            const functionName = type.render.displayName || type.render.name || "";
            return functionName !== "" ? "ForwardRef(" + functionName + ")" : "ForwardRef";
          }
          if (ReactIs.isMemo(element)) {
            const functionName = type.displayName || type.type.displayName || type.type.name || "";
            return functionName !== "" ? "Memo(" + functionName + ")" : "Memo";
          }
        }
        return "UNDEFINED";
      };
      var getPropKeys = (element) => {
        const { props } = element;
        return Object.keys(props).filter((key) => key !== "children" && props[key] !== void 0).sort();
      };
      var serialize = (element, config2, indentation, depth, refs, printer) => ++depth > config2.maxDepth ? (0, _markup.printElementAsLeaf)(getType(element), config2) : (0, _markup.printElement)(
        getType(element),
        (0, _markup.printProps)(
          getPropKeys(element),
          element.props,
          config2,
          indentation + config2.indent,
          depth,
          refs,
          printer
        ),
        (0, _markup.printChildren)(
          getChildren(element.props.children),
          config2,
          indentation + config2.indent,
          depth,
          refs,
          printer
        ),
        config2,
        indentation
      );
      exports.serialize = serialize;
      var test = (val) => val != null && ReactIs.isElement(val);
      exports.test = test;
      var plugin = {
        serialize,
        test
      };
      var _default = plugin;
      exports.default = _default;
    }
  });

  // node_modules/pretty-format/build/plugins/ReactTestComponent.js
  var require_ReactTestComponent = __commonJS({
    "node_modules/pretty-format/build/plugins/ReactTestComponent.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.test = exports.serialize = exports.default = void 0;
      var _markup = require_markup();
      var global = (function() {
        if (typeof globalThis !== "undefined") {
          return globalThis;
        } else if (typeof global !== "undefined") {
          return global;
        } else if (typeof self !== "undefined") {
          return self;
        } else if (typeof window !== "undefined") {
          return window;
        } else {
          return Function("return this")();
        }
      })();
      var Symbol2 = global["jest-symbol-do-not-touch"] || global.Symbol;
      var testSymbol = typeof Symbol2 === "function" && Symbol2.for ? Symbol2.for("react.test.json") : 245830487;
      var getPropKeys = (object) => {
        const { props } = object;
        return props ? Object.keys(props).filter((key) => props[key] !== void 0).sort() : [];
      };
      var serialize = (object, config2, indentation, depth, refs, printer) => ++depth > config2.maxDepth ? (0, _markup.printElementAsLeaf)(object.type, config2) : (0, _markup.printElement)(
        object.type,
        object.props ? (0, _markup.printProps)(
          getPropKeys(object),
          object.props,
          config2,
          indentation + config2.indent,
          depth,
          refs,
          printer
        ) : "",
        object.children ? (0, _markup.printChildren)(
          object.children,
          config2,
          indentation + config2.indent,
          depth,
          refs,
          printer
        ) : "",
        config2,
        indentation
      );
      exports.serialize = serialize;
      var test = (val) => val && val.$$typeof === testSymbol;
      exports.test = test;
      var plugin = {
        serialize,
        test
      };
      var _default = plugin;
      exports.default = _default;
    }
  });

  // node_modules/pretty-format/build/index.js
  var require_build = __commonJS({
    "node_modules/pretty-format/build/index.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = exports.DEFAULT_OPTIONS = void 0;
      exports.format = format2;
      exports.plugins = void 0;
      var _ansiStyles = _interopRequireDefault(require_ansi_styles());
      var _collections = require_collections();
      var _AsymmetricMatcher = _interopRequireDefault(
        require_AsymmetricMatcher()
      );
      var _ConvertAnsi = _interopRequireDefault(require_ConvertAnsi());
      var _DOMCollection = _interopRequireDefault(require_DOMCollection());
      var _DOMElement = _interopRequireDefault(require_DOMElement());
      var _Immutable = _interopRequireDefault(require_Immutable());
      var _ReactElement = _interopRequireDefault(require_ReactElement());
      var _ReactTestComponent = _interopRequireDefault(
        require_ReactTestComponent()
      );
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      var toString = Object.prototype.toString;
      var toISOString = Date.prototype.toISOString;
      var errorToString = Error.prototype.toString;
      var regExpToString = RegExp.prototype.toString;
      var getConstructorName = (val) => typeof val.constructor === "function" && val.constructor.name || "Object";
      var isWindow = (val) => typeof window !== "undefined" && val === window;
      var SYMBOL_REGEXP = /^Symbol\((.*)\)(.*)$/;
      var NEWLINE_REGEXP = /\n/gi;
      var PrettyFormatPluginError = class extends Error {
        constructor(message, stack) {
          super(message);
          this.stack = stack;
          this.name = this.constructor.name;
        }
      };
      function isToStringedArrayType(toStringed) {
        return toStringed === "[object Array]" || toStringed === "[object ArrayBuffer]" || toStringed === "[object DataView]" || toStringed === "[object Float32Array]" || toStringed === "[object Float64Array]" || toStringed === "[object Int8Array]" || toStringed === "[object Int16Array]" || toStringed === "[object Int32Array]" || toStringed === "[object Uint8Array]" || toStringed === "[object Uint8ClampedArray]" || toStringed === "[object Uint16Array]" || toStringed === "[object Uint32Array]";
      }
      function printNumber(val) {
        return Object.is(val, -0) ? "-0" : String(val);
      }
      function printBigInt(val) {
        return String(`${val}n`);
      }
      function printFunction(val, printFunctionName) {
        if (!printFunctionName) {
          return "[Function]";
        }
        return "[Function " + (val.name || "anonymous") + "]";
      }
      function printSymbol(val) {
        return String(val).replace(SYMBOL_REGEXP, "Symbol($1)");
      }
      function printError(val) {
        return "[" + errorToString.call(val) + "]";
      }
      function printBasicValue(val, printFunctionName, escapeRegex, escapeString) {
        if (val === true || val === false) {
          return "" + val;
        }
        if (val === void 0) {
          return "undefined";
        }
        if (val === null) {
          return "null";
        }
        const typeOf = typeof val;
        if (typeOf === "number") {
          return printNumber(val);
        }
        if (typeOf === "bigint") {
          return printBigInt(val);
        }
        if (typeOf === "string") {
          if (escapeString) {
            return '"' + val.replace(/"|\\/g, "\\$&") + '"';
          }
          return '"' + val + '"';
        }
        if (typeOf === "function") {
          return printFunction(val, printFunctionName);
        }
        if (typeOf === "symbol") {
          return printSymbol(val);
        }
        const toStringed = toString.call(val);
        if (toStringed === "[object WeakMap]") {
          return "WeakMap {}";
        }
        if (toStringed === "[object WeakSet]") {
          return "WeakSet {}";
        }
        if (toStringed === "[object Function]" || toStringed === "[object GeneratorFunction]") {
          return printFunction(val, printFunctionName);
        }
        if (toStringed === "[object Symbol]") {
          return printSymbol(val);
        }
        if (toStringed === "[object Date]") {
          return isNaN(+val) ? "Date { NaN }" : toISOString.call(val);
        }
        if (toStringed === "[object Error]") {
          return printError(val);
        }
        if (toStringed === "[object RegExp]") {
          if (escapeRegex) {
            return regExpToString.call(val).replace(/[\\^$*+?.()|[\]{}]/g, "\\$&");
          }
          return regExpToString.call(val);
        }
        if (val instanceof Error) {
          return printError(val);
        }
        return null;
      }
      function printComplexValue(val, config2, indentation, depth, refs, hasCalledToJSON) {
        if (refs.indexOf(val) !== -1) {
          return "[Circular]";
        }
        refs = refs.slice();
        refs.push(val);
        const hitMaxDepth = ++depth > config2.maxDepth;
        const min = config2.min;
        if (config2.callToJSON && !hitMaxDepth && val.toJSON && typeof val.toJSON === "function" && !hasCalledToJSON) {
          return printer(val.toJSON(), config2, indentation, depth, refs, true);
        }
        const toStringed = toString.call(val);
        if (toStringed === "[object Arguments]") {
          return hitMaxDepth ? "[Arguments]" : (min ? "" : "Arguments ") + "[" + (0, _collections.printListItems)(
            val,
            config2,
            indentation,
            depth,
            refs,
            printer
          ) + "]";
        }
        if (isToStringedArrayType(toStringed)) {
          return hitMaxDepth ? "[" + val.constructor.name + "]" : (min ? "" : !config2.printBasicPrototype && val.constructor.name === "Array" ? "" : val.constructor.name + " ") + "[" + (0, _collections.printListItems)(
            val,
            config2,
            indentation,
            depth,
            refs,
            printer
          ) + "]";
        }
        if (toStringed === "[object Map]") {
          return hitMaxDepth ? "[Map]" : "Map {" + (0, _collections.printIteratorEntries)(
            val.entries(),
            config2,
            indentation,
            depth,
            refs,
            printer,
            " => "
          ) + "}";
        }
        if (toStringed === "[object Set]") {
          return hitMaxDepth ? "[Set]" : "Set {" + (0, _collections.printIteratorValues)(
            val.values(),
            config2,
            indentation,
            depth,
            refs,
            printer
          ) + "}";
        }
        return hitMaxDepth || isWindow(val) ? "[" + getConstructorName(val) + "]" : (min ? "" : !config2.printBasicPrototype && getConstructorName(val) === "Object" ? "" : getConstructorName(val) + " ") + "{" + (0, _collections.printObjectProperties)(
          val,
          config2,
          indentation,
          depth,
          refs,
          printer
        ) + "}";
      }
      function isNewPlugin(plugin) {
        return plugin.serialize != null;
      }
      function printPlugin(plugin, val, config2, indentation, depth, refs) {
        let printed;
        try {
          printed = isNewPlugin(plugin) ? plugin.serialize(val, config2, indentation, depth, refs, printer) : plugin.print(
            val,
            (valChild) => printer(valChild, config2, indentation, depth, refs),
            (str) => {
              const indentationNext = indentation + config2.indent;
              return indentationNext + str.replace(NEWLINE_REGEXP, "\n" + indentationNext);
            },
            {
              edgeSpacing: config2.spacingOuter,
              min: config2.min,
              spacing: config2.spacingInner
            },
            config2.colors
          );
        } catch (error) {
          throw new PrettyFormatPluginError(error.message, error.stack);
        }
        if (typeof printed !== "string") {
          throw new Error(
            `pretty-format: Plugin must return type "string" but instead returned "${typeof printed}".`
          );
        }
        return printed;
      }
      function findPlugin(plugins3, val) {
        for (let p3 = 0; p3 < plugins3.length; p3++) {
          try {
            if (plugins3[p3].test(val)) {
              return plugins3[p3];
            }
          } catch (error) {
            throw new PrettyFormatPluginError(error.message, error.stack);
          }
        }
        return null;
      }
      function printer(val, config2, indentation, depth, refs, hasCalledToJSON) {
        const plugin = findPlugin(config2.plugins, val);
        if (plugin !== null) {
          return printPlugin(plugin, val, config2, indentation, depth, refs);
        }
        const basicResult = printBasicValue(
          val,
          config2.printFunctionName,
          config2.escapeRegex,
          config2.escapeString
        );
        if (basicResult !== null) {
          return basicResult;
        }
        return printComplexValue(
          val,
          config2,
          indentation,
          depth,
          refs,
          hasCalledToJSON
        );
      }
      var DEFAULT_THEME = {
        comment: "gray",
        content: "reset",
        prop: "yellow",
        tag: "cyan",
        value: "green"
      };
      var DEFAULT_THEME_KEYS = Object.keys(DEFAULT_THEME);
      var DEFAULT_OPTIONS = {
        callToJSON: true,
        compareKeys: void 0,
        escapeRegex: false,
        escapeString: true,
        highlight: false,
        indent: 2,
        maxDepth: Infinity,
        min: false,
        plugins: [],
        printBasicPrototype: true,
        printFunctionName: true,
        theme: DEFAULT_THEME
      };
      exports.DEFAULT_OPTIONS = DEFAULT_OPTIONS;
      function validateOptions(options) {
        Object.keys(options).forEach((key) => {
          if (!DEFAULT_OPTIONS.hasOwnProperty(key)) {
            throw new Error(`pretty-format: Unknown option "${key}".`);
          }
        });
        if (options.min && options.indent !== void 0 && options.indent !== 0) {
          throw new Error(
            'pretty-format: Options "min" and "indent" cannot be used together.'
          );
        }
        if (options.theme !== void 0) {
          if (options.theme === null) {
            throw new Error('pretty-format: Option "theme" must not be null.');
          }
          if (typeof options.theme !== "object") {
            throw new Error(
              `pretty-format: Option "theme" must be of type "object" but instead received "${typeof options.theme}".`
            );
          }
        }
      }
      var getColorsHighlight = (options) => DEFAULT_THEME_KEYS.reduce((colors, key) => {
        const value = options.theme && options.theme[key] !== void 0 ? options.theme[key] : DEFAULT_THEME[key];
        const color = value && _ansiStyles.default[value];
        if (color && typeof color.close === "string" && typeof color.open === "string") {
          colors[key] = color;
        } else {
          throw new Error(
            `pretty-format: Option "theme" has a key "${key}" whose value "${value}" is undefined in ansi-styles.`
          );
        }
        return colors;
      }, /* @__PURE__ */ Object.create(null));
      var getColorsEmpty = () => DEFAULT_THEME_KEYS.reduce((colors, key) => {
        colors[key] = {
          close: "",
          open: ""
        };
        return colors;
      }, /* @__PURE__ */ Object.create(null));
      var getPrintFunctionName = (options) => options && options.printFunctionName !== void 0 ? options.printFunctionName : DEFAULT_OPTIONS.printFunctionName;
      var getEscapeRegex = (options) => options && options.escapeRegex !== void 0 ? options.escapeRegex : DEFAULT_OPTIONS.escapeRegex;
      var getEscapeString = (options) => options && options.escapeString !== void 0 ? options.escapeString : DEFAULT_OPTIONS.escapeString;
      var getConfig2 = (options) => {
        var _options$printBasicPr;
        return {
          callToJSON: options && options.callToJSON !== void 0 ? options.callToJSON : DEFAULT_OPTIONS.callToJSON,
          colors: options && options.highlight ? getColorsHighlight(options) : getColorsEmpty(),
          compareKeys: options && typeof options.compareKeys === "function" ? options.compareKeys : DEFAULT_OPTIONS.compareKeys,
          escapeRegex: getEscapeRegex(options),
          escapeString: getEscapeString(options),
          indent: options && options.min ? "" : createIndent(
            options && options.indent !== void 0 ? options.indent : DEFAULT_OPTIONS.indent
          ),
          maxDepth: options && options.maxDepth !== void 0 ? options.maxDepth : DEFAULT_OPTIONS.maxDepth,
          min: options && options.min !== void 0 ? options.min : DEFAULT_OPTIONS.min,
          plugins: options && options.plugins !== void 0 ? options.plugins : DEFAULT_OPTIONS.plugins,
          printBasicPrototype: (_options$printBasicPr = options === null || options === void 0 ? void 0 : options.printBasicPrototype) !== null && _options$printBasicPr !== void 0 ? _options$printBasicPr : true,
          printFunctionName: getPrintFunctionName(options),
          spacingInner: options && options.min ? " " : "\n",
          spacingOuter: options && options.min ? "" : "\n"
        };
      };
      function createIndent(indent) {
        return new Array(indent + 1).join(" ");
      }
      function format2(val, options) {
        if (options) {
          validateOptions(options);
          if (options.plugins) {
            const plugin = findPlugin(options.plugins, val);
            if (plugin !== null) {
              return printPlugin(plugin, val, getConfig2(options), "", 0, []);
            }
          }
        }
        const basicResult = printBasicValue(
          val,
          getPrintFunctionName(options),
          getEscapeRegex(options),
          getEscapeString(options)
        );
        if (basicResult !== null) {
          return basicResult;
        }
        return printComplexValue(val, getConfig2(options), "", 0, []);
      }
      var plugins2 = {
        AsymmetricMatcher: _AsymmetricMatcher.default,
        ConvertAnsi: _ConvertAnsi.default,
        DOMCollection: _DOMCollection.default,
        DOMElement: _DOMElement.default,
        Immutable: _Immutable.default,
        ReactElement: _ReactElement.default,
        ReactTestComponent: _ReactTestComponent.default
      };
      exports.plugins = plugins2;
      var _default = format2;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/util/iteratorProxy.js
  var require_iteratorProxy = __commonJS({
    "node_modules/aria-query/lib/util/iteratorProxy.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      function iteratorProxy() {
        var values = this;
        var index = 0;
        var iter = {
          "@@iterator": function iterator() {
            return iter;
          },
          next: function next() {
            if (index < values.length) {
              var value = values[index];
              index = index + 1;
              return {
                done: false,
                value
              };
            } else {
              return {
                done: true
              };
            }
          }
        };
        return iter;
      }
      var _default = iteratorProxy;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/util/iterationDecorator.js
  var require_iterationDecorator = __commonJS({
    "node_modules/aria-query/lib/util/iterationDecorator.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = iterationDecorator;
      var _iteratorProxy = _interopRequireDefault(require_iteratorProxy());
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _typeof3(obj) {
        "@babel/helpers - typeof";
        return _typeof3 = "function" == typeof Symbol && "symbol" == typeof Symbol.iterator ? function(obj2) {
          return typeof obj2;
        } : function(obj2) {
          return obj2 && "function" == typeof Symbol && obj2.constructor === Symbol && obj2 !== Symbol.prototype ? "symbol" : typeof obj2;
        }, _typeof3(obj);
      }
      function iterationDecorator(collection, entries) {
        if (typeof Symbol === "function" && _typeof3(Symbol.iterator) === "symbol") {
          Object.defineProperty(collection, Symbol.iterator, {
            value: _iteratorProxy.default.bind(entries)
          });
        }
        return collection;
      }
    }
  });

  // node_modules/aria-query/lib/ariaPropsMap.js
  var require_ariaPropsMap = __commonJS({
    "node_modules/aria-query/lib/ariaPropsMap.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var _iterationDecorator = _interopRequireDefault(require_iterationDecorator());
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _slicedToArray(arr, i4) {
        return _arrayWithHoles(arr) || _iterableToArrayLimit(arr, i4) || _unsupportedIterableToArray(arr, i4) || _nonIterableRest();
      }
      function _nonIterableRest() {
        throw new TypeError("Invalid attempt to destructure non-iterable instance.\nIn order to be iterable, non-array objects must have a [Symbol.iterator]() method.");
      }
      function _iterableToArrayLimit(arr, i4) {
        var _i = arr == null ? null : typeof Symbol !== "undefined" && arr[Symbol.iterator] || arr["@@iterator"];
        if (_i == null) return;
        var _arr = [];
        var _n = true;
        var _d = false;
        var _s, _e;
        try {
          for (_i = _i.call(arr); !(_n = (_s = _i.next()).done); _n = true) {
            _arr.push(_s.value);
            if (i4 && _arr.length === i4) break;
          }
        } catch (err) {
          _d = true;
          _e = err;
        } finally {
          try {
            if (!_n && _i["return"] != null) _i["return"]();
          } finally {
            if (_d) throw _e;
          }
        }
        return _arr;
      }
      function _arrayWithHoles(arr) {
        if (Array.isArray(arr)) return arr;
      }
      function _createForOfIteratorHelper(o4, allowArrayLike) {
        var it = typeof Symbol !== "undefined" && o4[Symbol.iterator] || o4["@@iterator"];
        if (!it) {
          if (Array.isArray(o4) || (it = _unsupportedIterableToArray(o4)) || allowArrayLike && o4 && typeof o4.length === "number") {
            if (it) o4 = it;
            var i4 = 0;
            var F = function F2() {
            };
            return { s: F, n: function n3() {
              if (i4 >= o4.length) return { done: true };
              return { done: false, value: o4[i4++] };
            }, e: function e3(_e2) {
              throw _e2;
            }, f: F };
          }
          throw new TypeError("Invalid attempt to iterate non-iterable instance.\nIn order to be iterable, non-array objects must have a [Symbol.iterator]() method.");
        }
        var normalCompletion = true, didErr = false, err;
        return { s: function s3() {
          it = it.call(o4);
        }, n: function n3() {
          var step = it.next();
          normalCompletion = step.done;
          return step;
        }, e: function e3(_e3) {
          didErr = true;
          err = _e3;
        }, f: function f4() {
          try {
            if (!normalCompletion && it.return != null) it.return();
          } finally {
            if (didErr) throw err;
          }
        } };
      }
      function _unsupportedIterableToArray(o4, minLen) {
        if (!o4) return;
        if (typeof o4 === "string") return _arrayLikeToArray(o4, minLen);
        var n3 = Object.prototype.toString.call(o4).slice(8, -1);
        if (n3 === "Object" && o4.constructor) n3 = o4.constructor.name;
        if (n3 === "Map" || n3 === "Set") return Array.from(o4);
        if (n3 === "Arguments" || /^(?:Ui|I)nt(?:8|16|32)(?:Clamped)?Array$/.test(n3)) return _arrayLikeToArray(o4, minLen);
      }
      function _arrayLikeToArray(arr, len) {
        if (len == null || len > arr.length) len = arr.length;
        for (var i4 = 0, arr2 = new Array(len); i4 < len; i4++) {
          arr2[i4] = arr[i4];
        }
        return arr2;
      }
      var properties = [["aria-activedescendant", {
        "type": "id"
      }], ["aria-atomic", {
        "type": "boolean"
      }], ["aria-autocomplete", {
        "type": "token",
        "values": ["inline", "list", "both", "none"]
      }], ["aria-braillelabel", {
        "type": "string"
      }], ["aria-brailleroledescription", {
        "type": "string"
      }], ["aria-busy", {
        "type": "boolean"
      }], ["aria-checked", {
        "type": "tristate"
      }], ["aria-colcount", {
        type: "integer"
      }], ["aria-colindex", {
        type: "integer"
      }], ["aria-colspan", {
        type: "integer"
      }], ["aria-controls", {
        "type": "idlist"
      }], ["aria-current", {
        type: "token",
        values: ["page", "step", "location", "date", "time", true, false]
      }], ["aria-describedby", {
        "type": "idlist"
      }], ["aria-description", {
        "type": "string"
      }], ["aria-details", {
        "type": "id"
      }], ["aria-disabled", {
        "type": "boolean"
      }], ["aria-dropeffect", {
        "type": "tokenlist",
        "values": ["copy", "execute", "link", "move", "none", "popup"]
      }], ["aria-errormessage", {
        "type": "id"
      }], ["aria-expanded", {
        "type": "boolean",
        "allowundefined": true
      }], ["aria-flowto", {
        "type": "idlist"
      }], ["aria-grabbed", {
        "type": "boolean",
        "allowundefined": true
      }], ["aria-haspopup", {
        "type": "token",
        "values": [false, true, "menu", "listbox", "tree", "grid", "dialog"]
      }], ["aria-hidden", {
        "type": "boolean",
        "allowundefined": true
      }], ["aria-invalid", {
        "type": "token",
        "values": ["grammar", false, "spelling", true]
      }], ["aria-keyshortcuts", {
        type: "string"
      }], ["aria-label", {
        "type": "string"
      }], ["aria-labelledby", {
        "type": "idlist"
      }], ["aria-level", {
        "type": "integer"
      }], ["aria-live", {
        "type": "token",
        "values": ["assertive", "off", "polite"]
      }], ["aria-modal", {
        type: "boolean"
      }], ["aria-multiline", {
        "type": "boolean"
      }], ["aria-multiselectable", {
        "type": "boolean"
      }], ["aria-orientation", {
        "type": "token",
        "values": ["vertical", "undefined", "horizontal"]
      }], ["aria-owns", {
        "type": "idlist"
      }], ["aria-placeholder", {
        type: "string"
      }], ["aria-posinset", {
        "type": "integer"
      }], ["aria-pressed", {
        "type": "tristate"
      }], ["aria-readonly", {
        "type": "boolean"
      }], ["aria-relevant", {
        "type": "tokenlist",
        "values": ["additions", "all", "removals", "text"]
      }], ["aria-required", {
        "type": "boolean"
      }], ["aria-roledescription", {
        type: "string"
      }], ["aria-rowcount", {
        type: "integer"
      }], ["aria-rowindex", {
        type: "integer"
      }], ["aria-rowspan", {
        type: "integer"
      }], ["aria-selected", {
        "type": "boolean",
        "allowundefined": true
      }], ["aria-setsize", {
        "type": "integer"
      }], ["aria-sort", {
        "type": "token",
        "values": ["ascending", "descending", "none", "other"]
      }], ["aria-valuemax", {
        "type": "number"
      }], ["aria-valuemin", {
        "type": "number"
      }], ["aria-valuenow", {
        "type": "number"
      }], ["aria-valuetext", {
        "type": "string"
      }]];
      var ariaPropsMap = {
        entries: function entries() {
          return properties;
        },
        forEach: function forEach(fn) {
          var thisArg = arguments.length > 1 && arguments[1] !== void 0 ? arguments[1] : null;
          var _iterator = _createForOfIteratorHelper(properties), _step;
          try {
            for (_iterator.s(); !(_step = _iterator.n()).done; ) {
              var _step$value = _slicedToArray(_step.value, 2), key = _step$value[0], values = _step$value[1];
              fn.call(thisArg, values, key, properties);
            }
          } catch (err) {
            _iterator.e(err);
          } finally {
            _iterator.f();
          }
        },
        get: function get(key) {
          var item = properties.find(function(tuple) {
            return tuple[0] === key ? true : false;
          });
          return item && item[1];
        },
        has: function has(key) {
          return !!ariaPropsMap.get(key);
        },
        keys: function keys2() {
          return properties.map(function(_ref) {
            var _ref2 = _slicedToArray(_ref, 1), key = _ref2[0];
            return key;
          });
        },
        values: function values() {
          return properties.map(function(_ref3) {
            var _ref4 = _slicedToArray(_ref3, 2), values2 = _ref4[1];
            return values2;
          });
        }
      };
      var _default = (0, _iterationDecorator.default)(ariaPropsMap, ariaPropsMap.entries());
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/domMap.js
  var require_domMap = __commonJS({
    "node_modules/aria-query/lib/domMap.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var _iterationDecorator = _interopRequireDefault(require_iterationDecorator());
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _slicedToArray(arr, i4) {
        return _arrayWithHoles(arr) || _iterableToArrayLimit(arr, i4) || _unsupportedIterableToArray(arr, i4) || _nonIterableRest();
      }
      function _nonIterableRest() {
        throw new TypeError("Invalid attempt to destructure non-iterable instance.\nIn order to be iterable, non-array objects must have a [Symbol.iterator]() method.");
      }
      function _iterableToArrayLimit(arr, i4) {
        var _i = arr == null ? null : typeof Symbol !== "undefined" && arr[Symbol.iterator] || arr["@@iterator"];
        if (_i == null) return;
        var _arr = [];
        var _n = true;
        var _d = false;
        var _s, _e;
        try {
          for (_i = _i.call(arr); !(_n = (_s = _i.next()).done); _n = true) {
            _arr.push(_s.value);
            if (i4 && _arr.length === i4) break;
          }
        } catch (err) {
          _d = true;
          _e = err;
        } finally {
          try {
            if (!_n && _i["return"] != null) _i["return"]();
          } finally {
            if (_d) throw _e;
          }
        }
        return _arr;
      }
      function _arrayWithHoles(arr) {
        if (Array.isArray(arr)) return arr;
      }
      function _createForOfIteratorHelper(o4, allowArrayLike) {
        var it = typeof Symbol !== "undefined" && o4[Symbol.iterator] || o4["@@iterator"];
        if (!it) {
          if (Array.isArray(o4) || (it = _unsupportedIterableToArray(o4)) || allowArrayLike && o4 && typeof o4.length === "number") {
            if (it) o4 = it;
            var i4 = 0;
            var F = function F2() {
            };
            return { s: F, n: function n3() {
              if (i4 >= o4.length) return { done: true };
              return { done: false, value: o4[i4++] };
            }, e: function e3(_e2) {
              throw _e2;
            }, f: F };
          }
          throw new TypeError("Invalid attempt to iterate non-iterable instance.\nIn order to be iterable, non-array objects must have a [Symbol.iterator]() method.");
        }
        var normalCompletion = true, didErr = false, err;
        return { s: function s3() {
          it = it.call(o4);
        }, n: function n3() {
          var step = it.next();
          normalCompletion = step.done;
          return step;
        }, e: function e3(_e3) {
          didErr = true;
          err = _e3;
        }, f: function f4() {
          try {
            if (!normalCompletion && it.return != null) it.return();
          } finally {
            if (didErr) throw err;
          }
        } };
      }
      function _unsupportedIterableToArray(o4, minLen) {
        if (!o4) return;
        if (typeof o4 === "string") return _arrayLikeToArray(o4, minLen);
        var n3 = Object.prototype.toString.call(o4).slice(8, -1);
        if (n3 === "Object" && o4.constructor) n3 = o4.constructor.name;
        if (n3 === "Map" || n3 === "Set") return Array.from(o4);
        if (n3 === "Arguments" || /^(?:Ui|I)nt(?:8|16|32)(?:Clamped)?Array$/.test(n3)) return _arrayLikeToArray(o4, minLen);
      }
      function _arrayLikeToArray(arr, len) {
        if (len == null || len > arr.length) len = arr.length;
        for (var i4 = 0, arr2 = new Array(len); i4 < len; i4++) {
          arr2[i4] = arr[i4];
        }
        return arr2;
      }
      var dom = [["a", {
        reserved: false
      }], ["abbr", {
        reserved: false
      }], ["acronym", {
        reserved: false
      }], ["address", {
        reserved: false
      }], ["applet", {
        reserved: false
      }], ["area", {
        reserved: false
      }], ["article", {
        reserved: false
      }], ["aside", {
        reserved: false
      }], ["audio", {
        reserved: false
      }], ["b", {
        reserved: false
      }], ["base", {
        reserved: true
      }], ["bdi", {
        reserved: false
      }], ["bdo", {
        reserved: false
      }], ["big", {
        reserved: false
      }], ["blink", {
        reserved: false
      }], ["blockquote", {
        reserved: false
      }], ["body", {
        reserved: false
      }], ["br", {
        reserved: false
      }], ["button", {
        reserved: false
      }], ["canvas", {
        reserved: false
      }], ["caption", {
        reserved: false
      }], ["center", {
        reserved: false
      }], ["cite", {
        reserved: false
      }], ["code", {
        reserved: false
      }], ["col", {
        reserved: true
      }], ["colgroup", {
        reserved: true
      }], ["content", {
        reserved: false
      }], ["data", {
        reserved: false
      }], ["datalist", {
        reserved: false
      }], ["dd", {
        reserved: false
      }], ["del", {
        reserved: false
      }], ["details", {
        reserved: false
      }], ["dfn", {
        reserved: false
      }], ["dialog", {
        reserved: false
      }], ["dir", {
        reserved: false
      }], ["div", {
        reserved: false
      }], ["dl", {
        reserved: false
      }], ["dt", {
        reserved: false
      }], ["em", {
        reserved: false
      }], ["embed", {
        reserved: false
      }], ["fieldset", {
        reserved: false
      }], ["figcaption", {
        reserved: false
      }], ["figure", {
        reserved: false
      }], ["font", {
        reserved: false
      }], ["footer", {
        reserved: false
      }], ["form", {
        reserved: false
      }], ["frame", {
        reserved: false
      }], ["frameset", {
        reserved: false
      }], ["h1", {
        reserved: false
      }], ["h2", {
        reserved: false
      }], ["h3", {
        reserved: false
      }], ["h4", {
        reserved: false
      }], ["h5", {
        reserved: false
      }], ["h6", {
        reserved: false
      }], ["head", {
        reserved: true
      }], ["header", {
        reserved: false
      }], ["hgroup", {
        reserved: false
      }], ["hr", {
        reserved: false
      }], ["html", {
        reserved: true
      }], ["i", {
        reserved: false
      }], ["iframe", {
        reserved: false
      }], ["img", {
        reserved: false
      }], ["input", {
        reserved: false
      }], ["ins", {
        reserved: false
      }], ["kbd", {
        reserved: false
      }], ["keygen", {
        reserved: false
      }], ["label", {
        reserved: false
      }], ["legend", {
        reserved: false
      }], ["li", {
        reserved: false
      }], ["link", {
        reserved: true
      }], ["main", {
        reserved: false
      }], ["map", {
        reserved: false
      }], ["mark", {
        reserved: false
      }], ["marquee", {
        reserved: false
      }], ["menu", {
        reserved: false
      }], ["menuitem", {
        reserved: false
      }], ["meta", {
        reserved: true
      }], ["meter", {
        reserved: false
      }], ["nav", {
        reserved: false
      }], ["noembed", {
        reserved: true
      }], ["noscript", {
        reserved: true
      }], ["object", {
        reserved: false
      }], ["ol", {
        reserved: false
      }], ["optgroup", {
        reserved: false
      }], ["option", {
        reserved: false
      }], ["output", {
        reserved: false
      }], ["p", {
        reserved: false
      }], ["param", {
        reserved: true
      }], ["picture", {
        reserved: true
      }], ["pre", {
        reserved: false
      }], ["progress", {
        reserved: false
      }], ["q", {
        reserved: false
      }], ["rp", {
        reserved: false
      }], ["rt", {
        reserved: false
      }], ["rtc", {
        reserved: false
      }], ["ruby", {
        reserved: false
      }], ["s", {
        reserved: false
      }], ["samp", {
        reserved: false
      }], ["script", {
        reserved: true
      }], ["section", {
        reserved: false
      }], ["select", {
        reserved: false
      }], ["small", {
        reserved: false
      }], ["source", {
        reserved: true
      }], ["spacer", {
        reserved: false
      }], ["span", {
        reserved: false
      }], ["strike", {
        reserved: false
      }], ["strong", {
        reserved: false
      }], ["style", {
        reserved: true
      }], ["sub", {
        reserved: false
      }], ["summary", {
        reserved: false
      }], ["sup", {
        reserved: false
      }], ["table", {
        reserved: false
      }], ["tbody", {
        reserved: false
      }], ["td", {
        reserved: false
      }], ["textarea", {
        reserved: false
      }], ["tfoot", {
        reserved: false
      }], ["th", {
        reserved: false
      }], ["thead", {
        reserved: false
      }], ["time", {
        reserved: false
      }], ["title", {
        reserved: true
      }], ["tr", {
        reserved: false
      }], ["track", {
        reserved: true
      }], ["tt", {
        reserved: false
      }], ["u", {
        reserved: false
      }], ["ul", {
        reserved: false
      }], ["var", {
        reserved: false
      }], ["video", {
        reserved: false
      }], ["wbr", {
        reserved: false
      }], ["xmp", {
        reserved: false
      }]];
      var domMap = {
        entries: function entries() {
          return dom;
        },
        forEach: function forEach(fn) {
          var thisArg = arguments.length > 1 && arguments[1] !== void 0 ? arguments[1] : null;
          var _iterator = _createForOfIteratorHelper(dom), _step;
          try {
            for (_iterator.s(); !(_step = _iterator.n()).done; ) {
              var _step$value = _slicedToArray(_step.value, 2), key = _step$value[0], values = _step$value[1];
              fn.call(thisArg, values, key, dom);
            }
          } catch (err) {
            _iterator.e(err);
          } finally {
            _iterator.f();
          }
        },
        get: function get(key) {
          var item = dom.find(function(tuple) {
            return tuple[0] === key ? true : false;
          });
          return item && item[1];
        },
        has: function has(key) {
          return !!domMap.get(key);
        },
        keys: function keys2() {
          return dom.map(function(_ref) {
            var _ref2 = _slicedToArray(_ref, 1), key = _ref2[0];
            return key;
          });
        },
        values: function values() {
          return dom.map(function(_ref3) {
            var _ref4 = _slicedToArray(_ref3, 2), values2 = _ref4[1];
            return values2;
          });
        }
      };
      var _default = (0, _iterationDecorator.default)(domMap, domMap.entries());
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/abstract/commandRole.js
  var require_commandRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/abstract/commandRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var commandRole = {
        abstract: true,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "widget"]]
      };
      var _default = commandRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/abstract/compositeRole.js
  var require_compositeRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/abstract/compositeRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var compositeRole = {
        abstract: true,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-activedescendant": null,
          "aria-disabled": null
        },
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "widget"]]
      };
      var _default = compositeRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/abstract/inputRole.js
  var require_inputRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/abstract/inputRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var inputRole = {
        abstract: true,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null
        },
        relatedConcepts: [{
          concept: {
            name: "input"
          },
          module: "XForms"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "widget"]]
      };
      var _default = inputRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/abstract/landmarkRole.js
  var require_landmarkRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/abstract/landmarkRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var landmarkRole = {
        abstract: true,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = landmarkRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/abstract/rangeRole.js
  var require_rangeRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/abstract/rangeRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var rangeRole = {
        abstract: true,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-valuemax": null,
          "aria-valuemin": null,
          "aria-valuenow": null
        },
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure"]]
      };
      var _default = rangeRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/abstract/roletypeRole.js
  var require_roletypeRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/abstract/roletypeRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var roletypeRole = {
        abstract: true,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: [],
        prohibitedProps: [],
        props: {
          "aria-atomic": null,
          "aria-busy": null,
          "aria-controls": null,
          "aria-current": null,
          "aria-describedby": null,
          "aria-details": null,
          "aria-dropeffect": null,
          "aria-flowto": null,
          "aria-grabbed": null,
          "aria-hidden": null,
          "aria-keyshortcuts": null,
          "aria-label": null,
          "aria-labelledby": null,
          "aria-live": null,
          "aria-owns": null,
          "aria-relevant": null,
          "aria-roledescription": null
        },
        relatedConcepts: [{
          concept: {
            name: "role"
          },
          module: "XHTML"
        }, {
          concept: {
            name: "type"
          },
          module: "Dublin Core"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: []
      };
      var _default = roletypeRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/abstract/sectionRole.js
  var require_sectionRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/abstract/sectionRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var sectionRole = {
        abstract: true,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: [],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "frontmatter"
          },
          module: "DTB"
        }, {
          concept: {
            name: "level"
          },
          module: "DTB"
        }, {
          concept: {
            name: "level"
          },
          module: "SMIL"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure"]]
      };
      var _default = sectionRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/abstract/sectionheadRole.js
  var require_sectionheadRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/abstract/sectionheadRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var sectionheadRole = {
        abstract: true,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure"]]
      };
      var _default = sectionheadRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/abstract/selectRole.js
  var require_selectRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/abstract/selectRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var selectRole = {
        abstract: true,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-orientation": null
        },
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "widget", "composite"], ["roletype", "structure", "section", "group"]]
      };
      var _default = selectRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/abstract/structureRole.js
  var require_structureRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/abstract/structureRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var structureRole = {
        abstract: true,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: [],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype"]]
      };
      var _default = structureRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/abstract/widgetRole.js
  var require_widgetRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/abstract/widgetRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var widgetRole = {
        abstract: true,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: [],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype"]]
      };
      var _default = widgetRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/abstract/windowRole.js
  var require_windowRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/abstract/windowRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var windowRole = {
        abstract: true,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-modal": null
        },
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype"]]
      };
      var _default = windowRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/ariaAbstractRoles.js
  var require_ariaAbstractRoles = __commonJS({
    "node_modules/aria-query/lib/etc/roles/ariaAbstractRoles.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var _commandRole = _interopRequireDefault(require_commandRole());
      var _compositeRole = _interopRequireDefault(require_compositeRole());
      var _inputRole = _interopRequireDefault(require_inputRole());
      var _landmarkRole = _interopRequireDefault(require_landmarkRole());
      var _rangeRole = _interopRequireDefault(require_rangeRole());
      var _roletypeRole = _interopRequireDefault(require_roletypeRole());
      var _sectionRole = _interopRequireDefault(require_sectionRole());
      var _sectionheadRole = _interopRequireDefault(require_sectionheadRole());
      var _selectRole = _interopRequireDefault(require_selectRole());
      var _structureRole = _interopRequireDefault(require_structureRole());
      var _widgetRole = _interopRequireDefault(require_widgetRole());
      var _windowRole = _interopRequireDefault(require_windowRole());
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      var ariaAbstractRoles = [["command", _commandRole.default], ["composite", _compositeRole.default], ["input", _inputRole.default], ["landmark", _landmarkRole.default], ["range", _rangeRole.default], ["roletype", _roletypeRole.default], ["section", _sectionRole.default], ["sectionhead", _sectionheadRole.default], ["select", _selectRole.default], ["structure", _structureRole.default], ["widget", _widgetRole.default], ["window", _windowRole.default]];
      var _default = ariaAbstractRoles;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/alertRole.js
  var require_alertRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/alertRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var alertRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-atomic": "true",
          "aria-live": "assertive"
        },
        relatedConcepts: [{
          concept: {
            name: "alert"
          },
          module: "XForms"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = alertRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/alertdialogRole.js
  var require_alertdialogRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/alertdialogRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var alertdialogRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "alert"
          },
          module: "XForms"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "alert"], ["roletype", "window", "dialog"]]
      };
      var _default = alertdialogRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/applicationRole.js
  var require_applicationRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/applicationRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var applicationRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-activedescendant": null,
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "Device Independence Delivery Unit"
          }
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure"]]
      };
      var _default = applicationRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/articleRole.js
  var require_articleRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/articleRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var articleRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-posinset": null,
          "aria-setsize": null
        },
        relatedConcepts: [{
          concept: {
            name: "article"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "document"]]
      };
      var _default = articleRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/bannerRole.js
  var require_bannerRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/bannerRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var bannerRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            constraints: ["scoped to the body element"],
            name: "header"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = bannerRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/blockquoteRole.js
  var require_blockquoteRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/blockquoteRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var blockquoteRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "blockquote"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = blockquoteRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/buttonRole.js
  var require_buttonRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/buttonRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var buttonRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: true,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-pressed": null
        },
        relatedConcepts: [{
          concept: {
            attributes: [{
              name: "type",
              value: "button"
            }],
            name: "input"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              name: "type",
              value: "image"
            }],
            name: "input"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              name: "type",
              value: "reset"
            }],
            name: "input"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              name: "type",
              value: "submit"
            }],
            name: "input"
          },
          module: "HTML"
        }, {
          concept: {
            name: "button"
          },
          module: "HTML"
        }, {
          concept: {
            name: "trigger"
          },
          module: "XForms"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "widget", "command"]]
      };
      var _default = buttonRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/captionRole.js
  var require_captionRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/captionRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var captionRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["prohibited"],
        prohibitedProps: ["aria-label", "aria-labelledby"],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "caption"
          },
          module: "HTML"
        }],
        requireContextRole: ["figure", "grid", "table"],
        requiredContextRole: ["figure", "grid", "table"],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = captionRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/cellRole.js
  var require_cellRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/cellRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var cellRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {
          "aria-colindex": null,
          "aria-colspan": null,
          "aria-rowindex": null,
          "aria-rowspan": null
        },
        relatedConcepts: [{
          concept: {
            constraints: ["ancestor table element has table role"],
            name: "td"
          },
          module: "HTML"
        }],
        requireContextRole: ["row"],
        requiredContextRole: ["row"],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = cellRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/checkboxRole.js
  var require_checkboxRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/checkboxRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var checkboxRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: true,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {
          "aria-checked": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-invalid": null,
          "aria-readonly": null,
          "aria-required": null
        },
        relatedConcepts: [{
          concept: {
            attributes: [{
              name: "type",
              value: "checkbox"
            }],
            name: "input"
          },
          module: "HTML"
        }, {
          concept: {
            name: "option"
          },
          module: "ARIA"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {
          "aria-checked": null
        },
        superClass: [["roletype", "widget", "input"]]
      };
      var _default = checkboxRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/codeRole.js
  var require_codeRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/codeRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var codeRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["prohibited"],
        prohibitedProps: ["aria-label", "aria-labelledby"],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "code"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = codeRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/columnheaderRole.js
  var require_columnheaderRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/columnheaderRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var columnheaderRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {
          "aria-sort": null
        },
        relatedConcepts: [{
          concept: {
            name: "th"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              name: "scope",
              value: "col"
            }],
            name: "th"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              name: "scope",
              value: "colgroup"
            }],
            name: "th"
          },
          module: "HTML"
        }],
        requireContextRole: ["row"],
        requiredContextRole: ["row"],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "cell"], ["roletype", "structure", "section", "cell", "gridcell"], ["roletype", "widget", "gridcell"], ["roletype", "structure", "sectionhead"]]
      };
      var _default = columnheaderRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/comboboxRole.js
  var require_comboboxRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/comboboxRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var comboboxRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-activedescendant": null,
          "aria-autocomplete": null,
          "aria-errormessage": null,
          "aria-invalid": null,
          "aria-readonly": null,
          "aria-required": null,
          "aria-expanded": "false",
          "aria-haspopup": "listbox"
        },
        relatedConcepts: [{
          concept: {
            attributes: [{
              constraints: ["set"],
              name: "list"
            }, {
              name: "type",
              value: "email"
            }],
            name: "input"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              constraints: ["set"],
              name: "list"
            }, {
              name: "type",
              value: "search"
            }],
            name: "input"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              constraints: ["set"],
              name: "list"
            }, {
              name: "type",
              value: "tel"
            }],
            name: "input"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              constraints: ["set"],
              name: "list"
            }, {
              name: "type",
              value: "text"
            }],
            name: "input"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              constraints: ["set"],
              name: "list"
            }, {
              name: "type",
              value: "url"
            }],
            name: "input"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              constraints: ["set"],
              name: "list"
            }, {
              name: "type",
              value: "url"
            }],
            name: "input"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              constraints: ["undefined"],
              name: "multiple"
            }, {
              constraints: ["undefined"],
              name: "size"
            }],
            constraints: ["the multiple attribute is not set and the size attribute does not have a value greater than 1"],
            name: "select"
          },
          module: "HTML"
        }, {
          concept: {
            name: "select"
          },
          module: "XForms"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {
          "aria-controls": null,
          "aria-expanded": "false"
        },
        superClass: [["roletype", "widget", "input"]]
      };
      var _default = comboboxRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/complementaryRole.js
  var require_complementaryRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/complementaryRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var complementaryRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "aside"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              constraints: ["set"],
              name: "aria-label"
            }],
            constraints: ["scoped to a sectioning content element", "scoped to a sectioning root element other than body"],
            name: "aside"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              constraints: ["set"],
              name: "aria-labelledby"
            }],
            constraints: ["scoped to a sectioning content element", "scoped to a sectioning root element other than body"],
            name: "aside"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = complementaryRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/contentinfoRole.js
  var require_contentinfoRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/contentinfoRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var contentinfoRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            constraints: ["scoped to the body element"],
            name: "footer"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = contentinfoRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/definitionRole.js
  var require_definitionRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/definitionRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var definitionRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "dd"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = definitionRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/deletionRole.js
  var require_deletionRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/deletionRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var deletionRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["prohibited"],
        prohibitedProps: ["aria-label", "aria-labelledby"],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "del"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = deletionRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/dialogRole.js
  var require_dialogRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/dialogRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var dialogRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "dialog"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "window"]]
      };
      var _default = dialogRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/directoryRole.js
  var require_directoryRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/directoryRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var directoryRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          module: "DAISY Guide"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "list"]]
      };
      var _default = directoryRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/documentRole.js
  var require_documentRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/documentRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var documentRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "Device Independence Delivery Unit"
          }
        }, {
          concept: {
            name: "html"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure"]]
      };
      var _default = documentRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/emphasisRole.js
  var require_emphasisRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/emphasisRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var emphasisRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["prohibited"],
        prohibitedProps: ["aria-label", "aria-labelledby"],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "em"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = emphasisRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/feedRole.js
  var require_feedRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/feedRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var feedRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [["article"]],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "list"]]
      };
      var _default = feedRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/figureRole.js
  var require_figureRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/figureRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var figureRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "figure"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = figureRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/formRole.js
  var require_formRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/formRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var formRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            attributes: [{
              constraints: ["set"],
              name: "aria-label"
            }],
            name: "form"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              constraints: ["set"],
              name: "aria-labelledby"
            }],
            name: "form"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              constraints: ["set"],
              name: "name"
            }],
            name: "form"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = formRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/genericRole.js
  var require_genericRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/genericRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var genericRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["prohibited"],
        prohibitedProps: ["aria-label", "aria-labelledby"],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "a"
          },
          module: "HTML"
        }, {
          concept: {
            name: "area"
          },
          module: "HTML"
        }, {
          concept: {
            name: "aside"
          },
          module: "HTML"
        }, {
          concept: {
            name: "b"
          },
          module: "HTML"
        }, {
          concept: {
            name: "bdo"
          },
          module: "HTML"
        }, {
          concept: {
            name: "body"
          },
          module: "HTML"
        }, {
          concept: {
            name: "data"
          },
          module: "HTML"
        }, {
          concept: {
            name: "div"
          },
          module: "HTML"
        }, {
          concept: {
            constraints: ["scoped to the main element", "scoped to a sectioning content element", "scoped to a sectioning root element other than body"],
            name: "footer"
          },
          module: "HTML"
        }, {
          concept: {
            constraints: ["scoped to the main element", "scoped to a sectioning content element", "scoped to a sectioning root element other than body"],
            name: "header"
          },
          module: "HTML"
        }, {
          concept: {
            name: "hgroup"
          },
          module: "HTML"
        }, {
          concept: {
            name: "i"
          },
          module: "HTML"
        }, {
          concept: {
            name: "pre"
          },
          module: "HTML"
        }, {
          concept: {
            name: "q"
          },
          module: "HTML"
        }, {
          concept: {
            name: "samp"
          },
          module: "HTML"
        }, {
          concept: {
            name: "section"
          },
          module: "HTML"
        }, {
          concept: {
            name: "small"
          },
          module: "HTML"
        }, {
          concept: {
            name: "span"
          },
          module: "HTML"
        }, {
          concept: {
            name: "u"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure"]]
      };
      var _default = genericRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/gridRole.js
  var require_gridRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/gridRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var gridRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-multiselectable": null,
          "aria-readonly": null
        },
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [["row"], ["row", "rowgroup"]],
        requiredProps: {},
        superClass: [["roletype", "widget", "composite"], ["roletype", "structure", "section", "table"]]
      };
      var _default = gridRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/gridcellRole.js
  var require_gridcellRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/gridcellRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var gridcellRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null,
          "aria-readonly": null,
          "aria-required": null,
          "aria-selected": null
        },
        relatedConcepts: [{
          concept: {
            constraints: ["ancestor table element has grid role", "ancestor table element has treegrid role"],
            name: "td"
          },
          module: "HTML"
        }],
        requireContextRole: ["row"],
        requiredContextRole: ["row"],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "cell"], ["roletype", "widget"]]
      };
      var _default = gridcellRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/groupRole.js
  var require_groupRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/groupRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var groupRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-activedescendant": null,
          "aria-disabled": null
        },
        relatedConcepts: [{
          concept: {
            name: "details"
          },
          module: "HTML"
        }, {
          concept: {
            name: "fieldset"
          },
          module: "HTML"
        }, {
          concept: {
            name: "optgroup"
          },
          module: "HTML"
        }, {
          concept: {
            name: "address"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = groupRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/headingRole.js
  var require_headingRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/headingRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var headingRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {
          "aria-level": "2"
        },
        relatedConcepts: [{
          concept: {
            name: "h1"
          },
          module: "HTML"
        }, {
          concept: {
            name: "h2"
          },
          module: "HTML"
        }, {
          concept: {
            name: "h3"
          },
          module: "HTML"
        }, {
          concept: {
            name: "h4"
          },
          module: "HTML"
        }, {
          concept: {
            name: "h5"
          },
          module: "HTML"
        }, {
          concept: {
            name: "h6"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {
          "aria-level": "2"
        },
        superClass: [["roletype", "structure", "sectionhead"]]
      };
      var _default = headingRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/imgRole.js
  var require_imgRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/imgRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var imgRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: true,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            attributes: [{
              constraints: ["set"],
              name: "alt"
            }],
            name: "img"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              constraints: ["undefined"],
              name: "alt"
            }],
            name: "img"
          },
          module: "HTML"
        }, {
          concept: {
            name: "imggroup"
          },
          module: "DTB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = imgRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/insertionRole.js
  var require_insertionRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/insertionRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var insertionRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["prohibited"],
        prohibitedProps: ["aria-label", "aria-labelledby"],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "ins"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = insertionRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/linkRole.js
  var require_linkRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/linkRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var linkRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-expanded": null,
          "aria-haspopup": null
        },
        relatedConcepts: [{
          concept: {
            attributes: [{
              constraints: ["set"],
              name: "href"
            }],
            name: "a"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              constraints: ["set"],
              name: "href"
            }],
            name: "area"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "widget", "command"]]
      };
      var _default = linkRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/listRole.js
  var require_listRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/listRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var listRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "menu"
          },
          module: "HTML"
        }, {
          concept: {
            name: "ol"
          },
          module: "HTML"
        }, {
          concept: {
            name: "ul"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [["listitem"]],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = listRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/listboxRole.js
  var require_listboxRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/listboxRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var listboxRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-invalid": null,
          "aria-multiselectable": null,
          "aria-readonly": null,
          "aria-required": null,
          "aria-orientation": "vertical"
        },
        relatedConcepts: [{
          concept: {
            attributes: [{
              constraints: [">1"],
              name: "size"
            }],
            constraints: ["the size attribute value is greater than 1"],
            name: "select"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              name: "multiple"
            }],
            name: "select"
          },
          module: "HTML"
        }, {
          concept: {
            name: "datalist"
          },
          module: "HTML"
        }, {
          concept: {
            name: "list"
          },
          module: "ARIA"
        }, {
          concept: {
            name: "select"
          },
          module: "XForms"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [["option", "group"], ["option"]],
        requiredProps: {},
        superClass: [["roletype", "widget", "composite", "select"], ["roletype", "structure", "section", "group", "select"]]
      };
      var _default = listboxRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/listitemRole.js
  var require_listitemRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/listitemRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var listitemRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-level": null,
          "aria-posinset": null,
          "aria-setsize": null
        },
        relatedConcepts: [{
          concept: {
            constraints: ["direct descendant of ol", "direct descendant of ul", "direct descendant of menu"],
            name: "li"
          },
          module: "HTML"
        }, {
          concept: {
            name: "item"
          },
          module: "XForms"
        }],
        requireContextRole: ["directory", "list"],
        requiredContextRole: ["directory", "list"],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = listitemRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/logRole.js
  var require_logRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/logRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var logRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-live": "polite"
        },
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = logRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/mainRole.js
  var require_mainRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/mainRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var mainRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "main"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = mainRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/markRole.js
  var require_markRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/markRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var markRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["prohibited"],
        prohibitedProps: [],
        props: {
          "aria-braillelabel": null,
          "aria-brailleroledescription": null,
          "aria-description": null
        },
        relatedConcepts: [{
          concept: {
            name: "mark"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = markRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/marqueeRole.js
  var require_marqueeRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/marqueeRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var marqueeRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = marqueeRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/mathRole.js
  var require_mathRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/mathRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var mathRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "math"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = mathRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/menuRole.js
  var require_menuRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/menuRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var menuRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-orientation": "vertical"
        },
        relatedConcepts: [{
          concept: {
            name: "MENU"
          },
          module: "JAPI"
        }, {
          concept: {
            name: "list"
          },
          module: "ARIA"
        }, {
          concept: {
            name: "select"
          },
          module: "XForms"
        }, {
          concept: {
            name: "sidebar"
          },
          module: "DTB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [["menuitem", "group"], ["menuitemradio", "group"], ["menuitemcheckbox", "group"], ["menuitem"], ["menuitemcheckbox"], ["menuitemradio"]],
        requiredProps: {},
        superClass: [["roletype", "widget", "composite", "select"], ["roletype", "structure", "section", "group", "select"]]
      };
      var _default = menuRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/menubarRole.js
  var require_menubarRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/menubarRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var menubarRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-orientation": "horizontal"
        },
        relatedConcepts: [{
          concept: {
            name: "toolbar"
          },
          module: "ARIA"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [["menuitem", "group"], ["menuitemradio", "group"], ["menuitemcheckbox", "group"], ["menuitem"], ["menuitemcheckbox"], ["menuitemradio"]],
        requiredProps: {},
        superClass: [["roletype", "widget", "composite", "select", "menu"], ["roletype", "structure", "section", "group", "select", "menu"]]
      };
      var _default = menubarRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/menuitemRole.js
  var require_menuitemRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/menuitemRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var menuitemRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-posinset": null,
          "aria-setsize": null
        },
        relatedConcepts: [{
          concept: {
            name: "MENU_ITEM"
          },
          module: "JAPI"
        }, {
          concept: {
            name: "listitem"
          },
          module: "ARIA"
        }, {
          concept: {
            name: "option"
          },
          module: "ARIA"
        }],
        requireContextRole: ["group", "menu", "menubar"],
        requiredContextRole: ["group", "menu", "menubar"],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "widget", "command"]]
      };
      var _default = menuitemRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/menuitemcheckboxRole.js
  var require_menuitemcheckboxRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/menuitemcheckboxRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var menuitemcheckboxRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: true,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "menuitem"
          },
          module: "ARIA"
        }],
        requireContextRole: ["group", "menu", "menubar"],
        requiredContextRole: ["group", "menu", "menubar"],
        requiredOwnedElements: [],
        requiredProps: {
          "aria-checked": null
        },
        superClass: [["roletype", "widget", "input", "checkbox"], ["roletype", "widget", "command", "menuitem"]]
      };
      var _default = menuitemcheckboxRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/menuitemradioRole.js
  var require_menuitemradioRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/menuitemradioRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var menuitemradioRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: true,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "menuitem"
          },
          module: "ARIA"
        }],
        requireContextRole: ["group", "menu", "menubar"],
        requiredContextRole: ["group", "menu", "menubar"],
        requiredOwnedElements: [],
        requiredProps: {
          "aria-checked": null
        },
        superClass: [["roletype", "widget", "input", "checkbox", "menuitemcheckbox"], ["roletype", "widget", "command", "menuitem", "menuitemcheckbox"], ["roletype", "widget", "input", "radio"]]
      };
      var _default = menuitemradioRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/meterRole.js
  var require_meterRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/meterRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var meterRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: true,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-valuetext": null,
          "aria-valuemax": "100",
          "aria-valuemin": "0"
        },
        relatedConcepts: [{
          concept: {
            name: "meter"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {
          "aria-valuenow": null
        },
        superClass: [["roletype", "structure", "range"]]
      };
      var _default = meterRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/navigationRole.js
  var require_navigationRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/navigationRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var navigationRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "nav"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = navigationRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/noneRole.js
  var require_noneRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/noneRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var noneRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: [],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: []
      };
      var _default = noneRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/noteRole.js
  var require_noteRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/noteRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var noteRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = noteRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/optionRole.js
  var require_optionRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/optionRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var optionRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: true,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {
          "aria-checked": null,
          "aria-posinset": null,
          "aria-setsize": null,
          "aria-selected": "false"
        },
        relatedConcepts: [{
          concept: {
            name: "item"
          },
          module: "XForms"
        }, {
          concept: {
            name: "listitem"
          },
          module: "ARIA"
        }, {
          concept: {
            name: "option"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {
          "aria-selected": "false"
        },
        superClass: [["roletype", "widget", "input"]]
      };
      var _default = optionRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/paragraphRole.js
  var require_paragraphRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/paragraphRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var paragraphRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["prohibited"],
        prohibitedProps: ["aria-label", "aria-labelledby"],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "p"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = paragraphRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/presentationRole.js
  var require_presentationRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/presentationRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var presentationRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["prohibited"],
        prohibitedProps: ["aria-label", "aria-labelledby"],
        props: {},
        relatedConcepts: [{
          concept: {
            attributes: [{
              name: "alt",
              value: ""
            }],
            name: "img"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure"]]
      };
      var _default = presentationRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/progressbarRole.js
  var require_progressbarRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/progressbarRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var progressbarRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: true,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-valuetext": null
        },
        relatedConcepts: [{
          concept: {
            name: "progress"
          },
          module: "HTML"
        }, {
          concept: {
            name: "status"
          },
          module: "ARIA"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "range"], ["roletype", "widget"]]
      };
      var _default = progressbarRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/radioRole.js
  var require_radioRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/radioRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var radioRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: true,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {
          "aria-checked": null,
          "aria-posinset": null,
          "aria-setsize": null
        },
        relatedConcepts: [{
          concept: {
            attributes: [{
              name: "type",
              value: "radio"
            }],
            name: "input"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {
          "aria-checked": null
        },
        superClass: [["roletype", "widget", "input"]]
      };
      var _default = radioRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/radiogroupRole.js
  var require_radiogroupRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/radiogroupRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var radiogroupRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-errormessage": null,
          "aria-invalid": null,
          "aria-readonly": null,
          "aria-required": null
        },
        relatedConcepts: [{
          concept: {
            name: "list"
          },
          module: "ARIA"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [["radio"]],
        requiredProps: {},
        superClass: [["roletype", "widget", "composite", "select"], ["roletype", "structure", "section", "group", "select"]]
      };
      var _default = radiogroupRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/regionRole.js
  var require_regionRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/regionRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var regionRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            attributes: [{
              constraints: ["set"],
              name: "aria-label"
            }],
            name: "section"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              constraints: ["set"],
              name: "aria-labelledby"
            }],
            name: "section"
          },
          module: "HTML"
        }, {
          concept: {
            name: "Device Independence Glossart perceivable unit"
          }
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = regionRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/rowRole.js
  var require_rowRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/rowRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var rowRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {
          "aria-colindex": null,
          "aria-expanded": null,
          "aria-level": null,
          "aria-posinset": null,
          "aria-rowindex": null,
          "aria-selected": null,
          "aria-setsize": null
        },
        relatedConcepts: [{
          concept: {
            name: "tr"
          },
          module: "HTML"
        }],
        requireContextRole: ["grid", "rowgroup", "table", "treegrid"],
        requiredContextRole: ["grid", "rowgroup", "table", "treegrid"],
        requiredOwnedElements: [["cell"], ["columnheader"], ["gridcell"], ["rowheader"]],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "group"], ["roletype", "widget"]]
      };
      var _default = rowRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/rowgroupRole.js
  var require_rowgroupRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/rowgroupRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var rowgroupRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "tbody"
          },
          module: "HTML"
        }, {
          concept: {
            name: "tfoot"
          },
          module: "HTML"
        }, {
          concept: {
            name: "thead"
          },
          module: "HTML"
        }],
        requireContextRole: ["grid", "table", "treegrid"],
        requiredContextRole: ["grid", "table", "treegrid"],
        requiredOwnedElements: [["row"]],
        requiredProps: {},
        superClass: [["roletype", "structure"]]
      };
      var _default = rowgroupRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/rowheaderRole.js
  var require_rowheaderRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/rowheaderRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var rowheaderRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {
          "aria-sort": null
        },
        relatedConcepts: [{
          concept: {
            attributes: [{
              name: "scope",
              value: "row"
            }],
            name: "th"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              name: "scope",
              value: "rowgroup"
            }],
            name: "th"
          },
          module: "HTML"
        }],
        requireContextRole: ["row", "rowgroup"],
        requiredContextRole: ["row", "rowgroup"],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "cell"], ["roletype", "structure", "section", "cell", "gridcell"], ["roletype", "widget", "gridcell"], ["roletype", "structure", "sectionhead"]]
      };
      var _default = rowheaderRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/scrollbarRole.js
  var require_scrollbarRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/scrollbarRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var scrollbarRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: true,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-valuetext": null,
          "aria-orientation": "vertical",
          "aria-valuemax": "100",
          "aria-valuemin": "0"
        },
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {
          "aria-controls": null,
          "aria-valuenow": null
        },
        superClass: [["roletype", "structure", "range"], ["roletype", "widget"]]
      };
      var _default = scrollbarRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/searchRole.js
  var require_searchRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/searchRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var searchRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = searchRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/searchboxRole.js
  var require_searchboxRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/searchboxRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var searchboxRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            attributes: [{
              constraints: ["undefined"],
              name: "list"
            }, {
              name: "type",
              value: "search"
            }],
            constraints: ["the list attribute is not set"],
            name: "input"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "widget", "input", "textbox"]]
      };
      var _default = searchboxRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/separatorRole.js
  var require_separatorRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/separatorRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var separatorRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: true,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-orientation": "horizontal",
          "aria-valuemax": "100",
          "aria-valuemin": "0",
          "aria-valuenow": null,
          "aria-valuetext": null
        },
        relatedConcepts: [{
          concept: {
            name: "hr"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure"]]
      };
      var _default = separatorRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/sliderRole.js
  var require_sliderRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/sliderRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var sliderRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: true,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-errormessage": null,
          "aria-haspopup": null,
          "aria-invalid": null,
          "aria-readonly": null,
          "aria-valuetext": null,
          "aria-orientation": "horizontal",
          "aria-valuemax": "100",
          "aria-valuemin": "0"
        },
        relatedConcepts: [{
          concept: {
            attributes: [{
              name: "type",
              value: "range"
            }],
            name: "input"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {
          "aria-valuenow": null
        },
        superClass: [["roletype", "widget", "input"], ["roletype", "structure", "range"]]
      };
      var _default = sliderRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/spinbuttonRole.js
  var require_spinbuttonRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/spinbuttonRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var spinbuttonRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-errormessage": null,
          "aria-invalid": null,
          "aria-readonly": null,
          "aria-required": null,
          "aria-valuetext": null,
          "aria-valuenow": "0"
        },
        relatedConcepts: [{
          concept: {
            attributes: [{
              name: "type",
              value: "number"
            }],
            name: "input"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "widget", "composite"], ["roletype", "widget", "input"], ["roletype", "structure", "range"]]
      };
      var _default = spinbuttonRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/statusRole.js
  var require_statusRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/statusRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var statusRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-atomic": "true",
          "aria-live": "polite"
        },
        relatedConcepts: [{
          concept: {
            name: "output"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = statusRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/strongRole.js
  var require_strongRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/strongRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var strongRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["prohibited"],
        prohibitedProps: ["aria-label", "aria-labelledby"],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "strong"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = strongRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/subscriptRole.js
  var require_subscriptRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/subscriptRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var subscriptRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["prohibited"],
        prohibitedProps: ["aria-label", "aria-labelledby"],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "sub"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = subscriptRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/superscriptRole.js
  var require_superscriptRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/superscriptRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var superscriptRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["prohibited"],
        prohibitedProps: ["aria-label", "aria-labelledby"],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "sup"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = superscriptRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/switchRole.js
  var require_switchRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/switchRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var switchRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: true,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "button"
          },
          module: "ARIA"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {
          "aria-checked": null
        },
        superClass: [["roletype", "widget", "input", "checkbox"]]
      };
      var _default = switchRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/tabRole.js
  var require_tabRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/tabRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var tabRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: true,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-posinset": null,
          "aria-setsize": null,
          "aria-selected": "false"
        },
        relatedConcepts: [],
        requireContextRole: ["tablist"],
        requiredContextRole: ["tablist"],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "sectionhead"], ["roletype", "widget"]]
      };
      var _default = tabRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/tableRole.js
  var require_tableRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/tableRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var tableRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-colcount": null,
          "aria-rowcount": null
        },
        relatedConcepts: [{
          concept: {
            name: "table"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [["row"], ["row", "rowgroup"]],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = tableRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/tablistRole.js
  var require_tablistRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/tablistRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var tablistRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-level": null,
          "aria-multiselectable": null,
          "aria-orientation": "horizontal"
        },
        relatedConcepts: [{
          module: "DAISY",
          concept: {
            name: "guide"
          }
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [["tab"]],
        requiredProps: {},
        superClass: [["roletype", "widget", "composite"]]
      };
      var _default = tablistRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/tabpanelRole.js
  var require_tabpanelRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/tabpanelRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var tabpanelRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = tabpanelRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/termRole.js
  var require_termRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/termRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var termRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "dfn"
          },
          module: "HTML"
        }, {
          concept: {
            name: "dt"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = termRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/textboxRole.js
  var require_textboxRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/textboxRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var textboxRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-activedescendant": null,
          "aria-autocomplete": null,
          "aria-errormessage": null,
          "aria-haspopup": null,
          "aria-invalid": null,
          "aria-multiline": null,
          "aria-placeholder": null,
          "aria-readonly": null,
          "aria-required": null
        },
        relatedConcepts: [{
          concept: {
            attributes: [{
              constraints: ["undefined"],
              name: "type"
            }, {
              constraints: ["undefined"],
              name: "list"
            }],
            constraints: ["the list attribute is not set"],
            name: "input"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              constraints: ["undefined"],
              name: "list"
            }, {
              name: "type",
              value: "email"
            }],
            constraints: ["the list attribute is not set"],
            name: "input"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              constraints: ["undefined"],
              name: "list"
            }, {
              name: "type",
              value: "tel"
            }],
            constraints: ["the list attribute is not set"],
            name: "input"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              constraints: ["undefined"],
              name: "list"
            }, {
              name: "type",
              value: "text"
            }],
            constraints: ["the list attribute is not set"],
            name: "input"
          },
          module: "HTML"
        }, {
          concept: {
            attributes: [{
              constraints: ["undefined"],
              name: "list"
            }, {
              name: "type",
              value: "url"
            }],
            constraints: ["the list attribute is not set"],
            name: "input"
          },
          module: "HTML"
        }, {
          concept: {
            name: "input"
          },
          module: "XForms"
        }, {
          concept: {
            name: "textarea"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "widget", "input"]]
      };
      var _default = textboxRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/timeRole.js
  var require_timeRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/timeRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var timeRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "time"
          },
          module: "HTML"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = timeRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/timerRole.js
  var require_timerRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/timerRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var timerRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "status"]]
      };
      var _default = timerRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/toolbarRole.js
  var require_toolbarRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/toolbarRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var toolbarRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-orientation": "horizontal"
        },
        relatedConcepts: [{
          concept: {
            name: "menubar"
          },
          module: "ARIA"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "group"]]
      };
      var _default = toolbarRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/tooltipRole.js
  var require_tooltipRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/tooltipRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var tooltipRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = tooltipRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/treeRole.js
  var require_treeRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/treeRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var treeRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-errormessage": null,
          "aria-invalid": null,
          "aria-multiselectable": null,
          "aria-required": null,
          "aria-orientation": "vertical"
        },
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [["treeitem", "group"], ["treeitem"]],
        requiredProps: {},
        superClass: [["roletype", "widget", "composite", "select"], ["roletype", "structure", "section", "group", "select"]]
      };
      var _default = treeRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/treegridRole.js
  var require_treegridRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/treegridRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var treegridRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [["row"], ["row", "rowgroup"]],
        requiredProps: {},
        superClass: [["roletype", "widget", "composite", "grid"], ["roletype", "structure", "section", "table", "grid"], ["roletype", "widget", "composite", "select", "tree"], ["roletype", "structure", "section", "group", "select", "tree"]]
      };
      var _default = treegridRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/literal/treeitemRole.js
  var require_treeitemRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/literal/treeitemRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var treeitemRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {
          "aria-expanded": null,
          "aria-haspopup": null
        },
        relatedConcepts: [],
        requireContextRole: ["group", "tree"],
        requiredContextRole: ["group", "tree"],
        requiredOwnedElements: [],
        requiredProps: {
          "aria-selected": null
        },
        superClass: [["roletype", "structure", "section", "listitem"], ["roletype", "widget", "input", "option"]]
      };
      var _default = treeitemRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/ariaLiteralRoles.js
  var require_ariaLiteralRoles = __commonJS({
    "node_modules/aria-query/lib/etc/roles/ariaLiteralRoles.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var _alertRole = _interopRequireDefault(require_alertRole());
      var _alertdialogRole = _interopRequireDefault(require_alertdialogRole());
      var _applicationRole = _interopRequireDefault(require_applicationRole());
      var _articleRole = _interopRequireDefault(require_articleRole());
      var _bannerRole = _interopRequireDefault(require_bannerRole());
      var _blockquoteRole = _interopRequireDefault(require_blockquoteRole());
      var _buttonRole = _interopRequireDefault(require_buttonRole());
      var _captionRole = _interopRequireDefault(require_captionRole());
      var _cellRole = _interopRequireDefault(require_cellRole());
      var _checkboxRole = _interopRequireDefault(require_checkboxRole());
      var _codeRole = _interopRequireDefault(require_codeRole());
      var _columnheaderRole = _interopRequireDefault(require_columnheaderRole());
      var _comboboxRole = _interopRequireDefault(require_comboboxRole());
      var _complementaryRole = _interopRequireDefault(require_complementaryRole());
      var _contentinfoRole = _interopRequireDefault(require_contentinfoRole());
      var _definitionRole = _interopRequireDefault(require_definitionRole());
      var _deletionRole = _interopRequireDefault(require_deletionRole());
      var _dialogRole = _interopRequireDefault(require_dialogRole());
      var _directoryRole = _interopRequireDefault(require_directoryRole());
      var _documentRole = _interopRequireDefault(require_documentRole());
      var _emphasisRole = _interopRequireDefault(require_emphasisRole());
      var _feedRole = _interopRequireDefault(require_feedRole());
      var _figureRole = _interopRequireDefault(require_figureRole());
      var _formRole = _interopRequireDefault(require_formRole());
      var _genericRole = _interopRequireDefault(require_genericRole());
      var _gridRole = _interopRequireDefault(require_gridRole());
      var _gridcellRole = _interopRequireDefault(require_gridcellRole());
      var _groupRole = _interopRequireDefault(require_groupRole());
      var _headingRole = _interopRequireDefault(require_headingRole());
      var _imgRole = _interopRequireDefault(require_imgRole());
      var _insertionRole = _interopRequireDefault(require_insertionRole());
      var _linkRole = _interopRequireDefault(require_linkRole());
      var _listRole = _interopRequireDefault(require_listRole());
      var _listboxRole = _interopRequireDefault(require_listboxRole());
      var _listitemRole = _interopRequireDefault(require_listitemRole());
      var _logRole = _interopRequireDefault(require_logRole());
      var _mainRole = _interopRequireDefault(require_mainRole());
      var _markRole = _interopRequireDefault(require_markRole());
      var _marqueeRole = _interopRequireDefault(require_marqueeRole());
      var _mathRole = _interopRequireDefault(require_mathRole());
      var _menuRole = _interopRequireDefault(require_menuRole());
      var _menubarRole = _interopRequireDefault(require_menubarRole());
      var _menuitemRole = _interopRequireDefault(require_menuitemRole());
      var _menuitemcheckboxRole = _interopRequireDefault(require_menuitemcheckboxRole());
      var _menuitemradioRole = _interopRequireDefault(require_menuitemradioRole());
      var _meterRole = _interopRequireDefault(require_meterRole());
      var _navigationRole = _interopRequireDefault(require_navigationRole());
      var _noneRole = _interopRequireDefault(require_noneRole());
      var _noteRole = _interopRequireDefault(require_noteRole());
      var _optionRole = _interopRequireDefault(require_optionRole());
      var _paragraphRole = _interopRequireDefault(require_paragraphRole());
      var _presentationRole = _interopRequireDefault(require_presentationRole());
      var _progressbarRole = _interopRequireDefault(require_progressbarRole());
      var _radioRole = _interopRequireDefault(require_radioRole());
      var _radiogroupRole = _interopRequireDefault(require_radiogroupRole());
      var _regionRole = _interopRequireDefault(require_regionRole());
      var _rowRole = _interopRequireDefault(require_rowRole());
      var _rowgroupRole = _interopRequireDefault(require_rowgroupRole());
      var _rowheaderRole = _interopRequireDefault(require_rowheaderRole());
      var _scrollbarRole = _interopRequireDefault(require_scrollbarRole());
      var _searchRole = _interopRequireDefault(require_searchRole());
      var _searchboxRole = _interopRequireDefault(require_searchboxRole());
      var _separatorRole = _interopRequireDefault(require_separatorRole());
      var _sliderRole = _interopRequireDefault(require_sliderRole());
      var _spinbuttonRole = _interopRequireDefault(require_spinbuttonRole());
      var _statusRole = _interopRequireDefault(require_statusRole());
      var _strongRole = _interopRequireDefault(require_strongRole());
      var _subscriptRole = _interopRequireDefault(require_subscriptRole());
      var _superscriptRole = _interopRequireDefault(require_superscriptRole());
      var _switchRole = _interopRequireDefault(require_switchRole());
      var _tabRole = _interopRequireDefault(require_tabRole());
      var _tableRole = _interopRequireDefault(require_tableRole());
      var _tablistRole = _interopRequireDefault(require_tablistRole());
      var _tabpanelRole = _interopRequireDefault(require_tabpanelRole());
      var _termRole = _interopRequireDefault(require_termRole());
      var _textboxRole = _interopRequireDefault(require_textboxRole());
      var _timeRole = _interopRequireDefault(require_timeRole());
      var _timerRole = _interopRequireDefault(require_timerRole());
      var _toolbarRole = _interopRequireDefault(require_toolbarRole());
      var _tooltipRole = _interopRequireDefault(require_tooltipRole());
      var _treeRole = _interopRequireDefault(require_treeRole());
      var _treegridRole = _interopRequireDefault(require_treegridRole());
      var _treeitemRole = _interopRequireDefault(require_treeitemRole());
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      var ariaLiteralRoles = [["alert", _alertRole.default], ["alertdialog", _alertdialogRole.default], ["application", _applicationRole.default], ["article", _articleRole.default], ["banner", _bannerRole.default], ["blockquote", _blockquoteRole.default], ["button", _buttonRole.default], ["caption", _captionRole.default], ["cell", _cellRole.default], ["checkbox", _checkboxRole.default], ["code", _codeRole.default], ["columnheader", _columnheaderRole.default], ["combobox", _comboboxRole.default], ["complementary", _complementaryRole.default], ["contentinfo", _contentinfoRole.default], ["definition", _definitionRole.default], ["deletion", _deletionRole.default], ["dialog", _dialogRole.default], ["directory", _directoryRole.default], ["document", _documentRole.default], ["emphasis", _emphasisRole.default], ["feed", _feedRole.default], ["figure", _figureRole.default], ["form", _formRole.default], ["generic", _genericRole.default], ["grid", _gridRole.default], ["gridcell", _gridcellRole.default], ["group", _groupRole.default], ["heading", _headingRole.default], ["img", _imgRole.default], ["insertion", _insertionRole.default], ["link", _linkRole.default], ["list", _listRole.default], ["listbox", _listboxRole.default], ["listitem", _listitemRole.default], ["log", _logRole.default], ["main", _mainRole.default], ["mark", _markRole.default], ["marquee", _marqueeRole.default], ["math", _mathRole.default], ["menu", _menuRole.default], ["menubar", _menubarRole.default], ["menuitem", _menuitemRole.default], ["menuitemcheckbox", _menuitemcheckboxRole.default], ["menuitemradio", _menuitemradioRole.default], ["meter", _meterRole.default], ["navigation", _navigationRole.default], ["none", _noneRole.default], ["note", _noteRole.default], ["option", _optionRole.default], ["paragraph", _paragraphRole.default], ["presentation", _presentationRole.default], ["progressbar", _progressbarRole.default], ["radio", _radioRole.default], ["radiogroup", _radiogroupRole.default], ["region", _regionRole.default], ["row", _rowRole.default], ["rowgroup", _rowgroupRole.default], ["rowheader", _rowheaderRole.default], ["scrollbar", _scrollbarRole.default], ["search", _searchRole.default], ["searchbox", _searchboxRole.default], ["separator", _separatorRole.default], ["slider", _sliderRole.default], ["spinbutton", _spinbuttonRole.default], ["status", _statusRole.default], ["strong", _strongRole.default], ["subscript", _subscriptRole.default], ["superscript", _superscriptRole.default], ["switch", _switchRole.default], ["tab", _tabRole.default], ["table", _tableRole.default], ["tablist", _tablistRole.default], ["tabpanel", _tabpanelRole.default], ["term", _termRole.default], ["textbox", _textboxRole.default], ["time", _timeRole.default], ["timer", _timerRole.default], ["toolbar", _toolbarRole.default], ["tooltip", _tooltipRole.default], ["tree", _treeRole.default], ["treegrid", _treegridRole.default], ["treeitem", _treeitemRole.default]];
      var _default = ariaLiteralRoles;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docAbstractRole.js
  var require_docAbstractRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docAbstractRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docAbstractRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "abstract [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = docAbstractRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docAcknowledgmentsRole.js
  var require_docAcknowledgmentsRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docAcknowledgmentsRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docAcknowledgmentsRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "acknowledgments [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = docAcknowledgmentsRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docAfterwordRole.js
  var require_docAfterwordRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docAfterwordRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docAfterwordRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "afterword [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = docAfterwordRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docAppendixRole.js
  var require_docAppendixRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docAppendixRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docAppendixRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "appendix [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = docAppendixRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docBacklinkRole.js
  var require_docBacklinkRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docBacklinkRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docBacklinkRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {
          "aria-errormessage": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "referrer [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "widget", "command", "link"]]
      };
      var _default = docBacklinkRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docBiblioentryRole.js
  var require_docBiblioentryRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docBiblioentryRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docBiblioentryRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "EPUB biblioentry [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: ["doc-bibliography"],
        requiredContextRole: ["doc-bibliography"],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "listitem"]]
      };
      var _default = docBiblioentryRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docBibliographyRole.js
  var require_docBibliographyRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docBibliographyRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docBibliographyRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "bibliography [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [["doc-biblioentry"]],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = docBibliographyRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docBibliorefRole.js
  var require_docBibliorefRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docBibliorefRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docBibliorefRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {
          "aria-errormessage": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "biblioref [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "widget", "command", "link"]]
      };
      var _default = docBibliorefRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docChapterRole.js
  var require_docChapterRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docChapterRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docChapterRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "chapter [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = docChapterRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docColophonRole.js
  var require_docColophonRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docColophonRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docColophonRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "colophon [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = docColophonRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docConclusionRole.js
  var require_docConclusionRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docConclusionRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docConclusionRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "conclusion [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = docConclusionRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docCoverRole.js
  var require_docCoverRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docCoverRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docCoverRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "cover [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "img"]]
      };
      var _default = docCoverRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docCreditRole.js
  var require_docCreditRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docCreditRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docCreditRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "credit [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = docCreditRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docCreditsRole.js
  var require_docCreditsRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docCreditsRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docCreditsRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "credits [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = docCreditsRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docDedicationRole.js
  var require_docDedicationRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docDedicationRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docDedicationRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "dedication [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = docDedicationRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docEndnoteRole.js
  var require_docEndnoteRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docEndnoteRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docEndnoteRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "rearnote [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: ["doc-endnotes"],
        requiredContextRole: ["doc-endnotes"],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "listitem"]]
      };
      var _default = docEndnoteRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docEndnotesRole.js
  var require_docEndnotesRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docEndnotesRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docEndnotesRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "rearnotes [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [["doc-endnote"]],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = docEndnotesRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docEpigraphRole.js
  var require_docEpigraphRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docEpigraphRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docEpigraphRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "epigraph [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = docEpigraphRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docEpilogueRole.js
  var require_docEpilogueRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docEpilogueRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docEpilogueRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "epilogue [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = docEpilogueRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docErrataRole.js
  var require_docErrataRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docErrataRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docErrataRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "errata [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = docErrataRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docExampleRole.js
  var require_docExampleRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docExampleRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docExampleRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = docExampleRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docFootnoteRole.js
  var require_docFootnoteRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docFootnoteRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docFootnoteRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "footnote [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = docFootnoteRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docForewordRole.js
  var require_docForewordRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docForewordRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docForewordRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "foreword [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = docForewordRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docGlossaryRole.js
  var require_docGlossaryRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docGlossaryRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docGlossaryRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "glossary [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [["definition"], ["term"]],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = docGlossaryRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docGlossrefRole.js
  var require_docGlossrefRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docGlossrefRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docGlossrefRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {
          "aria-errormessage": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "glossref [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "widget", "command", "link"]]
      };
      var _default = docGlossrefRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docIndexRole.js
  var require_docIndexRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docIndexRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docIndexRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "index [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark", "navigation"]]
      };
      var _default = docIndexRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docIntroductionRole.js
  var require_docIntroductionRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docIntroductionRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docIntroductionRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "introduction [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = docIntroductionRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docNoterefRole.js
  var require_docNoterefRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docNoterefRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docNoterefRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {
          "aria-errormessage": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "noteref [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "widget", "command", "link"]]
      };
      var _default = docNoterefRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docNoticeRole.js
  var require_docNoticeRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docNoticeRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docNoticeRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "notice [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "note"]]
      };
      var _default = docNoticeRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docPagebreakRole.js
  var require_docPagebreakRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docPagebreakRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docPagebreakRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: true,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "pagebreak [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "separator"]]
      };
      var _default = docPagebreakRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docPagelistRole.js
  var require_docPagelistRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docPagelistRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docPagelistRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "page-list [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark", "navigation"]]
      };
      var _default = docPagelistRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docPartRole.js
  var require_docPartRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docPartRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docPartRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "part [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = docPartRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docPrefaceRole.js
  var require_docPrefaceRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docPrefaceRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docPrefaceRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "preface [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = docPrefaceRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docPrologueRole.js
  var require_docPrologueRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docPrologueRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docPrologueRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "prologue [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark"]]
      };
      var _default = docPrologueRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docPullquoteRole.js
  var require_docPullquoteRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docPullquoteRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docPullquoteRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {},
        relatedConcepts: [{
          concept: {
            name: "pullquote [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["none"]]
      };
      var _default = docPullquoteRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docQnaRole.js
  var require_docQnaRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docQnaRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docQnaRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "qna [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section"]]
      };
      var _default = docQnaRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docSubtitleRole.js
  var require_docSubtitleRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docSubtitleRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docSubtitleRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "subtitle [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "sectionhead"]]
      };
      var _default = docSubtitleRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docTipRole.js
  var require_docTipRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docTipRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docTipRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "help [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "note"]]
      };
      var _default = docTipRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/dpub/docTocRole.js
  var require_docTocRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/dpub/docTocRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var docTocRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          concept: {
            name: "toc [EPUB-SSV]"
          },
          module: "EPUB"
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "landmark", "navigation"]]
      };
      var _default = docTocRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/ariaDpubRoles.js
  var require_ariaDpubRoles = __commonJS({
    "node_modules/aria-query/lib/etc/roles/ariaDpubRoles.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var _docAbstractRole = _interopRequireDefault(require_docAbstractRole());
      var _docAcknowledgmentsRole = _interopRequireDefault(require_docAcknowledgmentsRole());
      var _docAfterwordRole = _interopRequireDefault(require_docAfterwordRole());
      var _docAppendixRole = _interopRequireDefault(require_docAppendixRole());
      var _docBacklinkRole = _interopRequireDefault(require_docBacklinkRole());
      var _docBiblioentryRole = _interopRequireDefault(require_docBiblioentryRole());
      var _docBibliographyRole = _interopRequireDefault(require_docBibliographyRole());
      var _docBibliorefRole = _interopRequireDefault(require_docBibliorefRole());
      var _docChapterRole = _interopRequireDefault(require_docChapterRole());
      var _docColophonRole = _interopRequireDefault(require_docColophonRole());
      var _docConclusionRole = _interopRequireDefault(require_docConclusionRole());
      var _docCoverRole = _interopRequireDefault(require_docCoverRole());
      var _docCreditRole = _interopRequireDefault(require_docCreditRole());
      var _docCreditsRole = _interopRequireDefault(require_docCreditsRole());
      var _docDedicationRole = _interopRequireDefault(require_docDedicationRole());
      var _docEndnoteRole = _interopRequireDefault(require_docEndnoteRole());
      var _docEndnotesRole = _interopRequireDefault(require_docEndnotesRole());
      var _docEpigraphRole = _interopRequireDefault(require_docEpigraphRole());
      var _docEpilogueRole = _interopRequireDefault(require_docEpilogueRole());
      var _docErrataRole = _interopRequireDefault(require_docErrataRole());
      var _docExampleRole = _interopRequireDefault(require_docExampleRole());
      var _docFootnoteRole = _interopRequireDefault(require_docFootnoteRole());
      var _docForewordRole = _interopRequireDefault(require_docForewordRole());
      var _docGlossaryRole = _interopRequireDefault(require_docGlossaryRole());
      var _docGlossrefRole = _interopRequireDefault(require_docGlossrefRole());
      var _docIndexRole = _interopRequireDefault(require_docIndexRole());
      var _docIntroductionRole = _interopRequireDefault(require_docIntroductionRole());
      var _docNoterefRole = _interopRequireDefault(require_docNoterefRole());
      var _docNoticeRole = _interopRequireDefault(require_docNoticeRole());
      var _docPagebreakRole = _interopRequireDefault(require_docPagebreakRole());
      var _docPagelistRole = _interopRequireDefault(require_docPagelistRole());
      var _docPartRole = _interopRequireDefault(require_docPartRole());
      var _docPrefaceRole = _interopRequireDefault(require_docPrefaceRole());
      var _docPrologueRole = _interopRequireDefault(require_docPrologueRole());
      var _docPullquoteRole = _interopRequireDefault(require_docPullquoteRole());
      var _docQnaRole = _interopRequireDefault(require_docQnaRole());
      var _docSubtitleRole = _interopRequireDefault(require_docSubtitleRole());
      var _docTipRole = _interopRequireDefault(require_docTipRole());
      var _docTocRole = _interopRequireDefault(require_docTocRole());
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      var ariaDpubRoles = [["doc-abstract", _docAbstractRole.default], ["doc-acknowledgments", _docAcknowledgmentsRole.default], ["doc-afterword", _docAfterwordRole.default], ["doc-appendix", _docAppendixRole.default], ["doc-backlink", _docBacklinkRole.default], ["doc-biblioentry", _docBiblioentryRole.default], ["doc-bibliography", _docBibliographyRole.default], ["doc-biblioref", _docBibliorefRole.default], ["doc-chapter", _docChapterRole.default], ["doc-colophon", _docColophonRole.default], ["doc-conclusion", _docConclusionRole.default], ["doc-cover", _docCoverRole.default], ["doc-credit", _docCreditRole.default], ["doc-credits", _docCreditsRole.default], ["doc-dedication", _docDedicationRole.default], ["doc-endnote", _docEndnoteRole.default], ["doc-endnotes", _docEndnotesRole.default], ["doc-epigraph", _docEpigraphRole.default], ["doc-epilogue", _docEpilogueRole.default], ["doc-errata", _docErrataRole.default], ["doc-example", _docExampleRole.default], ["doc-footnote", _docFootnoteRole.default], ["doc-foreword", _docForewordRole.default], ["doc-glossary", _docGlossaryRole.default], ["doc-glossref", _docGlossrefRole.default], ["doc-index", _docIndexRole.default], ["doc-introduction", _docIntroductionRole.default], ["doc-noteref", _docNoterefRole.default], ["doc-notice", _docNoticeRole.default], ["doc-pagebreak", _docPagebreakRole.default], ["doc-pagelist", _docPagelistRole.default], ["doc-part", _docPartRole.default], ["doc-preface", _docPrefaceRole.default], ["doc-prologue", _docPrologueRole.default], ["doc-pullquote", _docPullquoteRole.default], ["doc-qna", _docQnaRole.default], ["doc-subtitle", _docSubtitleRole.default], ["doc-tip", _docTipRole.default], ["doc-toc", _docTocRole.default]];
      var _default = ariaDpubRoles;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/graphics/graphicsDocumentRole.js
  var require_graphicsDocumentRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/graphics/graphicsDocumentRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var graphicsDocumentRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          module: "GRAPHICS",
          concept: {
            name: "graphics-object"
          }
        }, {
          module: "ARIA",
          concept: {
            name: "img"
          }
        }, {
          module: "ARIA",
          concept: {
            name: "article"
          }
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "document"]]
      };
      var _default = graphicsDocumentRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/graphics/graphicsObjectRole.js
  var require_graphicsObjectRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/graphics/graphicsObjectRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var graphicsObjectRole = {
        abstract: false,
        accessibleNameRequired: false,
        baseConcepts: [],
        childrenPresentational: false,
        nameFrom: ["author", "contents"],
        prohibitedProps: [],
        props: {
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [{
          module: "GRAPHICS",
          concept: {
            name: "graphics-document"
          }
        }, {
          module: "ARIA",
          concept: {
            name: "group"
          }
        }, {
          module: "ARIA",
          concept: {
            name: "img"
          }
        }, {
          module: "GRAPHICS",
          concept: {
            name: "graphics-symbol"
          }
        }],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "group"]]
      };
      var _default = graphicsObjectRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/graphics/graphicsSymbolRole.js
  var require_graphicsSymbolRole = __commonJS({
    "node_modules/aria-query/lib/etc/roles/graphics/graphicsSymbolRole.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var graphicsSymbolRole = {
        abstract: false,
        accessibleNameRequired: true,
        baseConcepts: [],
        childrenPresentational: true,
        nameFrom: ["author"],
        prohibitedProps: [],
        props: {
          "aria-disabled": null,
          "aria-errormessage": null,
          "aria-expanded": null,
          "aria-haspopup": null,
          "aria-invalid": null
        },
        relatedConcepts: [],
        requireContextRole: [],
        requiredContextRole: [],
        requiredOwnedElements: [],
        requiredProps: {},
        superClass: [["roletype", "structure", "section", "img"]]
      };
      var _default = graphicsSymbolRole;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/etc/roles/ariaGraphicsRoles.js
  var require_ariaGraphicsRoles = __commonJS({
    "node_modules/aria-query/lib/etc/roles/ariaGraphicsRoles.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var _graphicsDocumentRole = _interopRequireDefault(require_graphicsDocumentRole());
      var _graphicsObjectRole = _interopRequireDefault(require_graphicsObjectRole());
      var _graphicsSymbolRole = _interopRequireDefault(require_graphicsSymbolRole());
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      var ariaGraphicsRoles = [["graphics-document", _graphicsDocumentRole.default], ["graphics-object", _graphicsObjectRole.default], ["graphics-symbol", _graphicsSymbolRole.default]];
      var _default = ariaGraphicsRoles;
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/rolesMap.js
  var require_rolesMap = __commonJS({
    "node_modules/aria-query/lib/rolesMap.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var _ariaAbstractRoles = _interopRequireDefault(require_ariaAbstractRoles());
      var _ariaLiteralRoles = _interopRequireDefault(require_ariaLiteralRoles());
      var _ariaDpubRoles = _interopRequireDefault(require_ariaDpubRoles());
      var _ariaGraphicsRoles = _interopRequireDefault(require_ariaGraphicsRoles());
      var _iterationDecorator = _interopRequireDefault(require_iterationDecorator());
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _defineProperty3(obj, key, value) {
        if (key in obj) {
          Object.defineProperty(obj, key, { value, enumerable: true, configurable: true, writable: true });
        } else {
          obj[key] = value;
        }
        return obj;
      }
      function _createForOfIteratorHelper(o4, allowArrayLike) {
        var it = typeof Symbol !== "undefined" && o4[Symbol.iterator] || o4["@@iterator"];
        if (!it) {
          if (Array.isArray(o4) || (it = _unsupportedIterableToArray(o4)) || allowArrayLike && o4 && typeof o4.length === "number") {
            if (it) o4 = it;
            var i4 = 0;
            var F = function F2() {
            };
            return { s: F, n: function n3() {
              if (i4 >= o4.length) return { done: true };
              return { done: false, value: o4[i4++] };
            }, e: function e3(_e2) {
              throw _e2;
            }, f: F };
          }
          throw new TypeError("Invalid attempt to iterate non-iterable instance.\nIn order to be iterable, non-array objects must have a [Symbol.iterator]() method.");
        }
        var normalCompletion = true, didErr = false, err;
        return { s: function s3() {
          it = it.call(o4);
        }, n: function n3() {
          var step = it.next();
          normalCompletion = step.done;
          return step;
        }, e: function e3(_e3) {
          didErr = true;
          err = _e3;
        }, f: function f4() {
          try {
            if (!normalCompletion && it.return != null) it.return();
          } finally {
            if (didErr) throw err;
          }
        } };
      }
      function _slicedToArray(arr, i4) {
        return _arrayWithHoles(arr) || _iterableToArrayLimit(arr, i4) || _unsupportedIterableToArray(arr, i4) || _nonIterableRest();
      }
      function _nonIterableRest() {
        throw new TypeError("Invalid attempt to destructure non-iterable instance.\nIn order to be iterable, non-array objects must have a [Symbol.iterator]() method.");
      }
      function _unsupportedIterableToArray(o4, minLen) {
        if (!o4) return;
        if (typeof o4 === "string") return _arrayLikeToArray(o4, minLen);
        var n3 = Object.prototype.toString.call(o4).slice(8, -1);
        if (n3 === "Object" && o4.constructor) n3 = o4.constructor.name;
        if (n3 === "Map" || n3 === "Set") return Array.from(o4);
        if (n3 === "Arguments" || /^(?:Ui|I)nt(?:8|16|32)(?:Clamped)?Array$/.test(n3)) return _arrayLikeToArray(o4, minLen);
      }
      function _arrayLikeToArray(arr, len) {
        if (len == null || len > arr.length) len = arr.length;
        for (var i4 = 0, arr2 = new Array(len); i4 < len; i4++) {
          arr2[i4] = arr[i4];
        }
        return arr2;
      }
      function _iterableToArrayLimit(arr, i4) {
        var _i = arr == null ? null : typeof Symbol !== "undefined" && arr[Symbol.iterator] || arr["@@iterator"];
        if (_i == null) return;
        var _arr = [];
        var _n = true;
        var _d = false;
        var _s, _e;
        try {
          for (_i = _i.call(arr); !(_n = (_s = _i.next()).done); _n = true) {
            _arr.push(_s.value);
            if (i4 && _arr.length === i4) break;
          }
        } catch (err) {
          _d = true;
          _e = err;
        } finally {
          try {
            if (!_n && _i["return"] != null) _i["return"]();
          } finally {
            if (_d) throw _e;
          }
        }
        return _arr;
      }
      function _arrayWithHoles(arr) {
        if (Array.isArray(arr)) return arr;
      }
      var roles2 = [].concat(_ariaAbstractRoles.default, _ariaLiteralRoles.default, _ariaDpubRoles.default, _ariaGraphicsRoles.default);
      roles2.forEach(function(_ref) {
        var _ref2 = _slicedToArray(_ref, 2), roleDefinition = _ref2[1];
        var _iterator = _createForOfIteratorHelper(roleDefinition.superClass), _step;
        try {
          for (_iterator.s(); !(_step = _iterator.n()).done; ) {
            var superClassIter = _step.value;
            var _iterator2 = _createForOfIteratorHelper(superClassIter), _step2;
            try {
              var _loop = function _loop2() {
                var superClassName = _step2.value;
                var superClassRoleTuple = roles2.find(function(_ref3) {
                  var _ref4 = _slicedToArray(_ref3, 1), name = _ref4[0];
                  return name === superClassName;
                });
                if (superClassRoleTuple) {
                  var superClassDefinition = superClassRoleTuple[1];
                  for (var _i2 = 0, _Object$keys = Object.keys(superClassDefinition.props); _i2 < _Object$keys.length; _i2++) {
                    var prop = _Object$keys[_i2];
                    if (
                      // $FlowIssue Accessing the hasOwnProperty on the Object prototype is fine.
                      !Object.prototype.hasOwnProperty.call(roleDefinition.props, prop)
                    ) {
                      Object.assign(roleDefinition.props, _defineProperty3({}, prop, superClassDefinition.props[prop]));
                    }
                  }
                }
              };
              for (_iterator2.s(); !(_step2 = _iterator2.n()).done; ) {
                _loop();
              }
            } catch (err) {
              _iterator2.e(err);
            } finally {
              _iterator2.f();
            }
          }
        } catch (err) {
          _iterator.e(err);
        } finally {
          _iterator.f();
        }
      });
      var rolesMap = {
        entries: function entries() {
          return roles2;
        },
        forEach: function forEach(fn) {
          var thisArg = arguments.length > 1 && arguments[1] !== void 0 ? arguments[1] : null;
          var _iterator3 = _createForOfIteratorHelper(roles2), _step3;
          try {
            for (_iterator3.s(); !(_step3 = _iterator3.n()).done; ) {
              var _step3$value = _slicedToArray(_step3.value, 2), key = _step3$value[0], values = _step3$value[1];
              fn.call(thisArg, values, key, roles2);
            }
          } catch (err) {
            _iterator3.e(err);
          } finally {
            _iterator3.f();
          }
        },
        get: function get(key) {
          var item = roles2.find(function(tuple) {
            return tuple[0] === key ? true : false;
          });
          return item && item[1];
        },
        has: function has(key) {
          return !!rolesMap.get(key);
        },
        keys: function keys2() {
          return roles2.map(function(_ref5) {
            var _ref6 = _slicedToArray(_ref5, 1), key = _ref6[0];
            return key;
          });
        },
        values: function values() {
          return roles2.map(function(_ref7) {
            var _ref8 = _slicedToArray(_ref7, 2), values2 = _ref8[1];
            return values2;
          });
        }
      };
      var _default = (0, _iterationDecorator.default)(rolesMap, rolesMap.entries());
      exports.default = _default;
    }
  });

  // node_modules/dequal/lite/index.js
  var require_lite = __commonJS({
    "node_modules/dequal/lite/index.js"(exports) {
      var has = Object.prototype.hasOwnProperty;
      function dequal(foo, bar) {
        var ctor, len;
        if (foo === bar) return true;
        if (foo && bar && (ctor = foo.constructor) === bar.constructor) {
          if (ctor === Date) return foo.getTime() === bar.getTime();
          if (ctor === RegExp) return foo.toString() === bar.toString();
          if (ctor === Array) {
            if ((len = foo.length) === bar.length) {
              while (len-- && dequal(foo[len], bar[len])) ;
            }
            return len === -1;
          }
          if (!ctor || typeof foo === "object") {
            len = 0;
            for (ctor in foo) {
              if (has.call(foo, ctor) && ++len && !has.call(bar, ctor)) return false;
              if (!(ctor in bar) || !dequal(foo[ctor], bar[ctor])) return false;
            }
            return Object.keys(bar).length === len;
          }
        }
        return foo !== foo && bar !== bar;
      }
      exports.dequal = dequal;
    }
  });

  // node_modules/aria-query/lib/elementRoleMap.js
  var require_elementRoleMap = __commonJS({
    "node_modules/aria-query/lib/elementRoleMap.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var _lite = require_lite();
      var _iterationDecorator = _interopRequireDefault(require_iterationDecorator());
      var _rolesMap = _interopRequireDefault(require_rolesMap());
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _slicedToArray(arr, i5) {
        return _arrayWithHoles(arr) || _iterableToArrayLimit(arr, i5) || _unsupportedIterableToArray(arr, i5) || _nonIterableRest();
      }
      function _nonIterableRest() {
        throw new TypeError("Invalid attempt to destructure non-iterable instance.\nIn order to be iterable, non-array objects must have a [Symbol.iterator]() method.");
      }
      function _iterableToArrayLimit(arr, i5) {
        var _i = arr == null ? null : typeof Symbol !== "undefined" && arr[Symbol.iterator] || arr["@@iterator"];
        if (_i == null) return;
        var _arr = [];
        var _n = true;
        var _d = false;
        var _s, _e;
        try {
          for (_i = _i.call(arr); !(_n = (_s = _i.next()).done); _n = true) {
            _arr.push(_s.value);
            if (i5 && _arr.length === i5) break;
          }
        } catch (err) {
          _d = true;
          _e = err;
        } finally {
          try {
            if (!_n && _i["return"] != null) _i["return"]();
          } finally {
            if (_d) throw _e;
          }
        }
        return _arr;
      }
      function _arrayWithHoles(arr) {
        if (Array.isArray(arr)) return arr;
      }
      function _createForOfIteratorHelper(o4, allowArrayLike) {
        var it = typeof Symbol !== "undefined" && o4[Symbol.iterator] || o4["@@iterator"];
        if (!it) {
          if (Array.isArray(o4) || (it = _unsupportedIterableToArray(o4)) || allowArrayLike && o4 && typeof o4.length === "number") {
            if (it) o4 = it;
            var i5 = 0;
            var F = function F2() {
            };
            return { s: F, n: function n3() {
              if (i5 >= o4.length) return { done: true };
              return { done: false, value: o4[i5++] };
            }, e: function e3(_e2) {
              throw _e2;
            }, f: F };
          }
          throw new TypeError("Invalid attempt to iterate non-iterable instance.\nIn order to be iterable, non-array objects must have a [Symbol.iterator]() method.");
        }
        var normalCompletion = true, didErr = false, err;
        return { s: function s3() {
          it = it.call(o4);
        }, n: function n3() {
          var step = it.next();
          normalCompletion = step.done;
          return step;
        }, e: function e3(_e3) {
          didErr = true;
          err = _e3;
        }, f: function f4() {
          try {
            if (!normalCompletion && it.return != null) it.return();
          } finally {
            if (didErr) throw err;
          }
        } };
      }
      function _unsupportedIterableToArray(o4, minLen) {
        if (!o4) return;
        if (typeof o4 === "string") return _arrayLikeToArray(o4, minLen);
        var n3 = Object.prototype.toString.call(o4).slice(8, -1);
        if (n3 === "Object" && o4.constructor) n3 = o4.constructor.name;
        if (n3 === "Map" || n3 === "Set") return Array.from(o4);
        if (n3 === "Arguments" || /^(?:Ui|I)nt(?:8|16|32)(?:Clamped)?Array$/.test(n3)) return _arrayLikeToArray(o4, minLen);
      }
      function _arrayLikeToArray(arr, len) {
        if (len == null || len > arr.length) len = arr.length;
        for (var i5 = 0, arr2 = new Array(len); i5 < len; i5++) {
          arr2[i5] = arr[i5];
        }
        return arr2;
      }
      var elementRoles2 = [];
      var keys2 = _rolesMap.default.keys();
      for (i4 = 0; i4 < keys2.length; i4++) {
        key = keys2[i4];
        role = _rolesMap.default.get(key);
        if (role) {
          concepts = [].concat(role.baseConcepts, role.relatedConcepts);
          for (k3 = 0; k3 < concepts.length; k3++) {
            relation = concepts[k3];
            if (relation.module === "HTML") {
              (function() {
                var concept = relation.concept;
                if (concept) {
                  var elementRoleRelation = elementRoles2.find(function(relation2) {
                    return (0, _lite.dequal)(relation2, concept);
                  });
                  var roles2;
                  if (elementRoleRelation) {
                    roles2 = elementRoleRelation[1];
                  } else {
                    roles2 = [];
                  }
                  var isUnique = true;
                  for (var _i = 0; _i < roles2.length; _i++) {
                    if (roles2[_i] === key) {
                      isUnique = false;
                      break;
                    }
                  }
                  if (isUnique) {
                    roles2.push(key);
                  }
                  elementRoles2.push([concept, roles2]);
                }
              })();
            }
          }
        }
      }
      var key;
      var role;
      var concepts;
      var relation;
      var k3;
      var i4;
      var elementRoleMap = {
        entries: function entries() {
          return elementRoles2;
        },
        forEach: function forEach(fn) {
          var thisArg = arguments.length > 1 && arguments[1] !== void 0 ? arguments[1] : null;
          var _iterator = _createForOfIteratorHelper(elementRoles2), _step;
          try {
            for (_iterator.s(); !(_step = _iterator.n()).done; ) {
              var _step$value = _slicedToArray(_step.value, 2), _key = _step$value[0], values = _step$value[1];
              fn.call(thisArg, values, _key, elementRoles2);
            }
          } catch (err) {
            _iterator.e(err);
          } finally {
            _iterator.f();
          }
        },
        get: function get(key2) {
          var item = elementRoles2.find(function(tuple) {
            return key2.name === tuple[0].name && (0, _lite.dequal)(key2.attributes, tuple[0].attributes);
          });
          return item && item[1];
        },
        has: function has(key2) {
          return !!elementRoleMap.get(key2);
        },
        keys: function keys3() {
          return elementRoles2.map(function(_ref) {
            var _ref2 = _slicedToArray(_ref, 1), key2 = _ref2[0];
            return key2;
          });
        },
        values: function values() {
          return elementRoles2.map(function(_ref3) {
            var _ref4 = _slicedToArray(_ref3, 2), values2 = _ref4[1];
            return values2;
          });
        }
      };
      var _default = (0, _iterationDecorator.default)(elementRoleMap, elementRoleMap.entries());
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/roleElementMap.js
  var require_roleElementMap = __commonJS({
    "node_modules/aria-query/lib/roleElementMap.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = void 0;
      var _iterationDecorator = _interopRequireDefault(require_iterationDecorator());
      var _rolesMap = _interopRequireDefault(require_rolesMap());
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _slicedToArray(arr, i5) {
        return _arrayWithHoles(arr) || _iterableToArrayLimit(arr, i5) || _unsupportedIterableToArray(arr, i5) || _nonIterableRest();
      }
      function _nonIterableRest() {
        throw new TypeError("Invalid attempt to destructure non-iterable instance.\nIn order to be iterable, non-array objects must have a [Symbol.iterator]() method.");
      }
      function _iterableToArrayLimit(arr, i5) {
        var _i = arr == null ? null : typeof Symbol !== "undefined" && arr[Symbol.iterator] || arr["@@iterator"];
        if (_i == null) return;
        var _arr = [];
        var _n = true;
        var _d = false;
        var _s, _e;
        try {
          for (_i = _i.call(arr); !(_n = (_s = _i.next()).done); _n = true) {
            _arr.push(_s.value);
            if (i5 && _arr.length === i5) break;
          }
        } catch (err) {
          _d = true;
          _e = err;
        } finally {
          try {
            if (!_n && _i["return"] != null) _i["return"]();
          } finally {
            if (_d) throw _e;
          }
        }
        return _arr;
      }
      function _arrayWithHoles(arr) {
        if (Array.isArray(arr)) return arr;
      }
      function _createForOfIteratorHelper(o4, allowArrayLike) {
        var it = typeof Symbol !== "undefined" && o4[Symbol.iterator] || o4["@@iterator"];
        if (!it) {
          if (Array.isArray(o4) || (it = _unsupportedIterableToArray(o4)) || allowArrayLike && o4 && typeof o4.length === "number") {
            if (it) o4 = it;
            var i5 = 0;
            var F = function F2() {
            };
            return { s: F, n: function n3() {
              if (i5 >= o4.length) return { done: true };
              return { done: false, value: o4[i5++] };
            }, e: function e3(_e2) {
              throw _e2;
            }, f: F };
          }
          throw new TypeError("Invalid attempt to iterate non-iterable instance.\nIn order to be iterable, non-array objects must have a [Symbol.iterator]() method.");
        }
        var normalCompletion = true, didErr = false, err;
        return { s: function s3() {
          it = it.call(o4);
        }, n: function n3() {
          var step = it.next();
          normalCompletion = step.done;
          return step;
        }, e: function e3(_e3) {
          didErr = true;
          err = _e3;
        }, f: function f4() {
          try {
            if (!normalCompletion && it.return != null) it.return();
          } finally {
            if (didErr) throw err;
          }
        } };
      }
      function _unsupportedIterableToArray(o4, minLen) {
        if (!o4) return;
        if (typeof o4 === "string") return _arrayLikeToArray(o4, minLen);
        var n3 = Object.prototype.toString.call(o4).slice(8, -1);
        if (n3 === "Object" && o4.constructor) n3 = o4.constructor.name;
        if (n3 === "Map" || n3 === "Set") return Array.from(o4);
        if (n3 === "Arguments" || /^(?:Ui|I)nt(?:8|16|32)(?:Clamped)?Array$/.test(n3)) return _arrayLikeToArray(o4, minLen);
      }
      function _arrayLikeToArray(arr, len) {
        if (len == null || len > arr.length) len = arr.length;
        for (var i5 = 0, arr2 = new Array(len); i5 < len; i5++) {
          arr2[i5] = arr[i5];
        }
        return arr2;
      }
      var roleElement = [];
      var keys2 = _rolesMap.default.keys();
      for (i4 = 0; i4 < keys2.length; i4++) {
        key = keys2[i4];
        role = _rolesMap.default.get(key);
        relationConcepts = [];
        if (role) {
          concepts = [].concat(role.baseConcepts, role.relatedConcepts);
          for (k3 = 0; k3 < concepts.length; k3++) {
            relation = concepts[k3];
            if (relation.module === "HTML") {
              concept = relation.concept;
              if (concept != null) {
                relationConcepts.push(concept);
              }
            }
          }
          if (relationConcepts.length > 0) {
            roleElement.push([key, relationConcepts]);
          }
        }
      }
      var key;
      var role;
      var relationConcepts;
      var concepts;
      var relation;
      var concept;
      var k3;
      var i4;
      var roleElementMap = {
        entries: function entries() {
          return roleElement;
        },
        forEach: function forEach(fn) {
          var thisArg = arguments.length > 1 && arguments[1] !== void 0 ? arguments[1] : null;
          var _iterator = _createForOfIteratorHelper(roleElement), _step;
          try {
            for (_iterator.s(); !(_step = _iterator.n()).done; ) {
              var _step$value = _slicedToArray(_step.value, 2), _key = _step$value[0], values = _step$value[1];
              fn.call(thisArg, values, _key, roleElement);
            }
          } catch (err) {
            _iterator.e(err);
          } finally {
            _iterator.f();
          }
        },
        get: function get(key2) {
          var item = roleElement.find(function(tuple) {
            return tuple[0] === key2 ? true : false;
          });
          return item && item[1];
        },
        has: function has(key2) {
          return !!roleElementMap.get(key2);
        },
        keys: function keys3() {
          return roleElement.map(function(_ref) {
            var _ref2 = _slicedToArray(_ref, 1), key2 = _ref2[0];
            return key2;
          });
        },
        values: function values() {
          return roleElement.map(function(_ref3) {
            var _ref4 = _slicedToArray(_ref3, 2), values2 = _ref4[1];
            return values2;
          });
        }
      };
      var _default = (0, _iterationDecorator.default)(roleElementMap, roleElementMap.entries());
      exports.default = _default;
    }
  });

  // node_modules/aria-query/lib/index.js
  var require_lib = __commonJS({
    "node_modules/aria-query/lib/index.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.roles = exports.roleElements = exports.elementRoles = exports.dom = exports.aria = void 0;
      var _ariaPropsMap = _interopRequireDefault(require_ariaPropsMap());
      var _domMap = _interopRequireDefault(require_domMap());
      var _rolesMap = _interopRequireDefault(require_rolesMap());
      var _elementRoleMap = _interopRequireDefault(require_elementRoleMap());
      var _roleElementMap = _interopRequireDefault(require_roleElementMap());
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      var aria = _ariaPropsMap.default;
      exports.aria = aria;
      var dom = _domMap.default;
      exports.dom = dom;
      var roles2 = _rolesMap.default;
      exports.roles = roles2;
      var elementRoles2 = _elementRoleMap.default;
      exports.elementRoles = elementRoles2;
      var roleElements2 = _roleElementMap.default;
      exports.roleElements = roleElements2;
    }
  });

  // node_modules/lz-string/libs/lz-string.js
  var require_lz_string = __commonJS({
    "node_modules/lz-string/libs/lz-string.js"(exports, module2) {
      var LZString = (function() {
        var f4 = String.fromCharCode;
        var keyStrBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
        var keyStrUriSafe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-$";
        var baseReverseDic = {};
        function getBaseValue(alphabet, character) {
          if (!baseReverseDic[alphabet]) {
            baseReverseDic[alphabet] = {};
            for (var i4 = 0; i4 < alphabet.length; i4++) {
              baseReverseDic[alphabet][alphabet.charAt(i4)] = i4;
            }
          }
          return baseReverseDic[alphabet][character];
        }
        var LZString2 = {
          compressToBase64: function(input) {
            if (input == null) return "";
            var res = LZString2._compress(input, 6, function(a3) {
              return keyStrBase64.charAt(a3);
            });
            switch (res.length % 4) {
              // To produce valid Base64
              default:
              // When could this happen ?
              case 0:
                return res;
              case 1:
                return res + "===";
              case 2:
                return res + "==";
              case 3:
                return res + "=";
            }
          },
          decompressFromBase64: function(input) {
            if (input == null) return "";
            if (input == "") return null;
            return LZString2._decompress(input.length, 32, function(index) {
              return getBaseValue(keyStrBase64, input.charAt(index));
            });
          },
          compressToUTF16: function(input) {
            if (input == null) return "";
            return LZString2._compress(input, 15, function(a3) {
              return f4(a3 + 32);
            }) + " ";
          },
          decompressFromUTF16: function(compressed) {
            if (compressed == null) return "";
            if (compressed == "") return null;
            return LZString2._decompress(compressed.length, 16384, function(index) {
              return compressed.charCodeAt(index) - 32;
            });
          },
          //compress into uint8array (UCS-2 big endian format)
          compressToUint8Array: function(uncompressed) {
            var compressed = LZString2.compress(uncompressed);
            var buf = new Uint8Array(compressed.length * 2);
            for (var i4 = 0, TotalLen = compressed.length; i4 < TotalLen; i4++) {
              var current_value = compressed.charCodeAt(i4);
              buf[i4 * 2] = current_value >>> 8;
              buf[i4 * 2 + 1] = current_value % 256;
            }
            return buf;
          },
          //decompress from uint8array (UCS-2 big endian format)
          decompressFromUint8Array: function(compressed) {
            if (compressed === null || compressed === void 0) {
              return LZString2.decompress(compressed);
            } else {
              var buf = new Array(compressed.length / 2);
              for (var i4 = 0, TotalLen = buf.length; i4 < TotalLen; i4++) {
                buf[i4] = compressed[i4 * 2] * 256 + compressed[i4 * 2 + 1];
              }
              var result = [];
              buf.forEach(function(c3) {
                result.push(f4(c3));
              });
              return LZString2.decompress(result.join(""));
            }
          },
          //compress into a string that is already URI encoded
          compressToEncodedURIComponent: function(input) {
            if (input == null) return "";
            return LZString2._compress(input, 6, function(a3) {
              return keyStrUriSafe.charAt(a3);
            });
          },
          //decompress from an output of compressToEncodedURIComponent
          decompressFromEncodedURIComponent: function(input) {
            if (input == null) return "";
            if (input == "") return null;
            input = input.replace(/ /g, "+");
            return LZString2._decompress(input.length, 32, function(index) {
              return getBaseValue(keyStrUriSafe, input.charAt(index));
            });
          },
          compress: function(uncompressed) {
            return LZString2._compress(uncompressed, 16, function(a3) {
              return f4(a3);
            });
          },
          _compress: function(uncompressed, bitsPerChar, getCharFromInt) {
            if (uncompressed == null) return "";
            var i4, value, context_dictionary = {}, context_dictionaryToCreate = {}, context_c = "", context_wc = "", context_w = "", context_enlargeIn = 2, context_dictSize = 3, context_numBits = 2, context_data = [], context_data_val = 0, context_data_position = 0, ii;
            for (ii = 0; ii < uncompressed.length; ii += 1) {
              context_c = uncompressed.charAt(ii);
              if (!Object.prototype.hasOwnProperty.call(context_dictionary, context_c)) {
                context_dictionary[context_c] = context_dictSize++;
                context_dictionaryToCreate[context_c] = true;
              }
              context_wc = context_w + context_c;
              if (Object.prototype.hasOwnProperty.call(context_dictionary, context_wc)) {
                context_w = context_wc;
              } else {
                if (Object.prototype.hasOwnProperty.call(context_dictionaryToCreate, context_w)) {
                  if (context_w.charCodeAt(0) < 256) {
                    for (i4 = 0; i4 < context_numBits; i4++) {
                      context_data_val = context_data_val << 1;
                      if (context_data_position == bitsPerChar - 1) {
                        context_data_position = 0;
                        context_data.push(getCharFromInt(context_data_val));
                        context_data_val = 0;
                      } else {
                        context_data_position++;
                      }
                    }
                    value = context_w.charCodeAt(0);
                    for (i4 = 0; i4 < 8; i4++) {
                      context_data_val = context_data_val << 1 | value & 1;
                      if (context_data_position == bitsPerChar - 1) {
                        context_data_position = 0;
                        context_data.push(getCharFromInt(context_data_val));
                        context_data_val = 0;
                      } else {
                        context_data_position++;
                      }
                      value = value >> 1;
                    }
                  } else {
                    value = 1;
                    for (i4 = 0; i4 < context_numBits; i4++) {
                      context_data_val = context_data_val << 1 | value;
                      if (context_data_position == bitsPerChar - 1) {
                        context_data_position = 0;
                        context_data.push(getCharFromInt(context_data_val));
                        context_data_val = 0;
                      } else {
                        context_data_position++;
                      }
                      value = 0;
                    }
                    value = context_w.charCodeAt(0);
                    for (i4 = 0; i4 < 16; i4++) {
                      context_data_val = context_data_val << 1 | value & 1;
                      if (context_data_position == bitsPerChar - 1) {
                        context_data_position = 0;
                        context_data.push(getCharFromInt(context_data_val));
                        context_data_val = 0;
                      } else {
                        context_data_position++;
                      }
                      value = value >> 1;
                    }
                  }
                  context_enlargeIn--;
                  if (context_enlargeIn == 0) {
                    context_enlargeIn = Math.pow(2, context_numBits);
                    context_numBits++;
                  }
                  delete context_dictionaryToCreate[context_w];
                } else {
                  value = context_dictionary[context_w];
                  for (i4 = 0; i4 < context_numBits; i4++) {
                    context_data_val = context_data_val << 1 | value & 1;
                    if (context_data_position == bitsPerChar - 1) {
                      context_data_position = 0;
                      context_data.push(getCharFromInt(context_data_val));
                      context_data_val = 0;
                    } else {
                      context_data_position++;
                    }
                    value = value >> 1;
                  }
                }
                context_enlargeIn--;
                if (context_enlargeIn == 0) {
                  context_enlargeIn = Math.pow(2, context_numBits);
                  context_numBits++;
                }
                context_dictionary[context_wc] = context_dictSize++;
                context_w = String(context_c);
              }
            }
            if (context_w !== "") {
              if (Object.prototype.hasOwnProperty.call(context_dictionaryToCreate, context_w)) {
                if (context_w.charCodeAt(0) < 256) {
                  for (i4 = 0; i4 < context_numBits; i4++) {
                    context_data_val = context_data_val << 1;
                    if (context_data_position == bitsPerChar - 1) {
                      context_data_position = 0;
                      context_data.push(getCharFromInt(context_data_val));
                      context_data_val = 0;
                    } else {
                      context_data_position++;
                    }
                  }
                  value = context_w.charCodeAt(0);
                  for (i4 = 0; i4 < 8; i4++) {
                    context_data_val = context_data_val << 1 | value & 1;
                    if (context_data_position == bitsPerChar - 1) {
                      context_data_position = 0;
                      context_data.push(getCharFromInt(context_data_val));
                      context_data_val = 0;
                    } else {
                      context_data_position++;
                    }
                    value = value >> 1;
                  }
                } else {
                  value = 1;
                  for (i4 = 0; i4 < context_numBits; i4++) {
                    context_data_val = context_data_val << 1 | value;
                    if (context_data_position == bitsPerChar - 1) {
                      context_data_position = 0;
                      context_data.push(getCharFromInt(context_data_val));
                      context_data_val = 0;
                    } else {
                      context_data_position++;
                    }
                    value = 0;
                  }
                  value = context_w.charCodeAt(0);
                  for (i4 = 0; i4 < 16; i4++) {
                    context_data_val = context_data_val << 1 | value & 1;
                    if (context_data_position == bitsPerChar - 1) {
                      context_data_position = 0;
                      context_data.push(getCharFromInt(context_data_val));
                      context_data_val = 0;
                    } else {
                      context_data_position++;
                    }
                    value = value >> 1;
                  }
                }
                context_enlargeIn--;
                if (context_enlargeIn == 0) {
                  context_enlargeIn = Math.pow(2, context_numBits);
                  context_numBits++;
                }
                delete context_dictionaryToCreate[context_w];
              } else {
                value = context_dictionary[context_w];
                for (i4 = 0; i4 < context_numBits; i4++) {
                  context_data_val = context_data_val << 1 | value & 1;
                  if (context_data_position == bitsPerChar - 1) {
                    context_data_position = 0;
                    context_data.push(getCharFromInt(context_data_val));
                    context_data_val = 0;
                  } else {
                    context_data_position++;
                  }
                  value = value >> 1;
                }
              }
              context_enlargeIn--;
              if (context_enlargeIn == 0) {
                context_enlargeIn = Math.pow(2, context_numBits);
                context_numBits++;
              }
            }
            value = 2;
            for (i4 = 0; i4 < context_numBits; i4++) {
              context_data_val = context_data_val << 1 | value & 1;
              if (context_data_position == bitsPerChar - 1) {
                context_data_position = 0;
                context_data.push(getCharFromInt(context_data_val));
                context_data_val = 0;
              } else {
                context_data_position++;
              }
              value = value >> 1;
            }
            while (true) {
              context_data_val = context_data_val << 1;
              if (context_data_position == bitsPerChar - 1) {
                context_data.push(getCharFromInt(context_data_val));
                break;
              } else context_data_position++;
            }
            return context_data.join("");
          },
          decompress: function(compressed) {
            if (compressed == null) return "";
            if (compressed == "") return null;
            return LZString2._decompress(compressed.length, 32768, function(index) {
              return compressed.charCodeAt(index);
            });
          },
          _decompress: function(length, resetValue, getNextValue) {
            var dictionary = [], next, enlargeIn = 4, dictSize = 4, numBits = 3, entry = "", result = [], i4, w3, bits, resb, maxpower, power, c3, data = { val: getNextValue(0), position: resetValue, index: 1 };
            for (i4 = 0; i4 < 3; i4 += 1) {
              dictionary[i4] = i4;
            }
            bits = 0;
            maxpower = Math.pow(2, 2);
            power = 1;
            while (power != maxpower) {
              resb = data.val & data.position;
              data.position >>= 1;
              if (data.position == 0) {
                data.position = resetValue;
                data.val = getNextValue(data.index++);
              }
              bits |= (resb > 0 ? 1 : 0) * power;
              power <<= 1;
            }
            switch (next = bits) {
              case 0:
                bits = 0;
                maxpower = Math.pow(2, 8);
                power = 1;
                while (power != maxpower) {
                  resb = data.val & data.position;
                  data.position >>= 1;
                  if (data.position == 0) {
                    data.position = resetValue;
                    data.val = getNextValue(data.index++);
                  }
                  bits |= (resb > 0 ? 1 : 0) * power;
                  power <<= 1;
                }
                c3 = f4(bits);
                break;
              case 1:
                bits = 0;
                maxpower = Math.pow(2, 16);
                power = 1;
                while (power != maxpower) {
                  resb = data.val & data.position;
                  data.position >>= 1;
                  if (data.position == 0) {
                    data.position = resetValue;
                    data.val = getNextValue(data.index++);
                  }
                  bits |= (resb > 0 ? 1 : 0) * power;
                  power <<= 1;
                }
                c3 = f4(bits);
                break;
              case 2:
                return "";
            }
            dictionary[3] = c3;
            w3 = c3;
            result.push(c3);
            while (true) {
              if (data.index > length) {
                return "";
              }
              bits = 0;
              maxpower = Math.pow(2, numBits);
              power = 1;
              while (power != maxpower) {
                resb = data.val & data.position;
                data.position >>= 1;
                if (data.position == 0) {
                  data.position = resetValue;
                  data.val = getNextValue(data.index++);
                }
                bits |= (resb > 0 ? 1 : 0) * power;
                power <<= 1;
              }
              switch (c3 = bits) {
                case 0:
                  bits = 0;
                  maxpower = Math.pow(2, 8);
                  power = 1;
                  while (power != maxpower) {
                    resb = data.val & data.position;
                    data.position >>= 1;
                    if (data.position == 0) {
                      data.position = resetValue;
                      data.val = getNextValue(data.index++);
                    }
                    bits |= (resb > 0 ? 1 : 0) * power;
                    power <<= 1;
                  }
                  dictionary[dictSize++] = f4(bits);
                  c3 = dictSize - 1;
                  enlargeIn--;
                  break;
                case 1:
                  bits = 0;
                  maxpower = Math.pow(2, 16);
                  power = 1;
                  while (power != maxpower) {
                    resb = data.val & data.position;
                    data.position >>= 1;
                    if (data.position == 0) {
                      data.position = resetValue;
                      data.val = getNextValue(data.index++);
                    }
                    bits |= (resb > 0 ? 1 : 0) * power;
                    power <<= 1;
                  }
                  dictionary[dictSize++] = f4(bits);
                  c3 = dictSize - 1;
                  enlargeIn--;
                  break;
                case 2:
                  return result.join("");
              }
              if (enlargeIn == 0) {
                enlargeIn = Math.pow(2, numBits);
                numBits++;
              }
              if (dictionary[c3]) {
                entry = dictionary[c3];
              } else {
                if (c3 === dictSize) {
                  entry = w3 + w3.charAt(0);
                } else {
                  return null;
                }
              }
              result.push(entry);
              dictionary[dictSize++] = w3 + entry.charAt(0);
              enlargeIn--;
              w3 = entry;
              if (enlargeIn == 0) {
                enlargeIn = Math.pow(2, numBits);
                numBits++;
              }
            }
          }
        };
        return LZString2;
      })();
      if (typeof define === "function" && define.amd) {
        define(function() {
          return LZString;
        });
      } else if (typeof module2 !== "undefined" && module2 != null) {
        module2.exports = LZString;
      } else if (typeof angular !== "undefined" && angular != null) {
        angular.module("LZString", []).factory("LZString", function() {
          return LZString;
        });
      }
    }
  });

  // node_modules/preact/dist/preact.module.js
  var n;
  var l;
  var u;
  var t;
  var i;
  var r;
  var o;
  var e;
  var f;
  var c;
  var a;
  var s;
  var h;
  var p;
  var v;
  var y;
  var d = {};
  var w = [];
  var _ = /acit|ex(?:s|g|n|p|$)|rph|grid|ows|mnc|ntw|ine[ch]|zoo|^ord|itera/i;
  var g = Array.isArray;
  function m(n3, l3) {
    for (var u5 in l3) n3[u5] = l3[u5];
    return n3;
  }
  function b(n3) {
    n3 && n3.parentNode && n3.parentNode.removeChild(n3);
  }
  function k(l3, u5, t3) {
    var i4, r4, o4, e3 = {};
    for (o4 in u5) "key" == o4 ? i4 = u5[o4] : "ref" == o4 ? r4 = u5[o4] : e3[o4] = u5[o4];
    if (arguments.length > 2 && (e3.children = arguments.length > 3 ? n.call(arguments, 2) : t3), "function" == typeof l3 && null != l3.defaultProps) for (o4 in l3.defaultProps) void 0 === e3[o4] && (e3[o4] = l3.defaultProps[o4]);
    return x(l3, e3, i4, r4, null);
  }
  function x(n3, t3, i4, r4, o4) {
    var e3 = { type: n3, props: t3, key: i4, ref: r4, __k: null, __: null, __b: 0, __e: null, __c: null, constructor: void 0, __v: null == o4 ? ++u : o4, __i: -1, __u: 0 };
    return null == o4 && null != l.vnode && l.vnode(e3), e3;
  }
  function S(n3) {
    return n3.children;
  }
  function C(n3, l3) {
    this.props = n3, this.context = l3;
  }
  function $(n3, l3) {
    if (null == l3) return n3.__ ? $(n3.__, n3.__i + 1) : null;
    for (var u5; l3 < n3.__k.length; l3++) if (null != (u5 = n3.__k[l3]) && null != u5.__e) return u5.__e;
    return "function" == typeof n3.type ? $(n3) : null;
  }
  function I(n3) {
    if (n3.__P && n3.__d) {
      var u5 = n3.__v, t3 = u5.__e, i4 = [], r4 = [], o4 = m({}, u5);
      o4.__v = u5.__v + 1, l.vnode && l.vnode(o4), q(n3.__P, o4, u5, n3.__n, n3.__P.namespaceURI, 32 & u5.__u ? [t3] : null, i4, null == t3 ? $(u5) : t3, !!(32 & u5.__u), r4), o4.__v = u5.__v, o4.__.__k[o4.__i] = o4, D(i4, o4, r4), u5.__e = u5.__ = null, o4.__e != t3 && P(o4);
    }
  }
  function P(n3) {
    if (null != (n3 = n3.__) && null != n3.__c) return n3.__e = n3.__c.base = null, n3.__k.some(function(l3) {
      if (null != l3 && null != l3.__e) return n3.__e = n3.__c.base = l3.__e;
    }), P(n3);
  }
  function A(n3) {
    (!n3.__d && (n3.__d = true) && i.push(n3) && !H.__r++ || r != l.debounceRendering) && ((r = l.debounceRendering) || o)(H);
  }
  function H() {
    try {
      for (var n3, l3 = 1; i.length; ) i.length > l3 && i.sort(e), n3 = i.shift(), l3 = i.length, I(n3);
    } finally {
      i.length = H.__r = 0;
    }
  }
  function L(n3, l3, u5, t3, i4, r4, o4, e3, f4, c3, a3) {
    var s3, h3, p3, v3, y3, _2, g2 = t3 && t3.__k || w, m3 = l3.length;
    for (f4 = T(u5, l3, g2, f4, m3), s3 = 0; s3 < m3; s3++) null != (p3 = u5.__k[s3]) && (h3 = -1 != p3.__i && g2[p3.__i] || d, p3.__i = s3, _2 = q(n3, p3, h3, i4, r4, o4, e3, f4, c3, a3), v3 = p3.__e, p3.ref && h3.ref != p3.ref && (h3.ref && J(h3.ref, null, p3), a3.push(p3.ref, p3.__c || v3, p3)), null == y3 && null != v3 && (y3 = v3), 4 & p3.__u ? (f4 = j(p3, f4, n3), h3.__e && (h3.__e = null)) : "function" == typeof p3.type && void 0 !== _2 ? f4 = _2 : v3 && (f4 = v3.nextSibling), p3.__u &= -7);
    return u5.__e = y3, f4;
  }
  function T(n3, l3, u5, t3, i4) {
    var r4, o4, e3, f4, c3, a3 = u5.length, s3 = a3, h3 = 0;
    for (n3.__k = new Array(i4), r4 = 0; r4 < i4; r4++) null != (o4 = l3[r4]) && "boolean" != typeof o4 && "function" != typeof o4 ? ("string" == typeof o4 || "number" == typeof o4 || "bigint" == typeof o4 || o4.constructor == String ? o4 = n3.__k[r4] = x(null, o4, null, null, null) : g(o4) ? o4 = n3.__k[r4] = x(S, { children: o4 }, null, null, null) : void 0 === o4.constructor && o4.__b > 0 ? o4 = n3.__k[r4] = x(o4.type, o4.props, o4.key, o4.ref ? o4.ref : null, o4.__v) : n3.__k[r4] = o4, f4 = r4 + h3, o4.__ = n3, o4.__b = n3.__b + 1, e3 = null, -1 != (c3 = o4.__i = O(o4, u5, f4, s3)) && (s3--, (e3 = u5[c3]) && (e3.__u |= 2)), null == e3 || null == e3.__v ? (-1 == c3 && (i4 > a3 ? h3-- : i4 < a3 && h3++), "function" != typeof o4.type && (o4.__u |= 4)) : c3 != f4 && (c3 == f4 - 1 ? h3-- : c3 == f4 + 1 ? h3++ : (c3 > f4 ? h3-- : h3++, o4.__u |= 4))) : n3.__k[r4] = null;
    if (s3) for (r4 = 0; r4 < a3; r4++) null != (e3 = u5[r4]) && 0 == (2 & e3.__u) && (e3.__e == t3 && (t3 = $(e3)), K(e3, e3));
    return t3;
  }
  function j(n3, l3, u5) {
    var t3, i4;
    if ("function" == typeof n3.type) {
      for (t3 = n3.__k, i4 = 0; t3 && i4 < t3.length; i4++) t3[i4] && (t3[i4].__ = n3, l3 = j(t3[i4], l3, u5));
      return l3;
    }
    n3.__e != l3 && (l3 && n3.type && !l3.parentNode && (l3 = $(n3)), l3 = u5.insertBefore(n3.__e, l3 || null));
    do {
      l3 = l3 && l3.nextSibling;
    } while (null != l3 && 8 == l3.nodeType);
    return l3;
  }
  function O(n3, l3, u5, t3) {
    var i4, r4, o4, e3 = n3.key, f4 = n3.type, c3 = l3[u5], a3 = null != c3 && 0 == (2 & c3.__u);
    if (null === c3 && null == e3 || a3 && e3 == c3.key && f4 == c3.type) return u5;
    if (t3 > (a3 ? 1 : 0)) {
      for (i4 = u5 - 1, r4 = u5 + 1; i4 >= 0 || r4 < l3.length; ) if (null != (c3 = l3[o4 = i4 >= 0 ? i4-- : r4++]) && 0 == (2 & c3.__u) && e3 == c3.key && f4 == c3.type) return o4;
    }
    return -1;
  }
  function z(n3, l3, u5) {
    "-" == l3[0] ? n3.setProperty(l3, null == u5 ? "" : u5) : n3[l3] = null == u5 ? "" : "number" != typeof u5 || _.test(l3) ? u5 : u5 + "px";
  }
  function N(n3, l3, u5, t3, i4) {
    var r4, o4;
    n: if ("style" == l3) if ("string" == typeof u5) n3.style.cssText = u5;
    else {
      if ("string" == typeof t3 && (n3.style.cssText = t3 = ""), t3) for (l3 in t3) u5 && l3 in u5 || z(n3.style, l3, "");
      if (u5) for (l3 in u5) t3 && u5[l3] == t3[l3] || z(n3.style, l3, u5[l3]);
    }
    else if ("o" == l3[0] && "n" == l3[1]) r4 = l3 != (l3 = l3.replace(s, "$1")), o4 = l3.toLowerCase(), l3 = o4 in n3 || "onFocusOut" == l3 || "onFocusIn" == l3 ? o4.slice(2) : l3.slice(2), n3.l || (n3.l = {}), n3.l[l3 + r4] = u5, u5 ? t3 ? u5[a] = t3[a] : (u5[a] = h, n3.addEventListener(l3, r4 ? v : p, r4)) : n3.removeEventListener(l3, r4 ? v : p, r4);
    else {
      if ("http://www.w3.org/2000/svg" == i4) l3 = l3.replace(/xlink(H|:h)/, "h").replace(/sName$/, "s");
      else if ("width" != l3 && "height" != l3 && "href" != l3 && "list" != l3 && "form" != l3 && "tabIndex" != l3 && "download" != l3 && "rowSpan" != l3 && "colSpan" != l3 && "role" != l3 && "popover" != l3 && l3 in n3) try {
        n3[l3] = null == u5 ? "" : u5;
        break n;
      } catch (n4) {
      }
      "function" == typeof u5 || (null == u5 || false === u5 && "-" != l3[4] ? n3.removeAttribute(l3) : n3.setAttribute(l3, "popover" == l3 && 1 == u5 ? "" : u5));
    }
  }
  function V(n3) {
    return function(u5) {
      if (this.l) {
        var t3 = this.l[u5.type + n3];
        if (null == u5[c]) u5[c] = h++;
        else if (u5[c] < t3[a]) return;
        return t3(l.event ? l.event(u5) : u5);
      }
    };
  }
  function q(n3, u5, t3, i4, r4, o4, e3, f4, c3, a3) {
    var s3, h3, p3, v3, y3, d3, _2, k3, x3, M2, I2, P2, A2, H2, T2, j3, F = u5.type;
    if (void 0 !== u5.constructor) return null;
    128 & t3.__u && (c3 = !!(32 & t3.__u), o4 = [f4 = u5.__e = t3.__e]), (s3 = l.__b) && s3(u5);
    n: if ("function" == typeof F) {
      h3 = e3.length;
      try {
        if (x3 = u5.props, M2 = F.prototype && F.prototype.render, I2 = (s3 = F.contextType) && i4[s3.__c], P2 = s3 ? I2 ? I2.props.value : s3.__ : i4, t3.__c ? k3 = (p3 = u5.__c = t3.__c).__ = p3.__E : (M2 ? u5.__c = p3 = new F(x3, P2) : (u5.__c = p3 = new C(x3, P2), p3.constructor = F, p3.render = Q), I2 && I2.sub(p3), p3.state || (p3.state = {}), p3.__n = i4, v3 = p3.__d = true, p3.__h = [], p3._sb = []), M2 && null == p3.__s && (p3.__s = p3.state), M2 && null != F.getDerivedStateFromProps && (p3.__s == p3.state && (p3.__s = m({}, p3.__s)), m(p3.__s, F.getDerivedStateFromProps(x3, p3.__s))), y3 = p3.props, d3 = p3.state, p3.__v = u5, v3) M2 && null == F.getDerivedStateFromProps && null != p3.componentWillMount && p3.componentWillMount(), M2 && null != p3.componentDidMount && p3.__h.push(p3.componentDidMount);
        else {
          if (M2 && null == F.getDerivedStateFromProps && x3 !== y3 && null != p3.componentWillReceiveProps && p3.componentWillReceiveProps(x3, P2), u5.__v == t3.__v || !p3.__e && null != p3.shouldComponentUpdate && false === p3.shouldComponentUpdate(x3, p3.__s, P2)) {
            u5.__v != t3.__v && (p3.props = x3, p3.state = p3.__s, p3.__d = false), u5.__e = t3.__e, u5.__k = t3.__k, u5.__k.some(function(n4) {
              n4 && (n4.__ = u5);
            }), w.push.apply(p3.__h, p3._sb), p3._sb = [], p3.__h.length && e3.push(p3), f4 = $(t3);
            break n;
          }
          null != p3.componentWillUpdate && p3.componentWillUpdate(x3, p3.__s, P2), M2 && null != p3.componentDidUpdate && p3.__h.push(function() {
            p3.componentDidUpdate(y3, d3, _2);
          });
        }
        if (p3.context = P2, p3.props = x3, p3.__P = n3, p3.__e = false, A2 = l.__r, H2 = 0, M2) p3.state = p3.__s, p3.__d = false, A2 && A2(u5), s3 = p3.render(p3.props, p3.state, p3.context), w.push.apply(p3.__h, p3._sb), p3._sb = [];
        else do {
          p3.__d = false, A2 && A2(u5), s3 = p3.render(p3.props, p3.state, p3.context), p3.state = p3.__s;
        } while (p3.__d && ++H2 < 25);
        p3.state = p3.__s, null != p3.getChildContext && (i4 = m(m({}, i4), p3.getChildContext())), M2 && !v3 && null != p3.getSnapshotBeforeUpdate && (_2 = p3.getSnapshotBeforeUpdate(y3, d3)), T2 = null != s3 && s3.type === S && null == s3.key ? E(s3.props.children) : s3, f4 = L(n3, g(T2) ? T2 : [T2], u5, t3, i4, r4, o4, e3, f4, c3, a3), p3.base = u5.__e, u5.__u &= -161, p3.__h.length && e3.push(p3), k3 && (p3.__E = p3.__ = null);
      } catch (n4) {
        if (e3.length = h3, u5.__v = null, c3 || null != o4) {
          if (n4.then) {
            for (u5.__u |= c3 ? 160 : 128; f4 && 8 == f4.nodeType && f4.nextSibling; ) f4 = f4.nextSibling;
            null != o4 && (o4[o4.indexOf(f4)] = null), u5.__e = f4;
          } else if (null != o4) for (j3 = o4.length; j3--; ) b(o4[j3]);
        } else u5.__e = t3.__e;
        null == u5.__k && (u5.__k = t3.__k || []), n4.then || B(u5), l.__e(n4, u5, t3);
      }
    } else null == o4 && u5.__v == t3.__v ? (u5.__k = t3.__k, u5.__e = t3.__e) : f4 = u5.__e = G(t3.__e, u5, t3, i4, r4, o4, e3, c3, a3);
    return (s3 = l.diffed) && s3(u5), 128 & u5.__u ? void 0 : f4;
  }
  function B(n3) {
    n3 && (n3.__c && (n3.__c.__e = true), n3.__k && n3.__k.some(B));
  }
  function D(n3, u5, t3) {
    for (var i4 = 0; i4 < t3.length; i4++) J(t3[i4], t3[++i4], t3[++i4]);
    l.__c && l.__c(u5, n3), n3.some(function(u6) {
      try {
        n3 = u6.__h, u6.__h = [], n3.some(function(n4) {
          n4.call(u6);
        });
      } catch (n4) {
        l.__e(n4, u6.__v);
      }
    });
  }
  function E(n3) {
    return "object" != typeof n3 || null == n3 || n3.__b > 0 ? n3 : g(n3) ? n3.map(E) : void 0 !== n3.constructor ? null : m({}, n3);
  }
  function G(u5, t3, i4, r4, o4, e3, f4, c3, a3) {
    var s3, h3, p3, v3, y3, w3, _2, m3 = i4.props || d, k3 = t3.props, x3 = t3.type;
    if ("svg" == x3 ? o4 = "http://www.w3.org/2000/svg" : "math" == x3 ? o4 = "http://www.w3.org/1998/Math/MathML" : o4 || (o4 = "http://www.w3.org/1999/xhtml"), null != e3) {
      for (s3 = 0; s3 < e3.length; s3++) if ((y3 = e3[s3]) && "setAttribute" in y3 == !!x3 && (x3 ? y3.localName == x3 : 3 == y3.nodeType)) {
        u5 = y3, e3[s3] = null;
        break;
      }
    }
    if (null == u5) {
      if (null == x3) return document.createTextNode(k3);
      u5 = document.createElementNS(o4, x3, k3.is && k3), c3 && (l.__m && l.__m(t3, e3), c3 = false), e3 = null;
    }
    if (null == x3) m3 === k3 || c3 && u5.data == k3 || (u5.data = k3);
    else {
      if (e3 = "textarea" == x3 && null != k3.defaultValue ? null : e3 && n.call(u5.childNodes), !c3 && null != e3) for (m3 = {}, s3 = 0; s3 < u5.attributes.length; s3++) m3[(y3 = u5.attributes[s3]).name] = y3.value;
      for (s3 in m3) y3 = m3[s3], "dangerouslySetInnerHTML" == s3 ? p3 = y3 : "children" == s3 || s3 in k3 || "value" == s3 && "defaultValue" in k3 || "checked" == s3 && "defaultChecked" in k3 || N(u5, s3, null, y3, o4);
      for (s3 in k3) y3 = k3[s3], "children" == s3 ? v3 = y3 : "dangerouslySetInnerHTML" == s3 ? h3 = y3 : "value" == s3 ? w3 = y3 : "checked" == s3 ? _2 = y3 : c3 && "function" != typeof y3 || m3[s3] === y3 || N(u5, s3, y3, m3[s3], o4);
      if (h3) c3 || p3 && (h3.__html == p3.__html || h3.__html == u5.innerHTML) || (u5.innerHTML = h3.__html), t3.__k = [];
      else if (p3 && (u5.innerHTML = ""), L("template" == t3.type ? u5.content : u5, g(v3) ? v3 : [v3], t3, i4, r4, "foreignObject" == x3 ? "http://www.w3.org/1999/xhtml" : o4, e3, f4, e3 ? e3[0] : i4.__k && $(i4, 0), c3, a3), null != e3) for (s3 = e3.length; s3--; ) b(e3[s3]);
      c3 && "textarea" != x3 || (s3 = "value", "progress" == x3 && null == w3 ? u5.removeAttribute("value") : null != w3 && (w3 !== u5[s3] || "progress" == x3 && !w3 || "option" == x3 && w3 != m3[s3]) && N(u5, s3, w3, m3[s3], o4), s3 = "checked", null != _2 && _2 != u5[s3] && N(u5, s3, _2, m3[s3], o4));
    }
    return u5;
  }
  function J(n3, u5, t3) {
    try {
      if ("function" == typeof n3) {
        var i4 = "function" == typeof n3.__u;
        i4 && n3.__u(), i4 && null == u5 || (n3.__u = n3(u5));
      } else n3.current = u5;
    } catch (n4) {
      l.__e(n4, t3);
    }
  }
  function K(n3, u5, t3) {
    var i4, r4;
    if (l.unmount && l.unmount(n3), (i4 = n3.ref) && (i4.current && i4.current != n3.__e || J(i4, null, u5)), null != (i4 = n3.__c)) {
      if (i4.componentWillUnmount) try {
        i4.componentWillUnmount();
      } catch (n4) {
        l.__e(n4, u5);
      }
      i4.base = i4.__P = i4.__n = null;
    }
    if (i4 = n3.__k) for (r4 = 0; r4 < i4.length; r4++) i4[r4] && K(i4[r4], u5, t3 || "function" != typeof n3.type);
    t3 || b(n3.__e), n3.__c = n3.__ = n3.__e = void 0;
  }
  function Q(n3, l3, u5) {
    return this.constructor(n3, u5);
  }
  function R(u5, t3, i4) {
    var r4, o4, e3, f4;
    t3 == document && (t3 = document.documentElement), l.__ && l.__(u5, t3), o4 = (r4 = "function" == typeof i4) ? null : i4 && i4.__k || t3.__k, e3 = [], f4 = [], q(t3, u5 = (!r4 && i4 || t3).__k = k(S, null, [u5]), o4 || d, d, t3.namespaceURI, !r4 && i4 ? [i4] : o4 ? null : t3.firstChild ? n.call(t3.childNodes) : null, e3, !r4 && i4 ? i4 : o4 ? o4.__e : t3.firstChild, r4, f4), D(e3, u5, f4), u5.props.children = null;
  }
  function X(n3) {
    function l3(n4) {
      var u5, t3;
      return this.getChildContext || (u5 = /* @__PURE__ */ new Set(), (t3 = {})[l3.__c] = this, this.getChildContext = function() {
        return t3;
      }, this.componentWillUnmount = function() {
        u5 = null;
      }, this.shouldComponentUpdate = function(n5) {
        this.props.value != n5.value && u5.forEach(function(n6) {
          n6.__e = true, A(n6);
        });
      }, this.sub = function(n5) {
        u5.add(n5);
        var l4 = n5.componentWillUnmount;
        n5.componentWillUnmount = function() {
          u5 && u5.delete(n5), l4 && l4.call(n5);
        };
      }), n4.children;
    }
    return l3.__c = "__cC" + y++, l3.__ = n3, l3.Provider = l3.__l = (l3.Consumer = function(n4, l4) {
      return n4.children(l4);
    }).contextType = l3, l3;
  }
  n = w.slice, l = { __e: function(n3, l3, u5, t3) {
    for (var i4, r4, o4; l3 = l3.__; ) if ((i4 = l3.__c) && !i4.__) try {
      if ((r4 = i4.constructor) && null != r4.getDerivedStateFromError && (i4.setState(r4.getDerivedStateFromError(n3)), o4 = i4.__d), null != i4.componentDidCatch && (i4.componentDidCatch(n3, t3 || {}), o4 = i4.__d), o4) return i4.__E = i4;
    } catch (l4) {
      n3 = l4;
    }
    throw n3;
  } }, u = 0, t = function(n3) {
    return null != n3 && void 0 === n3.constructor;
  }, C.prototype.setState = function(n3, l3) {
    var u5;
    u5 = null != this.__s && this.__s != this.state ? this.__s : this.__s = m({}, this.state), "function" == typeof n3 && (n3 = n3(m({}, u5), this.props)), n3 && m(u5, n3), null != n3 && this.__v && (l3 && this._sb.push(l3), A(this));
  }, C.prototype.forceUpdate = function(n3) {
    this.__v && (this.__e = true, n3 && this.__h.push(n3), A(this));
  }, C.prototype.render = S, i = [], o = "function" == typeof Promise ? Promise.prototype.then.bind(Promise.resolve()) : setTimeout, e = function(n3, l3) {
    return n3.__v.__b - l3.__v.__b;
  }, H.__r = 0, f = Math.random().toString(8), c = "__d" + f, a = "__a" + f, s = /(PointerCapture)$|Capture$/i, h = 0, p = V(false), v = V(true), y = 0;

  // node_modules/preact/hooks/dist/hooks.module.js
  var t2;
  var r2;
  var u2;
  var i2;
  var o2 = 0;
  var f2 = [];
  var c2 = l;
  var e2 = c2.__b;
  var a2 = c2.__r;
  var v2 = c2.diffed;
  var l2 = c2.__c;
  var m2 = c2.unmount;
  var p2 = c2.__;
  function s2(n3, t3) {
    c2.__h && c2.__h(r2, n3, o2 || t3), o2 = 0;
    var u5 = r2.__H || (r2.__H = { __: [], __h: [] });
    return n3 >= u5.__.length && u5.__.push({}), u5.__[n3];
  }
  function d2(n3) {
    return o2 = 1, y2(D2, n3);
  }
  function y2(n3, u5, i4) {
    var o4 = s2(t2++, 2);
    if (o4.t = n3, !o4.__c && (o4.__ = [i4 ? i4(u5) : D2(void 0, u5), function(n4) {
      var t3 = o4.__N ? o4.__N[0] : o4.__[0], r4 = o4.t(t3, n4);
      t3 !== r4 && (o4.__N = [r4, o4.__[1]], o4.__c.setState({}));
    }], o4.__c = r2, !r2.__f)) {
      var f4 = function(n4, t3, r4) {
        if (!o4.__c.__H) return true;
        var u6 = false, i5 = o4.__c.props !== n4;
        if (o4.__c.__H.__.some(function(n5) {
          if (n5.__N) {
            u6 = true;
            var t4 = n5.__[0];
            n5.__ = n5.__N, n5.__N = void 0, t4 !== n5.__[0] && (i5 = true);
          }
        }), c3) {
          var f5 = c3.call(this, n4, t3, r4);
          return u6 ? f5 || i5 : f5;
        }
        return !u6 || i5;
      };
      r2.__f = true;
      var c3 = r2.shouldComponentUpdate, e3 = r2.componentWillUpdate;
      r2.componentWillUpdate = function(n4, t3, r4) {
        if (this.__e) {
          var u6 = c3;
          c3 = void 0, f4(n4, t3, r4), c3 = u6;
        }
        e3 && e3.call(this, n4, t3, r4);
      }, r2.shouldComponentUpdate = f4;
    }
    return o4.__N || o4.__;
  }
  function h2(n3, u5) {
    var i4 = s2(t2++, 3);
    !c2.__s && C2(i4.__H, u5) && (i4.__ = n3, i4.u = u5, r2.__H.__h.push(i4));
  }
  function x2(n3) {
    var u5 = r2.context[n3.__c], i4 = s2(t2++, 9);
    return i4.c = n3, u5 ? (null == i4.__ && (i4.__ = true, u5.sub(r2)), u5.props.value) : n3.__;
  }
  function j2() {
    for (var n3; n3 = f2.shift(); ) {
      var t3 = n3.__H;
      if (n3.__P && t3) try {
        t3.__h.some(z2), t3.__h.some(B2), t3.__h = [];
      } catch (r4) {
        t3.__h = [], c2.__e(r4, n3.__v);
      }
    }
  }
  c2.__b = function(n3) {
    r2 = null, e2 && e2(n3);
  }, c2.__ = function(n3, t3) {
    n3 && t3.__k && t3.__k.__m && (n3.__m = t3.__k.__m), p2 && p2(n3, t3);
  }, c2.__r = function(n3) {
    a2 && a2(n3), t2 = 0;
    var i4 = (r2 = n3.__c).__H;
    i4 && (u2 === r2 ? (i4.__h = [], r2.__h = [], i4.__.some(function(n4) {
      n4.__N && (n4.__ = n4.__N), n4.u = n4.__N = void 0;
    })) : (i4.__h.some(z2), i4.__h.some(B2), i4.__h = [], t2 = 0)), u2 = r2;
  }, c2.diffed = function(n3) {
    v2 && v2(n3);
    var t3 = n3.__c;
    t3 && t3.__H && (t3.__H.__h.length && (1 !== f2.push(t3) && i2 === c2.requestAnimationFrame || ((i2 = c2.requestAnimationFrame) || w2)(j2)), t3.__H.__.some(function(n4) {
      n4.u && (n4.__H = n4.u, n4.u = void 0);
    })), u2 = r2 = null;
  }, c2.__c = function(n3, t3) {
    t3.some(function(n4) {
      try {
        n4.__h.some(z2), n4.__h = n4.__h.filter(function(n5) {
          return !n5.__ || B2(n5);
        });
      } catch (r4) {
        t3.some(function(n5) {
          n5.__h && (n5.__h = []);
        }), t3 = [], c2.__e(r4, n4.__v);
      }
    }), l2 && l2(n3, t3);
  }, c2.unmount = function(n3) {
    m2 && m2(n3);
    var t3, r4 = n3.__c;
    r4 && r4.__H && (r4.__H.__.some(function(n4) {
      try {
        z2(n4);
      } catch (n5) {
        t3 = n5;
      }
    }), r4.__H = void 0, t3 && c2.__e(t3, r4.__v));
  };
  var k2 = "function" == typeof requestAnimationFrame;
  function w2(n3) {
    var t3, r4 = function() {
      clearTimeout(u5), k2 && cancelAnimationFrame(t3), setTimeout(n3);
    }, u5 = setTimeout(r4, 35);
    k2 && (t3 = requestAnimationFrame(r4));
  }
  function z2(n3) {
    var t3 = r2, u5 = n3.__c;
    "function" == typeof u5 && (n3.__c = void 0, u5()), r2 = t3;
  }
  function B2(n3) {
    var t3 = r2;
    n3.__c = n3.__(), r2 = t3;
  }
  function C2(n3, t3) {
    return !n3 || n3.length !== t3.length || t3.some(function(t4, r4) {
      return t4 !== n3[r4];
    });
  }
  function D2(n3, t3) {
    return "function" == typeof t3 ? t3(n3) : t3;
  }

  // web/i18n/messages.ts
  var ko = {
    title: "zephlora",
    options: "\uC635\uC158",
    minimizeWindow: "\uCD5C\uC18C\uD654",
    toggleWindow: "\uCD5C\uB300\uD654 \uB610\uB294 \uBCF5\uC6D0",
    close: "\uB2EB\uAE30",
    import: "\uB9AC\uD50C\uB808\uC774 \uAC00\uC838\uC624\uAE30",
    folder: "\uD3F4\uB354 \uBCC0\uACBD",
    refresh: "\uC0C8\uB85C\uACE0\uCE68",
    loadingReplays: "\uB9AC\uD50C\uB808\uC774 \uBD88\uB7EC\uC624\uB294 \uC911",
    load: "\uB9AC\uD50C\uB808\uC774 \uC77D\uB294 \uC911\u2026",
    fetchImages: "\uCE74\uB4DC \uC774\uBBF8\uC9C0 \uB2E4\uC6B4\uB85C\uB4DC \uC911 \xB7 {0} MB",
    extractImages: "\uCE74\uB4DC \uC774\uBBF8\uC9C0 \uC555\uCD95 \uD574\uC81C \uC911\u2026",
    imagesReady: "\uCE74\uB4DC \uC774\uBBF8\uC9C0 \uC900\uBE44\uB428",
    imageFailure: "\uC774\uBBF8\uC9C0 \uB2E4\uC6B4\uB85C\uB4DC \uC2E4\uD328 \xB7 \uC635\uC158\uC5D0\uC11C \uC7AC\uC2DC\uB3C4",
    noGames: "\uC870\uAC74\uC5D0 \uB9DE\uB294 \uACBD\uAE30\uAC00 \uC5C6\uC2B5\uB2C8\uB2E4.",
    myGames: "\uC0C1\uB300 \uC5EC\uC2E0",
    oneDayAgo: "{0}\uC77C \uC804",
    daysAgo: "{0}\uC77C \uC804",
    wentFirst: "\uC120\uACF5",
    wentSecond: "\uD6C4\uACF5",
    cycleTurn: "{0}\uC21C {1}\uD134",
    win: "\uC2B9",
    loss: "\uD328",
    draw: "\uBB34",
    interrupt: "\uC911\uB2E8",
    export: "\uB0B4\uBCF4\uB0B4\uAE30",
    gameStatistics: "\uACBD\uAE30 \uD1B5\uACC4",
    lifeStat: "\uB77C\uC774\uD504 \uD53C\uD574",
    auraStat: "\uC624\uB77C \uD53C\uD574",
    usesStat: "\uC0AC\uC6A9 \uD69F\uC218",
    coversStat: "\uB36E\uC740 \uD69F\uC218",
    myCard: "\uB0B4 \uCE74\uB4DC",
    opponentCard: "\uC0C1\uB300 \uCE74\uB4DC",
    noStatRecord: "\uAE30\uB85D \uC5C6\uC74C",
    mine: "\uB0B4 \uB371",
    other: "\uC0C1\uB300 \uB371",
    complete: "\uC804\uCCB4 \uD655\uC778",
    partial: "\uC77C\uBD80 \uD655\uC778",
    unknown: "\uC815\uBCF4 \uC5C6\uC74C",
    botConfig: "AI \uC124\uC815 \uBAA9\uB85D \xB7 \uC2E4\uC81C \uB371 \uBBF8\uD655\uC778",
    normal: "\uC77C\uBC18 \uCE74\uB4DC",
    special: "\uBE44\uC7A5 \uCE74\uB4DC",
    otherArtwork: "\uB2E4\uB978 \uD310\uBCF8 \uC774\uBBF8\uC9C0",
    language: "\uC5B8\uC5B4",
    systemLanguage: "\uC2DC\uC2A4\uD15C \uC5B8\uC5B4",
    zoom: "\uD654\uBA74 \uBC30\uC728",
    images: "Commons \uC774\uBBF8\uC9C0 \uD3F4\uB354",
    choose: "\uC120\uD0DD\u2026",
    useAutoImages: "\uC790\uB3D9 \uB2E4\uC6B4\uB85C\uB4DC \uC0AC\uC6A9 / \uC7AC\uC2DC\uB3C4",
    replaySharingPrivacy: "\uAC1C\uC778\uC815\uBCF4 \uCC98\uB9AC\uBC29\uCE68 \xB7 \uBCF4\uAD00 \uBC0F \uC0AD\uC81C \uC548\uB0B4",
    replaySharingEnable: "\uB9AC\uD50C\uB808\uC774 \uACF5\uC720 \uCF1C\uAE30",
    replaySharingQuestion: "\uCF00\uC2A4\uD2B8\uB77C\uBC14 \uB9AC\uD50C\uB808\uC774\uB97C \uACF5\uC720\uD574 \uC8FC\uC2DC\uACA0\uC5B4\uC694?",
    replaySharingPurpose: "\uB3D9\uC758\uD558\uBA74 \uC571\uC5D0 \uD45C\uC2DC\uB41C \uACBD\uAE30\uC758 .reply \uD30C\uC77C\uC744 \uCD5C\uC2E0\uC21C\uC73C\uB85C \uC11C\uBC84\uC5D0 \uBE44\uACF5\uAC1C \uC804\uC1A1\uD569\uB2C8\uB2E4. \uC0C8 \uACBD\uAE30\uAC00 \uCD94\uAC00\uB420 \uB54C\uB3C4 \uCD5C\uADFC \uACBD\uAE30\uBD80\uD130 \uD655\uC778\uD558\uACE0, \uC774\uBBF8 \uACF5\uC720\uD55C \uACBD\uAE30\uB97C \uB9CC\uB098\uBA74 \uBA48\uCDA5\uB2C8\uB2E4. \uBCF4\uB0B4\uC8FC\uC2E0 \uB9AC\uD50C\uB808\uC774\uB294 \uB204\uAD6C\uB098 \uBB34\uB8CC\uB85C \uC774\uC6A9\uD560 \uD1B5\uACC4 \uC0AC\uC774\uD2B8\uB97C \uC5EC\uB294 \uB370 \uD070 \uB3C4\uC6C0\uC774 \uB429\uB2C8\uB2E4.",
    replaySharingOptional: "\uACF5\uC720\uD558\uC9C0 \uC54A\uC544\uB3C4 zephlora\uB294 \uACC4\uC18D \uC0AC\uC6A9\uD560 \uC218 \uC788\uC5B4\uC694. \uC790\uB3D9 \uACF5\uC720\uB294 \uC124\uC815\uC5D0\uC11C \uC5B8\uC81C\uB4E0 \uB04C \uC218 \uC788\uC5B4\uC694.",
    replaySharingSkip: "\uC544\uB2C8\uC624",
    replaySharingAccept: "\uB3D9\uC758 (\uB9AC\uD50C\uB808\uC774 \uACF5\uC720)",
    copyImage: "\uD074\uB9BD\uBCF4\uB4DC\uC5D0 \uBCF5\uC0AC",
    saveJpeg: "JPEG\uB85C \uC800\uC7A5\u2026",
    exportVictory: "\uC2B9\uB9AC",
    exportDefeat: "\uD328\uBC30"
  };
  var en = {
    title: "zephlora",
    options: "Options",
    minimizeWindow: "Minimize",
    toggleWindow: "Maximize or restore",
    close: "Close",
    import: "Import replays",
    folder: "Change folder",
    refresh: "Refresh",
    loadingReplays: "Loading replays",
    load: "Reading replay\u2026",
    fetchImages: "Downloading card images \xB7 {0} MB",
    extractImages: "Extracting card images\u2026",
    imagesReady: "Card images ready",
    imageFailure: "Image download failed \xB7 retry in Options",
    noGames: "No matching games.",
    myGames: "Opponent Goddesses",
    oneDayAgo: "{0} day ago",
    daysAgo: "{0} days ago",
    wentFirst: "Went first",
    wentSecond: "Went second",
    cycleTurn: "Cycle {0}, turn {1}",
    win: "W",
    loss: "L",
    draw: "D",
    interrupt: "Stop",
    export: "Export",
    gameStatistics: "Match statistics",
    lifeStat: "Life damage",
    auraStat: "Aura damage",
    usesStat: "Uses",
    coversStat: "Covers",
    myCard: "My cards",
    opponentCard: "Opponent cards",
    noStatRecord: "No record",
    mine: "My deck",
    other: "Opponent deck",
    complete: "Confirmed",
    partial: "Partially confirmed",
    unknown: "Unavailable",
    botConfig: "AI setup list \xB7 deck unconfirmed",
    normal: "Normal cards",
    special: "Special cards",
    otherArtwork: "Other edition artwork",
    language: "Language",
    systemLanguage: "System language",
    zoom: "Zoom",
    images: "Commons image folder",
    choose: "Choose\u2026",
    useAutoImages: "Use automatic download / Retry",
    replaySharingPrivacy: "Privacy policy, retention, and deletion",
    replaySharingEnable: "Turn on replay sharing",
    replaySharingQuestion: "Would you share your Kestrava replays?",
    replaySharingPurpose: "If you agree, the app will privately upload .reply files from your match history, starting with the newest. When matches are added, it checks again and stops at the first replay you\u2019ve already shared. Your replays will help us launch a statistics website that will be free for everyone.",
    replaySharingOptional: "You can keep using zephlora without sharing. You can turn off automatic sharing in Settings at any time.",
    replaySharingSkip: "No",
    replaySharingAccept: "Yes (share my replays)",
    copyImage: "Copy to clipboard",
    saveJpeg: "Save as JPEG\u2026",
    exportVictory: "Victory",
    exportDefeat: "Defeat"
  };
  var ja = {
    title: "zephlora",
    options: "\u30AA\u30D7\u30B7\u30E7\u30F3",
    minimizeWindow: "\u6700\u5C0F\u5316",
    toggleWindow: "\u6700\u5927\u5316 / \u5143\u306B\u623B\u3059",
    close: "\u9589\u3058\u308B",
    import: "\u30EA\u30D7\u30EC\u30A4\u3092\u53D6\u308A\u8FBC\u3080",
    folder: "\u30D5\u30A9\u30EB\u30C0\u30FC\u3092\u5909\u66F4",
    refresh: "\u518D\u8AAD\u307F\u8FBC\u307F",
    loadingReplays: "\u30EA\u30D7\u30EC\u30A4\u3092\u8AAD\u307F\u8FBC\u307F\u4E2D",
    load: "\u30EA\u30D7\u30EC\u30A4\u3092\u8AAD\u307F\u8FBC\u307F\u4E2D\u2026",
    fetchImages: "\u30AB\u30FC\u30C9\u753B\u50CF\u3092\u30C0\u30A6\u30F3\u30ED\u30FC\u30C9\u4E2D\u30FB{0} MB",
    extractImages: "\u30AB\u30FC\u30C9\u753B\u50CF\u3092\u5C55\u958B\u4E2D\u2026",
    imagesReady: "\u30AB\u30FC\u30C9\u753B\u50CF\u306E\u6E96\u5099\u5B8C\u4E86",
    imageFailure: "\u753B\u50CF\u306E\u53D6\u5F97\u306B\u5931\u6557\u30FB\u30AA\u30D7\u30B7\u30E7\u30F3\u304B\u3089\u518D\u8A66\u884C",
    noGames: "\u8A72\u5F53\u3059\u308B\u5BFE\u6226\u306F\u3042\u308A\u307E\u305B\u3093\u3002",
    myGames: "\u76F8\u624B\u306E\u5973\u795E",
    oneDayAgo: "{0}\u65E5\u524D",
    daysAgo: "{0}\u65E5\u524D",
    wentFirst: "\u5148\u653B",
    wentSecond: "\u5F8C\u653B",
    cycleTurn: "{0}\u5DE1\u76EE {1}\u30BF\u30FC\u30F3",
    win: "\u52DD",
    loss: "\u6557",
    draw: "\u5206",
    interrupt: "\u4E2D\u65AD",
    export: "\u66F8\u304D\u51FA\u3057",
    gameStatistics: "\u5BFE\u6226\u306E\u7D71\u8A08",
    lifeStat: "\u30E9\u30A4\u30D5\u30C0\u30E1\u30FC\u30B8",
    auraStat: "\u30AA\u30FC\u30E9\u30C0\u30E1\u30FC\u30B8",
    usesStat: "\u4F7F\u7528\u56DE\u6570",
    coversStat: "\u4F0F\u305B\u56DE\u6570",
    myCard: "\u81EA\u5206\u306E\u30AB\u30FC\u30C9",
    opponentCard: "\u76F8\u624B\u306E\u30AB\u30FC\u30C9",
    noStatRecord: "\u8A18\u9332\u306A\u3057",
    mine: "\u81EA\u5206\u306E\u30C7\u30C3\u30AD",
    other: "\u76F8\u624B\u306E\u30C7\u30C3\u30AD",
    complete: "\u78BA\u8A8D\u6E08\u307F",
    partial: "\u4E00\u90E8\u78BA\u8A8D",
    unknown: "\u60C5\u5831\u306A\u3057",
    botConfig: "AI\u8A2D\u5B9A\u30EA\u30B9\u30C8\u30FB\u5B9F\u6226\u30C7\u30C3\u30AD\u672A\u78BA\u8A8D",
    normal: "\u901A\u5E38\u672D",
    special: "\u5207\u672D",
    otherArtwork: "\u5225\u7248\u306E\u753B\u50CF",
    language: "\u8A00\u8A9E",
    systemLanguage: "\u30B7\u30B9\u30C6\u30E0\u306E\u8A00\u8A9E",
    zoom: "\u8868\u793A\u500D\u7387",
    images: "Commons\u753B\u50CF\u30D5\u30A9\u30EB\u30C0\u30FC",
    choose: "\u9078\u629E\u2026",
    useAutoImages: "\u81EA\u52D5\u30C0\u30A6\u30F3\u30ED\u30FC\u30C9\u3092\u4F7F\u3046 / \u518D\u8A66\u884C",
    replaySharingPrivacy: "\u30D7\u30E9\u30A4\u30D0\u30B7\u30FC\u30DD\u30EA\u30B7\u30FC\u30FB\u4FDD\u5B58\u3068\u524A\u9664\u306B\u3064\u3044\u3066",
    replaySharingEnable: "\u30EA\u30D7\u30EC\u30A4\u5171\u6709\u3092\u6709\u52B9\u306B\u3059\u308B",
    replaySharingQuestion: "\u30B1\u30B9\u30C8\u30E9\u30F4\u30A1\u306E\u30EA\u30D7\u30EC\u30A4\u3092\u5171\u6709\u3057\u3066\u3044\u305F\u3060\u3051\u307E\u3059\u304B\uFF1F",
    replaySharingPurpose: "\u540C\u610F\u3059\u308B\u3068\u3001\u5BFE\u6226\u5C65\u6B74\u306E .reply \u30D5\u30A1\u30A4\u30EB\u3092\u65B0\u3057\u3044\u9806\u306B\u30B5\u30FC\u30D0\u30FC\u3078\u975E\u516C\u958B\u3067\u9001\u4FE1\u3057\u307E\u3059\u3002\u5BFE\u6226\u304C\u8FFD\u52A0\u3055\u308C\u308B\u305F\u3073\u306B\u6700\u65B0\u306E\u3082\u306E\u304B\u3089\u78BA\u8A8D\u3057\u3001\u5171\u6709\u6E08\u307F\u306E\u5BFE\u6226\u306B\u9054\u3057\u305F\u3089\u9001\u4FE1\u3092\u7D42\u4E86\u3057\u307E\u3059\u3002\u30EA\u30D7\u30EC\u30A4\u306E\u63D0\u4F9B\u306F\u3001\u3069\u306A\u305F\u3067\u3082\u7121\u6599\u3067\u5229\u7528\u3067\u304D\u308B\u7D71\u8A08\u30B5\u30A4\u30C8\u306E\u958B\u8A2D\u306B\u5927\u304D\u304F\u5F79\u7ACB\u3061\u307E\u3059\u3002",
    replaySharingOptional: "\u5171\u6709\u3057\u306A\u304F\u3066\u3082 zephlora \u306F\u5F15\u304D\u7D9A\u304D\u5229\u7528\u3067\u304D\u307E\u3059\u3002\u81EA\u52D5\u5171\u6709\u306F\u8A2D\u5B9A\u304B\u3089\u3044\u3064\u3067\u3082\u505C\u6B62\u3067\u304D\u307E\u3059\u3002",
    replaySharingSkip: "\u3044\u3044\u3048",
    replaySharingAccept: "\u540C\u610F (\u30EA\u30D7\u30EC\u30A4\u3092\u5171\u6709)",
    copyImage: "\u30AF\u30EA\u30C3\u30D7\u30DC\u30FC\u30C9\u306B\u30B3\u30D4\u30FC",
    saveJpeg: "JPEG\u3067\u4FDD\u5B58\u2026",
    exportVictory: "\u52DD\u5229",
    exportDefeat: "\u6557\u5317"
  };
  var messages = { ko, en, ja };

  // web/i18n/language.ts
  var cardNameOrder = ["ko", "ja", "en"];
  function interfaceLanguage(setting, locale) {
    const candidate = setting === "system" ? locale.split("-")[0] : setting;
    return candidate === "ko" || candidate === "ja" ? candidate : "en";
  }
  function cardNameColumn(language) {
    return cardNameOrder.indexOf(language);
  }
  function fillPlaceholders(text, args) {
    return text.replace(/\{(\d+)\}/g, (whole, index) => {
      const value = args[Number(index)];
      return value === void 0 ? whole : String(value);
    });
  }
  function translatorFor(language) {
    const table = messages[language];
    return (key, ...args) => fillPlaceholders(Object.hasOwn(table, key) ? table[key] : key, args);
  }
  function englishLabel(key) {
    const table = messages.en;
    return Object.hasOwn(table, key) ? table[key] : key;
  }

  // web/views/combos.ts
  var maxPicks = 3;
  function togglePick(picks, goddess) {
    if (picks.includes(goddess)) return picks.filter((pick) => pick !== goddess);
    return [...picks, goddess].slice(-maxPicks);
  }
  function passesFilter(game2, picks) {
    const candidates = game2.MyCandidates.split(",").map((item) => Number(item) % 100);
    return picks.every((pick) => candidates.includes(pick));
  }
  function groupCombos(games2, picks) {
    const combos = /* @__PURE__ */ new Map();
    for (const game2 of games2) {
      if (!passesFilter(game2, picks)) continue;
      const list = combos.get(game2.MyCandidates);
      if (list) list.push(game2);
      else combos.set(game2.MyCandidates, [game2]);
    }
    return combos;
  }
  function activeChoice(combos, selectedCombo, selectedHash) {
    const activeCombo = combos.has(selectedCombo) ? selectedCombo : combos.keys().next().value;
    const comboGames = activeCombo === void 0 ? [] : combos.get(activeCombo);
    const activeGame = comboGames.find((game2) => game2.Hash === selectedHash) ?? comboGames[0];
    return { activeCombo, comboGames, activeGame };
  }
  function winLoss(games2) {
    let wins = 0;
    let losses = 0;
    for (const game2 of games2) {
      if (game2.Result === "Win") wins++;
      else if (game2.Result === "Loss") losses++;
    }
    return { wins, losses };
  }
  function ringBackground(wins, losses) {
    if (wins + losses <= 0) return "#dfe7e7";
    return `conic-gradient(#86d0d3 ${String(100 * wins / (wins + losses))}%,#ca8887 0)`;
  }

  // node_modules/preact/jsx-runtime/dist/jsxRuntime.module.js
  var f3 = 0;
  function u3(e3, t3, n3, o4, i4, u5) {
    t3 || (t3 = {});
    var a3, c3, p3 = t3;
    if ("ref" in p3) for (c3 in p3 = {}, t3) "ref" == c3 ? a3 = t3[c3] : p3[c3] = t3[c3];
    var l3 = { type: e3, props: p3, key: n3, ref: a3, __k: null, __: null, __b: 0, __e: null, __c: null, constructor: void 0, __v: --f3, __i: -1, __u: 0, __source: i4, __self: u5 };
    if ("function" == typeof e3 && (a3 = e3.defaultProps)) for (c3 in a3) void 0 === p3[c3] && (p3[c3] = a3[c3]);
    return l.vnode && l.vnode(l3), l3;
  }

  // web/views/cards.tsx
  var typeColors = { 0: "transparent", 1: "#b9100f", 2: "#099f32", 3: "#635bd8" };
  var subTypeColors = { one: "#c326c4", other: "#fdf8b4" };
  function cardGoddess(key) {
    const parts = key.split("_");
    if (parts.length < 2) return NaN;
    const goddess = Number(parts[1]);
    const form = /^a(\d+)/.exec(parts[3] ?? "");
    return goddess + 100 * (form ? Number(form[1]) : 0);
  }
  function cardType(game2, key, side, table) {
    const types = game2.Metadata[side]?.types ?? {};
    if (Object.hasOwn(types, key)) return types[key] ?? null;
    return Object.hasOwn(table, key) ? table[key] : null;
  }
  function typeDotStyle(type) {
    const main = type?.[0];
    const sub = type?.[1];
    const style = { border: !main ? "1px solid #778" : "none" };
    if (main === void 0) return style;
    const mainColor = typeColors[main] ?? "transparent";
    style.background = sub ? `linear-gradient(120deg,${mainColor} 50%,${sub === 1 ? subTypeColors.one : subTypeColors.other} 50%)` : mainColor;
    return style;
  }
  function typeDot(type) {
    return /* @__PURE__ */ u3("i", { class: "dot", style: typeDotStyle(type) });
  }
  function hoverPosition(box, windowWidth, windowHeight) {
    return {
      left: Math.max(4, Math.min(0.68 * windowWidth, box.left - 0.27 * windowWidth)),
      top: Math.max(4, Math.min(0.2 * windowHeight, box.top))
    };
  }
  function cardName(looks, key) {
    const name = looks.tables.cardNames[key]?.[looks.column];
    return name ? name : key;
  }
  function cardStrip(host, game2, key, position, side, badge, metric = false) {
    const { looks } = host;
    const url = looks.artUrl(key);
    const name = cardName(looks, key);
    const substitute = looks.editions[key];
    const tooltip = substitute === void 0 ? `${name}
${key}` : `${name}
${key}
${looks.t("otherArtwork")} \xB7 ${substitute}`;
    const shade = "linear-gradient(90deg,#000d,transparent)";
    const enter = (event) => {
      if (url === void 0 || host.exportOpen) return;
      const box = event.currentTarget.getBoundingClientRect();
      host.setHoverCard({ url, ...hoverPosition(box, window.innerWidth, window.innerHeight) });
    };
    return /* @__PURE__ */ u3("div", { class: "strip", title: tooltip, onMouseEnter: enter, onMouseLeave: () => host.setHoverCard(void 0), children: [
      looks.goddessFace(cardGoddess(key)),
      /* @__PURE__ */ u3("div", { class: "caption", style: { backgroundImage: url === void 0 ? shade : `${shade},url(${url})` }, children: [
        typeDot(cardType(game2, key, side, looks.tables.cardTypes)),
        /* @__PURE__ */ u3("strong", { children: name }),
        badge !== void 0 && /* @__PURE__ */ u3("span", { class: metric ? "metric" : "cost", children: badge })
      ] })
    ] }, `${key}${position}`);
  }

  // web/views/DeckView.tsx
  var sectionKeys = ["normal", "special", "unknown"];
  function shownGoddesses(chosen, candidates, bothSides) {
    if (!bothSides) return chosen;
    const chosenItems = chosen.split(",");
    const unchosen = candidates.split(",").filter((item) => item !== "" && !chosenItems.includes(item));
    return [chosen, ...unchosen].filter((item) => item !== "").join(",");
  }
  function deckLists(game2, side) {
    if (side === 0) return [game2.Normal, game2.Special];
    return game2.Unclassified.length > 0 ? [game2.OtherNormal, game2.OtherSpecial, game2.Unclassified] : [game2.OtherNormal, game2.OtherSpecial];
  }
  function typeGroups(types) {
    const groups = /* @__PURE__ */ new Map();
    for (const type of types) {
      const id = type === null ? "none" : type.join(",");
      const group = groups.get(id);
      if (group) group.count++;
      else groups.set(id, { type, count: 1 });
    }
    return [...groups.values()];
  }
  function deckView(host, game2, side, inExport = false, bothSides = false) {
    const { t: t3, goddessNames, tables: tables2 } = host.looks;
    const chosen = side === 1 ? game2.Opponent : game2.Mine;
    const candidates = side === 1 ? game2.OpponentCandidates : game2.MyCandidates;
    const status = game2.Status[side];
    const typeOf = (key) => cardType(game2, key, side, tables2.cardTypes);
    const costs = game2.Metadata[side]?.costs ?? {};
    return /* @__PURE__ */ u3("div", { children: [
      bothSides && /* @__PURE__ */ u3("b", { children: t3(side === 1 ? "other" : "mine") }),
      /* @__PURE__ */ u3("div", { class: "deckhead", children: [
        goddessNames(shownGoddesses(chosen, candidates, bothSides), chosen),
        !inExport && /* @__PURE__ */ u3("button", { class: "link", onClick: () => host.setExportRequest({ game: game2, side }), children: [
          "\u{1F4E4} ",
          t3("export")
        ] })
      ] }),
      status !== "complete" && /* @__PURE__ */ u3("small", { children: t3(status) }),
      deckLists(game2, side).map((list, index) => /* @__PURE__ */ u3("section", { children: [
        /* @__PURE__ */ u3("div", { class: "section", children: [
          t3(sectionKeys[index]),
          /* @__PURE__ */ u3("small", { children: typeGroups(list.map(typeOf)).map(({ type, count }) => /* @__PURE__ */ u3("span", { children: [
            typeDot(type),
            " ",
            count,
            " "
          ] }, type === null ? "none" : type.join(","))) })
        ] }),
        list.map(
          (key, position) => index === 1 ? cardStrip(host, game2, key, position, side, Object.hasOwn(costs, key) ? costs[key] : "?") : cardStrip(host, game2, key, position, side)
        )
      ] }, index))
    ] }, side);
  }

  // web/views/dialogs.tsx
  function saveSettings(host, patch) {
    return host.report(host.api.settings(patch));
  }
  function consentDialog(host) {
    const { t: t3 } = host;
    return /* @__PURE__ */ u3("div", { class: "modal", children: /* @__PURE__ */ u3("div", { class: "dialog", children: [
      /* @__PURE__ */ u3("h3", { children: t3("replaySharingQuestion") }),
      /* @__PURE__ */ u3("p", { children: t3("replaySharingPurpose") }),
      /* @__PURE__ */ u3("p", { children: t3("replaySharingOptional") }),
      /* @__PURE__ */ u3("button", { onClick: () => host.report(host.api.link("privacy")), children: t3("replaySharingPrivacy") }),
      /* @__PURE__ */ u3("div", { class: "actions", children: [
        /* @__PURE__ */ u3("button", { onClick: () => saveSettings(host, { ShareReplays: false }), children: t3("replaySharingSkip") }),
        /* @__PURE__ */ u3("button", { onClick: () => saveSettings(host, { ShareReplays: true }), children: t3("replaySharingAccept") })
      ] })
    ] }) });
  }
  var languageChoices = ["system", "ko", "ja", "en"];
  var languageNames = { ko: "\uD55C\uAD6D\uC5B4", ja: "\u65E5\u672C\u8A9E", en: "English" };
  var zoomChoices = [75, 90, 100, 110, 125, 150, 175, 200];
  function optionsDialog(host, settings) {
    const { t: t3 } = host;
    const selected = (event) => event.currentTarget.value;
    return /* @__PURE__ */ u3("div", { class: "modal", children: /* @__PURE__ */ u3("div", { class: "dialog", children: [
      /* @__PURE__ */ u3("h3", { children: t3("options") }),
      /* @__PURE__ */ u3("label", { children: [
        t3("language"),
        /* @__PURE__ */ u3("select", { value: settings.Language, onChange: (event) => saveSettings(host, { Language: selected(event) }), children: languageChoices.map((value) => /* @__PURE__ */ u3("option", { value, children: value === "system" ? t3("systemLanguage") : languageNames[value] }, value)) })
      ] }),
      /* @__PURE__ */ u3("label", { children: [
        t3("zoom"),
        /* @__PURE__ */ u3("select", { value: String(settings.Zoom), onChange: (event) => saveSettings(host, { Zoom: Number(selected(event)) }), children: zoomChoices.map((value) => /* @__PURE__ */ u3("option", { value: String(value), children: `${value}%` }, value)) })
      ] }),
      /* @__PURE__ */ u3("p", { children: [
        t3("images"),
        " ",
        /* @__PURE__ */ u3("button", { onClick: () => host.report(host.api.images()), children: t3("choose") }),
        /* @__PURE__ */ u3("button", { onClick: () => saveSettings(host, { Images: "" }), children: t3("useAutoImages") })
      ] }),
      /* @__PURE__ */ u3("button", { onClick: () => host.report(host.api.link("privacy")), children: t3("replaySharingPrivacy") }),
      /* @__PURE__ */ u3("label", { children: [
        /* @__PURE__ */ u3(
          "input",
          {
            type: "checkbox",
            checked: settings.ShareReplays === true,
            onChange: (event) => saveSettings(host, { ShareReplays: event.currentTarget.checked })
          }
        ),
        t3("replaySharingEnable")
      ] }),
      /* @__PURE__ */ u3("button", { onClick: () => host.report(host.api.link("commons")), children: host.creditLine }),
      /* @__PURE__ */ u3("p", { children: /* @__PURE__ */ u3("button", { onClick: host.close, children: t3("close") }) })
    ] }) });
  }

  // web/views/env.ts
  var ViewEnvContext = X(void 0);
  function useViewEnv() {
    const env2 = x2(ViewEnvContext);
    if (!env2) throw new Error("The views were mounted without their environment");
    return env2;
  }

  // web/views/FilterColumn.tsx
  var goddessNumbers = Array.from({ length: 26 }, (_2, index) => index + 1);
  function filterColumn(host, combos, activeCombo) {
    const { looks, picks } = host;
    const pickClass = (goddess) => picks.includes(goddess) ? "picked" : picks.length > 0 ? "dim" : void 0;
    return /* @__PURE__ */ u3("article", { children: [
      /* @__PURE__ */ u3("div", { class: "filters", children: [
        /* @__PURE__ */ u3("button", { class: picks.length === 0 ? "picked" : void 0, onClick: () => host.setPicks([]), children: "ALL" }),
        goddessNumbers.map((goddess) => /* @__PURE__ */ u3(
          "button",
          {
            class: pickClass(goddess),
            title: looks.goddessName(goddess),
            "aria-label": looks.goddessName(goddess),
            onClick: () => host.setPicks(togglePick(picks, goddess)),
            children: looks.goddessFace(goddess)
          },
          goddess
        ))
      ] }),
      [...combos].map(([combo, games2]) => {
        const { wins, losses } = winLoss(games2);
        return /* @__PURE__ */ u3(
          "button",
          {
            class: combo === activeCombo ? "row line selected" : "row line",
            onClick: () => host.selectCombo(combo, games2[0].Hash),
            children: [
              looks.goddessNames(combo),
              /* @__PURE__ */ u3("b", { class: "right", children: `${wins}-${losses}` }),
              /* @__PURE__ */ u3("i", { class: "ring", style: { background: ringBackground(wins, losses) } })
            ]
          },
          combo
        );
      }),
      combos.size === 0 && looks.t("noGames")
    ] });
  }

  // web/views/stats.ts
  var statTabs = ["lifeStat", "auraStat", "usesStat", "coversStat"];
  var statColumns = [3, 2, 4, 5];
  function sideRows(game2, side, column) {
    return game2.Cards.filter((row) => row[0] === side && Number(row[column]) > 0).sort(
      (a3, b2) => Number(b2[column]) - Number(a3[column])
    );
  }
  var dayMs = 864e5;
  function localDateAsUtc(moment) {
    return Date.UTC(moment.getFullYear(), moment.getMonth(), moment.getDate());
  }
  function daysSince(time, now = Date.now()) {
    const days = (localDateAsUtc(new Date(now)) - localDateAsUtc(new Date(time * 1e3))) / dayMs;
    return Math.max(0, days);
  }
  var resultKeys = { Win: "win", Loss: "loss", Draw: "draw", Interrupted: "interrupt" };
  function resultKey(game2) {
    return resultKeys[game2.Result] ?? game2.Result;
  }

  // web/views/HistoryPanel.tsx
  var unknownMark = "?";
  function matchSummary(looks, game2) {
    const { t: t3 } = looks;
    const first = game2.WentFirst === null ? unknownMark : t3(game2.WentFirst ? "wentFirst" : "wentSecond");
    const cycleTurn = t3("cycleTurn", game2.Cycle ?? unknownMark, game2.FinalTurn ?? unknownMark);
    return [first, cycleTurn, t3(resultKey(game2))].join(" \xB7 ");
  }
  function historyPanel(host, comboGames, activeGame) {
    const { t: t3, goddessNames } = host.looks;
    const now = host.now();
    return /* @__PURE__ */ u3("article", { class: "history", children: [
      /* @__PURE__ */ u3("h3", { children: t3("myGames") }),
      comboGames.map((game2) => {
        const days = daysSince(game2.Time, now);
        const select = () => host.setSelectedHash(game2.Hash);
        return /* @__PURE__ */ u3(
          "div",
          {
            tabIndex: 0,
            role: "button",
            class: game2 === activeGame ? "row selected" : "row",
            onClick: select,
            onKeyDown: (event) => {
              if (event.key === "Enter" && event.target === event.currentTarget) select();
            },
            children: [
              /* @__PURE__ */ u3("div", { class: "line", children: [
                /* @__PURE__ */ u3("span", { children: "vs." }),
                goddessNames(game2.OpponentCandidates, game2.Opponent),
                /* @__PURE__ */ u3("small", { class: "right", children: t3(days === 1 ? "oneDayAgo" : "daysAgo", days) })
              ] }),
              /* @__PURE__ */ u3("span", { class: "sub", children: matchSummary(host.looks, game2) }),
              " ",
              /* @__PURE__ */ u3(
                "button",
                {
                  class: "link",
                  onClick: (event) => {
                    event.stopPropagation();
                    host.setExportRequest({ game: game2 });
                  },
                  children: t3("export")
                }
              )
            ]
          },
          game2.Hash
        );
      })
    ] });
  }

  // web/views/looks.tsx
  function createLooks(snapshot2, art, tables2) {
    const language = interfaceLanguage(snapshot2.settings.Language, snapshot2.locale);
    const artKeys = new Set(snapshot2.keys);
    const roster = tables2.goddessRoster[language];
    const artUrl = (key) => artKeys.has(key) ? art(key) : void 0;
    const goddessName = (goddess) => {
      const index = goddess % 100;
      const entry = Number.isInteger(index) && index >= 0 ? roster[index] : void 0;
      const name = entry ?? String(goddess);
      return goddess >= 100 ? `${name} A${Math.floor(goddess / 100)}` : name;
    };
    const goddessFace = (goddess) => {
      if (!Number.isFinite(goddess)) return /* @__PURE__ */ u3("span", { class: "face" });
      const id = String(goddess % 100).padStart(2, "0");
      let url = goddess >= 100 ? artUrl(`portrait_${id}_a${Math.floor(goddess / 100)}`) : void 0;
      url ??= artUrl(`portrait_${id}${goddess % 100 === 26 ? "_o1" : ""}`);
      if (url !== void 0) return /* @__PURE__ */ u3("img", { class: "face", src: url, alt: "" });
      const initial = Array.from(goddessName(goddess))[0] ?? "";
      return /* @__PURE__ */ u3("span", { class: "face", children: initial });
    };
    const goddessNames = (list, chosen = list) => {
      const chosenItems = new Set(chosen.split(","));
      const items = list === "" ? [] : list.split(",");
      return /* @__PURE__ */ u3("span", { class: "names", children: items.map((item) => /* @__PURE__ */ u3("span", { class: chosenItems.has(item) ? void 0 : "dim", children: [
        goddessFace(Number(item)),
        " ",
        goddessName(Number(item))
      ] }, item)) });
    };
    return {
      language,
      column: cardNameColumn(language),
      t: translatorFor(language),
      tables: tables2,
      editions: snapshot2.editions,
      artUrl,
      goddessName,
      goddessFace,
      goddessNames
    };
  }

  // web/views/NavBar.tsx
  function navBar(api2, snapshot2, t3, report) {
    return /* @__PURE__ */ u3("nav", { children: [
      /* @__PURE__ */ u3("button", { onClick: () => report(api2.files()), children: `\u21A7 ${t3("import")}` }),
      /* @__PURE__ */ u3("button", { onClick: () => report(api2.folder()), children: `\u25B1 ${t3("folder")}` }),
      /* @__PURE__ */ u3("button", { onClick: () => report(api2.refresh()), children: `\u21BB ${t3("refresh")}` }),
      /* @__PURE__ */ u3("small", { class: "nav-status", children: [
        snapshot2.replayLoading && /* @__PURE__ */ u3("span", { class: "replay-spinner", role: "status", "aria-label": t3("loadingReplays") }),
        t3(snapshot2.artStatus, snapshot2.downloadMB)
      ] })
    ] });
  }

  // web/views/StatsPanel.tsx
  function statsPanel(host, activeGame) {
    const { t: t3 } = host.looks;
    const column = statColumns[host.statTab];
    return /* @__PURE__ */ u3("article", { class: "stats", children: [
      /* @__PURE__ */ u3("h3", { children: t3("gameStatistics") }),
      /* @__PURE__ */ u3("div", { class: "tabs", children: statTabs.map((key, tab) => /* @__PURE__ */ u3("button", { class: tab === host.statTab ? "selected" : void 0, onClick: () => host.setStatTab(tab), children: t3(key) }, key)) }),
      activeGame && /* @__PURE__ */ u3("div", { class: "two", children: [0, 1].map((side) => {
        const rows = sideRows(activeGame, side, column);
        return /* @__PURE__ */ u3("section", { children: [
          /* @__PURE__ */ u3("b", { children: t3(side === 0 ? "myCard" : "opponentCard") }),
          rows.map(
            (row, position) => cardStrip(host, activeGame, row[1], position, side, Number(row[column]), true)
          ),
          rows.length === 0 && /* @__PURE__ */ u3("p", { children: t3("noStatRecord") })
        ] }, side);
      }) })
    ] });
  }

  // web/host/shellApi.ts
  var dragRegionAttribute = "data-drag-region";

  // web/views/TitleBar.tsx
  function TitleBar({ options, website, label }) {
    const env2 = useViewEnv();
    const { shellWindow } = env2;
    const ignore = () => {
    };
    const run = (operation) => () => void operation().catch(ignore);
    const startDrag = (event) => {
      if (event.button === 0 && event.target === event.currentTarget) run(() => shellWindow.startDragging())();
    };
    return /* @__PURE__ */ u3("header", { class: "titlebar", children: [
      /* @__PURE__ */ u3(
        "strong",
        {
          class: env2.ownWindowControls ? "title-drag" : "title-drag mac-title",
          ...{ [dragRegionAttribute]: "" },
          onMouseDown: startDrag,
          children: [
            /* @__PURE__ */ u3("img", { class: "title-icon", src: "petalune-transparent.svg", alt: "" }),
            label("title")
          ]
        }
      ),
      /* @__PURE__ */ u3(
        "a",
        {
          class: "website-link",
          href: env2.websiteUrl,
          onClick: (event) => {
            event.preventDefault();
            website();
          },
          children: new URL(env2.websiteUrl).hostname
        }
      ),
      options && /* @__PURE__ */ u3("button", { onClick: options, children: [
        "\u2699 ",
        label("options")
      ] }),
      env2.ownWindowControls && /* @__PURE__ */ u3("div", { class: "window-controls", children: [
        /* @__PURE__ */ u3("button", { "aria-label": label("minimizeWindow"), title: label("minimizeWindow"), onClick: run(() => shellWindow.minimize()), children: "\u2500" }),
        /* @__PURE__ */ u3("button", { "aria-label": label("toggleWindow"), title: label("toggleWindow"), onClick: run(() => shellWindow.toggleMaximize()), children: "\u25A1" }),
        /* @__PURE__ */ u3(
          "button",
          {
            class: "window-close",
            "aria-label": label("close"),
            title: label("close"),
            onClick: run(() => shellWindow.close()),
            children: "\xD7"
          }
        )
      ] })
    ] });
  }

  // web/views/App.tsx
  function failureText(failure) {
    const message = failure?.message;
    return message !== void 0 && message !== null ? String(message) : String(failure);
  }
  function App() {
    const env2 = useViewEnv();
    const { api: api2 } = env2;
    const [snapshot2, setSnapshot] = d2(void 0);
    const [picks, setPicks] = d2([]);
    const [selectedCombo, setSelectedCombo] = d2("");
    const [selectedHash, setSelectedHash] = d2("");
    const [statTab, setStatTab] = d2(0);
    const [optionsOpen, setOptionsOpen] = d2(false);
    const [errorText, setErrorText] = d2("");
    const [hoverCard, setHoverCard] = d2(void 0);
    const [exportRequest, setExportRequest] = d2(void 0);
    const report = (promise) => promise.catch((failure) => {
      setErrorText(failureText(failure));
    });
    const openWebsite = () => report(api2.link("website"));
    h2(() => {
      const read = () => void report(api2.state().then(setSnapshot));
      const unsubscribe = api2.changed(read);
      read();
      return unsubscribe;
    }, [api2]);
    if (snapshot2 === void 0) {
      return /* @__PURE__ */ u3(S, { children: [
        /* @__PURE__ */ u3(TitleBar, { website: openWebsite, label: englishLabel }),
        /* @__PURE__ */ u3("p", { children: errorText || "\u2026" })
      ] });
    }
    const looks = createLooks(snapshot2, (key) => api2.art(key), env2.tables);
    const { t: t3 } = looks;
    const combos = groupCombos(snapshot2.games, picks);
    const { activeCombo, comboGames, activeGame } = activeChoice(combos, selectedCombo, selectedHash);
    const exportOpen = exportRequest !== void 0;
    const deckHost = { looks, exportOpen, setHoverCard, setExportRequest };
    const dialogHost = { api: api2, t: t3, report };
    return /* @__PURE__ */ u3("div", { class: "app-window", children: [
      /* @__PURE__ */ u3(TitleBar, { options: () => setOptionsOpen(true), website: openWebsite, label: t3 }),
      navBar(api2, snapshot2, t3, report),
      errorText !== "" && /* @__PURE__ */ u3("button", { class: "error", onClick: () => setErrorText(""), children: `${errorText} \xD7` }),
      /* @__PURE__ */ u3("div", { class: "columns", children: [
        filterColumn(
          {
            looks,
            picks,
            setPicks,
            selectCombo: (combo, newestHash) => {
              setSelectedCombo(combo);
              setSelectedHash(newestHash);
            }
          },
          combos,
          activeCombo
        ),
        /* @__PURE__ */ u3("div", { class: "middle", children: [
          statsPanel({ ...deckHost, statTab, setStatTab }, activeGame),
          historyPanel({ looks, setSelectedHash, setExportRequest, now: env2.now }, comboGames, activeGame)
        ] }),
        /* @__PURE__ */ u3("article", { children: activeGame ? [deckView(deckHost, activeGame, 0), deckView(deckHost, activeGame, 1)] : t3("noGames") })
      ] }),
      hoverCard && !exportOpen && /* @__PURE__ */ u3("img", { class: "hovercard", src: hoverCard.url, alt: "", style: { left: `${hoverCard.left}px`, top: `${hoverCard.top}px` } }),
      (snapshot2.settings.ShareReplays === null || snapshot2.settings.ShareReplays === void 0) && consentDialog(dialogHost),
      optionsOpen && optionsDialog({ ...dialogHost, creditLine: env2.creditLine, close: () => setOptionsOpen(false) }, snapshot2.settings)
    ] });
  }

  // data/card-names.json
  var card_names_default = {
    na_00_basic_a_n_1: ["\uD0F8\uCB7C\uAFF0", "\u30BD\u30B9\u30B7\u30B7\u30DE", "Drift Glimmer"],
    na_00_basic_a_n_2: ["\uB06F\uAFF0\uB648\uBCD8", "\u30A4\u30C4\u30D2\u30E0\u30ED\u30B7", "Oath Sable"],
    na_00_basic_a_n_3: ["\uCFA8\uB6F0", "\u30CA\u30E1\u30E0", "Dusk Cinder"],
    na_00_basic_a_n_4: ["\uC7AC\uAEF4", "\u305D\u3048\u308D", "Ribbon Lance"],
    na_00_basic_a_n_5: ["\uAD2D\uCA30\uCB80\uB1B0", "\u30E6\u30CB\u30E8", "Frost Petal"],
    na_00_basic_a_n_6: ["\uCDFD\uC6CC", "\u30AF\u30E4\u30C4", "Oath Ward"],
    na_00_basic_a_n_7: ["\uB2C8\uBBC0\uAED8", "\u304B\u3053\u305B\u3061", "Spire Shard"],
    na_00_basic_a_n_8: ["\uC2A8\uD2B8", "\u30E4\u30CC\u30AB\u30CF", "Mirror Dusk"],
    na_00_basic_a_n_9: ["\uC42C\uC57C\uCC28", "\u30E6\u30A4\u30CC\u30D5\u30C1", "Rift Sable"],
    na_00_basic_b_n_1: ["\uB258\uBAFC\uC758", "\u308C\u3061\u3093", "Petal Vigil"],
    na_00_basic_b_n_2: ["\uB044\uB38C\uBC27\uB1D4", "\u3089\u3082\u305F", "Dawn Dusk"],
    na_00_basic_b_n_3: ["\uAF80\uB4A4\uB97B\uD168", "\u3046\u304B\u304B\u3081\u304D\u3075", "Drift Lantern"],
    na_00_basic_b_n_4: ["\uCC44\uD3D0\uB958\uAEF4", "\u30AD\u30A6\u30E4\u30E1", "Harbor Drift"],
    na_00_basic_b_n_5: ["\uD750\uB3E6\uB647", "\u308B\u308A\u3072\u3051", "Thorn Quill"],
    na_00_basic_b_st: ["\uBDF7\uD050", "\u30EC\u30B9\u30E0", "Ward Veil"],
    na_01_aurelle_a1_n_1: ["\uB140\uAD22\uB00C\uB335", "\u307B\u307B\u3057\u3061\u304B\u3046", "Gale Lance"],
    na_01_aurelle_a1_n_2: ["\uD6C4\uB354", "\u3089\u304A\u3044\u306A\u308A", "Crown Oath"],
    na_01_aurelle_a1_n_3: ["\uB2AC\uB67E\uAFB8", "\u3082\u3088\u3057\u3061\u3055", "Glimmer Storm"],
    na_01_aurelle_a1_s_1: ["\uB784\uC1E7\uAF9C", "\u30D2\u30CB\u30B7\u30E6\u30AA\u30AA", "Crown Sable"],
    na_01_aurelle_a1_s_1_r: ["\uB784\uC1E7\uAF9C", "\u30D2\u30CB\u30B7\u30E6\u30AA\u30AA", "Crown Sable"],
    na_01_aurelle_a1_s_2: ["\uB258\uCDCC\uB29A", "\u30C1\u30B9\u30E2\u30EF\u30B7\u30E6", "Bloom Lance"],
    na_01_aurelle_a2_n_1: ["\uBA70\uB920\uCBB8\uB31C", "\u30F3\u30A8\u30A6\u30B3", "Lance Sable"],
    na_01_aurelle_a2_n_2: ["\uCB47\uD788", "\u306F\u3044\u308B\u3044\u3084\u3078", "Thorn Tide"],
    na_01_aurelle_a2_n_2_s1_2: ["\uCB47\uD788", "\u306F\u3044\u308B\u3044\u3084\u3078", "Thorn Tide"],
    na_01_aurelle_a2_n_3: ["\uD398\uC645\uC051", "\u306B\u304A\u308A", "Frost Lance"],
    na_01_aurelle_a2_n_3_hx: ["\uD398\uC645\uC051", "\u306B\u304A\u308A", "Frost Lance"],
    na_01_aurelle_a2_s_1: ["\uC330\uB7B4", "\u30CF\u30A6\u30CC\u30D8\u30A8\u30AA", "Bloom Glimmer"],
    na_01_aurelle_a2_s_1_s3: ["\uC330\uB7B4", "\u30CF\u30A6\u30CC\u30D8\u30A8\u30AA", "Bloom Glimmer"],
    na_01_aurelle_a2_s_2: ["\uB798\uC448", "\u30DF\u30A6\u30C6", "Oath Ash"],
    na_01_aurelle_o_cp_2: ["\uBA54\uB204", "\u30C1\u30D8\u30E6\u30AA\u30E1", "Oath Thorn"],
    na_01_aurelle_o_mp_3: ["\uC0E4\uBF40\uAEBC\uBAFC", "\u3042\u307E\u3064\u308B\u3075\u306E", "Lance Frost"],
    na_01_aurelle_o_n_1: ["\uC250\uD37C\uD6C4", "\u3044\u3042\u3093", "Ash Dawn"],
    na_01_aurelle_o_n_1_s7_1: ["\uC250\uD37C\uD6C4", "\u3044\u3042\u3093", "Ash Dawn"],
    na_01_aurelle_o_n_2: ["\uD088\uBC3C\uB514", "\u30EF\u30AD\u30A8", "Harbor Veil"],
    na_01_aurelle_o_n_3: ["\uC1FE\uBC30\uAF48\uC330", "\u3093\u3088\u308B", "Spire Dawn"],
    na_01_aurelle_o_n_4: ["\uC2C0\uBFC5\uCC98\uB0D0", "\u30E9\u30F3\u30F3\u30E6", "Mirror Harbor"],
    na_01_aurelle_o_n_4_s3: ["\uC2C0\uBFC5\uCC98\uB0D0", "\u30E9\u30F3\u30F3\u30E6", "Mirror Harbor"],
    na_01_aurelle_o_n_5: ["\uCB64\uC7C8\uBE60", "\u3089\u3061\u3059\u306E\u3048", "Crown Ember"],
    na_01_aurelle_o_n_6: ["\uBAC9\uAF3A\uB6A9", "\u3093\u307E\u3068", "Veil Whisper"],
    na_01_aurelle_o_n_7: ["\uC090\uB4A4\uB728", "\u30CD\u30CE\u30CB\u30BD", "Dusk Bloom"],
    na_01_aurelle_o_s_1: ["\uB8CC\uC704", "\u30CF\u30A8\u30E0\u30B9\u30DE", "Gale Oath"],
    na_01_aurelle_o_s_1_ex3: ["\uCD40\uC667\uD77F\uBCA0", "\u3078\u308C\u3057\u3093", "Storm Ember"],
    na_01_aurelle_o_s_1_s7: ["\uB8CC\uC704", "\u30CF\u30A8\u30E0\u30B9\u30DE", "Gale Oath"],
    na_01_aurelle_o_s_2: ["\uB10F\uBE28\uB124", "\u30CC\u30CA\u30DF\u30AF\u30A4\u30E9", "Storm Ash"],
    na_01_aurelle_o_s_3: ["\uD210\uBD9C", "\u304F\u3081\u3072\u3061", "Glimmer Ribbon"],
    na_01_aurelle_o_tf_1: ["\uD29C\uB472\uBA00", "\u3080\u306F\u305D\u3051\u3088\u308B", "Quill Mirror"],
    na_01_aurelle_o_u_4: ["\uD520\uB2AC", "\u30CF\u30E0\u30DE\u30E4\u30EF\u30BF", ""],
    na_02_brisa_a1_n_1: ["\uBA70\uBF77\uB2A4", "\u30CC\u30EC\u30B3\u30D2", "Veil Spire"],
    na_02_brisa_a1_n_1_s9: ["\uBA70\uBF77\uB2A4", "\u30CC\u30EC\u30B3\u30D2", "Veil Spire"],
    na_02_brisa_a1_n_2: ["\uAD30\uB7B4\uADA4\uCFA3", "\u30EB\u30DB\u30DB\u30BD", "Tide Echo"],
    na_02_brisa_a1_n_3: ["\uCCAA\uCF8C", "\u304B\u305D\u306E\u308F\u3057\u307F", "Ribbon Storm"],
    na_02_brisa_a1_s_1: ["\uB557\uACA9\uC250", "\u30B5\u30BF\u30CA\u30DF", "Dawn Frost"],
    na_02_brisa_a1_s_1_r: ["\uB557\uACA9\uC250", "\u30B5\u30BF\u30CA\u30DF", "Dawn Frost"],
    na_02_brisa_a1_s_2: ["\uB45E\uC3AD\uCD78\uC686", "\u30E9\u30DB\u30E6\u30DF\u30AF\u30AD", "Vigil Dawn"],
    na_02_brisa_a1_s_2_hx: ["\uB45E\uC3AD\uCD78\uC686", "\u30E9\u30DB\u30E6\u30DF\u30AF\u30AD", "Vigil Dawn"],
    na_02_brisa_a2_n_1: ["\uC384\uD2C3\uC34C\uD53C", "\u3051\u305F\u308F\u308B\u3059", "Oath Bloom"],
    na_02_brisa_a2_n_1_s9_3: ["\uC384\uD2C3\uC34C\uD53C", "\u3051\u305F\u308F\u308B\u3059", "Oath Bloom"],
    na_02_brisa_a2_n_2: ["\uB098\uD06C\uB610\uB6DB", "\u30C6\u30F3\u30A2\u30E8\u30B1", "Spire Ash"],
    na_02_brisa_a2_n_3: ["\uB488\uB4C0\uC528", "\u30AA\u30E2\u30B7\u30B9\u30DB\u30AD", "Sable Dusk"],
    na_02_brisa_a2_s_1: ["\uAF48\uB2FC\uD663\uC1F0", "\u30EB\u30CB\u30E4", "Ash Cinder"],
    na_02_brisa_a2_s_2: ["\uC3DE\uD15E\uBD10\uC4D4", "\u3082\u3059\u3093\u308D\u3068\u3053", "Shard Vigil"],
    na_02_brisa_a2_s_2_s1: ["\uC3DE\uD15E\uBD10\uC4D4", "\u3082\u3059\u3093\u308D\u3068\u3053", "Shard Vigil"],
    na_02_brisa_o_cp_1: ["\uB178\uCE74\uBD64", "\u30AD\u30E8\u30AF\u30AA\u30BD\u30ED", "Cinder Drift"],
    na_02_brisa_o_mp_2: ["\uC471\uC231", "\u3080\u3068\u3080", "Storm Hollow"],
    na_02_brisa_o_n_1: ["\uCCD0\uC9F0\uADA4\uB31C", "\u305F\u308B\u3075", "Ward Lantern"],
    na_02_brisa_o_n_2: ["\uD5BB\uC790\uC020\uB459", "\u308B\u307F\u3078\u308D\u304A", "Glimmer Cinder"],
    na_02_brisa_o_n_3: ["\uC7C8\uBC14\uBCF4", "\u3068\u3046\u3057", "Whisper Thorn"],
    na_02_brisa_o_n_3_s5_3: ["\uC7C8\uBC14\uBCF4", "\u3068\u3046\u3057", "Whisper Thorn"],
    na_02_brisa_o_n_4: ["\uB664\uB38C\uCF54\uB5BD", "\u30DF\u30F3\u30C4\u30BD\u30BB\u30B3", "Tide Dawn"],
    na_02_brisa_o_n_4_ex1: ["\uC1A8\uD79E\uBAA8", "\u308C\u3059\u305B\u308A", "Vigil Vigil"],
    na_02_brisa_o_n_4_s10: ["\uB664\uB38C\uCF54\uB5BD", "\u30DF\u30F3\u30C4\u30BD\u30BB\u30B3", "Tide Dawn"],
    na_02_brisa_o_n_5: ["\uD494\uC11C\uBED0\uCE58", "\u30D2\u30D8\u30EF\u30F3\u30A6\u30CB", "Vigil Harbor"],
    na_02_brisa_o_n_6: ["\uBD9C\uB7FB", "\u30C1\u30ED\u30EA", "Crown Drift"],
    na_02_brisa_o_n_6_s2_1: ["\uBD9C\uB7FB", "\u30C1\u30ED\u30EA", "Crown Drift"],
    na_02_brisa_o_n_7: ["\uC4D4\uD0F8\uB8B0\uB760", "\u3064\u3051\u3051\u306B\u307B", "Tide Dusk"],
    na_02_brisa_o_s_1: ["\uCE20\uC96C\uC464", "\u3075\u306C\u3082\u3064", "Ward Rift"],
    na_02_brisa_o_s_1_ex5: ["\uB044\uAEAA\uD4CC\uACC4", "\u3088\u306F\u306D", "Oath Petal"],
    na_02_brisa_o_s_1_s7: ["\uCE20\uC96C\uC464", "\u3075\u306C\u3082\u3064", "Ward Rift"],
    na_02_brisa_o_s_2: ["\uCF96\uC5E6\uAED8", "\u306E\u3075\u306A\u308B", "Whisper Sable"],
    na_02_brisa_o_s_2_ex3: ["\uC448\uBF06\uC3D8\uCE3C", "\u30AF\u30CE\u30ED", "Lantern Echo"],
    na_02_brisa_o_s_2_s4: ["\uCF96\uC5E6\uAED8", "\u306E\u3075\u306A\u308B", "Whisper Sable"],
    na_02_brisa_o_s_3: ["\uAE84\uC6E8\uBF78\uB561", "\u308D\u3068\u307B\u3064", "Crown Rift"],
    na_02_brisa_o_u_3: ["\uB4A4\uC57C", "\u30E6\u30E0\u30AD\u30CD\u30CB", ""],
    na_03_calyra_a1_n_1: ["\uB990\uB64F\uBB6F\uAD71", "\u3072\u304F\u304A\u307F\u3042\u305F", "Mirror Sable"],
    na_03_calyra_a1_n_1_s9_3: ["\uB990\uB64F\uBB6F\uAD71", "\u3072\u304F\u304A\u307F\u3042\u305F", "Mirror Sable"],
    na_03_calyra_a1_n_2: ["\uCB64\uB514\uAC54", "\u308C\u304B\u3075\u3081\u306E\u308C", "Frost Veil"],
    na_03_calyra_a1_n_3: ["\uAD6C\uCCFA", "\u305F\u3068\u304B\u306E\u308A\u3046", "Echo Harbor"],
    na_03_calyra_a1_s_1: ["\uD248\uBBA2\uC0E4", "\u30E8\u30CA\u30C8\u30CD\u30E0", "Tide Ash"],
    na_03_calyra_a1_s_2: ["\uD344\uB0EC\uCA96", "\u30BD\u30B5\u30BD\u30DE\u30E6", "Harbor Thorn"],
    na_03_calyra_a1_s_2_s6_2: ["\uD344\uB0EC\uCA96", "\u30BD\u30B5\u30BD\u30DE\u30E6", "Harbor Thorn"],
    na_03_calyra_o_f_3: ["\uBFE8\uD6FC\uB220\uC0C8", "\u30F3\u30C4\u30A6", "Petal Gale"],
    na_03_calyra_o_mp_1: ["\uBFE8\uC2DC", "\u3066\u306A\u3064", "Whisper Tide"],
    na_03_calyra_o_n_1: ["\uBC14\uCE74\uCE3C\uC854", "\u30DF\u30DF\u30E4\u30DB\u30D8\u30F3", "Tide Rift"],
    na_03_calyra_o_n_1_s6: ["\uBC14\uCE74\uCE3C\uC854", "\u30DF\u30DF\u30E4\u30DB\u30D8\u30F3", "Tide Rift"],
    na_03_calyra_o_n_2: ["\uCB50\uB5A0\uD1E2", "\u3089\u308D\u304B\u308B\u3080\u3082", "Dusk Ward"],
    na_03_calyra_o_n_3: ["\uCEB5\uB610\uC18C\uC42C", "\u3075\u307B\u308D", "Rift Cinder"],
    na_03_calyra_o_n_3_ex5: ["\uD29C\uD30C", "\u307F\u3051\u306F\u3093", "Drift Veil"],
    na_03_calyra_o_n_3_s2: ["\uCEB5\uB610\uC18C\uC42C", "\u3075\u307B\u308D", "Rift Cinder"],
    na_03_calyra_o_n_4: ["\uC758\uB2AB\uAE30\uB12B", "\u30E1\u30B7\u30B9\u30DB\u30EB\u30CA", "Gale Ash"],
    na_03_calyra_o_n_5: ["\uD734\uD6C4\uBA8C\uC2C0", "\u30CC\u30CF\u30A8", "Petal Tide"],
    na_03_calyra_o_n_5_ex4: ["\uD580\uD654", "\u30B1\u30AA\u30AB\u30C4", "Tide Harbor"],
    na_03_calyra_o_n_6: ["\uB290\uC956\uC0C8\uC608", "\u30EA\u30BD\u30E6", "Echo Mirror"],
    na_03_calyra_o_n_7: ["\uAF9C\uD5FA", "\u305F\u3080\u306A", "Crown Quill"],
    na_03_calyra_o_n_7_s1: ["\uAF9C\uD5FA", "\u305F\u3080\u306A", "Crown Quill"],
    na_03_calyra_o_s_1: ["\uCDCC\uD494", "\u306E\u3055\u3064\u304A", "Mirror Hollow"],
    na_03_calyra_o_s_2: ["\uCE20\uACE0", "\u30ED\u30AA\u30A8\u30AB\u30CB\u30BD", "Petal Ash"],
    na_03_calyra_o_s_3: ["\uB530\uBE0C\uD364\uB0A7", "\u30CB\u30DB\u30DB\u30C4\u30CB\u30B3", "Spire Lantern"],
    na_03_calyra_o_s_3_s7: ["\uB530\uBE0C\uD364\uB0A7", "\u30CB\u30DB\u30DB\u30C4\u30CB\u30B3", "Spire Lantern"],
    na_03_calyra_o_t_a: ["\uCF4D\uC83D\uB488", "\u30AF\u30CA\u30B7\u30C6\u30EC\u30C8", "Shard Oath"],
    na_03_calyra_o_t_b: ["\uBBA4\uCF1C", "\u3046\u3084\u308D\u305F\u306A", "Rift Dawn"],
    na_03_calyra_o_u_2: ["\uC154\uCA30\uB194\uCE7D", "\u3053\u308B\u308B\u307E\u3082", ""],
    na_04_dovena_a1_n_1: ["\uB568\uB664\uD558", "\u3082\u3064\u3046", "Thorn Echo"],
    na_04_dovena_a1_n_2: ["\uB488\uD750\uAC00", "\u30AD\u30A2\u30A6", "Shard Spire"],
    na_04_dovena_a1_n_3: ["\uD1A0\uB1D2\uAC8C\uBC84", "\u307E\u306A\u305B\u3042", "Quill Dusk"],
    na_04_dovena_a1_n_3_s4_2: ["\uD1A0\uB1D2\uAC8C\uBC84", "\u307E\u306A\u305B\u3042", "Quill Dusk"],
    na_04_dovena_a1_s_1: ["\uC6A1\uD734\uC368\uBA9F", "\u30AB\u30C8\u30CF\u30F3", "Drift Mirror"],
    na_04_dovena_a1_s_1_s8: ["\uC6A1\uD734\uC368\uBA9F", "\u30AB\u30C8\u30CF\u30F3", "Drift Mirror"],
    na_04_dovena_a1_s_2: ["\uCC3C\uD53C\uBFCC", "\u3057\u308D\u306B\u3081\u3082", "Dawn Spire"],
    na_04_dovena_a1_s_2_s10_1: ["\uCC3C\uD53C\uBFCC", "\u3057\u308D\u306B\u3081\u3082", "Dawn Spire"],
    na_04_dovena_a2_n_1: ["\uBF94\uB69C\uCABC", "\u3088\u308C\u304D", "Dusk Ribbon"],
    na_04_dovena_a2_n_2: ["\uCF8C\uCC8B", "\u30CC\u30D2\u30E1\u30F3", "Ash Lantern"],
    na_04_dovena_a2_n_2_s9_1: ["\uCF8C\uCC8B", "\u30CC\u30D2\u30E1\u30F3", "Ash Lantern"],
    na_04_dovena_a2_n_3: ["\uD5AC\uACC4", "\u308B\u3042\u3081\u305F", "Petal Ward"],
    na_04_dovena_a2_s_1: ["\uC9B9\uC6CC", "\u305D\u3068\u3089\u307B\u307F", "Harbor Ash"],
    na_04_dovena_a2_s_2: ["\uD734\uB1E8", "\u3072\u308F\u304D\u306C", "Bloom Cinder"],
    na_04_dovena_o_f_2: ["\uD344\uC074\uC720", "\u3066\u3057\u3089", "Drift Thorn"],
    na_04_dovena_o_n_1: ["\uC2A4\uBBA4", "\u3082\u306F\u3080\u3075", "Petal Harbor"],
    na_04_dovena_o_n_2: ["\uB63C\uD6C4\uAE4C", "\u3044\u305D\u306E\u308A", "Harbor Crown"],
    na_04_dovena_o_n_3: ["\uCF38\uBDF0\uAF92", "\u30EA\u30CB\u30AB\u30E9\u30EF", "Frost Ash"],
    na_04_dovena_o_n_4: ["\uB3FB\uAE19\uB3E0\uCC44", "\u3075\u3061\u306F\u306E\u305D", "Cinder Shard"],
    na_04_dovena_o_n_4_s6: ["\uB3FB\uAE19\uB3E0\uCC44", "\u3075\u3061\u306F\u306E\u305D", "Cinder Shard"],
    na_04_dovena_o_n_5: ["\uCB80\uD520\uCADC\uADDC", "\u305D\u3088\u3059", "Frost Lantern"],
    na_04_dovena_o_n_6: ["\uCDCC\uBB91", "\u30A6\u30CA\u30EB", "Ribbon Crown"],
    na_04_dovena_o_n_7: ["\uD355\uB7FE\uC004\uC1A8", "\u30E1\u30E8\u30EA\u30B3\u30AD", "Cinder Frost"],
    na_04_dovena_o_p_3: ["\uAFD4\uD344\uD3D0", "\u3057\u3044\u3048\u3042\u3072\u306B", "Petal Dawn"],
    na_04_dovena_o_s_1: ["\uC6E8\uBB6C\uB1B0", "\u30E4\u30A8\u30D2\u30AF", "Vigil Mirror"],
    na_04_dovena_o_s_1_s2_3: ["\uC6E8\uBB6C\uB1B0", "\u30E4\u30A8\u30D2\u30AF", "Vigil Mirror"],
    na_04_dovena_o_s_2: ["\uCAD8\uB488", "\u30BD\u30CC\u30DF\u30B7", "Frost Rift"],
    na_04_dovena_o_s_3: ["\uCC7C\uBB88\uBD9C", "\u30AB\u30EA\u30ED\u30CE", "Dusk Harbor"],
    na_04_dovena_o_u_1: ["\uC58E\uC4B8", "\u3075\u3066\u3075\u3053\u3044\u304F", ""],
    na_05_elowen_a1_n_1: ["\uAD6C\uBD9C\uC3BE", "\u30CC\u30EB\u30C1\u30A6", "Gale Harbor"],
    na_05_elowen_a1_n_2: ["\uD172\uB1B0", "\u304D\u3081\u306D\u306D", "Cinder Ash"],
    na_05_elowen_a1_n_3: ["\uB7E3\uAD6C", "\u304A\u3081\u307E", "Dawn Harbor"],
    na_05_elowen_a1_n_3_s2_2: ["\uB7E3\uAD6C", "\u304A\u3081\u307E", "Dawn Harbor"],
    na_05_elowen_a1_s_1: ["\uBE7C\uD78A", "\u30ED\u30B7\u30E8\u30BB\u30E8", "Gale Lantern"],
    na_05_elowen_a1_s_2: ["\uBD9C\uCE20\uB0D1\uC1C4", "\u3072\u304D\u3053", "Rift Ribbon"],
    na_05_elowen_a1_s_2_s2: ["\uBD9C\uCE20\uB0D1\uC1C4", "\u3072\u304D\u3053", "Rift Ribbon"],
    na_05_elowen_a2_n_1: ["\uBED4\uC9F8", "\u30D5\u30EA\u30BB\u30C8\u30C4\u30B7", "Veil Oath"],
    na_05_elowen_a2_n_2: ["\uCF38\uD63B", "\u308F\u3086\u3088\u3093", "Bloom Whisper"],
    na_05_elowen_a2_n_2_r: ["\uCF38\uD63B", "\u308F\u3086\u3088\u3093", "Bloom Whisper"],
    na_05_elowen_a2_n_3: ["\uBFC7\uC777\uB418", "\u30CD\u30A6\u30B7\u30BB\u30B5\u30C4", "Thorn Frost"],
    na_05_elowen_a2_s_1: ["\uADA4\uB300\uC368\uB989", "\u30AB\u30E2\u30C8", "Thorn Bloom"],
    na_05_elowen_a2_s_2: ["\uC1C4\uB124\uB62C", "\u30EA\u30B5\u30DB", "Petal Rift"],
    na_05_elowen_o_f_1: ["\uD43C\uD6C4\uBF3E", "\u30E8\u30AA\u30C4\u30CD", "Vigil Spire"],
    na_05_elowen_o_n_1: ["\uAE00\uC528", "\u30E2\u30EF\u30A2", "Mirror Oath"],
    na_05_elowen_o_n_1_ex5: ["\uD1C1\uB9E3\uC3DE\uBC8F", "\u30CC\u30A4\u30E0\u30CF", "Mirror Whisper"],
    na_05_elowen_o_n_1_s6_2: ["\uAE00\uC528", "\u30E2\u30EF\u30A2", "Mirror Oath"],
    na_05_elowen_o_n_2: ["\uBC60\uC8A8\uB5F8", "\u30E4\u30DE\u30D8", "Cinder Hollow"],
    na_05_elowen_o_n_3: ["\uBE98\uB887\uCA68", "\u30AB\u30CF\u30BB\u30B1\u30C6", "Harbor Quill"],
    na_05_elowen_o_n_4: ["\uCBB8\uBFCC", "\u3093\u3048\u308C\u3053\u3044", "Quill Harbor"],
    na_05_elowen_o_n_4_s4: ["\uCBB8\uBFCC", "\u3093\u3048\u308C\u3053\u3044", "Quill Harbor"],
    na_05_elowen_o_n_5: ["\uC0AC\uACFC", "\u30EC\u30B1\u30C1\u30AF\u30DF\u30D8", "Hollow Dawn"],
    na_05_elowen_o_n_5_s6_2: ["\uC0AC\uACFC", "\u30EC\u30B1\u30C1\u30AF\u30DF\u30D8", "Hollow Dawn"],
    na_05_elowen_o_n_6: ["\uCF1C\uCE58\uC26C\uCB64", "\u30DF\u30A8\u30F3\u30E1\u30A8\u30D2", "Ember Drift"],
    na_05_elowen_o_n_7: ["\uB54C\uCD95", "\u30EF\u30BF\u30E1\u30BF\u30B3", "Echo Sable"],
    na_05_elowen_o_p_2: ["\uCFE0\uD236\uB894\uC640", "\u308A\u3072\u3082\u3088", "Tide Storm"],
    na_05_elowen_o_s_1: ["\uAC94\uB397", "\u30EC\u30C6\u30DB", "Lantern Drift"],
    na_05_elowen_o_s_1_s10_3: ["\uAC94\uB397", "\u30EC\u30C6\u30DB", "Lantern Drift"],
    na_05_elowen_o_s_2: ["\uACA8\uBBC0\uD504", "\u306F\u3044\u3072", "Gale Quill"],
    na_05_elowen_o_s_2_s9_1: ["\uACA8\uBBC0\uD504", "\u306F\u3044\u3072", "Gale Quill"],
    na_05_elowen_o_s_3: ["\uAD34\uBA00\uC288\uD4CC", "\u30D5\u30AB\u30B5\u30CD", "Shard Bloom"],
    na_05_elowen_o_s_3_s4_3: ["\uAD34\uBA00\uC288\uD4CC", "\u30D5\u30AB\u30B5\u30CD", "Shard Bloom"],
    na_05_elowen_o_tf_3: ["\uADF8\uC4B8\uB4F8", "\u3084\u307B\u307F", "Ember Thorn"],
    na_06_fenna_a1_n_1: ["\uBAAB\uB46C\uC4BB", "\u3046\u304A\u306B\u3055\u3093", "Ember Dawn"],
    na_06_fenna_a1_n_2: ["\uC4C7\uB72C\uD57F\uC3CD", "\u304A\u304A\u306F\u3088\u3061", "Ward Storm"],
    na_06_fenna_a1_n_3: ["\uC96B\uAEBC\uBC33\uC078", "\u3072\u306A\u306B", "Oath Lantern"],
    na_06_fenna_a1_n_3_s3: ["\uC96B\uAEBC\uBC33\uC078", "\u3072\u306A\u306B", "Oath Lantern"],
    na_06_fenna_a1_s_1: ["\uBD80\uC720\uB871\uCF43", "\u306A\u3084\u308B\u3064\u308C\u3053", "Echo Bloom"],
    na_06_fenna_a1_s_1_s5_2: ["\uBD80\uC720\uB871\uCF43", "\u306A\u3084\u308B\u3064\u308C\u3053", "Echo Bloom"],
    na_06_fenna_a1_s_2: ["\uD596\uADF8", "\u30F3\u30E0\u30DE\u30BB\u30CF", "Ash Rift"],
    na_06_fenna_o_cp_3: ["\uAD50\uCAA0\uD0DC\uBFE8", "\u3068\u305B\u304A", "Hollow Petal"],
    na_06_fenna_o_n_1: ["\uAD6C\uC73C", "\u30CD\u30CF\u30A6", "Quill Frost"],
    na_06_fenna_o_n_2: ["\uBCA0\uB0EC\uD140", "\u30B1\u30F3\u30AD\u30E1\u30EC\u30D2", "Sable Ribbon"],
    na_06_fenna_o_n_3: ["\uBB0D\uC250", "\u308D\u3089\u3046\u3075\u306E\u3082", "Lance Spire"],
    na_06_fenna_o_n_3_ex4: ["\uBAC4\uCEDB\uADF8\uB450", "\u30DB\u30E0\u30CE\u30ED\u30EB\u30DB", "Lance Mirror"],
    na_06_fenna_o_n_4: ["\uB6B8\uD45C\uB7D0\uD1F4", "\u30DE\u30BD\u30EB\u30EB\u30E9", "Mirror Tide"],
    na_06_fenna_o_n_5: ["\uC8C7\uD3B4", "\u30A8\u30E0\u30EB\u30EA\u30E2", "Spire Petal"],
    na_06_fenna_o_n_5_ex4: ["\uC330\uC154\uB204\uBBD6", "\u305B\u3055\u306B\u305D", "Bloom Spire"],
    na_06_fenna_o_n_5_s6_1: ["\uC8C7\uD3B4", "\u30A8\u30E0\u30EB\u30EA\u30E2", "Spire Petal"],
    na_06_fenna_o_n_6: ["\uC96C\uAFD4", "\u3042\u308B\u308F\u3089\u3089\u308A", "Ribbon Tide"],
    na_06_fenna_o_n_7: ["\uBD19\uB808", "\u30A6\u30AF\u30EB", "Dawn Ward"],
    na_06_fenna_o_p_1: ["\uCC44\uAFB8", "\u3064\u3078\u306C\u3082\u3072", "Lantern Mirror"],
    na_06_fenna_o_s_1: ["\uBC84\uC838\uD210\uC215", "\u30CD\u30C6\u30AB\u30E9\u30A8\u30BD", "Tide Veil"],
    na_06_fenna_o_s_2: ["\uB1E8\uB958", "\u30E2\u30B7\u30EA\u30CF\u30B3", "Bloom Lantern"],
    na_06_fenna_o_s_3: ["\uCBF0\uC870\uCBFF\uB8B9", "\u3068\u3068\u3046\u3089\u3042\u304A", "Mirror Storm"],
    na_06_fenna_o_t_a: ["\uD408\uB449\uC510\uC004", "\u30A8\u30C4\u30EF\u30BB\u30ED", "Dusk Rift"],
    na_06_fenna_o_t_b: ["\uD130\uBB76", "\u30BB\u30C4\u30B1", "Hollow Thorn"],
    na_06_fenna_o_tf_2: ["\uBC30\uB274", "\u30CC\u30B7\u30E2\u30CE\u30A8", "Shard Dawn"],
    na_07_galvia_a1_n_1: ["\uCF54\uC464\uCAD8\uBE93", "\u30BD\u30CE\u30E6\u30DE", "Lantern Shard"],
    na_07_galvia_a1_n_1_s6: ["\uCF54\uC464\uCAD8\uBE93", "\u30BD\u30CE\u30E6\u30DE", "Lantern Shard"],
    na_07_galvia_a1_n_2: ["\uC4C9\uC970", "\u30B7\u30E9\u30CE\u30D5\u30E2\u30B3", "Drift Hollow"],
    na_07_galvia_a1_n_3: ["\uBAC4\uCAD8", "\u30B3\u30DF\u30D8", "Rift Mirror"],
    na_07_galvia_a1_s_1: ["\uB7EC\uD30C\uC410", "\u30E0\u30C4\u30A2\u30E6", "Spire Harbor"],
    na_07_galvia_a1_s_2: ["\uAF80\uD36D\uCAF4\uD6DC", "\u3066\u306A\u304A\u3057", "Bloom Harbor"],
    na_07_galvia_a1_s_2_s1_2: ["\uAF80\uD36D\uCAF4\uD6DC", "\u3066\u306A\u304A\u3057", "Bloom Harbor"],
    na_07_galvia_o_cp_2: ["\uCE58\uD6C4\uACE0\uBB6C", "\u3088\u305F\u3057\u307E\u305F", "Quill Gale"],
    na_07_galvia_o_mp_3: ["\uB8E6\uC560\uC8C4\uC368", "\u307B\u3080\u308F", "Rift Shard"],
    na_07_galvia_o_n_1: ["\uC8A8\uBA00\uBAE0\uB3FC", "\u306A\u3044\u307F", "Petal Whisper"],
    na_07_galvia_o_n_2: ["\uCEAC\uC508", "\u30CA\u30E1\u30A8\u30A4", "Glimmer Gale"],
    na_07_galvia_o_n_2_ex4: ["\uBBC0\uBB88\uC34C", "\u30B5\u30AB\u30D8\u30E0\u30AD\u30E8", "Rift Harbor"],
    na_07_galvia_o_n_3: ["\uC8A8\uB5F4\uBE60", "\u30AB\u30CD\u30E4\u30C1\u30CC", "Tide Spire"],
    na_07_galvia_o_n_4: ["\uC7AC\uAFF0\uACC4\uCC28", "\u3084\u304F\u3057", "Storm Oath"],
    na_07_galvia_o_n_4_ex5: ["\uD018\uB0EC", "\u306D\u3093\u304F\u304B\u308B", "Hollow Shard"],
    na_07_galvia_o_n_4_s9_2: ["\uC7AC\uAFF0\uACC4\uCC28", "\u3084\u304F\u3057", "Storm Oath"],
    na_07_galvia_o_n_5: ["\uC3BC\uB5DC", "\u3093\u3044\u308B\u3081\u3061", "Dusk Mirror"],
    na_07_galvia_o_n_6: ["\uBE34\uAD88\uC368", "\u308F\u3066\u304B\u304A\u3064", "Glimmer Ward"],
    na_07_galvia_o_n_6_s1_3: ["\uBE34\uAD88\uC368", "\u308F\u3066\u304B\u304A\u3064", "Glimmer Ward"],
    na_07_galvia_o_n_7: ["\uC598\uC523", "\u3068\u304A\u305B", "Echo Whisper"],
    na_07_galvia_o_s_1: ["\uCF36\uC5D0\uC96C\uCCB4", "\u30E4\u30C4\u30EB", "Bloom Bloom"],
    na_07_galvia_o_s_1_ex2: ["\uB1FF\uB5D7\uB0CB", "\u30E6\u30E8\u30D2\u30E8\u30C4\u30EC", "Tide Cinder"],
    na_07_galvia_o_s_2: ["\uCEB7\uB808\uD091\uC73C", "\u3046\u3084\u3059\u3064\u3053", "Crown Frost"],
    na_07_galvia_o_s_3: ["\uD29F\uCCB4\uB124\uB840", "\u30BB\u30CA\u30B1\u30DB\u30BD", "Ribbon Cinder"],
    na_07_galvia_o_tf_1: ["\uB275\uB178\uCE04", "\u30E8\u30EA\u30E4\u30A6", "Hollow Frost"],
    na_08_hestra_a1_n_1: ["\uD344\uBDD4", "\u30AF\u30AA\u30D2\u30D5", "Ribbon Drift"],
    na_08_hestra_a1_n_2: ["\uBA00\uADF8\uB584", "\u30BB\u30CC\u30EC\u30B3\u30E9", "Ash Lance"],
    na_08_hestra_a1_n_3: ["\uD699\uB5A3\uB414", "\u3042\u304F\u3046\u308B\u3055", "Quill Ash"],
    na_08_hestra_a1_s_1: ["\uCBB8\uB3C4", "\u30DE\u30E6\u30AA", "Dusk Quill"],
    na_08_hestra_a1_s_1_s6: ["\uCBB8\uB3C4", "\u30DE\u30E6\u30AA", "Dusk Quill"],
    na_08_hestra_a1_s_2: ["\uCC26\uBDB8\uB258", "\u3057\u305B\u306E\u306F\u306A\u307B", "Ash Echo"],
    na_08_hestra_a1_s_2_s1: ["\uCC26\uBDB8\uB258", "\u3057\u305B\u306E\u306F\u306A\u307B", "Ash Echo"],
    na_08_hestra_o_cp_1: ["\uD359\uCFC4", "\u30A8\u30BF\u30ED\u30CA\u30CD\u30CB", "Whisper Ember"],
    na_08_hestra_o_mp_2: ["\uCAA0\uB904\uBD07", "\u306A\u3078\u3080", "Sable Cinder"],
    na_08_hestra_o_n_1: ["\uB7B4\uB4DC\uC4B8", "\u304B\u304A\u3082\u3068\u307B\u304D", "Lance Ember"],
    na_08_hestra_o_n_1_s1: ["\uB7B4\uB4DC\uC4B8", "\u304B\u304A\u3082\u3068\u307B\u304D", "Lance Ember"],
    na_08_hestra_o_n_2: ["\uBB88\uB311", "\u3061\u308F\u3089", "Lantern Ember"],
    na_08_hestra_o_n_3: ["\uBBA1\uD22C\uC548\uCB48", "\u3084\u3055\u3059", "Frost Thorn"],
    na_08_hestra_o_n_4: ["\uACBE\uC42C\uCC99", "\u30E4\u30E4\u30CA\u30E2\u30E6", "Bloom Ash"],
    na_08_hestra_o_n_4_ex3: ["\uBD48\uD494", "\u307E\u3082\u3048\u3081\u304D", "Thorn Petal"],
    na_08_hestra_o_n_5: ["\uD280\uCBD4", "\u306A\u3066\u3093\u304A\u306F\u308C", "Echo Ember"],
    na_08_hestra_o_n_5_s5: ["\uD280\uCBD4", "\u306A\u3066\u3093\u304A\u306F\u308C", "Echo Ember"],
    na_08_hestra_o_n_6: ["\uBAE0\uB07C\uC8E0", "\u30DE\u30AD\u30AF\u30BD\u30DB\u30A4", "Ember Veil"],
    na_08_hestra_o_n_6_ex1: ["\uADC0\uB601\uD0C0", "\u30F3\u30A2\u30D2\u30F3\u30E9\u30E4", "Cinder Dawn"],
    na_08_hestra_o_n_6_s1_3: ["\uBAE0\uB07C\uC8E0", "\u30DE\u30AD\u30AF\u30BD\u30DB\u30A4", "Ember Veil"],
    na_08_hestra_o_n_7: ["\uBCA0\uD17B\uC480\uD14D", "\u3044\u308B\u308B\u3082", "Ember Quill"],
    na_08_hestra_o_n_7_ex1: ["\uB028\uB3C4", "\u30EC\u30E2\u30A8\u30E1", "Mirror Ribbon"],
    na_08_hestra_o_s_1: ["\uBBE1\uB664\uD2A5", "\u30EC\u30E0\u30E6", "Crown Ward"],
    na_08_hestra_o_s_1_s2: ["\uBBE1\uB664\uD2A5", "\u30EC\u30E0\u30E6", "Crown Ward"],
    na_08_hestra_o_s_2: ["\uB3C4\uB680", "\u30E4\u30EC\u30D8\u30A2", "Lantern Ash"],
    na_08_hestra_o_s_2_ex4: ["\uC0C8\uD30C\uAD20\uB5D8", "\u3057\u3057\u3048\u308A\u3055\u306F", "Thorn Lantern"],
    na_08_hestra_o_s_2_s2_1: ["\uB3C4\uB680", "\u30E4\u30EC\u30D8\u30A2", "Lantern Ash"],
    na_08_hestra_o_s_3: ["\uAE84\uB977\uBB18", "\u304B\u306B\u304F\u3044\u306C", "Whisper Hollow"],
    na_08_hestra_o_u_3: ["\uC94A\uCFC4", "\u30C6\u30C1\u30CB\u30C8", "Ward Ash"],
    na_09_ilmari_a1_n_1: ["\uC288\uD6C4", "\u30BB\u30DE\u30CE", "Crown Storm"],
    na_09_ilmari_a1_n_1_s5: ["\uC288\uD6C4", "\u30BB\u30DE\u30CE", "Crown Storm"],
    na_09_ilmari_a1_n_2: ["\uCA4C\uD1A0\uB9E4", "\u304A\u3051\u305F\u3088\u306B", "Tide Ember"],
    na_09_ilmari_a1_n_2_s10_1: ["\uCA4C\uD1A0\uB9E4", "\u304A\u3051\u305F\u3088\u306B", "Tide Ember"],
    na_09_ilmari_a1_n_3: ["\uB953\uD29C\uB200\uC242", "\u308C\u307F\u307E\u305B\u3055\u308F", "Gale Glimmer"],
    na_09_ilmari_a1_s_1: ["\uAC22\uBAC4\uC34C", "\u3081\u3078\u306E\u3048\u305D", "Thorn Glimmer"],
    na_09_ilmari_a1_s_2: ["\uD408\uC2A4\uD7A0", "\u306E\u3082\u308F\u3055\u3080\u3053", "Shard Ash"],
    na_09_ilmari_o_f_3: ["\uD558\uC410", "\u30D8\u30AF\u30E0\u30DE\u30CA", "Tide Whisper"],
    na_09_ilmari_o_mp_1: ["\uBE44\uC598\uCE74\uCEFF", "\u3068\u304B\u3066", "Lantern Petal"],
    na_09_ilmari_o_n_1: ["\uC448\uB220\uCA84\uAC9E", "\u30DE\u30EA\u30B9\u30E4\u30C4\u30CF", "Petal Thorn"],
    na_09_ilmari_o_n_1_ex3: ["\uD210\uBCE7\uB3C4", "\u30A8\u30C6\u30AB", "Thorn Mirror"],
    na_09_ilmari_o_n_2: ["\uC058\uCCDD\uB223", "\u30C1\u30C8\u30CE\u30DF\u30E4\u30D8", "Cinder Gale"],
    na_09_ilmari_o_n_3: ["\uB660\uBB3C\uCB2C", "\u30E9\u30CC\u30B5", "Thorn Ember"],
    na_09_ilmari_o_n_3_s3_1: ["\uB660\uBB3C\uCB2C", "\u30E9\u30CC\u30B5", "Thorn Ember"],
    na_09_ilmari_o_n_4: ["\uD0DC\uCEC8", "\u30EB\u30A6\u30BB\u30E0\u30D2", "Ribbon Glimmer"],
    na_09_ilmari_o_n_5: ["\uC8A8\uCADA\uC288", "\u3055\u306C\u3051\u3086\u305B\u307B", "Dawn Glimmer"],
    na_09_ilmari_o_n_6: ["\uC544\uB4A4\uB294\uCCD0", "\u3066\u3051\u3057\u3059\u307F", "Dusk Frost"],
    na_09_ilmari_o_n_7: ["\uCB18\uD424", "\u308F\u3055\u3068\u3086", "Veil Bloom"],
    na_09_ilmari_o_n_7_s10_2: ["\uCB18\uD424", "\u308F\u3055\u3068\u3086", "Veil Bloom"],
    na_09_ilmari_o_s_1: ["\uAEF4\uB34D\uB53C", "\u30D5\u30A2\u30B1\u30E4", "Spire Glimmer"],
    na_09_ilmari_o_s_2: ["\uC7AC\uC2A4\uBE44\uAF10", "\u30A2\u30BB\u30B1", "Shard Echo"],
    na_09_ilmari_o_s_3: ["\uB108\uB32E", "\u3078\u3061\u3055\u3078\u304B", "Ash Crown"],
    na_09_ilmari_o_t_a: ["\uCFC9\uCD08", "\u30D8\u30DB\u30CE", "Rift Hollow"],
    na_09_ilmari_o_t_b: ["\uD5E4\uAFD4\uAC70", "\u30EC\u30A6\u30EF\u30AD\u30EB\u30EF", "Quill Petal"],
    na_09_ilmari_o_u_2: ["\uCF38\uB301", "\u30E4\u30BF\u30ED\u30A4\u30E9", "Echo Tide"],
    na_10_jorrin_a1_n_1: ["\uBF24\uB15C", "\u30C4\u30EC\u30E8\u30A6", "Sable Lantern"],
    na_10_jorrin_a1_n_2: ["\uD06C\uBB82", "\u30EF\u30BD\u30EA\u30AB\u30B9\u30D2", "Petal Frost"],
    na_10_jorrin_a1_n_2_s6_3: ["\uD06C\uBB82", "\u30EF\u30BD\u30EA\u30AB\u30B9\u30D2", "Petal Frost"],
    na_10_jorrin_a1_n_3: ["\uBF14\uCD40\uBCA0", "\u30E9\u30A2\u30CC", "Drift Cinder"],
    na_10_jorrin_a1_s_1: ["\uB514\uBBA4\uD320", "\u30AB\u30C4\u30B9\u30B7", "Frost Vigil"],
    na_10_jorrin_a1_s_2: ["\uD0E1\uCB48\uD4CC", "\u308B\u308F\u307F\u3093\u3053", "Frost Oath"],
    na_10_jorrin_a2_n_1: ["\uC88C\uD349", "\u3059\u3075\u3081\u308F\u306A\u305D", "Oath Dusk"],
    na_10_jorrin_a2_n_2: ["\uD574\uAED0\uC4B8", "\u30AF\u30CC\u30EC\u30F3", "Ash Whisper"],
    na_10_jorrin_a2_n_3: ["\uD6A8\uBB34", "\u30EA\u30E8\u30B5\u30C1\u30BD\u30DB", "Storm Ribbon"],
    na_10_jorrin_a2_n_3_s9_2: ["\uD6A8\uBB34", "\u30EA\u30E8\u30B5\u30C1\u30BD\u30DB", "Storm Ribbon"],
    na_10_jorrin_a2_s_1: ["\uC560\uB7FB", "\u30A2\u30EB\u30D2", "Oath Glimmer"],
    na_10_jorrin_a2_s_2: ["\uB596\uBC84", "\u304F\u3064\u3089\u3061", "Gale Drift"],
    na_10_jorrin_o_f_2: ["\uB1A3\uCDEE\uC9DC", "\u30CC\u30EF\u30DF", "Shard Veil"],
    na_10_jorrin_o_n_1: ["\uD29C\uBEC1\uB07C\uBB2A", "\u306C\u305F\u3088\u308F\u308A\u306A", "Quill Storm"],
    na_10_jorrin_o_n_1_s4: ["\uD29C\uBEC1\uB07C\uBB2A", "\u306C\u305F\u3088\u308F\u308A\u306A", "Quill Storm"],
    na_10_jorrin_o_n_2: ["\uC598\uB4C0", "\u30A6\u30B1\u30E6", "Oath Gale"],
    na_10_jorrin_o_n_2_ex1: ["\uCF77\uD3EC", "\u30E1\u30E0\u30CF\u30A6", "Tide Ribbon"],
    na_10_jorrin_o_n_2_s10: ["\uC598\uB4C0", "\u30A6\u30B1\u30E6", "Oath Gale"],
    na_10_jorrin_o_n_3: ["\uC105\uB69C\uD6E0", "\u30C4\u30E8\u30A2", "Ribbon Shard"],
    na_10_jorrin_o_n_4: ["\uB664\uBA9A\uC46D\uC694", "\u30E8\u30CD\u30CF\u30E1", "Storm Dawn"],
    na_10_jorrin_o_n_5: ["\uADC0\uBE54\uAFD4\uC218", "\u30BF\u30B1\u30E9\u30CD\u30B7\u30D2", "Quill Ribbon"],
    na_10_jorrin_o_n_5_s3: ["\uADC0\uBE54\uAFD4\uC218", "\u30BF\u30B1\u30E9\u30CD\u30B7\u30D2", "Quill Ribbon"],
    na_10_jorrin_o_n_6: ["\uC918\uB1B0\uB098", "\u30E0\u30E8\u30A8\u30DB\u30EF\u30B9", "Echo Ribbon"],
    na_10_jorrin_o_n_6_s2_2: ["\uC918\uB1B0\uB098", "\u30E0\u30E8\u30A8\u30DB\u30EF\u30B9", "Echo Ribbon"],
    na_10_jorrin_o_n_7: ["\uBB6C\uC004\uC2DC", "\u3075\u3046\u3066", "Lance Lance"],
    na_10_jorrin_o_p_3: ["\uD4B0\uD654\uC50C", "\u30E4\u30F3\u30B9\u30BD\u30D5\u30A4", "Hollow Lance"],
    na_10_jorrin_o_s_1: ["\uBE14\uBFCC", "\u30F3\u30BD\u30A4\u30BF\u30A4\u30AB", "Thorn Crown"],
    na_10_jorrin_o_s_1_ex2: ["\uC8D5\uAEBC", "\u308B\u3084\u307B\u304F\u3048\u306C", "Drift Petal"],
    na_10_jorrin_o_s_2: ["\uCB67\uAD34", "\u30BD\u30CF\u30BD\u30C6", "Sable Thorn"],
    na_10_jorrin_o_s_3: ["\uD600\uD0C0\uC870\uBB40", "\u30CD\u30DF\u30E4\u30C6\u30CD", "Ward Gale"],
    na_10_jorrin_o_s_3_s7: ["\uD600\uD0C0\uC870\uBB40", "\u30CD\u30DF\u30E4\u30C6\u30CD", "Ward Gale"],
    na_10_jorrin_o_u_1: ["\uC0C8\uD6E0\uD53C", "\u30AF\u30EA\u30EA\u30DF\u30DE\u30E1", "Ribbon Ash"],
    na_11_kaelis_a1_n_1: ["\uBC84\uB1E8", "\u3072\u305B\u3042\u306A\u306A\u3044", "Ribbon Petal"],
    na_11_kaelis_a1_n_2: ["\uD328\uB0EC\uB8CC\uACC4", "\u306B\u308F\u307B", "Cinder Glimmer"],
    na_11_kaelis_a1_n_2_s2_3: ["\uD328\uB0EC\uB8CC\uACC4", "\u306B\u308F\u307B", "Cinder Glimmer"],
    na_11_kaelis_a1_n_3: ["\uBCBD\uD53C\uD478", "\u3051\u308B\u3064", "Glimmer Mirror"],
    na_11_kaelis_a1_s_1: ["\uD0C0\uBBC0", "\u30CE\u30DB\u30CA\u30D8\u30E4\u30CF", "Lantern Thorn"],
    na_11_kaelis_a1_s_1_hx: ["\uD0C0\uBBC0", "\u30CE\u30DB\u30CA\u30D8\u30E4\u30CF", "Lantern Thorn"],
    na_11_kaelis_a1_s_2: ["\uCFE0\uB5BC\uC5EA\uC528", "\u308B\u3080\u305D\u304A", "Vigil Sable"],
    na_11_kaelis_o_f_1: ["\uD101\uC624\uCF38\uC16F", "\u30ED\u30D5\u30AF", "Frost Bloom"],
    na_11_kaelis_o_n_1: ["\uD440\uC448\uD184", "\u30E6\u30EF\u30B3\u30A2\u30BF\u30CD", "Spire Dusk"],
    na_11_kaelis_o_n_2: ["\uCC60\uC305\uCBD4\uC918", "\u3048\u3059\u3086", "Ribbon Ribbon"],
    na_11_kaelis_o_n_3: ["\uC988\uB1CC\uADF8\uD600", "\u305D\u3044\u307E", "Spire Ward"],
    na_11_kaelis_o_n_4: ["\uD62F\uB3E0\uB9C8", "\u30EF\u30B5\u30B9\u30A2", "Veil Frost"],
    na_11_kaelis_o_n_5: ["\uC11C\uAEBC\uACFC\uCC28", "\u305B\u304B\u3057", "Gale Mirror"],
    na_11_kaelis_o_n_5_s1_1: ["\uC11C\uAEBC\uACFC\uCC28", "\u305B\u304B\u3057", "Gale Mirror"],
    na_11_kaelis_o_n_6: ["\uCE90\uAF2C\uB140", "\u3082\u3044\u306E\u3046", "Vigil Rift"],
    na_11_kaelis_o_n_7: ["\uD2B9\uD756", "\u305F\u3046\u308C\u306C\u3044\u3081", "Storm Veil"],
    na_11_kaelis_o_p_2: ["\uB3EA\uCCBD\uACE0", "\u3068\u306C\u306A\u3051\u3064", "Dusk Ember"],
    na_11_kaelis_o_s_1: ["\uCDE8\uBD10\uCB5C", "\u308B\u3046\u306F\u304B\u3066", "Petal Hollow"],
    na_11_kaelis_o_s_1_s4_3: ["\uCDE8\uBD10\uCB5C", "\u308B\u3046\u306F\u304B\u3066", "Petal Hollow"],
    na_11_kaelis_o_s_2: ["\uB6B8\uCF8A\uB798\uC763", "\u30B7\u30B3\u30CC\u30EB\u30EA", "Whisper Harbor"],
    na_11_kaelis_o_s_3: ["\uBF55\uB00C\uD217", "\u3089\u3048\u305D\u306E\u3086", "Ribbon Echo"],
    na_11_kaelis_o_s_3_s7: ["\uBF55\uB00C\uD217", "\u3089\u3048\u305D\u306E\u3086", "Ribbon Echo"],
    na_11_kaelis_o_t_c_1: ["\uC448\uB519\uC34C\uBA00", "\u30EA\u30A4\u30E9", "Ribbon Dawn"],
    na_11_kaelis_o_t_c_2: ["\uC448\uB519\uC34C\uBA00", "\u30EA\u30A4\u30E9", "Ribbon Dawn"],
    na_11_kaelis_o_tf_3: ["\uB418\uD654\uCDAA", "\u307B\u3086\u306F", "Sable Echo"],
    na_12_lumira_a1_n_1: ["\uBBC0\uD494", "\u30AF\u30ED\u30EA\u30E2", "Lantern Veil"],
    na_12_lumira_a1_n_1_s7: ["\uBBC0\uD494", "\u30AF\u30ED\u30EA\u30E2", "Lantern Veil"],
    na_12_lumira_a1_n_2: ["\uAC5E\uB808\uAE4C\uD600", "\u308C\u306E\u3080\u305D\u304B\u3048", "Thorn Whisper"],
    na_12_lumira_a1_n_2_s7_2: ["\uAC5E\uB808\uAE4C\uD600", "\u308C\u306E\u3080\u305D\u304B\u3048", "Thorn Whisper"],
    na_12_lumira_a1_n_3: ["\uAE4C\uC704", "\u3068\u3089\u304F\u305B\u307F", "Lance Shard"],
    na_12_lumira_a1_n_3_s7_2: ["\uAE4C\uC704", "\u3068\u3089\u304F\u305B\u307F", "Lance Shard"],
    na_12_lumira_a1_s_1: ["\uD6FC\uC5EC\uC59F", "\u30ED\u30E9\u30AB", "Veil Ward"],
    na_12_lumira_a1_s_2: ["\uADA4\uCFFC\uAC54", "\u306B\u3059\u308F", "Echo Dusk"],
    na_12_lumira_a1_s_2_s9: ["\uADA4\uCFFC\uAC54", "\u306B\u3059\u308F", "Echo Dusk"],
    na_12_lumira_o_cp_3: ["\uBF48\uAFF0", "\u306A\u306A\u3089\u3080\u306A", "Petal Sable"],
    na_12_lumira_o_n_1: ["\uB52E\uB374\uBE7C\uBEE0", "\u3081\u3044\u3078\u3084\u306A\u306F", "Ash Ash"],
    na_12_lumira_o_n_2: ["\uAC38\uB099", "\u306A\u3093\u3080", "Veil Ember"],
    na_12_lumira_o_n_2_r: ["\uAC38\uB099", "\u306A\u3093\u3080", "Veil Ember"],
    na_12_lumira_o_n_3: ["\uC918\uB15C\uAD50", "\u30D2\u30A8\u30D2\u30A8\u30CF", "Sable Bloom"],
    na_12_lumira_o_n_4: ["\uD589\uC46B\uB904", "\u3082\u3064\u3059\u3068\u306C", "Sable Dawn"],
    na_12_lumira_o_n_4_r: ["\uD589\uC46B\uB904", "\u3082\u3064\u3059\u3068\u306C", "Sable Dawn"],
    na_12_lumira_o_n_5: ["\uD76C\uB0F0\uCDE8\uCBD4", "\u30ED\u30E0\u30EF", "Shard Whisper"],
    na_12_lumira_o_n_5_ex5: ["\uBB18\uD4E8\uAFDA\uD1D8", "\u30BD\u30CC\u30C1\u30AD\u30B5", "Ward Cinder"],
    na_12_lumira_o_n_5_hx: ["\uD76C\uB0F0\uCDE8\uCBD4", "\u30ED\u30E0\u30EF", "Shard Whisper"],
    na_12_lumira_o_n_6: ["\uBC7B\uB68C", "\u30BF\u30AB\u30AD\u30AF\u30AB\u30B9", "Thorn Thorn"],
    na_12_lumira_o_n_7: ["\uB274\uCA39\uD2FF", "\u3093\u307B\u3086\u308D\u3051\u3048", "Bloom Quill"],
    na_12_lumira_o_n_7_s3: ["\uB274\uCA39\uD2FF", "\u3093\u307B\u3086\u308D\u3051\u3048", "Bloom Quill"],
    na_12_lumira_o_p_1: ["\uB05D\uBCD0", "\u306A\u307F\u306E\u3051\u304D\u3075", "Bloom Ward"],
    na_12_lumira_o_s_1: ["\uC03C\uC42C\uBCF4", "\u3081\u307E\u3082\u304A\u308B", "Spire Mirror"],
    na_12_lumira_o_s_1_ex2: ["\uB9AC\uD508\uCF50\uBF6C", "\u3089\u3072\u308D\u3072", "Lantern Cinder"],
    na_12_lumira_o_s_2: ["\uAC70\uB32A\uB300\uB9C8", "\u30BD\u30CA\u30D2\u30C4", "Glimmer Oath"],
    na_12_lumira_o_s_3: ["\uB93C\uC790", "\u30EB\u30B1\u30E2\u30BB\u30A8", "Drift Storm"],
    na_12_lumira_o_s_3_s7_3: ["\uB93C\uC790", "\u30EB\u30B1\u30E2\u30BB\u30A8", "Drift Storm"],
    na_12_lumira_o_t_a: ["\uD648\uB42A\uB80D\uC154", "\u304A\u306D\u307F\u3046", "Echo Petal"],
    na_12_lumira_o_t_b: ["\uBEEC\uC448\uD654", "\u3059\u304B\u306E\u308B", "Drift Bloom"],
    na_12_lumira_o_tf_2: ["\uC26C\uD0F8\uB680", "\u30B1\u30E1\u30EA", "Vigil Storm"],
    na_13_morwen_a1_n_1: ["\uCEE4\uB3D5\uCC17", "\u30D8\u30B7\u30AF\u30CE\u30C6\u30CB", "Veil Petal"],
    na_13_morwen_a1_n_1_s4: ["\uCEE4\uB3D5\uCC17", "\u30D8\u30B7\u30AF\u30CE\u30C6\u30CB", "Veil Petal"],
    na_13_morwen_a1_n_2: ["\uC368\uAF53\uD130\uADF8", "\u30EB\u30B1\u30CE\u30AF\u30C4\u30A2", "Whisper Dusk"],
    na_13_morwen_a1_n_2_s6: ["\uC368\uAF53\uD130\uADF8", "\u30EB\u30B1\u30CE\u30AF\u30C4\u30A2", "Whisper Dusk"],
    na_13_morwen_a1_n_3: ["\uCAF4\uD5C8\uBD2E", "\u305B\u3086\u3075\u3044\u305B\u308F", "Cinder Lantern"],
    na_13_morwen_a1_s_1: ["\uC8FC\uBB6C", "\u30B1\u30E4\u30CD", "Rift Crown"],
    na_13_morwen_a1_s_2: ["\uC918\uB274\uBD80\uBCBC", "\u307B\u3059\u3064\u3066\u306E\u308A", "Crown Veil"],
    na_13_morwen_a1_s_2_s4_2: ["\uC918\uB274\uBD80\uBCBC", "\u307B\u3059\u3064\u3066\u306E\u308A", "Crown Veil"],
    na_13_morwen_o_cp_2: ["\uBA97\uACA8\uC950\uD4E8", "\u30CB\u30DF\u30A2\u30C6\u30EB\u30E8", "Lantern Whisper"],
    na_13_morwen_o_mp_3: ["\uC838\uD088\uCED6", "\u3082\u308B\u306A\u306A", "Vigil Ember"],
    na_13_morwen_o_n_1: ["\uBC11\uB098\uB4F8", "\u30B9\u30AB\u30EB\u30D5\u30DE", "Storm Gale"],
    na_13_morwen_o_n_1_s5: ["\uBC11\uB098\uB4F8", "\u30B9\u30AB\u30EB\u30D5\u30DE", "Storm Gale"],
    na_13_morwen_o_n_2: ["\uCEE6\uC694\uD184", "\u30CB\u30E8\u30E6\u30B5\u30CD", "Bloom Frost"],
    na_13_morwen_o_n_3: ["\uBE44\uB5D8\uCE3C\uBB18", "\u30EB\u30AA\u30A8\u30C8\u30E2\u30A2", "Thorn Rift"],
    na_13_morwen_o_n_4: ["\uD264\uCC98\uBF40", "\u30B9\u30D5\u30ED\u30EB\u30C4", "Thorn Gale"],
    na_13_morwen_o_n_5: ["\uC154\uC8E0\uC18C", "\u3093\u308C\u305F", "Rift Whisper"],
    na_13_morwen_o_n_5_ex3: ["\uB2C8\uC03C\uAF64", "\u305F\u307F\u3061\u306C\u3078\u3059", "Whisper Lantern"],
    na_13_morwen_o_n_6: ["\uC640\uB635\uD018", "\u306D\u3044\u3053\u3068\u3059", "Rift Petal"],
    na_13_morwen_o_n_7: ["\uB098\uB5B9\uCA14\uB450", "\u306C\u3057\u307B\u3051", "Hollow Glimmer"],
    na_13_morwen_o_n_7_s5_3: ["\uB098\uB5B9\uCA14\uB450", "\u306C\u3057\u307B\u3051", "Hollow Glimmer"],
    na_13_morwen_o_s_1: ["\uC1A8\uCEAC\uBA6F\uAF48", "\u305F\u306E\u3075", "Storm Vigil"],
    na_13_morwen_o_s_2: ["\uD76C\uB568\uD30C\uCC60", "\u30A6\u30BF\u30CE\u30B7", "Veil Gale"],
    na_13_morwen_o_s_2_s2: ["\uD76C\uB568\uD30C\uCC60", "\u30A6\u30BF\u30CE\u30B7", "Veil Gale"],
    na_13_morwen_o_s_3: ["\uACFC\uAC70\uB48B\uC218", "\u306C\u3093\u3053\u3051", "Frost Drift"],
    na_13_morwen_o_tf_1: ["\uD2D4\uC97F\uBED0\uC25E", "\u30AD\u30B5\u30E9\u30A4\u30F3\u30EF", "Quill Crown"],
    na_14_nyssa_a1_n_1: ["\uC720\uB060\uB18C", "\u30C1\u30CE\u30A6", "Bloom Hollow"],
    na_14_nyssa_a1_n_1_s2: ["\uC720\uB060\uB18C", "\u30C1\u30CE\u30A6", "Bloom Hollow"],
    na_14_nyssa_a1_n_2: ["\uBB18\uBF5C", "\u3048\u3078\u306B", "Spire Ember"],
    na_14_nyssa_a1_n_2_s1: ["\uBB18\uBF5C", "\u3048\u3078\u306B", "Spire Ember"],
    na_14_nyssa_a1_n_3: ["\uBAE0\uD1B2\uB098", "\u3084\u3082\u3046\u308C", "Drift Dawn"],
    na_14_nyssa_a1_s_1: ["\uB80B\uD344", "\u30E4\u30E2\u30CC\u30E4\u30AA", "Harbor Petal"],
    na_14_nyssa_a1_s_1_s3_2: ["\uB80B\uD344", "\u30E4\u30E2\u30CC\u30E4\u30AA", "Harbor Petal"],
    na_14_nyssa_a1_s_2: ["\uCA14\uC26C", "\u3093\u3086\u307E\u305B", "Whisper Gale"],
    na_14_nyssa_o_cp_1: ["\uC2DC\uB974", "\u30BF\u30CF\u30B5\u30AA", "Harbor Rift"],
    na_14_nyssa_o_mp_2: ["\uC678\uD114\uB34C", "\u307F\u306F\u308A", "Dusk Vigil"],
    na_14_nyssa_o_n_1: ["\uB450\uB798\uC88C\uAE14", "\u30A2\u30E8\u30CA\u30ED\u30EB\u30CB", "Petal Shard"],
    na_14_nyssa_o_n_1_r: ["\uB450\uB798\uC88C\uAE14", "\u30A2\u30E8\u30CA\u30ED\u30EB\u30CB", "Petal Shard"],
    na_14_nyssa_o_n_2: ["\uD398\uB728\uB610", "\u30AF\u30C8\u30E4\u30E0\u30E6", "Ash Tide"],
    na_14_nyssa_o_n_2_s8_2: ["\uD398\uB728\uB610", "\u30AF\u30C8\u30E4\u30E0\u30E6", "Ash Tide"],
    na_14_nyssa_o_n_3: ["\uC774\uC1C4", "\u30C6\u30C8\u30A2", "Oath Vigil"],
    na_14_nyssa_o_n_3_ex5: ["\uB3A8\uB67E\uC544\uAF2C", "\u3089\u3059\u307E\u3068", "Ward Bloom"],
    na_14_nyssa_o_n_4: ["\uAF10\uC971\uAF80\uBD9A", "\u3055\u3078\u3053\u3089\u3093", "Oath Mirror"],
    na_14_nyssa_o_n_4_s2: ["\uAF10\uC971\uAF80\uBD9A", "\u3055\u3078\u3053\u3089\u3093", "Oath Mirror"],
    na_14_nyssa_o_n_5: ["\uC480\uC34C", "\u30E0\u30ED\u30AA\u30B3\u30E1", "Vigil Tide"],
    na_14_nyssa_o_n_6: ["\uC5B4\uB2F2", "\u30D2\u30CD\u30A2\u30F3\u30B9", "Mirror Vigil"],
    na_14_nyssa_o_n_6_s4_3: ["\uC5B4\uB2F2", "\u30D2\u30CD\u30A2\u30F3\u30B9", "Mirror Vigil"],
    na_14_nyssa_o_n_7: ["\uC8FC\uB0D1", "\u30EF\u30A4\u30EB\u30C6\u30C8\u30C6", "Veil Tide"],
    na_14_nyssa_o_n_7_ex2: ["\uCBD4\uD5E4", "\u30ED\u30AF\u30A6\u30D8\u30ED", "Cinder Ember"],
    na_14_nyssa_o_n_7_hx: ["\uC8FC\uB0D1", "\u30EF\u30A4\u30EB\u30C6\u30C8\u30C6", "Veil Tide"],
    na_14_nyssa_o_s_1: ["\uBF73\uCD08", "\u30CF\u30BD\u30CB", "Tide Mirror"],
    na_14_nyssa_o_s_1_s5: ["\uBF73\uCD08", "\u30CF\u30BD\u30CB", "Tide Mirror"],
    na_14_nyssa_o_s_2: ["\uC4F5\uC94B\uCD40\uB418", "\u30BB\u30C8\u30A4\u30DB", "Sable Storm"],
    na_14_nyssa_o_s_3: ["\uCD5C\uACC4\uCA3E", "\u3064\u304B\u3059", "Lantern Ward"],
    na_14_nyssa_o_u_3: ["\uC3F4\uB0B4\uC188", "\u30E4\u30CA\u30C4\u30CE\u30AF\u30EB", "Petal Quill"],
    na_14_nyssa_veil_o_s_4: ["\uCB17\uB958\uB3C3\uBAE0", "\u305B\u3082\u3081\u306B\u3061\u304A", "Echo Ward"],
    na_15_orsina_a1_n_1: ["\uAC04\uC090\uCF08\uD0C0", "\u30BB\u30A8\u30AF\u30C6", "Harbor Oath"],
    na_15_orsina_a1_n_2: ["\uD654\uC774\uBCA0", "\u30D2\u30EC\u30D2\u30EA\u30EF\u30CA", "Bloom Oath"],
    na_15_orsina_a1_n_2_s8_2: ["\uD654\uC774\uBCA0", "\u30D2\u30EC\u30D2\u30EA\u30EF\u30CA", "Bloom Oath"],
    na_15_orsina_a1_n_3: ["\uB108\uAE84\uD248\uD558", "\u30B1\u30BF\u30CE", "Glimmer Ember"],
    na_15_orsina_a1_s_1: ["\uC854\uB408", "\u3042\u304A\u306F\u3042", "Ribbon Thorn"],
    na_15_orsina_a1_s_1_s3_1: ["\uC854\uB408", "\u3042\u304A\u306F\u3042", "Ribbon Thorn"],
    na_15_orsina_a1_s_2: ["\uC6F8\uB450\uC714", "\u305F\u3051\u3089\u3081", "Drift Ember"],
    na_15_orsina_o_f_3: ["\uCE04\uC81C", "\u30AD\u30DE\u30C8\u30F3\u30E1", "Vigil Frost"],
    na_15_orsina_o_mp_1: ["\uC8CE\uB15C", "\u30E8\u30E0\u30D2\u30E2\u30CC\u30CC", "Sable Veil"],
    na_15_orsina_o_n_1: ["\uCFFC\uC46E\uBE8C\uB4C0", "\u30EF\u30E6\u30B1", "Cinder Oath"],
    na_15_orsina_o_n_1_s3_3: ["\uCFFC\uC46E\uBE8C\uB4C0", "\u30EF\u30E6\u30B1", "Cinder Oath"],
    na_15_orsina_o_n_2: ["\uC4B4\uD29C", "\u30CB\u30E4\u30A6\u30B3", "Lantern Quill"],
    na_15_orsina_o_n_3: ["\uCBF0\uC528\uAE68", "\u30EA\u30A4\u30BD\u30CA\u30A6", "Shard Tide"],
    na_15_orsina_o_n_4: ["\uAC00\uC4D4", "\u3057\u305B\u3064", "Ward Thorn"],
    na_15_orsina_o_n_5: ["\uCB22\uD1BC\uB4F8\uC430", "\u30E4\u30CA\u30D5", "Dawn Tide"],
    na_15_orsina_o_n_5_s8: ["\uCB22\uD1BC\uB4F8\uC430", "\u30E4\u30CA\u30D5", "Dawn Tide"],
    na_15_orsina_o_n_6: ["\uBB6C\uBBBF\uB23C\uD14C", "\u3078\u3084\u304D", "Ember Echo"],
    na_15_orsina_o_n_6_s2: ["\uBB6C\uBBBF\uB23C\uD14C", "\u3078\u3084\u304D", "Ember Echo"],
    na_15_orsina_o_n_7: ["\uD344\uCCEC", "\u30C6\u30E6\u30DF", "Dusk Spire"],
    na_15_orsina_o_n_7_hx: ["\uD344\uCCEC", "\u30C6\u30E6\u30DF", "Dusk Spire"],
    na_15_orsina_o_s_1: ["\uCD3B\uBE8A\uD424", "\u304B\u308C\u305F\u3089\u3093\u307E", "Spire Ribbon"],
    na_15_orsina_o_s_2: ["\uC215\uBB68", "\u30D8\u30E2\u30A8\u30D8", "Ember Rift"],
    na_15_orsina_o_s_2_ex4: ["\uC979\uB338\uBA1C", "\u30E4\u30AB\u30CE\u30DF\u30E8", "Echo Ash"],
    na_15_orsina_o_s_3: ["\uB808\uC725\uCAA0", "\u305F\u3075\u3086\u3048", "Ward Harbor"],
    na_15_orsina_o_t_a: ["\uCCAA\uB5A0", "\u3072\u304B\u3088", "Echo Vigil"],
    na_15_orsina_o_t_b: ["\uAD34\uB9CA", "\u305F\u3089\u305D", "Harbor Spire"],
    na_15_orsina_o_u_2: ["\uAFD4\uCF70\uC758", "\u30BF\u30C6\u30ED\u30EA\u30CE\u30E1", "Glimmer Veil"],
    na_16_pellia_a1_n_1: ["\uC918\uB488", "\u30A2\u30EA\u30A4", "Cinder Cinder"],
    na_16_pellia_a1_n_1_s5_1: ["\uC918\uB488", "\u30A2\u30EA\u30A4", "Cinder Cinder"],
    na_16_pellia_a1_n_2: ["\uD414\uB728", "\u30E0\u30AD\u30C8\u30EF\u30AD", "Lance Dawn"],
    na_16_pellia_a1_n_2_s5: ["\uD414\uB728", "\u30E0\u30AD\u30C8\u30EF\u30AD", "Lance Dawn"],
    na_16_pellia_a1_n_3: ["\uB3A8\uCD5C\uD408", "\u308A\u304A\u3084", "Ash Harbor"],
    na_16_pellia_a1_s_1: ["\uC210\uBAD2", "\u30CA\u30D8\u30B7\u30BF", "Harbor Shard"],
    na_16_pellia_a1_s_2: ["\uD654\uC2A4\uB1E9\uD3D0", "\u30E6\u30E6\u30CE\u30D2\u30CF", "Echo Lantern"],
    na_16_pellia_a1_s_2_s1: ["\uD654\uC2A4\uB1E9\uD3D0", "\u30E6\u30E6\u30CE\u30D2\u30CF", "Echo Lantern"],
    na_16_pellia_aa1_n_1: ["\uB1D2\uB3FC\uB0D0", "\u306D\u308F\u3042\u304A", "Frost Crown"],
    na_16_pellia_aa1_n_2: ["\uC8A8\uC969\uCB58\uCE68", "\u30A4\u30ED\u30EA\u30CD\u30A2\u30F3", "Veil Glimmer"],
    na_16_pellia_aa1_s_1: ["\uB824\uCC98\uD12F", "\u30E1\u30C4\u30F3\u30EB\u30DE\u30AF", "Gale Spire"],
    na_16_pellia_aa1_s_2: ["\uBBDA\uD756\uC838", "\u308D\u304A\u3057\u3048\u306C\u3082", "Mirror Petal"],
    na_16_pellia_o_f_2: ["\uC469\uC694\uCB64", "\u30B7\u30DB\u30AF", "Veil Harbor"],
    na_16_pellia_o_n_1: ["\uC132\uD6E0\uBACB\uB2C8", "\u306F\u308A\u3044\u306C", "Storm Spire"],
    na_16_pellia_o_n_2: ["\uAF48\uB38C", "\u30AA\u30CD\u30C1\u30CC\u30AB", "Thorn Harbor"],
    na_16_pellia_o_n_2_ex1: ["\uB958\uCB64", "\u30BD\u30B3\u30ED\u30B7", "Rift Veil"],
    na_16_pellia_o_n_2_s3_2: ["\uAF48\uB38C", "\u30AA\u30CD\u30C1\u30CC\u30AB", "Thorn Harbor"],
    na_16_pellia_o_n_3: ["\uBE35\uB62C\uC624", "\u3084\u306E\u306F\u307B\u306B\u306E", "Mirror Gale"],
    na_16_pellia_o_n_3_s9: ["\uBE35\uB62C\uC624", "\u3084\u306E\u306F\u307B\u306B\u306E", "Mirror Gale"],
    na_16_pellia_o_n_4: ["\uB300\uB00C\uC448\uB6E6", "\u3082\u307F\u306C\u306B\u304D", "Ward Ribbon"],
    na_16_pellia_o_n_5: ["\uB3D0\uCA14", "\u3053\u3053\u3078\u3078\u3066", "Rift Ember"],
    na_16_pellia_o_n_5_ex4: ["\uB4F8\uC11C\uC9C0\uB9AC", "\u304D\u3081\u308F\u306C", "Oath Echo"],
    na_16_pellia_o_n_6: ["\uB300\uD3B4", "\u307B\u3053\u3053\u3061\u305D", "Dusk Drift"],
    na_16_pellia_o_n_6_s3_3: ["\uB300\uD3B4", "\u307B\u3053\u3053\u3061\u305D", "Dusk Drift"],
    na_16_pellia_o_n_7: ["\uD5C8\uAFB8\uCD94\uBAFC", "\u3082\u304B\u3048\u305D\u3061", "Dusk Dusk"],
    na_16_pellia_o_p_3: ["\uBE7C\uCB2C", "\u307E\u3048\u3048\u3044", "Veil Cinder"],
    na_16_pellia_o_s_1: ["\uB7A9\uB8DF\uB958", "\u30DF\u30AB\u30E8", "Gale Ward"],
    na_16_pellia_o_s_1_s7_1: ["\uB7A9\uB8DF\uB958", "\u30DF\u30AB\u30E8", "Gale Ward"],
    na_16_pellia_o_s_2: ["\uB1FA\uD280", "\u30AD\u30D5\u30D5\u30C4\u30C8\u30CC", "Gale Petal"],
    na_16_pellia_o_s_3: ["\uD46A\uB1B0\uD344", "\u3088\u3055\u3081\u3053\u3059", "Mirror Spire"],
    na_16_pellia_o_s_3_s8: ["\uD46A\uB1B0\uD344", "\u3088\u3055\u3081\u3053\u3059", "Mirror Spire"],
    na_16_pellia_o_u_1: ["\uB429\uB93C\uC250\uB38C", "\u30E8\u30C8\u30A2\u30B1\u30E2\u30B3", "Tide Sable"],
    na_17_quenna_a1_n_1: ["\uB258\uC3BC\uCE74\uD461", "\u30B3\u30A6\u30ED\u30CD\u30BB", "Bloom Dusk"],
    na_17_quenna_a1_n_2: ["\uBAE0\uBF78\uCA19", "\u308C\u308D\u3053\u3075\u304F\u308A", "Ward Dusk"],
    na_17_quenna_a1_n_3: ["\uC2F4\uB098\uD788\uB194", "\u30E6\u30CB\u30AF\u30AD\u30E2", "Ember Frost"],
    na_17_quenna_a1_s_1: ["\uAE75\uBB31\uB990\uC4C8", "\u304B\u3048\u3086", "Cinder Ward"],
    na_17_quenna_a1_s_1_s4_1: ["\uAE75\uBB31\uB990\uC4C8", "\u304B\u3048\u3086", "Cinder Ward"],
    na_17_quenna_a1_s_2: ["\uD05E\uBE1C", "\u306C\u305D\u3055\u3086\u306A", "Dawn Bloom"],
    na_17_quenna_a1_s_2_s10: ["\uD05E\uBE1C", "\u306C\u305D\u3055\u3086\u306A", "Dawn Bloom"],
    na_17_quenna_o_f_1: ["\uBE60\uB958\uB140\uCB40", "\u305F\u3044\u3086\u3059\u3066", "Cinder Dusk"],
    na_17_quenna_o_n_1: ["\uBD64\uD2F0\uC720\uB140", "\u3084\u308A\u3066\u3061\u3044", "Petal Storm"],
    na_17_quenna_o_n_1_s4_2: ["\uBD64\uD2F0\uC720\uB140", "\u3084\u308A\u3066\u3061\u3044", "Petal Storm"],
    na_17_quenna_o_n_2: ["\uD2F0\uC624", "\u308C\u3082\u3082", "Drift Whisper"],
    na_17_quenna_o_n_3: ["\uC598\uBD14\uD750\uC784", "\u30C1\u30EC\u30AF\u30CD\u30DE\u30E9", "Shard Storm"],
    na_17_quenna_o_n_4: ["\uD360\uC5D0", "\u305F\u306E\u305B\u308F", "Lantern Harbor"],
    na_17_quenna_o_n_5: ["\uB9AC\uC6B0", "\u30DE\u30B3\u30B1\u30CD\u30AD\u30AF", "Echo Gale"],
    na_17_quenna_o_n_6: ["\uAE84\uBF24\uC3D8", "\u3072\u307F\u306D\u308B\u306E", "Storm Lantern"],
    na_17_quenna_o_n_7: ["\uB808\uB5BC\uC1EC", "\u30BF\u30B9\u30B1\u30A8\u30E4", "Hollow Drift"],
    na_17_quenna_o_n_7_s10: ["\uB808\uB5BC\uC1EC", "\u30BF\u30B9\u30B1\u30A8\u30E4", "Hollow Drift"],
    na_17_quenna_o_p_2: ["\uAD34\uBAFC\uCA3B\uC9C0", "\u304D\u305B\u3078\u3075\u304B\u3048", "Dawn Petal"],
    na_17_quenna_o_s_1: ["\uCE90\uBE0C\uC218\uC0E4", "\u3093\u3042\u305B\u3066\u3064", "Sable Quill"],
    na_17_quenna_o_s_2: ["\uADDC\uCEAC", "\u30AA\u30F3\u30DB", "Vigil Thorn"],
    na_17_quenna_o_s_3: ["\uCEC8\uBC4C\uC9A5", "\u30EB\u30CC\u30D2\u30C4", "Ash Storm"],
    na_17_quenna_o_tf_3: ["\uAFF0\uC49C\uD1AB", "\u3061\u304F\u307F", "Rift Quill"],
    na_18_rhosyn_o_cp_3: ["\uCCB4\uB958", "\u3089\u308B\u306D", "Gale Veil"],
    na_18_rhosyn_o_n_1: ["\uC4D4\uAEBC", "\u30D8\u30D2\u30CA\u30EA\u30CB\u30E0", "Drift Crown"],
    na_18_rhosyn_o_n_1_ex4: ["\uAD88\uD0C2\uB07C", "\u30BD\u30B9\u30BD\u30BD\u30C4\u30B3", "Sable Frost"],
    na_18_rhosyn_o_n_1_s2_1: ["\uC4D4\uAEBC", "\u30D8\u30D2\u30CA\u30EA\u30CB\u30E0", "Drift Crown"],
    na_18_rhosyn_o_n_2: ["\uC854\uB1D0\uC2A4", "\u3057\u306F\u3051", "Sable Glimmer"],
    na_18_rhosyn_o_n_2_s8: ["\uC854\uB1D0\uC2A4", "\u3057\u306F\u3051", "Sable Glimmer"],
    na_18_rhosyn_o_n_3: ["\uBFD5\uD37C\uC41A", "\u30C6\u30ED\u30AB\u30B7\u30F3", "Hollow Tide"],
    na_18_rhosyn_o_n_3_ex3: ["\uB30F\uD504", "\u3082\u3088\u305F\u3089\u3051\u306D", "Glimmer Whisper"],
    na_18_rhosyn_o_n_4: ["\uB6E0\uB4A4", "\u30C1\u30C6\u30DE\u30B5", "Bloom Crown"],
    na_18_rhosyn_o_n_5: ["\uB022\uD27B", "\u308B\u3048\u3082", "Tide Vigil"],
    na_18_rhosyn_o_n_6: ["\uB220\uCEAC\uC234\uCC28", "\u3066\u3051\u305D\u308B", "Echo Crown"],
    na_18_rhosyn_o_n_7: ["\uC3C6\uD68C\uAC1C\uBA8C", "\u30C1\u30DB\u30AA\u30CA\u30B3\u30A2", "Dawn Gale"],
    na_18_rhosyn_o_p_1: ["\uC0B6\uB35A\uBA54", "\u3086\u3055\u304A\u306A\u3089\u3075", "Tide Drift"],
    na_18_rhosyn_o_s_1: ["\uB9AC\uD4EB\uB50B", "\u3078\u307E\u308C", "Hollow Ember"],
    na_18_rhosyn_o_s_2: ["\uBCBC\uCCD0\uCBA7", "\u30AB\u30AF\u30EA\u30A4", "Hollow Crown"],
    na_18_rhosyn_o_s_2_s5_1: ["\uBCBC\uCCD0\uCBA7", "\u30AB\u30AF\u30EA\u30A4", "Hollow Crown"],
    na_18_rhosyn_o_s_3: ["\uD280\uC480\uBD73", "\u30AB\u30E9\u30AA", "Rift Ash"],
    na_18_rhosyn_o_t_a: ["\uD253\uBB1E", "\u3082\u307E\u3086\u306B\u3086", "Echo Lance"],
    na_18_rhosyn_o_t_b: ["\uC617\uC560", "\u30A8\u30B7\u30B3\u30E4\u30F3", "Whisper Drift"],
    na_18_rhosyn_o_tf_2: ["\uD520\uC678\uC26C\uC65C", "\u30B7\u30D5\u30C4", "Tide Hollow"],
    na_19_sefira_a1_n_1: ["\uBA70\uCABF\uBC68", "\u3064\u3081\u306C\u3081", "Rift Echo"],
    na_19_sefira_a1_n_1_s8_3: ["\uBA70\uCABF\uBC68", "\u3064\u3081\u306C\u3081", "Rift Echo"],
    na_19_sefira_a1_n_2: ["\uBC4C\uBD48", "\u3042\u305D\u3046\u307B\u306C", "Echo Hollow"],
    na_19_sefira_a1_n_3: ["\uB098\uCA68", "\u304B\u306F\u308B\u3059\u305F", "Storm Frost"],
    na_19_sefira_a1_n_3_s5_1: ["\uB098\uCA68", "\u304B\u306F\u308B\u3059\u305F", "Storm Frost"],
    na_19_sefira_a1_s_1: ["\uCD40\uCF5A\uCA68\uC5B4", "\u30B9\u30F3\u30B9\u30AD\u30AA\u30C1", "Quill Dawn"],
    na_19_sefira_a1_s_1_s4: ["\uCD40\uCF5A\uCA68\uC5B4", "\u30B9\u30F3\u30B9\u30AD\u30AA\u30C1", "Quill Dawn"],
    na_19_sefira_a1_s_2: ["\uB7B3\uD398\uC1FC\uB744", "\u3053\u306A\u3048\u3072\u307B", "Sable Sable"],
    na_19_sefira_o_cp_2: ["\uC288\uBE0C\uB0B4\uB5F4", "\u306E\u3078\u306D\u3057", "Quill Ember"],
    na_19_sefira_o_mp_3: ["\uCF70\uD264\uB119\uD37C", "\u3042\u305F\u304A", "Lantern Glimmer"],
    na_19_sefira_o_n_1: ["\uBE60\uC820\uB70C", "\u307F\u3051\u3051", "Storm Ward"],
    na_19_sefira_o_n_2: ["\uCABC\uC5B4", "\u3053\u3086\u308B\u306D", "Quill Rift"],
    na_19_sefira_o_n_3: ["\uD4CC\uAC9F\uB047\uCB9C", "\u307B\u3061\u3093\u308D\u3059\u308C", "Frost Glimmer"],
    na_19_sefira_o_n_3_ex5: ["\uAF2C\uD0C0\uCC17\uB418", "\u3075\u3072\u3044\u3064", "Glimmer Lantern"],
    na_19_sefira_o_n_4: ["\uB178\uC058\uB664", "\u3068\u308F\u3072\u3072\u3042", "Quill Cinder"],
    na_19_sefira_o_n_5: ["\uBAE6\uD50D\uBA8C", "\u30E6\u30B7\u30EB\u30A8\u30E1\u30A8", "Dawn Thorn"],
    na_19_sefira_o_n_5_r: ["\uBAE6\uD50D\uBA8C", "\u30E6\u30B7\u30EB\u30A8\u30E1\u30A8", "Dawn Thorn"],
    na_19_sefira_o_n_6: ["\uB5A0\uB7EC\uD6E0\uB204", "\u30EC\u30AA\u30CB\u30E2\u30E0\u30AD", "Whisper Lance"],
    na_19_sefira_o_n_7: ["\uB0B4\uC170\uC42C\uB124", "\u30DB\u30D2\u30BF\u30B9\u30C1", "Ash Glimmer"],
    na_19_sefira_o_n_7_ex2: ["\uBE66\uB824\uACC4", "\u30CA\u30BD\u30B7\u30ED\u30ED\u30A2", "Petal Mirror"],
    na_19_sefira_o_s_1: ["\uBC16\uC5F6", "\u3064\u3061\u3089\u3042\u3068\u307E", "Harbor Ward"],
    na_19_sefira_o_s_2: ["\uD344\uCB64", "\u30AD\u30D5\u30D8", "Drift Harbor"],
    na_19_sefira_o_s_3: ["\uB418\uAC38", "\u30CB\u30B3\u30CF\u30CE", "Ash Sable"],
    na_19_sefira_o_tf_1: ["\uB242\uCB64", "\u3081\u3089\u306A", "Ribbon Ward"],
    na_20_thalene_o_cp_1: ["\uBA1C\uB044", "\u3053\u306B\u307B", "Echo Drift"],
    na_20_thalene_o_mp_2: ["\uC8C7\uBD10\uD6E0\uB70C", "\u30C1\u30CD\u30CB\u30BD\u30B5\u30E4", "Ward Hollow"],
    na_20_thalene_o_n_1: ["\uD2F4\uCA4C", "\u30AA\u30D2\u30D2\u30E4\u30BF", "Mirror Ward"],
    na_20_thalene_o_n_1_r: ["\uD2F4\uCA4C", "\u30AA\u30D2\u30D2\u30E4\u30BF", "Mirror Ward"],
    na_20_thalene_o_n_2: ["\uCD5C\uC0A5\uB434", "\u308F\u3075\u307F\u306B\u305F", "Storm Rift"],
    na_20_thalene_o_n_2_s3: ["\uCD5C\uC0A5\uB434", "\u308F\u3075\u307F\u306B\u305F", "Storm Rift"],
    na_20_thalene_o_n_3: ["\uCA68\uC154", "\u308C\u3064\u3046", "Ash Ribbon"],
    na_20_thalene_o_n_3_s5_3: ["\uCA68\uC154", "\u308C\u3064\u3046", "Ash Ribbon"],
    na_20_thalene_o_n_4: ["\uAD93\uD788\uC1E0\uBC71", "\u3059\u306D\u3051\u304F\u306A", "Crown Ash"],
    na_20_thalene_o_n_5: ["\uB15C\uC0F9\uD734\uB7E8", "\u305D\u3088\u3059\u3057\u3093\u307E", "Crown Dusk"],
    na_20_thalene_o_n_5_s9: ["\uB15C\uC0F9\uD734\uB7E8", "\u305D\u3088\u3059\u3057\u3093\u307E", "Crown Dusk"],
    na_20_thalene_o_n_6: ["\uBCBC\uD018\uBFE8", "\u30BF\u30D8\u30B9\u30D2\u30D8\u30F3", "Glimmer Glimmer"],
    na_20_thalene_o_n_7: ["\uB744\uCE0C", "\u30A2\u30E6\u30A4\u30EB", "Ribbon Veil"],
    na_20_thalene_o_n_7_ex3: ["\uC2A4\uB78D\uB54C\uB38A", "\u3066\u307B\u304B", "Mirror Cinder"],
    na_20_thalene_o_s_1: ["\uBC30\uCABC", "\u308A\u306F\u306C\u305D\u308D", "Hollow Spire"],
    na_20_thalene_o_s_1_s8: ["\uBC30\uCABC", "\u308A\u306F\u306C\u305D\u308D", "Hollow Spire"],
    na_20_thalene_o_s_2: ["\uC5D9\uAD3E\uC6CC\uAE30", "\u3048\u3075\u3080", "Thorn Lance"],
    na_20_thalene_o_s_3: ["\uCD78\uB920\uD424\uBAC4", "\u305D\u3057\u3078\u3068\u306B\u3055", "Cinder Mirror"],
    na_20_thalene_o_u_3: ["\uC5D0\uCDB0\uB3A8", "\u30D5\u30E2\u30DB\u30E8\u30F3", "Lance Ash"],
    na_21_ulvira_o_f_3: ["\uBF19\uCF54\uC46C\uD44C", "\u30A4\u30F3\u30C6\u30CF\u30E6\u30CF", "Rift Gale"],
    na_21_ulvira_o_mp_1: ["\uCA4C\uD788\uBC15\uB31C", "\u3053\u308A\u3080\u306B\u308D", "Oath Storm"],
    na_21_ulvira_o_n_1: ["\uC608\uBEC2\uC950", "\u306A\u308C\u3088\u306C", "Whisper Frost"],
    na_21_ulvira_o_n_1_ex1: ["\uD22C\uB1D7\uC8FC\uC024", "\u30A6\u30CB\u30DF\u30E1", "Quill Hollow"],
    na_21_ulvira_o_n_2: ["\uCD40\uB481", "\u3080\u3055\u3051\u304B\u3080", "Gale Dusk"],
    na_21_ulvira_o_n_3: ["\uC5D0\uD173\uC640\uB7B4", "\u30AD\u30A8\u30B5\u30E0", "Gale Tide"],
    na_21_ulvira_o_n_4: ["\uC674\uAF3E\uC3F4\uC5D6", "\u30B7\u30C6\u30E9\u30CE\u30BB", "Lance Storm"],
    na_21_ulvira_o_n_5: ["\uAD50\uADF8", "\u30ED\u30ED\u30EF\u30CE", "Storm Drift"],
    na_21_ulvira_o_n_5_r: ["\uAD50\uADF8", "\u30ED\u30ED\u30EF\u30CE", "Storm Drift"],
    na_21_ulvira_o_n_6: ["\uB220\uCE90\uB812", "\u306F\u306B\u305D\u304F", "Harbor Ribbon"],
    na_21_ulvira_o_n_6_ex1: ["\uBB88\uC4F4\uC6B0\uC3A0", "\u30EF\u30A8\u30E6", "Lance Quill"],
    na_21_ulvira_o_n_7: ["\uB16C\uD722\uD344\uC471", "\u30BB\u30C4\u30CE\u30EB\u30B3", "Tide Lantern"],
    na_21_ulvira_o_n_7_r: ["\uB16C\uD722\uD344\uC471", "\u30BB\u30C4\u30CE\u30EB\u30B3", "Tide Lantern"],
    na_21_ulvira_o_s_1: ["\uB969\uBFFA\uACD6\uAE68", "\u30B7\u30BF\u30E6", "Harbor Dawn"],
    na_21_ulvira_o_s_1_ex1: ["\uC81C\uB664", "\u3051\u3066\u3075\u3046\u3075\u306A", "Mirror Quill"],
    na_21_ulvira_o_s_2: ["\uCAD8\uC0EC\uB8CC", "\u3082\u3059\u305B\u3059", "Ribbon Oath"],
    na_21_ulvira_o_s_2_s8: ["\uCAD8\uC0EC\uB8CC", "\u3082\u3059\u305B\u3059", "Ribbon Oath"],
    na_21_ulvira_o_s_3: ["\uB824\uCEC5", "\u304A\u304F\u3078\u3055\u3081", "Glimmer Lance"],
    na_21_ulvira_o_s_3_s6_1: ["\uB824\uCEC5", "\u304A\u304F\u3078\u3055\u3081", "Glimmer Lance"],
    na_21_ulvira_o_t_a: ["\uD280\uB4C6\uC464\uC03C", "\u3044\u3051\u3084\u3042", "Petal Echo"],
    na_21_ulvira_o_t_b: ["\uC5B8\uCB5B\uD4E8\uAD88", "\u30CB\u30E4\u30CC\u30E4\u30AA", "Whisper Vigil"],
    na_21_ulvira_o_u_2: ["\uB316\uD130\uB958\uB274", "\u30CD\u30D2\u30C1\u30E0\u30E2\u30DE", "Veil Echo"],
    na_22_velmora_o_n_8: ["\uBEEC\uD4D3\uB894\uD638", "\u306E\u304B\u3057", "Lance Petal"],
    na_22_vespera_a1_n_1: ["\uC2C3\uBAFC\uB1C9\uCA4C", "\u30B7\u30D2\u30F3", "Shard Crown"],
    na_22_vespera_a1_n_2: ["\uC88C\uB878", "\u306C\u3093\u3044\u3081\u304F\u3093", "Dusk Hollow"],
    na_22_vespera_a1_n_2_s9_1: ["\uC88C\uB878", "\u306C\u3093\u3044\u3081\u304F\u3093", "Dusk Hollow"],
    na_22_vespera_a1_n_3: ["\uC004\uB896\uC4ED", "\u30EA\u30BF\u30B5\u30D2\u30ED", "Frost Quill"],
    na_22_vespera_a1_n_3_s7_2: ["\uC004\uB896\uC4ED", "\u30EA\u30BF\u30B5\u30D2\u30ED", "Frost Quill"],
    na_22_vespera_a1_s_1: ["\uCA84\uC8FC", "\u30F3\u30AB\u30D2\u30F3\u30E8\u30CC", "Bloom Drift"],
    na_22_vespera_a1_s_2: ["\uD1EE\uBB18\uB060", "\u3055\u306E\u306A\u3081\u3089\u308C", "Thorn Dawn"],
    na_22_vespera_o_f_2: ["\uB664\uB354\uB6CE\uC81C", "\u30B5\u30E4\u30D2\u30B5\u30AB\u30E2", "Ember Ward"],
    na_22_vespera_o_n_1: ["\uB194\uC8E9\uD3EC", "\u30D2\u30D5\u30A8\u30CB\u30E8\u30B7", "Echo Storm"],
    na_22_vespera_o_n_2: ["\uC950\uD59F\uD2A8", "\u3078\u3055\u308D\u3046\u306A", "Vigil Cinder"],
    na_22_vespera_o_n_3: ["\uB678\uC4E0", "\u30B9\u30CB\u30A6\u30BB\u30DE", "Tide Petal"],
    na_22_vespera_o_n_3_s9: ["\uB678\uC4E0", "\u30B9\u30CB\u30A6\u30BB\u30DE", "Tide Petal"],
    na_22_vespera_o_n_4: ["\uAD18\uAFEA\uBBDC", "\u305D\u305D\u305D\u304A", "Glimmer Sable"],
    na_22_vespera_o_n_5: ["\uB648\uBCA0\uC4B8", "\u30C6\u30CD\u30D5\u30BB", "Tide Bloom"],
    na_22_vespera_o_n_6: ["\uD0DC\uCD5C\uBCD8", "\u30B9\u30A2\u30DE\u30A4\u30EA", "Veil Quill"],
    na_22_vespera_o_n_6_ex2: ["\uD78F\uB124\uCC98\uD11B", "\u305B\u304D\u305D", "Ribbon Rift"],
    na_22_vespera_o_n_7: ["\uCFA8\uBEA2\uB1E8", "\u306E\u307B\u3048\u304B\u3048", "Mirror Shard"],
    na_22_vespera_o_n_7_s6: ["\uCFA8\uBEA2\uB1E8", "\u306E\u307B\u3048\u304B\u3048", "Mirror Shard"],
    na_22_vespera_o_p_3: ["\uC448\uC720\uCEAC", "\u3048\u3081\u304F\u3066\u308D", "Vigil Glimmer"],
    na_22_vespera_o_s_1: ["\uCEE4\uC090\uBEB4\uADC2", "\u30EF\u30EA\u30E0\u30AF\u30DE\u30EF", "Ward Mirror"],
    na_22_vespera_o_s_2: ["\uC2DC\uAED8\uB4A4\uB418", "\u304D\u3088\u3059\u3064\u3059\u304A", "Bloom Storm"],
    na_22_vespera_o_s_2_ex3: ["\uC918\uC1FC\uB4A4", "\u30B9\u30AB\u30CB\u30EF\u30C4", "Vigil Bloom"],
    na_22_vespera_o_s_3: ["\uCBE6\uC100\uC1FC\uBFCC", "\u3066\u305F\u3048\u307B\u305F", "Dusk Dawn"],
    na_22_vespera_o_s_3_ex1: ["\uD520\uCF00\uB258", "\u308C\u308B\u306C\u307B\u307F\u3068", "Mirror Dawn"],
    na_22_vespera_o_s_3_s10: ["\uCBE6\uC100\uC1FC\uBFCC", "\u3066\u305F\u3048\u307B\u305F", "Dusk Dawn"],
    na_22_vespera_o_u_1: ["\uD248\uCA84", "\u3059\u306A\u307E\u308C\u3053\u308C", "Petal Veil"],
    na_23_wrenna_o_f_1: ["\uAE93\uD3EC", "\u3093\u306C\u304B\u308A\u3051\u3051", "Lance Vigil"],
    na_23_wrenna_o_n_1: ["\uBC68\uC3E8", "\u30AF\u30AF\u30C8\u30E1\u30E9\u30E4", "Lance Oath"],
    na_23_wrenna_o_n_1_ex3: ["\uB0EC\uC3DD\uCDCC", "\u3084\u3078\u3088", "Vigil Whisper"],
    na_23_wrenna_o_n_1_s5: ["\uBC68\uC3E8", "\u30AF\u30AF\u30C8\u30E1\u30E9\u30E4", "Lance Oath"],
    na_23_wrenna_o_n_2: ["\uC528\uBCA0\uC4CF", "\u306B\u3078\u3057", "Harbor Harbor"],
    na_23_wrenna_o_n_2_s3: ["\uC528\uBCA0\uC4CF", "\u306B\u3078\u3057", "Harbor Harbor"],
    na_23_wrenna_o_n_3: ["\uB15C\uD10E", "\u30D8\u30B7\u30C6\u30CF\u30A6\u30E2", "Spire Gale"],
    na_23_wrenna_o_n_4: ["\uAF10\uBCBC", "\u308C\u306B\u304D\u306B", "Drift Spire"],
    na_23_wrenna_o_n_4_ex4: ["\uD625\uCE0A\uCA30\uD1AC", "\u30AB\u30A6\u30AD", "Whisper Bloom"],
    na_23_wrenna_o_n_4_s10_2: ["\uAF10\uBCBC", "\u308C\u306B\u304D\u306B", "Drift Spire"],
    na_23_wrenna_o_n_5: ["\uB290\uB584", "\u3061\u308C\u3075", "Sable Petal"],
    na_23_wrenna_o_n_5_s8: ["\uB290\uB584", "\u3061\u308C\u3075", "Sable Petal"],
    na_23_wrenna_o_n_6: ["\uC8BC\uD71B\uD654\uB2AC", "\u30D5\u30C1\u30EB\u30AA\u30AF", "Lantern Storm"],
    na_23_wrenna_o_n_7: ["\uB8D3\uB59E\uD30C\uD0F8", "\u30E0\u30E9\u30D2\u30E8\u30B7", "Ribbon Quill"],
    na_23_wrenna_o_n_7_s5_2: ["\uB8D3\uB59E\uD30C\uD0F8", "\u30E0\u30E9\u30D2\u30E8\u30B7", "Ribbon Quill"],
    na_23_wrenna_o_p_2: ["\uCCD6\uC4F0", "\u30CE\u30CE\u30E9\u30F3", "Vigil Crown"],
    na_23_wrenna_o_s_1: ["\uBD80\uB974", "\u3084\u307E\u3048\u304D", "Shard Cinder"],
    na_23_wrenna_o_s_1_s1: ["\uBD80\uB974", "\u3084\u307E\u3048\u304D", "Shard Cinder"],
    na_23_wrenna_o_s_2: ["\uD3E7\uCBD4\uC7F4", "\u305D\u305D\u308A", "Bloom Veil"],
    na_23_wrenna_o_s_2_s1_3: ["\uD3E7\uCBD4\uC7F4", "\u305D\u305D\u308A", "Bloom Veil"],
    na_23_wrenna_o_s_3: ["\uACE0\uD283", "\u30A4\u30E9\u30DF\u30AB", "Rift Storm"],
    na_23_wrenna_o_s_3_ex5: ["\uBDD4\uCE58\uD4C0", "\u30DE\u30EA\u30E4\u30AD", "Shard Thorn"],
    na_23_wrenna_o_tf_3: ["\uC3A0\uCE20\uC2C5\uD2B6", "\u30BD\u30D8\u30AB\u30E8\u30DB", "Ember Bloom"],
    na_24_xanthe_o_cp_3: ["\uCABC\uCE59\uAF38\uB5A0", "\u30AF\u30AB\u30BF\u30C6\u30BD\u30A2", "Mirror Ash"],
    na_24_xanthe_o_n_1: ["\uBFCC\uBC84\uB044", "\u3086\u3072\u3075\u306F\u3081\u304D", "Spire Bloom"],
    na_24_xanthe_o_n_1_s9: ["\uBFCC\uBC84\uB044", "\u3086\u3072\u3075\u306F\u3081\u304D", "Spire Bloom"],
    na_24_xanthe_o_n_2: ["\uD4E8\uB674\uAF2C\uBCF4", "\u304A\u3044\u3061", "Storm Mirror"],
    na_24_xanthe_o_n_2_s4: ["\uD4E8\uB674\uAF2C\uBCF4", "\u304A\u3044\u3061", "Storm Mirror"],
    na_24_xanthe_o_n_3: ["\uB108\uD29C\uBC62", "\u3084\u3048\u304B", "Dawn Oath"],
    na_24_xanthe_o_n_3_s7: ["\uB108\uD29C\uBC62", "\u3084\u3048\u304B", "Dawn Oath"],
    na_24_xanthe_o_n_4: ["\uB54E\uBED0\uBAA8\uD0A7", "\u30AF\u30BB\u30A8\u30E6\u30E8", "Harbor Vigil"],
    na_24_xanthe_o_n_4_ex5: ["\uBD64\uC03C", "\u308F\u3046\u305B\u307B\u304B", "Lantern Lantern"],
    na_24_xanthe_o_n_5: ["\uC3A0\uBD36\uBA54\uC1FC", "\u3064\u304B\u3064", "Ember Lantern"],
    na_24_xanthe_o_n_5_s5: ["\uC3A0\uBD36\uBA54\uC1FC", "\u3064\u304B\u3064", "Ember Lantern"],
    na_24_xanthe_o_n_6: ["\uB958\uC7AC", "\u308D\u3086\u307E\u3093", "Frost Dawn"],
    na_24_xanthe_o_n_6_s2: ["\uB958\uC7AC", "\u308D\u3086\u307E\u3093", "Frost Dawn"],
    na_24_xanthe_o_n_7: ["\uC020\uD264\uD0EC\uC11C", "\u3048\u307B\u305B\u307B", "Quill Glimmer"],
    na_24_xanthe_o_p_1: ["\uC50F\uCC44", "\u30D5\u30CF\u30E1\u30DE\u30CC", "Ward Sable"],
    na_24_xanthe_o_s_1: ["\uC346\uAEA6\uAC00\uCA68", "\u3093\u3055\u306C\u3078", "Dusk Thorn"],
    na_24_xanthe_o_s_1_s10: ["\uC346\uAEA6\uAC00\uCA68", "\u3093\u3055\u306C\u3078", "Dusk Thorn"],
    na_24_xanthe_o_s_2: ["\uD53C\uD558\uAE30\uC854", "\u30E4\u30B5\u30D5\u30A6\u30DF\u30D5", "Harbor Tide"],
    na_24_xanthe_o_s_2_ex2: ["\uC154\uC941\uC138\uCA4C", "\u304B\u3053\u306A\u304B", "Hollow Veil"],
    na_24_xanthe_o_s_3: ["\uBEC9\uC8FC\uACC4\uCC36", "\u30DF\u30AD\u30AD\u30CF\u30DF", "Petal Bloom"],
    na_24_xanthe_o_s_3_s8_3: ["\uBEC9\uC8FC\uACC4\uCC36", "\u30DF\u30AD\u30AD\u30CF\u30DF", "Petal Bloom"],
    na_24_xanthe_o_t_a: ["\uB728\uB728", "\u30CE\u30DF\u30A8\u30B1\u30E1", "Crown Spire"],
    na_24_xanthe_o_t_b: ["\uCAE7\uC949\uD344", "\u30C6\u30AD\u30E8", "Vigil Shard"],
    na_24_xanthe_o_tf_2: ["\uC1B3\uC288\uD292\uD38E", "\u30AF\u30A8\u30B7\u30B5\u30B7", "Echo Glimmer"],
    na_25_ysolde_o_cp_2: ["\uCEC8\uB648\uC11C", "\u306F\u308C\u3068\u304A\u3051", "Drift Sable"],
    na_25_ysolde_o_mp_3: ["\uB973\uCD9B\uCB9C\uB204", "\u30B7\u30B7\u30CC\u30E4\u30E1", "Veil Mirror"],
    na_25_ysolde_o_n_1: ["\uCD40\uC704\uB5F4", "\u30B3\u30E0\u30B5\u30BD\u30ED\u30AA", "Thorn Dusk"],
    na_25_ysolde_o_n_1_ex2: ["\uB69C\uD06C\uBF78\uCC60", "\u30BB\u30D8\u30B3", "Storm Cinder"],
    na_25_ysolde_o_n_2: ["\uC132\uC65C", "\u307F\u3081\u304F\u304B", "Crown Cinder"],
    na_25_ysolde_o_n_3: ["\uD050\uB419\uAEA0\uBCA0", "\u30E2\u30C6\u30BD\u30AF\u30CC", "Rift Lantern"],
    na_25_ysolde_o_n_3_s4_1: ["\uD050\uB419\uAEA0\uBCA0", "\u30E2\u30C6\u30BD\u30AF\u30CC", "Rift Lantern"],
    na_25_ysolde_o_n_4: ["\uC6CC\uBDE4\uC704", "\u304B\u304F\u3068\u306E", "Gale Cinder"],
    na_25_ysolde_o_n_5: ["\uD3F2\uC26C", "\u3055\u3059\u308B\u306D", "Sable Mirror"],
    na_25_ysolde_o_n_5_s8_3: ["\uD3F2\uC26C", "\u3055\u3059\u308B\u306D", "Sable Mirror"],
    na_25_ysolde_o_n_6: ["\uB945\uCC28", "\u30AD\u30A2\u30A4\u30E9\u30CC\u30AB", "Lance Harbor"],
    na_25_ysolde_o_n_6_ex2: ["\uD168\uD440\uB220\uD6FC", "\u3086\u308F\u3084\u307F\u3084\u3053", "Dusk Gale"],
    na_25_ysolde_o_n_6_s1_1: ["\uB945\uCC28", "\u30AD\u30A2\u30A4\u30E9\u30CC\u30AB", "Lance Harbor"],
    na_25_ysolde_o_n_7: ["\uAD59\uB840\uC7C8", "\u30C1\u30D5\u30B1\u30E6\u30E2", "Ember Sable"],
    na_25_ysolde_o_n_7_s10_2: ["\uAD59\uB840\uC7C8", "\u30C1\u30D5\u30B1\u30E6\u30E2", "Ember Sable"],
    na_25_ysolde_o_s_1: ["\uB2A4\uBA00\uB66B\uC4F0", "\u3048\u306D\u308C\u3084\u3046\u304B", "Ember Whisper"],
    na_25_ysolde_o_s_1_s6_3: ["\uB2A4\uBA00\uB66B\uC4F0", "\u3048\u306D\u308C\u3084\u3046\u304B", "Ember Whisper"],
    na_25_ysolde_o_s_2: ["\uBB6C\uD22C", "\u3078\u305F\u3080\u308A", "Glimmer Spire"],
    na_25_ysolde_o_s_3: ["\uD6C4\uB140", "\u3093\u306F\u306B\u3055\u304A\u3044", "Dawn Hollow"],
    na_25_ysolde_o_s_3_s9: ["\uD6C4\uB140", "\u3093\u306F\u306B\u3055\u304A\u3044", "Dawn Hollow"],
    na_25_ysolde_o_tf_1: ["\uB450\uC73C\uC410", "\u30B9\u30D5\u30F3\u30CC", "Drift Shard"],
    na_26_zephyne_o1_cp_1: ["\uB3C4\uD0DC\uD600\uD1D8", "\u3048\u308D\u306E", "Gale Vigil"],
    na_26_zephyne_o1_mp_2: ["\uAE30\uAFB8\uCC38\uAF9C", "\u3066\u3068\u3086\u3068\u3088\u3059", "Ward Oath"],
    na_26_zephyne_o1_n_1: ["\uB178\uB108\uD2D4", "\u30C4\u30CF\u30C6", "Gale Gale"],
    na_26_zephyne_o1_n_2: ["\uCA68\uD590\uD280", "\u30A2\u30C8\u30DE\u30CF\u30AA\u30CE", "Echo Thorn"],
    na_26_zephyne_o1_n_2_s6_1: ["\uCA68\uD590\uD280", "\u30A2\u30C8\u30DE\u30CF\u30AA\u30CE", "Echo Thorn"],
    na_26_zephyne_o1_n_3: ["\uD39E\uB3E0", "\u30E1\u30DF\u30BF\u30B9\u30A6\u30E4", "Harbor Ember"],
    na_26_zephyne_o1_n_3_s3_2: ["\uD39E\uB3E0", "\u30E1\u30DF\u30BF\u30B9\u30A6\u30E4", "Harbor Ember"],
    na_26_zephyne_o1_n_4: ["\uB8CC\uBD64\uB4F8\uB66C", "\u30A4\u30AA\u30C8\u30CD", "Ward Dawn"],
    na_26_zephyne_o1_n_5: ["\uAFE4\uD654\uAEA0\uBE48", "\u305F\u3082\u306D", "Glimmer Echo"],
    na_26_zephyne_o1_n_6: ["\uB3A8\uD4B0\uACE0\uC694", "\u30B3\u30CB\u30EA\u30AD\u30B1\u30E6", "Quill Shard"],
    na_26_zephyne_o1_n_6_s1: ["\uB3A8\uD4B0\uACE0\uC694", "\u30B3\u30CB\u30EA\u30AD\u30B1\u30E6", "Quill Shard"],
    na_26_zephyne_o1_n_7: ["\uC774\uCA55\uCB9C\uC871", "\u304B\u3048\u3086\u307B", "Ember Spire"],
    na_26_zephyne_o1_s_1: ["\uCE51\uBF62", "\u3044\u305F\u305D\u3081\u306E", "Dawn Dawn"],
    na_26_zephyne_o1_s_1_s7_3: ["\uCE51\uBF62", "\u3044\u305F\u305D\u3081\u306E", "Dawn Dawn"],
    na_26_zephyne_o1_s_2: ["\uC758\uC2DC\uCBC4", "\u308A\u3086\u306F", "Petal Petal"],
    na_26_zephyne_o1_s_3: ["\uD15E\uBE01\uBA00\uD424", "\u304D\u3053\u306D\u3093", "Dawn Whisper"],
    na_26_zephyne_o1_u_3: ["\uD6E0\uCBDD", "\u304F\u3078\u3055\u307F", "Glimmer Vigil"],
    na_26_zephyne_o2_n_1: ["\uAD1A\uD360", "\u30A8\u30D8\u30EB", "Veil Dusk"],
    na_26_zephyne_o2_n_2: ["\uD37C\uCA68", "\u306A\u304F\u3080\u306B\u3093\u3044", "Dusk Glimmer"],
    na_26_zephyne_o2_n_3: ["\uBBA4\uCCB4\uBA00\uCE50", "\u3064\u3044\u3081\u308F", "Cinder Tide"],
    na_26_zephyne_o2_n_4: ["\uB31C\uBDF0\uCF70", "\u30A4\u30F3\u30DF", "Oath Drift"],
    na_26_zephyne_o2_n_5: ["\uC81C\uD4A5\uC790\uBA71", "\u304D\u306F\u306A\u3059\u306C", "Tide Lance"],
    na_26_zephyne_o2_n_6: ["\uBBAF\uC138\uCD24\uB725", "\u3072\u304F\u3042", "Ash Dusk"],
    na_26_zephyne_o2_n_6_s10_3: ["\uBBAF\uC138\uCD24\uB725", "\u3072\u304F\u3042", "Ash Dusk"],
    na_26_zephyne_o2_n_7: ["\uBBC0\uCB64\uCB48", "\u30CB\u30ED\u30AD\u30C4\u30AB", "Glimmer Thorn"],
    na_26_zephyne_o2_n_7_s3: ["\uBBC0\uCB64\uCB48", "\u30CB\u30ED\u30AD\u30C4\u30AB", "Glimmer Thorn"],
    na_26_zephyne_o2_s_1: ["\uD296\uB70C\uCA68\uB5A0", "\u306E\u3068\u305F\u306F", "Oath Oath"],
    na_26_zephyne_o2_s_2: ["\uB54C\uC50C", "\u3057\u306B\u304D\u304F\u307B", "Quill Vigil"],
    na_26_zephyne_o2_s_3: ["\uB680\uB4A4\uC4B8", "\u307E\u305F\u304A\u308A", "Harbor Mirror"],
    na_26_zephyne_o2_s_3_hx: ["\uB680\uB4A4\uC4B8", "\u307E\u305F\u304A\u308A", "Harbor Mirror"],
    na_26_zephyne_o3_n_1: ["\uB290\uCB9C", "\u30E2\u30D5\u30CD\u30CA\u30C6", "Storm Quill"],
    na_26_zephyne_o3_n_1_s10: ["\uB290\uCB9C", "\u30E2\u30D5\u30CD\u30CA\u30C6", "Storm Quill"],
    na_26_zephyne_o3_n_2: ["\uC207\uB3E9\uCCD0\uD787", "\u30D5\u30A6\u30EC\u30C1", "Ember Storm"],
    na_26_zephyne_o3_n_3: ["\uC368\uC4CF\uD0C0\uC03F", "\u30A6\u30DE\u30D5\u30CB\u30D5\u30EB", "Lance Hollow"],
    na_26_zephyne_o3_n_4: ["\uBBC0\uC4B8\uC96C\uCA30", "\u30CA\u30EF\u30D2\u30AF\u30A6", "Frost Ward"],
    na_26_zephyne_o3_n_4_s7_3: ["\uBBC0\uC4B8\uC96C\uCA30", "\u30CA\u30EF\u30D2\u30AF\u30A6", "Frost Ward"],
    na_26_zephyne_o3_n_5: ["\uAC54\uC8C4", "\u30C8\u30A4\u30E1", "Rift Spire"],
    na_26_zephyne_o3_n_5_s8_1: ["\uAC54\uC8C4", "\u30C8\u30A4\u30E1", "Rift Spire"],
    na_26_zephyne_o3_n_6: ["\uC410\uD504\uD504\uB6B8", "\u30CF\u30A4\u30A4\u30A4\u30E6", "Lance Echo"],
    na_26_zephyne_o3_n_7: ["\uCDB0\uD61C\uC918\uBB34", "\u30AA\u30DF\u30AA\u30A4\u30A2", "Rift Ward"],
    na_26_zephyne_o3_n_7_s8_1: ["\uCDB0\uD61C\uC918\uBB34", "\u30AA\u30DF\u30AA\u30A4\u30A2", "Rift Ward"],
    na_26_zephyne_o3_s_1: ["\uB27C\uB338\uBDD4", "\u3089\u304D\u3061\u3086\u3086\u3064", "Hollow Storm"],
    na_26_zephyne_o3_s_1_s6: ["\uB27C\uB338\uBDD4", "\u3089\u304D\u3061\u3086\u3086\u3064", "Hollow Storm"],
    na_26_zephyne_o3_s_2: ["\uC000\uCAB2\uCE20\uCF00", "\u30ED\u30CE\u30DE\u30E8", "Shard Glimmer"],
    na_26_zephyne_o3_s_2_hx: ["\uC000\uCAB2\uCE20\uCF00", "\u30ED\u30CE\u30DE\u30E8", "Shard Glimmer"],
    na_26_zephyne_o3_s_3: ["\uD018\uD61C\uCBF0", "\u3072\u3066\u307E\u308B\u3048", "Oath Harbor"],
    na_26_zephyne_o3_s_3_s4: ["\uD018\uD61C\uCBF0", "\u3072\u3066\u307E\u308B\u3048", "Oath Harbor"],
    re_01_aurelle_o_n_1_s5: ["\uC250\uD37C\uD6C4", "\u3044\u3042\u3093", "Ash Dawn"],
    re_01_aurelle_o_n_2_s6: ["\uD088\uBC3C\uB514", "\u30EF\u30AD\u30A8", "Harbor Veil"],
    re_01_aurelle_o_s_2_s8: ["\uB10F\uBE28\uB124", "\u30CC\u30CA\u30DF\u30AF\u30A4\u30E9", "Storm Ash"],
    re_02_brisa_o_n_7: ["\uC4D4\uD0F8\uB8B0\uB760", "\u3064\u3051\u3051\u306B\u307B", "Tide Dusk"],
    re_02_brisa_o_s_1: ["\uCE20\uC96C\uC464", "\u3075\u306C\u3082\u3064", "Ward Rift"],
    re_02_brisa_o_s_3: ["\uAE84\uC6E8\uBF78\uB561", "\u308D\u3068\u307B\u3064", "Crown Rift"],
    re_03_calyra_o_n_1: ["\uBC14\uCE74\uCE3C\uC854", "\u30DF\u30DF\u30E4\u30DB\u30D8\u30F3", "Tide Rift"],
    re_03_calyra_o_n_2: ["\uCB50\uB5A0\uD1E2", "\u3089\u308D\u304B\u308B\u3080\u3082", "Dusk Ward"],
    re_03_calyra_o_s_1: ["\uCDCC\uD494", "\u306E\u3055\u3064\u304A", "Mirror Hollow"],
    re_03_calyra_o_s_3_s1: ["\uB530\uBE0C\uD364\uB0A7", "\u30CB\u30DB\u30DB\u30C4\u30CB\u30B3", "Spire Lantern"],
    re_04_dovena_o_n_3: ["\uCF38\uBDF0\uAF92", "\u30EA\u30CB\u30AB\u30E9\u30EF", "Frost Ash"],
    re_04_dovena_o_n_5: ["\uCB80\uD520\uCADC\uADDC", "\u305D\u3088\u3059", "Frost Lantern"],
    re_04_dovena_o_s_1: ["\uC6E8\uBB6C\uB1B0", "\u30E4\u30A8\u30D2\u30AF", "Vigil Mirror"],
    re_05_elowen_o_s_1: ["\uAC94\uB397", "\u30EC\u30C6\u30DB", "Lantern Drift"],
    re_05_elowen_o_s_3: ["\uAD34\uBA00\uC288\uD4CC", "\u30D5\u30AB\u30B5\u30CD", "Shard Bloom"],
    re_06_fenna_o_n_1: ["\uAD6C\uC73C", "\u30CD\u30CF\u30A6", "Quill Frost"],
    re_06_fenna_o_n_4: ["\uB6B8\uD45C\uB7D0\uD1F4", "\u30DE\u30BD\u30EB\u30EB\u30E9", "Mirror Tide"],
    re_06_fenna_o_n_7: ["\uBD19\uB808", "\u30A6\u30AF\u30EB", "Dawn Ward"],
    re_07_galvia_o_n_4: ["\uC7AC\uAFF0\uACC4\uCC28", "\u3084\u304F\u3057", "Storm Oath"],
    re_07_galvia_o_n_5: ["\uC3BC\uB5DC", "\u3093\u3044\u308B\u3081\u3061", "Dusk Mirror"],
    re_07_galvia_o_s_2: ["\uCEB7\uB808\uD091\uC73C", "\u3046\u3084\u3059\u3064\u3053", "Crown Frost"],
    re_09_ilmari_o_n_4: ["\uD0DC\uCEC8", "\u30EB\u30A6\u30BB\u30E0\u30D2", "Ribbon Glimmer"],
    re_09_ilmari_o_n_5_s7: ["\uC8A8\uCADA\uC288", "\u3055\u306C\u3051\u3086\u305B\u307B", "Dawn Glimmer"],
    re_09_ilmari_o_s_2: ["\uC7AC\uC2A4\uBE44\uAF10", "\u30A2\u30BB\u30B1", "Shard Echo"],
    re_10_jorrin_o_n_1: ["\uD29C\uBEC1\uB07C\uBB2A", "\u306C\u305F\u3088\u308F\u308A\u306A", "Quill Storm"],
    re_11_kaelis_o_n_3_s2: ["\uC988\uB1CC\uADF8\uD600", "\u305D\u3044\u307E", "Spire Ward"],
    re_12_lumira_o_n_1_s4: ["\uB52E\uB374\uBE7C\uBEE0", "\u3081\u3044\u3078\u3084\u306A\u306F", "Ash Ash"],
    re_12_lumira_o_n_7: ["\uB274\uCA39\uD2FF", "\u3093\u307B\u3086\u308D\u3051\u3048", "Bloom Quill"],
    re_13_morwen_o_s_3: ["\uACFC\uAC70\uB48B\uC218", "\u306C\u3093\u3053\u3051", "Frost Drift"],
    re_14_nyssa_o_n_4: ["\uAF10\uC971\uAF80\uBD9A", "\u3055\u3078\u3053\u3089\u3093", "Oath Mirror"],
    re_15_orsina_o_n_4: ["\uAC00\uC4D4", "\u3057\u305B\u3064", "Ward Thorn"],
    re_15_orsina_o_s_3: ["\uB808\uC725\uCAA0", "\u305F\u3075\u3086\u3048", "Ward Harbor"],
    re_16_pellia_o_n_4: ["\uB300\uB00C\uC448\uB6E6", "\u3082\u307F\u306C\u306B\u304D", "Ward Ribbon"],
    re_16_pellia_o_n_6: ["\uB300\uD3B4", "\u307B\u3053\u3053\u3061\u305D", "Dusk Drift"],
    re_16_pellia_o_s_2: ["\uB1FA\uD280", "\u30AD\u30D5\u30D5\u30C4\u30C8\u30CC", "Gale Petal"],
    re_17_quenna_o_n_4: ["\uD360\uC5D0", "\u305F\u306E\u305B\u308F", "Lantern Harbor"],
    re_17_quenna_o_s_3_s3: ["\uCEC8\uBC4C\uC9A5", "\u30EB\u30CC\u30D2\u30C4", "Ash Storm"],
    re_18_rhosyn_o_s_3: ["\uD280\uC480\uBD73", "\u30AB\u30E9\u30AA", "Rift Ash"],
    re_19_sefira_o_n_2: ["\uCABC\uC5B4", "\u3053\u3086\u308B\u306D", "Quill Rift"],
    re_19_sefira_o_n_3: ["\uD4CC\uAC9F\uB047\uCB9C", "\u307B\u3061\u3093\u308D\u3059\u308C", "Frost Glimmer"],
    re_19_sefira_o_n_7: ["\uB0B4\uC170\uC42C\uB124", "\u30DB\u30D2\u30BF\u30B9\u30C1", "Ash Glimmer"],
    re_19_sefira_o_s_3: ["\uB418\uAC38", "\u30CB\u30B3\u30CF\u30CE", "Ash Sable"],
    re_20_thalene_o_n_1: ["\uD2F4\uCA4C", "\u30AA\u30D2\u30D2\u30E4\u30BF", "Mirror Ward"],
    re_20_thalene_o_n_2: ["\uCD5C\uC0A5\uB434", "\u308F\u3075\u307F\u306B\u305F", "Storm Rift"],
    re_20_thalene_o_n_7: ["\uB744\uCE0C", "\u30A2\u30E6\u30A4\u30EB", "Ribbon Veil"],
    re_20_thalene_o_s_1: ["\uBC30\uCABC", "\u308A\u306F\u306C\u305D\u308D", "Hollow Spire"],
    re_21_ulvira_o_n_2: ["\uCD40\uB481", "\u3080\u3055\u3051\u304B\u3080", "Gale Dusk"],
    re_21_ulvira_o_s_2: ["\uCAD8\uC0EC\uB8CC", "\u3082\u3059\u305B\u3059", "Ribbon Oath"],
    re_22_vespera_o_n_2: ["\uC950\uD59F\uD2A8", "\u3078\u3055\u308D\u3046\u306A", "Vigil Cinder"],
    re_23_wrenna_o_n_4: ["\uAF10\uBCBC", "\u308C\u306B\u304D\u306B", "Drift Spire"],
    re_23_wrenna_o_s_2: ["\uD3E7\uCBD4\uC7F4", "\u305D\u305D\u308A", "Bloom Veil"],
    re_24_xanthe_o_n_2: ["\uD4E8\uB674\uAF2C\uBCF4", "\u304A\u3044\u3061", "Storm Mirror"],
    re_24_xanthe_o_n_3: ["\uB108\uD29C\uBC62", "\u3084\u3048\u304B", "Dawn Oath"],
    re_24_xanthe_o_n_4: ["\uB54E\uBED0\uBAA8\uD0A7", "\u30AF\u30BB\u30A8\u30E6\u30E8", "Harbor Vigil"],
    re_24_xanthe_o_n_7: ["\uC020\uD264\uD0EC\uC11C", "\u3048\u307B\u305B\u307B", "Quill Glimmer"],
    re_24_xanthe_o_s_2: ["\uD53C\uD558\uAE30\uC854", "\u30E4\u30B5\u30D5\u30A6\u30DF\u30D5", "Harbor Tide"],
    re_24_xanthe_o_s_3: ["\uBEC9\uC8FC\uACC4\uCC36", "\u30DF\u30AD\u30AD\u30CF\u30DF", "Petal Bloom"],
    re_25_ysolde_o_n_4: ["\uC6CC\uBDE4\uC704", "\u304B\u304F\u3068\u306E", "Gale Cinder"]
  };

  // web/data/cardNames.ts
  var cardNames = card_names_default;

  // data/card-types.json
  var card_types_default = {
    na_01_aurelle_a1_n_1: [1, 0],
    na_01_aurelle_a1_n_2: [2, 1],
    na_01_aurelle_a1_n_3: [2, 1],
    na_01_aurelle_a1_s_2: [3, 0],
    na_01_aurelle_a2_s_2: [3, 2],
    na_01_aurelle_o_n_2: [2, 1],
    na_01_aurelle_o_n_3: [2, 0],
    na_01_aurelle_o_n_6: [1, 0],
    na_01_aurelle_o_n_7: [1, 1],
    na_01_aurelle_o_s_1: [3, 1],
    na_01_aurelle_o_s_2: [3, 0],
    na_02_brisa_a1_n_2: [1, 2],
    na_02_brisa_a1_n_3: [1, 1],
    na_02_brisa_a2_n_1: [1, 2],
    na_02_brisa_a2_n_2: [1, 1],
    na_02_brisa_a2_n_3: [2, 0],
    na_02_brisa_a2_s_1: [3, 1],
    na_02_brisa_a2_s_2: [3, 1],
    na_02_brisa_o_n_1: [2, 0],
    na_02_brisa_o_n_2: [1, 1],
    na_02_brisa_o_n_3: [1, 1],
    na_02_brisa_o_n_4: [2, 2],
    na_02_brisa_o_n_6: [2, 0],
    na_02_brisa_o_n_7: [1, 0],
    na_02_brisa_o_s_3: [3, 1],
    na_03_calyra_a1_n_1: [2, 2],
    na_03_calyra_a1_s_1: [3, 2],
    na_03_calyra_a1_s_2: [3, 2],
    na_03_calyra_o_n_1: [1, 1],
    na_03_calyra_o_n_3: [1, 0],
    na_03_calyra_o_n_5: [1, 0],
    na_03_calyra_o_n_7: [1, 0],
    na_03_calyra_o_s_2: [3, 1],
    na_03_calyra_o_s_3: [3, 1],
    na_04_dovena_a1_n_2: [2, 2],
    na_04_dovena_a1_n_3: [1, 2],
    na_04_dovena_a1_s_2: [3, 1],
    na_04_dovena_a2_n_1: [2, 1],
    na_04_dovena_a2_n_2: [2, 0],
    na_04_dovena_a2_n_3: [2, 0],
    na_04_dovena_a2_s_1: [3, 0],
    na_04_dovena_o_n_1: [2, 2],
    na_04_dovena_o_n_3: [1, 0],
    na_04_dovena_o_n_5: [1, 2],
    na_04_dovena_o_n_7: [2, 1],
    na_05_elowen_a1_n_1: [2, 2],
    na_05_elowen_a1_n_2: [2, 2],
    na_05_elowen_a1_n_3: [2, 1],
    na_05_elowen_a1_s_1: [3, 0],
    na_05_elowen_a2_n_2: [2, 1],
    na_05_elowen_a2_n_3: [1, 0],
    na_05_elowen_a2_s_1: [3, 1],
    na_05_elowen_o_n_2: [2, 2],
    na_05_elowen_o_n_3: [2, 2],
    na_05_elowen_o_n_4: [2, 2],
    na_05_elowen_o_s_1: [3, 2],
    na_05_elowen_o_s_2: [3, 1],
    na_06_fenna_a1_n_1: [2, 2],
    na_06_fenna_a1_n_3: [2, 2],
    na_06_fenna_a1_s_1: [3, 0],
    na_06_fenna_o_n_2: [1, 0],
    na_06_fenna_o_n_5: [1, 2],
    na_06_fenna_o_n_6: [1, 1],
    na_06_fenna_o_n_7: [2, 1],
    na_06_fenna_o_s_2: [3, 2],
    na_06_fenna_o_s_3: [3, 1],
    na_07_galvia_a1_n_1: [1, 0],
    na_07_galvia_a1_n_2: [1, 2],
    na_07_galvia_a1_n_3: [1, 0],
    na_07_galvia_a1_s_2: [3, 0],
    na_07_galvia_o_n_2: [2, 1],
    na_07_galvia_o_n_3: [2, 1],
    na_07_galvia_o_n_4: [1, 2],
    na_07_galvia_o_n_7: [1, 2],
    na_07_galvia_o_s_1: [3, 2],
    na_07_galvia_o_s_3: [3, 0],
    na_08_hestra_a1_n_1: [1, 2],
    na_08_hestra_a1_n_2: [2, 2],
    na_08_hestra_a1_s_2: [3, 0],
    na_08_hestra_o_n_1: [2, 2],
    na_08_hestra_o_n_2: [1, 2],
    na_08_hestra_o_n_4: [2, 1],
    na_08_hestra_o_n_5: [1, 1],
    na_08_hestra_o_s_1: [3, 1],
    na_08_hestra_o_s_3: [3, 0],
    na_09_ilmari_a1_n_3: [2, 2],
    na_09_ilmari_o_n_1: [1, 2],
    na_09_ilmari_o_n_2: [1, 2],
    na_09_ilmari_o_n_3: [1, 1],
    na_09_ilmari_o_n_4: [2, 1],
    na_09_ilmari_o_n_5: [2, 1],
    na_09_ilmari_o_n_7: [1, 0],
    na_09_ilmari_o_s_1: [3, 1],
    na_10_jorrin_a1_n_2: [2, 2],
    na_10_jorrin_a1_s_2: [3, 2],
    na_10_jorrin_a2_n_1: [2, 1],
    na_10_jorrin_a2_n_2: [1, 2],
    na_10_jorrin_a2_s_1: [3, 0],
    na_10_jorrin_o_n_1: [1, 0],
    na_10_jorrin_o_n_2: [2, 2],
    na_10_jorrin_o_n_3: [1, 1],
    na_10_jorrin_o_n_6: [2, 1],
    na_10_jorrin_o_n_7: [2, 0],
    na_10_jorrin_o_s_2: [3, 1],
    na_10_jorrin_o_s_3: [3, 0],
    na_11_kaelis_a1_n_3: [2, 2],
    na_11_kaelis_a1_s_1: [3, 1],
    na_11_kaelis_o_n_2: [1, 2],
    na_11_kaelis_o_n_5: [1, 1],
    na_11_kaelis_o_n_7: [2, 2],
    na_11_kaelis_o_s_1: [3, 0],
    na_11_kaelis_o_s_2: [3, 2],
    na_11_kaelis_o_s_3: [3, 0],
    na_12_lumira_a1_n_1: [1, 1],
    na_12_lumira_a1_n_2: [1, 2],
    na_12_lumira_a1_n_3: [1, 0],
    na_12_lumira_a1_s_1: [3, 0],
    na_12_lumira_o_n_3: [2, 1],
    na_12_lumira_o_n_5: [1, 1],
    na_12_lumira_o_n_6: [2, 0],
    na_12_lumira_o_n_7: [2, 0],
    na_12_lumira_o_s_1: [3, 0],
    na_12_lumira_o_s_3: [3, 2],
    na_13_morwen_a1_n_1: [2, 0],
    na_13_morwen_a1_n_2: [2, 2],
    na_13_morwen_a1_s_1: [3, 2],
    na_13_morwen_a1_s_2: [3, 0],
    na_13_morwen_o_n_7: [1, 2],
    na_13_morwen_o_s_3: [3, 2],
    na_14_nyssa_a1_n_1: [1, 1],
    na_14_nyssa_a1_n_2: [1, 2],
    na_14_nyssa_a1_s_2: [3, 0],
    na_14_nyssa_o_n_2: [2, 0],
    na_14_nyssa_o_n_4: [1, 0],
    na_14_nyssa_o_n_5: [1, 1],
    na_14_nyssa_o_n_6: [2, 2],
    na_14_nyssa_o_s_1: [3, 1],
    na_14_nyssa_o_s_2: [3, 2],
    na_14_nyssa_o_s_3: [3, 1],
    na_15_orsina_a1_n_1: [1, 0],
    na_15_orsina_a1_n_3: [1, 2],
    na_15_orsina_a1_s_1: [3, 1],
    na_15_orsina_o_n_1: [1, 0],
    na_15_orsina_o_n_2: [1, 0],
    na_15_orsina_o_n_3: [2, 1],
    na_15_orsina_o_n_4: [1, 2],
    na_15_orsina_o_n_5: [2, 1],
    na_15_orsina_o_n_6: [1, 1],
    na_15_orsina_o_n_7: [2, 0],
    na_15_orsina_o_s_3: [3, 0],
    na_16_pellia_a1_n_3: [1, 0],
    na_16_pellia_aa1_n_1: [2, 0],
    na_16_pellia_aa1_s_2: [3, 0],
    na_16_pellia_o_n_1: [1, 1],
    na_16_pellia_o_n_2: [1, 2],
    na_16_pellia_o_n_3: [2, 0],
    na_16_pellia_o_n_5: [1, 2],
    na_16_pellia_o_n_6: [2, 0],
    na_16_pellia_o_n_7: [1, 0],
    na_16_pellia_o_s_1: [3, 2],
    na_16_pellia_o_s_2: [3, 0],
    na_16_pellia_o_s_3: [3, 0],
    na_17_quenna_a1_n_1: [1, 2],
    na_17_quenna_a1_n_2: [1, 2],
    na_17_quenna_a1_s_1: [3, 0],
    na_17_quenna_a1_s_2: [3, 0],
    na_17_quenna_o_n_1: [2, 2],
    na_17_quenna_o_n_2: [2, 2],
    na_17_quenna_o_n_3: [1, 0],
    na_17_quenna_o_n_4: [2, 0],
    na_17_quenna_o_n_5: [2, 2],
    na_17_quenna_o_s_1: [3, 2],
    na_17_quenna_o_s_2: [3, 0],
    na_17_quenna_o_s_3: [3, 0],
    na_18_rhosyn_o_n_2: [2, 0],
    na_18_rhosyn_o_n_5: [2, 1],
    na_18_rhosyn_o_n_6: [2, 0],
    na_18_rhosyn_o_n_7: [2, 0],
    na_18_rhosyn_o_s_1: [3, 2],
    na_19_sefira_a1_n_1: [1, 0],
    na_19_sefira_a1_n_2: [1, 2],
    na_19_sefira_a1_n_3: [2, 1],
    na_19_sefira_a1_s_2: [3, 0],
    na_19_sefira_o_n_1: [1, 0],
    na_19_sefira_o_n_2: [1, 0],
    na_19_sefira_o_n_3: [1, 2],
    na_19_sefira_o_n_4: [2, 0],
    na_19_sefira_o_s_1: [3, 0],
    na_19_sefira_o_s_2: [3, 0],
    na_19_sefira_o_s_3: [3, 2],
    na_20_thalene_o_n_2: [2, 1],
    na_20_thalene_o_n_3: [1, 1],
    na_20_thalene_o_n_6: [1, 0],
    na_20_thalene_o_s_1: [3, 2],
    na_20_thalene_o_s_2: [3, 1],
    na_20_thalene_o_s_3: [3, 1],
    na_21_ulvira_o_n_1: [2, 0],
    na_21_ulvira_o_n_2: [1, 1],
    na_21_ulvira_o_n_3: [1, 1],
    na_21_ulvira_o_n_4: [1, 0],
    na_21_ulvira_o_n_6: [2, 2],
    na_21_ulvira_o_n_7: [1, 0],
    na_21_ulvira_o_s_1: [3, 1],
    na_21_ulvira_o_s_2: [3, 1],
    na_21_ulvira_o_s_3: [3, 1],
    na_22_vespera_a1_n_2: [2, 1],
    na_22_vespera_a1_n_3: [1, 2],
    na_22_vespera_a1_s_1: [3, 0],
    na_22_vespera_o_n_1: [1, 0],
    na_22_vespera_o_n_2: [1, 1],
    na_22_vespera_o_n_4: [1, 0],
    na_22_vespera_o_n_5: [1, 0],
    na_22_vespera_o_n_7: [2, 2],
    na_22_vespera_o_s_1: [3, 1],
    na_22_vespera_o_s_2: [3, 0],
    na_22_vespera_o_s_3: [3, 1],
    na_23_wrenna_o_n_1: [1, 2],
    na_23_wrenna_o_n_3: [2, 0],
    na_23_wrenna_o_n_4: [2, 2],
    na_23_wrenna_o_n_5: [1, 0],
    na_23_wrenna_o_n_7: [2, 1],
    na_23_wrenna_o_s_1: [3, 2],
    na_23_wrenna_o_s_3: [3, 1],
    na_24_xanthe_o_n_1: [1, 1],
    na_24_xanthe_o_n_3: [1, 1],
    na_24_xanthe_o_n_4: [1, 2],
    na_24_xanthe_o_n_5: [1, 1],
    na_24_xanthe_o_n_7: [2, 1],
    na_24_xanthe_o_s_1: [3, 1],
    na_24_xanthe_o_s_2: [3, 1],
    na_25_ysolde_o_n_2: [2, 0],
    na_25_ysolde_o_n_3: [2, 1],
    na_25_ysolde_o_n_4: [2, 0],
    na_25_ysolde_o_n_5: [2, 0],
    na_25_ysolde_o_n_6: [2, 0],
    na_25_ysolde_o_s_1: [3, 2],
    na_25_ysolde_o_s_2: [3, 2],
    na_25_ysolde_o_s_3: [3, 2],
    na_26_zephyne_o1_n_1: [1, 0],
    na_26_zephyne_o1_n_5: [1, 0],
    na_26_zephyne_o1_n_6: [2, 2],
    na_26_zephyne_o1_n_7: [2, 0],
    na_26_zephyne_o1_s_1: [3, 2],
    na_26_zephyne_o1_s_2: [3, 0],
    na_26_zephyne_o1_s_3: [3, 2],
    na_26_zephyne_o2_n_2: [2, 0],
    na_26_zephyne_o2_n_6: [2, 1],
    na_26_zephyne_o2_s_3: [3, 1],
    na_26_zephyne_o3_n_2: [2, 2],
    na_26_zephyne_o3_n_4: [2, 1],
    na_26_zephyne_o3_n_6: [1, 2],
    na_26_zephyne_o3_s_1: [3, 1],
    na_26_zephyne_o3_s_2: [3, 0],
    na_26_zephyne_o3_s_3: [3, 1]
  };

  // web/data/cardTypes.ts
  var cardTypes = card_types_default;

  // data/goddess-roster.json
  var goddess_roster_default = {
    ko: ["", "\uAF4A\uCFA8", "\uCD6B\uAC1C\uCFD3", "\uB6F0\uB920\uCC44", "\uAD18\uD0C0\uCA1D", "\uCEAC\uD6FC\uBF92", "\uC368\uB77C\uBC30", "\uD184\uC6AE\uB8A2", "\uC5EC\uD264\uBB50", "\uD328\uB87F\uC8AB", "\uD14C\uC774", "\uD353\uAE68", "\uAED8\uC37D\uBB18", "\uD1D8\uAF9C\uC3BC", "\uAD18\uB771\uD61C", "\uD114\uD2FB\uCA30", "\uC5EC\uBC68", "\uB77C\uB1E8\uD210", "\uBA70\uCB94", "\uB370\uC0D0", "\uCAE7\uB4D6", "\uBDD4\uBEEC", "\uCBD0\uB19A", "\uB300\uC2F8", "\uCD5C\uC3BC", "\uB610\uC6AA", "\uB38C\uAF48"],
    en: ["", "Aurelle", "Brisa", "Calyra", "Dovena", "Elowen", "Fenna", "Galvia", "Hestra", "Ilmari", "Jorrin", "Kaelis", "Lumira", "Morwen", "Nyssa", "Orsina", "Pellia", "Quenna", "Rhosyn", "Sefira", "Thalene", "Ulvira", "Vespera", "Wrenna", "Xanthe", "Ysolde", "Zephyne"],
    ja: ["", "\u30E0\u30EB\u30CA\u30CF", "\u30CD\u30A4\u30EC", "\u30CA\u30B7\u30B9\u30BD", "\u30E4\u30CC\u30DE", "\u30D8\u30EC\u30B7", "\u30F3\u30DF\u30BB", "\u30C8\u30E6\u30A2", "\u30C8\u30ED\u30BD\u30BD", "\u30B1\u30C8\u30CD", "\u30E6\u30B5\u30E0\u30AF", "\u30F3\u30A6\u30B5\u30B3", "\u30F3\u30EF\u30E6\u30AD", "\u30BB\u30E0\u30DB", "\u30BD\u30AF\u30AF\u30D8", "\u30BF\u30BF\u30E9", "\u30BD\u30AD\u30B7", "\u30B5\u30CA\u30A6", "\u30AD\u30B3\u30F3", "\u30AB\u30BB\u30D8\u30A6", "\u30ED\u30E9\u30AA\u30DE", "\u30E9\u30ED\u30D2\u30C8", "\u30B7\u30A4\u30CC", "\u30E4\u30E0\u30E1\u30D5", "\u30CA\u30BB\u30B7\u30AF", "\u30C6\u30E0\u30DE\u30EF", "\u30B1\u30BD\u30C8\u30EA"]
  };

  // web/data/goddessRoster.ts
  var goddessRoster = goddess_roster_default;

  // node_modules/@babel/runtime/helpers/esm/objectWithoutPropertiesLoose.js
  function _objectWithoutPropertiesLoose(r4, e3) {
    if (null == r4) return {};
    var t3 = {};
    for (var n3 in r4) if ({}.hasOwnProperty.call(r4, n3)) {
      if (-1 !== e3.indexOf(n3)) continue;
      t3[n3] = r4[n3];
    }
    return t3;
  }

  // node_modules/@testing-library/dom/dist/@testing-library/dom.esm.js
  var prettyFormat = __toESM(require_build());

  // node_modules/dom-accessibility-api/dist/polyfills/array.from.mjs
  var toStr = Object.prototype.toString;
  function isCallable(fn) {
    return typeof fn === "function" || toStr.call(fn) === "[object Function]";
  }
  function toInteger(value) {
    var number = Number(value);
    if (isNaN(number)) {
      return 0;
    }
    if (number === 0 || !isFinite(number)) {
      return number;
    }
    return (number > 0 ? 1 : -1) * Math.floor(Math.abs(number));
  }
  var maxSafeInteger = Math.pow(2, 53) - 1;
  function toLength(value) {
    var len = toInteger(value);
    return Math.min(Math.max(len, 0), maxSafeInteger);
  }
  function arrayFrom(arrayLike, mapFn) {
    var C3 = Array;
    var items = Object(arrayLike);
    if (arrayLike == null) {
      throw new TypeError("Array.from requires an array-like object - not null or undefined");
    }
    if (typeof mapFn !== "undefined") {
      if (!isCallable(mapFn)) {
        throw new TypeError("Array.from: when provided, the second argument must be a function");
      }
    }
    var len = toLength(items.length);
    var A2 = isCallable(C3) ? Object(new C3(len)) : new Array(len);
    var k3 = 0;
    var kValue;
    while (k3 < len) {
      kValue = items[k3];
      if (mapFn) {
        A2[k3] = mapFn(kValue, k3);
      } else {
        A2[k3] = kValue;
      }
      k3 += 1;
    }
    A2.length = len;
    return A2;
  }

  // node_modules/dom-accessibility-api/dist/polyfills/SetLike.mjs
  function _typeof(obj) {
    "@babel/helpers - typeof";
    return _typeof = "function" == typeof Symbol && "symbol" == typeof Symbol.iterator ? function(obj2) {
      return typeof obj2;
    } : function(obj2) {
      return obj2 && "function" == typeof Symbol && obj2.constructor === Symbol && obj2 !== Symbol.prototype ? "symbol" : typeof obj2;
    }, _typeof(obj);
  }
  function _classCallCheck(instance, Constructor) {
    if (!(instance instanceof Constructor)) {
      throw new TypeError("Cannot call a class as a function");
    }
  }
  function _defineProperties(target, props) {
    for (var i4 = 0; i4 < props.length; i4++) {
      var descriptor = props[i4];
      descriptor.enumerable = descriptor.enumerable || false;
      descriptor.configurable = true;
      if ("value" in descriptor) descriptor.writable = true;
      Object.defineProperty(target, _toPropertyKey(descriptor.key), descriptor);
    }
  }
  function _createClass(Constructor, protoProps, staticProps) {
    if (protoProps) _defineProperties(Constructor.prototype, protoProps);
    if (staticProps) _defineProperties(Constructor, staticProps);
    Object.defineProperty(Constructor, "prototype", { writable: false });
    return Constructor;
  }
  function _defineProperty(obj, key, value) {
    key = _toPropertyKey(key);
    if (key in obj) {
      Object.defineProperty(obj, key, { value, enumerable: true, configurable: true, writable: true });
    } else {
      obj[key] = value;
    }
    return obj;
  }
  function _toPropertyKey(arg) {
    var key = _toPrimitive(arg, "string");
    return _typeof(key) === "symbol" ? key : String(key);
  }
  function _toPrimitive(input, hint) {
    if (_typeof(input) !== "object" || input === null) return input;
    var prim = input[Symbol.toPrimitive];
    if (prim !== void 0) {
      var res = prim.call(input, hint || "default");
      if (_typeof(res) !== "object") return res;
      throw new TypeError("@@toPrimitive must return a primitive value.");
    }
    return (hint === "string" ? String : Number)(input);
  }
  var SetLike = /* @__PURE__ */ (function() {
    function SetLike2() {
      var items = arguments.length > 0 && arguments[0] !== void 0 ? arguments[0] : [];
      _classCallCheck(this, SetLike2);
      _defineProperty(this, "items", void 0);
      this.items = items;
    }
    _createClass(SetLike2, [{
      key: "add",
      value: function add(value) {
        if (this.has(value) === false) {
          this.items.push(value);
        }
        return this;
      }
    }, {
      key: "clear",
      value: function clear() {
        this.items = [];
      }
    }, {
      key: "delete",
      value: function _delete(value) {
        var previousLength = this.items.length;
        this.items = this.items.filter(function(item) {
          return item !== value;
        });
        return previousLength !== this.items.length;
      }
    }, {
      key: "forEach",
      value: function forEach(callbackfn) {
        var _this = this;
        this.items.forEach(function(item) {
          callbackfn(item, item, _this);
        });
      }
    }, {
      key: "has",
      value: function has(value) {
        return this.items.indexOf(value) !== -1;
      }
    }, {
      key: "size",
      get: function get() {
        return this.items.length;
      }
    }]);
    return SetLike2;
  })();
  var SetLike_default = typeof Set === "undefined" ? Set : SetLike;

  // node_modules/dom-accessibility-api/dist/getRole.mjs
  function getLocalName(element) {
    var _element$localName;
    return (
      // eslint-disable-next-line no-restricted-properties -- actual guard for environments without localName
      (_element$localName = element.localName) !== null && _element$localName !== void 0 ? _element$localName : (
        // eslint-disable-next-line no-restricted-properties -- required for the fallback
        element.tagName.toLowerCase()
      )
    );
  }
  var localNameToRoleMappings = {
    article: "article",
    aside: "complementary",
    button: "button",
    datalist: "listbox",
    dd: "definition",
    details: "group",
    dialog: "dialog",
    dt: "term",
    fieldset: "group",
    figure: "figure",
    // WARNING: Only with an accessible name
    form: "form",
    footer: "contentinfo",
    h1: "heading",
    h2: "heading",
    h3: "heading",
    h4: "heading",
    h5: "heading",
    h6: "heading",
    header: "banner",
    hr: "separator",
    html: "document",
    legend: "legend",
    li: "listitem",
    math: "math",
    main: "main",
    menu: "list",
    nav: "navigation",
    ol: "list",
    optgroup: "group",
    // WARNING: Only in certain context
    option: "option",
    output: "status",
    progress: "progressbar",
    // WARNING: Only with an accessible name
    section: "region",
    summary: "button",
    table: "table",
    tbody: "rowgroup",
    textarea: "textbox",
    tfoot: "rowgroup",
    // WARNING: Only in certain context
    td: "cell",
    th: "columnheader",
    thead: "rowgroup",
    tr: "row",
    ul: "list"
  };
  var prohibitedAttributes = {
    caption: /* @__PURE__ */ new Set(["aria-label", "aria-labelledby"]),
    code: /* @__PURE__ */ new Set(["aria-label", "aria-labelledby"]),
    deletion: /* @__PURE__ */ new Set(["aria-label", "aria-labelledby"]),
    emphasis: /* @__PURE__ */ new Set(["aria-label", "aria-labelledby"]),
    generic: /* @__PURE__ */ new Set(["aria-label", "aria-labelledby", "aria-roledescription"]),
    insertion: /* @__PURE__ */ new Set(["aria-label", "aria-labelledby"]),
    paragraph: /* @__PURE__ */ new Set(["aria-label", "aria-labelledby"]),
    presentation: /* @__PURE__ */ new Set(["aria-label", "aria-labelledby"]),
    strong: /* @__PURE__ */ new Set(["aria-label", "aria-labelledby"]),
    subscript: /* @__PURE__ */ new Set(["aria-label", "aria-labelledby"]),
    superscript: /* @__PURE__ */ new Set(["aria-label", "aria-labelledby"])
  };
  function hasGlobalAriaAttributes(element, role) {
    return [
      "aria-atomic",
      "aria-busy",
      "aria-controls",
      "aria-current",
      "aria-describedby",
      "aria-details",
      // "disabled",
      "aria-dropeffect",
      // "errormessage",
      "aria-flowto",
      "aria-grabbed",
      // "haspopup",
      "aria-hidden",
      // "invalid",
      "aria-keyshortcuts",
      "aria-label",
      "aria-labelledby",
      "aria-live",
      "aria-owns",
      "aria-relevant",
      "aria-roledescription"
    ].some(function(attributeName) {
      var _prohibitedAttributes;
      return element.hasAttribute(attributeName) && !((_prohibitedAttributes = prohibitedAttributes[role]) !== null && _prohibitedAttributes !== void 0 && _prohibitedAttributes.has(attributeName));
    });
  }
  function ignorePresentationalRole(element, implicitRole) {
    return hasGlobalAriaAttributes(element, implicitRole);
  }
  function getRole(element) {
    var explicitRole = getExplicitRole(element);
    if (explicitRole === null || explicitRole === "presentation") {
      var implicitRole = getImplicitRole(element);
      if (explicitRole !== "presentation" || ignorePresentationalRole(element, implicitRole || "")) {
        return implicitRole;
      }
    }
    return explicitRole;
  }
  function getImplicitRole(element) {
    var mappedByTag = localNameToRoleMappings[getLocalName(element)];
    if (mappedByTag !== void 0) {
      return mappedByTag;
    }
    switch (getLocalName(element)) {
      case "a":
      case "area":
      case "link":
        if (element.hasAttribute("href")) {
          return "link";
        }
        break;
      case "img":
        if (element.getAttribute("alt") === "" && !ignorePresentationalRole(element, "img")) {
          return "presentation";
        }
        return "img";
      case "input": {
        var _ref = element, type = _ref.type;
        switch (type) {
          case "button":
          case "image":
          case "reset":
          case "submit":
            return "button";
          case "checkbox":
          case "radio":
            return type;
          case "range":
            return "slider";
          case "email":
          case "tel":
          case "text":
          case "url":
            if (element.hasAttribute("list")) {
              return "combobox";
            }
            return "textbox";
          case "search":
            if (element.hasAttribute("list")) {
              return "combobox";
            }
            return "searchbox";
          case "number":
            return "spinbutton";
          default:
            return null;
        }
      }
      case "select":
        if (element.hasAttribute("multiple") || element.size > 1) {
          return "listbox";
        }
        return "combobox";
    }
    return null;
  }
  function getExplicitRole(element) {
    var role = element.getAttribute("role");
    if (role !== null) {
      var explicitRole = role.trim().split(" ")[0];
      if (explicitRole.length > 0) {
        return explicitRole;
      }
    }
    return null;
  }

  // node_modules/dom-accessibility-api/dist/util.mjs
  function isElement(node) {
    return node !== null && node.nodeType === node.ELEMENT_NODE;
  }
  function isHTMLTableCaptionElement(node) {
    return isElement(node) && getLocalName(node) === "caption";
  }
  function isHTMLInputElement(node) {
    return isElement(node) && getLocalName(node) === "input";
  }
  function isHTMLOptGroupElement(node) {
    return isElement(node) && getLocalName(node) === "optgroup";
  }
  function isHTMLSelectElement(node) {
    return isElement(node) && getLocalName(node) === "select";
  }
  function isHTMLTableElement(node) {
    return isElement(node) && getLocalName(node) === "table";
  }
  function isHTMLTextAreaElement(node) {
    return isElement(node) && getLocalName(node) === "textarea";
  }
  function safeWindow(node) {
    var _ref = node.ownerDocument === null ? node : node.ownerDocument, defaultView = _ref.defaultView;
    if (defaultView === null) {
      throw new TypeError("no window available");
    }
    return defaultView;
  }
  function isHTMLFieldSetElement(node) {
    return isElement(node) && getLocalName(node) === "fieldset";
  }
  function isHTMLLegendElement(node) {
    return isElement(node) && getLocalName(node) === "legend";
  }
  function isHTMLSlotElement(node) {
    return isElement(node) && getLocalName(node) === "slot";
  }
  function isSVGElement(node) {
    return isElement(node) && node.ownerSVGElement !== void 0;
  }
  function isSVGSVGElement(node) {
    return isElement(node) && getLocalName(node) === "svg";
  }
  function isSVGTitleElement(node) {
    return isSVGElement(node) && getLocalName(node) === "title";
  }
  function queryIdRefs(node, attributeName) {
    if (isElement(node) && node.hasAttribute(attributeName)) {
      var ids = node.getAttribute(attributeName).split(" ");
      var root = node.getRootNode ? node.getRootNode() : node.ownerDocument;
      return ids.map(function(id) {
        return root.getElementById(id);
      }).filter(
        function(element) {
          return element !== null;
        }
        // TODO: why does this not narrow?
      );
    }
    return [];
  }
  function hasAnyConcreteRoles(node, roles2) {
    if (isElement(node)) {
      return roles2.indexOf(getRole(node)) !== -1;
    }
    return false;
  }

  // node_modules/dom-accessibility-api/dist/accessible-name-and-description.mjs
  function asFlatString(s3) {
    return s3.trim().replace(/\s\s+/g, " ");
  }
  function isHidden(node, getComputedStyleImplementation) {
    if (!isElement(node)) {
      return false;
    }
    if (node.hasAttribute("hidden") || node.getAttribute("aria-hidden") === "true") {
      return true;
    }
    var style = getComputedStyleImplementation(node);
    return style.getPropertyValue("display") === "none" || style.getPropertyValue("visibility") === "hidden";
  }
  function isControl(node) {
    return hasAnyConcreteRoles(node, ["button", "combobox", "listbox", "textbox"]) || hasAbstractRole(node, "range");
  }
  function hasAbstractRole(node, role) {
    if (!isElement(node)) {
      return false;
    }
    switch (role) {
      case "range":
        return hasAnyConcreteRoles(node, ["meter", "progressbar", "scrollbar", "slider", "spinbutton"]);
      default:
        throw new TypeError("No knowledge about abstract role '".concat(role, "'. This is likely a bug :("));
    }
  }
  function querySelectorAllSubtree(element, selectors) {
    var elements = arrayFrom(element.querySelectorAll(selectors));
    queryIdRefs(element, "aria-owns").forEach(function(root) {
      elements.push.apply(elements, arrayFrom(root.querySelectorAll(selectors)));
    });
    return elements;
  }
  function querySelectedOptions(listbox) {
    if (isHTMLSelectElement(listbox)) {
      return listbox.selectedOptions || querySelectorAllSubtree(listbox, "[selected]");
    }
    return querySelectorAllSubtree(listbox, '[aria-selected="true"]');
  }
  function isMarkedPresentational(node) {
    return hasAnyConcreteRoles(node, ["none", "presentation"]);
  }
  function isNativeHostLanguageTextAlternativeElement(node) {
    return isHTMLTableCaptionElement(node);
  }
  function allowsNameFromContent(node) {
    return hasAnyConcreteRoles(node, ["button", "cell", "checkbox", "columnheader", "gridcell", "heading", "label", "legend", "link", "menuitem", "menuitemcheckbox", "menuitemradio", "option", "radio", "row", "rowheader", "switch", "tab", "tooltip", "treeitem"]);
  }
  function isDescendantOfNativeHostLanguageTextAlternativeElement(node) {
    return false;
  }
  function getValueOfTextbox(element) {
    if (isHTMLInputElement(element) || isHTMLTextAreaElement(element)) {
      return element.value;
    }
    return element.textContent || "";
  }
  function getTextualContent(declaration) {
    var content = declaration.getPropertyValue("content");
    if (/^["'].*["']$/.test(content)) {
      return content.slice(1, -1);
    }
    return "";
  }
  function isLabelableElement(element) {
    var localName = getLocalName(element);
    return localName === "button" || localName === "input" && element.getAttribute("type") !== "hidden" || localName === "meter" || localName === "output" || localName === "progress" || localName === "select" || localName === "textarea";
  }
  function findLabelableElement(element) {
    if (isLabelableElement(element)) {
      return element;
    }
    var labelableElement = null;
    element.childNodes.forEach(function(childNode) {
      if (labelableElement === null && isElement(childNode)) {
        var descendantLabelableElement = findLabelableElement(childNode);
        if (descendantLabelableElement !== null) {
          labelableElement = descendantLabelableElement;
        }
      }
    });
    return labelableElement;
  }
  function getControlOfLabel(label) {
    if (label.control !== void 0) {
      return label.control;
    }
    var htmlFor = label.getAttribute("for");
    if (htmlFor !== null) {
      return label.ownerDocument.getElementById(htmlFor);
    }
    return findLabelableElement(label);
  }
  function getLabels(element) {
    var labelsProperty = element.labels;
    if (labelsProperty === null) {
      return labelsProperty;
    }
    if (labelsProperty !== void 0) {
      return arrayFrom(labelsProperty);
    }
    if (!isLabelableElement(element)) {
      return null;
    }
    var document2 = element.ownerDocument;
    return arrayFrom(document2.querySelectorAll("label")).filter(function(label) {
      return getControlOfLabel(label) === element;
    });
  }
  function getSlotContents(slot) {
    var assignedNodes = slot.assignedNodes();
    if (assignedNodes.length === 0) {
      return arrayFrom(slot.childNodes);
    }
    return assignedNodes;
  }
  function computeTextAlternative(root) {
    var options = arguments.length > 1 && arguments[1] !== void 0 ? arguments[1] : {};
    var consultedNodes = new SetLike_default();
    var window2 = safeWindow(root);
    var _options$compute = options.compute, compute = _options$compute === void 0 ? "name" : _options$compute, _options$computedStyl = options.computedStyleSupportsPseudoElements, computedStyleSupportsPseudoElements = _options$computedStyl === void 0 ? options.getComputedStyle !== void 0 : _options$computedStyl, _options$getComputedS = options.getComputedStyle, getComputedStyle = _options$getComputedS === void 0 ? window2.getComputedStyle.bind(window2) : _options$getComputedS, _options$hidden = options.hidden, hidden = _options$hidden === void 0 ? false : _options$hidden;
    function computeMiscTextAlternative(node, context) {
      var accumulatedText = "";
      if (isElement(node) && computedStyleSupportsPseudoElements) {
        var pseudoBefore = getComputedStyle(node, "::before");
        var beforeContent = getTextualContent(pseudoBefore);
        accumulatedText = "".concat(beforeContent, " ").concat(accumulatedText);
      }
      var childNodes = isHTMLSlotElement(node) ? getSlotContents(node) : arrayFrom(node.childNodes).concat(queryIdRefs(node, "aria-owns"));
      childNodes.forEach(function(child) {
        var result = computeTextAlternative2(child, {
          isEmbeddedInLabel: context.isEmbeddedInLabel,
          isReferenced: false,
          recursion: true
        });
        var display = isElement(child) ? getComputedStyle(child).getPropertyValue("display") : "inline";
        var separator = display !== "inline" ? " " : "";
        accumulatedText += "".concat(separator).concat(result).concat(separator);
      });
      if (isElement(node) && computedStyleSupportsPseudoElements) {
        var pseudoAfter = getComputedStyle(node, "::after");
        var afterContent = getTextualContent(pseudoAfter);
        accumulatedText = "".concat(accumulatedText, " ").concat(afterContent);
      }
      return accumulatedText.trim();
    }
    function useAttribute(element, attributeName) {
      var attribute = element.getAttributeNode(attributeName);
      if (attribute !== null && !consultedNodes.has(attribute) && attribute.value.trim() !== "") {
        consultedNodes.add(attribute);
        return attribute.value;
      }
      return null;
    }
    function computeTooltipAttributeValue(node) {
      if (!isElement(node)) {
        return null;
      }
      return useAttribute(node, "title");
    }
    function computeElementTextAlternative(node) {
      if (!isElement(node)) {
        return null;
      }
      if (isHTMLFieldSetElement(node)) {
        consultedNodes.add(node);
        var children = arrayFrom(node.childNodes);
        for (var i4 = 0; i4 < children.length; i4 += 1) {
          var child = children[i4];
          if (isHTMLLegendElement(child)) {
            return computeTextAlternative2(child, {
              isEmbeddedInLabel: false,
              isReferenced: false,
              recursion: false
            });
          }
        }
      } else if (isHTMLTableElement(node)) {
        consultedNodes.add(node);
        var _children = arrayFrom(node.childNodes);
        for (var _i = 0; _i < _children.length; _i += 1) {
          var _child = _children[_i];
          if (isHTMLTableCaptionElement(_child)) {
            return computeTextAlternative2(_child, {
              isEmbeddedInLabel: false,
              isReferenced: false,
              recursion: false
            });
          }
        }
      } else if (isSVGSVGElement(node)) {
        consultedNodes.add(node);
        var _children2 = arrayFrom(node.childNodes);
        for (var _i2 = 0; _i2 < _children2.length; _i2 += 1) {
          var _child2 = _children2[_i2];
          if (isSVGTitleElement(_child2)) {
            return _child2.textContent;
          }
        }
        return null;
      } else if (getLocalName(node) === "img" || getLocalName(node) === "area") {
        var nameFromAlt = useAttribute(node, "alt");
        if (nameFromAlt !== null) {
          return nameFromAlt;
        }
      } else if (isHTMLOptGroupElement(node)) {
        var nameFromLabel = useAttribute(node, "label");
        if (nameFromLabel !== null) {
          return nameFromLabel;
        }
      }
      if (isHTMLInputElement(node) && (node.type === "button" || node.type === "submit" || node.type === "reset")) {
        var nameFromValue = useAttribute(node, "value");
        if (nameFromValue !== null) {
          return nameFromValue;
        }
        if (node.type === "submit") {
          return "Submit";
        }
        if (node.type === "reset") {
          return "Reset";
        }
      }
      var labels = getLabels(node);
      if (labels !== null && labels.length !== 0) {
        consultedNodes.add(node);
        return arrayFrom(labels).map(function(element) {
          return computeTextAlternative2(element, {
            isEmbeddedInLabel: true,
            isReferenced: false,
            recursion: true
          });
        }).filter(function(label) {
          return label.length > 0;
        }).join(" ");
      }
      if (isHTMLInputElement(node) && node.type === "image") {
        var _nameFromAlt = useAttribute(node, "alt");
        if (_nameFromAlt !== null) {
          return _nameFromAlt;
        }
        var nameFromTitle = useAttribute(node, "title");
        if (nameFromTitle !== null) {
          return nameFromTitle;
        }
        return "Submit Query";
      }
      if (hasAnyConcreteRoles(node, ["button"])) {
        var nameFromSubTree = computeMiscTextAlternative(node, {
          isEmbeddedInLabel: false,
          isReferenced: false
        });
        if (nameFromSubTree !== "") {
          return nameFromSubTree;
        }
      }
      return null;
    }
    function computeTextAlternative2(current, context) {
      if (consultedNodes.has(current)) {
        return "";
      }
      if (!hidden && isHidden(current, getComputedStyle) && !context.isReferenced) {
        consultedNodes.add(current);
        return "";
      }
      var labelAttributeNode = isElement(current) ? current.getAttributeNode("aria-labelledby") : null;
      var labelElements = labelAttributeNode !== null && !consultedNodes.has(labelAttributeNode) ? queryIdRefs(current, "aria-labelledby") : [];
      if (compute === "name" && !context.isReferenced && labelElements.length > 0) {
        consultedNodes.add(labelAttributeNode);
        return labelElements.map(function(element) {
          return computeTextAlternative2(element, {
            isEmbeddedInLabel: context.isEmbeddedInLabel,
            isReferenced: true,
            // this isn't recursion as specified, otherwise we would skip
            // `aria-label` in
            // <input id="myself" aria-label="foo" aria-labelledby="myself"
            recursion: false
          });
        }).join(" ");
      }
      var skipToStep2E = context.recursion && isControl(current) && compute === "name";
      if (!skipToStep2E) {
        var ariaLabel = (isElement(current) && current.getAttribute("aria-label") || "").trim();
        if (ariaLabel !== "" && compute === "name") {
          consultedNodes.add(current);
          return ariaLabel;
        }
        if (!isMarkedPresentational(current)) {
          var elementTextAlternative = computeElementTextAlternative(current);
          if (elementTextAlternative !== null) {
            consultedNodes.add(current);
            return elementTextAlternative;
          }
        }
      }
      if (hasAnyConcreteRoles(current, ["menu"])) {
        consultedNodes.add(current);
        return "";
      }
      if (skipToStep2E || context.isEmbeddedInLabel || context.isReferenced) {
        if (hasAnyConcreteRoles(current, ["combobox", "listbox"])) {
          consultedNodes.add(current);
          var selectedOptions = querySelectedOptions(current);
          if (selectedOptions.length === 0) {
            return isHTMLInputElement(current) ? current.value : "";
          }
          return arrayFrom(selectedOptions).map(function(selectedOption) {
            return computeTextAlternative2(selectedOption, {
              isEmbeddedInLabel: context.isEmbeddedInLabel,
              isReferenced: false,
              recursion: true
            });
          }).join(" ");
        }
        if (hasAbstractRole(current, "range")) {
          consultedNodes.add(current);
          if (current.hasAttribute("aria-valuetext")) {
            return current.getAttribute("aria-valuetext");
          }
          if (current.hasAttribute("aria-valuenow")) {
            return current.getAttribute("aria-valuenow");
          }
          return current.getAttribute("value") || "";
        }
        if (hasAnyConcreteRoles(current, ["textbox"])) {
          consultedNodes.add(current);
          return getValueOfTextbox(current);
        }
      }
      if (allowsNameFromContent(current) || isElement(current) && context.isReferenced || isNativeHostLanguageTextAlternativeElement(current) || isDescendantOfNativeHostLanguageTextAlternativeElement(current)) {
        var accumulatedText2F = computeMiscTextAlternative(current, {
          isEmbeddedInLabel: context.isEmbeddedInLabel,
          isReferenced: false
        });
        if (accumulatedText2F !== "") {
          consultedNodes.add(current);
          return accumulatedText2F;
        }
      }
      if (current.nodeType === current.TEXT_NODE) {
        consultedNodes.add(current);
        return current.textContent || "";
      }
      if (context.recursion) {
        consultedNodes.add(current);
        return computeMiscTextAlternative(current, {
          isEmbeddedInLabel: context.isEmbeddedInLabel,
          isReferenced: false
        });
      }
      var tooltipAttributeValue = computeTooltipAttributeValue(current);
      if (tooltipAttributeValue !== null) {
        consultedNodes.add(current);
        return tooltipAttributeValue;
      }
      consultedNodes.add(current);
      return "";
    }
    return asFlatString(computeTextAlternative2(root, {
      isEmbeddedInLabel: false,
      // by spec computeAccessibleDescription starts with the referenced elements as roots
      isReferenced: compute === "description",
      recursion: false
    }));
  }

  // node_modules/dom-accessibility-api/dist/accessible-description.mjs
  function _typeof2(obj) {
    "@babel/helpers - typeof";
    return _typeof2 = "function" == typeof Symbol && "symbol" == typeof Symbol.iterator ? function(obj2) {
      return typeof obj2;
    } : function(obj2) {
      return obj2 && "function" == typeof Symbol && obj2.constructor === Symbol && obj2 !== Symbol.prototype ? "symbol" : typeof obj2;
    }, _typeof2(obj);
  }
  function ownKeys(object, enumerableOnly) {
    var keys2 = Object.keys(object);
    if (Object.getOwnPropertySymbols) {
      var symbols = Object.getOwnPropertySymbols(object);
      enumerableOnly && (symbols = symbols.filter(function(sym) {
        return Object.getOwnPropertyDescriptor(object, sym).enumerable;
      })), keys2.push.apply(keys2, symbols);
    }
    return keys2;
  }
  function _objectSpread(target) {
    for (var i4 = 1; i4 < arguments.length; i4++) {
      var source = null != arguments[i4] ? arguments[i4] : {};
      i4 % 2 ? ownKeys(Object(source), true).forEach(function(key) {
        _defineProperty2(target, key, source[key]);
      }) : Object.getOwnPropertyDescriptors ? Object.defineProperties(target, Object.getOwnPropertyDescriptors(source)) : ownKeys(Object(source)).forEach(function(key) {
        Object.defineProperty(target, key, Object.getOwnPropertyDescriptor(source, key));
      });
    }
    return target;
  }
  function _defineProperty2(obj, key, value) {
    key = _toPropertyKey2(key);
    if (key in obj) {
      Object.defineProperty(obj, key, { value, enumerable: true, configurable: true, writable: true });
    } else {
      obj[key] = value;
    }
    return obj;
  }
  function _toPropertyKey2(arg) {
    var key = _toPrimitive2(arg, "string");
    return _typeof2(key) === "symbol" ? key : String(key);
  }
  function _toPrimitive2(input, hint) {
    if (_typeof2(input) !== "object" || input === null) return input;
    var prim = input[Symbol.toPrimitive];
    if (prim !== void 0) {
      var res = prim.call(input, hint || "default");
      if (_typeof2(res) !== "object") return res;
      throw new TypeError("@@toPrimitive must return a primitive value.");
    }
    return (hint === "string" ? String : Number)(input);
  }
  function computeAccessibleDescription(root) {
    var options = arguments.length > 1 && arguments[1] !== void 0 ? arguments[1] : {};
    var description = queryIdRefs(root, "aria-describedby").map(function(element) {
      return computeTextAlternative(element, _objectSpread(_objectSpread({}, options), {}, {
        compute: "description"
      }));
    }).join(" ");
    if (description === "") {
      var title = root.getAttribute("title");
      description = title === null ? "" : title;
    }
    return description;
  }

  // node_modules/dom-accessibility-api/dist/accessible-name.mjs
  function prohibitsNaming(node) {
    return hasAnyConcreteRoles(node, ["caption", "code", "deletion", "emphasis", "generic", "insertion", "paragraph", "presentation", "strong", "subscript", "superscript"]);
  }
  function computeAccessibleName(root) {
    var options = arguments.length > 1 && arguments[1] !== void 0 ? arguments[1] : {};
    if (prohibitsNaming(root)) {
      return "";
    }
    return computeTextAlternative(root, options);
  }

  // node_modules/@testing-library/dom/dist/@testing-library/dom.esm.js
  var import_aria_query = __toESM(require_lib());
  var import_lz_string = __toESM(require_lz_string());
  function escapeHTML(str) {
    return str.replace(/</g, "&lt;").replace(/>/g, "&gt;");
  }
  var printProps = (keys2, props, config2, indentation, depth, refs, printer) => {
    const indentationNext = indentation + config2.indent;
    const colors = config2.colors;
    return keys2.map((key) => {
      const value = props[key];
      let printed = printer(value, config2, indentationNext, depth, refs);
      if (typeof value !== "string") {
        if (printed.indexOf("\n") !== -1) {
          printed = config2.spacingOuter + indentationNext + printed + config2.spacingOuter + indentation;
        }
        printed = "{" + printed + "}";
      }
      return config2.spacingInner + indentation + colors.prop.open + key + colors.prop.close + "=" + colors.value.open + printed + colors.value.close;
    }).join("");
  };
  var NodeTypeTextNode = 3;
  var printChildren = (children, config2, indentation, depth, refs, printer) => children.map((child) => {
    const printedChild = typeof child === "string" ? printText(child, config2) : printer(child, config2, indentation, depth, refs);
    if (printedChild === "" && typeof child === "object" && child !== null && child.nodeType !== NodeTypeTextNode) {
      return "";
    }
    return config2.spacingOuter + indentation + printedChild;
  }).join("");
  var printText = (text, config2) => {
    const contentColor = config2.colors.content;
    return contentColor.open + escapeHTML(text) + contentColor.close;
  };
  var printComment = (comment, config2) => {
    const commentColor = config2.colors.comment;
    return commentColor.open + "<!--" + escapeHTML(comment) + "-->" + commentColor.close;
  };
  var printElement = (type, printedProps, printedChildren, config2, indentation) => {
    const tagColor = config2.colors.tag;
    return tagColor.open + "<" + type + (printedProps && tagColor.close + printedProps + config2.spacingOuter + indentation + tagColor.open) + (printedChildren ? ">" + tagColor.close + printedChildren + config2.spacingOuter + indentation + tagColor.open + "</" + type : (printedProps && !config2.min ? "" : " ") + "/") + ">" + tagColor.close;
  };
  var printElementAsLeaf = (type, config2) => {
    const tagColor = config2.colors.tag;
    return tagColor.open + "<" + type + tagColor.close + " \u2026" + tagColor.open + " />" + tagColor.close;
  };
  var ELEMENT_NODE$1 = 1;
  var TEXT_NODE$1 = 3;
  var COMMENT_NODE$1 = 8;
  var FRAGMENT_NODE = 11;
  var ELEMENT_REGEXP = /^((HTML|SVG)\w*)?Element$/;
  var isCustomElement = (val) => {
    const tagName = val.tagName;
    return Boolean(typeof tagName === "string" && tagName.includes("-") || typeof val.hasAttribute === "function" && val.hasAttribute("is"));
  };
  var testNode = (val) => {
    const constructorName = val.constructor.name;
    const nodeType = val.nodeType;
    return nodeType === ELEMENT_NODE$1 && (ELEMENT_REGEXP.test(constructorName) || isCustomElement(val)) || nodeType === TEXT_NODE$1 && constructorName === "Text" || nodeType === COMMENT_NODE$1 && constructorName === "Comment" || nodeType === FRAGMENT_NODE && constructorName === "DocumentFragment";
  };
  function nodeIsText(node) {
    return node.nodeType === TEXT_NODE$1;
  }
  function nodeIsComment(node) {
    return node.nodeType === COMMENT_NODE$1;
  }
  function nodeIsFragment(node) {
    return node.nodeType === FRAGMENT_NODE;
  }
  function createDOMElementFilter(filterNode) {
    return {
      test: (val) => {
        var _val$constructor2;
        return ((val == null || (_val$constructor2 = val.constructor) == null ? void 0 : _val$constructor2.name) || isCustomElement(val)) && testNode(val);
      },
      serialize: (node, config2, indentation, depth, refs, printer) => {
        if (nodeIsText(node)) {
          return printText(node.data, config2);
        }
        if (nodeIsComment(node)) {
          return printComment(node.data, config2);
        }
        const type = nodeIsFragment(node) ? "DocumentFragment" : node.tagName.toLowerCase();
        if (++depth > config2.maxDepth) {
          return printElementAsLeaf(type, config2);
        }
        return printElement(type, printProps(nodeIsFragment(node) ? [] : Array.from(node.attributes).map((attr) => attr.name).sort(), nodeIsFragment(node) ? {} : Array.from(node.attributes).reduce((props, attribute) => {
          props[attribute.name] = attribute.value;
          return props;
        }, {}), config2, indentation + config2.indent, depth, refs, printer), printChildren(Array.prototype.slice.call(node.childNodes || node.children).filter(filterNode), config2, indentation + config2.indent, depth, refs, printer), config2, indentation);
      }
    };
  }
  var picocolors = null;
  var readFileSync = null;
  var codeFrameColumns = null;
  try {
    const nodeRequire = module && module.require;
    readFileSync = nodeRequire.call(module, "fs").readFileSync;
    codeFrameColumns = nodeRequire.call(module, "@babel/code-frame").codeFrameColumns;
    picocolors = nodeRequire.call(module, "picocolors");
  } catch {
  }
  function getCodeFrame(frame) {
    const locationStart = frame.indexOf("(") + 1;
    const locationEnd = frame.indexOf(")");
    const frameLocation = frame.slice(locationStart, locationEnd);
    const frameLocationElements = frameLocation.split(":");
    const _ref = [frameLocationElements[0], parseInt(frameLocationElements[1], 10), parseInt(frameLocationElements[2], 10)], filename = _ref[0], line = _ref[1], column = _ref[2];
    let rawFileContents = "";
    try {
      rawFileContents = readFileSync(filename, "utf-8");
    } catch {
      return "";
    }
    const codeFrame = codeFrameColumns(rawFileContents, {
      start: {
        line,
        column
      }
    }, {
      highlightCode: true,
      linesBelow: 0
    });
    return picocolors.dim(frameLocation) + "\n" + codeFrame + "\n";
  }
  function getUserCodeFrame() {
    if (!readFileSync || !codeFrameColumns) {
      return "";
    }
    const err = new Error();
    const firstClientCodeFrame = err.stack.split("\n").slice(1).find((frame) => !frame.includes("node_modules/"));
    return getCodeFrame(firstClientCodeFrame);
  }
  var TEXT_NODE = 3;
  function jestFakeTimersAreEnabled() {
    if (typeof jest !== "undefined" && jest !== null) {
      return (
        // legacy timers
        setTimeout._isMockFunction === true || // modern timers
        // eslint-disable-next-line prefer-object-has-own -- not supported by our support matrix
        Object.prototype.hasOwnProperty.call(setTimeout, "clock")
      );
    }
    return false;
  }
  function getDocument() {
    if (typeof window === "undefined") {
      throw new Error("Could not find default container");
    }
    return window.document;
  }
  function getWindowFromNode(node) {
    if (node.defaultView) {
      return node.defaultView;
    } else if (node.ownerDocument && node.ownerDocument.defaultView) {
      return node.ownerDocument.defaultView;
    } else if (node.window) {
      return node.window;
    } else if (node.ownerDocument && node.ownerDocument.defaultView === null) {
      throw new Error("It looks like the window object is not available for the provided node.");
    } else if (node.then instanceof Function) {
      throw new Error("It looks like you passed a Promise object instead of a DOM node. Did you do something like `fireEvent.click(screen.findBy...` when you meant to use a `getBy` query `fireEvent.click(screen.getBy...`, or await the findBy query `fireEvent.click(await screen.findBy...`?");
    } else if (Array.isArray(node)) {
      throw new Error("It looks like you passed an Array instead of a DOM node. Did you do something like `fireEvent.click(screen.getAllBy...` when you meant to use a `getBy` query `fireEvent.click(screen.getBy...`?");
    } else if (typeof node.debug === "function" && typeof node.logTestingPlaygroundURL === "function") {
      throw new Error("It looks like you passed a `screen` object. Did you do something like `fireEvent.click(screen, ...` when you meant to use a query, e.g. `fireEvent.click(screen.getBy..., `?");
    } else {
      throw new Error("The given node is not an Element, the node type is: " + typeof node + ".");
    }
  }
  function checkContainerType(container) {
    if (!container || !(typeof container.querySelector === "function") || !(typeof container.querySelectorAll === "function")) {
      throw new TypeError("Expected container to be an Element, a Document or a DocumentFragment but got " + getTypeName(container) + ".");
    }
    function getTypeName(object) {
      if (typeof object === "object") {
        return object === null ? "null" : object.constructor.name;
      }
      return typeof object;
    }
  }
  var _excluded$1 = ["filterNode"];
  var shouldHighlight = () => {
    if (typeof process === "undefined") {
      return false;
    }
    let colors;
    try {
      var _process$env;
      const colorsJSON = (_process$env = process.env) == null ? void 0 : _process$env.COLORS;
      if (colorsJSON) {
        colors = JSON.parse(colorsJSON);
      }
    } catch {
    }
    if (typeof colors === "boolean") {
      return colors;
    } else {
      return process.versions !== void 0 && process.versions.node !== void 0;
    }
  };
  var DOMCollection = prettyFormat.plugins.DOMCollection;
  var ELEMENT_NODE = 1;
  var COMMENT_NODE = 8;
  function filterCommentsAndDefaultIgnoreTagsTags(value) {
    return value.nodeType !== COMMENT_NODE && (value.nodeType !== ELEMENT_NODE || !value.matches(getConfig().defaultIgnore));
  }
  function prettyDOM(dom, maxLength, options) {
    if (options === void 0) {
      options = {};
    }
    if (!dom) {
      dom = getDocument().body;
    }
    if (typeof maxLength !== "number") {
      maxLength = typeof process !== "undefined" && typeof process.env !== "undefined" && process.env.DEBUG_PRINT_LIMIT || 7e3;
    }
    if (maxLength === 0) {
      return "";
    }
    if (dom.documentElement) {
      dom = dom.documentElement;
    }
    let domTypeName = typeof dom;
    if (domTypeName === "object") {
      domTypeName = dom.constructor.name;
    } else {
      dom = {};
    }
    if (!("outerHTML" in dom)) {
      throw new TypeError("Expected an element or document but got " + domTypeName);
    }
    const _options = options, _options$filterNode = _options.filterNode, filterNode = _options$filterNode === void 0 ? filterCommentsAndDefaultIgnoreTagsTags : _options$filterNode, prettyFormatOptions = _objectWithoutPropertiesLoose(_options, _excluded$1);
    const debugContent = prettyFormat.format(dom, {
      plugins: [createDOMElementFilter(filterNode), DOMCollection],
      printFunctionName: false,
      highlight: shouldHighlight(),
      ...prettyFormatOptions
    });
    return maxLength !== void 0 && dom.outerHTML.length > maxLength ? debugContent.slice(0, maxLength) + "..." : debugContent;
  }
  var logDOM = function() {
    const userCodeFrame = getUserCodeFrame();
    if (userCodeFrame) {
      console.log(prettyDOM(...arguments) + "\n\n" + userCodeFrame);
    } else {
      console.log(prettyDOM(...arguments));
    }
  };
  var config = {
    testIdAttribute: "data-testid",
    asyncUtilTimeout: 1e3,
    // asyncWrapper and advanceTimersWrapper is to support React's async `act` function.
    // forcing react-testing-library to wrap all async functions would've been
    // a total nightmare (consider wrapping every findBy* query and then also
    // updating `within` so those would be wrapped too. Total nightmare).
    // so we have this config option that's really only intended for
    // react-testing-library to use. For that reason, this feature will remain
    // undocumented.
    asyncWrapper: (cb) => cb(),
    unstable_advanceTimersWrapper: (cb) => cb(),
    eventWrapper: (cb) => cb(),
    // default value for the `hidden` option in `ByRole` queries
    defaultHidden: false,
    // default value for the `ignore` option in `ByText` queries
    defaultIgnore: "script, style",
    // showOriginalStackTrace flag to show the full error stack traces for async errors
    showOriginalStackTrace: false,
    // throw errors w/ suggestions for better queries. Opt in so off by default.
    throwSuggestions: false,
    // called when getBy* queries fail. (message, container) => Error
    getElementError(message, container) {
      const prettifiedDOM = prettyDOM(container);
      const error = new Error([message, "Ignored nodes: comments, " + config.defaultIgnore + "\n" + prettifiedDOM].filter(Boolean).join("\n\n"));
      error.name = "TestingLibraryElementError";
      return error;
    },
    _disableExpensiveErrorDiagnostics: false,
    computedStyleSupportsPseudoElements: false
  };
  function runWithExpensiveErrorDiagnosticsDisabled(callback) {
    try {
      config._disableExpensiveErrorDiagnostics = true;
      return callback();
    } finally {
      config._disableExpensiveErrorDiagnostics = false;
    }
  }
  function configure(newConfig) {
    if (typeof newConfig === "function") {
      newConfig = newConfig(config);
    }
    config = {
      ...config,
      ...newConfig
    };
  }
  function getConfig() {
    return config;
  }
  var labelledNodeNames = ["button", "meter", "output", "progress", "select", "textarea", "input"];
  function getTextContent(node) {
    if (labelledNodeNames.includes(node.nodeName.toLowerCase())) {
      return "";
    }
    if (node.nodeType === TEXT_NODE) return node.textContent;
    return Array.from(node.childNodes).map((childNode) => getTextContent(childNode)).join("");
  }
  function getLabelContent(element) {
    let textContent;
    if (element.tagName.toLowerCase() === "label") {
      textContent = getTextContent(element);
    } else {
      textContent = element.value || element.textContent;
    }
    return textContent;
  }
  function getRealLabels(element) {
    if (element.labels !== void 0) {
      var _labels;
      return (_labels = element.labels) != null ? _labels : [];
    }
    if (!isLabelable(element)) return [];
    const labels = element.ownerDocument.querySelectorAll("label");
    return Array.from(labels).filter((label) => label.control === element);
  }
  function isLabelable(element) {
    return /BUTTON|METER|OUTPUT|PROGRESS|SELECT|TEXTAREA/.test(element.tagName) || element.tagName === "INPUT" && element.getAttribute("type") !== "hidden";
  }
  function getLabels2(container, element, _temp) {
    let _ref = _temp === void 0 ? {} : _temp, _ref$selector = _ref.selector, selector = _ref$selector === void 0 ? "*" : _ref$selector;
    const ariaLabelledBy = element.getAttribute("aria-labelledby");
    const labelsId = ariaLabelledBy ? ariaLabelledBy.split(" ") : [];
    return labelsId.length ? labelsId.map((labelId) => {
      const labellingElement = container.querySelector('[id="' + labelId + '"]');
      return labellingElement ? {
        content: getLabelContent(labellingElement),
        formControl: null
      } : {
        content: "",
        formControl: null
      };
    }) : Array.from(getRealLabels(element)).map((label) => {
      const textToMatch = getLabelContent(label);
      const formControlSelector = "button, input, meter, output, progress, select, textarea";
      const labelledFormControl = Array.from(label.querySelectorAll(formControlSelector)).filter((formControlElement) => formControlElement.matches(selector))[0];
      return {
        content: textToMatch,
        formControl: labelledFormControl
      };
    });
  }
  function assertNotNullOrUndefined(matcher) {
    if (matcher === null || matcher === void 0) {
      throw new Error(
        // eslint-disable-next-line @typescript-eslint/restrict-template-expressions -- implicitly converting `T` to `string`
        "It looks like " + matcher + " was passed instead of a matcher. Did you do something like getByText(" + matcher + ")?"
      );
    }
  }
  function fuzzyMatches(textToMatch, node, matcher, normalizer) {
    if (typeof textToMatch !== "string") {
      return false;
    }
    assertNotNullOrUndefined(matcher);
    const normalizedText = normalizer(textToMatch);
    if (typeof matcher === "string" || typeof matcher === "number") {
      return normalizedText.toLowerCase().includes(matcher.toString().toLowerCase());
    } else if (typeof matcher === "function") {
      return matcher(normalizedText, node);
    } else {
      return matchRegExp(matcher, normalizedText);
    }
  }
  function matches(textToMatch, node, matcher, normalizer) {
    if (typeof textToMatch !== "string") {
      return false;
    }
    assertNotNullOrUndefined(matcher);
    const normalizedText = normalizer(textToMatch);
    if (matcher instanceof Function) {
      return matcher(normalizedText, node);
    } else if (matcher instanceof RegExp) {
      return matchRegExp(matcher, normalizedText);
    } else {
      return normalizedText === String(matcher);
    }
  }
  function getDefaultNormalizer(_temp) {
    let _ref = _temp === void 0 ? {} : _temp, _ref$trim = _ref.trim, trim = _ref$trim === void 0 ? true : _ref$trim, _ref$collapseWhitespa = _ref.collapseWhitespace, collapseWhitespace = _ref$collapseWhitespa === void 0 ? true : _ref$collapseWhitespa;
    return (text) => {
      let normalizedText = text;
      normalizedText = trim ? normalizedText.trim() : normalizedText;
      normalizedText = collapseWhitespace ? normalizedText.replace(/\s+/g, " ") : normalizedText;
      return normalizedText;
    };
  }
  function makeNormalizer(_ref2) {
    let trim = _ref2.trim, collapseWhitespace = _ref2.collapseWhitespace, normalizer = _ref2.normalizer;
    if (!normalizer) {
      return getDefaultNormalizer({
        trim,
        collapseWhitespace
      });
    }
    if (typeof trim !== "undefined" || typeof collapseWhitespace !== "undefined") {
      throw new Error('trim and collapseWhitespace are not supported with a normalizer. If you want to use the default trim and collapseWhitespace logic in your normalizer, use "getDefaultNormalizer({trim, collapseWhitespace})" and compose that into your normalizer');
    }
    return normalizer;
  }
  function matchRegExp(matcher, text) {
    const match = matcher.test(text);
    if (matcher.global && matcher.lastIndex !== 0) {
      console.warn("To match all elements we had to reset the lastIndex of the RegExp because the global flag is enabled. We encourage to remove the global flag from the RegExp.");
      matcher.lastIndex = 0;
    }
    return match;
  }
  function getNodeText(node) {
    if (node.matches("input[type=submit], input[type=button], input[type=reset]")) {
      return node.value;
    }
    return Array.from(node.childNodes).filter((child) => child.nodeType === TEXT_NODE && Boolean(child.textContent)).map((c3) => c3.textContent).join("");
  }
  var elementRoleList = buildElementRoleList(import_aria_query.elementRoles);
  function isSubtreeInaccessible(element) {
    if (element.hidden === true) {
      return true;
    }
    if (element.getAttribute("aria-hidden") === "true") {
      return true;
    }
    const window2 = element.ownerDocument.defaultView;
    if (window2.getComputedStyle(element).display === "none") {
      return true;
    }
    return false;
  }
  function isInaccessible(element, options) {
    if (options === void 0) {
      options = {};
    }
    const _options = options, _options$isSubtreeIna = _options.isSubtreeInaccessible, isSubtreeInaccessibleImpl = _options$isSubtreeIna === void 0 ? isSubtreeInaccessible : _options$isSubtreeIna;
    const window2 = element.ownerDocument.defaultView;
    if (window2.getComputedStyle(element).visibility === "hidden") {
      return true;
    }
    let currentElement = element;
    while (currentElement) {
      if (isSubtreeInaccessibleImpl(currentElement)) {
        return true;
      }
      currentElement = currentElement.parentElement;
    }
    return false;
  }
  function getImplicitAriaRoles(currentNode) {
    for (const _ref of elementRoleList) {
      const match = _ref.match;
      const roles2 = _ref.roles;
      if (match(currentNode)) {
        return [...roles2];
      }
    }
    return [];
  }
  function buildElementRoleList(elementRolesMap) {
    function makeElementSelector(_ref2) {
      let name = _ref2.name, attributes = _ref2.attributes;
      return "" + name + attributes.map((_ref3) => {
        let attributeName = _ref3.name, value = _ref3.value, _ref3$constraints = _ref3.constraints, constraints = _ref3$constraints === void 0 ? [] : _ref3$constraints;
        const shouldNotExist = constraints.indexOf("undefined") !== -1;
        const shouldBeNonEmpty = constraints.indexOf("set") !== -1;
        const hasExplicitValue = typeof value !== "undefined";
        if (hasExplicitValue) {
          return "[" + attributeName + '="' + value + '"]';
        } else if (shouldNotExist) {
          return ":not([" + attributeName + "])";
        } else if (shouldBeNonEmpty) {
          return "[" + attributeName + "]:not([" + attributeName + '=""])';
        }
        return "[" + attributeName + "]";
      }).join("");
    }
    function getSelectorSpecificity(_ref4) {
      let _ref4$attributes = _ref4.attributes, attributes = _ref4$attributes === void 0 ? [] : _ref4$attributes;
      return attributes.length;
    }
    function bySelectorSpecificity(_ref5, _ref6) {
      let leftSpecificity = _ref5.specificity;
      let rightSpecificity = _ref6.specificity;
      return rightSpecificity - leftSpecificity;
    }
    function match(element) {
      let _element$attributes = element.attributes, attributes = _element$attributes === void 0 ? [] : _element$attributes;
      const typeTextIndex = attributes.findIndex((attribute) => attribute.value && attribute.name === "type" && attribute.value === "text");
      if (typeTextIndex >= 0) {
        attributes = [...attributes.slice(0, typeTextIndex), ...attributes.slice(typeTextIndex + 1)];
      }
      const selector = makeElementSelector({
        ...element,
        attributes
      });
      return (node) => {
        if (typeTextIndex >= 0 && node.type !== "text") {
          return false;
        }
        return node.matches(selector);
      };
    }
    let result = [];
    for (const _ref7 of elementRolesMap.entries()) {
      const element = _ref7[0];
      const roles2 = _ref7[1];
      result = [...result, {
        match: match(element),
        roles: Array.from(roles2),
        specificity: getSelectorSpecificity(element)
      }];
    }
    return result.sort(bySelectorSpecificity);
  }
  function getRoles(container, _temp) {
    let _ref8 = _temp === void 0 ? {} : _temp, _ref8$hidden = _ref8.hidden, hidden = _ref8$hidden === void 0 ? false : _ref8$hidden;
    function flattenDOM(node) {
      return [node, ...Array.from(node.children).reduce((acc, child) => [...acc, ...flattenDOM(child)], [])];
    }
    return flattenDOM(container).filter((element) => {
      return hidden === false ? isInaccessible(element) === false : true;
    }).reduce((acc, node) => {
      let roles2 = [];
      if (node.hasAttribute("role")) {
        roles2 = node.getAttribute("role").split(" ").slice(0, 1);
      } else {
        roles2 = getImplicitAriaRoles(node);
      }
      return roles2.reduce((rolesAcc, role) => Array.isArray(rolesAcc[role]) ? {
        ...rolesAcc,
        [role]: [...rolesAcc[role], node]
      } : {
        ...rolesAcc,
        [role]: [node]
      }, acc);
    }, {});
  }
  function prettyRoles(dom, _ref9) {
    let hidden = _ref9.hidden, includeDescription = _ref9.includeDescription;
    const roles2 = getRoles(dom, {
      hidden
    });
    return Object.entries(roles2).filter((_ref0) => {
      let role = _ref0[0];
      return role !== "generic";
    }).map((_ref1) => {
      let role = _ref1[0], elements = _ref1[1];
      const delimiterBar = "-".repeat(50);
      const elementsString = elements.map((el) => {
        const nameString = 'Name "' + computeAccessibleName(el, {
          computedStyleSupportsPseudoElements: getConfig().computedStyleSupportsPseudoElements
        }) + '":\n';
        const domString = prettyDOM(el.cloneNode(false));
        if (includeDescription) {
          const descriptionString = 'Description "' + computeAccessibleDescription(el, {
            computedStyleSupportsPseudoElements: getConfig().computedStyleSupportsPseudoElements
          }) + '":\n';
          return "" + nameString + descriptionString + domString;
        }
        return "" + nameString + domString;
      }).join("\n\n");
      return role + ":\n\n" + elementsString + "\n\n" + delimiterBar;
    }).join("\n");
  }
  function computeAriaSelected(element) {
    if (element.tagName === "OPTION") {
      return element.selected;
    }
    return checkBooleanAttribute(element, "aria-selected");
  }
  function computeAriaBusy(element) {
    return element.getAttribute("aria-busy") === "true";
  }
  function computeAriaChecked(element) {
    if ("indeterminate" in element && element.indeterminate) {
      return void 0;
    }
    if ("checked" in element) {
      return element.checked;
    }
    return checkBooleanAttribute(element, "aria-checked");
  }
  function computeAriaPressed(element) {
    return checkBooleanAttribute(element, "aria-pressed");
  }
  function computeAriaCurrent(element) {
    var _ref11, _checkBooleanAttribut;
    return (_ref11 = (_checkBooleanAttribut = checkBooleanAttribute(element, "aria-current")) != null ? _checkBooleanAttribut : element.getAttribute("aria-current")) != null ? _ref11 : false;
  }
  function computeAriaExpanded(element) {
    return checkBooleanAttribute(element, "aria-expanded");
  }
  function checkBooleanAttribute(element, attribute) {
    const attributeValue = element.getAttribute(attribute);
    if (attributeValue === "true") {
      return true;
    }
    if (attributeValue === "false") {
      return false;
    }
    return void 0;
  }
  function computeHeadingLevel(element) {
    const implicitHeadingLevels = {
      H1: 1,
      H2: 2,
      H3: 3,
      H4: 4,
      H5: 5,
      H6: 6
    };
    const ariaLevelAttribute = element.getAttribute("aria-level") && Number(element.getAttribute("aria-level"));
    return ariaLevelAttribute || implicitHeadingLevels[element.tagName];
  }
  function computeAriaValueNow(element) {
    const valueNow = element.getAttribute("aria-valuenow");
    return valueNow === null ? void 0 : +valueNow;
  }
  function computeAriaValueMax(element) {
    const valueMax = element.getAttribute("aria-valuemax");
    return valueMax === null ? void 0 : +valueMax;
  }
  function computeAriaValueMin(element) {
    const valueMin = element.getAttribute("aria-valuemin");
    return valueMin === null ? void 0 : +valueMin;
  }
  function computeAriaValueText(element) {
    const valueText = element.getAttribute("aria-valuetext");
    return valueText === null ? void 0 : valueText;
  }
  var normalize = getDefaultNormalizer();
  function escapeRegExp(string) {
    return string.replace(/[.*+\-?^${}()|[\]\\]/g, "\\$&");
  }
  function getRegExpMatcher(string) {
    return new RegExp(escapeRegExp(string.toLowerCase()), "i");
  }
  function makeSuggestion(queryName, element, content, _ref) {
    let variant = _ref.variant, name = _ref.name;
    let warning = "";
    const queryOptions = {};
    const queryArgs = [["Role", "TestId"].includes(queryName) ? content : getRegExpMatcher(content)];
    if (name) {
      queryOptions.name = getRegExpMatcher(name);
    }
    if (queryName === "Role" && isInaccessible(element)) {
      queryOptions.hidden = true;
      warning = "Element is inaccessible. This means that the element and all its children are invisible to screen readers.\n    If you are using the aria-hidden prop, make sure this is the right choice for your case.\n    ";
    }
    if (Object.keys(queryOptions).length > 0) {
      queryArgs.push(queryOptions);
    }
    const queryMethod = variant + "By" + queryName;
    return {
      queryName,
      queryMethod,
      queryArgs,
      variant,
      warning,
      toString() {
        if (warning) {
          console.warn(warning);
        }
        let text = queryArgs[0], options = queryArgs[1];
        text = typeof text === "string" ? "'" + text + "'" : text;
        options = options ? ", { " + Object.entries(options).map((_ref2) => {
          let k3 = _ref2[0], v3 = _ref2[1];
          return k3 + ": " + v3;
        }).join(", ") + " }" : "";
        return queryMethod + "(" + text + options + ")";
      }
    };
  }
  function canSuggest(currentMethod, requestedMethod, data) {
    return data && (!requestedMethod || requestedMethod.toLowerCase() === currentMethod.toLowerCase());
  }
  function getSuggestedQuery(element, variant, method) {
    var _element$getAttribute, _getImplicitAriaRoles;
    if (variant === void 0) {
      variant = "get";
    }
    if (element.matches(getConfig().defaultIgnore)) {
      return void 0;
    }
    const role = (_element$getAttribute = element.getAttribute("role")) != null ? _element$getAttribute : (_getImplicitAriaRoles = getImplicitAriaRoles(element)) == null ? void 0 : _getImplicitAriaRoles[0];
    if (role !== "generic" && canSuggest("Role", method, role)) {
      return makeSuggestion("Role", element, role, {
        variant,
        name: computeAccessibleName(element, {
          computedStyleSupportsPseudoElements: getConfig().computedStyleSupportsPseudoElements
        })
      });
    }
    const labelText = getLabels2(document, element).map((label) => label.content).join(" ");
    if (canSuggest("LabelText", method, labelText)) {
      return makeSuggestion("LabelText", element, labelText, {
        variant
      });
    }
    const placeholderText = element.getAttribute("placeholder");
    if (canSuggest("PlaceholderText", method, placeholderText)) {
      return makeSuggestion("PlaceholderText", element, placeholderText, {
        variant
      });
    }
    const textContent = normalize(getNodeText(element));
    if (canSuggest("Text", method, textContent)) {
      return makeSuggestion("Text", element, textContent, {
        variant
      });
    }
    if (canSuggest("DisplayValue", method, element.value)) {
      return makeSuggestion("DisplayValue", element, normalize(element.value), {
        variant
      });
    }
    const alt = element.getAttribute("alt");
    if (canSuggest("AltText", method, alt)) {
      return makeSuggestion("AltText", element, alt, {
        variant
      });
    }
    const title = element.getAttribute("title");
    if (canSuggest("Title", method, title)) {
      return makeSuggestion("Title", element, title, {
        variant
      });
    }
    const testId = element.getAttribute(getConfig().testIdAttribute);
    if (canSuggest("TestId", method, testId)) {
      return makeSuggestion("TestId", element, testId, {
        variant
      });
    }
    return void 0;
  }
  function copyStackTrace(target, source) {
    target.stack = source.stack.replace(source.message, target.message);
  }
  function waitFor(callback, _ref) {
    let _ref$container = _ref.container, container = _ref$container === void 0 ? getDocument() : _ref$container, _ref$timeout = _ref.timeout, timeout = _ref$timeout === void 0 ? getConfig().asyncUtilTimeout : _ref$timeout, _ref$showOriginalStac = _ref.showOriginalStackTrace, showOriginalStackTrace = _ref$showOriginalStac === void 0 ? getConfig().showOriginalStackTrace : _ref$showOriginalStac, stackTraceError = _ref.stackTraceError, _ref$interval = _ref.interval, interval = _ref$interval === void 0 ? 50 : _ref$interval, _ref$onTimeout = _ref.onTimeout, onTimeout = _ref$onTimeout === void 0 ? (error) => {
      Object.defineProperty(error, "message", {
        value: getConfig().getElementError(error.message, container).message
      });
      return error;
    } : _ref$onTimeout, _ref$mutationObserver = _ref.mutationObserverOptions, mutationObserverOptions = _ref$mutationObserver === void 0 ? {
      subtree: true,
      childList: true,
      attributes: true,
      characterData: true
    } : _ref$mutationObserver;
    if (typeof callback !== "function") {
      throw new TypeError("Received `callback` arg must be a function");
    }
    return new Promise(async (resolve, reject) => {
      let lastError, intervalId, observer;
      let finished = false;
      let promiseStatus = "idle";
      const overallTimeoutTimer = setTimeout(handleTimeout, timeout);
      const usingJestFakeTimers = jestFakeTimersAreEnabled();
      if (usingJestFakeTimers) {
        const _getConfig = getConfig(), advanceTimersWrapper = _getConfig.unstable_advanceTimersWrapper;
        checkCallback();
        while (!finished) {
          if (!jestFakeTimersAreEnabled()) {
            const error = new Error("Changed from using fake timers to real timers while using waitFor. This is not allowed and will result in very strange behavior. Please ensure you're awaiting all async things your test is doing before changing to real timers. For more info, please go to https://github.com/testing-library/dom-testing-library/issues/830");
            if (!showOriginalStackTrace) copyStackTrace(error, stackTraceError);
            reject(error);
            return;
          }
          await advanceTimersWrapper(async () => {
            jest.advanceTimersByTime(interval);
          });
          if (finished) {
            break;
          }
          checkCallback();
        }
      } else {
        try {
          checkContainerType(container);
        } catch (e3) {
          reject(e3);
          return;
        }
        intervalId = setInterval(checkRealTimersCallback, interval);
        const _getWindowFromNode = getWindowFromNode(container), MutationObserver = _getWindowFromNode.MutationObserver;
        observer = new MutationObserver(checkRealTimersCallback);
        observer.observe(container, mutationObserverOptions);
        checkCallback();
      }
      function onDone(error, result) {
        finished = true;
        clearTimeout(overallTimeoutTimer);
        if (!usingJestFakeTimers) {
          clearInterval(intervalId);
          observer.disconnect();
        }
        if (error) {
          reject(error);
        } else {
          resolve(result);
        }
      }
      function checkRealTimersCallback() {
        if (jestFakeTimersAreEnabled()) {
          const error = new Error("Changed from using real timers to fake timers while using waitFor. This is not allowed and will result in very strange behavior. Please ensure you're awaiting all async things your test is doing before changing to fake timers. For more info, please go to https://github.com/testing-library/dom-testing-library/issues/830");
          if (!showOriginalStackTrace) copyStackTrace(error, stackTraceError);
          return reject(error);
        } else {
          return checkCallback();
        }
      }
      function checkCallback() {
        if (promiseStatus === "pending") return;
        try {
          const result = runWithExpensiveErrorDiagnosticsDisabled(callback);
          if (typeof (result == null ? void 0 : result.then) === "function") {
            promiseStatus = "pending";
            result.then((resolvedValue) => {
              promiseStatus = "resolved";
              onDone(null, resolvedValue);
            }, (rejectedValue) => {
              promiseStatus = "rejected";
              lastError = rejectedValue;
            });
          } else {
            onDone(null, result);
          }
        } catch (error) {
          lastError = error;
        }
      }
      function handleTimeout() {
        let error;
        if (lastError) {
          error = lastError;
          if (!showOriginalStackTrace && error.name === "TestingLibraryElementError") {
            copyStackTrace(error, stackTraceError);
          }
        } else {
          error = new Error("Timed out in waitFor.");
          if (!showOriginalStackTrace) {
            copyStackTrace(error, stackTraceError);
          }
        }
        onDone(onTimeout(error), null);
      }
    });
  }
  function waitForWrapper(callback, options) {
    const stackTraceError = new Error("STACK_TRACE_MESSAGE");
    return getConfig().asyncWrapper(() => waitFor(callback, {
      stackTraceError,
      ...options
    }));
  }
  function getElementError(message, container) {
    return getConfig().getElementError(message, container);
  }
  function getMultipleElementsFoundError(message, container) {
    return getElementError(message + "\n\n(If this is intentional, then use the `*AllBy*` variant of the query (like `queryAllByText`, `getAllByText`, or `findAllByText`)).", container);
  }
  function queryAllByAttribute(attribute, container, text, _temp) {
    let _ref = _temp === void 0 ? {} : _temp, _ref$exact = _ref.exact, exact = _ref$exact === void 0 ? true : _ref$exact, collapseWhitespace = _ref.collapseWhitespace, trim = _ref.trim, normalizer = _ref.normalizer;
    const matcher = exact ? matches : fuzzyMatches;
    const matchNormalizer = makeNormalizer({
      collapseWhitespace,
      trim,
      normalizer
    });
    return Array.from(container.querySelectorAll("[" + attribute + "]")).filter((node) => matcher(node.getAttribute(attribute), node, text, matchNormalizer));
  }
  function makeSingleQuery(allQuery, getMultipleError2) {
    return function(container) {
      for (var _len = arguments.length, args = new Array(_len > 1 ? _len - 1 : 0), _key = 1; _key < _len; _key++) {
        args[_key - 1] = arguments[_key];
      }
      const els = allQuery(container, ...args);
      if (els.length > 1) {
        const elementStrings = els.map((element) => getElementError(null, element).message).join("\n\n");
        throw getMultipleElementsFoundError(getMultipleError2(container, ...args) + "\n\nHere are the matching elements:\n\n" + elementStrings, container);
      }
      return els[0] || null;
    };
  }
  function getSuggestionError(suggestion, container) {
    return getConfig().getElementError("A better query is available, try this:\n" + suggestion.toString() + "\n", container);
  }
  function makeGetAllQuery(allQuery, getMissingError2) {
    return function(container) {
      for (var _len2 = arguments.length, args = new Array(_len2 > 1 ? _len2 - 1 : 0), _key2 = 1; _key2 < _len2; _key2++) {
        args[_key2 - 1] = arguments[_key2];
      }
      const els = allQuery(container, ...args);
      if (!els.length) {
        throw getConfig().getElementError(getMissingError2(container, ...args), container);
      }
      return els;
    };
  }
  function makeFindQuery(getter) {
    return (container, text, options, waitForOptions) => {
      return waitForWrapper(() => {
        return getter(container, text, options);
      }, {
        container,
        ...waitForOptions
      });
    };
  }
  var wrapSingleQueryWithSuggestion = (query, queryAllByName, variant) => function(container) {
    for (var _len3 = arguments.length, args = new Array(_len3 > 1 ? _len3 - 1 : 0), _key3 = 1; _key3 < _len3; _key3++) {
      args[_key3 - 1] = arguments[_key3];
    }
    const element = query(container, ...args);
    const _ref2 = args.slice(-1), _ref2$ = _ref2[0], _ref2$2 = _ref2$ === void 0 ? {} : _ref2$, _ref2$2$suggest = _ref2$2.suggest, suggest = _ref2$2$suggest === void 0 ? getConfig().throwSuggestions : _ref2$2$suggest;
    if (element && suggest) {
      const suggestion = getSuggestedQuery(element, variant);
      if (suggestion && !queryAllByName.endsWith(suggestion.queryName)) {
        throw getSuggestionError(suggestion.toString(), container);
      }
    }
    return element;
  };
  var wrapAllByQueryWithSuggestion = (query, queryAllByName, variant) => function(container) {
    for (var _len4 = arguments.length, args = new Array(_len4 > 1 ? _len4 - 1 : 0), _key4 = 1; _key4 < _len4; _key4++) {
      args[_key4 - 1] = arguments[_key4];
    }
    const els = query(container, ...args);
    const _ref3 = args.slice(-1), _ref3$ = _ref3[0], _ref3$2 = _ref3$ === void 0 ? {} : _ref3$, _ref3$2$suggest = _ref3$2.suggest, suggest = _ref3$2$suggest === void 0 ? getConfig().throwSuggestions : _ref3$2$suggest;
    if (els.length && suggest) {
      const uniqueSuggestionMessages = [...new Set(els.map((element) => {
        var _getSuggestedQuery;
        return (_getSuggestedQuery = getSuggestedQuery(element, variant)) == null ? void 0 : _getSuggestedQuery.toString();
      }))];
      if (
        // only want to suggest if all the els have the same suggestion.
        uniqueSuggestionMessages.length === 1 && !queryAllByName.endsWith(
          // eslint-disable-next-line @typescript-eslint/no-non-null-assertion -- TODO: Can this be null at runtime?
          getSuggestedQuery(els[0], variant).queryName
        )
      ) {
        throw getSuggestionError(uniqueSuggestionMessages[0], container);
      }
    }
    return els;
  };
  function buildQueries(queryAllBy, getMultipleError2, getMissingError2) {
    const queryBy = wrapSingleQueryWithSuggestion(makeSingleQuery(queryAllBy, getMultipleError2), queryAllBy.name, "query");
    const getAllBy = makeGetAllQuery(queryAllBy, getMissingError2);
    const getBy = makeSingleQuery(getAllBy, getMultipleError2);
    const getByWithSuggestions = wrapSingleQueryWithSuggestion(getBy, queryAllBy.name, "get");
    const getAllWithSuggestions = wrapAllByQueryWithSuggestion(getAllBy, queryAllBy.name.replace("query", "get"), "getAll");
    const findAllBy = makeFindQuery(wrapAllByQueryWithSuggestion(getAllBy, queryAllBy.name, "findAll"));
    const findBy = makeFindQuery(wrapSingleQueryWithSuggestion(getBy, queryAllBy.name, "find"));
    return [queryBy, getAllWithSuggestions, getByWithSuggestions, findAllBy, findBy];
  }
  function queryAllLabels(container) {
    return Array.from(container.querySelectorAll("label,input")).map((node) => {
      return {
        node,
        textToMatch: getLabelContent(node)
      };
    }).filter((_ref) => {
      let textToMatch = _ref.textToMatch;
      return textToMatch !== null;
    });
  }
  var queryAllLabelsByText = function(container, text, _temp) {
    let _ref2 = _temp === void 0 ? {} : _temp, _ref2$exact = _ref2.exact, exact = _ref2$exact === void 0 ? true : _ref2$exact, trim = _ref2.trim, collapseWhitespace = _ref2.collapseWhitespace, normalizer = _ref2.normalizer;
    const matcher = exact ? matches : fuzzyMatches;
    const matchNormalizer = makeNormalizer({
      collapseWhitespace,
      trim,
      normalizer
    });
    const textToMatchByLabels = queryAllLabels(container);
    return textToMatchByLabels.filter((_ref3) => {
      let node = _ref3.node, textToMatch = _ref3.textToMatch;
      return matcher(textToMatch, node, text, matchNormalizer);
    }).map((_ref4) => {
      let node = _ref4.node;
      return node;
    });
  };
  var queryAllByLabelText = function(container, text, _temp2) {
    let _ref5 = _temp2 === void 0 ? {} : _temp2, _ref5$selector = _ref5.selector, selector = _ref5$selector === void 0 ? "*" : _ref5$selector, _ref5$exact = _ref5.exact, exact = _ref5$exact === void 0 ? true : _ref5$exact, collapseWhitespace = _ref5.collapseWhitespace, trim = _ref5.trim, normalizer = _ref5.normalizer;
    checkContainerType(container);
    const matcher = exact ? matches : fuzzyMatches;
    const matchNormalizer = makeNormalizer({
      collapseWhitespace,
      trim,
      normalizer
    });
    const matchingLabelledElements = Array.from(container.querySelectorAll("*")).filter((element) => {
      return getRealLabels(element).length || element.hasAttribute("aria-labelledby");
    }).reduce((labelledElements, labelledElement) => {
      const labelList = getLabels2(container, labelledElement, {
        selector
      });
      labelList.filter((label) => Boolean(label.formControl)).forEach((label) => {
        if (matcher(label.content, label.formControl, text, matchNormalizer) && label.formControl) {
          labelledElements.push(label.formControl);
        }
      });
      const labelsValue = labelList.filter((label) => Boolean(label.content)).map((label) => label.content);
      if (matcher(labelsValue.join(" "), labelledElement, text, matchNormalizer)) {
        labelledElements.push(labelledElement);
      }
      if (labelsValue.length > 1) {
        labelsValue.forEach((labelValue, index) => {
          if (matcher(labelValue, labelledElement, text, matchNormalizer)) {
            labelledElements.push(labelledElement);
          }
          const labelsFiltered = [...labelsValue];
          labelsFiltered.splice(index, 1);
          if (labelsFiltered.length > 1) {
            if (matcher(labelsFiltered.join(" "), labelledElement, text, matchNormalizer)) {
              labelledElements.push(labelledElement);
            }
          }
        });
      }
      return labelledElements;
    }, []).concat(queryAllByAttribute("aria-label", container, text, {
      exact,
      normalizer: matchNormalizer
    }));
    return Array.from(new Set(matchingLabelledElements)).filter((element) => element.matches(selector));
  };
  var getAllByLabelText = function(container, text) {
    for (var _len = arguments.length, rest = new Array(_len > 2 ? _len - 2 : 0), _key = 2; _key < _len; _key++) {
      rest[_key - 2] = arguments[_key];
    }
    const els = queryAllByLabelText(container, text, ...rest);
    if (!els.length) {
      const labels = queryAllLabelsByText(container, text, ...rest);
      if (labels.length) {
        const tagNames = labels.map((label) => getTagNameOfElementAssociatedWithLabelViaFor(container, label)).filter((tagName) => !!tagName);
        if (tagNames.length) {
          throw getConfig().getElementError(tagNames.map((tagName) => "Found a label with the text of: " + text + ", however the element associated with this label (<" + tagName + " />) is non-labellable [https://html.spec.whatwg.org/multipage/forms.html#category-label]. If you really need to label a <" + tagName + " />, you can use aria-label or aria-labelledby instead.").join("\n\n"), container);
        } else {
          throw getConfig().getElementError("Found a label with the text of: " + text + `, however no form control was found associated to that label. Make sure you're using the "for" attribute or "aria-labelledby" attribute correctly.`, container);
        }
      } else {
        throw getConfig().getElementError("Unable to find a label with the text of: " + text, container);
      }
    }
    return els;
  };
  function getTagNameOfElementAssociatedWithLabelViaFor(container, label) {
    const htmlFor = label.getAttribute("for");
    if (!htmlFor) {
      return null;
    }
    const element = container.querySelector('[id="' + htmlFor + '"]');
    return element ? element.tagName.toLowerCase() : null;
  }
  var getMultipleError$7 = (c3, text) => "Found multiple elements with the text of: " + text;
  var queryByLabelText = wrapSingleQueryWithSuggestion(makeSingleQuery(queryAllByLabelText, getMultipleError$7), queryAllByLabelText.name, "query");
  var getByLabelText = makeSingleQuery(getAllByLabelText, getMultipleError$7);
  var findAllByLabelText = makeFindQuery(wrapAllByQueryWithSuggestion(getAllByLabelText, getAllByLabelText.name, "findAll"));
  var findByLabelText = makeFindQuery(wrapSingleQueryWithSuggestion(getByLabelText, getAllByLabelText.name, "find"));
  var getAllByLabelTextWithSuggestions = wrapAllByQueryWithSuggestion(getAllByLabelText, getAllByLabelText.name, "getAll");
  var getByLabelTextWithSuggestions = wrapSingleQueryWithSuggestion(getByLabelText, getAllByLabelText.name, "get");
  var queryAllByLabelTextWithSuggestions = wrapAllByQueryWithSuggestion(queryAllByLabelText, queryAllByLabelText.name, "queryAll");
  var queryAllByPlaceholderText = function() {
    for (var _len = arguments.length, args = new Array(_len), _key = 0; _key < _len; _key++) {
      args[_key] = arguments[_key];
    }
    checkContainerType(args[0]);
    return queryAllByAttribute("placeholder", ...args);
  };
  var getMultipleError$6 = (c3, text) => "Found multiple elements with the placeholder text of: " + text;
  var getMissingError$6 = (c3, text) => "Unable to find an element with the placeholder text of: " + text;
  var queryAllByPlaceholderTextWithSuggestions = wrapAllByQueryWithSuggestion(queryAllByPlaceholderText, queryAllByPlaceholderText.name, "queryAll");
  var _buildQueries$6 = buildQueries(queryAllByPlaceholderText, getMultipleError$6, getMissingError$6);
  var queryByPlaceholderText = _buildQueries$6[0];
  var getAllByPlaceholderText = _buildQueries$6[1];
  var getByPlaceholderText = _buildQueries$6[2];
  var findAllByPlaceholderText = _buildQueries$6[3];
  var findByPlaceholderText = _buildQueries$6[4];
  var queryAllByText = function(container, text, _temp) {
    let _ref = _temp === void 0 ? {} : _temp, _ref$selector = _ref.selector, selector = _ref$selector === void 0 ? "*" : _ref$selector, _ref$exact = _ref.exact, exact = _ref$exact === void 0 ? true : _ref$exact, collapseWhitespace = _ref.collapseWhitespace, trim = _ref.trim, _ref$ignore = _ref.ignore, ignore = _ref$ignore === void 0 ? getConfig().defaultIgnore : _ref$ignore, normalizer = _ref.normalizer;
    checkContainerType(container);
    const matcher = exact ? matches : fuzzyMatches;
    const matchNormalizer = makeNormalizer({
      collapseWhitespace,
      trim,
      normalizer
    });
    let baseArray = [];
    if (typeof container.matches === "function" && container.matches(selector)) {
      baseArray = [container];
    }
    return [...baseArray, ...Array.from(container.querySelectorAll(selector))].filter((node) => !ignore || !node.matches(ignore)).filter((node) => matcher(getNodeText(node), node, text, matchNormalizer));
  };
  var getMultipleError$5 = (c3, text) => "Found multiple elements with the text: " + text;
  var getMissingError$5 = function(c3, text, options) {
    if (options === void 0) {
      options = {};
    }
    const _options = options, collapseWhitespace = _options.collapseWhitespace, trim = _options.trim, normalizer = _options.normalizer, selector = _options.selector;
    const matchNormalizer = makeNormalizer({
      collapseWhitespace,
      trim,
      normalizer
    });
    const normalizedText = matchNormalizer(text.toString());
    const isNormalizedDifferent = normalizedText !== text.toString();
    const isCustomSelector = (selector != null ? selector : "*") !== "*";
    return "Unable to find an element with the text: " + (isNormalizedDifferent ? normalizedText + " (normalized from '" + text + "')" : text) + (isCustomSelector ? ", which matches selector '" + selector + "'" : "") + ". This could be because the text is broken up by multiple elements. In this case, you can provide a function for your text matcher to make your matcher more flexible.";
  };
  var queryAllByTextWithSuggestions = wrapAllByQueryWithSuggestion(queryAllByText, queryAllByText.name, "queryAll");
  var _buildQueries$5 = buildQueries(queryAllByText, getMultipleError$5, getMissingError$5);
  var queryByText = _buildQueries$5[0];
  var getAllByText = _buildQueries$5[1];
  var getByText = _buildQueries$5[2];
  var findAllByText = _buildQueries$5[3];
  var findByText = _buildQueries$5[4];
  var queryAllByDisplayValue = function(container, value, _temp) {
    let _ref = _temp === void 0 ? {} : _temp, _ref$exact = _ref.exact, exact = _ref$exact === void 0 ? true : _ref$exact, collapseWhitespace = _ref.collapseWhitespace, trim = _ref.trim, normalizer = _ref.normalizer;
    checkContainerType(container);
    const matcher = exact ? matches : fuzzyMatches;
    const matchNormalizer = makeNormalizer({
      collapseWhitespace,
      trim,
      normalizer
    });
    return Array.from(container.querySelectorAll("input,textarea,select")).filter((node) => {
      if (node.tagName === "SELECT") {
        const selectedOptions = Array.from(node.options).filter((option) => option.selected);
        return selectedOptions.some((optionNode) => matcher(getNodeText(optionNode), optionNode, value, matchNormalizer));
      } else {
        return matcher(node.value, node, value, matchNormalizer);
      }
    });
  };
  var getMultipleError$4 = (c3, value) => "Found multiple elements with the display value: " + value + ".";
  var getMissingError$4 = (c3, value) => "Unable to find an element with the display value: " + value + ".";
  var queryAllByDisplayValueWithSuggestions = wrapAllByQueryWithSuggestion(queryAllByDisplayValue, queryAllByDisplayValue.name, "queryAll");
  var _buildQueries$4 = buildQueries(queryAllByDisplayValue, getMultipleError$4, getMissingError$4);
  var queryByDisplayValue = _buildQueries$4[0];
  var getAllByDisplayValue = _buildQueries$4[1];
  var getByDisplayValue = _buildQueries$4[2];
  var findAllByDisplayValue = _buildQueries$4[3];
  var findByDisplayValue = _buildQueries$4[4];
  var VALID_TAG_REGEXP = /^(img|input|area|.+-.+)$/i;
  var queryAllByAltText = function(container, alt, options) {
    if (options === void 0) {
      options = {};
    }
    checkContainerType(container);
    return queryAllByAttribute("alt", container, alt, options).filter((node) => VALID_TAG_REGEXP.test(node.tagName));
  };
  var getMultipleError$3 = (c3, alt) => "Found multiple elements with the alt text: " + alt;
  var getMissingError$3 = (c3, alt) => "Unable to find an element with the alt text: " + alt;
  var queryAllByAltTextWithSuggestions = wrapAllByQueryWithSuggestion(queryAllByAltText, queryAllByAltText.name, "queryAll");
  var _buildQueries$3 = buildQueries(queryAllByAltText, getMultipleError$3, getMissingError$3);
  var queryByAltText = _buildQueries$3[0];
  var getAllByAltText = _buildQueries$3[1];
  var getByAltText = _buildQueries$3[2];
  var findAllByAltText = _buildQueries$3[3];
  var findByAltText = _buildQueries$3[4];
  var isSvgTitle = (node) => {
    var _node$parentElement;
    return node.tagName.toLowerCase() === "title" && ((_node$parentElement = node.parentElement) == null ? void 0 : _node$parentElement.tagName.toLowerCase()) === "svg";
  };
  var queryAllByTitle = function(container, text, _temp) {
    let _ref = _temp === void 0 ? {} : _temp, _ref$exact = _ref.exact, exact = _ref$exact === void 0 ? true : _ref$exact, collapseWhitespace = _ref.collapseWhitespace, trim = _ref.trim, normalizer = _ref.normalizer;
    checkContainerType(container);
    const matcher = exact ? matches : fuzzyMatches;
    const matchNormalizer = makeNormalizer({
      collapseWhitespace,
      trim,
      normalizer
    });
    return Array.from(container.querySelectorAll("[title], svg > title")).filter((node) => matcher(node.getAttribute("title"), node, text, matchNormalizer) || isSvgTitle(node) && matcher(getNodeText(node), node, text, matchNormalizer));
  };
  var getMultipleError$2 = (c3, title) => "Found multiple elements with the title: " + title + ".";
  var getMissingError$2 = (c3, title) => "Unable to find an element with the title: " + title + ".";
  var queryAllByTitleWithSuggestions = wrapAllByQueryWithSuggestion(queryAllByTitle, queryAllByTitle.name, "queryAll");
  var _buildQueries$2 = buildQueries(queryAllByTitle, getMultipleError$2, getMissingError$2);
  var queryByTitle = _buildQueries$2[0];
  var getAllByTitle = _buildQueries$2[1];
  var getByTitle = _buildQueries$2[2];
  var findAllByTitle = _buildQueries$2[3];
  var findByTitle = _buildQueries$2[4];
  var queryAllByRole = function(container, role, _temp) {
    let _ref = _temp === void 0 ? {} : _temp, _ref$hidden = _ref.hidden, hidden = _ref$hidden === void 0 ? getConfig().defaultHidden : _ref$hidden, name = _ref.name, description = _ref.description, _ref$queryFallbacks = _ref.queryFallbacks, queryFallbacks = _ref$queryFallbacks === void 0 ? false : _ref$queryFallbacks, selected = _ref.selected, busy = _ref.busy, checked = _ref.checked, pressed = _ref.pressed, current = _ref.current, level = _ref.level, expanded = _ref.expanded, _ref$value = _ref.value, _ref$value2 = _ref$value === void 0 ? {} : _ref$value, valueNow = _ref$value2.now, valueMin = _ref$value2.min, valueMax = _ref$value2.max, valueText = _ref$value2.text;
    checkContainerType(container);
    if (selected !== void 0) {
      var _allRoles$get;
      if (((_allRoles$get = import_aria_query.roles.get(role)) == null ? void 0 : _allRoles$get.props["aria-selected"]) === void 0) {
        throw new Error('"aria-selected" is not supported on role "' + role + '".');
      }
    }
    if (busy !== void 0) {
      var _allRoles$get2;
      if (((_allRoles$get2 = import_aria_query.roles.get(role)) == null ? void 0 : _allRoles$get2.props["aria-busy"]) === void 0) {
        throw new Error('"aria-busy" is not supported on role "' + role + '".');
      }
    }
    if (checked !== void 0) {
      var _allRoles$get3;
      if (((_allRoles$get3 = import_aria_query.roles.get(role)) == null ? void 0 : _allRoles$get3.props["aria-checked"]) === void 0) {
        throw new Error('"aria-checked" is not supported on role "' + role + '".');
      }
    }
    if (pressed !== void 0) {
      var _allRoles$get4;
      if (((_allRoles$get4 = import_aria_query.roles.get(role)) == null ? void 0 : _allRoles$get4.props["aria-pressed"]) === void 0) {
        throw new Error('"aria-pressed" is not supported on role "' + role + '".');
      }
    }
    if (current !== void 0) {
      var _allRoles$get5;
      if (((_allRoles$get5 = import_aria_query.roles.get(role)) == null ? void 0 : _allRoles$get5.props["aria-current"]) === void 0) {
        throw new Error('"aria-current" is not supported on role "' + role + '".');
      }
    }
    if (level !== void 0) {
      if (role !== "heading") {
        throw new Error('Role "' + role + '" cannot have "level" property.');
      }
    }
    if (valueNow !== void 0) {
      var _allRoles$get6;
      if (((_allRoles$get6 = import_aria_query.roles.get(role)) == null ? void 0 : _allRoles$get6.props["aria-valuenow"]) === void 0) {
        throw new Error('"aria-valuenow" is not supported on role "' + role + '".');
      }
    }
    if (valueMax !== void 0) {
      var _allRoles$get7;
      if (((_allRoles$get7 = import_aria_query.roles.get(role)) == null ? void 0 : _allRoles$get7.props["aria-valuemax"]) === void 0) {
        throw new Error('"aria-valuemax" is not supported on role "' + role + '".');
      }
    }
    if (valueMin !== void 0) {
      var _allRoles$get8;
      if (((_allRoles$get8 = import_aria_query.roles.get(role)) == null ? void 0 : _allRoles$get8.props["aria-valuemin"]) === void 0) {
        throw new Error('"aria-valuemin" is not supported on role "' + role + '".');
      }
    }
    if (valueText !== void 0) {
      var _allRoles$get9;
      if (((_allRoles$get9 = import_aria_query.roles.get(role)) == null ? void 0 : _allRoles$get9.props["aria-valuetext"]) === void 0) {
        throw new Error('"aria-valuetext" is not supported on role "' + role + '".');
      }
    }
    if (expanded !== void 0) {
      var _allRoles$get0;
      if (((_allRoles$get0 = import_aria_query.roles.get(role)) == null ? void 0 : _allRoles$get0.props["aria-expanded"]) === void 0) {
        throw new Error('"aria-expanded" is not supported on role "' + role + '".');
      }
    }
    const subtreeIsInaccessibleCache = /* @__PURE__ */ new WeakMap();
    function cachedIsSubtreeInaccessible(element) {
      if (!subtreeIsInaccessibleCache.has(element)) {
        subtreeIsInaccessibleCache.set(element, isSubtreeInaccessible(element));
      }
      return subtreeIsInaccessibleCache.get(element);
    }
    return Array.from(container.querySelectorAll(
      // Only query elements that can be matched by the following filters
      makeRoleSelector(role)
    )).filter((node) => {
      const isRoleSpecifiedExplicitly = node.hasAttribute("role");
      if (isRoleSpecifiedExplicitly) {
        const roleValue = node.getAttribute("role");
        if (queryFallbacks) {
          return roleValue.split(" ").filter(Boolean).some((roleAttributeToken) => roleAttributeToken === role);
        }
        const _roleValue$split = roleValue.split(" "), firstRoleAttributeToken = _roleValue$split[0];
        return firstRoleAttributeToken === role;
      }
      const implicitRoles = getImplicitAriaRoles(node);
      return implicitRoles.some((implicitRole) => {
        return implicitRole === role;
      });
    }).filter((element) => {
      if (selected !== void 0) {
        return selected === computeAriaSelected(element);
      }
      if (busy !== void 0) {
        return busy === computeAriaBusy(element);
      }
      if (checked !== void 0) {
        return checked === computeAriaChecked(element);
      }
      if (pressed !== void 0) {
        return pressed === computeAriaPressed(element);
      }
      if (current !== void 0) {
        return current === computeAriaCurrent(element);
      }
      if (expanded !== void 0) {
        return expanded === computeAriaExpanded(element);
      }
      if (level !== void 0) {
        return level === computeHeadingLevel(element);
      }
      if (valueNow !== void 0 || valueMax !== void 0 || valueMin !== void 0 || valueText !== void 0) {
        let valueMatches = true;
        if (valueNow !== void 0) {
          valueMatches && (valueMatches = valueNow === computeAriaValueNow(element));
        }
        if (valueMax !== void 0) {
          valueMatches && (valueMatches = valueMax === computeAriaValueMax(element));
        }
        if (valueMin !== void 0) {
          valueMatches && (valueMatches = valueMin === computeAriaValueMin(element));
        }
        if (valueText !== void 0) {
          var _computeAriaValueText;
          valueMatches && (valueMatches = matches((_computeAriaValueText = computeAriaValueText(element)) != null ? _computeAriaValueText : null, element, valueText, (text) => text));
        }
        return valueMatches;
      }
      return true;
    }).filter((element) => {
      if (name === void 0) {
        return true;
      }
      return matches(computeAccessibleName(element, {
        computedStyleSupportsPseudoElements: getConfig().computedStyleSupportsPseudoElements
      }), element, name, (text) => text);
    }).filter((element) => {
      if (description === void 0) {
        return true;
      }
      return matches(computeAccessibleDescription(element, {
        computedStyleSupportsPseudoElements: getConfig().computedStyleSupportsPseudoElements
      }), element, description, (text) => text);
    }).filter((element) => {
      return hidden === false ? isInaccessible(element, {
        isSubtreeInaccessible: cachedIsSubtreeInaccessible
      }) === false : true;
    });
  };
  function makeRoleSelector(role) {
    var _roleElements$get;
    const explicitRoleSelector = '*[role~="' + role + '"]';
    const roleRelations = (_roleElements$get = import_aria_query.roleElements.get(role)) != null ? _roleElements$get : /* @__PURE__ */ new Set();
    const implicitRoleSelectors = new Set(Array.from(roleRelations).map((_ref2) => {
      let name = _ref2.name;
      return name;
    }));
    return [explicitRoleSelector].concat(Array.from(implicitRoleSelectors)).join(",");
  }
  var getNameHint = (name) => {
    let nameHint = "";
    if (name === void 0) {
      nameHint = "";
    } else if (typeof name === "string") {
      nameHint = ' and name "' + name + '"';
    } else {
      nameHint = " and name `" + name + "`";
    }
    return nameHint;
  };
  var getMultipleError$1 = function(c3, role, _temp2) {
    let _ref3 = _temp2 === void 0 ? {} : _temp2, name = _ref3.name;
    return 'Found multiple elements with the role "' + role + '"' + getNameHint(name);
  };
  var getMissingError$1 = function(container, role, _temp3) {
    let _ref4 = _temp3 === void 0 ? {} : _temp3, _ref4$hidden = _ref4.hidden, hidden = _ref4$hidden === void 0 ? getConfig().defaultHidden : _ref4$hidden, name = _ref4.name, description = _ref4.description;
    if (getConfig()._disableExpensiveErrorDiagnostics) {
      return 'Unable to find role="' + role + '"' + getNameHint(name);
    }
    let roles2 = "";
    Array.from(container.children).forEach((childElement) => {
      roles2 += prettyRoles(childElement, {
        hidden,
        includeDescription: description !== void 0
      });
    });
    let roleMessage;
    if (roles2.length === 0) {
      if (hidden === false) {
        roleMessage = "There are no accessible roles. But there might be some inaccessible roles. If you wish to access them, then set the `hidden` option to `true`. Learn more about this here: https://testing-library.com/docs/dom-testing-library/api-queries#byrole";
      } else {
        roleMessage = "There are no available roles.";
      }
    } else {
      roleMessage = ("\nHere are the " + (hidden === false ? "accessible" : "available") + " roles:\n\n  " + roles2.replace(/\n/g, "\n  ").replace(/\n\s\s\n/g, "\n\n") + "\n").trim();
    }
    let nameHint = "";
    if (name === void 0) {
      nameHint = "";
    } else if (typeof name === "string") {
      nameHint = ' and name "' + name + '"';
    } else {
      nameHint = " and name `" + name + "`";
    }
    let descriptionHint = "";
    if (description === void 0) {
      descriptionHint = "";
    } else if (typeof description === "string") {
      descriptionHint = ' and description "' + description + '"';
    } else {
      descriptionHint = " and description `" + description + "`";
    }
    return ("\nUnable to find an " + (hidden === false ? "accessible " : "") + 'element with the role "' + role + '"' + nameHint + descriptionHint + "\n\n" + roleMessage).trim();
  };
  var queryAllByRoleWithSuggestions = wrapAllByQueryWithSuggestion(queryAllByRole, queryAllByRole.name, "queryAll");
  var _buildQueries$1 = buildQueries(queryAllByRole, getMultipleError$1, getMissingError$1);
  var queryByRole = _buildQueries$1[0];
  var getAllByRole = _buildQueries$1[1];
  var getByRole = _buildQueries$1[2];
  var findAllByRole = _buildQueries$1[3];
  var findByRole = _buildQueries$1[4];
  var getTestIdAttribute = () => getConfig().testIdAttribute;
  var queryAllByTestId = function() {
    for (var _len = arguments.length, args = new Array(_len), _key = 0; _key < _len; _key++) {
      args[_key] = arguments[_key];
    }
    checkContainerType(args[0]);
    return queryAllByAttribute(getTestIdAttribute(), ...args);
  };
  var getMultipleError = (c3, id) => "Found multiple elements by: [" + getTestIdAttribute() + '="' + id + '"]';
  var getMissingError = (c3, id) => "Unable to find an element by: [" + getTestIdAttribute() + '="' + id + '"]';
  var queryAllByTestIdWithSuggestions = wrapAllByQueryWithSuggestion(queryAllByTestId, queryAllByTestId.name, "queryAll");
  var _buildQueries = buildQueries(queryAllByTestId, getMultipleError, getMissingError);
  var queryByTestId = _buildQueries[0];
  var getAllByTestId = _buildQueries[1];
  var getByTestId = _buildQueries[2];
  var findAllByTestId = _buildQueries[3];
  var findByTestId = _buildQueries[4];
  var queries = /* @__PURE__ */ Object.freeze({
    __proto__: null,
    queryAllByLabelText: queryAllByLabelTextWithSuggestions,
    queryByLabelText,
    getAllByLabelText: getAllByLabelTextWithSuggestions,
    getByLabelText: getByLabelTextWithSuggestions,
    findAllByLabelText,
    findByLabelText,
    queryByPlaceholderText,
    queryAllByPlaceholderText: queryAllByPlaceholderTextWithSuggestions,
    getByPlaceholderText,
    getAllByPlaceholderText,
    findAllByPlaceholderText,
    findByPlaceholderText,
    queryByText,
    queryAllByText: queryAllByTextWithSuggestions,
    getByText,
    getAllByText,
    findAllByText,
    findByText,
    queryByDisplayValue,
    queryAllByDisplayValue: queryAllByDisplayValueWithSuggestions,
    getByDisplayValue,
    getAllByDisplayValue,
    findAllByDisplayValue,
    findByDisplayValue,
    queryByAltText,
    queryAllByAltText: queryAllByAltTextWithSuggestions,
    getByAltText,
    getAllByAltText,
    findAllByAltText,
    findByAltText,
    queryByTitle,
    queryAllByTitle: queryAllByTitleWithSuggestions,
    getByTitle,
    getAllByTitle,
    findAllByTitle,
    findByTitle,
    queryByRole,
    queryAllByRole: queryAllByRoleWithSuggestions,
    getAllByRole,
    getByRole,
    findAllByRole,
    findByRole,
    queryByTestId,
    queryAllByTestId: queryAllByTestIdWithSuggestions,
    getByTestId,
    getAllByTestId,
    findAllByTestId,
    findByTestId
  });
  function getQueriesForElement(element, queries$1, initialValue2) {
    if (queries$1 === void 0) {
      queries$1 = queries;
    }
    if (initialValue2 === void 0) {
      initialValue2 = {};
    }
    return Object.keys(queries$1).reduce((helpers, key) => {
      const fn = queries$1[key];
      helpers[key] = fn.bind(null, element);
      return helpers;
    }, initialValue2);
  }
  var eventMap = {
    // Clipboard Events
    copy: {
      EventType: "ClipboardEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    cut: {
      EventType: "ClipboardEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    paste: {
      EventType: "ClipboardEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    // Composition Events
    compositionEnd: {
      EventType: "CompositionEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    compositionStart: {
      EventType: "CompositionEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    compositionUpdate: {
      EventType: "CompositionEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    // Keyboard Events
    keyDown: {
      EventType: "KeyboardEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        charCode: 0,
        composed: true
      }
    },
    keyPress: {
      EventType: "KeyboardEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        charCode: 0,
        composed: true
      }
    },
    keyUp: {
      EventType: "KeyboardEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        charCode: 0,
        composed: true
      }
    },
    // Focus Events
    focus: {
      EventType: "FocusEvent",
      defaultInit: {
        bubbles: false,
        cancelable: false,
        composed: true
      }
    },
    blur: {
      EventType: "FocusEvent",
      defaultInit: {
        bubbles: false,
        cancelable: false,
        composed: true
      }
    },
    focusIn: {
      EventType: "FocusEvent",
      defaultInit: {
        bubbles: true,
        cancelable: false,
        composed: true
      }
    },
    focusOut: {
      EventType: "FocusEvent",
      defaultInit: {
        bubbles: true,
        cancelable: false,
        composed: true
      }
    },
    // Form Events
    change: {
      EventType: "Event",
      defaultInit: {
        bubbles: true,
        cancelable: false
      }
    },
    input: {
      EventType: "InputEvent",
      defaultInit: {
        bubbles: true,
        cancelable: false,
        composed: true
      }
    },
    invalid: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: true
      }
    },
    submit: {
      EventType: "Event",
      defaultInit: {
        bubbles: true,
        cancelable: true
      }
    },
    reset: {
      EventType: "Event",
      defaultInit: {
        bubbles: true,
        cancelable: true
      }
    },
    // Mouse Events
    click: {
      EventType: "MouseEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        button: 0,
        composed: true
      }
    },
    contextMenu: {
      EventType: "MouseEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    dblClick: {
      EventType: "MouseEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    drag: {
      EventType: "DragEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    dragEnd: {
      EventType: "DragEvent",
      defaultInit: {
        bubbles: true,
        cancelable: false,
        composed: true
      }
    },
    dragEnter: {
      EventType: "DragEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    dragExit: {
      EventType: "DragEvent",
      defaultInit: {
        bubbles: true,
        cancelable: false,
        composed: true
      }
    },
    dragLeave: {
      EventType: "DragEvent",
      defaultInit: {
        bubbles: true,
        cancelable: false,
        composed: true
      }
    },
    dragOver: {
      EventType: "DragEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    dragStart: {
      EventType: "DragEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    drop: {
      EventType: "DragEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    mouseDown: {
      EventType: "MouseEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    mouseEnter: {
      EventType: "MouseEvent",
      defaultInit: {
        bubbles: false,
        cancelable: false,
        composed: true
      }
    },
    mouseLeave: {
      EventType: "MouseEvent",
      defaultInit: {
        bubbles: false,
        cancelable: false,
        composed: true
      }
    },
    mouseMove: {
      EventType: "MouseEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    mouseOut: {
      EventType: "MouseEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    mouseOver: {
      EventType: "MouseEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    mouseUp: {
      EventType: "MouseEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    // Selection Events
    select: {
      EventType: "Event",
      defaultInit: {
        bubbles: true,
        cancelable: false
      }
    },
    // Touch Events
    touchCancel: {
      EventType: "TouchEvent",
      defaultInit: {
        bubbles: true,
        cancelable: false,
        composed: true
      }
    },
    touchEnd: {
      EventType: "TouchEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    touchMove: {
      EventType: "TouchEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    touchStart: {
      EventType: "TouchEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    // UI Events
    resize: {
      EventType: "UIEvent",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    scroll: {
      EventType: "UIEvent",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    // Wheel Events
    wheel: {
      EventType: "WheelEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    // Media Events
    abort: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    canPlay: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    canPlayThrough: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    durationChange: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    emptied: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    encrypted: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    ended: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    loadedData: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    loadedMetadata: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    loadStart: {
      EventType: "ProgressEvent",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    pause: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    play: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    playing: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    progress: {
      EventType: "ProgressEvent",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    rateChange: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    seeked: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    seeking: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    stalled: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    suspend: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    timeUpdate: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    volumeChange: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    waiting: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    // Events
    load: {
      // TODO: load events can be UIEvent or Event depending on what generated them
      // This is where this abstraction breaks down.
      // But the common targets are <img />, <script /> and window.
      // Neither of these targets receive a UIEvent
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    error: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    // Animation Events
    animationStart: {
      EventType: "AnimationEvent",
      defaultInit: {
        bubbles: true,
        cancelable: false
      }
    },
    animationEnd: {
      EventType: "AnimationEvent",
      defaultInit: {
        bubbles: true,
        cancelable: false
      }
    },
    animationIteration: {
      EventType: "AnimationEvent",
      defaultInit: {
        bubbles: true,
        cancelable: false
      }
    },
    // Transition Events
    transitionCancel: {
      EventType: "TransitionEvent",
      defaultInit: {
        bubbles: true,
        cancelable: false
      }
    },
    transitionEnd: {
      EventType: "TransitionEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true
      }
    },
    transitionRun: {
      EventType: "TransitionEvent",
      defaultInit: {
        bubbles: true,
        cancelable: false
      }
    },
    transitionStart: {
      EventType: "TransitionEvent",
      defaultInit: {
        bubbles: true,
        cancelable: false
      }
    },
    // pointer events
    pointerOver: {
      EventType: "PointerEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    pointerEnter: {
      EventType: "PointerEvent",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    pointerDown: {
      EventType: "PointerEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    pointerMove: {
      EventType: "PointerEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    pointerUp: {
      EventType: "PointerEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    pointerCancel: {
      EventType: "PointerEvent",
      defaultInit: {
        bubbles: true,
        cancelable: false,
        composed: true
      }
    },
    pointerOut: {
      EventType: "PointerEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true,
        composed: true
      }
    },
    pointerLeave: {
      EventType: "PointerEvent",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    gotPointerCapture: {
      EventType: "PointerEvent",
      defaultInit: {
        bubbles: true,
        cancelable: false,
        composed: true
      }
    },
    lostPointerCapture: {
      EventType: "PointerEvent",
      defaultInit: {
        bubbles: true,
        cancelable: false,
        composed: true
      }
    },
    // history events
    popState: {
      EventType: "PopStateEvent",
      defaultInit: {
        bubbles: true,
        cancelable: false
      }
    },
    // window events
    offline: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    online: {
      EventType: "Event",
      defaultInit: {
        bubbles: false,
        cancelable: false
      }
    },
    pageHide: {
      EventType: "PageTransitionEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true
      }
    },
    pageShow: {
      EventType: "PageTransitionEvent",
      defaultInit: {
        bubbles: true,
        cancelable: true
      }
    }
  };
  var eventAliasMap = {
    doubleClick: "dblClick"
  };
  var _excluded = ["value", "files"];
  var _excluded2 = ["bubbles", "cancelable", "detail"];
  function fireEvent(element, event) {
    return getConfig().eventWrapper(() => {
      if (!event) {
        throw new Error("Unable to fire an event - please provide an event object.");
      }
      if (!element) {
        throw new Error('Unable to fire a "' + event.type + '" event - please provide a DOM element.');
      }
      return element.dispatchEvent(event);
    });
  }
  function createEvent(eventName, node, init, _temp) {
    let _ref = _temp === void 0 ? {} : _temp, _ref$EventType = _ref.EventType, EventType = _ref$EventType === void 0 ? "Event" : _ref$EventType, _ref$defaultInit = _ref.defaultInit, defaultInit = _ref$defaultInit === void 0 ? {} : _ref$defaultInit;
    if (!node) {
      throw new Error('Unable to fire a "' + eventName + '" event - please provide a DOM element.');
    }
    const eventInit = {
      ...defaultInit,
      ...init
    };
    const _eventInit$target = eventInit.target, _eventInit$target2 = _eventInit$target === void 0 ? {} : _eventInit$target, value = _eventInit$target2.value, files = _eventInit$target2.files, targetProperties = _objectWithoutPropertiesLoose(_eventInit$target2, _excluded);
    if (value !== void 0) {
      setNativeValue(node, value);
    }
    if (files !== void 0) {
      Object.defineProperty(node, "files", {
        configurable: true,
        enumerable: true,
        writable: true,
        value: files
      });
    }
    Object.assign(node, targetProperties);
    const window2 = getWindowFromNode(node);
    const EventConstructor = window2[EventType] || window2.Event;
    let event;
    if (typeof EventConstructor === "function") {
      event = new EventConstructor(eventName, eventInit);
    } else {
      event = window2.document.createEvent(EventType);
      const bubbles = eventInit.bubbles, cancelable = eventInit.cancelable, detail = eventInit.detail, otherInit = _objectWithoutPropertiesLoose(eventInit, _excluded2);
      event.initEvent(eventName, bubbles, cancelable, detail);
      Object.keys(otherInit).forEach((eventKey) => {
        event[eventKey] = otherInit[eventKey];
      });
    }
    const dataTransferProperties = ["dataTransfer", "clipboardData"];
    dataTransferProperties.forEach((dataTransferKey) => {
      const dataTransferValue = eventInit[dataTransferKey];
      if (typeof dataTransferValue === "object") {
        if (typeof window2.DataTransfer === "function") {
          Object.defineProperty(event, dataTransferKey, {
            value: Object.getOwnPropertyNames(dataTransferValue).reduce((acc, propName) => {
              Object.defineProperty(acc, propName, {
                value: dataTransferValue[propName]
              });
              return acc;
            }, new window2.DataTransfer())
          });
        } else {
          Object.defineProperty(event, dataTransferKey, {
            value: dataTransferValue
          });
        }
      }
    });
    return event;
  }
  Object.keys(eventMap).forEach((key) => {
    const _eventMap$key = eventMap[key], EventType = _eventMap$key.EventType, defaultInit = _eventMap$key.defaultInit;
    const eventName = key.toLowerCase();
    createEvent[key] = (node, init) => createEvent(eventName, node, init, {
      EventType,
      defaultInit
    });
    fireEvent[key] = (node, init) => fireEvent(node, createEvent[key](node, init));
  });
  function setNativeValue(element, value) {
    const _ref2 = Object.getOwnPropertyDescriptor(element, "value") || {}, valueSetter = _ref2.set;
    const prototype = Object.getPrototypeOf(element);
    const _ref3 = Object.getOwnPropertyDescriptor(prototype, "value") || {}, prototypeValueSetter = _ref3.set;
    if (prototypeValueSetter && valueSetter !== prototypeValueSetter) {
      prototypeValueSetter.call(element, value);
    } else {
      if (valueSetter) {
        valueSetter.call(element, value);
      } else {
        throw new Error("The given element does not have a value setter");
      }
    }
  }
  Object.keys(eventAliasMap).forEach((aliasKey) => {
    const key = eventAliasMap[aliasKey];
    fireEvent[aliasKey] = function() {
      return fireEvent[key](...arguments);
    };
  });
  function unindent(string) {
    return string.replace(/[ \t]*[\n][ \t]*/g, "\n");
  }
  function encode(value) {
    return import_lz_string.default.compressToEncodedURIComponent(unindent(value));
  }
  function getPlaygroundUrl(markup) {
    return "https://testing-playground.com/#markup=" + encode(markup);
  }
  var debug = (element, maxLength, options) => Array.isArray(element) ? element.forEach((el) => logDOM(el, maxLength, options)) : logDOM(element, maxLength, options);
  var logTestingPlaygroundURL = function(element) {
    if (element === void 0) {
      element = getDocument().body;
    }
    if (!element || !("innerHTML" in element)) {
      console.log("The element you're providing isn't a valid DOM element.");
      return;
    }
    if (!element.innerHTML) {
      console.log("The provided element doesn't have any children.");
      return;
    }
    const playgroundUrl = getPlaygroundUrl(element.innerHTML);
    console.log("Open this URL in your browser\n\n" + playgroundUrl);
    return playgroundUrl;
  };
  var initialValue = {
    debug,
    logTestingPlaygroundURL
  };
  var screen = typeof document !== "undefined" && document.body ? getQueriesForElement(document.body, queries, initialValue) : Object.keys(queries).reduce((helpers, key) => {
    helpers[key] = () => {
      throw new TypeError("For queries bound to document.body a global document has to be available... Learn more: https://testing-library.com/s/screen-global-error");
    };
    return helpers;
  }, initialValue);

  // node_modules/preact/test-utils/dist/testUtils.module.js
  function n2() {
    return l.t = l.debounceRendering, l.debounceRendering = function(n3) {
      return l.o = n3;
    }, function() {
      return l.o && l.o();
    };
  }
  var r3 = function(t3) {
    return null != t3 && "function" == typeof t3.then;
  };
  var o3 = 0;
  function u4(u5) {
    if (++o3 > 1) {
      try {
        var e3 = u5();
        if (r3(e3)) return e3.then(function() {
          --o3;
        }, function(t3) {
          throw --o3, t3;
        });
      } catch (t3) {
        throw --o3, t3;
      }
      return --o3, Promise.resolve();
    }
    var f4, c3 = l.requestAnimationFrame, a3 = n2(), h3 = [];
    l.requestAnimationFrame = function(t3) {
      return h3.push(t3);
    };
    var l3, v3, y3 = function() {
      try {
        for (a3(); h3.length; ) f4 = h3, h3 = [], f4.forEach(function(t3) {
          return t3();
        }), a3();
      } catch (t3) {
        l3 || (l3 = t3);
      } finally {
        i3();
      }
      l.requestAnimationFrame = c3, --o3;
    };
    try {
      v3 = u5();
    } catch (t3) {
      l3 = t3;
    }
    if (r3(v3)) return v3.then(y3, function(t3) {
      throw y3(), t3;
    });
    if (y3(), l3) throw l3;
    return Promise.resolve();
  }
  function i3() {
    l.o && (l.o(), delete l.o), void 0 !== l.t ? (l.debounceRendering = l.t, delete l.t) : l.debounceRendering = void 0;
  }

  // node_modules/@testing-library/preact/dist/esm/fire-event.mjs
  var isCompat = false;
  var alwaysLowercase;
  var lowercasesEvents = (elem) => {
    if (alwaysLowercase === void 0) {
      const root = elem.ownerDocument.createElement("div");
      alwaysLowercase = false;
      R(k("i", {
        onPtlProbe: () => {
          alwaysLowercase = true;
        }
      }), root);
      root.firstChild.dispatchEvent(new root.ownerDocument.defaultView.Event("ptlprobe"));
      R(null, root);
    }
    return alwaysLowercase;
  };
  var oldHook = l.vnode;
  l.vnode = (vnode) => {
    if (vnode.$$typeof) isCompat = true;
    if (oldHook) oldHook(vnode);
  };
  var maybeAliasKey = (key, elem) => {
    if (key === "change" && (elem.tagName === "INPUT" || elem.tagName === "TEXTAREA") && !/fil|che|rad/.test(elem.type)) {
      return "input";
    }
    return key;
  };
  var fireEvent2 = (...args) => fireEvent(...args);
  Object.keys(fireEvent).forEach((key) => {
    fireEvent2[key] = (elem, init) => {
      const eventName = `on${key.toLowerCase()}`;
      const isInElem = eventName in elem || /^focus(In|Out)$/.test(key) || isCompat && /^(ani|tra|tou|beforeInp|compo)/.test(key) || lowercasesEvents(elem);
      const maybeAliasedKey = !isCompat ? key : maybeAliasKey(key, elem);
      return isInElem ? fireEvent[maybeAliasedKey](elem, init) : fireEvent(elem, createEvent(maybeAliasedKey[0].toUpperCase() + maybeAliasedKey.slice(1), elem, init));
    };
  });

  // node_modules/@testing-library/preact/dist/esm/pure.mjs
  configure({
    asyncWrapper: async (cb) => {
      let result;
      await u4(() => {
        result = cb();
      });
      return result;
    },
    eventWrapper: (cb) => {
      let result;
      u4(() => {
        result = cb();
      });
      return result;
    }
  });
  var mountedContainers = /* @__PURE__ */ new Set();
  function cleanupAtContainer(container) {
    R(null, container);
    if (container.parentNode === document.body) {
      document.body.removeChild(container);
    }
    mountedContainers.delete(container);
  }
  function cleanup() {
    mountedContainers.forEach(cleanupAtContainer);
  }

  // node_modules/@testing-library/preact/dist/esm/index.mjs
  if (typeof process === "undefined" || !process.env.PTL_SKIP_AUTO_CLEANUP) {
    if (typeof afterEach === "function") {
      afterEach(async () => {
        await cleanup();
      });
    } else if (typeof teardown === "function") {
      teardown(async () => {
        await cleanup();
      });
    }
  }

  // web/views/testFixtures.tsx
  var tables = {
    goddessRoster: {
      ko: ["", ...Array.from({ length: 26 }, (_2, i4) => `\uC5EC\uC2E0${i4 + 1}`)],
      en: ["", ...Array.from({ length: 26 }, (_2, i4) => `Goddess${i4 + 1}`)],
      ja: ["", ...Array.from({ length: 26 }, (_2, i4) => `\u5973\u795E${i4 + 1}`)]
    },
    cardNames: {
      na_01_alpha_o_n_1: ["\uC54C\uD30C \uC77C", "\u30A2\u30EB\u30D5\u30A1\u4E00", "Alpha One"],
      na_01_alpha_o_n_2: ["\uC54C\uD30C \uC774", "\u30A2\u30EB\u30D5\u30A1\u4E8C", "Alpha Two"],
      na_01_alpha_o_s_1: ["\uC54C\uD30C \uBE44\uC7A5", "\u30A2\u30EB\u30D5\u30A1\u5207\u672D", "Alpha Special"],
      na_02_beta_a1_n_1: ["\uBCA0\uD0C0 \uC77C", "\u30D9\u30FC\u30BF\u4E00", ""]
    },
    cardTypes: {
      na_01_alpha_o_n_1: [1, 0],
      na_01_alpha_o_n_2: [2, 1],
      na_01_alpha_o_s_1: [3, 2],
      na_02_beta_a1_n_1: [1, 0]
    }
  };
  var serial = 0;
  function game(fields = {}) {
    serial++;
    return {
      Hash: `H${String(serial).padStart(4, "0")}`,
      Mine: "1,2",
      Opponent: "4,5",
      MyCandidates: "1,2,3",
      OpponentCandidates: "4,5,6",
      IsDraft: true,
      WentFirst: true,
      Cycle: 3,
      FinalTurn: 7,
      Result: "Win",
      Normal: ["na_01_alpha_o_n_1", "na_01_alpha_o_n_2"],
      Special: ["na_01_alpha_o_s_1"],
      OtherNormal: ["na_02_beta_a1_n_1"],
      OtherSpecial: [],
      Status: ["complete", "complete"],
      Unclassified: [],
      Metadata: [
        { types: {}, costs: { na_01_alpha_o_s_1: 4 } },
        { types: {}, costs: {} }
      ],
      Cards: [],
      Time: 17e8,
      ...fields
    };
  }
  function snapshot(fields = {}) {
    return {
      folder: "/replays",
      settings: { Language: "en", Zoom: 100, Images: "", ShareReplays: false },
      games: [],
      replayLoading: false,
      keys: [],
      editions: {},
      artStatus: "imagesReady",
      downloadMB: 0,
      locale: "en-US",
      ...fields
    };
  }
  var FakeApi = class {
    current;
    calls = [];
    /** what the action methods answer; a rejection shows in the error bar */
    answer = () => Promise.resolve(void 0);
    subscribers = /* @__PURE__ */ new Set();
    constructor(state = snapshot()) {
      this.current = state;
    }
    state() {
      return this.current instanceof Error ? Promise.reject(this.current) : Promise.resolve({ ...this.current });
    }
    art(key) {
      return `asset://art/${key}.png`;
    }
    changed(fn) {
      this.subscribers.add(fn);
      return () => void this.subscribers.delete(fn);
    }
    notify(next) {
      if (next && !(this.current instanceof Error)) this.current = { ...this.current, ...next };
      for (const fn of [...this.subscribers]) fn();
    }
    act(name, argument) {
      this.calls.push(argument === void 0 ? [name] : [name, argument]);
      return this.answer();
    }
    folder() {
      return this.act("folder");
    }
    files() {
      return this.act("files");
    }
    images() {
      return this.act("images");
    }
    settings(patch) {
      return this.act("settings", patch);
    }
    refresh() {
      return this.act("refresh");
    }
    link(name) {
      return this.act("link", name);
    }
    export(uri, copy) {
      return this.act("export", { uri, copy });
    }
  };

  // .harness/harness.tsx
  var keys = Object.keys(cardNames);
  var of = (g2, kind) => keys.filter((k3) => k3.split("_")[1] === g2 && k3.split("_")[4] === kind);
  var deck = (a3, b2) => [...of(a3, "n").slice(0, 4), ...of(b2, "n").slice(0, 3)];
  var specials = (a3, b2) => [...of(a3, "s").slice(0, 2), ...of(b2, "s").slice(0, 1)];
  var mk = (i4, mine, opp, cands, oc, result) => {
    const [a3, b2] = mine.split(",").map((n3) => n3.padStart(2, "0"));
    const [c3, d3] = opp.split(",").map((n3) => n3.padStart(2, "0"));
    const Normal = deck(a3, b2), Special = specials(a3, b2), OtherNormal = deck(c3, d3), OtherSpecial = specials(c3, d3);
    const costs = Object.fromEntries([...Special, ...OtherSpecial].map((k3, j3) => [k3, j3 % 4]));
    return game({
      Mine: mine,
      Opponent: opp,
      MyCandidates: cands,
      OpponentCandidates: oc,
      Result: result,
      Normal,
      Special,
      OtherNormal,
      OtherSpecial,
      Metadata: [{ types: {}, costs }, { types: {}, costs }],
      Cards: [...Normal.map((k3, j3) => [0, k3, j3 % 3, j3 * 7 % 5, j3 % 4, j3 % 2]), ...OtherNormal.map((k3, j3) => [1, k3, j3 % 2, j3 * 3 % 4, 1, 0])],
      Time: Date.now() / 1e3 - i4 * 4e4,
      WentFirst: i4 % 2 === 0,
      Cycle: 3 + i4 % 3,
      FinalTurn: 8 + i4
    });
  };
  var games = [
    mk(0, "1,2", "4,5", "1,2,3", "4,5,6", "Win"),
    mk(1, "1,3", "7,8", "1,2,3", "7,8,9", "Loss"),
    mk(2, "10,12", "4,6", "10,11,12", "4,5,6", "Win"),
    mk(3, "2,3", "14,15", "1,2,3", "13,14,15", "Win"),
    mk(4, "11,12", "20,21", "10,11,12", "20,21,22", "Draw")
  ];
  var api = new FakeApi(snapshot({
    games,
    artStatus: "imagesReady",
    replayLoading: true,
    settings: { Language: location.hash.slice(1) || "en", Zoom: 100, Images: "", ShareReplays: false }
  }));
  var env = {
    api,
    tables: { goddessRoster, cardNames, cardTypes },
    ownWindowControls: true,
    websiteUrl: "https://zephlora.example.org",
    creditLine: "Commons Licence / Publisher, Illustrator",
    now: () => Date.now(),
    shellWindow: { startDragging: async () => {
    }, minimize: async () => {
    }, toggleMaximize: async () => {
    }, close: async () => {
    } }
  };
  R(/* @__PURE__ */ u3(ViewEnvContext.Provider, { value: env, children: /* @__PURE__ */ u3(App, {}) }), document.getElementById("root"));
})();
/*! Bundled license information:

react-is/cjs/react-is.development.js:
  (** @license React v17.0.2
   * react-is.development.js
   *
   * Copyright (c) Facebook, Inc. and its affiliates.
   *
   * This source code is licensed under the MIT license found in the
   * LICENSE file in the root directory of this source tree.
   *)
*/
