/*
 * Reads the role id and session key from VoStore at each call, so an address built before
 * SetCurrentRole keeps the earlier role's id.
 */
#include "framework/upload_address.h"

#include "framework/values/vo_store.h"
#include "platform/url.h"

namespace corvanth {

std::string UploaderAddress(std::string_view url) {
  if (url.empty()) return {};
  return WithQuery(url, {{"role_id", VoStore::MainRole().role_id},
                         {"key", VoStore::Account().session_key.Reveal()}});
}

}  // namespace corvanth
