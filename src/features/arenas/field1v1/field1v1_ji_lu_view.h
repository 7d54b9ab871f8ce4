#pragma once

#include "base/handle.h"
#include "features/arenas/field1v1/field1v1_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// One challenge report as a sentence, with its age.
class Field1v1JiLuItem : public BaseRender<ChallengeFieldReport> {
 public:
  // The sentence alone, without the age.
  static std::string Sentence(const ChallengeFieldReport& report);

 protected:
  void OnFlush() override;
};

// The player's challenge reports.
class Field1v1JiLuView : public XuiBaseView {
 public:
  explicit Field1v1JiLuView(const Field1v1Data& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override { list_ = {}; }

  const Field1v1Data& data_;
  Handle<ListView<Field1v1JiLuItem>> list_;
};

// The settlement prestige and bound gold that wait to be fetched.
class Field1v1ViewShengWang : public XuiBaseView {
 public:
  explicit Field1v1ViewShengWang(const Field1v1Data& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  const Field1v1Data& data_;
  Handle<BaseCell> prestige_;
  Handle<BaseCell> gold_;
};

}  // namespace corvanth
