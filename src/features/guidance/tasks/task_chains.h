#pragma once

namespace corvanth {

// Drives the repeatable tasks that the player has switched on. A chain runs only while its switch
// is on, and gives way in the order daily, guild, reward, ring.
class TaskChains {
 public:
  void SetIsOpenAutoDailyTask(bool on) { daily_.Switch(on); }
  void SetIsAutoDialyTasking(bool on) { daily_.Run(on); }
  void SetIsOpenAutoMengTask(bool on) { guild_.Switch(on); }
  void SetIsAutoMengTasking(bool on) { guild_.Run(on); }
  void SetIsOpenAutoTask(bool on) { reward_.Switch(on); }
  void SetIsAutoShangTasking(bool on) { reward_.Run(on); }
  // Unlike the others, this switch also sets its chain running.
  void SetIsOpenAutoPaohuanTask(bool on);
  void SetIsAutoPaohuanTasking(bool on) { ring_.Run(on && !daily_.is_auto_ing); }
  void AddAutoNextMengTaskTime(double now) { guild_.prve_check_time = now + guild_.check_gap_time; }

  bool IsDailyOpen() const { return daily_.is_open; }
  bool IsDailyRunning() const { return daily_.is_auto_ing; }

  void Update(double now);
  void OnTaskUpdated(int task_type);
  // The switches stay as they are.
  void StopAll();
  void OnSceneTypeChange();

 private:
  struct Chain {
    double check_gap_time = 0;
    bool is_open = false;
    bool is_auto_ing = false;
    double prve_check_time = 0;

    void Switch(bool on) {
      is_open = on;
      Run(is_auto_ing);
    }
    void Run(bool on) { is_auto_ing = on && is_open; }
    bool TakeTurn(double now);
  };

  void CheckAutoDailyTask(double now);
  void CheckAutoPaohuanTask();
  // Whether it set out.
  static bool FollowUnfinished(int task_type, Chain& chain);

  Chain daily_{.check_gap_time = 3};
  Chain guild_{.check_gap_time = 3};
  Chain reward_{.check_gap_time = 2};
  Chain ring_{.check_gap_time = 2};
};

}  // namespace corvanth
