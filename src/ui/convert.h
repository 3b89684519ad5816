// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/clock.h"

namespace kn::ui {

// Conversions in the game's home locale, whatever the system locale, so a statistics file
// reads the same on every machine. The parsing functions are strict and throw ui::Error.

std::string IntToStr(std::int32_t value);
// Optional minus sign and decimal digits that fit 32 bits; nothing else.
std::int32_t StrToInt(std::string_view text);
bool TryStrToInt(std::string_view text, std::int32_t& value);

// A time span below one day as "H:MM:SS" (hours without a leading zero); the fraction of
// a second is dropped.
std::string TimeToStr(std::int64_t ms);
// "H:MM:SS", "HH:MM:SS" or "H:MM" with hours 0..23, minutes and seconds 0..59.
std::int64_t StrToTime(std::string_view text);
bool TryStrToTime(std::string_view text, std::int64_t& ms);

// "DD.MM.YYYY".
std::string DateToStr(const Date& date);

}  // namespace kn::ui
