#pragma once

#include <memory>

#include "features/dungeons/mijing/mijing_data.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class Alert;

// What the rows of one sweep list share: whether the player asked not to be asked again before a
// single sweep. It lasts until the list's rows are released.
struct MiJingSweepAsk {
  bool is_nolonger_tips = false;
};

// One module of the sweep list: its name, today's sweep, the level and the bound gold it takes,
// and its sweep button with a confirm dialog of its own.
class MiJingSaoDangItemRender : public BaseRender<MiJingSweepListRow> {
 public:
  explicit MiJingSaoDangItemRender(MiJingSweepAsk& ask);
  ~MiJingSaoDangItemRender() override;

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void OnClickSaoDang();

  MiJingSweepAsk& ask_;
  std::unique_ptr<Alert> dialog_;
};

}  // namespace corvanth
