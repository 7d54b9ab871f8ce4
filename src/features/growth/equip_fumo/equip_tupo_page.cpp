/*
 * Shows one part's breakthrough values and sends the roll, save and lock requests through
 * EquipFuMoCtrl. Loading builds the orbs first, since later flushes just resize their windows. A
 * tupo_changed signal leads to Flush, where ReloadParts chooses a part and OnClickEquipTPHandler
 * draws its saved values, unsaved changes, costs and buttons. Positions count from 1 to NUM_ATTR
 * here, while the value vectors and orb_windows_ count from 0.
 */
#include "features/growth/equip_fumo/equip_tupo_page.h"

#include <algorithm>

#include "base/format.h"
#include "features/common/model_animate.h"
#include "features/growth/equip_fumo/equip_fumo_ctrl.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/common_data_manager.h"
#include "player/role/role_data.h"
#include "ui/controls/desc_tip.h"

namespace corvanth {
namespace {

// Position i plays orb animation kOrbEffectBase + i.
constexpr int kOrbEffectBase = 239;
// Used for the orb's frame and for the window around it, so a fill of 1 uncovers the whole orb.
constexpr Size kOrbSize{88, 91};
// The pictures of the save and ten-roll buttons while they work and while they are shut.
constexpr std::string_view kWorkingPicture = "btn_103";
constexpr std::string_view kShutPicture = "toggle_115_grey";

// Turns a position into an index, so position 1 reads entry 0. A position without an entry reads
// as 0, which lets a short or empty vector be drawn like a full one.
int ValueAt(const std::vector<int>& values, int position) {
  const int* value = At(values, position - 1);
  return value ? *value : 0;
}

}  // namespace

void EquipTuPoPage::LoadCallBack() {
  list_ = Place<ListView<EquipTPListItem>>("ph_tp_list");
  list_->SetSelectCallBack(
      [this](const ItemDataWrapper& item, int) { OnClickEquipTPHandler(item); });
  PlaceOrbs();
  power_ = Place<NumberBar>("ph_power", ResPath::GetCommon("num_107_"));
  power_->SetSpace(0);
  OnClick("btn_tupo", [this] { OnClickBtnTuPo(); });
  OnClick("btn_tupo_ten", [this] { OnClickBtnTuPoTen(); });
  OnClick("btn_save", [this] { OnClickBtnSave(); });
  OnClick("btn_tp_tips", [this] { OnClickBtnTuPoTips(); });
  UntilRelease() += EquipFuMoCtrl::Instance().tupo_changed.Connect([this] { Flush(); });
}

// Every position takes taps whatever the part's level: locks are the server's to refuse.
void EquipTuPoPage::PlaceOrbs() {
  for (int position = 1; position <= EquipFuMoData::NUM_ATTR; ++position) {
    OnClick(Format("layout_attr_bg_%d", position), [this, position] { OnClickLock(position); });
    Show(Format("img_orb_still_%d", position), false);
    // The window clips and the orb is its child. Both are anchored at the bottom left, so
    // SetOrbFill can shift them by matching amounts.
    Node& window = GetNode(Format("ph_orb_%d", position)).Add<Node>();
    window.SetAnchor(kAnchorBottomLeft);
    window.SetClipsChildren(true);
    auto& orb = window.Add<ModelAnimate>(ResPath::GetEffectAnimPath);
    orb.SetAnchor(kAnchorBottomLeft);
    orb.SetFrame({{0, 0}, kOrbSize});
    // Position 1 plays animation 240 and position 5 plays 244.
    orb.Show(kOrbEffectBase + position);
    // Stored before SetOrbFill is called, which finds the window through this array and does
    // nothing when it is missing.
    orb_windows_[position - 1] = window;
    SetOrbFill(position, 0);
  }
}

// The window uncovers the orb's top band, as high as the fill; the orb itself stays in place.
void EquipTuPoPage::SetOrbFill(int position, double fill) {
  Node* window = orb_windows_[position - 1].Get();
  if (!window) return;
  // The clamp keeps the height between 0 and 91 whatever fill comes in. A fill of 0.25 shows 22.75
  // and hides 68.25; the window moves by 68.25 and its child by -68.25, so the orb doesn't shift
  // on screen.
  const float shown = kOrbSize.height * static_cast<float>(std::clamp(fill, 0.0, 1.0));
  const float hidden = kOrbSize.height - shown;
  window->SetFrame({{0, hidden}, {kOrbSize.width, shown}});
  // Relies on the orb being the window's first child, as PlaceOrbs leaves it.
  if (!window->Children().empty()) window->Children().front()->SetPosition({0, -hidden});
}

void EquipTuPoPage::ShowIndexCallBack() { EquipFuMoCtrl::SendGetInfos(); }

// ReloadParts clears the chosen part and chooses it again, so this one call also redraws the orbs,
// changes, costs and buttons. With an empty list no part is chosen, and the buttons are shut here
// instead.
void EquipTuPoPage::OnFlush(const FlushRequests&) {
  ReloadParts(*list_, data_.GetFuMoDataList(), equip_select_tupo_index_,
              [this](const ItemDataWrapper& item) { OnClickEquipTPHandler(item); });
  Text("lbl_tp_lingli").Set(Lang("EquipFuMo", "LingLi", data_.GetLingLi()));
  if (!equip_select_tupo_index_) SetTuPoButtonEnable(false);
}

// Leaves early for an empty item or for the part already shown. The index is stored before
// drawing, so the requests sent later refer to the part on screen.
void EquipTuPoPage::OnClickEquipTPHandler(const ItemDataWrapper& item) {
  if (item.item_id == 0 || equip_select_tupo_index_ == item.index) return;
  const int part = item.index;
  equip_select_tupo_index_ = part;
  // Before the first breakthrough state, a part shows as untouched.
  const TuPoRecord* found = data_.GetTupo(part);
  const TuPoRecord record = found ? *found : TuPoRecord{};
  ShowSaved(part, record);
  ShowChanges(record);
  ShowCosts(part);
  SetTuPoButtonEnable(data_.IsMaxLevelByPart(part));
}

// The values are gathered in position order because GetTuPoAttr reads them by position. The orb
// fill is looked up by part and not taken from the record, so both arguments must belong to the
// same part.
void EquipTuPoPage::ShowSaved(int part, const TuPoRecord& record) {
  std::vector<int> saved;
  for (int position = 1; position <= EquipFuMoData::NUM_ATTR; ++position) {
    const int value = ValueAt(record.m_tupo_attr_existed, position);
    saved.push_back(value);
    Text(Format("lbl_attr_%d", position))
        .Set(Lang("EquipFuMo", Format("Attr_%d", position), value));
    SetOrbFill(position, data_.GetTuPoOrbFill(part, position));
  }
  power_->SetNumber(CommonDataManager::GetCapability(EquipFuMoData::GetTuPoAttr(saved)));
}

// Handles gains and losses alike: a change of -30 shows the down picture and the number -30, while
// 0 hides both arrow and number. The change is 64 bits wide so that the combat power total can go
// through the same helper as the single values.
void EquipTuPoPage::ShowChanges(const TuPoRecord& record) {
  const auto show_change = [this](std::string_view arrow, std::string_view label, int64_t change) {
    Show(arrow, change != 0);
    Show(label, change != 0);
    if (change == 0) return;
    Image(arrow).SetPicture(ResPath::GetEquipFuMo(change > 0 ? "bg_up" : "bg_down"));
    Text(label).Set(Format("%d", change));
  };
  std::vector<int> changes;
  for (int position = 1; position <= EquipFuMoData::NUM_ATTR; ++position) {
    const int change = ValueAt(record.m_tupo_attr_unsave, position);
    changes.push_back(change);
    show_change(Format("img_change_arrow_%d", position), Format("lbl_change_%d", position), change);
    Show(Format("img_lock_%d", position),
         EquipFuMoData::CheckIsLockByID(record.m_tupo_lock, position));
  }
  // The total is the power of the changes taken alone, converted the same way as the saved values,
  // and not the power the part would have after saving.
  show_change("img_total_arrow", "lbl_total_change",
              CommonDataManager::GetCapability(EquipFuMoData::GetTuPoAttr(changes)));
}

// The number of locks sets both prices. The gold line names bound gold when there is enough of it
// for the price, and plain gold otherwise.
void EquipTuPoPage::ShowCosts(int part) {
  const int locks = data_.GetLockNum(part);
  Text("lbl_tp_consume")
      .Set(Lang("EquipFuMo", "TuPoConsume", data_.GetTuPoConsumeByLockNum(locks)));
  const int gold = data_.GetTuPoConsumeGoldByLockNum(locks);
  const bool bound = RoleData::GetIsEnoughBindGold(gold);
  Text("lbl_tp_gold")
      .Set(Lang("EquipFuMo", bound ? "TuPoConsumeBindGold" : "TuPoConsumeGold", gold));
}

// Only a part at the last total level can roll or keep a roll. The roll button greys; the save
// and ten-roll buttons wear the grey picture and refuse taps.
void EquipTuPoPage::SetTuPoButtonEnable(bool enabled) {
  Button("btn_tupo").SetEnabled(enabled);
  for (std::string_view name : {"btn_tupo_ten", "btn_save"}) {
    PushButton& button = Button(name);
    button.SetPicture(ResPath::GetCommon(enabled ? kWorkingPicture : kShutPicture));
    button.SetTouchEnabled(enabled);
  }
}

// Roll, ten-roll and save differ only in the operation they name. Ten rolls go out as one request.
void EquipTuPoPage::OnClickBtnTuPo() const {
  EquipFuMoCtrl::SendTuPo(FUMO_TUPO_PROTO::FUMO_TUPO_PROTO_XILIAN, equip_select_tupo_index_);
}

void EquipTuPoPage::OnClickBtnTuPoTen() const {
  EquipFuMoCtrl::SendTuPo(FUMO_TUPO_PROTO::FUMO_TUPO_PROTO_TEN_XILIAN, equip_select_tupo_index_);
}

void EquipTuPoPage::OnClickBtnSave() const {
  EquipFuMoCtrl::SendTuPo(FUMO_TUPO_PROTO::FUMO_TUPO_PROTO_SAVE, equip_select_tupo_index_);
}

// Asks first, since a lock changes the price of every roll after it.
void EquipTuPoPage::OnClickLock(int position) {
  // With no part chosen there is nothing to lock, so the tap is dropped.
  if (!equip_select_tupo_index_) return;
  // The two alerts are made together, so testing one of them covers both.
  if (!lock_alert_) {
    lock_alert_ = std::make_unique<Alert>(AlertOptions{.has_check_box = true});
    unlock_alert_ = std::make_unique<Alert>(AlertOptions{.has_check_box = true});
  }
  // The alerts outlive a tap, so the confirm action is set anew each time; otherwise it would
  // still send the position of an earlier tap.
  for (Alert* alert : {lock_alert_.get(), unlock_alert_.get()}) {
    alert->SetOkFunc([this, position] { sendLockReq(position); });
  }
  lock_alert_->SetLableString(Lang("EquipFuMo", "LockTips"));
  unlock_alert_->SetLableString(Lang("EquipFuMo", "UnLockTips"));
  const TuPoRecord* record = data_.GetTupo(*equip_select_tupo_index_);
  // A part without a record counts as unlocked and gets the lock question.
  const bool locked = record && EquipFuMoData::CheckIsLockByID(record->m_tupo_lock, position);
  (locked ? unlock_alert_ : lock_alert_)->Open();
}

// The request carries the part and the position but not the wanted state, so the same call serves
// locking and unlocking.
void EquipTuPoPage::sendLockReq(int position) const {
  EquipFuMoCtrl::SendTuPoLock(equip_select_tupo_index_, position);
}

void EquipTuPoPage::OnClickBtnTuPoTips() const {
  DescTip::SetContent(Lang("EquipFuMo", "TuPoTips"), Lang("EquipFuMo", "TipsTitle"));
}

}  // namespace corvanth
