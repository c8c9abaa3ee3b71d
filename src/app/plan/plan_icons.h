#pragma once
// Pictures of the plan windows' icon buttons: the shipped toolbar picture when it
// can be loaded, the style's standard icon otherwise.
#include <QIcon>
#include <QStyle>
#include <QToolButton>

namespace trondavel {

QIcon planIcon(const QWidget* widget, const QString& toolbarKey, QStyle::StandardPixmap fallback);
// An icon button with its tooltip, which is also its accessible name.
QToolButton* planButton(QWidget* parent, const QString& objectName, const QString& tooltip, const QIcon& icon);

}  // namespace trondavel
