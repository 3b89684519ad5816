#include "media/media_pack.h"

#include <filesystem>

#include "media/media_files.h"

namespace kn::media {

bool AnyMediaFile() {
  std::error_code error;
  for (const char* path :
       {kCpuWav, kClickWav, kGongWav, kFinalMid, kThunderWav, kRainWav, kGameOverAvi, kYouWinAvi})
    if (std::filesystem::is_regular_file(path, error)) return true;
  return false;
}

}  // namespace kn::media
