#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace corvanth {

// The post numbers that messages, role records and member entries carry. 0 is no guild.
namespace GUILD_POST {
inline constexpr int CHENG_YUAN = 1;     // Ordinary member.
inline constexpr int ZHANG_LAO = 2;      // Elder.
inline constexpr int FU_TUANGZHANG = 3;  // Vice leader.
inline constexpr int TUANGZHANG = 4;     // Leader.
inline constexpr int JINGYING = 5;       // Elite.
inline constexpr int HUFA = 6;           // Protector.
}  // namespace GUILD_POST

// What a guild member may do; a post holds some of them.
namespace GUILD_AUTHORITY_TYPE {
inline constexpr int MANAGERGUILD = 1;
inline constexpr int EXITGUILD = 2;
inline constexpr int MODNOTICE = 3;
inline constexpr int TANHE = 4;  // Impeach the leader.
}  // namespace GUILD_AUTHORITY_TYPE

// One post: its rank, its name, how much of the member menu its holder is offered, its rights.
struct GuildPostRow {
  int post_number = 0;
  int post_index = 0;              // Rank position, 1 highest.
  std::string_view post_key;       // Key of the name in module "Guild".
  int menu = 0;                    // Leading entries of the member menu offered to this post.
  std::array<int, 4> authority{};  // GUILD_AUTHORITY_TYPE values, 0 where there is none.

  // The name in the current language.
  std::string post() const;
  bool HasAuthority(int authority_type) const;
};

// The one table that turns a post number into its name, rank and rights. Name boards, the member
// list, notices and the event log all read it.
namespace GuildPosts {

// The language module that holds the post names.
inline constexpr std::string_view kModule = "Guild";

// Null for 0 (no guild) and for a number that has no post.
const GuildPostRow* GUILD_POST_AUTHORITY_LIST(int post_number);

// The six post name keys in rank order, leader first.
const std::array<std::string_view, 6>& GUILD_POST_LIST();

// The name of a post, empty when the number has none.
std::string PostName(int post_number);

// A shown post name back to its number. The six names must stay distinct for this to hold.
std::optional<int> GUILD_POST_ENUM(std::string_view post_name);

// Whether post a ranks above post b; a post without a row ranks below every real one.
bool RanksAbove(int post_a, int post_b);

// Leader or vice leader: the posts that approve, dismiss, merge and edit the notice.
bool IsLeaderOrDeputy(int post_number);

}  // namespace GuildPosts

}  // namespace corvanth
