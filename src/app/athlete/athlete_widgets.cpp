/*
 * Two helpers shared by the athlete windows. One ties a help button to the window registered under
 * its topic's entry name. The other builds a bold, underlined, centred heading label that belongs
 * to the given parent.
 */
#include "athlete/athlete_widgets.h"

#include <QAbstractButton>
#include <QLabel>

#include "shell/app_context.h"
#include "shell/entry_names.h"

namespace trondavel {

void bindHelpButton(QAbstractButton* button, HelpTopic topic) {
    const QString entryName = entry::helpTopic(static_cast<int>(topic));
    // Availability is read only once, when the button is bound. The click handler captures the
    // entry name by value and opens whatever is registered under it at click time.
    button->setEnabled(app().windows.available(entryName));
    QObject::connect(button, &QAbstractButton::clicked, button, [entryName] { app().windows.open(entryName); });
}

QLabel* sectionHeading(const QString& objectName, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    QFont f = label->font();
    f.setBold(true);
    f.setUnderline(true);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace trondavel
