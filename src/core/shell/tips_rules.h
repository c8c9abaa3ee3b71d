#pragma once
// The tips window without its widgets: which list a context shows, the random
// first tip, the arrows with wrap-around, and where the window goes.
#include <QRect>
#include <QString>
#include <QStringList>

#include "storage/files.h"

namespace trondavel {

// Who opened the tips window; Closed when it is not open.
enum class TipsContext { Closed = 0, MainWindow = 1, WeekEditor = 2, TestWindow = 3 };

// The list of the tips file a context shows (empty for Closed).
const QStringList& tipsOf(const Tips& tips, TipsContext context);

// Walks one list of tips. The shown text changes only to a tip that has text: an
// empty tip keeps the previous text in the field.
class TipsBrowser {
public:
    explicit TipsBrowser(QStringList tips = {}) : tips_(std::move(tips)) {}

    // The first tip on opening: number Int(count × random + 1), random in [0, 1).
    void start(double random);
    // The next tip, back to the first after the last.
    void next();
    // The previous tip, to the last before the first.
    void previous();

    int count() const { return static_cast<int>(tips_.size()); }
    // The tip number (1..count), 0 while none has been picked.
    int number() const { return number_; }
    // What the text field shows.
    const QString& text() const { return text_; }

private:
    void show(int number);

    QStringList tips_;
    int number_ = 0;
    QString text_;
};

// Tips window sizes in twips.
constexpr double kTipsWidthTwips = 3900;
constexpr double kTipsHeightTwips = 1515;

// Placement over the main window (all in pixels): centred across the screen, its
// top at the main window's client top + the background's top + the title strip's
// top + the tips window's own height.
QPoint tipsPositionOverMainWindow(const QRect& screen, int windowWidth, int windowHeight, int mainClientTop,
                                  int backgroundTop, int stripTop);
// The window moved as little as needed to lie inside the screen.
QPoint keepOnScreen(const QPoint& topLeft, int windowWidth, int windowHeight, const QRect& screen);

}  // namespace trondavel
