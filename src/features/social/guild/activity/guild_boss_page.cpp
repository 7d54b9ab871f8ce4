/*
 * Fills a row of boss cards from the activity table and lets the player challenge the boss whose
 * turn it is. A flush hands the table's rows to the list; each card then looks up its name and
 * model in the monster table, and the kill and the reward in GuildData. Two numberings meet here:
 * boss keys start at 0, while the next boss, the cards' places and the pages start at 1, and a
 * next boss of 0 means that none is left.
 */
#include "features/social/guild/activity/guild_boss_page.h"

#include "features/common/model_animate.h"
#include "features/social/guild/activity/guild_activities.h"
#include "features/social/guild/guild_api.h"
#include "features/social/guild/model/guild_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/monster_table.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

const MonsterRow* FindMonster(int monster_id) {
  const auto table = ConfigManager::GetAutoConfig<MonsterTable>();
  // Null covers both a table that is not available and an id it lacks, so callers need one check.
  if (!table) return nullptr;
  const auto found = table->monster_list.find(monster_id);
  return found == table->monster_list.end() ? nullptr : &found->second;
}

}  // namespace

// ---- One boss -----------------------------------------------------------------------------------

void GuildBossItemRender::CreateChild() {
  model_ = Place<ModelAnimate>("img_boss_bg", ResPath::GetMonsterAnimPath);
  // Read before the first flush, because ShowKilled replaces the caption once the reward is taken
  // and needs the original words to put back.
  reward_title_ = Button("btn_boss_reward").ShownText();
  OnClick("btn_boss_reward", [this] {
    if (HasData()) GuildActivities::SendFetchBossReward(GetData().key);
  });
}

void GuildBossItemRender::OnFlush() {
  if (!HasData()) return;
  const GuildBossRow& row = GetData();
  const MonsterRow* monster = FindMonster(row.boss_id);
  if (monster == nullptr) return;  // A boss the monster table lacks is left undrawn.
  Text("lbl_boss_name").Set(monster->name);
  if (ModelAnimate* model = model_.Get()) model->Show(monster->resid);
  const GuildData& data = GuildData::Instance();
  const GuildBossEntry* boss = data.GetBossListByIndex(row.key);
  // A boss without an entry counts as alive, like one whose killer id is 0.
  if (boss && boss->killer_roleid != 0) {
    ShowKilled(boss->killer_name, row.key);
  } else {
    ShowAlive(data.GetNextBossIndex());
  }
  Text("lbl_reward_txt").Set(Lang("Guild", "BossReward", row.member_gongxian));
}

// Sets every element that ShowAlive sets, so a card that changes state keeps nothing of its
// earlier look.
void GuildBossItemRender::ShowKilled(const std::string& killer_name, int key) {
  Show("layout_yijisha");
  Text("lbl_killer").Set(Lang("Guild", "BossKiller") + killer_name);
  Show("img_boss_feng", false);
  Text("lbl_boss_name").SetColor(COLOR3B::WHITE);
  PushButton& reward = Button("btn_boss_reward");
  reward.SetVisible(true);
  const bool taken = GuildData::Instance().GetBossRewardListByIndex(key) > 0;
  reward.SetEnabled(!taken);
  reward.SetCaption(taken ? Lang("Common", "YiLingQu") : reward_title_);
}

// Every living boss but the next one is sealed; the card's place counts from 1.
void GuildBossItemRender::ShowAlive(int next_boss) {
  Text("lbl_boss_name").SetColor(COLOR3B::YELLOW);
  Show("btn_boss_reward", false);
  Show("layout_yijisha", false);
  // If the next boss is 3, card 3 is open and living cards 4 and 5 stay sealed. If it is 0, no
  // place matches.
  Show("img_boss_feng", GetIndex() != next_boss);
}

// ---- The page -----------------------------------------------------------------------------------

void GuildBossPage::InitBossView() {
  GuildBossList& list =
      Place<GuildBossList>("ph_boss_grid", PageScrollOptions{.item_scale = kSideScale});
  boss_list_ = list;
  OnClick("btn_boss_challenge", [this] { OnClickChallenge(); });
  Rich("rich_bsss_update").SetHAlign(HAlign::kCenter);  // Its size of 22 comes with its layout.
  jumped_page_ = 0;
}

void GuildBossPage::DeleteBossView() {
  boss_list_ = {};
  jumped_page_ = 0;
}

// Without a living boss there is no page to go to, so the row stays where it is.
void GuildBossPage::OnFlushBossView() {
  GuildBossList* list = boss_list_.Get();
  if (list == nullptr) return;
  const auto table = ConfigManager::GetAutoConfig<GuildActiveTable>();
  list->SetDataList(table ? table->guild_boss : std::vector<GuildBossRow>{});
  const int next = data_.GetNextBossIndex();
  // Later flushes with the same number do not jump again, so they do not pull the row back from
  // where the player scrolled. When the next boss goes from 2 to 3, the row moves once more.
  if (next > 0 && next != jumped_page_) {
    list->JumpToPage(next);
    jumped_page_ = next;
  }
  Rich("rich_bsss_update").Set(Lang("Guild", "BossUpdataTime"));
}

void GuildBossPage::OnClickChallenge() {
  // Turns the number counted from 1 into the key that the request takes: 3 becomes 2, while 0
  // becomes -1 and ends in the tip.
  const int boss_index = data_.GetNextBossIndex() - 1;
  if (boss_index < 0) return SysMsgCtrl::ErrorRemind(Lang("Guild", "NoBossTips"));
  GuildActivities::SendGotoKillBoss(boss_index);
  guild::Close();
}

}  // namespace corvanth
