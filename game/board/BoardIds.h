// Coin-shop items whose purchase counts the board reads from the profile.
#pragma once

namespace boardids {

inline constexpr int kStoreItemPacketUpgrade = 13;
inline constexpr int kStoreItemRoofCleaner = 15;
inline constexpr int kStoreItemRake = 16;

} // namespace boardids
