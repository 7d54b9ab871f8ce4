#include "features/login/channels/channel_table.h"

#include "base/maths.h"

namespace corvanth {
namespace {

// clang-format off
constexpr ChannelRow kChannels[] = {
    // id   family                  title       prefix  pass-through  publication lines
    {"kvb", ChannelFamily::kFirst,  "Veltrana", "kvb",  false,        false},
    {"kvr", ChannelFamily::kFirst,  "Orisveil", "kvr",  false,        false},
    {"kvc", ChannelFamily::kFirst,  "Quendara", "kvc",  false,        false},
    {"kv7", ChannelFamily::kFirst,  "Veltrana", "kv7",  false,        false},
    {"kvd", ChannelFamily::kFirst,  "Mirekhan", "kvd",  true,         false},
    {"kvn", ChannelFamily::kSecond, "Talvesse", "kvn",  true,         true},
    // Its players share kvn's accounts on the game servers.
    {"kvh", ChannelFamily::kSecond, "Talvesse", "kvn",  true,         true},
};
// clang-format on

}  // namespace

std::span<const ChannelRow> PublishingChannels() { return kChannels; }

const ChannelRow* FindChannel(std::string_view spid) {
  return FindBy(kChannels, &ChannelRow::spid, spid);
}

}  // namespace corvanth
