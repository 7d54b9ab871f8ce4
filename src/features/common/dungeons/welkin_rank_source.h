#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "features/dungeons/tower/welkin_rows.h"

namespace corvanth {

// What the sky tower's title preview reads: the floor passed and the titles of its floors. The
// tower's own model and the daily dungeons' each answer it.
class WelkinRankSource {
 public:
  virtual ~WelkinRankSource() = default;

  // -1 when there is no floor to show.
  virtual int GetPassLevel() const = 0;
  virtual int GetCfgMaxLevel() const = 0;
  // Null without the floor.
  virtual const TianxiangeLevelRow* GetCfgByLevel(int level) const = 0;
  virtual int64_t GetTotalZhanliByLevel(int level) const = 0;
  virtual int64_t GetNextZhanliByLevel(int level) const = 0;
};

// Answers from a model with lookups of those names; a model not yet made shows no floor.
template <typename Model>
class WelkinRanksOf final : public WelkinRankSource {
 public:
  explicit WelkinRanksOf(std::function<const Model*()> find) : find_(std::move(find)) {}

  int GetPassLevel() const override {
    const Model* model = find_();
    return model ? model->GetPassLevel() : -1;
  }
  int GetCfgMaxLevel() const override {
    const Model* model = find_();
    return model ? model->GetCfgMaxLevel() : 0;
  }
  const TianxiangeLevelRow* GetCfgByLevel(int level) const override {
    const Model* model = find_();
    return model ? model->GetCfgByLevel(level) : nullptr;
  }
  int64_t GetTotalZhanliByLevel(int level) const override {
    const Model* model = find_();
    return model ? model->GetTotalZhanliByLevel(level) : 0;
  }
  int64_t GetNextZhanliByLevel(int level) const override {
    const Model* model = find_();
    return model ? model->GetNextZhanliByLevel(level) : 0;
  }

 private:
  std::function<const Model*()> find_;
};

}  // namespace corvanth
