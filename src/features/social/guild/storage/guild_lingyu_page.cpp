/*
 * Draws the territory star page: the player picks an equipment slot and a colour, and the page
 * shows the attributes at the present level and the next, the row of stars and the material the
 * next one costs. A slot or colour click stores the choice in slot_ or color_ and flushes; OnFlush
 * then reads the levels from GuildStorageData and redraws. An upgrade changes nothing here: the
 * request goes out through GuildStorage, whose stars mirror asks this tab to redraw once new
 * levels arrive.
 */
#include "features/social/guild/storage/guild_lingyu_page.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "features/social/guild/storage/guild_storage.h"
#include "features/social/guild/storage/guild_storage_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kMarkerEffect = 3017;
constexpr float kMarkerScale = 0.4F;
constexpr double kMarkerFrameSeconds = 0.17;
constexpr Color kGainColor = Color::Rgb(0x00ff00);
constexpr Color kEmptyColor = Color::Rgb(0xffff00);
// The picture number of each colour's reached star.
constexpr std::array<int, GuildLingYuPage::kColors> kStarPictures = {0, 2, 3, 4, 5, 1};

std::string SlotButton(int slot) { return Format("btn_ll_%d", slot); }
std::string ColorButton(int color) { return Format("btn_ly_color_%d", color); }

}  // namespace

std::string GuildLingYuPage::StarPicture(int color) {
  // A colour outside the range falls back to picture 1 instead of reading past the table. Colour 4
  // gives start_5_select.png, colour 5 gives start_1_select.png.
  const int number = color >= 0 && color < kColors ? kStarPictures[static_cast<size_t>(color)] : 1;
  return Format("res/xui/common/start_%d_select.png", number);
}

std::string GuildLingYuPage::AttrText(const LingYuStarRow* row, std::string_view empty_key) {
  std::string text;
  if (row) {
    for (const AttrLine& line :
         CommonDataManager::GetAttrLines(CommonDataManager::GetAttributteByClass(*row))) {
      if (line.value <= 0) continue;
      // The break goes in front of a kept line that follows another, so a skipped value leaves no
      // blank line.
      if (!text.empty()) text += "\n";
      text += line.attr_name + "  " + Colored(Format("+%d", line.value), kGainColor);
    }
  }
  return text.empty() ? Colored(Lang("EquipShen", empty_key), kEmptyColor) : text;
}

// Gives null when the table has no such pair; AttrText and ShowMaterial both take that null as an
// ordinary case.
const LingYuStarRow* GuildLingYuPage::Row(int color, int level) const {
  for (const LingYuStarRow& row : table_->upstar) {
    if (row.color == color && row.level == level) return &row;
  }
  return nullptr;
}

void GuildLingYuPage::LoadCallBack() {
  slot_ = 1;
  color_ = 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    OnClick(SlotButton(slot), [this, slot] {
      slot_ = slot;
      Flush();
    });
  }
  for (int color = 0; color < kColors; ++color) {
    OnClick(ColorButton(color), [this, color] {
      color_ = color;
      Flush();
    });
  }
  OnClick("btn_lingyu_up", [this] {
    // Slots count from 1 on the page but from 0 in the protocol: with slot 3 chosen this sends 2.
    // Colours count from 0 in both.
    GuildStorage::SendLyUp(EQUIP_GRID_OPERATE::EQUIPGRID_OPERATE_TYPE_LINGYU, slot_ - 1, color_);
  });
  GuildStorage::SendLyUp(EQUIP_GRID_OPERATE::EQUIPGRID_OPERATE_TYPE_REQ_INFO);
}

void GuildLingYuPage::PlaceMarks() {
  Node& slots = GetNode("layout_ll_slots");
  // The effect is made at the first flush and only moved afterwards.
  if (!marker_) {
    marker_ = RenderUnit::CreateEffect(kMarkerEffect, slots,
                                       {.z_order = 10, .frame_interval = kMarkerFrameSeconds});
    marker_->SetScale(kMarkerScale);
  }
  marker_->SetPosition(GetNode(SlotButton(slot_)).Position());
  // The arrow and the colours lie in different layouts: they meet on the screen.
  Node& arrow = GetNode("img_arrow");
  const Rect box = GetNode(ColorButton(color_)).BoundsOnScreen();
  if (Node* parent = arrow.Parent()) {
    const Vec2 centre = parent->ConvertFromScreen({box.x + box.width / 2, box.y});
    arrow.SetPosition({centre.x, arrow.Position().y});
  }
}

void GuildLingYuPage::OnFlush(const FlushRequests&) {
  PlaceMarks();
  const std::vector<int>* levels = data_.GetLingYuCellData(slot_ - 1);
  // Before the levels arrive the marks have already moved, but the texts and stars stay as they
  // were. The size test covers a slot sent with fewer colours.
  if (!levels || color_ >= static_cast<int>(levels->size())) return;
  // The clamp bounds both lookups: a level of 12 is drawn as ten stars.
  const int level = std::clamp((*levels)[static_cast<size_t>(color_)], 0, kStars);
  Rich("rich_ly_curattr_txt").Set(AttrText(Row(color_, level), "ZWSX"));
  const LingYuStarRow* next = Row(color_, level + 1);
  Rich("rich_ly_nextattr_txt").Set(AttrText(next, "DJYM"));
  for (int star = 1; star <= kStars; ++star) {
    Image(Format("img_ly_star_%d", star))
        .SetPicture(star <= level ? StarPicture(color_) : "res/xui/common/start_1_lock.png");
  }
  ShowMaterial(next);
}

void GuildLingYuPage::ShowMaterial(const LingYuStarRow* next) {
  // Without a next row there is nothing to pay, so the labels are emptied to clear the previous
  // choice's material.
  if (!next) {
    Text("lbl_need_stuff_name").Set("");
    Text("lbl_need_stuff_num").Set("");
    return;
  }
  const int64_t held = ItemData::Instance().GetItemNumInBagById(next->stuff_id);
  Text("lbl_need_stuff_name").Set(ItemCatalogue::GetItemName(next->stuff_id) + " :");
  Text("lbl_need_stuff_num")
      .Set(Format("%d/%d", held, next->stuff_count),
           held >= next->stuff_count ? COLOR3B::GREEN : COLOR3B::RED);
}

}  // namespace corvanth
