/*
 * Picks the music id for a scene, where the table's row for that scene goes before its type.
 */
#include "framework/audio/audio_tables.h"

#include "base/maths.h"
#include "framework/tables/config_manager.h"

namespace corvanth::AudioBg {

int ForScene(int scene_id, SceneType scene_type) {
  // From scene type 1.
  constexpr int kByType[] = {1005, 1002, 1002, 1002, 1003, 1002, 1002,
                             1003, 1003, 1001, 1001, 1002, 1002, 1002};
  const Table<AudioTable> table;
  if (const AudioSceneRow* row = Find(table->scene, scene_id)) return row->audio_id;
  // Type 5 reads index 4, 1003; types 0 and 15 fall outside the array and give Default.
  const int* by_type = At(kByType, static_cast<int64_t>(scene_type) - 1);
  return by_type ? *by_type : Default;
}

}  // namespace corvanth::AudioBg
