/*
 * Draws the zodiac pages for sign levels, equipment, star souls and the lottery. Loading a page
 * places its lists with the functions that fill their rows; a flush then hands the lists their
 * data, and the sign and slot rows look up levels, costs and dots in the shared state as they are
 * filled. Clicks on the raise and draw buttons send requests and change no level here, so a raise
 * shows once the state has taken the server's message and the page is flushed again. What the
 * equipment page does write to the state is the chosen sign.
 */
#include "features/growth/achievement/zodiac_pages.h"

#include <algorithm>
#include <numeric>

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/growth/achievement/achievement_ctrl.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/common_data_manager.h"
#include "framework/util/time_util.h"
#include "player/items/item_data.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "ShengXiao";
// Serves as both the number of grid cells and the last entry asked for, so the two stay in step.
constexpr int kRarePrizes = 12;

std::vector<int> Seqs() {
  std::vector<int> seqs(ZodiacState::kSigns);
  std::iota(seqs.begin(), seqs.end(), 0);
  return seqs;
}

std::string SignName(const ZodiacState& data, int seq) {
  const ZodiacSingleRow* row = At(data.Rows().single_info, seq);
  return row ? row->name : "";
}

std::string ItemName(int item_id) {
  const ItemConfig* item = ItemData::GetItemConfig(item_id);
  return item ? item->name : "";
}

std::string Cost(int item_id, int64_t need) {
  return Format("%s %d/%d", ItemName(item_id), ItemData::Instance().GetItemNumInBagById(item_id),
                need);
}

// Puts the attributes on one line with two spaces between them. Values of 0 or less are left out,
// so an attribute set with no gain gives an empty string.
std::string AttrText(const Attribute& attribute) {
  std::string text;
  for (const AttrLine& line : CommonDataManager::GetAttrLines(attribute)) {
    if (line.value <= 0) continue;
    if (!text.empty()) text += "  ";
    text += line.attr_name + " +" + line.ValueText();
  }
  return text;
}

}  // namespace

// ---- Levels ----

ZodiacLevelsPage::~ZodiacLevelsPage() { ReleaseCallBack(); }

void ZodiacLevelsPage::LoadCallBack() {
  list_ = Place<ListView<int>>("ph_zodiac_list", [this](RenderNode& row, const int& seq) {
    const ZodiacSingleRow* sign = At(data_.Rows().single_info, seq);
    row.Text("lbl_name").Set(SignName(data_, seq));
    row.Text("lbl_level").Set(Lang(kModule, "Level", data_.ZodiacLevel(seq)));
    row.Text("lbl_cost").Set(sign ? Cost(sign->item_id, sign->item_num) : "");
    row.Text("lbl_attr").Set(sign ? AttrText(CommonDataManager::GetAttributteByClass(*sign)) : "");
    row.Show("img_remind", data_.CanUseSoul(seq));
    // The seq is copied into the click, since the reference handed to the row function need not
    // last until the button is pressed.
    row.OnClick("btn_use", [seq] { AchievementCtrl::SendChineseZodiacUseSoul(seq); });
  });
  OnClick("btn_attr", [] { AchievementCtrl::Instance().OpenShengXiaoAttrView(); });
  OnClick("btn_suit", [] { AchievementCtrl::Instance().OpenTaoZhuangEffectTip(); });
}

void ZodiacLevelsPage::OnFlush(const FlushRequests&) {
  Text("lbl_total_level").Set(Lang(kModule, "TotalLevel", data_.GetTotalLevel()));
  if (list_) list_->SetDataList(Seqs());
}

// ---- Equipment ----

ZodiacEquipPage::~ZodiacEquipPage() { ReleaseCallBack(); }

// The destructor calls this too, so it must also work on handles that are already empty.
void ZodiacEquipPage::ReleaseCallBack() {
  signs_ = {};
  slots_ = {};
}

void ZodiacEquipPage::LoadCallBack() {
  signs_ = Place<ListView<int>>("ph_sign_list", [this](RenderNode& row, const int& seq) {
    row.Text("lbl_name").Set(SignName(data_, seq));
    row.Show("img_remind", data_.GetEquipItemCountBySeq(seq));
    row.Show("img_selected", seq == data_.shengxiao_seq);
  });
  // The choice lives in the state and not in the page, so it outlasts the page's release. The
  // flush moves the selected mark and gives the slot list the new sign's slots.
  signs_->SetSelectCallBack([this](const int& seq, int) {
    data_.shengxiao_seq = seq;
    Flush();
  });
  slots_ = Place<ListView<int>>("ph_slot_list", [this](RenderNode& row, const int& slot) {
    const ZodiacEquipRow* equip = data_.EquipRow(slot);
    // The choice is a seq from 0, while the equipment lookups take an index from 1: seq 4 asks for
    // index 5.
    const int level = data_.GetLevelByZodiacTypeAndIndex(data_.shengxiao_seq + 1, slot);
    const bool top = data_.GetIsMaxLevelByZodiacAndIndex(data_.shengxiao_seq + 1, slot);
    row.Text("lbl_name").Set(equip ? equip->name : "");
    row.Text("lbl_level").Set(Lang(kModule, "Level", level));
    // The top level is tested first, because the slot's row has a cost whatever its level.
    row.Text("lbl_cost")
        .Set(top     ? Lang(kModule, "MaxLevel")
             : equip ? Cost(equip->consume_stuff_id, equip->consume_stuff_num)
                     : "");
    row.Show("img_remind", data_.CanPromoteSlot(data_.shengxiao_seq + 1, slot));
    row.Text("lbl_power")
        .Set(top ? ""
                 : Lang(kModule, "NextPower",
                        data_.GetNextLevelAddCapacityByZodiacAndIndex(data_.shengxiao_seq + 1,
                                                                      slot)));
    row.Button("btn_promote").SetEnabled(!top);
    // Copied as the row is filled, so the click sends the sign whose slot is shown, not the one
    // chosen by the time of the press.
    const int seq = data_.shengxiao_seq;
    row.OnClick("btn_promote",
                [seq, slot] { AchievementCtrl::SendShengXiaoEquipmentReq(seq, slot); });
  });
}

void ZodiacEquipPage::OnFlush(const FlushRequests&) {
  if (signs_) signs_->SetDataList(Seqs());
  if (slots_) slots_->SetDataList(data_.Slots(data_.shengxiao_seq + 1));
  Text("lbl_sign").Set(SignName(data_, data_.shengxiao_seq));
  // This total takes in the slots of all the signs listed, not just the chosen one.
  Text("lbl_total_power").Set(Lang(kModule, "EquipPower", data_.GetTotalCap()));
}

// ---- Star souls ----

ZodiacStarSoulPage::~ZodiacStarSoulPage() { ReleaseCallBack(); }

void ZodiacStarSoulPage::LoadCallBack() {
  list_ = Place<ListView<int>>("ph_starsoul_list", [this](RenderNode& row, const int& seq) {
    const int index = seq + 1;
    const int level = data_.GetStarSoulLevelByIndex(index);
    const bool top = level >= ZodiacState::kMaxStarSoul;
    // The present level's row holds the cost of the next step, while the gain comes from level +
    // 1: at 4/12 the cost is read from row 4 and the gain is row 5 less row 4. At 12 there is no
    // further row, so both give way to other text.
    const ZodiacStarSoulRow* now = data_.GetStarSoulCfgByIndexAndLevel(index, level);
    row.Text("lbl_name").Set(SignName(data_, seq));
    row.Text("lbl_level").Set(Format("%d/%d", level, ZodiacState::kMaxStarSoul));
    row.Text("lbl_attr")
        .Set(top ? Lang(kModule, "MaxLevel")
                 : Lang(kModule, "NextAdds",
                        AttrText(data_.GetStarSoulCurLevelAttr(index, level + 1))));
    row.Text("lbl_cost")
        .Set(top || !now ? "" : Cost(now->consume_stuff_id, now->consume_stuff_num));
    row.Show("img_remind", data_.GetStarSoulItemCountByseq(seq));
    row.Button("btn_promote").SetEnabled(!top);
    row.OnClick("btn_promote", [seq] { AchievementCtrl::SendStarSoulReq(seq, 0, 0); });
    row.OnClick("btn_detail", [index] { AchievementCtrl::Instance().OpenStarSoulTips(index); });
  });
  OnClick("btn_total", [] { AchievementCtrl::Instance().OpenStarSoulTotalAttrTip(); });
}

void ZodiacStarSoulPage::OnFlush(const FlushRequests&) {
  Text("lbl_lowest").Set(Lang(kModule, "LowestStarSoul", data_.GetStarSoulAverageLevel()));
  if (list_) list_->SetDataList(Seqs());
}

// ---- Lottery ----

ZodiacLotteryPage::~ZodiacLotteryPage() { ReleaseCallBack(); }

void ZodiacLotteryPage::LoadCallBack() {
  result_ = Place<ListView<ItemDataWrapper>>(
      "ph_result_list", [](RenderNode& row, const ItemDataWrapper& item) {
        row.Text("lbl_name").Set(Format("%s x%d", ItemName(item.item_id), item.num));
      });
  rare_ = Place<BaseGrid<BaseCell>>("ph_rare_grid");
  rare_->CreateCells(kRarePrizes);
  // The last result and the history are held apart from the full state, so the page follows each
  // of them until its release.
  UntilRelease() += data_.result.Follow(*this);
  UntilRelease() += data_.records.Follow(*this);
  OnClick("btn_draw_one", [] {
    AchievementCtrl::SendChineseZodiacChouJiangOpera(CHINESE_ZODIAC_CHOUJIANG_TYPE_ONE);
  });
  OnClick("btn_draw_ten", [] {
    AchievementCtrl::SendChineseZodiacChouJiangOpera(CHINESE_ZODIAC_CHOUJIANG_TYPE_TEN);
  });
  OnClick("btn_bag", [] { AchievementCtrl::Instance().OpenShengXiaoXunBaoBag(); });
}

void ZodiacLotteryPage::ReleaseCallBack() {
  result_ = {};
  rare_ = {};
}

void ZodiacLotteryPage::OnFlush(const FlushRequests&) {
  const ZodiacOtherRow& other = data_.Rows().other;
  const std::optional<int64_t> free_at = data_.GetChouJiangTime();
  // With the free draw due at 1000 and the server at 940, 60 seconds are left, so the price and
  // the countdown show; from 1000 on the price reads as free. An unknown time also gives 0, which
  // is why free_at is tested again below: it must show the price and not a free draw.
  const double left = free_at ? static_cast<double>(*free_at) - TimeCtrl::GetServerTime() : 0;
  Text("lbl_one_price")
      .Set(left <= 0 && free_at ? Lang(kModule, "Free")
                                : Format("%d", other.choujiang_one_times_need_gold));
  Text("lbl_ten_price").Set(Format("%d", other.choujiang_ten_times_need_gold));
  Text("lbl_free_time")
      .Set(left > 0 ? Lang(kModule, "FreeIn", TimeUtil::FormatSecond2HMS(left)) : "");
  if (result_) result_->SetDataList(data_.GetChouJiangInfo());
  if (rare_) {
    std::vector<ItemDataWrapper> rare;
    // Entries count from 1. One with no row is skipped, so the prizes after it move up and leave
    // no gap between them.
    for (int index = 1; index <= kRarePrizes; ++index) {
      if (const ZodiacRareRow* row = data_.GetRewardList(index)) {
        rare.push_back({.item_id = row->rare_item_id, .num = 1});
      }
    }
    rare_->SetDataList(std::move(rare));
  }
  Button("btn_bag").SetEnabled(!data_.GetIndexList().empty());
  Rich("rich_history").Set(data_.HistoryMarkup());
}

}  // namespace corvanth
