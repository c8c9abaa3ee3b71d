/*
 * Edits a progressive-run unit of five stages, which the record holds at indices 1..5. The
 * constructor fills the boxes. setTimeText and chooseLevel update one stage and then call
 * recompute, which refreshes every stage's distance and both total labels. Box texts and the shown
 * level rows live in the editor, while times, levels and distances are written straight into the
 * session's record. accept computes trimps and hands the record and slot text to the session;
 * cancel leaves through the session.
 */
#include "units/progressive.h"

#include <algorithm>
#include <cmath>

#include "model/timevalue.h"
#include "physiology/paces.h"
#include "physiology/progressive_test.h"

namespace trondavel {

namespace {
const QString kZero = QStringLiteral("0:00:00");
constexpr int kMixto = 4;
}  // namespace

// Example: a 600 s stage gets level 3 and a 1200 s stage gets level 1.
int levelForStage(int s) {
    if (s < 301) return 4;
    if (s < 601) return 3;
    if (s < 901) return 2;
    return 1;
}

QString progressiveSlotText(const std::array<QString, 5>& times) {
    // Stage 1 is always written, even when every time is zero. Example: "0:15:00", "0:10:00" and
    // three zero times give last = 2, and right(5) yields "15:00" and "10:00".
    int last = 1;
    for (int k = 1; k <= 5; ++k)
        if (times[k - 1] != kZero) last = k;
    QString text = QStringLiteral("Progresivos (");
    for (int k = 1; k <= last; ++k) {
        if (k > 1) text += QStringLiteral(" + ");
        text += times[k - 1].right(5) + QLatin1Char(' ');
    }
    return text + QStringLiteral(")");
}

ProgressiveEditor::ProgressiveEditor(Stores& stores, EditorContext& ctx) : session_(stores, ctx) {
    const ProgressiveRunUnit& u = session_.record();
    for (int i = 1; i <= 5; ++i) {
        if (session_.isNew()) {
            time_[idx(i)] = kZero;
            levelRow_[idx(i)] = 0;
        } else {
            time_[idx(i)] = formatHms(u.StageTime[i]);
            // A stored level outside 1..kLevels is shown as kMixto, level 4.
            levelRow_[idx(i)] = u.StageLevel[i] >= 1 && u.StageLevel[i] <= kLevels ? u.StageLevel[i] : kMixto;
        }
    }
    if (!session_.isNew()) {
        note_ = u.Note;
        recompute();
    }
}

Outcome ProgressiveEditor::setTimeText(int i, const QString& text) {
    Outcome out;
    ProgressiveRunUnit& u = session_.record();
    const auto s = timeBoxSeconds(text);
    if (!s) {
        out.say(text + QStringLiteral(" no es una fecha válida."));
        time_[idx(i)] = kZero;
        return out;
    }
    time_[idx(i)] = text;
    u.StageTime[i] = secondsToTimeValue(*s);
    // A zeroed stage stores level 0 and turns automatic off below, though its shown row still
    // becomes levelForStage(0), which is 4. Example: "0:10:00" is 600 s, so an automatic stage
    // gets level 3.
    if (text == kZero) u.StageLevel[i] = 0;
    if (u.StageLevel[i] == 0 || automatic_[idx(i)]) {
        const int level = levelForStage(static_cast<int>(*s));
        levelRow_[idx(i)] = level;
        automatic_[idx(i)] = text != kZero;
        u.StageLevel[i] = text != kZero ? static_cast<byte_t>(level) : 0;
    }
    out.append(recompute());
    return out;
}

Outcome ProgressiveEditor::chooseLevel(int i, int level) {
    if (level < 1 || level > kLevels) return {};
    levelRow_[idx(i)] = level;
    // On a stage with no time only the shown row changes; the record and the automatic flag stay
    // as they were.
    if (time_[idx(i)] == kZero) return {};
    automatic_[idx(i)] = false;
    session_.record().StageLevel[i] = static_cast<byte_t>(level);
    return recompute();
}

Outcome ProgressiveEditor::recompute() {
    Outcome out;
    const Stores& stores = session_.stores();
    ProgressiveRunUnit& u = session_.record();
    double total = 0;
    for (int i = 1; i <= 5; ++i) total += u.StageTime[i];
    labelTR_ = QStringLiteral("Total tiempo = ") + formatHms(total);
    const bool hasTest = latestTest(stores.campaign) != nullptr;
    // Distances are rounded to hundredths on the realized side, or whenever the campaign has a
    // progressive test.
    const bool rounded = side() == PlanSide::Realized || hasTest;
    float sum = 0;
    for (int i = 1; i <= 5; ++i) {
        const double pace = EffectivePace(stores, u.StageLevel[i]);
        if (u.StageLevel[i] != 0 && pace > 0) {
            // A stage's distance is its time divided by the effective pace of its level.
            const double km = u.StageTime[i] / pace;
            u.StageKm[i] = static_cast<float>(rounded ? roundTwoDecimals(km) : km);
        } else {
            // A stage without a level (no time) runs no distance.
            u.StageKm[i] = 0;
        }
        sum += u.StageKm[i];
    }
    // totalKm_ is stored before the check, so an excessive sum still shows in totalDistance while
    // the distance label keeps its previous text.
    totalKm_ = sum;
    if (sum > 100) {
        out.say(QStringLiteral("¡ojo! ") + singleText(sum) + QStringLiteral("  parece una distancia excesiva, revise"));
        out.focus = QStringLiteral("BotónAceptar");
        return out;
    }
    // Programmed totals are shown rounded to two decimals; realized totals show the
    // single-precision sum as it is.
    const QString shown = side() == PlanSide::Programmed ? numberText(roundTwoDecimals(sum)) : singleText(sum);
    labelDR_ = QStringLiteral("Total distancia = ") + shown + QStringLiteral(" Km.");
    return out;
}

Outcome ProgressiveEditor::accept(PlanViews* views) {
    Outcome out;
    // With every time at zero nothing is saved and the focus goes to the first time box.
    if (std::all_of(time_.begin(), time_.end(), [](const QString& t) { return t == kZero; })) {
        out.focus = QStringLiteral("TextTiempo1");
        return out;
    }
    Stores& stores = session_.stores();
    ProgressiveRunUnit& u = session_.record();
    OutcomeSink sink(out);
    // Trimps are summed only when the resting heart rate is below the maximum, and only over
    // stages with a time. Messages from UnitTrimps reach out through the sink.
    double trimps = 0;
    if (stores.athlete.RestHeartRate < stores.athlete.MaxHeartRate)
        for (int i = 1; i <= 5; ++i)
            if (time_[idx(i)] != kZero) trimps += UnitTrimps(stores, u.StageTime[i], u.StageLevel[i], 0, 3, &sink);
    u.Trimps = storedTrimps(trimps);
    u.Note = note_;
    session_.accept(progressiveSlotText(time_), views);
    out.close = Outcome::Close::Accepted;
    return out;
}

Outcome ProgressiveEditor::cancel(PlanViews* views) {
    Outcome out;
    session_.cancel(views);
    out.close = Outcome::Close::Cancelled;
    return out;
}

}  // namespace trondavel
