#pragma once
// Where everything of the main window stands, in twips: read by its construction, its artwork,
// its hit tests and keyboard stops, and its tests.

#include "ui/controls/artwork.h"
#include "ui/controls/geometry.h"

#include <array>

namespace vyx::ui::mainlayout {

inline constexpr TwPlace kClient{0, 0, 7050, 3075};

// Title band.
inline constexpr TwPlace kTitleBand{0, 0, 7050, 465};
inline constexpr TwPlace kCategoryBox{2400, 60, 2655, 315};
// The band's "Category:" ends here, just left of the box.
inline constexpr int kCategoryCaptionEnd = 2300;
inline constexpr TwPlace kCategoryInfoButton{5115, 60, 300, 315};

// Easy style.
inline constexpr TwPlace kAmountCaption{1320, 720, 540, 225};
inline constexpr TwPlace kFromUnitCaption{4440, 720, 960, 225};
inline constexpr TwPlace kAmountField{600, 960, 2000, 310};
inline constexpr TwPlace kFromUnitField{3240, 960, 2895, 310};
inline constexpr TwPlace kFromTreeButton{6180, 960, 300, 315};
inline constexpr TwPlace kEqualsCaption{2160, 1440, 1620, 225};
inline constexpr TwPlace kResultCaption{1200, 1800, 735, 225};
inline constexpr TwPlace kToUnitCaption{4320, 1800, 1155, 225};
inline constexpr TwPlace kResultField{600, 2040, 2000, 310};
inline constexpr TwPlace kToUnitField{3240, 2040, 2895, 310};
inline constexpr TwPlace kToTreeButton{6180, 2040, 300, 315};

// Bottom bar and status line.
inline constexpr TwPlace kBottomBar{0, 2760, 7050, 315};
inline constexpr TwPlace kStatusLine{1125, 2800, 3735, 255};
// The bar's fields, in twips from its left edge. The status field only shows the hints: the
// status line over it opens About. Between it and Help lies a gap that does nothing.
inline constexpr Zone kExitField{"Exit", 0, 1064};
inline constexpr Zone kStatusField{"Status", 1065, 4905};
inline constexpr Zone kHelpField{"Help", 4910, 5985};
inline constexpr Zone kMenuField{"Menu", 5986, 7050};
inline constexpr art::BarFields kBarFields{kExitField, kStatusField, kHelpField, kMenuField};
// The fields with a keyboard stop, in reading order: 0 Exit, 1 Help, 2 Menu.
inline constexpr std::array<Zone, 3> kBarKeyFields{kExitField, kHelpField, kMenuField};

// The advanced panel over the easy style, and its controls within it.
inline constexpr TwPlace kAdvancedPanel{0, 720, 7095, 1935};
inline constexpr TwPlace kClickHint{0, 0, 6855, 255};
inline constexpr TwPlace kResetHint{0, 240, 6855, 255};
inline constexpr TwPlace kAdvancedAmount{120, 720, 735, 285};
inline constexpr TwPlace kAdvancedResult{3240, 720, 1335, 285};
inline constexpr TwPlace kHoverHint{0, 1500, 6975, 255};
// The eight places of the fraction: 0 to 3 the amount's units (upper row 0 1, lower row 2 3),
// 4 to 7 the result's, alike.
inline constexpr std::array<TwPlace, 8> kUnitLabels{{{960, 600, 855, 255},
                                                     {2160, 600, 855, 255},
                                                     {960, 960, 855, 255},
                                                     {2160, 960, 855, 255},
                                                     {4680, 600, 855, 255},
                                                     {5880, 600, 855, 255},
                                                     {4680, 960, 855, 255},
                                                     {5880, 960, 855, 255}}};
// The signs between the places, sized to their text.
struct Sign {
    int index, left, top;
    const char* text;
};
inline constexpr std::array<Sign, 5> kFractionSigns{{{4, 1920, 600, "X"},
                                                     {5, 1920, 960, "X"},
                                                     {12, 3045, 750, "="},
                                                     {6, 5640, 600, "X"},
                                                     {7, 5640, 960, "X"}}};
// The fraction bars.
inline constexpr std::array<TwLine, 2> kFractionBars{{{960, 870, 3000, 870}, {4680, 870, 6720, 870}}};

// Where the pop-ups open, in twips from the main window's outer top left corner: the tree picker
// beside the unit field it fills, the list picker below the unit label it fills, and the side menu
// above the bottom bar, its bottom right corner this far in from the window's.
inline constexpr TwPoint kFromTreePicker{3300, 1620};
inline constexpr TwPoint kToTreePicker{3300, 2700};
inline constexpr int kListPickerBelowLabel = 1255;
inline constexpr TwPoint kSideMenuCorner{7140, 3450};
inline constexpr int kSideMenuMargin = 50;

} // namespace vyx::ui::mainlayout
