/*
 * Fills a modal tip for one piece of beast equipment. SetData stores the piece and its origin and
 * opens the window; showing it triggers a flush, which looks up the piece's row and writes the
 * labels from both. The stars come from the piece, the rest of its description from the row.
 */
#include "features/growth/shen_shou/shen_shou_equip_tip.h"

#include "base/format.h"
#include "features/growth/shen_shou/shen_shou_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr Color kBonusColor = Color::Rgb(0x00ff00);

// What a piece adds, a line a bonus; the missing ones are left out.
std::string BonusText(const ShenShouEquipRow& row) {
  const std::pair<std::string_view, int> bonuses[] = {
      {"gongji", row.gongji}, {"fangyu", row.fangyu}, {"maxhp", row.maxhp}};
  std::string text;
  for (const auto& [key, value] : bonuses) {
    // Values of 0 or below get no line, and the break goes in only between lines: 120, 0 and 900
    // give two lines with one break, and three zeros give an empty text.
    if (value <= 0) continue;
    if (!text.empty()) text += "\n";
    text += LangAt("ShenShou", "AttrName", key) + "  " +
            HtmlTool::GetHtml(Format(" + %d", value), kBonusColor);
  }
  return text;
}

}  // namespace

ShenShouEquipTip::ShenShouEquipTip(const ShenShouData& data)
    : XuiBaseView({.view_name = "ShenShouEquipTip",
                   .config_tab = {{"shenshou_ui_cfg", "layout_equip_tip"}},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

void ShenShouEquipTip::SetData(const ShenShouEquipItem& piece, From from) {
  // Piece and origin are stored before Open, because the flush that follows a showing reads them.
  piece_ = piece;
  from_ = from;
  Open();
}

void ShenShouEquipTip::ShowIndexCallBack(int) { Flush(); }

void ShenShouEquipTip::OnFlush(const FlushRequests&, int) {
  const ShenShouEquipRow* row = piece_ ? data_.GetShenShouEqCfg(piece_->item_id) : nullptr;
  // Without a piece or a row the whole layout is hidden, so the texts of an earlier piece don't
  // show.
  Show("layout_equip_tip", row != nullptr);
  if (!row) return;
  Label& name = Text("lbl_tip_name");
  name.Set(row->name);
  // Quality indexes the colours here and the ItemDesc texts below, so each quality in the table
  // needs an entry in both.
  name.SetColor(ITEM_TIP_COLOR[row->quality]);
  Text("lbl_tip_quality")
      .Set(Lang("ShenShou", "QualityLine", LangAt("ShenShou", "ItemDesc", row->quality)));
  Text("lbl_tip_slot")
      .Set(Lang("ShenShou", "SlotLine", LangAt("ShenShou", "SlotName", row->slot_index)));
  Text("lbl_tip_stars").Set(Lang("ShenShou", "StarLine", piece_->star_level));
  Rich("rich_tip_attr").Set(BonusText(*row));
  // Written for the pack as well, as an empty text, to clear the line left by an earlier synthesis
  // target.
  Text("lbl_tip_from").Set(from_ == FROM_EQUIMENT_HECHENG ? Lang("ShenShou", "FromHecheng") : "");
  // Comes last, once the texts are in place, as the bonuses can take from no lines to three.
  Arrange("layout_equip_tip");
}

}  // namespace corvanth
