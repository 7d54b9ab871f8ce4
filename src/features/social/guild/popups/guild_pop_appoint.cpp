/*
 * Gives one guild member a new post. SetData must supply the member before each opening, because
 * closing forgets it; showing the pop-up then writes the member's name and present post and clears
 * the last choice. The menu stores a post number through OnPickPost, and the OK button sends that
 * number with the member's uid.
 */
#include "features/social/guild/popups/guild_pop_appoint.h"

#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/popups/guild_pop_settings.h"
#include "framework/language.h"
#include "player/guild/guild_posts.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

// Where the post menu stands, from the screen's centre.
constexpr Vec2 kMenuOffset{210, 210};

// Does no range check; callers must pass an index inside the post list.
std::string PostNameAt(size_t list_index) {
  return Lang(GuildPosts::kModule, GuildPosts::GUILD_POST_LIST()[list_index]);
}

}  // namespace

GuildPopAppoint::GuildPopAppoint(GuildData& data)
    : XuiBaseView(GuildPopSettings("GuildPopAppoint", "AppointTitle", "layout_pop_appoint")),
      data_(data) {}

void GuildPopAppoint::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick("btn_select_post", [this] { OpenPostMenu(); });
  OnClick("btn_ok", [this] { OnClickOk(); });
  OnClick("btn_cancel", [this] { Close(); });
}

void GuildPopAppoint::ShowIndexCallBack(int) {
  if (!membervo_) return;
  Button("btn_select_post").SetCaption(GuildPosts::PostName(membervo_->post));
  Text("lbl_member_name").Set(membervo_->role_name);
  // Cleared at each showing, so a post picked for one member cannot be sent for the next.
  select_post_enum_ = 0;
}

void GuildPopAppoint::OpenPostMenu() {
  std::vector<MenuEntry> entries;
  const size_t posts = GuildPosts::GUILD_POST_LIST().size();
  // Index 0 is the leader's post and is skipped: a list of four posts gives entries 1, 2 and 3.
  for (size_t i = 1; i < posts; ++i) {
    const int item = static_cast<int>(i);
    entries.push_back({PostNameAt(i), [this, item] { OnPickPost(item); }});
  }
  const Vec2 centre = RenderUnit::Instance().GetSize().Center();
  UntilClose() += UiInstanceMgr::OpenCustomMenu(std::move(entries), centre + kMenuOffset);
}

void GuildPopAppoint::OnPickPost(int item) {
  const size_t list_index = static_cast<size_t>(item);  // Entry item + 1, counted from 1.
  // A negative item turns into a huge index above, but the first test already rejects it.
  if (item < 1 || list_index >= GuildPosts::GUILD_POST_LIST().size()) return;
  const std::string name = PostNameAt(list_index);
  const std::optional<int> post = GuildPosts::GUILD_POST_ENUM(name);
  // A name without a post number leaves the earlier choice and caption untouched.
  if (!post) return;
  select_post_enum_ = *post;
  Button("btn_select_post").SetCaption(name);
}

void GuildPopAppoint::OnClickOk() {
  // The caption starts with the member's present post, yet that does not count as a choice:
  // pressing OK without using the menu sends nothing.
  if (!membervo_ || select_post_enum_ == 0) return;
  const int guild_id = data_.GUILDVO.guild_id;
  GuildCtrl::SendGuildAppointReq(guild_id, membervo_->uid, select_post_enum_);
}

}  // namespace corvanth
