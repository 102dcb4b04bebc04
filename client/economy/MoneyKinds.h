#pragma once

#include <QtGlobal>

// The money kinds as the wire numbers them.
namespace economy {

inline constexpr qint32 kGold = 1;
inline constexpr qint32 kSilver = 2;
inline constexpr qint32 kCopper = 3;
inline constexpr qint32 kDiamond = 4;

}  // namespace economy
