/*
 * Opens the guild management menu for the role's post and carries out the entry picked.
 * OnManagerGuildHandler builds the entries, OnChoose dispatches the pick, and leaving, impeaching
 * or dismissing passes through a question before its request goes out. Scene, bag and ranking are
 * checked after the answer, since they can change while the question stands.
 */
#include "features/social/guild/window/guild_manage_menu.h"

#include "base/event_bus.h"
#include "engine/stage/stage.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/help/guild_help.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/model/guild_data_const.h"
#include "features/social/guild/window/guild_view.h"
#include "framework/language.h"
#include "player/guild/guild_posts.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/notices/ui_instance_mgr.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Guild";

// The officers' menu stands higher; it is centred a little left of the middle.
constexpr float kOfficerMenuY = 560;
constexpr float kMemberMenuY = 500;
constexpr float kMenuLeftOfMiddle = 140;

bool InGuildBossScene() { return Scene::Instance().GetSceneType() == SceneType::GuildBoss; }

}  // namespace

// TUANGZHANG alone may merge or dismiss and has no entry to leave; the other listed posts can
// leave or impeach. A post not listed gets no entries, and so no menu.
std::vector<int> GuildManageMenu::EntriesFor(int post) {
  switch (post) {
    case GUILD_POST::TUANGZHANG:
      return {kShenQingSheZhi, kApplyforList, kZhaoLanXianShi, kGuildMerge, kJieSanXianMeng};
    case GUILD_POST::FU_TUANGZHANG:
      return {kShenQingSheZhi, kApplyforList, kZhaoLanXianShi, kTuiChuGuild, kTanHeMengZhu};
    case GUILD_POST::ZHANG_LAO:
    case GUILD_POST::JINGYING:
      return {kZhaoLanXianShi, kTuiChuGuild, kTanHeMengZhu};
    case GUILD_POST::CHENG_YUAN:
    case GUILD_POST::HUFA:
      return {kTuiChuGuild, kTanHeMengZhu};
    default:
      return {};
  }
}

Vec2 GuildManageMenu::MenuPosition(int post, float screen_width) {
  // The test rests on the numeric order of GUILD_POST. On a screen 1000 wide x is 500 - 140 = 360,
  // and y is 560 for an officer, 500 otherwise.
  const bool officer = post >= GUILD_POST::ZHANG_LAO && post <= GUILD_POST::JINGYING;
  return {screen_width / 2 - kMenuLeftOfMiddle, officer ? kOfficerMenuY : kMemberMenuY};
}

// Waiting applications mark their entry for the officers who answer them.
void GuildManageMenu::OnManagerGuildHandler() {
  const int post = RoleData::Vo().guild_post;
  const bool applications_wait = data_.GetIsHasGuildSetting();
  std::vector<MenuEntry> entries;
  for (const int entry : EntriesFor(post)) {
    // Entries count from 1 and MANAGER_MENU from 0, so the entry numbers and the label table must
    // stay in step.
    entries.push_back({.label = Lang(kModule, GuildDataConst::MANAGER_MENU[entry - 1]),
                       .on_pick = [this, entry] { OnChoose(entry); },
                       .red_dot = entry == kApplyforList && applications_wait});
  }
  if (entries.empty()) return;
  const Vec2 at = MenuPosition(post, Stage::Instance().ScreenSize().width);
  menu_ = UiInstanceMgr::OpenCustomMenu(std::move(entries), at);
}

void GuildManageMenu::OnChoose(int entry) {
  GuildCtrl& ctrl = GuildCtrl::Instance();
  switch (entry) {
    case kShenQingSheZhi:
      return ctrl.OpenSettingView();
    case kApplyforList:
      return ctrl.IOpenGuildApplyforView();
    case kZhaoLanXianShi:
      return GuildHelp::SendGuildCallUpOperate();
    case kTuiChuGuild:
      return view_.Confirm(Lang(kModule, "QuitGuildTip"), [this] { QuitGuild(); });
    case kTanHeMengZhu:
      // This only sends the check; the question and the use of the writ are in
      // OnConfirmTanHeMengZhuHandler and TanHeMengZhu.
      return GuildCtrl::SendCheckCanDelateReq(data_.GUILDVO.guild_id);
    case kGuildMerge:
      return ctrl.OpenGuildListHeBingView();
    case kJieSanXianMeng: {
      // A lord of 0 or less counts as nobody and is not compared with the role's id.
      const int64_t lord = data_.GetGuildGongChengId();
      const bool holds_city = lord > 0 && lord == RoleData::Vo().role_id;
      const bool ranked = data_.GetGuildDissolution(data_.GUILDVO.guild_id);
      // Holding the city or being ranked changes only the wording; both tips lead to DismissGuild,
      // which decides for itself.
      const char* tip = holds_city || ranked ? "ConfirmDismissGuildTip3" : "ConfirmDismissGuildTip";
      return view_.Confirm(Lang(kModule, tip), [this] { DismissGuild(); });
    }
    default:
      return;
  }
}

void GuildManageMenu::QuitGuild() {
  if (InGuildBossScene()) return SysMsgCtrl::ErrorRemind(Lang(kModule, "LeaveGuildSceneLimit"));
  GuildCtrl::SendExigGuildReq(data_.GUILDVO.guild_id);
}

void GuildManageMenu::OnConfirmTanHeMengZhuHandler() {
  view_.Confirm(Lang(kModule, "ConfirmTanHeMengZhuTip"), [this] { TanHeMengZhu(); });
}

// The impeachment uses up a writ from the bag; without one the quick-buy offers it.
void GuildManageMenu::TanHeMengZhu() {
  const int writ = data_.Config().other_config.delate_item_id;
  const int index = ItemData::Instance().GetItemIndex(writ);
  // A negative index means no writ in the bag; the event asks for one, and the impeachment is not
  // sent.
  if (index < 0) {
    return GlobalEventSystem::Fire(KnapsackEventType::KNAPSACK_LECK_ITEM, writ, 1);
  }
  // The request carries the bag index, not the item id, so the index is looked up just before
  // sending.
  GuildCtrl::SendGuildDelateReq(data_.GUILDVO.guild_id, index);
}

// A guild in the guild-battle ranking stays, and nobody dismisses a guild from its boss ground.
void GuildManageMenu::DismissGuild() {
  // Either obstacle ends in the same place: the LS tab is opened and one message covers both.
  if (!InGuildBossScene() && !data_.GetGuildDissolution(data_.GUILDVO.guild_id)) {
    return GuildCtrl::SendDismissGuildReq(data_.GUILDVO.guild_id);
  }
  GuildCtrl::Instance().Open(GuildViewIndex::LS);
  SysMsgCtrl::ErrorRemind(Lang(kModule, "BreakGuildSceneLimit"));
}

}  // namespace corvanth
