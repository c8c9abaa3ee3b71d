// Draws every picture the program ships into the folder given on the command line.
//
// All pictures are plain vector drawings (gradients, paths, circles) made here, so
// the program carries no artwork from anywhere else. No text is drawn: the windows
// put their own captions on top of the pictures.
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QStringList>
#include <QtMath>
#include <cstdio>
#include <functional>

#include "shell/picture_names.h"

namespace {

using trondavel::pictures::kRunnerFrames;
namespace names = trondavel::pictures;

// Fixed colours shared by several pictures: the teal family marks the emblem ring and runners, and
// the orange is used by the emblem's sun, the calendar dot, the bar trend line and the cycle
// arrow.
const QColor kTeal(0, 128, 128);
const QColor kDeepTeal(0, 84, 96);
const QColor kOrange(240, 128, 24);
const QColor kSkyTop(120, 176, 230);
const QColor kSkyLow(214, 234, 250);

// Set once by main before any picture is drawn; save() joins every picture name onto it, so it
// must be set before the first save.
QString gOutFolder;
// Counts every file or folder that could not be written, plus every expected name found missing at
// the end; drawing carries on after a failure and main turns a non-zero count into exit status 1.
int gFailures = 0;

// Transparent canvases use premultiplied ARGB and start fully transparent, for icons laid over
// other widgets; opaque ones use RGB32 and start white, for full backgrounds that cover their
// area.
QImage canvas(int w, int h, bool transparent) {
    QImage img(w, h, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    img.fill(transparent ? Qt::transparent : Qt::white);
    return img;
}

// The format comes from the name's ending: "strip.bmp" is written as BMP and anything else as PNG.
// The test is case-sensitive, so "X.BMP" is written as PNG.
void save(const QImage& img, const QString& name) {
    const QString path = QDir(gOutFolder).filePath(name);
    const char* format = name.endsWith(QLatin1String(".bmp")) ? "BMP" : "PNG";
    if (!img.save(path, format)) {
        std::fprintf(stderr, "artwork: cannot write %s\n", qPrintable(path));
        ++gFailures;
    }
}

// The painter lives only inside this call, so painting has ended by the time callers save the
// image. Antialiasing is switched on for every picture drawn this way.
void paint(QImage& img, const std::function<void(QPainter&)>& draw) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
}

// ------------------------------------------------------------------ runner

// Direction of a limb: angle in degrees from the downward vertical, positive
// towards the running direction (+x).
QPointF limb(QPointF from, double angleDeg, double length) {
    // Angle 0 points straight down the image (+y), and 90 points along +x. For example,
    // limb((0,0), 90, 10) gives (10,0), and limb((0,0), 0, 10) gives (0,10).
    const double a = qDegreesToRadians(angleDeg);
    return from + QPointF(std::sin(a) * length, std::cos(a) * length);
}

// Joint positions of one running figure in image coordinates. Index 0 of each pair is the near
// limb and index 1 the far one, matching the drawing order in drawRunner.
struct Pose {
    QPointF hip, shoulder, head;
    QPointF knee[2], ankle[2], toe[2];
    QPointF elbow[2], hand[2];
};

// Running pose at gait phase `phase` (radians), for a figure whose hip stands at
// `hip` and whose thigh is `scale` long.
Pose runnerPose(double phase, QPointF hip, double scale) {
    Pose pose;
    // The hip rises, with negative y, by up to 12% of the thigh length twice per stride, when
    // either leg is under the body. At scale 10 and phase 0 it rises 1.2 px; at phase π/2 it does
    // not rise.
    const double bounce = 0.12 * scale * std::abs(std::cos(phase));
    pose.hip = hip + QPointF(0, -bounce);
    const double lean = 14.0;  // forward lean of the trunk
    // The trunk is 1.25 thigh lengths, tilted 14° forward. At scale 10 the shoulder sits about
    // (+3.0, −12.1) from the hip.
    pose.shoulder = pose.hip + QPointF(std::sin(qDegreesToRadians(lean)) * 1.25 * scale,
                                       -std::cos(qDegreesToRadians(lean)) * 1.25 * scale);
    pose.head = pose.shoulder + QPointF(0.22 * scale, -0.48 * scale);
    for (int side = 0; side < 2; ++side) {
        // The second side runs half a cycle behind, so its leg and arm always take the mirrored
        // position of the first.
        const double ph = phase + side * M_PI;
        const double thigh = 38.0 * std::sin(ph);
        // The knee folds while the leg swings forward and stays nearly straight in stance.
        // The knee folds most just after the push-off, while the thigh is still behind.
        const double flex = 10.0 + 95.0 * std::max(0.0, std::cos(ph + M_PI / 4));
        // The shin angle is the thigh angle minus the knee bend. At ph = 0 the thigh is vertical,
        // the bend is 10 + 95·cos(π/4) ≈ 77°, and the shin points back at −77°. The bend stays at
        // its 10° minimum while cos(ph + π/4) ≤ 0.
        const double shin = thigh - flex;
        pose.knee[side] = limb(pose.hip, thigh, scale);
        pose.ankle[side] = limb(pose.knee[side], shin, scale);
        // Adding 95° turns the foot nearly square to the shin, and it is 0.38 thigh lengths long.
        pose.toe[side] = limb(pose.ankle[side], shin + 95.0, 0.38 * scale);
        // Arms swing against the leg of the same side.
        const double upper = -42.0 * std::sin(ph);
        pose.elbow[side] = limb(pose.shoulder, upper, 0.8 * scale);
        // The forearm is bent a fixed 100° from the upper arm, so only the shoulder swing moves
        // the hand.
        pose.hand[side] = limb(pose.elbow[side], upper + 100.0, 0.7 * scale);
    }
    return pose;
}

void drawRunner(QPainter& p, const Pose& pose, double scale, const QColor& near, const QColor& far) {
    // The limb stroke width is 34% of the thigh length, which is 3.4 px at scale 10; the trunk
    // uses 1.35 times this.
    const double w = 0.34 * scale;
    auto stroke = [&](const QColor& c, double width) {
        QPen pen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        // drawPath would also fill an open path with the brush, closing the hip–knee–ankle
        // polyline into a triangle; clearing the brush keeps limbs as plain strokes.
        p.setBrush(Qt::NoBrush);
    };
    auto leg = [&](int s) {
        QPainterPath path(pose.hip);
        path.lineTo(pose.knee[s]);
        path.lineTo(pose.ankle[s]);
        path.lineTo(pose.toe[s]);
        p.drawPath(path);
    };
    auto arm = [&](int s) {
        QPainterPath path(pose.shoulder);
        path.lineTo(pose.elbow[s]);
        path.lineTo(pose.hand[s]);
        p.drawPath(path);
    };
    // Far limbs first, in the lighter colour.
    stroke(far, w);
    leg(1);
    arm(1);
    // The trunk is drawn after the far limbs and before the near ones, so the near leg and arm
    // overlap it while the far ones pass behind.
    stroke(near, w * 1.35);
    p.drawLine(pose.hip, pose.shoulder);
    stroke(near, w);
    leg(0);
    arm(0);
    // The head is filled last, without an outline, so it covers the rounded end of the trunk
    // stroke at the shoulder.
    p.setPen(Qt::NoPen);
    p.setBrush(near);
    p.drawEllipse(pose.head, 0.36 * scale, 0.36 * scale);
}

// Frame 1 gives phase 0, and each further frame adds 4π/kRunnerFrames. The last frame stops one
// step short of 4π, which is the pose of frame 1 again.
double runnerPhase(int frame) {
    // Two strides over the 17 frames that cross the title strip.
    return 2.0 * M_PI * (frame - 1) * 2.0 / kRunnerFrames;
}

void runnerFrames() {
    for (int f = 1; f <= kRunnerFrames; ++f) {
        // At scale 10 the hip at y 25 can reach at most 20 px down to the ankle (y 45), which
        // keeps the feet inside the 48 px square and just above the shadow at y 45.5.
        QImage img = canvas(48, 48, true);
        paint(img, [&](QPainter& p) {
            const double scale = 10.0;
            const Pose pose = runnerPose(runnerPhase(f), QPointF(22, 25), scale);
            // A soft shadow on the ground.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 45));
            p.drawEllipse(QPointF(23, 45.5), 11, 1.8);
            drawRunner(p, pose, scale, kDeepTeal, QColor(70, 150, 160));
        });
        // Frames are numbered from 1 in their file names, matching the loop bounds.
        save(img, names::runnerFrame(f));
    }
}

// ------------------------------------------------------------------ landscapes

void cloud(QPainter& p, QPointF c, double size, int alpha) {
    // One outline made of overlapping puffs with a flat base, filled white with a
    // faint blue-grey belly, and a soft rim drawn as wide, faint strokes.
    const QPointF puffs[] = {{-1.0, 0.1}, {-0.55, -0.25}, {0.0, -0.45}, {0.55, -0.3}, {1.0, 0.05}, {0.25, 0.0},
                             {-0.3, 0.05}, {0.65, 0.1}};
    // Puff offsets and radii are in units of size. Each puff is 15% flatter than it is wide, and
    // the puffs reach about ±1.42·size horizontally, inside the ±1.6·size base cut.
    const double radii[] = {0.42, 0.55, 0.62, 0.5, 0.38, 0.5, 0.5, 0.4};
    QPainterPath shape;
    // With winding fill the overlapping puffs add up instead of cancelling, and simplified() then
    // merges them into a single outline before the base is cut away.
    shape.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 8; ++i) shape.addEllipse(c + puffs[i] * size, radii[i] * size, radii[i] * size * 0.85);
    QPainterPath base;
    // Everything more than 0.32·size below the centre is removed, which gives the flat bottom
    // edge.
    base.addRect(QRectF(c.x() - 1.6 * size, c.y() + 0.32 * size, 3.2 * size, 2 * size));
    shape = shape.simplified().subtracted(base);
    p.setBrush(Qt::NoBrush);
    // The rim strokes run from 0.24·size down to 0.06·size wide, each at a tenth of the alpha. For
    // size 14 and alpha 150 they are 3.36 to 0.84 px wide at alpha 15. The fill drawn afterwards
    // hides their inner halves, leaving only a soft halo outside.
    for (int w = 4; w >= 1; --w) {
        p.setPen(QPen(QColor(255, 255, 255, alpha / 10), w * size * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(shape);
    }
    // The gradient ends at 0.35·size below the centre, just under the flat base at 0.32·size, so
    // the base edge shows nearly the full blue-grey belly colour.
    QLinearGradient fill(c + QPointF(0, -0.9 * size), c + QPointF(0, 0.35 * size));
    fill.setColorAt(0, QColor(255, 255, 255, alpha));
    fill.setColorAt(0.65, QColor(250, 252, 255, alpha));
    fill.setColorAt(1, QColor(214, 226, 240, alpha));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(shape);
}

void sky(QPainter& p, QRectF r, QColor top, QColor low) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, low);
    p.fillRect(r, g);
}

void hills(QPainter& p, double w, double baseY, double height, QColor colour, double waves, double shift) {
    QPainterPath path(QPointF(0, baseY));
    // One ridge point is placed about every 4 px; an 800 px width gives 200 steps.
    const int steps = static_cast<int>(std::ceil(w / 4));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double x = t * w;
        // The bracketed sum lies between 0.1 and 1.0, so the ridge stays between baseY − height
        // and baseY − 0.1·height. For baseY 44 and height 8 it lies between y 36 and 43.2. waves
        // sets how many half periods of the main sine cross the width.
        const double y = baseY - height * (0.55 + 0.3 * std::sin(t * waves * M_PI + shift) +
                                           0.15 * std::sin(t * waves * 2.7 * M_PI + shift * 1.7));
        path.lineTo(x, y);
    }
    // Closing far below baseY lets the fill reach the bottom of any canvas used here, whatever
    // lies under the hills.
    path.lineTo(w, baseY + 1000);
    path.lineTo(0, baseY + 1000);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// A running track seen from the side: a terracotta band with white lane lines.
void trackBand(QPainter& p, QRectF r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(200, 92, 60));
    g.setColorAt(1, QColor(160, 66, 44));
    p.fillRect(r, g);
    p.setPen(QPen(QColor(255, 245, 235, 210), 1.0));
    const int lanes = 3;
    for (int i = 1; i < lanes; ++i) {
        // With three lanes the lines fall at a third and two thirds of the band. A 6 px band at y
        // 42 gets lines at y 44 and 46.
        const double y = r.top() + r.height() * i / lanes;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

void titleStrip() {
    // Light sky so the dark, yellow and blue layers of the drawn titles read well on it.
    QImage img = canvas(800, 48, false);
    paint(img, [&](QPainter& p) {
        sky(p, QRectF(0, 0, 800, 48), QColor(196, 224, 246), QColor(238, 246, 252));
        cloud(p, QPointF(330, 18), 14, 150);
        cloud(p, QPointF(600, 12), 11, 130);
        // The hills stand at base y 44, but the track band drawn next starts at y 42, so the band
        // covers their lowest part and the hills meet the track without a gap.
        hills(p, 800, 44, 8, QColor(170, 208, 170), 3.0, 0.6);
        trackBand(p, QRectF(0, 42, 800, 6));
        p.setPen(QPen(QColor(255, 255, 255, 160), 1));
        // A 1 px white highlight runs along the top row of the strip.
        p.drawLine(0, 0, 800, 0);
    });
    save(img, names::titleStrip());
}

void background() {
    QImage img = canvas(800, 533, false);
    paint(img, [&](QPainter& p) {
        sky(p, QRectF(0, 0, 800, 533), kSkyTop, kSkyLow);
        // The sun is a glow only: the radial gradient fades to zero alpha at 150 px, and fillRect
        // spreads it over the whole sky.
        QRadialGradient sun(QPointF(650, 110), 150);
        sun.setColorAt(0, QColor(255, 250, 220, 170));
        sun.setColorAt(1, QColor(255, 250, 220, 0));
        p.fillRect(QRectF(0, 0, 800, 533), sun);
        QRandomGenerator rng(20230417);  // fixed seed: the same picture at every build
        for (int i = 0; i < 11; ++i) {
            // Clouds land anywhere across the width, with centres between y 40 and 370, sizes from
            // 26 to just under 56, and alpha from 150 to 229.
            const QPointF at(rng.bounded(800.0), 40 + rng.bounded(330.0));
            cloud(p, at, 26 + rng.bounded(30.0), 150 + rng.bounded(80));
        }
        hills(p, 800, 500, 70, QColor(150, 196, 160), 2.2, 0.3);
        hills(p, 800, 515, 45, QColor(118, 176, 124), 3.1, 1.9);
        // The band from y 505 to the bottom covers both hill ranges below that line.
        trackBand(p, QRectF(0, 505, 800, 28));
    });
    save(img, names::background());
}

// ------------------------------------------------------------------ emblem

void emblem(QPainter& p, QPointF c, double r) {
    // Ring in the program's teal, a rising sun and a runner in full stride.
    QRadialGradient face(c + QPointF(-r * 0.3, -r * 0.3), r * 1.3);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(206, 236, 236));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawEllipse(c, r, r);

    p.save();
    QPainterPath clip;
    clip.addEllipse(c, r * 0.9, r * 0.9);
    // The sun and track are clipped to 0.9·r. The ring drawn later covers 0.9·r to 1.0·r and hides
    // the clip edge.
    p.setClipPath(clip);
    QRadialGradient sun(c + QPointF(r * 0.35, r * 0.2), r * 0.55);
    sun.setColorAt(0, QColor(255, 214, 90));
    sun.setColorAt(1, kOrange);
    p.setBrush(sun);
    p.drawEllipse(c + QPointF(r * 0.35, r * 0.2), r * 0.45, r * 0.45);
    // The track band starts 0.48·r below the centre and its lane line runs at 0.66·r. The pen is
    // at least 1 px wide so the line stays visible on small icons.
    p.fillRect(QRectF(c.x() - r, c.y() + r * 0.48, 2 * r, r), QColor(200, 92, 60));
    p.setPen(QPen(QColor(255, 245, 235), std::max(1.0, r * 0.03)));
    p.drawLine(QPointF(c.x() - r, c.y() + r * 0.66), QPointF(c.x() + r, c.y() + r * 0.66));
    p.restore();

    const double scale = r * 0.3;
    // Phase π/2 gives the widest stride. The figure is scaled to 0.3·r, so a 45 px radius gives a
    // 13.5 px thigh.
    const Pose pose = runnerPose(M_PI * 0.5, c + QPointF(-r * 0.12, r * 0.02), scale);
    drawRunner(p, pose, scale, kDeepTeal, QColor(64, 140, 150));

    p.setBrush(Qt::NoBrush);
    QPen ring(kTeal, r * 0.1);
    p.setPen(ring);
    // The ring is 0.1·r wide, centred at 0.95·r, so its outer edge reaches r exactly.
    p.drawEllipse(c, r * 0.95, r * 0.95);
    p.setPen(QPen(QColor(255, 255, 255, 140), r * 0.025));
    // A thin white line at 0.99·r lightens the outer edge of the ring.
    p.drawEllipse(c, r * 0.99, r * 0.99);
}

void logoAndIcon() {
    QImage logo = canvas(96, 96, true);
    // A radius of 45 in 96 px leaves a 3 px margin; 122 in 256 px leaves 6 px.
    paint(logo, [](QPainter& p) { emblem(p, QPointF(48, 48), 45); });
    save(logo, names::logo());
    QImage icon = canvas(256, 256, true);
    paint(icon, [](QPainter& p) { emblem(p, QPointF(128, 128), 122); });
    save(icon, names::programIcon());
}

// The program icon of the desktop's icon theme, drawn at each usual size so that
// small sizes stay sharp: <folder>/hicolor/<n>x<n>/apps/<name>.png.
void themeIcons(const QString& folder, const QString& name) {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        // "%2x%2" fills both size fields from the single arg(size), giving for example
        // "hicolor/16x16/apps".
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
        // If a size folder cannot be created, that size is counted as a failure and skipped; the
        // other sizes are still tried.
        if (!QDir().mkpath(dir)) {
            std::fprintf(stderr, "artwork: cannot create %s\n", qPrintable(dir));
            ++gFailures;
            continue;
        }
        QImage icon = canvas(size, size, true);
        // The radius is 0.476 of the size: a 16 px icon gets a radius of about 7.6 px, so the
        // ring's outer edge spans about 15.2 px.
        paint(icon, [size](QPainter& p) { emblem(p, QPointF(size / 2.0, size / 2.0), size * 0.476); });
        const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
        if (!icon.save(path, "PNG")) {
            std::fprintf(stderr, "artwork: cannot write %s\n", qPrintable(path));
            ++gFailures;
        }
    }
}

void cover() {
    // 8670 x 6045 twips at 15 twips per pixel. The links stand on the left half,
    // so that half stays pale.
    QImage img = canvas(578, 403, false);
    paint(img, [&](QPainter& p) {
        sky(p, QRectF(0, 0, 578, 403), QColor(236, 244, 252), QColor(255, 248, 236));
        // The warm glow is centred at (470, 250) on the right, near the runner's hip, and leaves
        // the pale left half untouched.
        QRadialGradient sun(QPointF(470, 250), 190);
        sun.setColorAt(0, QColor(255, 200, 120, 200));
        sun.setColorAt(0.4, QColor(255, 220, 160, 90));
        sun.setColorAt(1, QColor(255, 240, 220, 0));
        p.fillRect(QRectF(0, 0, 578, 403), sun);
        cloud(p, QPointF(120, 110), 30, 200);
        cloud(p, QPointF(400, 70), 24, 190);
        hills(p, 578, 330, 60, QColor(206, 226, 200), 1.8, 0.9);
        hills(p, 578, 345, 40, QColor(176, 210, 170), 2.6, 2.4);
        // The track curves away towards the sun.
        QPainterPath track(QPointF(0, 403));
        // The track is a closed band: its upper curve runs from the bottom-left corner out to the
        // right edge near y 331, and the lower curve returns from y 345 at that edge to x 260 on
        // the bottom. The band narrows with distance.
        track.cubicTo(QPointF(250, 380), QPointF(380, 340), QPointF(520, 330));
        track.lineTo(QPointF(578, 331));
        track.lineTo(QPointF(578, 345));
        track.cubicTo(QPointF(430, 352), QPointF(330, 392), QPointF(260, 403));
        track.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(204, 100, 66));
        p.drawPath(track);
        p.setPen(QPen(QColor(255, 245, 235, 220), 1.2));
        p.setBrush(Qt::NoBrush);
        // The lane line is a single open curve. The brush was cleared just before, so it is
        // stroked and not filled.
        QPainterPath lane(QPointF(120, 403));
        lane.cubicTo(QPointF(300, 375), QPointF(410, 343), QPointF(578, 337));
        p.drawPath(lane);
        // A large runner in the sun, as a silhouette.
        const double scale = 46;
        // At scale 46 the figure stands in front of the sun glow, and dark and muted colours make
        // it read as a silhouette.
        const Pose pose = runnerPose(M_PI * 0.55, QPointF(455, 245), scale);
        drawRunner(p, pose, scale, QColor(40, 70, 80), QColor(110, 138, 146));
    });
    save(img, names::cover());
}

void about() {
    // 5910 x 4335 twips.
    QImage img = canvas(394, 289, false);
    paint(img, [&](QPainter& p) {
        sky(p, QRectF(0, 0, 394, 289), QColor(230, 242, 250), QColor(250, 252, 255));
        cloud(p, QPointF(300, 60), 22, 180);
        hills(p, 394, 262, 30, QColor(190, 218, 190), 2.0, 0.2);
        trackBand(p, QRectF(0, 262, 394, 27));
        p.setPen(QPen(kTeal, 3));
        p.setBrush(Qt::NoBrush);
        // The half-pixel offsets put the 3 px frame exactly over pixels 0 to 2 on every side, and
        // the 1 px inner line on pixel 4, so both strokes stay sharp.
        p.drawRect(QRectF(1.5, 1.5, 391, 286));
        p.setPen(QPen(QColor(255, 255, 255, 200), 1));
        p.drawRect(QRectF(4.5, 4.5, 385, 280));
    });
    save(img, names::about());
}

void tipsBackground() {
    // 3900 x 1515 twips.
    QImage img = canvas(260, 101, false);
    paint(img, [&](QPainter& p) {
        sky(p, QRectF(0, 0, 260, 101), QColor(255, 236, 170), QColor(250, 214, 120));
        p.setPen(QPen(QColor(200, 140, 40), 2));
        p.setBrush(Qt::NoBrush);
        // The 2 px border centred 1 px in covers the outermost two pixels on every side.
        p.drawRect(QRectF(1, 1, 258, 99));
    });
    save(img, names::tipsBackground());
}

// ------------------------------------------------------------------ small pictures

// A rounded tile with a vertical gradient, for the big buttons.
void tile(QPainter& p, QRectF r, QColor top, QColor bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    // darker(130) divides the bottom colour's brightness by 1.3 for the outline.
    p.setPen(QPen(bottom.darker(130), 1.5));
    p.setBrush(g);
    // The corner radius is 18% of the tile width: about 11 px for the 61 px button tiles.
    p.drawRoundedRect(r, r.width() * 0.18, r.width() * 0.18);
    QLinearGradient shine(r.topLeft(), QPointF(r.left(), r.center().y()));
    shine.setColorAt(0, QColor(255, 255, 255, 110));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    // The shine covers the upper half of the tile, inset 3 px from the sides and top. It fades
    // from translucent white to clear at the tile's middle.
    p.drawRoundedRect(r.adjusted(3, 3, -3, -r.height() / 2), r.width() * 0.14, r.width() * 0.14);
}

// Round caps and joins, so short strokes and polyline corners in the small symbols do not show
// square ends.
QPen line(QColor c, double w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Symbols, drawn in a 64 x 64 box.
void symbolCalendar(QPainter& p, QColor ink) {
    p.setPen(line(ink, 3));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(QRectF(14, 16, 36, 34), 4, 4);
    // The header band is filled after the outline and covers its top inner half. The two rings are
    // drawn last, across the band's edge.
    p.fillRect(QRectF(14, 16, 36, 9), ink);
    p.setPen(line(ink, 3));
    p.drawLine(QPointF(23, 11), QPointF(23, 19));
    p.drawLine(QPointF(41, 11), QPointF(41, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) p.drawRect(QRectF(18 + c * 8, 29 + r * 6.5, 4.5, 4));
    p.setBrush(kOrange);
    // The orange dot is centred on that last cell and covers it.
    p.drawEllipse(QPointF(44.2, 44), 3.4, 3.4);
}

void symbolMedal(QPainter& p, QColor ink) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    QPainterPath ribbonL(QPointF(20, 10));
    ribbonL.lineTo(29, 10);
    ribbonL.lineTo(37, 30);
    ribbonL.lineTo(29, 33);
    ribbonL.closeSubpath();
    p.drawPath(ribbonL);
    p.setBrush(QColor(40, 80, 200));
    QPainterPath ribbonR(QPointF(44, 10));
    ribbonR.lineTo(35, 10);
    ribbonR.lineTo(27, 30);
    ribbonR.lineTo(35, 33);
    ribbonR.closeSubpath();
    p.drawPath(ribbonR);
    // The two ribbons cross at the middle before the medal disc is drawn over their lower ends.
    // The gradient centre lies up and left of the disc centre (32, 41), which lights the disc from
    // that side.
    QRadialGradient gold(QPointF(28, 36), 16);
    gold.setColorAt(0, QColor(255, 236, 140));
    gold.setColorAt(1, QColor(214, 160, 30));
    p.setPen(line(QColor(160, 110, 20), 2));
    p.setBrush(gold);
    p.drawEllipse(QPointF(32, 41), 13, 13);
    // A star in the medal.
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        // Even points lie on the 7.5 radius and odd ones on the 3.2 radius, every 36°, starting
        // straight up. Ten points give a five-pointed star.
        const double rad = i % 2 ? 3.2 : 7.5;
        const QPointF pt(32 + std::cos(a) * rad, 41.5 + std::sin(a) * rad);
        // The first point starts the path and every later one extends it.
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 220));
    p.drawPath(star);
    Q_UNUSED(ink);
}

void heartPath(QPainterPath& heart, QPointF c, double s) {
    // The outline runs from the bottom tip at 0.9·s below c, through the left lobe to the notch
    // 0.45·s above c, then through the mirrored right lobe back to the tip. It is appended to
    // whatever heart already holds.
    heart.moveTo(c + QPointF(0, s * 0.9));
    heart.cubicTo(c + QPointF(-s * 1.4, -s * 0.1), c + QPointF(-s * 0.7, -s * 1.2), c + QPointF(0, -s * 0.45));
    heart.cubicTo(c + QPointF(s * 0.7, -s * 1.2), c + QPointF(s * 1.4, -s * 0.1), c + QPointF(0, s * 0.9));
}

void symbolHeart(QPainter& p, QColor ink, double box = 64) {
    // All coordinates are written for a 64 px box and multiplied by k. A 32 px box gives k = 0.5.
    const double k = box / 64.0;
    QPainterPath heart;
    heartPath(heart, QPointF(32 * k, 32 * k), 20 * k);
    QRadialGradient g(QPointF(26 * k, 24 * k), 26 * k);
    g.setColorAt(0, QColor(255, 120, 120));
    g.setColorAt(1, QColor(200, 24, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(heart);
    QPainterPath pulse(QPointF(8 * k, 34 * k));
    pulse.lineTo(22 * k, 34 * k);
    pulse.lineTo(27 * k, 24 * k);
    pulse.lineTo(33 * k, 44 * k);
    pulse.lineTo(38 * k, 30 * k);
    pulse.lineTo(42 * k, 34 * k);
    // The pulse runs flat, spikes up then down, and runs flat again, from x 8 to 56, across the
    // heart. The white stroke keeps it visible on the red.
    pulse.lineTo(56 * k, 34 * k);
    p.setPen(line(Qt::white, 3.2 * k));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pulse);
    Q_UNUSED(ink);
}

void symbolBars(QPainter& p, QColor ink) {
    p.setPen(line(ink, 2.5));
    p.drawLine(QPointF(12, 12), QPointF(12, 52));
    p.drawLine(QPointF(12, 52), QPointF(54, 52));
    const double heights[] = {14, 24, 18, 32};
    const QColor colours[] = {QColor(60, 110, 220), QColor(50, 170, 80), QColor(60, 110, 220), QColor(50, 170, 80)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        // The bars stand on y 50 at x 17, 26, 35 and 44, each 7 px wide, leaving a 2 px gap above
        // the axis drawn at y 52.
        p.drawRect(QRectF(17 + i * 9, 50 - heights[i], 7, heights[i]));
    }
    p.setPen(line(kOrange, 2.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath trend(QPointF(18, 32));
    trend.lineTo(30, 24);
    trend.lineTo(39, 28);
    trend.lineTo(52, 12);
    p.drawPath(trend);
}

void symbolStopwatch(QPainter& p, QColor ink, double box = 64) {
    const double k = box / 64.0;
    // The dial centre sits 4 px below the box centre to leave room for the crown above it.
    const QPointF c(32 * k, 36 * k);
    p.setPen(line(ink, 3 * k));
    p.drawLine(QPointF(32 * k, 13 * k), QPointF(32 * k, 18 * k));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(26 * k, 8 * k, 12 * k, 5 * k), 2 * k, 2 * k);
    p.save();
    p.translate(c);
    // After moving the origin to the dial centre, a 45° rotation (clockwise on screen) carries the
    // square set 22 px above the centre to the upper-right of the dial.
    p.rotate(45);
    p.drawRect(QRectF(-2.5 * k, -22 * k, 5 * k, 5 * k));
    p.restore();
    QRadialGradient g(c - QPointF(5 * k, 5 * k), 22 * k);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(220, 228, 236));
    p.setPen(line(ink, 3 * k));
    p.setBrush(g);
    p.drawEllipse(c, 18 * k, 18 * k);
    p.setPen(line(ink, 1.5 * k));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        // Twelve ticks, one every 30° starting at the top, run from radius 14.5 to 16 just inside
        // the 18 px rim.
        p.drawLine(c + QPointF(std::sin(a), -std::cos(a)) * 14.5 * k, c + QPointF(std::sin(a), -std::cos(a)) * 16 * k);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 128, 24, 120));
    // Qt measures these angles in sixteenths of a degree. The sector starts at 12 o'clock (90°)
    // and its negative span turns it 110° clockwise, ending where the red hand points.
    p.drawPie(QRectF(c.x() - 13 * k, c.y() - 13 * k, 26 * k, 26 * k), 90 * 16, -110 * 16);
    p.setPen(line(QColor(200, 30, 30), 2.2 * k));
    // This formula measures the angle clockwise from the top, so 110° places the hand just past 3
    // o'clock, on the sector's edge.
    p.drawLine(c, c + QPointF(std::sin(qDegreesToRadians(110.0)), -std::cos(qDegreesToRadians(110.0))) * 13 * k);
}

void symbolDocument(QPainter& p, QColor ink) {
    p.setPen(line(ink, 2.5));
    p.setBrush(QColor(255, 255, 255, 240));
    p.drawRoundedRect(QRectF(16, 12, 32, 42), 3, 3);
    p.setBrush(QColor(150, 110, 60));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(25, 8, 14, 8), 2, 2);
    p.setPen(line(ink, 2.2));
    // The fourth line stops at x 34, leaving room for the tick drawn in the lower right.
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(22, 24 + i * 7), QPointF(i == 3 ? 34 : 42, 24 + i * 7));
    p.setPen(line(QColor(40, 160, 70), 3));
    QPainterPath tick(QPointF(35, 45));
    tick.lineTo(39, 49);
    tick.lineTo(46, 39);
    p.drawPath(tick);
}

void buttons() {
    struct Button {
        QString name;
        QColor top, bottom;
        // Every symbol is reached through this plain function pointer with two parameters.
        void (*symbol)(QPainter&, QColor);
    };
    // The capture-less lambdas convert to the function pointer and fill in the default box size.
    // symbolHeart and symbolStopwatch take a third parameter, so their own addresses do not match
    // the pointer type.
    const Button list[] = {
        {names::buttonEntrenamientos(), QColor(150, 210, 250), QColor(60, 130, 210), symbolCalendar},
        {names::buttonCompeticiones(), QColor(255, 224, 150), QColor(230, 150, 40), symbolMedal},
        {names::buttonTest(), QColor(255, 200, 200), QColor(220, 110, 110), [](QPainter& p, QColor c) { symbolHeart(p, c); }},
        {names::buttonGraficos(), QColor(210, 240, 200), QColor(110, 180, 100), symbolBars},
        {names::buttonMarcas(), QColor(220, 210, 250), QColor(130, 110, 200), [](QPainter& p, QColor c) { symbolStopwatch(p, c); }},
        {names::buttonResumen(), QColor(200, 240, 236), QColor(60, 160, 150), symbolDocument},
    };
    for (const Button& b : list) {
        QImage img = canvas(64, 64, true);
        paint(img, [&](QPainter& p) {
            // The tile is inset 1.5 px, so its 1.5 px outline stays inside the 64 px canvas.
            tile(p, QRectF(1.5, 1.5, 61, 61), b.top, b.bottom);
            // Every symbol receives the same dark ink.
            b.symbol(p, QColor(30, 50, 80));
        });
        save(img, b.name);
    }
}

void toolbarIcons() {
    const QColor ink(40, 60, 90);
    auto icon = [&](const char* key, const std::function<void(QPainter&)>& draw) {
        QImage img = canvas(24, 24, true);
        paint(img, draw);
        // Keys are converted from UTF-8, so the accented letters in some keys depend on the
        // source's narrow string literals being UTF-8.
        save(img, names::toolbarIcon(QString::fromUtf8(key)));
    };
    // A sheet of paper with its top-right corner folded, shared as the base of the first icon.
    auto page = [&](QPainter& p) {
        QPainterPath sheet(QPointF(5, 2.5));
        sheet.lineTo(14, 2.5);
        sheet.lineTo(19, 7.5);
        sheet.lineTo(19, 21.5);
        sheet.lineTo(5, 21.5);
        sheet.closeSubpath();
        p.setPen(line(ink, 1.3));
        p.setBrush(Qt::white);
        p.drawPath(sheet);
        p.setBrush(QColor(210, 220, 235));
        QPainterPath fold(QPointF(14, 2.5));
        fold.lineTo(14, 7.5);
        fold.lineTo(19, 7.5);
        fold.closeSubpath();
        p.drawPath(fold);
    };
    icon("Nuevo", [&](QPainter& p) {
        page(p);
        p.setPen(line(QColor(40, 150, 70), 2.2));
        p.drawLine(QPointF(12, 11), QPointF(12, 19));
        p.drawLine(QPointF(8, 15), QPointF(16, 15));
    });
    icon("Abrir", [&](QPainter& p) {
        p.setPen(line(QColor(150, 110, 30), 1.3));
        p.setBrush(QColor(240, 200, 90));
        QPainterPath back(QPointF(2.5, 5));
        back.lineTo(9, 5);
        back.lineTo(11, 7);
        back.lineTo(19.5, 7);
        back.lineTo(19.5, 19.5);
        back.lineTo(2.5, 19.5);
        back.closeSubpath();
        p.drawPath(back);
        p.setBrush(QColor(255, 224, 130));
        QPainterPath front(QPointF(2.5, 19.5));
        front.lineTo(6, 10.5);
        front.lineTo(22.5, 10.5);
        front.lineTo(19.5, 19.5);
        front.closeSubpath();
        p.drawPath(front);
    });
    icon("NuevaCampaña", [&](QPainter& p) {
        p.setPen(line(ink, 1.3));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(2.5, 4.5, 16, 15), 1.5, 1.5);
        p.fillRect(QRectF(2.5, 4.5, 16, 4), QColor(60, 120, 200));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) p.drawRect(QRectF(5 + c * 4.5, 11 + r * 4, 2.5, 2.2));
        p.setBrush(QColor(40, 150, 70));
        p.drawEllipse(QPointF(18, 18), 5.2, 5.2);
        p.setPen(line(Qt::white, 1.8));
        p.drawLine(QPointF(18, 15.3), QPointF(18, 20.7));
        p.drawLine(QPointF(15.3, 18), QPointF(20.7, 18));
    });
    icon("Imprimir", [&](QPainter& p) {
        p.setPen(line(ink, 1.3));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 2.5, 11, 7));
        p.setBrush(QColor(170, 180, 196));
        p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 14.5, 11, 7));
        p.setPen(line(ink, 1));
        p.drawLine(QPointF(8.5, 17), QPointF(15.5, 17));
        p.drawLine(QPointF(8.5, 19), QPointF(13.5, 19));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 170, 70));
        p.drawEllipse(QPointF(18.5, 11.5), 1.2, 1.2);
    });
    icon("MenúInicio", [&](QPainter& p) {
        // A gear.
        QPainterPath gear;
        const QPointF c(12, 12);
        // Each of the 16 steps adds two points 0.17 rad either side of its angle, alternating
        // between radius 10 and 7.6. This gives 8 flat-topped teeth with flat gaps between them.
        for (int i = 0; i < 16; ++i) {
            const double a0 = i * M_PI / 8;
            const double rad = (i % 2 == 0) ? 10.0 : 7.6;
            const QPointF p0 = c + QPointF(std::cos(a0 - 0.17), std::sin(a0 - 0.17)) * rad;
            const QPointF p1 = c + QPointF(std::cos(a0 + 0.17), std::sin(a0 + 0.17)) * rad;
            i ? gear.lineTo(p0) : gear.moveTo(p0);
            gear.lineTo(p1);
        }
        gear.closeSubpath();
        QPainterPath hole;
        hole.addEllipse(c, 3.2, 3.2);
        p.setPen(line(ink, 1.1));
        p.setBrush(QColor(150, 164, 184));
        // Subtracting the hole makes it truly transparent, instead of painting a disc over the
        // gear.
        p.drawPath(gear.subtracted(hole));
    });
    icon("Ayuda", [&](QPainter& p) {
        p.setPen(line(QColor(30, 80, 170), 1.2));
        p.setBrush(QColor(60, 130, 220));
        p.drawEllipse(QPointF(12, 12), 10, 10);
        // A question mark drawn as a path.
        QPainterPath q;
        q.moveTo(8.6, 9.3);
        q.cubicTo(8.6, 5.8, 15.4, 5.6, 15.4, 9.2);
        // The second curve ends at (12, 14.4), above the dot at y 18, which leaves the gap of a
        // question mark.
        q.cubicTo(15.4, 11.6, 12, 11.8, 12, 14.4);
        p.setPen(line(Qt::white, 2.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(q);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(12, 18), 1.5, 1.5);
    });
    icon("Sugerencia", [&](QPainter& p) {
        // A light bulb.
        QRadialGradient g(QPointF(10.5, 8), 9);
        g.setColorAt(0, QColor(255, 255, 210));
        g.setColorAt(1, QColor(250, 210, 60));
        p.setPen(line(QColor(170, 130, 20), 1.2));
        p.setBrush(g);
        QPainterPath bulb;
        bulb.moveTo(9, 16);
        bulb.cubicTo(9, 13, 5, 12, 5, 8.5);
        bulb.cubicTo(5, 4.5, 8.3, 2, 12, 2);
        bulb.cubicTo(15.7, 2, 19, 4.5, 19, 8.5);
        bulb.cubicTo(19, 12, 15, 13, 15, 16);
        // Closing the path draws the flat bottom edge between (15, 16) and (9, 16), where the
        // screw bands sit.
        bulb.closeSubpath();
        p.drawPath(bulb);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(140, 146, 156));
        p.drawRoundedRect(QRectF(8.8, 16.5, 6.4, 2.4), 1, 1);
        p.drawRoundedRect(QRectF(9.5, 19.3, 5, 2.4), 1, 1);
    });
    icon("Salir", [&](QPainter& p) {
        // An open door and an arrow leaving through it.
        p.setPen(line(ink, 1.3));
        p.setBrush(QColor(196, 150, 100));
        p.drawRect(QRectF(3.5, 2.5, 11, 19));
        p.setBrush(QColor(150, 100, 60));
        // The door leaf is a darker quadrilateral hinged on the left edge of the frame, reaching
        // down to y 23, below the frame's bottom at y 21.5.
        QPainterPath leaf(QPointF(3.5, 2.5));
        leaf.lineTo(10, 4.5);
        leaf.lineTo(10, 23);
        leaf.lineTo(3.5, 21.5);
        leaf.closeSubpath();
        p.drawPath(leaf);
        p.setPen(line(QColor(200, 40, 40), 2.4));
        p.drawLine(QPointF(12, 12), QPointF(21, 12));
        p.drawLine(QPointF(17.5, 8.5), QPointF(21, 12));
        p.drawLine(QPointF(17.5, 15.5), QPointF(21, 12));
    });
}

void closeAndArrows() {
    QImage close = canvas(24, 24, true);
    paint(close, [](QPainter& p) {
        QRadialGradient g(QPointF(9, 8), 13);
        g.setColorAt(0, QColor(255, 120, 110));
        g.setColorAt(1, QColor(190, 30, 30));
        p.setPen(line(QColor(140, 20, 20), 1.2));
        p.setBrush(g);
        p.drawEllipse(QPointF(12, 12), 10.5, 10.5);
        p.setPen(line(Qt::white, 2.6));
        p.drawLine(QPointF(8, 8), QPointF(16, 16));
        p.drawLine(QPointF(16, 8), QPointF(8, 16));
    });
    save(close, names::closeButton());
    for (int dir : {-1, 1}) {
        QImage img = canvas(16, 16, true);
        paint(img, [&](QPainter& p) {
            QPainterPath arrow;
            // The previous arrow (dir −1) points left with its tip at x 2.5; the next arrow points
            // right with its tip at x 13.5. Both bases span y 2.5 to 13.5.
            const double tip = dir < 0 ? 2.5 : 13.5, back = dir < 0 ? 12.5 : 3.5;
            arrow.moveTo(tip, 8);
            arrow.lineTo(back, 2.5);
            arrow.lineTo(back, 13.5);
            arrow.closeSubpath();
            p.setPen(line(QColor(150, 90, 10), 1.2));
            p.setBrush(QColor(240, 150, 40));
            p.drawPath(arrow);
        });
        save(img, dir < 0 ? names::tipsPrevious() : names::tipsNext());
    }
}

void configIcons() {
    const QColor ink(30, 50, 80);
    // Group 1: macrocycles, a calendar with a cycle arrow.
    QImage g1 = canvas(32, 32, true);
    paint(g1, [&](QPainter& p) {
        // Halving the scale lets the 64 px calendar symbol fill the 32 px canvas. The arc and
        // arrowhead that follow are also written in 64 px coordinates.
        p.scale(0.5, 0.5);
        symbolCalendar(p, QColor(60, 110, 190));
        p.setPen(line(kOrange, 4));
        p.setBrush(Qt::NoBrush);
        // The arc starts at 30° (counter-clockwise from 3 o'clock) and spans 280°, leaving a gap
        // in the upper right where the arrowhead sits.
        p.drawArc(QRectF(34, 34, 26, 26), 30 * 16, 280 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(kOrange);
        QPainterPath head(QPointF(59, 36));
        head.lineTo(61, 46);
        head.lineTo(51, 42);
        head.closeSubpath();
        p.drawPath(head);
    });
    save(g1, names::configGroupIcon(1));
    // Group 2: paces and heart rates.
    QImage g2 = canvas(32, 32, true);
    // With a 32 px box, symbolHeart scales itself by k = 0.5 without a painter transform.
    paint(g2, [&](QPainter& p) { symbolHeart(p, ink, 32); });
    save(g2, names::configGroupIcon(2));
    // Group 3: strength, a dumbbell.
    QImage g3 = canvas(32, 32, true);
    paint(g3, [&](QPainter& p) {
        p.setPen(line(QColor(60, 60, 70), 3));
        p.drawLine(QPointF(7, 16), QPointF(25, 16));
        p.setPen(line(QColor(30, 30, 40), 1));
        p.setBrush(QColor(90, 96, 110));
        // The outer plates span x 3–8 and 24–29, and the collars sit just inside them, at x 8–11.5
        // and 20.5–24, all over a bar from x 7 to 25.
        for (double x : {3.0, 24.0}) p.drawRoundedRect(QRectF(x, 8, 5, 16), 1.5, 1.5);
        p.setBrush(QColor(130, 136, 150));
        for (double x : {8.0, 20.5}) p.drawRoundedRect(QRectF(x, 10.5, 3.5, 11), 1, 1);
    });
    save(g3, names::configGroupIcon(3));
    // Group 4: routes, a winding path with a marker.
    QImage g4 = canvas(32, 32, true);
    paint(g4, [&](QPainter& p) {
        p.setPen(QPen(QColor(204, 100, 66), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath path(QPointF(4, 28));
        path.cubicTo(QPointF(16, 28), QPointF(4, 18), QPointF(14, 16));
        path.cubicTo(QPointF(22, 14), QPointF(18, 9), QPointF(24, 8));
        p.drawPath(path);
        // The same path is stroked again, thin, white and dashed, over the thick terracotta stroke
        // to mark a centre line.
        p.setPen(QPen(Qt::white, 1, Qt::DashLine));
        p.drawPath(path);
        QPainterPath pin;
        // The pin is a teardrop with its tip at (24, 14) and its round top centred at (24, 6),
        // where the white dot is placed.
        pin.moveTo(24, 14);
        pin.cubicTo(20, 9, 19.5, 7.5, 19.5, 6);
        pin.cubicTo(19.5, 3.5, 21.5, 1.5, 24, 1.5);
        pin.cubicTo(26.5, 1.5, 28.5, 3.5, 28.5, 6);
        pin.cubicTo(28.5, 7.5, 28, 9, 24, 14);
        p.setPen(line(QColor(20, 90, 50), 1));
        p.setBrush(QColor(40, 170, 80));
        p.drawPath(pin);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(24, 6), 1.8, 1.8);
    });
    save(g4, names::configGroupIcon(4));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Only the output folder may be given, or the output folder together with both icon-theme
    // arguments. Anything else prints the usage and exits with status 2.
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: trondavel-artwork OUTPUT_FOLDER [ICON_THEME_FOLDER ICON_NAME]\n");
        return 2;
    }
    gOutFolder = QString::fromLocal8Bit(argv[1]);
    // If the output folder cannot be created, the program exits with status 1 before drawing
    // anything, because every save would fail.
    if (!QDir().mkpath(gOutFolder)) {
        std::fprintf(stderr, "artwork: cannot create %s\n", argv[1]);
        return 1;
    }
    titleStrip();
    background();
    runnerFrames();
    logoAndIcon();
    cover();
    about();
    tipsBackground();
    buttons();
    toolbarIcons();
    closeAndArrows();
    configIcons();
    // Theme icons are written under their own folder, not the output folder.
    if (argc == 4) themeIcons(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

    // Every name the program loads must have been drawn.
    for (const QString& name : names::all()) {
        // The check only tests that a file exists, so a file with that name already present in the
        // folder also passes.
        if (!QFileInfo::exists(QDir(gOutFolder).filePath(name))) {
            std::fprintf(stderr, "artwork: %s was not drawn\n", qPrintable(name));
            ++gFailures;
        }
    }
    // Any failed write or missing name gives exit status 1.
    return gFailures == 0 ? 0 : 1;
}
