#include "editor_window/money.h"

#include "editor_window/controls.h"
#include "editor_window/texts.h"
#include "windowing/screen_pixels.h"

#include <QAction>
#include <QMenu>

namespace {

struct NamedSize
{
    const char *name; // shown before the size, or none
    int width, height;
};

// What the menu offers after the player's own screens, in its order.
// clang-format off
constexpr NamedSize CommonResolutions[] = {
    { "Steam Deck", 1280, 800 },
    { nullptr, 1280, 720 },  { nullptr, 1366, 768 },  { nullptr, 1600, 900 },
    { nullptr, 1920, 1080 }, { nullptr, 1920, 1200 }, { nullptr, 2560, 1080 },
    { nullptr, 2560, 1440 }, { nullptr, 3440, 1440 }, { nullptr, 3840, 2160 },
};
// clang-format on

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1×%2").arg(size.width()).arg(size.height());
}

QString itemText(const NamedSize &common)
{
    const QString size = sizeText({ common.width, common.height });
    return common.name ? QStringLiteral("%1 %2").arg(QString::fromUtf8(common.name), size) : size;
}

} // namespace

void Money::fillResolutionMenu(QMenu &menu)
{
    const MessageLanguage language = interfaceLanguage();
    const QList<QSize> screens = screenSizes_ ? screenSizes_() : ScreenSizesInDevicePixels();
    // Two screens of one size are one choice.
    QList<QSize> offered;
    for (const QSize &size : screens) {
        if (!offered.contains(size))
            offered << size;
    }
    // The menu opens on what the boxes hold, as a drop-down list opens on its
    // value; on the first item when they hold none of the sizes.
    const QSize shown(ui_.width->Text().toInt(), ui_.height->Text().toInt());
    const auto offer = [this, &menu, shown](const QString &text, const QSize &size) {
        QAction *item = menu.addAction(text, this, [this, size] {
            RunHandler(platform_, [this, size] { pickResolution(size); });
        });
        if (!menu.activeAction() && size == shown)
            menu.setActiveAction(item);
    };
    for (const QSize &size : offered)
        offer(Texts::ThisScreen.in(language).arg(sizeText(size)), size);
    for (const NamedSize &common : CommonResolutions)
        offer(itemText(common), { common.width, common.height });
    if (!menu.activeAction())
        menu.setActiveAction(menu.actions().value(0));
}

void Money::pickResolution(const QSize &size)
{
    ui_.width->setTextWhole(QString::number(size.width()));
    ui_.height->setTextWhole(QString::number(size.height()));
}
