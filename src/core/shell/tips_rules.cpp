/*
 * Picks the tips list of the context that opened the window, steps a TipsBrowser through it with
 * wrap-around, and places the window over the main window inside the screen. start, next and
 * previous each pick a 1-based number and hand it to show, which stores it and copies that tip
 * into the text only when the tip is not empty.
 */
#include "shell/tips_rules.h"

#include <algorithm>
#include <cmath>

namespace trondavel {

const QStringList& tipsOf(const Tips& tips, TipsContext context) {
    // The list is returned by reference, so Closed needs an empty list that outlives the call.
    static const QStringList none;
    switch (context) {
    case TipsContext::MainWindow: return tips.mainWindow;
    case TipsContext::WeekEditor: return tips.weekEditor;
    case TipsContext::TestWindow: return tips.testWindow;
    case TipsContext::Closed: break;
    }
    return none;
}

void TipsBrowser::start(double random) {
    if (tips_.isEmpty()) return;
    // A NaN fails every comparison, so the negated test also turns it into 0.
    if (!(random >= 0.0)) random = 0.0;  // also NaN
    // With 5 tips, random 0.99 gives floor(5.95) = 5; a random of exactly 1.0 gives 6, which the
    // clamp brings back to 5.
    const int n = static_cast<int>(std::floor(count() * random + 1));
    show(std::clamp(n, 1, count()));
}

void TipsBrowser::next() {
    if (tips_.isEmpty()) return;
    show(number_ >= count() ? 1 : number_ + 1);
}

void TipsBrowser::previous() {
    if (tips_.isEmpty()) return;
    show(number_ <= 1 ? count() : number_ - 1);
}

void TipsBrowser::show(int number) {
    number_ = number;
    const QString& tip = tips_[number - 1];
    if (!tip.isEmpty()) text_ = tip;
}

QPoint tipsPositionOverMainWindow(const QRect& screen, int windowWidth, int windowHeight, int mainClientTop,
                                  int backgroundTop, int stripTop) {
    const int left = screen.left() + (screen.width() - windowWidth) / 2;
    const int top = mainClientTop + backgroundTop + stripTop + windowHeight;
    return keepOnScreen(QPoint(left, top), windowWidth, windowHeight, screen);
}

QPoint keepOnScreen(const QPoint& topLeft, int windowWidth, int windowHeight, const QRect& screen) {
    if (screen.isEmpty()) return topLeft;
    // The max is taken after the min, so a window wider or taller than the screen ends up at the
    // screen's left or top edge.
    const int right = screen.left() + screen.width() - windowWidth;
    const int bottom = screen.top() + screen.height() - windowHeight;
    return {std::max(screen.left(), std::min(topLeft.x(), right)), std::max(screen.top(), std::min(topLeft.y(), bottom))};
}

}  // namespace trondavel
