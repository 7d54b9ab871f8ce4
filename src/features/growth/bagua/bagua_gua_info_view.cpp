/*
 * Shows one piece in a pop-up whose two buttons change meaning with the kind it was opened for.
 * SetData stores the kind, the piece and an optional callback, and OnFlush draws from them. A
 * click sends a server request, calls the callback or goes through BaguaCtrl, and then closes the
 * pop-up. CloseCallBack puts the kind back to COMMON and drops the callback, so neither carries
 * over to the next opening.
 */
#include "features/growth/bagua/bagua_gua_info_view.h"

#include <array>

#include "base/format.h"
#include "features/growth/bagua/bagua_cell.h"
#include "features/growth/bagua/bagua_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "ui/controls/alert.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "BAGUA";
constexpr int kAttrLines = 2;
constexpr int kEffectFont = 20;
constexpr int kStarCount = 5;

// The attributes the pop-up may show, in the order of the language's AttrList.
constexpr std::array<int64_t GuaQianRow::*, 7> kShownAttributes{
    &GuaQianRow::maxhp,          &GuaQianRow::gongji, &GuaQianRow::fangyu,
    &GuaQianRow::fa_fangyu,      &GuaQianRow::pojia,  &GuaQianRow::fujia_shanghai,
    &GuaQianRow::dikang_shanghai};

// Which of the two buttons are shown; the default is neither.
struct Buttons {
  bool oprate = false;
  bool xiexia = false;
};

// Must agree with the switches in OnClickOprate and OnClickXiexia: a button shown for a kind that
// its handler lacks would just close the pop-up. COMMON is for looking only and gets no buttons.
Buttons ButtonsOf(BaguaInfoKind kind) {
  switch (kind) {
    case BaguaInfoKind::XUNGUA:
    case BaguaInfoKind::GUAPAN:
      return {true, true};
    case BaguaInfoKind::DUIHUAN:
      return {true, false};
    case BaguaInfoKind::EXCHANGE:
      return {false, true};
    case BaguaInfoKind::COMMON:
      break;
  }
  return {};
}

}  // namespace

BaguaGuaInfoView::BaguaGuaInfoView(BaguaData& data)
    : XuiBaseView({.config_tab = {{"bagua_ui_cfg", "layout_gua_info"}},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

BaguaGuaInfoView::~BaguaGuaInfoView() = default;

void BaguaGuaInfoView::SetData(BaguaInfoKind kind, const BaguaPiece& piece,
                               std::function<void(const BaguaPiece&)> use) {
  kind_ = kind;
  item_data_ = piece;
  use_callback_ = std::move(use);
  Flush();
}

void BaguaGuaInfoView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  cell_ = Place<BaguaCell>("ph_info_cell");
  OnClick("btn_oprate", [this] { OnClickOprate(); });
  OnClick("btn_xiexia", [this] { OnClickXiexia(); });
}

void BaguaGuaInfoView::CloseCallBack(CloseReason) {
  kind_ = BaguaInfoKind::COMMON;
  // Lets go of whatever the callback captured, such as the exchange window that asked for the
  // piece.
  use_callback_ = nullptr;
}

void BaguaGuaInfoView::OnFlush(const FlushRequests&, int) {
  const Buttons buttons = ButtonsOf(kind_);
  // The number of the kind picks both captions, so the language lists InfoBtnText and BTN_TYPE
  // must follow the order of the enum.
  const int kind = static_cast<int>(kind_);
  Show("btn_oprate", buttons.oprate);
  Show("btn_xiexia", buttons.xiexia);
  Button("btn_oprate").SetCaption(LangAt(kModule, "InfoBtnText", kind));
  Button("btn_xiexia").SetCaption(LangAt(kModule, "BTN_TYPE", kind));
  cell_->SetData(item_data_);
  // Null when no row has this slot and quality; the name, the texts and the attribute lines are
  // then blanked, so nothing of the last piece stays on screen.
  const GuaQianRow* row =
      data_.GetGuaqianCFGBySlotAndQuality(item_data_.gua_qian_slot, item_data_.quality);
  std::vector<std::string> lines;
  if (row) {
    // Takes the first two values that are not zero: with maxhp 0, gongji 50, fangyu 30 and pojia
    // 20, the lines show gongji and fangyu.
    for (size_t attr = 0; attr < kShownAttributes.size() && lines.size() < kAttrLines; ++attr) {
      const int64_t value = row->*kShownAttributes[attr];
      // The name goes by the place in kShownAttributes, not by the line, so skipped zeros do not
      // shift the names.
      if (value != 0) lines.push_back(Format("%s:%d", LangAt(kModule, "AttrList", attr), value));
    }
  }
  for (int line = 0; line < kAttrLines; ++line) {
    const std::string name = Format("lbl_attr_%d", line + 1);
    Show(name, line < std::ssize(lines));
    Text(name).Set(line < std::ssize(lines) ? lines[line] : "");
  }
  // The colours start one below quality 0: a default piece, with quality -1, reads entry 0.
  const Color color = ITEM_COLOR[item_data_.quality + 1];
  Text("lbl_name").Set(row ? row->name : "");
  Text("lbl_name").SetColor(color);
  Text("lbl_quality").Set(row ? Format("%d", item_data_.quality) : "");
  Text("lbl_quality").SetColor(color);
  Text("lbl_description").Set(row ? row->description : "");
  const int64_t power =
      row ? CommonDataManager::GetCapability(CommonDataManager::GetAttributteByClass(*row)) : 0;
  Text("lbl_power").Set(row ? Format("%d", power) : "");
  FlushEffect();
}

void BaguaGuaInfoView::FlushEffect() {
  // Without a row for this type and level the title, the text and the stars are all hidden.
  const GuaQianEffectRow* effect =
      data_.GetGuaqianEffctByTypeAndLevel(item_data_.effect_type, item_data_.effect_level);
  Show("lbl_effect_title", effect != nullptr);
  Show("rich_effect", effect != nullptr);
  FlushStars(effect != nullptr);
  if (!effect) return;
  // The param is turned into text first: 1250 reads "1250" for type 2 and "12.5%" for the other
  // types.
  Rich("rich_effect")
      .Set(Format("<font size='%d'>%s</font>", kEffectFont,
                  LangAt(kModule, "EFFECT_TYPE", item_data_.effect_type,
                         EffectValueText(item_data_.effect_type, effect->param))));
}

// Levels above five wear the second kind of star, counted from six; without an effect row none.
void BaguaGuaInfoView::FlushStars(bool has_effect) {
  const int level = item_data_.effect_level;
  const bool second_kind = level > kStarCount;
  // Level 5 lights five of the first kind, level 7 two of the second. Above 10 all five are lit,
  // since the loop ends there.
  const int lit = has_effect ? (second_kind ? level - kStarCount : level) : 0;
  for (int star = 1; star <= kStarCount; ++star) {
    const std::string name = Format("img_start_%d", star);
    Show(name, star <= lit);
    if (star <= lit) {
      Image(name).SetPicture(ResPath::GetCommon(second_kind ? "start_2_select" : "start_1_select"));
    }
  }
}

void BaguaGuaInfoView::OnClickOprate() {
  BaguaCtrl& ctrl = BaguaCtrl::Instance();
  switch (kind_) {
    case BaguaInfoKind::XUNGUA:
      // Equips from the piece's bag cell onto the board in use, in the slot that the piece's row
      // gives, then turns to the board tab.
      BaguaCtrl::SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE::EQUIP_BAGUA_ITEM,
                                    data_.other_info->cur_use_bagua_type, item_data_.gua_qian_slot,
                                    item_data_.index);
      ctrl.SelectTabCallback(BaguaView::GUAPAN);
      ctrl.CancleSelectCurCell();
      break;
    case BaguaInfoKind::DUIHUAN:
      // Must run before Close, as CloseCallBack empties the callback.
      if (use_callback_) use_callback_(item_data_);
      break;
    case BaguaInfoKind::GUAPAN:
      // Opens the bag for the very slot this piece fills, on its own board.
      ctrl.OpenBagView(item_data_.bagua_type, item_data_.gua_qian_slot);
      break;
    default:
      break;
  }
  Close();
}

void BaguaGuaInfoView::OnClickXiexia() {
  switch (kind_) {
    case BaguaInfoKind::GUAPAN:
      BaguaCtrl::SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE::TAKE_OFF_BAGUA_ITEM,
                                    item_data_.bagua_type, item_data_.gua_qian_slot);
      break;
    case BaguaInfoKind::EXCHANGE:
      BaguaCtrl::Instance().OnClickBtnXiexia();
      break;
    case BaguaInfoKind::XUNGUA: {
      // Copied, because the answer comes after this pop-up has closed and item_data_ may by then
      // hold another piece.
      const int index = item_data_.index;
      tuiyan_alert_ =
          Alert::Ask({.text = Lang(kModule, "IsGuveUpGuaQian"), .on_ok = [index] {
                        BaguaCtrl::SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE::DISCARD, index, 1);
                      }});
      break;
    }
    default:
      break;
  }
  Close();
}

}  // namespace corvanth
