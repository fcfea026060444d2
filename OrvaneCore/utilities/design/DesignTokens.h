#pragma once

// Spacings and corner radii in device-independent pixels. The number in a name is a percentage of the base unit of 8.
namespace orvane {

inline constexpr int spacing25 = 2;
inline constexpr int spacing50 = 4;
inline constexpr int spacing75 = 6;
inline constexpr int spacing100 = 8;
inline constexpr int spacing150 = 12;
inline constexpr int spacing200 = 16;
inline constexpr int spacing300 = 24;
inline constexpr int spacing400 = 32;
inline constexpr int spacing600 = 48;
inline constexpr int spacing800 = 64;

inline constexpr int radius25 = 2;
inline constexpr int radius50 = 4;
inline constexpr int radius75 = 6;
inline constexpr int radius100 = 8;
inline constexpr int radius150 = 12;
inline constexpr int radius200 = 16;

}  // namespace orvane
