/*
 * Makes the plan windows' toolbar icons and buttons. planIcon loads the picture named by the
 * toolbar key from the pictures folder under the program folder. When the key is empty or the file
 * does not load, it falls back to the given style icon. planButton makes a tool button with a
 * 24-pixel icon and keyboard focus, and uses its tooltip as the accessible name too.
 */
#include "plan/plan_icons.h"

#include <QDir>
#include <QPixmap>

#include "shell/app_context.h"
#include "shell/picture_names.h"

namespace trondavel {

QIcon planIcon(const QWidget* widget, const QString& toolbarKey, QStyle::StandardPixmap fallback) {
    if (!toolbarKey.isEmpty()) {
        const QString path = QDir(app().stores.ProgramFolder)
                                 .filePath(pictures::folderName() + QLatin1Char('/') + pictures::toolbarIcon(toolbarKey));
        QPixmap picture;
        if (picture.load(path)) return QIcon(picture);
    }
    return widget->style()->standardIcon(fallback, nullptr, widget);
}

QToolButton* planButton(QWidget* parent, const QString& objectName, const QString& tooltip, const QIcon& icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

}  // namespace trondavel
