// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/media_pack.h"

#include "media/media_files.h"
#include "ui/data_lookup.h"

namespace kn::media {

bool AnyMediaFile() {
  for (const char* path :
       {kCpuWav, kClickWav, kGongWav, kFinalMid, kThunderWav, kRainWav, kGameOverAvi, kYouWinAvi})
    if (ui::DataFileExists(path)) return true;
  return false;
}

}  // namespace kn::media
