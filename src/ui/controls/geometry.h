#pragma once
// The twips geometry of the windows' designs: every place is written in twips (1440 to the inch)
// and turned into pixels only where a control is placed or a picture drawn.

#include <QRect>

class QWidget;

namespace vyx::ui {

// Twips (1440 to the inch) to pixels at 96 dpi: 15 twips to a pixel.
constexpr int Px(int twips) {
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}
constexpr int Tw(int pixels) {
    return pixels * 15;
}
inline QRect TwRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}
// Places a control at a position and size in twips.
void PlaceTw(QWidget* w, int left, int top, int width, int height);

// A control's place in twips, as a window's layout table writes it.
struct TwPlace {
    int left, top, width, height;
};
inline QRect TwRect(const TwPlace& place) {
    return TwRect(place.left, place.top, place.width, place.height);
}
inline void PlaceTw(QWidget* w, const TwPlace& place) {
    PlaceTw(w, place.left, place.top, place.width, place.height);
}
struct TwPoint {
    int x, y;
};
struct TwLine {
    int x1, y1, x2, y2;
};

// A zone of a picture along one of its axes, in twips from its edge, both ends included: the
// picture draws it, a press inside it acts, and a keyboard stop stands over it.
struct Zone {
    const char* name;
    int from, to;
    constexpr bool Contains(int tw) const { return tw >= from && tw <= to; }
    // The first twip past the zone.
    constexpr int End() const { return to + 1; }
    constexpr int Middle() const { return (from + to) / 2; }
};
// The place of a zone across a picture at its place: a column of a bar, a row of a menu.
constexpr TwPlace ColumnIn(const TwPlace& picture, const Zone& zone) {
    return {picture.left + zone.from, picture.top, zone.End() - zone.from, picture.height};
}
constexpr TwPlace RowIn(const TwPlace& picture, const Zone& zone) {
    return {picture.left, picture.top + zone.from, picture.width, zone.End() - zone.from};
}

} // namespace vyx::ui
