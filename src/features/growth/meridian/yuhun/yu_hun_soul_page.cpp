#include "features/growth/meridian/yuhun/yu_hun_soul_page.h"

#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/growth/meridian/yuhun/yu_hun_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "player/shop/operate_results.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/number_bar.h"
#include "ui/render_unit.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "YuHun";
constexpr int kSpiritGlow = 4501;
constexpr std::string_view kLevelDigits = "res/xui/common/green_num_";
// The level digits sit this far off their placeholder.
constexpr Vec2 kLevelNudge{-10, 10};

}  // namespace

void YuHunItemRender::OnFlush() {
  if (!HasData() || GetData().row.name.empty()) return;
  const YuHunEntry& entry = GetData();
  for (int star = 1; star <= kStars; ++star) {
    Image(Format("img_star_%d", star))
        .SetPicture(star <= entry.row.level ? "res/xui/common/start_1_select.png"
                                            : "res/xui/common/start_1_lock.png");
  }
  Image("img_head").SetPicture(YuHunPicture(Format("head_%d", entry.row.seq)));
  Text("lbl_yuhun_name").Set(entry.row.name);
}

void YuHunSoulItemRender::CreateChild() {
  // The glow plays beside the word, just beneath it, so the word stays on top.
  Sprite& word = Image("img_hun");
  Node& beside = word.Parent() != nullptr ? *word.Parent() : static_cast<Node&>(*this);
  RenderUnit::CreateEffect(kSpiritGlow, beside,
                           {.position = word.Position(), .z_order = word.ZOrder() - 1});
  level_ = Place<NumberBar>("ph_num", kLevelDigits, NumberBarGravity::Center);
  level_->SetPosition(level_->Position() + kLevelNudge);
}

void YuHunSoulItemRender::OnFlush() {
  level_->SetVisible(HasData());
  if (!HasData()) return;
  Image("img_hun").SetPicture(YuHunPicture(Format("word_%d", GetData().seq)));
  level_->SetNumber(GetData().level);
}

void YuHunSoulItemRender::OnSelectChange(bool selected) { Show("img_hun_select", selected); }

void YuHunSoulPage::LoadCallBack() {
  list_ = Place<ListView<YuHunItemRender>>("ph_yuhun_list");
  list_->SetSelectCallBack([this](const YuHunEntry& entry, int) { OnSelectYuHunlist(entry); });
  for (int spirit = 0; spirit < YuHunData::kSpirits; ++spirit) {
    spirits_[spirit] = Place<YuHunSoulItemRender>(Format("ph_hun_%d", spirit));
    spirits_[spirit]->AddClickEventListener([this, spirit] {
      if (spirits_[spirit] && spirits_[spirit]->HasData()) SelectHunItemCallBack(spirit);
    });
  }
  for (int k = 0; k < kMaterials; ++k) upgrade_list_[k] = Place<BaseCell>(Format("ph_stuff_%d", k));
  OnClick("btn_upgrade", [this] { OnClickBtnUpgrade(); });
  OnClick("btn_tips",
          [] { DescTip::SetContent(Lang(kModule, "TipsText"), Lang(kModule, "TipsTitle")); });
  UntilRelease() += data_.changed.Connect([this] { Flush(); });
  // The bag shows only in the materials' counts, so a change of it redraws those alone and leaves
  // the chosen mitama and spirit as they are.
  UntilRelease() += ItemData::Instance().NotifyDataChangeCallBack(
      [this](const ItemChange&) { FlushConsumeItem(); });
  // The grid starts on the first mitama's spirits with its first cell chosen.
  FlushSpiritLevel();
  spirits_[0]->SetSelect(true);
  if (const MitamaRecord* first = data_.GetRecord(0);
      first && first->spirit_level_list.contains(0)) {
    hun_seq_ = 0;
  }
}

void YuHunSoulPage::ShowIndexCallBack() {
  YuHunCtrl::SendMitamaOperaReq(MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_ALL_INFO);
  list_->SetDataList(data_.GetYuHunStarList());
  list_->SelectIndex(1);
  list_->JumpToTop();
}

void YuHunSoulPage::ReleaseCallBack() {
  list_ = {};
  upgrade_list_ = {};
  spirits_ = {};
}

void YuHunSoulPage::OnFlush(const FlushRequests&) {
  FlushSpiritLevel();
  FlushCap();
  const std::vector<YuHunEntry> entries = data_.GetYuHunStarList();
  list_->SetDataList(entries);
  if (yuhun_seq_) {
    // Only marked again: choosing it anew would send the spirit back to the first, and the
    // answer to a raise would take the player off the spirit being raised.
    list_->SetSelected(ListPositionOf(yuhun_seq_, entries));
  } else {
    // The list was still empty when the tab was shown: its first row is chosen now.
    list_->SelectIndex(1);
  }
  FlushConsumeItem();
}

std::optional<YuHunEntry> YuHunSoulPage::Selected() const {
  if (!yuhun_seq_) return std::nullopt;
  for (YuHunEntry& entry : data_.GetYuHunStarList()) {
    if (entry.row.seq == *yuhun_seq_) return std::move(entry);
  }
  return std::nullopt;
}

void YuHunSoulPage::OnSelectYuHunlist(const YuHunEntry& entry) {
  yuhun_seq_ = entry.row.seq;
  Image("img_wujiang").SetPicture(YuHunPicture(Format("img_%d", entry.row.seq)));
  FlushSpiritLevel();
  FlushCap();
  // The first cell is marked, but it becomes the chosen spirit only when the server named it: a
  // spirit without a level is nothing to raise. The plain rule would keep the spirit chosen on the
  // mitama before, so that a raise would go to a spirit other than the marked one; the choice is
  // cleared instead and the raise sends nothing until a named spirit is tapped.
  if (spirits_[0] && spirits_[0]->HasData()) {
    SelectHunItemCallBack(0);
    return;
  }
  hun_seq_.reset();
  for (auto& cell : spirits_) {
    if (cell) cell->SetSelect(&cell == &spirits_[0]);
  }
  FlushConsumeItem();
}

void YuHunSoulPage::SelectHunItemCallBack(int spirit) {
  hun_seq_ = spirit;
  for (int other = 0; other < YuHunData::kSpirits; ++other) {
    if (spirits_[other]) spirits_[other]->SetSelect(other == spirit);
  }
  FlushSpiritLevel();
  FlushCap();
  FlushConsumeItem();
}

void YuHunSoulPage::FlushSpiritLevel() {
  // Until a mitama is chosen the grid shows the first one's spirits.
  const std::map<int, YuHunSpirit> spirits = data_.GetSpiritLevelListBySeq(yuhun_seq_.value_or(0));
  for (int spirit = 0; spirit < YuHunData::kSpirits; ++spirit) {
    YuHunSoulItemRender& cell = *spirits_[spirit];
    if (const auto found = spirits.find(spirit); found != spirits.end()) {
      cell.SetData(found->second);
    } else {
      cell.ClearData();
    }
  }
}

void YuHunSoulPage::FlushCap() {
  const std::optional<YuHunEntry> entry = Selected();
  if (!entry || !hun_seq_) return;
  Text("lbl_zhanli").Set(Format("%d", data_.GetYuHunTotalCapBySeq(entry->row.seq)));
  Text("lbl_zhanli_add")
      .Set(Format("%d", data_.GetYuHunLerpCapBySeqAndIndex(entry->row.seq, *hun_seq_)));
  const bool below_top = entry->row.level < data_.GetYuHunMaxLevelBySeq(entry->row.seq);
  Show("rich_upgrade_desc", below_top);
  if (below_top) Rich("rich_upgrade_desc").Set(Lang(kModule, "UpgradeTip", entry->row.level + 1));
}

// The cost is that of the chosen spirit's level in the mitama's own rows.
void YuHunSoulPage::FlushConsumeItem() {
  const std::optional<YuHunEntry> entry = Selected();
  int level = 0;
  if (entry && hun_seq_) {
    const std::map<int, YuHunSpirit> spirits = data_.GetSpiritLevelListBySeq(entry->row.seq);
    if (const auto found = spirits.find(*hun_seq_); found != spirits.end()) {
      level = found->second.level;
    }
  }
  const std::vector<ItemDataWrapper> costs =
      entry ? data_.GetUpgradeConsumeItemListBylevel(entry->row.seq, level)
            : std::vector<ItemDataWrapper>{};
  const bool at_top = entry && entry->row.level >= kTopStars;
  for (int k = 0; k < kMaterials; ++k) {
    const ItemDataWrapper* cost = at_top ? nullptr : At(costs, k);
    upgrade_list_[k]->SetVisible(cost != nullptr);
    Label& count = Text(Format("lbl_stuff_%d", k));
    count.SetVisible(cost != nullptr);
    if (!cost) continue;
    upgrade_list_[k]->SetData({.item_id = cost->item_id, .num = 1, .is_bind = cost->is_bind});
    const int64_t held = ItemData::Instance().GetItemNumInBagById(cost->item_id);
    count.Set(Format("%d/%d", held, cost->num));
    count.SetColor(held < cost->num ? COLOR3B::RED : COLOR3B::GREEN);
  }
}

void YuHunSoulPage::OnClickBtnUpgrade() {
  if (!yuhun_seq_ || !hun_seq_) return;
  YuHunCtrl::SendMitamaOperaReq(MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_UPGRADE, *yuhun_seq_, *hun_seq_,
                                QuickBuy::GetAutoBuyFlag() ? 1 : 0);
}

}  // namespace corvanth
