#pragma once
// Every picture of the program, drawn by code so that it stays sharp at any scale and needs no
// binary files. Sizes are in twips, as in the windows' designs.

#include "ui/controls/geometry.h"

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <functional>
#include <span>

namespace vyx::ui {
// The windows' background colour, under the tiled Texture().
inline const QColor kBackColor(14, 75, 146);
} // namespace vyx::ui

namespace vyx::ui::art {

// The small tile laid over the background colour.
const QPixmap& Texture();
// A picture button with its caption in the artwork ("OK", "Cancel", "Close").
QPixmap Button(const QString& caption, int widthTw, int heightTw);
// The small "i" button: a white letter i on a blue square.
QPixmap InfoButton(int widthTw, int heightTw);
// The down-arrow button beside a unit field.
QPixmap DownArrow(int widthTw, int heightTw);
// The close button of the tree picker: a yellow triangle pointing up on a blue square.
QPixmap CloseTriangle(int widthTw, int heightTw);
// A picture label: the text in the program's lettering on a transparent ground.
QPixmap PictureLabel(const QString& text, int widthTw, int heightTw);
// A title picture of a window ("Options", "Encyclopedia", "Latest version").
QPixmap TitlePicture(const QString& text, int widthTw, int heightTw);
// The title band of the main window with the word "Category:" right-aligned to end at the given
// place, left of the category box.
QPixmap TitleBand(int widthTw, int heightTw, int captionEndTw);
// The bottom bar's fields, named as the bar writes them, in twips from its left edge.
struct BarFields {
    Zone exit, status, help, menu;
};
QPixmap BottomBar(int widthTw, int heightTw, const BarFields& fields);
// An item of the side menu, named as the menu writes it; one that opens a menu of its own shows
// an arrow.
struct MenuItem {
    Zone zone;
    bool opensMenu;
};
// The rules between groups of items are drawn at the given heights.
QPixmap SideMenu(int widthTw, int heightTw, std::span<const MenuItem> items, std::span<const int> rulesTw);
// The About window's banner with the program's title.
QPixmap Banner(int widthTw, int heightTw);
// A picture of books for the Encyclopedia.
QPixmap Books(int widthTw, int heightTw);
// A link button: a caption on a framed panel (download site, homepage).
QPixmap LinkButton(const QString& caption, const QString& subtitle, int widthTw, int heightTw);
// The seven 16 x 16 tree pictures, numbered 1 to 7.
QPixmap TreeIcon(int number);
// The program's icon.
QPixmap AppIcon(int sizePx);
// An icon drawn the first time it is shown, in every mode the same picture.
QIcon LazyIcon(std::function<QPixmap()> draw);

} // namespace vyx::ui::art
