#include "features/bosses/pages/drop_record_page.h"

#include <array>

#include "base/format.h"
#include "features/bosses/boss_data.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/tables/scene_list.h"
#include "framework/util/time_util.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr int kLinePoints = 20;
// The numbers of an equipment link: who wrote it, two unused, the stars, fifteen unused, no
// owner, none, then three special attributes.
constexpr int kLinkWriter = 3;
constexpr int kUnusedAfterStars = 15;
constexpr int kNoOwner = -1;
constexpr size_t kLinkSpecials = 3;

// "month-day  hh:mm:ss" in the device's time zone.
std::string PickupTime(int64_t server_seconds) {
  const CalendarTime date = TimeUtil::ToCalendar(static_cast<double>(server_seconds));
  return Format("%02d-%02d  %s", date.month, date.day, TimeUtil::FormatTable2HMS(date));
}

std::string SceneNameOf(int scene_id) {
  const std::optional<SceneListRow> scene = Config_scenelist(scene_id);
  return scene ? scene->name : std::string();
}

}  // namespace

std::string DropRender::ItemLinkOf(const ItemDataWrapper& item) {
  const std::vector<int>& specials = item.param.xianpin_type_list;
  if (specials.empty()) return Format("{i;%d}", item.item_id);
  std::string numbers = Format("%d:0:0:%d:", kLinkWriter, item.param.star_level);
  for (int k = 0; k < kUnusedAfterStars; ++k) numbers += "0:";
  numbers += Format("%d:0:", kNoOwner);
  for (size_t k = 0; k < kLinkSpecials; ++k) {
    numbers += Format("%d:", k < specials.size() ? specials[k] : 0);
  }
  return Format("{eq;%d;%s}", item.item_id, numbers);
}

std::string DropRender::LineOf(const BossDropHistoryItem& record) {
  const BossListRow* boss = BossData::Instance().GetBossInfoByBossId(record.monster_id);
  return Lang("Boss", "DropRecord", PickupTime(record.pickup_timestamp),
              EscapeMarkup(record.role_name), SceneNameOf(record.scene_id),
              boss != nullptr ? boss->boss_name : std::string(), ItemLinkOf(record.item_data),
              record.item_data.num);
}

void DropRender::OnFlush() {
  if (!HasData()) return;
  Image("img_drop_bg")
      .SetPicture(ResPath::GetCommon(GetIndex() % 2 == 0 ? "img9_200" : "img9_199"));
  RichTextUtil::ParseRichText(Rich("rich_drop_line"), LineOf(GetData()), kLinePoints);
}

void DropRecordPage::IniteDropRecordView() {
  if (list_) return;
  Show("lbl_no_drop", false);
  auto& list = Place<ListView<DropRender>>("ph_drop_list");
  list.JumpToIndex(1);
  list_ = list;
}

void DropRecordPage::OnFlushDropRecordView() {
  ListView<DropRender>* list = list_.Get();
  if (list == nullptr) return;
  const std::vector<BossDropHistoryItem>& records = data_.GetNewsList();
  Show("lbl_no_drop", records.empty());
  list->SetDataList(records);
}

void DropRecordPage::DeleteDropRecordView() { list_ = {}; }

}  // namespace corvanth
