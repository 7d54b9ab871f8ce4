#include "features/bosses/pages/kf_drop_record_page.h"

#include "base/format.h"
#include "features/bosses/boss_data.h"
#include "features/common/tips/item_links.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/tables/scene_config.h"
#include "framework/tables/scene_list.h"
#include "framework/util/time_util.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr float kItemsInterval = 3;
// The numbers of an equipment link: who wrote it, the star level, and the three special
// attributes after the fixed places between.
constexpr int kLinkWriter = 3;
constexpr int kPlainPlacesAfterStar = 15;
constexpr int kSpecialAttrPlaces = 3;

// "12-29  08:30:05", in the device's time zone.
std::string PickupTime(int64_t timestamp) {
  const CalendarTime at = TimeUtil::ToCalendar(static_cast<double>(timestamp));
  return Format("%02d-%02d  %s", at.month, at.day, TimeUtil::FormatTable2HMS(at));
}

std::string SceneName(int scene_id) {
  const std::optional<SceneListRow> row = Config_scenelist(scene_id);
  return row ? row->name : std::string();
}

// A sacred boss is named by its monster; a cross-server one by its entry in the cross-server
// list, and nothing when it has none.
std::string BossName(const CrossBossDropRecord& record) {
  const std::shared_ptr<const SceneConfig> scene = GetSceneConfig(record.scene_id);
  if (scene && scene->scene_type == SceneType::SHENGYU_BOSS) {
    const MonsterRow* monster = BossData::GetMonsterInfo(record.monster_id);
    return monster ? monster->name : std::string();
  }
  const BossListRow* entry = BossData::Instance().GetCrossBossInfoByBossId(record.monster_id);
  return entry ? entry->boss_name : std::string();
}

std::string ItemText(const CrossBossDropRecord& record) {
  if (record.xianpin_type_list.empty()) return Format("{i;%d}", record.item_id);
  std::string numbers = Format("%d:0:0:%d:", kLinkWriter, record.star_level);
  for (int place = 0; place < kPlainPlacesAfterStar; ++place) numbers += "0:";
  numbers += "-1:0:";
  for (int k = 0; k < kSpecialAttrPlaces; ++k) {
    const size_t at = static_cast<size_t>(k);
    numbers +=
        Format("%d:", at < record.xianpin_type_list.size() ? record.xianpin_type_list[at] : 0);
  }
  return Format("{eq;%d;%s}", record.item_id, numbers);
}

}  // namespace

std::string KfDropRecordLine(const CrossBossDropRecord& record) {
  return Lang("Boss", "KfDropRecord", PickupTime(record.pickup_timestamp),
              EscapeMarkup(record.role_name), SceneName(record.scene_id), BossName(record),
              ItemText(record), record.item_num);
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
  UntilRelease() += data_.drop_records_changed.Connect([this] { Flush(); });
}

void KfDropRecordPage::OnFlush(const FlushRequests&) {
  std::vector<CrossBossDropRecord> records = data_.GetCrossBossDropRecord();
  Show("layout_drop_empty", records.empty());
  drop_list_->SetDataList(std::move(records));
}

}  // namespace corvanth
