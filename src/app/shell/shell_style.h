#pragma once
// The program's style: the platform's own, except that the pictures of the toolbar
// extension buttons (the "»" a menu bar or a toolbar shows when it is too narrow
// for its entries) are read the first time they are drawn. The main window's menu
// bar and toolbar ask for them when they are built, and reading them then made Qt
// try every image plugin before the window's first paint.
#include <QIcon>
#include <QProxyStyle>

namespace trondavel {

class ShellStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap sp, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// An icon that asks `style` for its standard icon `sp` the first time it is drawn
// or measured.
QIcon deferredStandardIcon(const QStyle* style, QStyle::StandardPixmap sp);

}  // namespace trondavel
