#pragma once
// The strip under the toolbar: the title picture stretched across it, the runner
// that crosses it once after each start, and the two titles drawn on it.
#include <QWidget>
#include <array>

class QLabel;
class QTimer;

namespace trondavel {

class TitleStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRunnerFrames = 17;
    // formTop: where the strip stands on the window surface, in pixels (the
    // titles are placed in surface coordinates).
    explicit TitleStrip(QWidget* parent = nullptr);
    void setFormTop(int formTop) { formTop_ = formTop; }
    // Loads the strip picture from the program folder.
    void loadStrip();
    // Loads the runner frames (hidden until the runner crosses).
    void loadRunner();
    // One step of the runner; false once it has crossed.
    bool stepRunner();
    int runnerFrame() const { return frame_; }
    QLabel* runnerPicture(int index) const { return runner_[static_cast<std::size_t>(index)]; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeRunner();
    QPixmap strip_;
    int formTop_ = 0;
    int frame_ = 0;
    std::array<QLabel*, kRunnerFrames> runner_{};
};

// Draws a title the way the main window does: a dark shadow, a light edge and the
// face, Arial at the given size, at (x, y) twips of the surface.
void drawTitle(QPainter& painter, const QString& text, int pointSize, double xTwips, double yTwips,
               const QColor& face, double faceOffsetTwips);

}  // namespace trondavel
