/*
 * Builds the strip and shows its runner. The constructor makes one hidden label per runner frame;
 * loadStrip and loadRunner fill them from the program's picture folder. Each stepRunner call shows
 * one frame until all have been stepped through. placeRunner spreads the labels across the width
 * and runs again on every resize. paintEvent draws the picture, or a plain fill when none loaded,
 * then the titles shifted up by formTop_.
 */
#include "widgets/title_strip.h"

#include <QLabel>
#include <QPainter>

#include "shell/picture_names.h"
#include "widgets/twips.h"

namespace trondavel {

TitleStrip::TitleStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ImagenBarra"));
    setAccessibleName(QStringLiteral("TRONDAVEL 2.2 - PARA CORREDORES DE RESISTENCIA"));
    for (int i = 0; i < kRunnerFrames; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("ImagenCorredor%1").arg(i));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->hide();
        runner_[static_cast<std::size_t>(i)] = label;
    }
}

void TitleStrip::loadStrip() {
    strip_ = programPicture(pictures::titleStrip());
    update();
}

void TitleStrip::loadRunner() {
    for (int i = 0; i < kRunnerFrames; ++i) {
        const QPixmap p = programPicture(pictures::runnerFrame(i + 1));
        if (!p.isNull()) runner_[static_cast<std::size_t>(i)]->setPixmap(p);
    }
    placeRunner();
}

// frame_ counts the frames already stepped. After the seventeenth call it equals kRunnerFrames,
// and later calls return false without touching the labels. On that seventeenth call the last
// frame is hidden straight after being shown, so no frame remains visible.
bool TitleStrip::stepRunner() {
    if (frame_ > kRunnerFrames - 1) return false;
    for (QLabel* l : runner_) l->hide();
    runner_[static_cast<std::size_t>(frame_)]->show();
    ++frame_;
    if (frame_ == kRunnerFrames) runner_[kRunnerFrames - 1]->hide();
    return true;
}

void TitleStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeRunner();
}

void TitleStrip::placeRunner() {
    for (int i = 0; i < kRunnerFrames; ++i) {
        QLabel* l = runner_[static_cast<std::size_t>(i)];
        const QSize s = l->pixmap().isNull() ? QSize(height(), height()) : l->pixmap().size();
        // Frame i sits at a share i/16 of the free width. With a strip 816 wide and frames 48
        // wide, frame 0 is at x 0, frame 8 at 384 and frame 16 at 768. A frame with no picture is
        // sized as a square of the strip's height.
        const int x = (width() - s.width()) * i / (kRunnerFrames - 1);
        l->setGeometry(x, std::max(0, (height() - s.height()) / 2), s.width(), s.height());
    }
}

void drawTitle(QPainter& painter, const QString& text, int pointSize, double xTwips, double yTwips,
               const QColor& face, double faceOffsetTwips) {
    painter.save();
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(pointSize);
    painter.setFont(font);
    const int ascent = QFontMetrics(font).ascent();
    auto at = [&](double x, double y, const QColor& c) {
        painter.setPen(c);
        painter.drawText(tw(x), tw(y) + ascent, text);
    };
    at(xTwips, yTwips, QColor(32, 32, 32));
    at(xTwips - 35, yTwips - 45, QColor(255, 255, 155));
    at(xTwips - 25, yTwips - faceOffsetTwips, face);
    painter.restore();
}

void TitleStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!strip_.isNull())
        p.drawPixmap(rect(), strip_);
    else
        p.fillRect(rect(), QColor(0, 64, 128));
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(0, -formTop_);
    drawTitle(p, QStringLiteral("PARA CORREDORES DE RESISTENCIA"), 14, 500, 685, Qt::blue, 45);
    drawTitle(p, QStringLiteral("TRONDAVEL 2.2"), 30, 6950, 485, QColor(0, 128, 128), 35);
}

}  // namespace trondavel
