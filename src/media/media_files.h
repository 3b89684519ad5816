// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kn::media {

// Every media file of the game, relative to the game folder (the working directory) and
// looked up in the installed data folder when missing there (ui/data_lookup.h). All optional.
inline constexpr const char* kCpuWav = "Data base/Sound/Cpu.wav";
inline constexpr const char* kClickWav = "Data base/Sound/Click.wav";
inline constexpr const char* kGongWav = "Data base/Sound/Gong.wav";
inline constexpr const char* kFinalMid = "Data base/Sound/Final.mid";
inline constexpr const char* kThunderWav = "Data base/Sound/Фон/Гром.wav";
inline constexpr const char* kRainWav = "Data base/Sound/Фон/Дождь.wav";
inline constexpr const char* kGameOverAvi = "Data base/Video/GameOver.avi";
inline constexpr const char* kYouWinAvi = "Data base/Video/YouWin.avi";

}  // namespace kn::media
