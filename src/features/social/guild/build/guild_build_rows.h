#pragma once

#include "features/common/items/base_cell.h"
#include "ui/lists/base_render.h"

namespace corvanth {

// One hall of the guild with the blessing it grants: its picture, name and level, and what the
// blessing costs in contribution. The hall type, from 1, is its data. No page lists the halls
// yet; the tour shows them.
class GuildBuffItem : public BaseRender<int> {
 public:
  // The client effect type of each hall's blessing on the role.
  static constexpr int kFirstHallBuffType = 3011;
  static constexpr int ECT_GUILD_BUFF(int hall_type) { return kFirstHallBuffType + hall_type - 1; }

 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnClickBuff();

  Token confirm_;
};

// An item cell whose count stands small in its lower right corner.
class GuildStuffCell : public BaseCell {
 public:
  static constexpr float kCountFont = 14;
  static constexpr float kCountWidth = 80;
  static constexpr float kCountHeight = 16;

 protected:
  void OnFlush() override;
};

// A building stuff of the guild: its name in its quality's colour and a cell with the count the
// bag holds, grey while it holds none. The item id is its data.
class GuildStuffItemRender : public BaseRender<int> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<GuildStuffCell> cell_;
};

}  // namespace corvanth
