/*
 * Turns the cross-server pickup records held by the boss data into lines of markup and lists them
 * on striped rows. When the records change, the page asks itself for a flush. The flush fetches
 * the whole list again, shows or hides the empty notice, and hands the records to the list, where
 * each row formats its own line.
 */
#include "features/bosses/pages/kf_drop_record_page.h"

#include "base/format.h"
#include "features/bosses/boss_data.h"
#include "features/bosses/pages/drop_record_text.h"
#include "features/common/tips/item_links.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/tables/scene_config.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr float kItemsInterval = 3;

// A sacred boss is named by its monster; a cross-server one by its entry in the cross-server
// list, and nothing when it has none.
std::string BossName(const CrossBossDropRecord& record) {
  // A scene without a config falls through to the cross-server list, as does one of another type.
  const std::shared_ptr<const SceneConfig> scene = GetSceneConfig(record.scene_id);
  if (scene && scene->scene_type == SceneType::SHENGYU_BOSS) {
    const MonsterRow* monster = BossData::GetMonsterInfo(record.monster_id);
    return monster ? monster->name : std::string();
  }
  const BossListRow* entry = BossData::Instance().GetCrossBossInfoByBossId(record.monster_id);
  return entry ? entry->boss_name : std::string();
}

}  // namespace

std::string KfDropRecordLine(const CrossBossDropRecord& record) {
  // The arguments fill the "DropRecord" text in this order, so the two must change together.
  return Lang("Boss", "DropRecord", DropPickupTime(record.pickup_timestamp),
              EscapeMarkup(record.role_name), DropSceneName(record.scene_id), BossName(record),
              DropItemLink(record.item_id, record.star_level, record.xianpin_type_list),
              record.item_num);
}

void KfDropRender::OnFlush() {
  const bool even = GetIndex() % 2 == 0;
  Image("img_drop_bg").SetPicture(ResPath::GetCommon(even ? "img9_200" : "img9_199"));
  Rich("rich_drop").Set(KfDropRecordLine(GetData()));
}

void KfDropRecordPage::LoadCallBack() {
  Show("layout_drop_empty", false);
  drop_list_ = Place<ListView<KfDropRender>>("ph_kf_drop_list");
  drop_list_->SetItemsInterval(kItemsInterval);
  drop_list_->JumpToIndex(1);
  // The connection is tied to the page's release because the lambda holds `this`.
  UntilRelease() += data_.drop_records_changed.Connect([this] { Flush(); });
}

void KfDropRecordPage::OnFlush(const FlushRequests&) {
  std::vector<CrossBossDropRecord> records = data_.GetCrossBossDropRecord();
  // Emptiness is read before the records are moved into the list.
  Show("layout_drop_empty", records.empty());
  drop_list_->SetDataList(std::move(records));
}

}  // namespace corvanth
