#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/format.h"

namespace corvanth {

// Percent-encodes all but letters, digits and - _ . ~
std::string UrlEncode(std::string_view text);

struct QueryPair {
  std::string_view key;
  FormatArg value;
};

// `address?key=value&...` in the given order, with every value encoded.
std::string WithQuery(std::string_view address, std::initializer_list<QueryPair> query);

bool IsHttpUrl(std::string_view url);

// The address without its query and credentials, which may hold secrets.
std::string UrlForLog(std::string_view url);

}  // namespace corvanth
