#pragma once
// Where everything of the side menu stands, in twips: read by its construction, its artwork, its
// hit test and keyboard stops, and its tests.

#include "ui/controls/artwork.h"
#include "ui/controls/geometry.h"

#include <array>

namespace vyx::ui::sidemenulayout {

inline constexpr TwPlace kClient{0, 0, 1275, 2160};
inline constexpr TwPlace kPicture{0, 0, 1260, 2145};

// The picture's items, top to bottom, in twips from its top; a press between them does nothing.
enum Item { kCalculator, kStyle, kInternet, kOptions, kAbout };
inline constexpr std::array<art::MenuItem, 5> kItems{{{{"Calculator", 0, 315}, false},
                                                      {{"Style", 706, 1080}, true},
                                                      {{"Internet", 1081, 1440}, true},
                                                      {{"Options", 1441, 1755}, false},
                                                      {{"About", 1801, 2145}, false}}};
// The rules between Calculator and the items with menus, and above About.
inline constexpr std::array<int, 2> kRules{510, 1778};
// Where the Style and Internet menus pop up, beside their items.
inline constexpr TwPoint kStylePopup{1215, 800};
inline constexpr TwPoint kInternetPopup{1215, 1125};

} // namespace vyx::ui::sidemenulayout
