#pragma once

#include <span>
#include <string_view>

namespace corvanth {

// Which SDK a channel talks to. The two differ in their keys and in a few records.
enum class ChannelFamily { kFirst, kSecond };

// All that tells one publishing channel's adapter from another's.
struct ChannelRow {
  std::string_view spid;
  ChannelFamily family = ChannelFamily::kFirst;
  std::string_view game_name;
  // The channel id in account names and order ids.
  std::string_view account_prefix;
  bool order_has_pass_through = false;
  bool shows_publication = false;
};

inline constexpr std::string_view kDevelopmentChannel = "dev";

std::span<const ChannelRow> PublishingChannels();
// Null for the development channel and for unknown ids.
const ChannelRow* FindChannel(std::string_view spid);

}  // namespace corvanth
