/*
 * Draws the soul tab: the slots with their locks and dots, the bag grid, and the score and stone
 * counts. Loading asks the server for everything and builds the cells; from then on the
 * controller's changed signal and changes of the role's level cause redraws. Each change becomes a
 * flush key, and OnFlush uses it to choose between refilling the grid and patching it cell by
 * cell. The slot that the player aims at is kept in SoulData, not in the page, so every draw reads
 * it from there.
 */
#include "features/inventory/souls/soul_page.h"

#include "features/inventory/souls/soul_ctrl.h"
#include "features/inventory/souls/soul_texts.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/role/role_data.h"
#include "protocol/soul.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kLeastCells = 25;
constexpr int kSelectionEffect = 3115;
constexpr double kSelectionFrameSeconds = 0.15;
constexpr std::string_view kWholeBag = "juhun_bag_all";
constexpr std::string_view kPartOfBag = "modify_juhun_bag";

// Score and slot changes have no key of their own and redraw everything. That matters for slots,
// because OnFlush moves the aim only on a full redraw.
std::string_view FlushKeyOf(SoulChange change) {
  if (change == SoulChange::kWholeBag) return kWholeBag;
  return change == SoulChange::kPartOfBag ? kPartOfBag : kFlushAll;
}

// The worn soul's level and name, in the slot's own colour: its grade shows in the tips.
std::string SlotName(const SoulRow& soul) {
  if (soul.level < 1) return "";
  return Colored(Format("%s %s", Lang("JuHun", "Level", soul.level), soul.hun_name),
                 COLOR3B::LIGHT_BROWN);
}

}  // namespace

void SoulPage::LoadCallBack() {
  // The answer is not awaited: it comes as ordinary messages, which redraw the page through the
  // changed signal.
  SoulCtrl::SendJuHunOperaReq(JUHUN_REQ_TYPE_ALL_INFO);
  // DrawSlots dereferences every entry of slots_, so all of them must be placed before the first
  // redraw.
  for (int slot = 0; slot < kSoulSlotCount; ++slot) PlaceSlot(slot);
  bag_ = Place<ScrollGrid<SoulListRender>>("ph_jh_bag");
  bag_->CreateCells(kLeastCells);
  // A soul with id 0 stands for an empty cell, which must not open the tips.
  bag_->SetSelectFilter([](const BagSoul& soul, int) { return soul.id != 0; });
  bag_->SetSelectCallBack([](const BagSoul& soul, int) { SoulCtrl::Instance().OpenTips(soul); });
  OnClick("layout_zongshuxing", [] { SoulCtrl::Instance().OpenFenAllSX(); });
  UntilRelease() += SoulCtrl::Instance().changed.Connect(
      [this](SoulChange change) { Flush(FlushKeyOf(change)); });
  // Slots open by role level, and the core slot's dot has a level limit too, so a new level can
  // change locks and dots without any soul message.
  UntilRelease() += RoleData::Instance().NotifyAttrChange(&RoleVo::level, [this] { Flush(); });
}

void SoulPage::PlaceSlot(int slot) {
  SoulRender& cell = Place<SoulRender>(Format("ph_juhun_%d", slot));
  cell.AddClickEventListener([this, slot] { OnClickSlot(slot); });
  // Every slot gets its own running effect; DrawSlots then shows just the one in the chosen slot.
  auto& selection = cell.Place<ModelAnimate>("ph_selected", ResPath::GetEffectAnimPath);
  selection.SetFrameInterval(kSelectionFrameSeconds);
  selection.Show(kSelectionEffect);
  if (slot == kCoreSoulSlot) {
    cell.Image("img_itembg").SetPicture(ResPath::GetJuHun("core_socket"));
    cell.Image("img_lock").SetPicture(ResPath::GetJuHun("img_hxlock"));
  }
  slots_[slot] = cell;
}

// The choice is stored before drawing, since DrawSlots reads it back to place the selection
// effect. An empty slot is merely aimed at, with no tips to open.
void SoulPage::OnClickSlot(int slot) {
  data_.SetZBSlotholeIndex(slot);
  DrawSlots();
  if (data_.Worn(slot).item_id > 0) SoulCtrl::Instance().OpenZBTips(slot);
}

void SoulPage::OnFlush(const FlushRequests& requests) {
  const bool is_all = requests.All();
  is_all || requests.Has(kWholeBag) ? SetJuhunBagDataList() : FlushModifyJuHunBag();
  // Must come before DrawSlots, which would otherwise mark the old slot.
  if (is_all) AimAtEmptySlot();
  DrawSlots();
  Text("lbl_hun_score").Set(CommonDataManager::ConverMoney(data_.GetJuHunScore()));
  Text("lbl_hun_stone").Set(CommonDataManager::ConverMoney(data_.GetJuHunSrone()));
  Text("lbl_god_stone").Set(CommonDataManager::ConverMoney(data_.GetJuHunXYSScore()));
}

// Keeps the player's choice while that slot is open and empty, and otherwise takes the first empty
// slot. With slots 0 and 1 worn, slot 2 empty and slot 0 chosen, the aim moves to 2. When no slot
// is empty, the choice stays as it was.
void SoulPage::AimAtEmptySlot() {
  const std::optional<int> chosen = data_.GetZBSlotholeIndex();
  if (chosen && data_.IsSlotOpen(*chosen) && data_.Worn(*chosen).item_id <= 0) return;
  if (const std::optional<int> empty = data_.GetJunHunGridIndex()) data_.SetZBSlotholeIndex(*empty);
}

void SoulPage::DrawSlots() {
  for (int slot = 0; slot < kSoulSlotCount; ++slot) {
    SoulRender& cell = *slots_[slot];
    const bool is_open = data_.IsSlotOpen(slot);
    const SoulRow* soul = data_.WornRow(slot);
    cell.ShowSoul(soul);
    cell.Show("img_lock", !is_open);
    cell.Show("lbl_hexing", is_open && slot == kCoreSoulSlot);
    cell.Show("ph_selected", data_.GetZBSlotholeIndex() == slot);
    cell.Show("img_remind", is_open && SlotHasDot(slot));
    const int opening_level = data_.Sheets().OpeningLevel(slot).value_or(0);
    const std::string lock_text = is_open ? "" : Lang("JuHun", "OpenLockLevel", opening_level);
    // A worn soul's name takes precedence; the opening level shows only in a locked slot without a
    // soul.
    cell.Rich("rich_name").Set(soul ? SlotName(*soul) : lock_text);
  }
}

// A worn soul asks for attention when it can be raised, an empty slot when the bag holds something
// for it. The core slot has its own test because it looks for core souls.
bool SoulPage::SlotHasDot(int slot) const {
  if (data_.Worn(slot).level > 0) return data_.CanRaise(slot);
  return slot == kCoreSoulSlot ? data_.GetJuHunHeXinXiangQian() : data_.GetJuHunIsCanXiangQian();
}

void SoulPage::SetJuhunBagDataList() {
  // A copy, because the list returned is SoulData's cached one. It runs best first, so the cut to
  // the maximum drops the lowest ranked souls.
  std::vector<BagSoul> souls = data_.GetJuHunZhuangBeiInfo();
  souls.resize(std::min<size_t>(souls.size(), COMMON_CONSTS::MAX_JUHUN_COUNT));
  bag_->ExtendGrid(static_cast<int>(souls.size()));
  bag_->SetDataList(std::move(souls));
  bag_->CancelSelect();
}

// Each bag position keeps its cell, even while its soul changes (a level raised), so that nothing
// moves under the player's finger. A soul at a new position takes the first free cell.
// The cells are matched against the whole bag rather than against the last partial message alone:
// two partial messages that reach one redraw would otherwise lose the first one's changes.
void SoulPage::FlushModifyJuHunBag() {
  const std::vector<BagSoul>& held = data_.GetJuHunZhuangBeiInfo();
  // Cells whose position has left the bag are emptied first, so that the second pass can reuse
  // them. If the cells show positions 4, 7 and 9 and the bag now holds 4, 9 and 12, the middle
  // cell is cleared and then takes 12.
  for (int cell = 0; cell < bag_->GetCount(); ++cell) {
    const BagSoul* soul = bag_->GetData(cell);
    if (soul && !FindBy(held, &BagSoul::index, soul->index))
      bag_->UpdateOneCell(cell, std::nullopt);
  }
  // Never moves back: the loop below fills cells but empties none, so those already passed remain
  // taken.
  int free_cell = 0;
  for (const BagSoul& soul : held) {
    if (const std::optional<int> own = CellShowing(soul.index)) {
      // Compares the whole soul, so a cell is redrawn only if something about its soul changed.
      if (*bag_->GetData(*own) != soul) bag_->UpdateOneCell(*own, soul);
      continue;
    }
    while (bag_->GetData(free_cell)) ++free_cell;
    if (free_cell >= bag_->GetCount()) bag_->ExtendGrid(free_cell + 1);
    bag_->UpdateOneCell(free_cell, soul);
  }
}

// Finds a cell by bag position, not by soul id, since several souls may share an id. Empty cells
// have no data and are passed over.
std::optional<int> SoulPage::CellShowing(int bag_index) const {
  for (int cell = 0; cell < bag_->GetCount(); ++cell) {
    const BagSoul* soul = bag_->GetData(cell);
    if (soul && soul->index == bag_index) return cell;
  }
  return std::nullopt;
}

}  // namespace corvanth
