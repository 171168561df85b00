/*
 * Paints the program's pictures with QPainter and hands each back as a finished pixmap. For sizes
 * in twips, Canvas makes a transparent pixmap at the screen's ratio, Bevel or a gradient lays the
 * ground, and Text sets lettering on top as filled outlines. That order matters: Bevel replaces
 * the painter's pen and brush, and Text takes its colour from the pen. TreeIcon and AppIcon work
 * in plain pixels without Canvas. A QGuiApplication must exist before a picture is made, as
 * QPixmap needs one; LazyIcon puts the drawing off until an icon is used.
 */
#include "ui/controls/artwork.h"

#include "ui/controls/geometry.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace vyx::ui::art {
namespace {

// Without an application, or with a mere QCoreApplication, the cast gives null and the ratio is 1;
// a smaller ratio is raised to 1.
qreal Ratio() {
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app ? std::max<qreal>(1.0, app->devicePixelRatio()) : 1.0;
}

// A transparent pixmap of a twip size, painted at the screen's pixel ratio.
QPixmap Canvas(int widthTw, int heightTw) {
    const qreal ratio = Ratio();
    // The floor of 1 prevents a null pixmap, which QPainter cannot paint on. The product is
    // rounded to whole pixels: 20 x 21 at ratio 1.5 gives 30 x 32.
    QPixmap pixmap(QSize(std::max(1, Px(widthTw)), std::max(1, Px(heightTw))) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The size must be set in pixels, because Advance and Text compute their scale from pixelSize(),
// which is -1 for a font sized in points. The floor of 6 covers very low pictures, whose fraction
// may come to 0.
QFont Lettering(int pixelSize, bool bold = true, bool italic = false) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(std::max(6, pixelSize));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Every size of lettering is drawn from one font of each style, scaled: each size drawn or
// measured directly would load a font engine of its own, a cost paid at start-up.
constexpr int kBaseSize = 32;

QFont BaseOf(const QFont& font) {
    QFont base = font;
    base.setPixelSize(kBaseSize);
    return base;
}

// The width at the base size is scaled in proportion: 320 at 32 pixels counts as 160 at 16. Text
// scales its outlines by the same factor, so measured and drawn widths agree.
qreal Advance(const QFont& font, const QString& text) {
    return QFontMetricsF(BaseOf(font)).horizontalAdvance(text) * font.pixelSize() / kBaseSize;
}

// Draws text in the painter's font and pen colour, aligned in a box, as drawText does.
void Text(QPainter& p, const QRectF& box, int flags, const QString& text) {
    const QFont base = BaseOf(p.font());
    const QFontMetricsF metrics(base);
    const qreal scale = qreal(p.font().pixelSize()) / kBaseSize;
    const qreal width = metrics.horizontalAdvance(text) * scale;
    qreal x = box.left() + (box.width() - width) / 2;
    if (flags & Qt::AlignLeft) x = box.left();
    if (flags & Qt::AlignRight) x = box.right() - width;
    // The baseline, placed so that ascent and descent together are centred. With a box 30 high,
    // scale 0.5, ascent 30 and descent 8 it lies (30 + 11) / 2 = 20.5 below the top, and the text
    // spans 5.5 to 24.5.
    qreal y = box.top() + (box.height() + (metrics.ascent() - metrics.descent()) * scale) / 2;
    if (flags & Qt::AlignTop) y = box.top() + metrics.ascent() * scale;
    QPainterPath path;
    path.addText(0, 0, base, text);
    // The shift and scaling must not reach the caller, who goes on drawing in picture coordinates
    // with the same painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(x, y);
    p.scale(scale, scale);
    p.fillPath(path, p.pen().color());
    p.restore();
}

// The lettering at the largest size up to pixelSize at which text fits the width.
QFont FittedLettering(const QString& text, qreal width, int pixelSize, bool bold = true,
                      bool italic = false) {
    QFont font = Lettering(pixelSize, bold, italic);
    // The 3 is slack in pixels. If the sum is 123 and the width 100, size 20 becomes 20 * 100 /
    // 123 = 16.26, cut to 16; cutting instead of rounding keeps the text inside. At the floor of 6
    // a long text can still be wider than its box.
    const qreal advance = Advance(font, text) + 3;
    if (advance > width) font.setPixelSize(std::max(6, static_cast<int>(pixelSize * width / advance)));
    return font;
}

// Leaves its translucent white pen and gradient brush set in the painter, so callers set their own
// pen before they draw on the panel.
void Bevel(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom, qreal radius) {
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.setBrush(gradient);
    // Half a pixel inwards, the one-pixel outline lies wholly within r; on the edge itself half of
    // it would fall outside.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

} // namespace

const QPixmap& Texture() {
    // Made once and never destroyed: a static's destructor would run in the exit handlers, which
    // Qt calls when the display goes away, past the end of the window system.
    static const QPixmap& tile = *new QPixmap([] {
        QPixmap pixmap(24, 24);
        pixmap.fill(kBackColor);
        QPainter p(&pixmap);
        QRandomGenerator random(1446); // fixed: the same texture on every run
        for (int i = 0; i < 90; ++i) {
            // bounded(22) gives 0 to 21, so shade runs from -11 to 10: green varies from 64 to 85,
            // blue from 135 to 156, and red, at half the swing, from 9 to 19.
            const int shade = static_cast<int>(random.bounded(22)) - 11;
            p.setPen(QColor(14 + shade / 2, 75 + shade, 146 + shade));
            p.drawPoint(static_cast<int>(random.bounded(24)), static_cast<int>(random.bounded(24)));
        }
        return pixmap;
    }());
    return tile;
}

QPixmap Button(const QString& caption, int widthTw, int heightTw) {
    QPixmap pixmap = Canvas(widthTw, heightTw);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, Px(widthTw), Px(heightTw));
    Bevel(p, r, QColor(96, 150, 220), QColor(20, 60, 130), 4);
    p.setPen(Qt::white);
    p.setFont(Lettering(static_cast<int>(r.height() * 0.55)));
    Text(p, r, Qt::AlignCenter, caption);
    return pixmap;
}

QPixmap InfoButton(int widthTw, int heightTw) {
    QPixmap pixmap = Canvas(widthTw, heightTw);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, Px(widthTw), Px(heightTw));
    Bevel(p, r, QColor(60, 110, 200), QColor(10, 40, 110), 3);
    p.setPen(Qt::white);
    p.setFont(Lettering(static_cast<int>(r.height() * 0.75), true, true));
    Text(p, r, Qt::AlignCenter, QStringLiteral("i"));
    return pixmap;
}

namespace {

// A small blue button with a triangle: pointing down (the unit lists) or up (closing the tree).
QPixmap TriangleButton(int widthTw, int heightTw, bool down, const QColor& colour, qreal scale) {
    QPixmap pixmap = Canvas(widthTw, heightTw);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, Px(widthTw), Px(heightTw));
    Bevel(p, r, QColor(60, 110, 200), QColor(10, 40, 110), 3);
    const qreal cx = r.center().x(), cy = r.center().y();
    // Half the triangle's width, taken from the shorter side so that the shape holds on an oblong
    // button. For 20 x 30 at scale 0.28 it is 5.6: the triangle is 11.2 across and 7.84 from base
    // to tip.
    const qreal s = std::min(r.width(), r.height()) * scale;
    // As y grows downwards, 1 puts the base 0.6 s above the centre and the tip 0.8 s below; -1
    // mirrors this.
    const qreal flip = down ? 1 : -1;
    QPainterPath triangle;
    triangle.moveTo(cx - s, cy - flip * s * 0.6);
    triangle.lineTo(cx + s, cy - flip * s * 0.6);
    triangle.lineTo(cx, cy + flip * s * 0.8);
    triangle.closeSubpath();
    p.fillPath(triangle, colour);
    return pixmap;
}

} // namespace

QPixmap DownArrow(int widthTw, int heightTw) {
    return TriangleButton(widthTw, heightTw, true, Qt::white, 0.28);
}

QPixmap CloseTriangle(int widthTw, int heightTw) {
    return TriangleButton(widthTw, heightTw, false, QColor(255, 220, 40), 0.3);
}

namespace {

// Fitted lettering over its own shadow.
QPixmap ShadowedLettering(const QString& text, int widthTw, int heightTw, qreal height, int offset,
                          const QColor& colour) {
    QPixmap pixmap = Canvas(widthTw, heightTw);
    QPainter p(&pixmap);
    const QRectF r(0, 0, Px(widthTw), Px(heightTw));
    p.setFont(FittedLettering(text, r.width(), static_cast<int>(r.height() * height), true, true));
    // The shadow comes first, so that the lettering covers it where the two overlap.
    p.setPen(QColor(0, 0, 40, 160));
    Text(p, r.translated(offset, offset), Qt::AlignCenter, text);
    p.setPen(colour);
    Text(p, r, Qt::AlignCenter, text);
    return pixmap;
}

} // namespace

QPixmap PictureLabel(const QString& text, int widthTw, int heightTw) {
    return ShadowedLettering(text, widthTw, heightTw, 0.85, 1, QColor(255, 230, 120));
}

QPixmap TitlePicture(const QString& text, int widthTw, int heightTw) {
    return ShadowedLettering(text, widthTw, heightTw, 0.8, 2, Qt::white);
}

QPixmap TitleBand(int widthTw, int heightTw, int captionEndTw) {
    QPixmap pixmap = Canvas(widthTw, heightTw);
    QPainter p(&pixmap);
    const QRectF r(0, 0, Px(widthTw), Px(heightTw));
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, QColor(40, 100, 190));
    gradient.setColorAt(1, QColor(8, 45, 110));
    p.fillRect(r, gradient);
    p.setPen(QColor(255, 255, 255, 120));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(Lettering(static_cast<int>(r.height() * 0.5), true, true));
    p.setPen(Qt::white);
    // The box runs from the left edge to captionEndTw, so the word ends there whatever its width
    // in the font.
    Text(p, QRectF(0, 0, Px(captionEndTw), r.height()), Qt::AlignRight | Qt::AlignVCenter,
         QStringLiteral("Category:"));
    return pixmap;
}

QPixmap BottomBar(int widthTw, int heightTw, const BarFields& fields) {
    QPixmap pixmap = Canvas(widthTw, heightTw);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = Px(heightTw);
    auto zone = [&](const Zone& field, QColor top, QColor bottom) {
        // The width is the difference of two converted edges, not a converted width, so a field
        // that starts where another ends meets it on the same pixel, without a rounding gap.
        const QRectF r(Px(field.from), 0, Px(field.End()) - Px(field.from), h);
        Bevel(p, r, top, bottom, 3);
        return r;
    };
    // The four panels come before the lettering, since each one changes the pen that the words are
    // drawn with.
    const QRectF exitZone = zone(fields.exit, QColor(230, 70, 60), QColor(140, 20, 20));
    zone(fields.status, QColor(40, 100, 190), QColor(8, 45, 110));
    const QRectF helpZone = zone(fields.help, QColor(170, 110, 60), QColor(100, 55, 20));
    const QRectF menuZone = zone(fields.menu, QColor(70, 170, 80), QColor(20, 95, 30));
    p.setFont(Lettering(static_cast<int>(h * 0.55)));
    p.setPen(Qt::white);
    // Exit: a cross and the word.
    const qreal s = h * 0.25;
    // In a bar 20 high, s is 5 and the cross, centred 11 from the zone's left edge, reaches from 6
    // to 16; the word is centred in the space from 20 on.
    const QPointF c(exitZone.left() + h * 0.55, exitZone.center().y());
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(c + QPointF(-s, -s), c + QPointF(s, s));
    p.drawLine(c + QPointF(-s, s), c + QPointF(s, -s));
    Text(p, exitZone.adjusted(h, 0, 0, 0), Qt::AlignCenter, QString::fromLatin1(fields.exit.name));
    Text(p, helpZone.adjusted(h * 0.9, 0, 0, 0), Qt::AlignCenter, QString::fromLatin1(fields.help.name));
    Text(p, QRectF(helpZone.left() + h * 0.2, 0, h * 0.7, h), Qt::AlignCenter, QStringLiteral("?"));
    Text(p, menuZone.adjusted(h * 0.9, 0, 0, 0), Qt::AlignCenter, QString::fromLatin1(fields.menu.name));
    QPainterPath up;
    const QPointF m(menuZone.left() + h * 0.6, menuZone.center().y());
    up.moveTo(m + QPointF(-s, s * 0.7));
    up.lineTo(m + QPointF(s, s * 0.7));
    up.lineTo(m + QPointF(0, -s * 0.9));
    up.closeSubpath();
    p.fillPath(up, Qt::white);
    return pixmap;
}

QPixmap SideMenu(int widthTw, int heightTw, std::span<const MenuItem> items, std::span<const int> rulesTw) {
    QPixmap pixmap = Canvas(widthTw, heightTw);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = Px(widthTw);
    const QRectF all(0, 0, w, Px(heightTw));
    Bevel(p, all, QColor(40, 100, 190), QColor(8, 45, 110), 4);
    p.setFont(Lettering(Px(200)));
    for (const MenuItem& item : items) {
        const QRectF r(Px(60), Px(item.zone.from), w - Px(120), Px(item.zone.End()) - Px(item.zone.from));
        p.setPen(Qt::white);
        Text(p, r, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(item.zone.name));
        if (item.opensMenu) {
            QPainterPath path;
            // The arrow's back lies 30 twips left of this point and its tip 42 to the right, so
            // the tip ends about at the right edge of the item's text box, 40 twips away.
            const QPointF c(r.right() - Px(40), r.center().y());
            const qreal s = Px(60);
            path.moveTo(c + QPointF(-s * 0.5, -s));
            path.lineTo(c + QPointF(s * 0.7, 0));
            path.lineTo(c + QPointF(-s * 0.5, s));
            path.closeSubpath();
            p.fillPath(path, Qt::white);
        }
    }
    p.setPen(QPen(QColor(255, 255, 255, 170), 1));
    for (const int rule : rulesTw)
        p.drawLine(QPointF(Px(60), Px(rule)), QPointF(w - Px(60), Px(rule)));
    return pixmap;
}

QPixmap Banner(int widthTw, int heightTw) {
    QPixmap pixmap = Canvas(widthTw, heightTw);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, Px(widthTw), Px(heightTw));
    QLinearGradient gradient(r.topLeft(), r.bottomRight());
    gradient.setColorAt(0, QColor(8, 40, 100));
    gradient.setColorAt(1, QColor(40, 110, 200));
    p.fillRect(r, gradient);
    p.setFont(Lettering(static_cast<int>(r.height() * 0.32), true, true));
    p.setPen(Qt::white);
    // Leaving out the bottom quarter centres the title at 37.5 per cent of the height, while the
    // second line is centred at 72.5. On a banner 100 high the sizes are 32 and 14, which keeps
    // the lines apart.
    Text(p, r.adjusted(0, 0, 0, -r.height() * 0.25), Qt::AlignCenter, QStringLiteral("Vyx Unit Converter 4"));
    p.setFont(Lettering(static_cast<int>(r.height() * 0.14), false, true));
    p.setPen(QColor(255, 230, 120));
    Text(p, r.adjusted(0, r.height() * 0.45, 0, 0), Qt::AlignCenter,
         QStringLiteral("units, measured exactly"));
    return pixmap;
}

QPixmap Books(int widthTw, int heightTw) {
    QPixmap pixmap = Canvas(widthTw, heightTw);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = Px(widthTw), h = Px(heightTw);
    const QColor colours[] = {QColor(170, 40, 40), QColor(40, 130, 60), QColor(200, 160, 40),
                              QColor(60, 80, 170)};
    for (int i = 0; i < 4; ++i) {
        // Odd books start 0.08 h lower and are shorter by as much, so all four stand on one line
        // at 0.9 h. Steps of 0.2 w with spines 0.17 w wide leave gaps of 0.03 w.
        const QRectF spine(w * (0.1 + i * 0.2), h * (0.15 + (i % 2) * 0.08), w * 0.17,
                           h * (0.75 - (i % 2) * 0.08));
        p.setPen(QPen(QColor(0, 0, 0, 120), 1));
        p.setBrush(colours[i]);
        p.drawRoundedRect(spine, 2, 2);
        p.setPen(QPen(QColor(255, 255, 255, 160), 1));
        p.drawLine(QPointF(spine.left() + 2, spine.top() + h * 0.15),
                   QPointF(spine.right() - 2, spine.top() + h * 0.15));
    }
    return pixmap;
}

QPixmap LinkButton(const QString& caption, const QString& subtitle, int widthTw, int heightTw) {
    QPixmap pixmap = Canvas(widthTw, heightTw);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, Px(widthTw), Px(heightTw));
    Bevel(p, r, QColor(245, 245, 250), QColor(190, 200, 220), 5);
    p.setPen(QColor(10, 40, 110));
    p.setFont(Lettering(static_cast<int>(r.height() * 0.26)));
    // The two text boxes overlap, but their centred lines do not: at a height of 100 the caption,
    // size 26, is centred at 31 and the subtitle, size 17, at 74.
    Text(p, r.adjusted(2, 2, -2, -r.height() * 0.4), Qt::AlignCenter, caption);
    p.setFont(Lettering(static_cast<int>(r.height() * 0.17), false));
    Text(p, r.adjusted(2, r.height() * 0.5, -2, -2), Qt::AlignCenter, subtitle);
    return pixmap;
}

QPixmap TreeIcon(int number) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    auto triangle = [&](QColor colour, bool down) {
        QPainterPath path;
        if (down) {
            path.moveTo(3, 5);
            path.lineTo(13, 5);
            path.lineTo(8, 12);
        } else {
            path.moveTo(5, 3);
            path.lineTo(12, 8);
            path.lineTo(5, 13);
        }
        path.closeSubpath();
        p.fillPath(path, colour);
    };
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    switch (number) {
    case 1:
        triangle(QColor(210, 30, 30), true);
        break;
    case 2:
        triangle(QColor(30, 60, 200), false);
        break;
    case 3:
        p.setPen(QColor(210, 30, 30));
        Text(p, QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("#"));
        break;
    case 4:
        p.setPen(QColor(30, 60, 200));
        // The painter keeps its own copy of the font, so the smaller size for two letters takes
        // effect only through another setFont.
        font.setPixelSize(10);
        p.setFont(font);
        Text(p, QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("Si"));
        break;
    case 5: {
        p.setPen(QPen(QColor(30, 120, 60), 1.5));
        for (int row : {6, 10}) {
            QPainterPath wave;
            wave.moveTo(2, row);
            wave.cubicTo(5, row - 3, 8, row + 3, 14, row - 1);
            p.drawPath(wave);
        }
        break;
    }
    case 6:
        triangle(QColor(30, 120, 220), false);
        break;
    case 7:
        p.setPen(QColor(210, 30, 30));
        font.setPixelSize(9);
        p.setFont(font);
        Text(p, QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("#?"));
        break;
    // Numbers outside 1 to 7 give a plain white square.
    default:
        break;
    }
    return pixmap;
}

QPixmap AppIcon(int sizePx) {
    QPixmap pixmap(sizePx, sizePx);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, sizePx, sizePx);
    p.setBrush(kBackColor);
    p.setPen(QPen(Qt::white, sizePx / 24.0));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), sizePx / 6.0, sizePx / 6.0);
    // A ruler above a balance, as the installed icon; shapes only, so no font is loaded for it.
    const qreal u = sizePx / 64.0;
    // Shapes are placed on a grid of 64 units to the icon's side: in an icon of 32 pixels the
    // ruler, 44 by 11 units, measures 22 by 5.5 pixels.
    const QColor gold(255, 230, 120);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawRoundedRect(QRectF(10 * u, 13 * u, 44 * u, 11 * u), 2 * u, 2 * u);
    p.setPen(QPen(kBackColor, 1.6 * u));
    // Seven marks stand at 15, 21 and on to 51, within the ruler's 10 to 54. Even ones reach down
    // to 20, odd ones to 17, in the background colour as if cut out.
    for (int k = 0; k < 7; ++k)
        p.drawLine(QPointF((15 + 6 * k) * u, 13 * u), QPointF((15 + 6 * k) * u, (k % 2 ? 17 : 20) * u));
    p.setPen(QPen(Qt::white, 3 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20 * u, 34 * u), QPointF(44 * u, 34 * u));
    p.drawLine(QPointF(32 * u, 34 * u), QPointF(32 * u, 52 * u));
    p.drawLine(QPointF(24 * u, 52 * u), QPointF(40 * u, 52 * u));
    p.setPen(QPen(Qt::white, 1.5 * u));
    // The pans' tops, at x + 6, are 20 and 44, the two ends of the beam. The gold brush is still
    // set, so drawPath fills the pans as well as outlining them.
    for (qreal x : {14.0, 38.0}) {
        QPainterPath pan;
        pan.moveTo(x * u, 44 * u);
        pan.lineTo((x + 6) * u, 34 * u);
        pan.lineTo((x + 12) * u, 44 * u);
        pan.closeSubpath();
        p.drawPath(pan);
    }
    return pixmap;
}

namespace {

// An icon drawn the first time a size of it is asked for.
class LazyIconEngine final : public QIconEngine {
public:
    explicit LazyIconEngine(std::function<QPixmap()> draw) : draw_(std::move(draw)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // Once a picture is there, draw_ is not called again: other sizes are scaled from this
        // one, keeping its proportions.
        if (drawn_.isNull()) drawn_ = draw_();
        return drawn_.size() == size ? drawn_
                                     : drawn_.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // A copy takes a finished picture along; one made before the first drawing calls its own draw_
    // later.
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }

private:
    std::function<QPixmap()> draw_;
    QPixmap drawn_;
};

} // namespace

QIcon LazyIcon(std::function<QPixmap()> draw) {
    // QIcon owns the engine and deletes it. The function runs only later, so whatever it captures
    // must stay valid as long as the icon and its copies; an empty function would throw when first
    // called.
    return QIcon(new LazyIconEngine(std::move(draw)));
}

} // namespace vyx::ui::art
