#pragma once

#include <deque>
#include <map>

namespace corvanth {

// The limits that keep a crowded fight readable and cheap.
class FightThrottles {
 public:
  // Forgets what has run out.
  void Update(double now);
  // The frame time of the last update.
  double NowTime() const { return now_time_; }

  // Allowing a hit effect on the main role counts as playing it.
  bool GetIsCanPlayEffect(int effect_id, bool involves_main_role, bool hits_main_role);

  void RecordAudioTime(int audio_id, bool is_own_main_role);
  bool GetIsCanPlayAudio(int audio_id, bool is_own_main_role) const;

  void RecordFlowHpTime();
  bool GetIsCanFlowHp(bool involves_main_role) const;

  // Whether the player may be told again of being attacked.
  bool CanBehitRemind() const;
  void RecordBehitRemind();

 private:
  struct SoundRecord {
    int audio_id = 0;
    bool is_own_main_role = false;
    double end_time = 0;
  };

  double now_time_ = 0;
  std::deque<SoundRecord> audio_record_list_;
  std::deque<double> flowhp_end_times_;
  std::map<int, double> main_role_hited_effect_list_;  // When each was last allowed.
  double last_behit_remind_time_ = 0;
};

}  // namespace corvanth
