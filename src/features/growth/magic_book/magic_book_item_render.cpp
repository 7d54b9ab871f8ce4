/*
 * Draws one book cell from its record and its sheet row, and hands taps on the cell or its picture
 * to the callbacks in the options. CreateChild must run before OnFlush, since it saves the
 * layout's name colour that OnFlush paints over.
 */
#include "features/growth/magic_book/magic_book_item_render.h"

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "MagicBook";

}  // namespace

void MagicBookItemRender::CreateChild() {
  plain_name_ = Text("lbl_book_name").Style().color;
  AddClickEventListener([this] {
    if (options_.on_cell) options_.on_cell(GetData());
  });
  OnClick("img_eff", [this] {
    if (options_.on_picture) options_.on_picture(GetData());
  });
}

void MagicBookItemRender::OnFlush() {
  const DianjiRecord& book = GetData();
  const int64_t neixi = data_.GetDianjiXiuLianInfo().value_or(0);
  const DianjiInfoRow* row = data_.GetDianjiNameByDianjiId(book.dianji_id);
  Label& name = Text("lbl_book_name");
  name.Set(row ? row->dianji_name : "");
  const bool active = book.level > 0;
  // The row is tested before its quality is read. Setting the plain colour again matters when a
  // cell drawn in a quality colour gets another book.
  name.SetColor(active && row ? DIANJI_BOOK[row->quality] : plain_name_);
  Text("lbl_book_text").Set(Lang(kModule, active ? "BookJihuoState" : "BookWeijihuoState"));
  Text("lbl_book_rank").Set(Lang(kModule, "BookRank", book.level));
  Sprite& picture = Image("img_eff");
  picture.SetPicture(ResPath::GetMagicBookPath(Format("%d", book.dianji_id)));
  picture.SetScale(options_.picture_scale);
  Show("img_selected_state", data_.IsEquipDianjiById(book.dianji_id));
  Show("img_zhu_xin", data_.GetZhuDianjiByDianjiId(book.dianji_id));
  Show("img_remind", options_.shows_dots && active && data_.CanImprove(book, neixi));
  const std::optional<int> selected = options_.selected_id ? options_.selected_id() : std::nullopt;
  // An empty selection equals no id, so book 0 is not framed by mistake.
  Show("img_cell_select", selected == book.dianji_id);
}

}  // namespace corvanth
