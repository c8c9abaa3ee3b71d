#pragma once
// The tips window: a small borderless window over the main window, the week
// editor or the test window, with one tip of that window's list, arrows to the
// previous and next tip and "Salir". A click on it, "Salir", Esc or a click
// elsewhere closes it.
#include <QPixmap>
#include <QWidget>

#include "shell/tips_rules.h"

class QTextEdit;
class QToolButton;

namespace trondavel {

class TipsWindow : public QWidget {
    Q_OBJECT
public:
    TipsWindow(TipsContext context, const QStringList& tips, QWidget* parent = nullptr);

    TipsContext context() const { return context_; }
    const TipsBrowser& browser() const { return browser_; }

    // The first tip (random in [0, 1)), the arrows.
    void start(double random);
    void showNext();
    void showPrevious();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showTip();
    bool browseKey(QKeyEvent* event);

    TipsContext context_;
    TipsBrowser browser_;
    QPixmap background_;
    QTextEdit* text_ = nullptr;
};

// Opens the tips window of a context at its place (closing one already open) and
// shows a random tip of the context's list.
TipsWindow* openTipsWindow(TipsContext context);
// The context of the open tips window; Closed when none is open.
TipsContext openTipsContext();

}  // namespace trondavel
