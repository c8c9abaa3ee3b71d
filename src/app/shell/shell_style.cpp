/*
 * Gives the program's style toolbar extension icons that ask the base style for their picture only
 * when first used. ShellStyle::standardIcon hands back a DeferredStandardIcon for the two
 * extension pixmaps and passes every other request to QProxyStyle. The engine forwards each paint,
 * size and pixmap call to a cached icon, which it fills on the first of those calls.
 */
#include "shell/shell_style.h"

#include <QIconEngine>
#include <QPainter>

namespace trondavel {

namespace {

// Holds the style and pixmap to ask for, and the icon once read. Nothing is read when the engine
// is built.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap sp) : style_(style), sp_(sp) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Answered without reading the pictures: the styles have these icons.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("trondavel-deferred-standard-icon"); }
    // The copy takes read_ and icon_ along, so a clone made after the first read does not read
    // again.
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

private:
    // Asks the style once and keeps the result in icon_; every later call reuses it. The style
    // pointer is used at that first read, so the style must still exist then.
    const QIcon& icon() {
        if (!read_) {
            icon_ = style_->standardIcon(sp_);
            read_ = true;
        }
        return icon_;
    }
    const QStyle* style_;
    QStyle::StandardPixmap sp_;
    QIcon icon_;
    bool read_ = false;
};

}  // namespace

QIcon deferredStandardIcon(const QStyle* style, QStyle::StandardPixmap sp) {
    return QIcon(new DeferredStandardIcon(style, sp));
}

// Only the two extension pixmaps are deferred. They are taken from baseStyle() rather than this
// proxy, so the deferred read does not come back through this override.
QIcon ShellStyle::standardIcon(StandardPixmap sp, const QStyleOption* option, const QWidget* widget) const {
    // The option and widget only tell the direction of writing, the program's own.
    if (sp == SP_ToolBarHorizontalExtensionButton || sp == SP_ToolBarVerticalExtensionButton)
        return deferredStandardIcon(baseStyle(), sp);
    return QProxyStyle::standardIcon(sp, option, widget);
}

}  // namespace trondavel
