/*
 * Draws the equipment events' reward rows and sends their claims. CreateChild builds as many cells
 * as the row's kind asks for, and OnFlush then redraws lines, items, button and effect for
 * whichever record the row now holds. Rows may pass from one record to another, so a flush has to
 * undo what the last record left.
 */
#include "features/events/server_activity/act_equip_rows.h"
#include "features/events/server_activity/act_rows.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/equip_data.h"

namespace corvanth {
namespace {

constexpr float kEffectDrop = 2;
constexpr int kCellOrder = 100;

}  // namespace

ItemDataWrapper ActEquipRender::ShownItem(const ItemDataWrapper& entry, Shown shown) {
  if (shown == Shown::kBestLucky) return EquipData::GetItemMaxAttr(entry.item_id);
  // The lookup knows only the item's id, so the entry's count and binding are copied back onto its
  // result.
  ItemDataWrapper item = EquipData::GetItemMaxAttr(entry.item_id, true);
  item.num = entry.num;
  item.is_bind = entry.is_bind;
  return item;
}

void ActEquipRender::CreateChild() {
  for (int k = 0; k < kind_.cells; ++k) {
    BaseCell& cell = Place<BaseCell>(Format("ph_cell_%d", k + 1));
    cell.SetZOrder(kCellOrder);
    cell.SetIsShowTips(true);
    if (kind_.hides_useless_mark) cell.SetNeedUselessModdal(false);
    cell.SetQualityEffect(kind_.cell_effect);
    cells_.emplace_back(cell);
  }
  // The button stays hidden until a flush has a record to judge it by.
  Show("btn_item_operate", false);
  OnClick("btn_item_operate", [this] { OnClickOperate(); });
}

void ActEquipRender::OnFlush() {
  if (!HasData()) return SetVisible(false);
  SetVisible(true);
  const ActRewardRecord& record = GetData();
  FlushLines();
  ShowItems();
  // The effect hangs on the button, so it is brought up to date only when the button shows.
  if (!ShowClaimButton(Button("btn_item_operate"), record)) return;
  FlushEffect();
}

void ActEquipRender::FlushLines() {
  const std::string& instruction = GetData().instruction;
  if (instruction.empty()) return;  // The lines keep what they showed.
  const std::vector<std::string> parts = Split(instruction, "@");
  if (parts.empty()) return;
  Rich("rich_instruction").Set(parts[0]);
  if (kind_.second_line) {
    // A record without a second part blanks the line, or a reused row would keep the last record's
    // text.
    Rich("rich_instruction2").Set(parts.size() > 1 ? parts[1] : std::string());
  }
}

void ActEquipRender::ShowItems() {
  const std::vector<ItemDataWrapper>& items = GetData().item_list;
  for (size_t k = 0; k < cells_.size(); ++k) {
    BaseCell* cell = cells_[k].Get();
    if (!cell) continue;
    const bool shown = k < items.size();
    // Cells past the end of the list are emptied and hidden: two items in a row of six leave four
    // hidden.
    shown ? cell->SetData(ShownItem(items[k], kind_.shown)) : cell->ClearData();
    cell->SetVisible(shown);
  }
}

void ActEquipRender::FlushEffect() {
  const ActRewardRecord& record = GetData();
  AnimateSprite* effect = effect_.Get();
  // An unknown claimed state counts as unclaimed. Once made, the effect stays with the row and is
  // only shown or hidden.
  if (!effect && !record.is_geted.value_or(false)) {
    Node& button = GetNode("btn_item_operate");
    effect = &button.Add<AnimateSprite>(ResPath::GetEffectAnimPath(kClaimEffect));
    effect->SetName("img_claim_effect");
    effect->SetAnchor(kAnchorCenter);
    effect->SetPosition(
        {button.ContentSize().width / 2, button.ContentSize().height / 2 - kEffectDrop});
    effect_ = *effect;
  }
  if (effect) effect->SetVisible(record.is_can_get);
}

void ActEquipRender::OnClickOperate() const {
  if (!HasData()) return;
  const ActRewardRecord& record = GetData();
  // Stored counting from 1, so seq 0 becomes index 1, and set before the request goes out.
  ServerActivityData::Instance().now_reward_index = record.reward_seq + 1;
  ServerActivityCtrl::Instance().SendGetReward(record.act_id, record.reward_seq);
}

}  // namespace corvanth
