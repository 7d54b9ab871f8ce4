/*
 * Fills two kinds of row from the record each was last given: a terrace with its guardian and
 * power number, and a line of the ranking. The terrace places its number bar and model in
 * CreateChild and its flush tests their handles before use, while the ranking line places its bar
 * on the first flush that has data. A flush without data returns early and leaves the row as it
 * was.
 */
#include "features/dungeons/tower/welkin_renders.h"

#include "features/common/model_animate.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/tables/monster_table.h"
#include "ui/controls/number_bar.h"

namespace corvanth {
namespace {

// A floor with no row has this as its guardian.
constexpr int kNoFloorBoss = 1;
constexpr float kPowerDigitSpace = -2;
constexpr int kMonsterDepth = 2;
// The first three ranks have a medal each.
constexpr int kMedalRanks = 3;

const MonsterRow* MonsterOf(int monster_id) {
  const auto table = ConfigManager::GetAutoConfig<MonsterTable>();
  const auto found = table->monster_list.find(monster_id);
  return found != table->monster_list.end() ? &found->second : nullptr;
}

}  // namespace

void TerraceItemRender::CreateChild() {
  power_ =
      Place<NumberBar>("ph_power", ResPath::GetFuBenPanel("num_107_"), NumberBarGravity::Center);
  power_->SetSpace(kPowerDigitSpace);
  monster_ = Place<ModelAnimate>("ph_monster", ResPath::GetMonsterAnimPath, GameMath::DirDown);
  monster_->SetZOrder(kMonsterDepth);
}

void TerraceItemRender::OnFlush() {
  if (!HasData()) return;
  const TerraceRecord& record = GetData();
  const bool no_floor = record.boss_id == kNoFloorBoss;
  // Presence is tested, not the value: an absent id and the id 1 both give null without a lookup,
  // and an id the monster table lacks gives null from MonsterOf. Each of these hides the model
  // below.
  const MonsterRow* monster = record.boss_id && !no_floor ? MonsterOf(*record.boss_id) : nullptr;
  if (ModelAnimate* model = monster_.Get()) {
    model->SetVisible(monster != nullptr && record.is_show_eff);
    if (monster != nullptr) {
      model->SetScale(record.scale);
      model->Show(monster->resid);
    }
  }
  if (NumberBar* power = power_.Get()) {
    // An absent id hides the guardian but keeps the power number; only the id 1 hides both.
    power->SetVisible(!no_floor);
    power->SetNumber(record.force);
  }
  Show("img_pass", record.is_show_zhanqi);
  Text("label_weilkin_name").Set(record.name);
}

void FuWenRankItemRender::OnFlush() {
  if (!HasData()) return;
  const PersonRankEntry& entry = GetData();
  Text("lbl_name").Set(entry.user_name);
  Text("lbl_rank_value").Set(Lang("FbWushuang", "RankValue", entry.rank_value));
  Text("lbl_zhanli").Set(entry.flexible_ll);
  if (!vip_) vip_ = Place<NumberBar>("ph_vip", ResPath::GetFuBenPanel("num_108_"));
  const bool has_vip = entry.vip_level > 0;
  vip_->SetVisible(has_vip);
  vip_->SetNumber(entry.vip_level);
  Show("img_vip", has_vip);
  // Rank 2 gets the double background and the picture rank_2; rank 4 gets the same background and
  // its number as text. A rank of 0 or less also falls to the text.
  const bool even = entry.rank_index % 2 == 0;
  Image("img_item_bg").SetPicture(ResPath::GetFuWen(even ? "rank_double_bg" : "rank_single_bg"));
  const bool medal = entry.rank_index >= 1 && entry.rank_index <= kMedalRanks;
  Show("img_paiming", medal);
  Show("lbl_paiming", !medal);
  if (medal) {
    Image("img_paiming").SetPicture(ResPath::GetFuWen(Format("rank_%d", entry.rank_index)));
  } else {
    Text("lbl_paiming").Set(Format("%d", entry.rank_index));
  }
}

}  // namespace corvanth
