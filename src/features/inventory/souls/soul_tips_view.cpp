/*
 * Shows one soul's card and sends what its buttons ask for. The base view draws the card, while
 * the derived views tell through Shown() which soul they still stand for, or null once it has left
 * its place. Changes, flushes and SendAndClose ask Shown() afresh, so a late answer to a question
 * sends nothing for a soul that is gone. Both OpenFor methods close, store the new soul and then
 * open, in that order.
 */
#include "features/inventory/souls/soul_tips_view.h"

#include "features/inventory/bag/role_bag_ctrl.h"
#include "features/inventory/souls/soul_ctrl.h"
#include "features/inventory/souls/soul_texts.h"
#include "framework/language.h"
#include "protocol/game_enum.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {

SoulTipsView::SoulTipsView(std::string record)
    : XuiBaseView({.config_tab = {{"juhun_ui_cfg", std::move(record)}},
                   .texture_path_list = {"res/xui/juhun.png"},
                   .is_modal = true,
                   .is_any_click_close = true,
                   .is_async_load = false}) {}

void SoulTipsView::LoadCallBack(int, int) {
  picture_ = Place<SoulRender>("ph_picture");
  BindButtons();
}

// The tips follow the souls while they are open, where they would otherwise draw only when shown:
// a soul that left its place meanwhile (worn, split or destroyed by another window) closes them, so
// that no button acts on a position that now holds another soul.
void SoulTipsView::OpenCallBack() {
  UntilClose() += SoulCtrl::Instance().changed.Connect([this] { Shown() ? Flush() : Close(); });
}

void SoulTipsView::OnFlush(const FlushRequests&, int) {
  const SoulRow* soul = Shown();
  Show("layout_facts", soul != nullptr);
  Show("layout_buttons", soul != nullptr);
  if (!soul) return;
  const SoulGradeRow* grade = data_.Sheets().GradeOf(*soul);
  const bool has_attrs = !soul->Attrs().empty();
  picture_->ShowSoul(soul);
  // The level has its own line on the card, so the cell's label is hidden.
  picture_->Show("lbl_level", false);
  Rich("rich_name").Set(SoulTexts::Name(*soul));
  Rich("rich_level").Set(Lang("ShengXiao", "Level", soul->level));
  const char* place = soul->is_core_hun != 0 ? "ZhuangBeiWeiZhi2" : "ZhuangBeiWeiZhi";
  // A soul without attributes gets the "NotWorn" text here and the "AboutEssence" text below,
  // whatever its other fields say.
  Text("lbl_zb_pos").Set(Lang("JuHun", has_attrs ? place : "NotWorn"));
  Rich("rich_shuxing").Set(SoulTexts::AttrLine(*soul, 0));
  Rich("rich_shuxing2").Set(SoulTexts::AttrLine(*soul, 1));
  const char* about = soul->IsSynthesised() ? "AboutSynthesised" : "AboutSingle";
  Text("lbl_attr_tips").Set(Lang("JuHun", has_attrs ? about : "AboutEssence"));
  Text("lbl_yield").Set(Format("%d", grade ? grade->destroy_got_hun_score : 0));
  ShowButtons(*soul);
  // Runs after ShowButtons, which decides the buttons that are to be laid out.
  Arrange("layout_buttons");
}

void SoulTipsView::SendAndClose(JUHUN_REQ_TYPE type, int param_1, int param_2) {
  // Asks again because time may have passed since the button was drawn or the question was put.
  // The view closes whether or not a request went out.
  if (Shown()) SoulCtrl::SendJuHunOperaReq(type, param_1, param_2);
  Close();
}

bool SoulTipsView::AskToSplit(bool is_worn, int position) {
  const SoulRow* soul = Shown();
  if (!soul || !soul->IsSynthesised()) return false;
  const SoulRecipeRow* recipe = data_.Sheets().SetHeChengCailiao(soul->hun_id);
  if (!recipe) return false;
  const auto split = [this, is_worn, position] {
    // The first parameter tells where the soul is, 1 for worn and 0 for the bag; the second is its
    // slot or its bag index accordingly.
    SendAndClose(JUHUN_REQ_TYPE_DECOMBINE, is_worn ? 1 : 0, position);
  };
  // Tying the question to the open view removes it on close, so its callback cannot outlive the
  // soul it asks about.
  UntilClose() += Alert::Ask({.text = SoulTexts::SplitQuestion(*soul, *recipe), .on_ok = split});
  return true;
}

void SoulTipsView::GoToSynthesis() {
  Close();
  RoleBagCtrl::Instance().Open(ROLEBAG_TAB_TYPE::NJ);
}

// ---- In the bag ----

void RoleBagJuHunTips::OpenFor(const BagSoul& soul, bool is_preview) {
  // Closing before soul_ changes ends the old soul's subscription and question, whose callbacks
  // read this same field.
  Close();
  soul_ = soul;
  is_preview_ = is_preview;
  Open();
}

const SoulRow* RoleBagJuHunTips::Shown() const {
  // The test covers the whole "or": a preview is looked up without being in the bag, while any
  // other soul must still be there.
  return is_preview_ || data_.IsStillInBag(soul_) ? data_.RowOf(soul_) : nullptr;
}

void RoleBagJuHunTips::BindButtons() {
  OnClick("btn_peidai", [this] { OnClickWear(); });
  OnClick("btn_ningju", [this] { GoToSynthesis(); });
  OnClick("btn_fenjie", [this] { OnClickDecompose(); });
}

void RoleBagJuHunTips::ShowButtons(const SoulRow& soul) {
  const bool is_synthesised = soul.IsSynthesised();
  // A soul of the last kind is offered neither synthesis nor wear here.
  const bool is_final = soul.attr_count_type >= SoulRow::kFinalKind;
  // A soul that was not synthesised must also have hun_type 0. One with attributes and hun_type 1
  // gets neither button, unless it is synthesised and below the last kind.
  const bool is_wearable =
      !soul.Attrs().empty() && !is_final && (is_synthesised || soul.hun_type == 0);
  // OnFlush has just shown this layout for a present soul, so a preview has to hide it again here.
  Show("layout_buttons", !is_preview_);
  Show("btn_peidai", is_wearable);
  Show("btn_ningju", is_wearable);
  Button("btn_ningju").SetCaption(Lang("JuHun", is_synthesised ? "BtnTips3" : "BtnTips2"));
  Button("btn_fenjie").SetCaption(Lang("JuHun", is_synthesised ? "BtnTips1" : "BtnTips4"));
}

void RoleBagJuHunTips::OnClickWear() {
  if (const std::optional<int> slot = data_.GetZBSlotholeIndex()) {
    return SendAndClose(JUHUN_REQ_TYPE_PUT_ON, soul_.index, *slot);
  }
  // Without a slot to put the soul in, the player gets a message and no request is sent.
  SysMsgCtrl::ErrorRemind(Lang("JuHun", "ChooseHole"));
  Close();
}

void RoleBagJuHunTips::OnClickDecompose() {
  const SoulRow* soul = Shown();
  if (!soul) return;
  if (soul->IsSynthesised()) {
    AskToSplit(false, soul_.index);
    return;
  }
  const auto destroy = [this] { SendAndClose(JUHUN_REQ_TYPE_DESTROY, soul_.index); };
  // Souls up to purple, and special ones of whatever colour, are destroyed without a question; the
  // others need a confirmation first.
  if (soul->color <= GameEnum::JUHUN_COLOR_PURPLE || soul->IsSpecial()) return destroy();
  UntilClose() +=
      Alert::Ask({.text = Lang("JuHun", "Tip", SoulTexts::Name(*soul)), .on_ok = destroy});
}

// ---- Worn ----

void RoleBagJuHunZBTips::OpenFor(int slot) {
  Close();
  slot_ = slot;
  soul_ = data_.Worn(slot);
  Open();
}

const SoulRow* RoleBagJuHunZBTips::Shown() const {
  // Compares the soul now in the slot with the one kept at opening, so a different soul in the
  // same slot counts as gone.
  return data_.Worn(slot_) == soul_ ? data_.WornRow(slot_) : nullptr;
}

void RoleBagJuHunZBTips::BindButtons() {
  OnClick("btn_shengji", [this] {
    Close();
    SoulCtrl::Instance().OpenUpLevel(slot_);
  });
  OnClick("btn_jinsheng", [this] { GoToSynthesis(); });
  OnClick("btn_ningju", [this] {
    // One button serves two uses: a soul that cannot be split leads to the synthesis tab instead.
    if (!AskToSplit(true, slot_)) GoToSynthesis();
  });
  OnClick("btn_xiexia", [this] { SendAndClose(JUHUN_REQ_TYPE_TAKE_OFF, slot_); });
}

void RoleBagJuHunZBTips::ShowButtons(const SoulRow& soul) {
  Button("btn_shengji").SetRedDot(data_.CanRaise(slot_));
  Show("btn_jinsheng", soul.IsSynthesised() && soul.attr_count_type < SoulRow::kFinalKind);
  Button("btn_ningju").SetCaption(Lang("JuHun", soul.IsSynthesised() ? "BtnTips1" : "BtnTips2"));
}

}  // namespace corvanth
