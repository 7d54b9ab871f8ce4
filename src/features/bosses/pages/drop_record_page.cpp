/*
 * Turns the pickup records held by the boss model into rows of rich text. The page builds its list
 * once per load, and a redraw hands that list the model's whole record vector; a row then composes
 * its own line, looking up the boss by monster id and the scene by scene id.
 */
#include "features/bosses/pages/drop_record_page.h"

#include "base/format.h"
#include "features/bosses/boss_data.h"
#include "features/bosses/pages/drop_record_text.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr int kLinePoints = 20;

}  // namespace

std::string DropRender::ItemLinkOf(const ItemDataWrapper& item) {
  return DropItemLink(item.item_id, item.param.star_level, item.param.xianpin_type_list);
}

std::string DropRender::LineOf(const BossDropHistoryItem& record) {
  // A monster id with no boss row gives an empty name, so the line still carries its time, picker
  // and item.
  const BossListRow* boss = BossData::Instance().GetBossInfoByBossId(record.monster_id);
  return Lang("Boss", "DropRecord", DropPickupTime(record.pickup_timestamp),
              EscapeMarkup(record.role_name), DropSceneName(record.scene_id),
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
  // The handle is empty before the list is placed and after release, and a redraw then does
  // nothing.
  if (list == nullptr) return;
  const std::vector<BossDropHistoryItem>& records = data_.GetNewsList();
  Show("lbl_no_drop", records.empty());
  list->SetDataList(records);
}

void DropRecordPage::DeleteDropRecordView() { list_ = {}; }

}  // namespace corvanth
