// The page's content-security policy, read as a browser reads it: which loads of which kind it allows.
#include "web_process/page_policy.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

namespace zephlora {
namespace {

constexpr std::string_view page_origin = "zephlora://localhost";

/// The directives of a policy: each name with its source expressions.
std::map<std::string, std::vector<std::string>> directives_of(const std::string& policy) {
  std::map<std::string, std::vector<std::string>> directives;
  std::istringstream parts(policy);
  for (std::string part; std::getline(parts, part, ';');) {
    std::istringstream words(part);
    std::string name;
    if (!(words >> name)) continue;
    EXPECT_FALSE(directives.contains(name)) << name << " is given twice";
    auto& sources = directives[name];
    for (std::string source; words >> source;) sources.push_back(source);
  }
  return directives;
}

std::string scheme_of(std::string_view url) { return std::string(url.substr(0, url.find(':') + 1)); }

std::string origin_of(std::string_view url) {
  const auto host = url.find("://");
  if (host == std::string_view::npos) return scheme_of(url);
  return std::string(url.substr(0, url.find('/', host + 3)));
}

/// Whether one source expression allows `url` ("inline" for an inline script or style).
bool source_allows(const std::string& source, std::string_view url) {
  if (url == "inline") return source == "'unsafe-inline'";
  if (source == "*") return scheme_of(url) != "data:" && scheme_of(url) != "blob:";
  if (source == "'self'") return origin_of(url) == page_origin;
  if (source.ends_with(':')) return scheme_of(url) == source;
  return origin_of(url) == source;
}

/// Whether the policy allows a load of `kind` (a fetch directive) from `url`; a kind the policy does not
/// name falls back to default-src.
bool allows(const std::string& policy, const std::string& kind, std::string_view url) {
  auto directives = directives_of(policy);
  auto directive = directives.contains(kind) ? directives.find(kind) : directives.find("default-src");
  if (directive == directives.end()) return true;
  for (const std::string& source : directive->second) {
    if (source_allows(source, url)) return true;
  }
  return false;
}

TEST(PageSecurityPolicy, AllowsOnlyTheOriginsThePageUses) {
  const std::string policy = page_security_policy(page_origin, "zephlora-asset", "https://share.example");
  struct Case {
    const char* kind;
    const char* url;
    bool allowed;
  };
  for (const Case& load : std::vector<Case>{
           // The page's own files.
           {"script-src", "zephlora://localhost/ui.js", true},
           {"style-src", "zephlora://localhost/style.css", true},
           {"worker-src", "zephlora://localhost/worker.js", true},
           {"img-src", "zephlora://localhost/favicon.svg", true},
           {"font-src", "data:font/woff2;base64,AAAA", true},
           {"style-src", "inline", true},
           // Granted files of the player, the exported pictures, the sharing service.
           {"img-src", "zephlora-asset://localhost/%2Fhome%2Fa.png", true},
           {"img-src", "zephlora-asset:%2Fhome%2Fa.png", true},
           {"connect-src", "zephlora-asset://localhost/%2Fhome%2Fa.png", true},
           {"img-src", "data:image/png;base64,AAAA", true},
           {"img-src", "blob:zephlora://localhost/1", true},
           {"connect-src", "data:image/png;base64,AAAA", true},
           {"connect-src", "https://share.example/replays", true},
           // Nothing else: no script but the page's own files, no other address of the network.
           {"script-src", "inline", false},
           {"script-src", "https://share.example/x.js", false},
           {"script-src", "data:text/javascript,1", false},
           {"script-src", "zephlora-asset://localhost/%2Fhome%2Fx.js", false},
           {"worker-src", "blob:zephlora://localhost/1", false},
           {"connect-src", "https://other.example/", false},
           {"connect-src", "http://share.example/", false},
           {"img-src", "https://share.example/a.png", false},
           {"style-src", "https://share.example/a.css", false},
           {"font-src", "https://share.example/a.woff2", false},
           {"media-src", "https://share.example/a.ogg", false},
           {"frame-src", "https://share.example/", false},
           {"object-src", "data:application/pdf,1", false},
       }) {
    EXPECT_EQ(allows(policy, load.kind, load.url), load.allowed) << load.kind << " " << load.url;
  }
}

TEST(PageContentType, ServesThePageFilesAndEveryPictureFormat) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"index.html", "text/html; charset=utf-8"},
      {"assets/ui.js", "text/javascript; charset=utf-8"},
      {"assets/style.css", "text/css; charset=utf-8"},
      {"favicon.svg", "image/svg+xml"},
      {"data/cards.json", "application/json"},
      {"art/logo.png", "image/png"},
      {"art/photo.jpg", "image/jpeg"},
      {"art.png/readme", "application/octet-stream"},
      {"LICENSE", "application/octet-stream"},
  };
  for (const auto& [path, content_type] : cases) EXPECT_EQ(page_content_type(path), content_type) << path;
}

}  // namespace
}  // namespace zephlora
