/*
 * Draws the training page and decides what its one button does. Each redraw refreshes the
 * attributes, cost, cool-down, levels and glows, and runs when the followed meridian data or the
 * player's yuanli changes. FlushCostAndCoolDown compares the cool-down's end with server time and
 * leaves the answer in can_train_, which the count-down later turns true and OnClickUpJingmai
 * reads to choose between training and offering to clear the wait. The free functions at the top
 * turn a root-bone level into a glow.
 */
#include "features/growth/meridian/meridian_train_page.h"

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "features/growth/meridian/meridian_ctrl.h"
#include "features/growth/meridian/meridian_tips_view.h"
#include "features/growth/meridian/meridian_view.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/common_data_manager.h"
#include "framework/util/time_util.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Meridian";
constexpr int kTiers = 5;
constexpr int kLevelsATier = 10;
constexpr int kFirstTierEffect = 10043;
constexpr double kGlowFrame = 0.17;
// The kinds in the order of the page's attribute lines, and their attribute keys.
constexpr std::string_view kKindKeys[] = {"max_hp",         "gong_ji",         "fang_yu",
                                          "fujia_shanghai", "dikang_shanghai", "ming_zhong",
                                          "shan_bi",        "fa_gong_ji"};
// Runs parallel to kKindKeys: FlushAttributes takes the name from one and the value from the other
// at the same index, so a kind must be added or moved in both.
constexpr int64_t Attribute::*kKindFields[] = {
    &Attribute::max_hp,         &Attribute::gong_ji,         &Attribute::fang_yu,
    &Attribute::fujia_shanghai, &Attribute::dikang_shanghai, &Attribute::ming_zhong,
    &Attribute::shan_bi,        &Attribute::fa_gong_ji};

}  // namespace

// Levels 0 to 49 divide by ten, so 37 gives tier 3. From 50 on, 50 and 60 give tier 5 while 53
// gives none, and ShowTierGlow then hides the glow.
std::optional<int> GenguTier(int level) {
  if (level < 0) return std::nullopt;
  if (level < kTiers * kLevelsATier) return level / kLevelsATier;
  if (level % kLevelsATier == 0) return kTiers;
  return std::nullopt;
}

// Effect ids run on from the first tier's, so tier 3 plays 10046; the six tiers need six ids in a
// row.
int GenguTierEffect(int tier) { return kFirstTierEffect + tier; }

// The glow joins the marker's own parent, so the marker's position holds for it unchanged. It
// starts without an effect; ShowTierGlow gives it one once a tier is known.
AnimateSprite& GlowAtMarker(Node& marker) {
  marker.SetVisible(false);
  AnimateSprite& glow =
      RenderUnit::CreateEffect(std::nullopt, *marker.Parent(),
                               {.position = marker.Position(), .frame_interval = kGlowFrame});
  glow.SetVisible(false);
  return glow;
}

void ShowTierGlow(AnimateSprite& glow, std::optional<int> tier) {
  glow.SetVisible(tier.has_value());
  if (!tier) return;
  const AnimPath path = ResPath::GetEffectAnimPath(GenguTierEffect(*tier));
  // Redraws come with each change of data, and playing the same path again would restart the
  // animation every time.
  if (glow.IsPlaying() && glow.Path() == path) return;
  glow.Play(path, {.frame_interval = kGlowFrame});
}

PushButton& MeridianTrainPage::TrainButton() const { return Button("btn_jm_up"); }

void MeridianTrainPage::LoadCallBack() {
  Show("img_jm_checkbox_hook", false);
  for (int i = 0; i < MentalityType::TYPE_COUNT; ++i) {
    jingmai_effect_t_[i] = GlowAtMarker(GetNode(Format("img_jingmai_%d", i)));
  }
  OnClick("btn_jm_up", [this] { OnClickUpJingmai(); });
  OnClick("btn_jm_bg_checkbox", [this] {
    forever_ticked_ = !forever_ticked_;
    Show("img_jm_checkbox_hook", forever_ticked_);
  });
  OnClick("btn_jingmai_tips", [] {
    DescTip::SetContent(Lang(kModule, "JingmaiAfterTips"), Lang(kModule, "JingmaiTips"));
  });
  OnClick("layout_btn_xinfa",
          [] { MeridianCtrl::Instance().GetTipsView().OpenFor(MeridianTipsView::JINGMAI); });
  UntilRelease() += data_.jingmai.Follow(*this);
  // Yuanli is watched separately from the meridian data because it alone can change the balance
  // line and turn the cost red or green.
  UntilRelease() += RoleData::Instance().NotifyAttrChange(&RoleVo::yuanli, [this] { Flush(); });
}

void MeridianTrainPage::ReleaseCallBack() {
  // The count-down's callbacks write to this page's labels, so it is dropped along with the glow
  // handles.
  count_down_.Reset();
  jingmai_effect_t_ = {};
}

void MeridianTrainPage::OnFlush(const FlushRequests&) {
  FlushAttributes();
  FlushCostAndCoolDown();
  const bool per_training = !data_.GetIsClearCD();
  Show("layout_gengu_quick", per_training);
  Show("layout_gengu_cd", per_training);
  const auto& records = data_.jingmai->mentality_list;
  for (int i = 0; i < MentalityType::TYPE_COUNT; ++i) {
    // The list may hold fewer records than there are points; a point without one counts as level
    // 0, and its label hides.
    const int level = i < std::ssize(records) ? records[i].mentality_level : 0;
    Label& label = Text(Format("lbl_lv_%d", i));
    label.Set(Format("lv.%d", level));
    label.SetVisible(level > 0);
  }
  FlushPoints();
}

// Each line is a kind's total, and beside it what the next training adds.
void MeridianTrainPage::FlushAttributes() {
  const Attribute now = data_.GetJingmaiAttr(false);
  const Attribute gain = CommonDataManager::LerpAttributeAttr(now, data_.GetJingmaiAttr(true));
  for (int i = 0; i < MentalityType::TYPE_COUNT; ++i) {
    Text(Format("lbl_attr_%d", i + 1))
        .Set(Format("%s: %d", CommonDataManager::GetAttrName(kKindKeys[i]), now.*kKindFields[i]));
    const int64_t added = gain.*kKindFields[i];
    Text(Format("lbl_next_%d", i + 1)).Set(added > 0 ? Format("+%d", added) : "");
  }
  Text("lbl_jm_lingqi").Set(Format("%d", RoleData::Vo().yuanli));
}

void MeridianTrainPage::FlushCostAndCoolDown() {
  const MentalityLevelRow* row = data_.GetMentalityProperty();
  Label& cost = Text("lbl_jm_xiaohao");
  // At the top level, or with no row to price the next training, the cost reads a green 0. The
  // return skips the cool-down part, so can_train_ keeps its last value.
  if (data_.IsJingMaiMaxLevel() || !row) {
    cost.Set("0");
    cost.SetColor(COLOR3B::GREEN);
    return;
  }
  cost.Set(Format("%d", row->need_yuanli));
  cost.SetColor(row->need_yuanli > RoleData::Vo().yuanli ? COLOR3B::RED : COLOR3B::GREEN);
  // With the cool-down removed for good there is nothing to time; OnClickUpJingmai tests the same
  // flag before it looks at can_train_.
  if (data_.GetIsClearCD()) return;
  const double remaining =
      static_cast<double>(data_.GetMentalityCDEndTime()) - TimeCtrl::GetServerTime();
  // Both parts count: a row whose cd_time is 0 allows training at once even if the end time still
  // lies ahead.
  if (remaining > 0 && row->cd_time > 0) {
    can_train_ = false;
    ShowRemaining(remaining);
    TrainButton().SetCaption(Lang(kModule, "LJLQ"));
    // The updates report time elapsed, so what is left is the total less that. Completion sets
    // can_train_, which lets the next click train without waiting for a redraw.
    count_down_ = CountDownManager::AddCountDown(
        kCountDown,
        {.total_time = remaining,
         .on_update = [this](double elapsed, double total) { ShowRemaining(total - elapsed); },
         .on_complete = [this] { can_train_ = true; }});
    return;
  }
  count_down_.Reset();
  can_train_ = true;
  ShowRemaining(0);
  TrainButton().SetCaption(Lang(kModule, "YJXL"));
}

void MeridianTrainPage::ShowRemaining(double seconds) {
  // Rounds up, so 59.5 seconds left reads as 60 and zero appears only when the time is really
  // over. The floor at 0 covers an update that overshoots the total.
  Text("lbl_jm_per").Set(TimeUtil::FormatSecond2HMS(std::max(0.0, std::ceil(seconds))));
}

// Each point glows by its kind's root bone.
void MeridianTrainPage::FlushPoints() {
  for (int kind = 1; kind <= MentalityType::TYPE_COUNT; ++kind) {
    // Kinds count from 1 and the array from 0, so kind 1 lights glow 0. A handle that no longer
    // leads to a sprite is passed over.
    if (AnimateSprite* glow = jingmai_effect_t_[kind - 1].Get()) {
      ShowTierGlow(*glow, GenguTier(data_.GetGenGuLevel(kind)));
    }
  }
}

// The order of the checks matters: the top level refuses first, then a removed cool-down sends the
// one-click request, and only then does can_train_ decide. Before the first redraw can_train_ is
// empty and counts as blocked, so a click leads to AskToClear.
void MeridianTrainPage::OnClickUpJingmai() {
  if (data_.IsJingMaiMaxLevel()) {
    return SysMsgCtrl::ErrorRemind(Lang(kModule, "MeridianMaxLevel"));
  }
  if (data_.GetIsClearCD()) return MeridianCtrl::SendMentalityYijianTishengReq();
  if (can_train_.value_or(false)) return MeridianCtrl::SendTrainMentalityReq();
  AskToClear();
}

void MeridianTrainPage::OnClickOpenVip() {
  FunOpen::Instance().OpenViewByName(GuideModuleName::Vip);
}

// Nothing is paid until the player confirms.
void MeridianTrainPage::AskToClear() {
  // Both prices come from the first row; without it no question is put and nothing is sent.
  const MentalityOtherRow* other = At(data_.Prices(), 0);
  if (!other) return;
  // The checkbox picks the offer: ticked, the dialog quotes buy_forever_clearcd and removes the
  // cool-down for good; unticked, it quotes clear_cd_cost and clears just this one. UntilClose
  // holds the dialog's token, tying the question to the page being open.
  if (forever_ticked_) {
    UntilClose() +=
        Alert::Ask({.text = Lang(kModule, "IfDeleteCDForever", other->buy_forever_clearcd),
                    .on_ok = [] { MeridianCtrl::SendSpeedUpMentalityTrainReq(); },
                    .ok_text = Lang(kModule, "DeleteCD"),
                    .cancel_text = Lang("Common", "Cancel")});
    return;
  }
  UntilClose() += Alert::Ask({.text = Lang(kModule, "DeleteOneCD", other->clear_cd_cost),
                              .on_ok = [] { MeridianCtrl::SendMentalityClearTrainCDReq(); }});
}

}  // namespace corvanth
