/*
 * Answers what a guild post is called, how it ranks and what it may do, all from the constant
 * table `kPosts`. GUILD_POST_AUTHORITY_LIST turns a number into a row, and PostName and RanksAbove
 * build on it. Names are kept as language keys and turned into text on each call, so they follow
 * the current language.
 */
#include "player/guild/guild_posts.h"

#include <algorithm>

#include "framework/language.h"

namespace corvanth {
namespace {

using namespace GUILD_POST;
using namespace GUILD_AUTHORITY_TYPE;

// By post number. Vice leader and leader are offered more than the seven menu actions: all of them.
constexpr std::array<GuildPostRow, 6> kPosts{{
    {CHENG_YUAN, 6, "PuTong", 6, {EXITGUILD, TANHE}},
    {ZHANG_LAO, 3, "ZhangLao", 6, {MANAGERGUILD, EXITGUILD, MODNOTICE, TANHE}},
    {FU_TUANGZHANG, 2, "FuMengZhu", 8, {MANAGERGUILD, EXITGUILD, MODNOTICE, TANHE}},
    {TUANGZHANG, 1, "MengZhu", 9, {MANAGERGUILD, MODNOTICE}},
    {JINGYING, 5, "JingYing", 6, {EXITGUILD, TANHE}},
    {HUFA, 4, "HuFa", 6, {EXITGUILD, TANHE}},
}};

// Must agree with `post_index` in `kPosts`: the key at position 0 belongs to the row with index 1.
constexpr std::array<std::string_view, 6> kRankOrder{"MengZhu", "FuMengZhu", "ZhangLao",
                                                     "HuFa",    "JingYing",  "PuTong"};

}  // namespace

std::string GuildPostRow::post() const {
  return Language::Instance().Text(GuildPosts::kModule, post_key);
}

bool GuildPostRow::HasAuthority(int authority_type) const {
  // Unused places in `authority` hold 0, so without the first test a query for 0 would succeed on
  // an ordinary member's row.
  return authority_type != 0 && std::ranges::find(authority, authority_type) != authority.end();
}

namespace GuildPosts {

const GuildPostRow* GUILD_POST_AUTHORITY_LIST(int post_number) {
  if (post_number < 1 || post_number > static_cast<int>(kPosts.size())) return nullptr;
  // Rows are found by position, so `kPosts` must stay in post number order without gaps: 4 gives
  // `kPosts[3]`, the leader.
  return &kPosts[post_number - 1];
}

const std::array<std::string_view, 6>& GUILD_POST_LIST() { return kRankOrder; }

std::string PostName(int post_number) {
  const GuildPostRow* row = GUILD_POST_AUTHORITY_LIST(post_number);
  return row ? row->post() : std::string();
}

std::optional<int> GUILD_POST_ENUM(std::string_view post_name) {
  for (const GuildPostRow& row : kPosts) {
    // Compares translated text, so a name shown in another language finds no post.
    if (row.post() == post_name) return row.post_number;
  }
  return std::nullopt;
}

bool RanksAbove(int post_a, int post_b) {
  const GuildPostRow* a = GUILD_POST_AUTHORITY_LIST(post_a);
  const GuildPostRow* b = GUILD_POST_AUTHORITY_LIST(post_b);
  // With a row missing, a ranks above b only if a has one and b does not; two unknown posts give
  // false.
  if (!a || !b) return a != nullptr && b == nullptr;
  // The smaller index is the higher rank: leader (1) against elder (3) is true, and equal posts
  // give false.
  return a->post_index < b->post_index;
}

bool IsLeaderOrDeputy(int post_number) {
  return post_number == TUANGZHANG || post_number == FU_TUANGZHANG;
}

}  // namespace GuildPosts
}  // namespace corvanth
