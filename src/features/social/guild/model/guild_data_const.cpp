/*
 * Answers lookups on the guild constants: which events are shown, how long a member menu is and
 * whether a name fits.
 */
#include "features/social/guild/model/guild_data_const.h"

#include <algorithm>

#include "base/text.h"

namespace corvanth::GuildDataConst {

bool IsShownEvent(int event_type) {
  return std::ranges::find(SHOW_EVENT_LIST, event_type) != SHOW_EVENT_LIST.end();
}

int MemberMenuLength(int post_number) {
  // A `menu` of 9 yields 7, the list's size.
  const GuildPostRow* row = GuildPosts::GUILD_POST_AUTHORITY_LIST(post_number);
  if (!row) return 0;
  return std::min(row->menu, static_cast<int>(GUILD_AUTHORITY_LIST.size()));
}

bool FitsMaxLen(std::string_view name) { return CharacterCount(name) <= MAX_LEN; }

}  // namespace corvanth::GuildDataConst
