#pragma once
// Serves local files the host has granted, one by one, under the asset scheme; refuses everything else.
#include <webkit2/webkit2.h>

#include "files/asset_grants.h"

namespace zephlora::shell {

/// Registers the asset scheme on `context`; `grants` must outlive the context.
void register_asset_scheme(WebKitWebContext* context, const AssetGrants& grants);

}  // namespace zephlora::shell
