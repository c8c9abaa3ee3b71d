#pragma once
// Small pieces the athlete windows share.
#include <QString>

#include "printing/help_topics.h"

class QAbstractButton;
class QLabel;
class QWidget;

namespace trondavel {

// An "Ayuda" button opens the help page of its topic; it is enabled only while a
// window is registered for that page.
void bindHelpButton(QAbstractButton* button, HelpTopic topic);

// A centred, underlined section heading.
QLabel* sectionHeading(const QString& objectName, const QString& text, QWidget* parent);

}  // namespace trondavel
