/*
 * Draws the tab for the floor after the highest one passed and sends the requests behind its
 * buttons. LoadCallBack puts the model, the cells and the click handlers in place, and
 * ReleaseCallBack drops them. On a refresh OnFlush looks up the next floor's row once and hands it
 * to the drawing methods, where null means there is no next floor. The buttons do not redraw
 * anything themselves; the page shows what data_ holds at the next flush.
 */
#include "features/dungeons/daily/challenge/daily_wushuang_page.h"

#include "base/format.h"
#include "base/maths.h"
#include "features/common/items/base_cell.h"
#include "features/common/model_animate.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_data.h"
#include "features/dungeons/daily/daily_view.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/tables/monster_table.h"
#include "framework/util/common_data_manager.h"
#include "player/role/role_data.h"
#include "protocol/fuben.h"
#include "ui/controls/desc_tip.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kDayCells = 3;
constexpr int kTextSize = 23;
constexpr int kAllPassedSize = 36;
// Kill rewards with an id this low stand for a piece of equipment of the role's profession.
constexpr int kLastEquipmentKind = 7;
// The attribute list of a monster ends before this key.
constexpr std::string_view kLastListedKey = "move_speed";

std::string Yellow(std::string_view text) {
  return HtmlTool::GetHtml(text, COLOR3B::YELLOW, kTextSize);
}

const MonsterRow* FindMonster(int monster_id) {
  const Table<MonsterTable> monsters;
  const auto found = monsters->monster_list.find(monster_id);
  return found == monsters->monster_list.end() ? nullptr : &found->second;
}

}  // namespace

DailyWushuangPage::DailyWushuangPage(DailyView* view) : view_(*view), data_(view->Data()) {}

DailyWushuangPage::~DailyWushuangPage() = default;

void DailyWushuangPage::LoadCallBack() {
  hero_model_ = Place<ModelAnimate>("ph_wushuang_model", ResPath::GetMonsterAnimPath);
  monster_res_id_ = 0;
  // Placeholders count from 1 and ws_day_cell_ from 0, so ph_right_item1 is ws_day_cell_[0].
  // SetDataDayCell pairs cells with reward items in that order.
  for (int k = 1; k <= kDayCells; ++k) {
    BaseCell& cell = Place<BaseCell>(Format("ph_right_item%d", k));
    cell.SetIsShowTips(true);
    ws_day_cell_.emplace_back(cell);
  }
  ws_pass_cell_ = Place<BaseCell>("ph_item_reward");
  ws_pass_cell_->SetIsShowTips(true);
  OnClick("btn_start", [] { StartDekaron(); });
  OnClick("btn_receive", [] { ReceiveReward(); });
  OnClick("btn_wushuang_tips", [] { OpenTips(); });
  OnClick("btn_wushuang_return", [this] { OnWuShuangreturn(); });
}

void DailyWushuangPage::StartDekaron() { dungeon::SendEnterFB(WUSHUANGFB); }

void DailyWushuangPage::ReceiveReward() { DailyCtrl::SendWushuangRewrad(); }

void DailyWushuangPage::OpenTips() {
  DescTip::SetContent(Lang("FbWushuang", "WsAfterTips"), Lang("FbWushuang", "WsTips"));
}

void DailyWushuangPage::OnWuShuangreturn() { view_.ChangeToIndex(DailyViewIndex::PaTaFb); }

// LoadCallBack appends to ws_day_cell_, so without the clear a second load would put its cells
// behind the old handles and the rewards would go to the wrong entries.
void DailyWushuangPage::ReleaseCallBack() {
  hero_model_ = {};
  monster_res_id_ = 0;
  ws_day_cell_.clear();
  ws_pass_cell_ = {};
}

int DailyWushuangPage::NextFloor() const {
  // The sum is made in 64 bits and clamped back to int: pass_level 4 gives 5, and 2147483647 gives
  // 2147483647 again instead of overflowing.
  return ClampToInt(int64_t{data_.GetWushuangLevelInfo().pass_level} + 1);
}

void DailyWushuangPage::OnFlush(const FlushRequests&) {
  const WushuangLevelRow* next = data_.GetWushuangLevelCfg(NextFloor());
  // GetNextLayers stays last, because it empties the pass cell when no floor is left and
  // SetDataPassCell running after it could fill the cell again.
  GetLayers(next);
  MonsterShow(next);
  OnFlushReceiveReward();
  SetDataPassCell();
  GetNextLayers(next);
}

// SetAttribute writes to the same rich_left_layer, so the text there is from whichever ran last,
// and a flush with a next floor puts the required level back.
void DailyWushuangPage::GetLayers(const WushuangLevelRow* next) {
  if (!next) return;
  Rich("rich_left_layer")
      .Set(Yellow(Lang("FbWushuang", "MonsterLv") + Format("%d", next->need_role_level)) + "<br>");
}

void DailyWushuangPage::MonsterShow(const WushuangLevelRow* next) {
  if (!next || !hero_model_) return;
  const MonsterRow* monster = FindMonster(next->monster_id);
  // A monster missing from the table, or one with a scale of zero or less, leaves the model as it
  // was.
  if (!monster || monster->scale <= 0) return;
  hero_model_->SetScale(monster->scale);
  monster_res_id_ = monster->resid;
  hero_model_->Show(monster_res_id_);
}

// Three cases come out of this. Reward already taken: the cells are closed and the button is off.
// Not taken, with a reward for pass_level: the cells are open and the button is on. No reward for
// pass_level: the next floor's items show closed and the button is off, though it keeps the
// caption for claiming.
void DailyWushuangPage::OnFlushReceiveReward() {
  const DailyData::WushuangLevelInfo& info = data_.GetWushuangLevelInfo();
  const std::optional<std::vector<ItemDataWrapper>> today =
      data_.GetWushuangDayRewardItemCfg(info.pass_level);
  bool claimable = info.has_fetch_day_reward == 0;
  std::optional<std::vector<ItemDataWrapper>> shown = today;
  if (!today) {
    // Nothing passed yet: the next floor's reward shows as a preview.
    claimable = false;
    shown = data_.GetWushuangDayRewardItemCfg(NextFloor());
  }
  // The pointer leads into the local `shown`, so SetDataDayCell may use it during the call but
  // must not keep it.
  SetDataDayCell(claimable, shown ? &*shown : nullptr);

  PushButton& receive = Button("btn_receive");
  if (info.has_fetch_day_reward > 0) {
    receive.SetEnabled(false);
    receive.SetCaption(Lang("Common", "YiLingQu"));
    Text("label_day_text").Set(Lang("FbWushuang", "MingTianReceive"));
    return;
  }
  receive.SetEnabled(today.has_value());
  receive.SetCaption(Lang("Common", "LingQu"));
  Text("label_day_text").Set(Lang("FbWushuang", "DailyReceive"));
}

// An item of 5 pieces goes in with num 5 when claimable and num 0 otherwise. Cells beyond the end
// of the list are cleared, so with two items the third cell does not keep one from an earlier
// flush.
void DailyWushuangPage::SetDataDayCell(bool claimable, const std::vector<ItemDataWrapper>* items) {
  for (int k = 0; k < static_cast<int>(ws_day_cell_.size()); ++k) {
    BaseCell* cell = ws_day_cell_[k].Get();
    if (!cell) continue;
    const ItemDataWrapper* item = items ? At(*items, k) : nullptr;
    if (item) {
      cell->SetData(
          {.item_id = item->item_id, .num = claimable ? item->num : 0, .is_bind = item->is_bind});
    } else {
      cell->ClearData();
    }
    cell->SetOpen(claimable);
  }
}

void DailyWushuangPage::SetDataPassCell() {
  const std::optional<ItemDataWrapper> reward = data_.GetWushuangPassRewardItemCfg(NextFloor());
  if (!reward || !ws_pass_cell_) return;
  ws_pass_cell_->SetData(
      {.item_id = reward->item_id, .num = reward->num, .is_bind = reward->is_bind});
  // The icon is replaced after SetData has filled the cell. Profession 2 with item_id 3 uses the
  // picture neweq_2_3, while item_id 8 keeps what SetData gave it.
  if (reward->item_id <= kLastEquipmentKind) {
    const int prof = RoleData::GetRoleBaseProf().base;
    ws_pass_cell_->SetItemIcon(ResPath::GetEquipment(Format("neweq_%d_%d", prof, reward->item_id)));
  }
}

void DailyWushuangPage::GetNextLayers(const WushuangLevelRow* next) {
  const bool has_next = next != nullptr;
  for (std::string_view name : {"label_left_capacity", "label_right_title", "rich_left_layer",
                                "label_left_title", "label_tuijianzhandouli", "btn_start"}) {
    Show(name, has_next);
  }
  Show("img_pass_cell_bg", has_next);
  if (hero_model_) hero_model_->SetVisible(has_next);
  Show("full_txt", !has_next);
  if (!has_next) {
    // SetDataPassCell leaves the cell untouched when it finds no reward, so the last floor's
    // reward has to be removed here.
    if (ws_pass_cell_) ws_pass_cell_->ClearData();
    Rich("full_txt")
        .Set(HtmlTool::GetHtml(Lang("FbWushuang", "Customs"), COLOR3B::GREEN, kAllPassedSize));
    return;
  }
  Text("label_left_title").Set(Lang("FbWushuang", "CurrentLayout", NextFloor()));
  Text("label_right_title").Set(Lang("FbWushuang", "CurrentName", next->name));
  Text("label_left_capacity").Set(Format("%d", next->tuijian_zhanli));
}

void DailyWushuangPage::SetAttribute(const MonsterRow& monster) {
  const Attribute attributes = CommonDataManager::GetAttributteByClass(monster);
  std::string text = Yellow(Lang("FbWushuang", "MonsterLv") + Format("%d", monster.level)) + "<br>";
  for (std::string_view key : CommonDataManager::GetAttrKeyList()) {
    if (key == kLastListedKey) break;
    const AttributeField* field = CommonDataManager::FindAttribute(key);
    const int64_t value = field ? attributes.*(field->member) : 0;
    // The list ends at the first value of 0, and a key without a field counts as 0, so the key
    // order matters: values 100, 50, 0, 20 give two lines.
    if (value == 0) break;
    text += Yellow(CommonDataManager::GetAttrName(key) + "\t：" + " " +
                   CommonDataManager::GetAttrValueText(key, value)) +
            "<br>";
  }
  Rich("rich_left_layer").Set(text);
}

}  // namespace corvanth
