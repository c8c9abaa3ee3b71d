/*
 * Holds the progressive test window's state and writes every edit straight into
 * `stores_.campaign.tests`, which is indexed 1..kMaxTests, then sets `CampaignModified`. Free
 * helpers turn a pace into stage time texts, estimate VO2max from stages 5 and 11, and show or
 * read test dates. `display` loads one test's boxes and grids, then `showStagePaces` and
 * `computeResults` fill the stage times and the level table. Only for the latest test does
 * `computeResults` also write the athlete's maximum heart rate and the campaign's VO2max. The box
 * and grid handlers check the typed text, store it and recompute, and each returns an `Outcome`
 * carrying messages and the control to focus. `newTest`, `deleteTest` and `close` grow or shrink
 * `TestCount`.
 */
#include "athlete/test_editor.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "model/timevalue.h"
#include "physiology/progressive_test.h"
#include "units/number_text.h"

namespace trondavel {

// ------------------------------------------------------------ stage and level texts

StageTimes stageTimes(int paceSeconds) {
    StageTimes t;
    // A negative pace is read as 0, so all three texts then come from 0 seconds.
    const double p = paceSeconds < 0 ? 0.0 : static_cast<double>(paceSeconds);
    // Per 200 m: minutes and seconds both cut.
    const double s200 = p * 0.2;
    const int m200 = static_cast<int>(s200 / 60.0);
    const int sec200 = static_cast<int>(s200 - m200 * 60.0);
    t.min200 = stagePaceText(m200 * 60 + sec200);
    // Per 400 m: seconds rounded half to even; a rounded 60 becomes the next minute.
    const double s400 = p * 0.4;
    const int m400 = static_cast<int>(s400 / 60.0);
    // nearbyint in the default rounding mode rounds half to even. For 333 s/km, 133.2 s per 400 m
    // gives 2 minutes plus 13 seconds. The minutes and seconds are added back into one count, so a
    // remainder of 59.6 that rounds to 60 becomes the next minute.
    const int sec400 = static_cast<int>(std::nearbyint(s400 - m400 * 60.0));
    t.min400 = stagePaceText(m400 * 60 + sec400);
    t.minKm = stagePaceText(static_cast<int>(p));
    return t;
}

Vo2Estimate CalculaVO2Max(const ProgressiveTest& test) {
    Vo2Estimate e;
    // A pace of 0 or less at either stage means the test's paces cannot be read yet.
    const int p5 = stagePaceSeconds(test, 5);
    const int p11 = stagePaceSeconds(test, 11);
    if (p5 <= 0 || p11 <= 0) {
        e.paceValid = false;
        return e;
    }
    // The pace in seconds per km becomes a speed v = 3600 / pace, rounded to two decimals.
    // Example: 300 s/km gives v = 12.00, then 35 + 0.0888 = 35.0888, rounded to 35.09.
    auto cost = [](int paceSeconds) {
        const double v = roundTwoDecimals(3600.0 / paceSeconds);
        return roundTwoDecimals(175.0 * v / 60.0 + 0.037 * v * v / 60.0);
    };
    const double c5 = cost(p5);
    const double c11 = cost(p11);
    const double h5 = test.StageHeartRate[5];
    const double h11 = test.StageHeartRate[11];
    // This test also catches NaN, and it leaves `value` empty instead of dividing by zero or a
    // negative difference.
    if (!(h11 > h5)) return e;
    const int n = testStageCount(test);
    // The maximum is the heart rate of the test's last stage, as testStageCount gives it; with no
    // stages it is 0.
    const double hmax = n > 0 ? test.StageHeartRate[n] : 0;
    // This is the straight line through (h5, c5) and (h11, c11), read at hmax: c5 + (hmax −
    // h5)(c11 − c5)/(h11 − h5), with the terms put over one denominator.
    e.value = roundTwoDecimals((hmax * (c11 - c5) + h11 * c5 - h5 * c11) / (h11 - h5));
    return e;
}

QString testDateText(double date) {
    // A date of 0 stands for no date, and so does a value that timeValueToDate cannot turn into a
    // valid QDate.
    if (date == 0) return QStringLiteral("00/00/00");
    const QDate d = timeValueToDate(date);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("00/00/00");
}

std::optional<QDate> readTestDate(const QString& text) {
    // The separator is captured and must repeat, because \2 refers back to it. So "5/3/2024" and
    // "5-3-2024" match, but "5/3-2024" does not. Blanks are allowed only around the whole text.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{2}|\\d{4})\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return std::nullopt;
    int year = m.captured(4).toInt();
    // "5/3/29" gives 2029, while "5/3/30" gives 1930.
    if (m.captured(4).size() == 2) year += year < 30 ? 2000 : 1900;
    // The QDate check turns down impossible days, such as 31/02/2024.
    const QDate d(year, m.captured(3).toInt(), m.captured(1).toInt());
    if (!d.isValid()) return std::nullopt;
    return d;
}

// ------------------------------------------------------------ the window's rules

namespace {

// Stage paces can only be worked out when both a start pace text and a nonzero step are set.
bool pacesSet(const ProgressiveTest& t) { return !t.StartPaceText.isEmpty() && t.StepSeconds != 0; }

// A 0 is shown as an empty cell.
QString blankIfZero(int v) { return v != 0 ? QString::number(v) : QString(); }

}  // namespace

// When tests exist, the editor opens on the latest one. Otherwise `disableAll` runs, which leaves
// `newEnabled_` at its initial value.
TestEditor::TestEditor(Stores& stores, const QDate& today) : stores_(stores), today_(today) {
    if (testCount() > 0) {
        enabled_ = true;
        newEnabled_ = true;
        deleteEnabled_ = true;
        vo2Visible_ = true;
        display(std::min<int>(testCount(), kMaxTests));
        calculator_ = QStringLiteral("0:00");
    } else {
        disableAll();
    }
}

ProgressiveTest* TestEditor::test() {
    // A `displayed_` of 0 means no test is shown. Every handler that goes through test() then does
    // nothing.
    if (displayed_ < 1 || displayed_ > kMaxTests) return nullptr;
    return &stores_.campaign.tests[displayed_];
}

// This does not touch `newEnabled_` or `overlay_`.
void TestEditor::disableAll() {
    displayed_ = 0;
    enabled_ = false;
    deleteEnabled_ = false;
    vo2Visible_ = false;
    step_.clear();
    startPace_ = QStringLiteral("0:00");
    date_.clear();
    calculator_ = QStringLiteral("0:00");
    calculatorResult_.clear();
    vo2_.clear();
    stages_ = {};
    levels_ = {};
}

// Only the computed columns are blanked; the level percents stay as they are.
void TestEditor::clearResults() {
    for (LevelRow& row : levels_) {
        row.pace.clear();
        row.heartRate.clear();
    }
}

void TestEditor::showStagePaces() {
    const ProgressiveTest* t = test();
    for (int s = 1; s <= kTestStages; ++s) {
        StageRow& row = stages_[static_cast<std::size_t>(s - 1)];
        // Without a start pace and a step, every row gets empty time texts.
        row.times = t && pacesSet(*t) ? stageTimes(stagePaceSeconds(*t, s)) : StageTimes{};
    }
}

// `number` is not checked here, so callers must pass 1..min(testCount, kMaxTests). The level
// results are cleared before computeResults runs, so a test without a level table shows blank
// results.
Outcome TestEditor::display(int number) {
    displayed_ = number;
    const ProgressiveTest& t = stores_.campaign.tests[number];
    step_ = QString::number(t.StepSeconds);
    startPace_ = t.StartPaceText;
    date_ = testDateText(t.TestDate);
    for (int s = 1; s <= kTestStages; ++s)
        stages_[static_cast<std::size_t>(s - 1)].heartRate = blankIfZero(t.StageHeartRate[s]);
    for (int i = 1; i <= kLevels; ++i) levels_[static_cast<std::size_t>(i - 1)].percent = blankIfZero(t.LevelPercent[i]);
    clearResults();
    vo2_.clear();
    showStagePaces();
    return computeResults();
}

// This writes into the displayed test: zero level percents get the table's default and all level
// paces are replaced. It needs levelTableOf to give a table; otherwise nothing changes.
Outcome TestEditor::computeResults() {
    Outcome out;
    ProgressiveTest* t = test();
    if (!t) return out;
    const auto table = levelTableOf(*t);
    if (!table) return out;
    const bool latest = displayed_ == std::min<int>(testCount(), kMaxTests);
    for (int i = 1; i <= kLevels; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        // A percent the user entered, meaning anything other than 0, is kept; only a 0 takes the
        // table's value.
        if (t->LevelPercent[i] == 0) t->LevelPercent[i] = static_cast<int16>(table->percent[k]);
        t->LevelPace[i] = table->levelPace[k];
        levels_[k].percent = QString::number(t->LevelPercent[i]);
        levels_[k].pace = table->paceText[k];
        levels_[k].heartRate = table->heartRate[k] ? QString::number(*table->heartRate[k]) : QString();
    }
    // The athlete's maximum heart rate and the campaign's VO2max are those of the
    // latest test; looking at an older one changes neither.
    if (latest) stores_.athlete.MaxHeartRate = static_cast<int16>(table->maxHeartRate);
    // On an unreadable stage pace, the level table is still filled but VO2max is left alone, and
    // focus goes to the calculator box.
    const Vo2Estimate e = CalculaVO2Max(*t);
    if (!e.paceValid) {
        out.say(QStringLiteral(" tiempo no válido"));
        out.focus = test_controls::calculatorBox();
        return out;
    }
    if (e.value) {
        vo2_ = numberText(*e.value);
        if (latest) stores_.campaign.Vo2Max = static_cast<float>(*e.value);
    } else if (latest && stores_.campaign.Vo2Max != 0) {
        vo2_ = singleText(stores_.campaign.Vo2Max);
    }
    return out;
}

void TestEditor::clearTest(int number) {
    // A number outside 1..kMaxTests is ignored.
    if (number < 1 || number > kMaxTests) return;
    stores_.campaign.tests[number] = ProgressiveTest{};
}

void TestEditor::touched() { untouchedNew_ = false; }

TestChartData TestEditor::chart() const {
    TestChartData c;
    const ProgressiveTest* shown =
        displayed_ >= 1 && displayed_ <= kMaxTests ? &stores_.campaign.tests[displayed_] : nullptr;
    for (int s = 1; s <= kTestStages; ++s) {
        QString label = shown && pacesSet(*shown) ? stagePaceText(stagePaceSeconds(*shown, s)) : QString::number(s);
        while (c.categories.contains(label)) label += QLatin1Char(' ');
        c.categories << label;
    }
    double lo = 0, hi = 0;
    bool any = false;
    const int count = std::min<int>(testCount(), kMaxTests);
    for (int t = 1; t <= count; ++t) {
        // Without the overlay, only the displayed test's curve is drawn.
        if (!overlay_ && t != displayed_) continue;
        const std::vector<float> curve = Polinomio(stores_.campaign.tests[t]);
        auto& series = c.series[static_cast<std::size_t>(t - 1)];
        for (std::size_t i = 0; i < curve.size(); ++i) {
            const double v = curve[i];
            // Curve index i is stage i + 1. Values that are 0, negative, NaN or infinite are
            // skipped, and they do not widen the axis.
            if (!(v > 0) || !std::isfinite(v)) continue;
            series.emplace_back(static_cast<int>(i) + 1, v);
            lo = any ? std::min(lo, v) : v;
            hi = any ? std::max(hi, v) : v;
            any = true;
        }
    }
    if (any) {
        // Example: lo = 132.4 and hi = 178 give an axis from 120 to 190. That range is 70, so the
        // step is 10 and the axis has 8 ticks.
        c.axisMin = std::floor((lo - 5) / 10.0) * 10.0;
        c.axisMax = std::ceil((hi + 5) / 10.0) * 10.0;
        if (c.axisMin < 0) c.axisMin = 0;
    }
    // With no points, the defaults 100..200 span exactly 100, so the step is 10 and there are 11
    // ticks. Example: a span from 60 to 170 is 110, which is over 100, so the step is 20. The top
    // becomes 60 + 6·20 = 180, giving 7 ticks.
    const double step = c.axisMax - c.axisMin > 100 ? 20 : 10;
    c.axisMax = c.axisMin + std::ceil((c.axisMax - c.axisMin) / step) * step;
    c.tickCount = static_cast<int>((c.axisMax - c.axisMin) / step) + 1;
    return c;
}

Outcome TestEditor::chooseTest(int number) {
    if (testCount() == 0) return {};
    // An out-of-range number is clamped to the first or the latest test.
    return display(std::clamp(number, 1, std::min<int>(testCount(), kMaxTests)));
}

Outcome TestEditor::setOverlay(bool on) {
    overlay_ = on;
    Outcome out;
    const int count = std::min<int>(testCount(), kMaxTests);
    // With two or more tests, each one is shown in turn so that every one gets its results
    // recomputed. The latest test ends up displayed, and all their messages are gathered. With
    // fewer than two tests, only the flag changes.
    if (count >= 2)
        for (int t = 1; t <= count; ++t) out.append(display(t));
    return out;
}

void TestEditor::heartRateKey() {
    if (!test()) return;
    stores_.CampaignModified = true;
    touched();
}

void TestEditor::setCurrentStage(int stage) { currentStage_ = std::clamp(stage, 1, kTestStages); }

Outcome TestEditor::storeHeartRate(int stage, const QString& text) {
    Outcome out;
    ProgressiveTest* t = test();
    if (!t || stage < 1 || stage > kTestStages) return out;
    const double v = readLeadingNumber(text);
    // Only readings strictly between 80 and 220 are taken: 80 is turned down and 81 is accepted. A
    // refused reading is not stored, and focus goes back to the grid.
    if (!(v > 80 && v < 220)) {
        out.say(QStringLiteral("Pulsaciones mas bajas o altas de lo normal"));
        out.focus = test_controls::stageGrid();
        return out;
    }
    t->StageHeartRate[stage] = static_cast<int16>(std::nearbyint(v));
    // The date box shows the test's date from "&Nuevo Test" on; a test that gets
    // its heart rates keeps that date even when the box was never entered.
    if (const auto date = readTestDate(date_); date && testDateText(t->TestDate) != date_)
        t->TestDate = dateToTimeValue(*date);
    stores_.CampaignModified = true;
    touched();
    stages_[static_cast<std::size_t>(stage - 1)].heartRate = QString::number(t->StageHeartRate[stage]);
    // The level table and VO2max are recomputed only once testHasResults holds for the test.
    if (testHasResults(*t)) {
        showStagePaces();
        out.append(computeResults());
    }
    // The cursor moves to the next stage and stops at the last one.
    currentStage_ = std::min(stage + 1, kTestStages);
    if (out.focus.isEmpty()) out.focus = test_controls::stageGrid();
    return out;
}

void TestEditor::clickStageTable() {
    if (const ProgressiveTest* t = test(); t && pacesSet(*t)) showStagePaces();
}

void TestEditor::setStepText(const QString& text) {
    step_ = text;
    touched();
}

void TestEditor::setStartPaceText(const QString& text) {
    startPace_ = text;
    touched();
}

void TestEditor::setDateText(const QString& text) {
    date_ = text;
    touched();
}

Outcome TestEditor::leaveStep(bool byEnter) {
    Outcome out;
    selectStep_ = false;
    if (ProgressiveTest* t = test()) {
        const double v = readLeadingNumber(step_);
        // A step of 5 or more, but under 21, is taken and rounded. Any other value stores nothing,
        // gives no message and leaves the box text as typed.
        if (v >= 5 && v < 21) {
            t->StepSeconds = static_cast<byte_t>(std::nearbyint(v));
            // When the box is left without Enter, a non-empty start pace text is stored along with
            // the step.
            if (!byEnter && !startPace_.isEmpty()) t->StartPaceText = startPace_;
            stores_.CampaignModified = true;
            showStagePaces();
            out.append(computeResults());
        }
    }
    // Enter moves focus on to the start pace box, unless computeResults has already chosen a
    // focus.
    if (byEnter && out.focus.isEmpty()) out.focus = test_controls::startPaceBox();
    return out;
}

Outcome TestEditor::leaveStartPace(bool byEnter) {
    Outcome out;
    if (ProgressiveTest* t = test()) {
        // A text that cannot be read as a time is reported and replaced by "5:30", and the
        // replacement is still stored.
        if (!timeBoxSeconds(startPace_)) {
            out.say(startPace_ + QStringLiteral(" no es una fecha válida"));
            startPace_ = QStringLiteral("5:30");
        }
        t->StartPaceText = startPace_;
        stores_.CampaignModified = true;
        if (t->StepSeconds != 0) showStagePaces();
        out.append(computeResults());
    }
    if (byEnter && out.focus.isEmpty()) out.focus = test_controls::dateBox();
    return out;
}

Outcome TestEditor::leaveDate(bool byEnter) {
    Outcome out;
    ProgressiveTest* t = test();
    if (!t) return out;
    const auto date = readTestDate(date_);
    if (!date) {
        out.say(date_ + QStringLiteral(" no es una fecha válida"));
        out.focus = test_controls::dateBox();
        return out;
    }
    t->TestDate = dateToTimeValue(*date);
    stores_.CampaignModified = true;
    // A date that is accepted puts the stage table's cursor back on stage 1.
    currentStage_ = 1;
    if (byEnter) out.focus = test_controls::stageGrid();
    return out;
}

Outcome TestEditor::calculatorEnter() {
    Outcome out;
    const ProgressiveTest* t = test();
    if (!t) return out;
    // The calculator text is read with "0:" put in front of it.
    const auto x = timeBoxSeconds(QStringLiteral("0:") + calculator_);
    const auto table = levelTableOf(*t);
    const int p1 = stagePaceSeconds(*t, 1);
    if (!x || !table || p1 <= 0) {
        out.say(QStringLiteral(" tiempo no válido"));
        out.focus = test_controls::calculatorBox();
        return out;
    }
    // A pace with fewer seconds than the table's last stage gets the table's maximum heart rate. A
    // pace with more seconds than stage 1 gets stage 1's heart rate. Anything between is read off
    // heartRateAtPace, giving 0 when that has no value.
    const int reference = stagePaceSeconds(*t, table->stageCount);
    int hr = 0;
    if (*x < reference)
        hr = table->maxHeartRate;
    else if (*x > p1)
        hr = t->StageHeartRate[1];
    else
        hr = heartRateAtPace(*t, static_cast<float>(*x)).value_or(0);
    calculatorResult_ = QString::number(hr);
    out.focus = test_controls::closeButton();
    return out;
}

Outcome TestEditor::newTest() {
    Outcome out;
    Campaign& c = stores_.campaign;
    // With kMaxTests tests already stored, nothing is added. The latest test is still shown with
    // the boxes reset to their starting texts.
    if (c.TestCount < kMaxTests) {
        c.TestCount = static_cast<byte_t>(c.TestCount + 1);
        clearTest(c.TestCount);
        untouchedNew_ = true;
        stores_.CampaignModified = true;
    }
    displayed_ = std::min<int>(c.TestCount, kMaxTests);
    enabled_ = true;
    newEnabled_ = false;
    deleteEnabled_ = true;
    vo2Visible_ = true;
    calculator_ = QStringLiteral("0:00");
    calculatorResult_.clear();
    date_ = testDateText(dateToTimeValue(today_));
    startPace_ = QStringLiteral("5:30");
    step_ = QStringLiteral("10");
    selectStep_ = true;
    vo2_.clear();
    const ProgressiveTest& t = c.tests[displayed_];
    for (int s = 1; s <= kTestStages; ++s) {
        StageRow& row = stages_[static_cast<std::size_t>(s - 1)];
        row.times = {};
        row.heartRate = blankIfZero(t.StageHeartRate[s]);
    }
    // The new test has no results yet, so every level row is blanked, percents included.
    levels_ = {};
    currentStage_ = 1;
    out.focus = test_controls::stepBox();
    return out;
}

Outcome TestEditor::deleteTest(Prompter& prompter) {
    Outcome out;
    Campaign& c = stores_.campaign;
    if (c.TestCount == 0) return out;
    // Cancel is the default answer. Anything other than Ok leaves the tests untouched.
    const Answer a = prompter.question(MessageIcon::Warning, kWarningTitle,
                                       QStringLiteral("Esta intentando borrar el último test realizado ") +
                                           QStringLiteral(" ¿Esta seguro?"),
                                       Buttons::OkCancel, Answer::Cancel);
    if (a != Answer::Ok) return out;
    // Only the last test can be deleted. Its slot is cleared and the count drops by one, after
    // first being capped at kMaxTests.
    clearTest(std::min<int>(c.TestCount, kMaxTests));
    c.TestCount = static_cast<byte_t>(std::min<int>(c.TestCount, kMaxTests) - 1);
    untouchedNew_ = false;
    newEnabled_ = true;
    deleteEnabled_ = false;
    if (c.TestCount > 0)
        out.append(display(c.TestCount));
    else
        disableAll();
    stores_.CampaignModified = true;
    return out;
}

Outcome TestEditor::close() {
    Outcome out;
    Campaign& c = stores_.campaign;
    const int last = std::min<int>(c.TestCount, kMaxTests);
    if (last > 0) {
        const ProgressiveTest& t = c.tests[last];
        // The latest test is dropped if nothing was typed into it after "&Nuevo Test", or if it
        // has neither a step nor a heart rate for stage 12.
        if (untouchedNew_ || (t.StepSeconds == 0 && t.StageHeartRate[12] == 0)) {
            clearTest(last);
            c.TestCount = static_cast<byte_t>(last - 1);
            stores_.CampaignModified = true;
        }
    }
    untouchedNew_ = false;
    // Closing is always accepted, whether or not a test was dropped.
    out.close = Outcome::Close::Accepted;
    return out;
}

}  // namespace trondavel
