/*
 * Edits a working copy of the seven level paces and heart rates. The constructor takes the paces
 * from the settings multiplied by the athlete's condition factor, and accept divides them back out
 * before the settings file is written. Three paths change the copy: modify changes the one level
 * picked by chooseLine, while the two adjust paths derive every pace, and the heart rates of
 * levels 1 to 4, from a VO2max that is either typed in or computed from a Cooper distance. Each
 * change sets SettingsModified, and accept writes nothing without it. The settings arrays are
 * indexed 1..kLevels, the working arrays 0..kLevels-1.
 */
#include "athlete/pace_table.h"

#include <cmath>

#include "model/timevalue.h"
#include "storage/files.h"
#include "units/number_text.h"

namespace trondavel {

namespace {

// Title of the information message shown for a pace out of range.
const QString kPaceTitle = QStringLiteral("Aviso de trondavel");

// The share of the aerobic-speed pace run at each level.
constexpr std::array<float, kLevels> kSpeedFactor{1.4f, 1.3f, 1.2f, 1.0f, 0.85f, 0.75f, 0.65f};

// "mm:ss" of a pace, rounded to the second.
QString twoDigitPace(double paceTimeValue) {
    // A negative value shows as "00:00" and 330 s as "05:30". Minutes are padded to at least two
    // digits, so 100 minutes or more show three.
    long long s = timeValueToSeconds(paceTimeValue);
    if (s < 0) s = 0;
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Blanks put after the level name: 10 for level 4, 3 for levels 5 and 6, 5 for level 7, none for
// the others.
QString filler(int level) {
    switch (level) {
    case 4: return QString(10, QLatin1Char(' '));
    case 5:
    case 6: return QString(3, QLatin1Char(' '));
    case 7: return QString(5, QLatin1Char(' '));
    default: return {};
    }
}

// A number box as the two "Ajustar" paths read it: nullopt when the text does not
// begin with a number other than 0, so that no table is derived from nothing.
std::optional<double> positiveLeadingNumber(const QString& text) {
    const double v = readLeadingNumber(text);
    // The negated test also rejects NaN, and infinity is rejected explicitly.
    if (!(v > 0) || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

// For example, VO2Cost(12) = 2.209 + 37.956 + 0.908, which is about 41.07.
float VO2Cost(float v) { return 2.209f + 3.163f * v + 0.000525542f * v * v * v; }

// For a VO2max of 41, the costs at 11.97, 11.98 and 12.00 km/h are about 40.97, 41.005 and 41.07,
// so the scan stops at 11.98. That gives 11.975 km/h and a pace of about 300.6 s per km.
AerobicSpeed aerobicSpeedFor(float vo2max) {
    float v = 31.0f;
    for (int i = 1; i <= 3000; ++i) {
        // Each candidate is computed from i rather than by adding 0.01 repeatedly, so float error
        // does not build up over 3000 steps.
        const float candidate = 1.0f + static_cast<float>(i) / 100.0f;
        if (vo2max < VO2Cost(candidate)) {
            v = candidate;
            break;
        }
    }
    AerobicSpeed speed;
    // Taking off half a step puts the speed midway between the last candidate below the VO2max and
    // the first above it.
    speed.kmh = v - 0.005f;
    speed.paceSeconds = 3600.0f / speed.kmh;
    return speed;
}

// For example, 2800 m gives 62.583 - 11.288 = 51.295, stored to two decimals.
double cooperVo2Max(double metres) { return roundTwoDecimals(22.351 * metres / 1000.0 - 11.288); }

std::array<DerivedLevel, kLevels> levelsFromAerobicSpeed(const AerobicSpeed& speed, float vo2max, int maxHeartRate) {
    std::array<DerivedLevel, kLevels> out{};
    const float t = speed.paceSeconds;
    for (int i = 0; i < kLevels; ++i) {
        const float f = kSpeedFactor[static_cast<std::size_t>(i)];
        // With a pace of 300.6 s, level 1 (factor 1.4) gives 420.9 s, truncated to 7:00, which is
        // 420; level 4 (factor 1.0) gives 300.
        const float s = t * f;
        const int minutes = static_cast<int>(s / 60.0f);
        const int seconds = static_cast<int>(s - static_cast<float>(minutes) * 60.0f);
        out[static_cast<std::size_t>(i)].paceSeconds = minutes * 60 + seconds;
        if (i < 3) {
            // The speed of the level in km/h, and a heart-rate percentage that grows linearly with
            // the share of the VO2max that speed costs. A share of 0.8 gives 58.44 + 29.95 = 88.39
            // %, which is 167 after truncation for a maximum of 190.
            const float vi = 3600.0f / (t * f);
            const float p = VO2Cost(vi) / vo2max * 73.05f + 29.95f;
            out[static_cast<std::size_t>(i)].heartRate =
                static_cast<int>(p / 100.0f * static_cast<float>(maxHeartRate));
        } else if (i == 3) {
            out[static_cast<std::size_t>(i)].heartRate = maxHeartRate;
        }
    }
    return out;
}

QString paceListLine(int level, const QString& levelName, double paceTimeValue, int heartRate) {
    return QStringLiteral("   ") + levelName + QStringLiteral("   ") + filler(level) + QStringLiteral(" a ritmo de   ") +
           twoDigitPace(paceTimeValue) + QStringLiteral("   RC- ") + QString::number(heartRate);
}

// Settings levels are 1-based and the working arrays 0-based; only the pace is scaled by the
// condition factor, the heart rate is copied as it is.
PaceTableEditor::PaceTableEditor(Stores& stores) : stores_(stores) {
    const double factor = static_cast<double>(stores_.athlete.ConditionFactor);
    for (int level = 1; level <= kLevels; ++level) {
        pace_[static_cast<std::size_t>(level - 1)] = stores_.settings.LevelPace[level] * factor;
        heartRate_[static_cast<std::size_t>(level - 1)] = stores_.settings.LevelHeartRate[level];
    }
    paceText_ = QStringLiteral("00:00");
}

QStringList PaceTableEditor::lines() const {
    QStringList out;
    for (int level = 1; level <= kLevels; ++level)
        out << paceListLine(level, stores_.settings.LevelName[level], workingPace(level), workingHeartRate(level));
    return out;
}

QString PaceTableEditor::note() const {
    // With at least one test recorded in the campaign, the note warns that hand-entered paces are
    // not used.
    if (stores_.campaign.TestCount > 0)
        return QStringLiteral("Los ritmos introducidos no se toman en cuenta si existe un test progresivo efectuado");
    return QStringLiteral(
        "A falta del \"test progresivo de carrera\" puede introducir aqui su propio ritmo manualmente, o bien si "
        "conoce su VO2Max se ajustarán los valores.");
}

// Levels outside 1..7 are ignored. Otherwise the boxes get the level's pace as "mm:ss" and its
// heart rate, and the focus goes to the pace box.
Outcome PaceTableEditor::chooseLine(int level) {
    Outcome out;
    if (level < 1 || level > kLevels) return out;
    chosen_ = level;
    paceText_ = twoDigitPace(workingPace(level));
    heartRateText_ = QString::number(workingHeartRate(level));
    out.focus = pace_table_controls::paceBox();
    return out;
}

void PaceTableEditor::resetBoxes() {
    chosen_ = 0;
    paceText_ = QStringLiteral("0:00");
    heartRateText_.clear();
}

Outcome PaceTableEditor::modify() {
    Outcome out;
    if (chosen_ == 0) return out;
    const auto seconds = minuteBoxSeconds(paceText_);
    // Only 120 to 600 s per km (2:00 to 10:00) is accepted; an unreadable box counts as refused
    // too.
    if (!seconds || *seconds < 120 || *seconds > 600) {
        out.messages.push_back({MessageIcon::Information, kPaceTitle, QStringLiteral("Ritmo inadecuado")});
        out.focus = pace_table_controls::paceBox();
        return out;
    }
    const double hr = readLeadingNumber(heartRateText_);
    // Levels 1 to 4 need a heart rate from the athlete's resting rate to their maximum, and 0 is
    // refused. Levels 5 to 7 need the box to read as 0.
    if (chosen_ <= 4) {
        if (hr == 0 || hr < stores_.athlete.RestHeartRate || hr > stores_.athlete.MaxHeartRate) {
            out.say(QStringLiteral("Pulsaciones mas bajas o altas de lo normal"));
            out.focus = pace_table_controls::heartRateBox();
            return out;
        }
    } else if (hr != 0) {
        out.say(QStringLiteral("A este ritmo no se tiene en cuenta las pulsaciones"));
        out.focus = pace_table_controls::heartRateBox();
        return out;
    }
    pace_[static_cast<std::size_t>(chosen_ - 1)] = secondsToTimeValue(*seconds);
    // The heart rate is rounded to the nearest whole number.
    heartRate_[static_cast<std::size_t>(chosen_ - 1)] = static_cast<int>(std::nearbyint(hr));
    // The selection is dropped, so the next modify needs another chooseLine.
    resetBoxes();
    stores_.SettingsModified = true;
    return out;
}

void PaceTableEditor::applyAerobicSpeed(float vo2max) {
    const AerobicSpeed speed = aerobicSpeedFor(vo2max);
    const auto levels = levelsFromAerobicSpeed(speed, vo2max, stores_.athlete.MaxHeartRate);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        pace_[i] = secondsToTimeValue(levels[i].paceSeconds);
        // Only levels that got a heart rate, 1 to 4, overwrite it.
        if (levels[i].heartRate) heartRate_[i] = *levels[i].heartRate;
    }
    resetBoxes();
    stores_.SettingsModified = true;
}

Outcome PaceTableEditor::adjustFromVo2Max() {
    Outcome out;
    if (vo2Text_.isEmpty()) return out;
    // A comma in positions 1 to 3 becomes a point, so "45,5" reads as 45.5. A comma at the start
    // or after position 3 is left as it is.
    for (int i = 1; i <= 3 && i < vo2Text_.size(); ++i)
        if (vo2Text_[i] == QLatin1Char(',')) vo2Text_[i] = QLatin1Char('.');
    const auto vo2 = positiveLeadingNumber(vo2Text_);
    // Only a VO2max from 1 to 90 is accepted.
    if (!vo2 || *vo2 < 1 || *vo2 > 90) {
        out.say(QStringLiteral("VO2Max mas bajo o alto de lo normal"));
        out.focus = pace_table_controls::vo2Box();
        return out;
    }
    applyAerobicSpeed(static_cast<float>(*vo2));
    return out;
}

Outcome PaceTableEditor::adjustFromCooper() {
    Outcome out;
    if (distanceText_.isEmpty()) return out;
    const auto metres = positiveLeadingNumber(distanceText_);
    // Only a distance from 1000 to 6000 m is accepted.
    if (!metres || *metres < 1000 || *metres > 6000) {
        out.say(QStringLiteral("Distancia muy baja o elevada de lo normal"));
        out.focus = pace_table_controls::distanceBox();
        return out;
    }
    const double vo2 = cooperVo2Max(*metres);
    // The derived VO2max is put into the VO2max box, so the window shows what the table came from.
    vo2Text_ = numberText(vo2);
    applyAerobicSpeed(static_cast<float>(vo2));
    return out;
}

Outcome PaceTableEditor::accept() {
    Outcome out;
    if (!stores_.SettingsModified) return out;
    const double factor = static_cast<double>(stores_.athlete.ConditionFactor);
    for (int level = 1; level <= kLevels; ++level) {
        // A factor of 0 (a damaged athlete file) cannot be taken out again.
        if (factor != 0) stores_.settings.LevelPace[level] = workingPace(level) / factor;
        // Heart rates are narrowed to the settings' int16 fields.
        stores_.settings.LevelHeartRate[level] = static_cast<int16>(workingHeartRate(level));
    }
    // Any messages from writing the settings are added to the same outcome, and the window then
    // closes as accepted.
    OutcomeSink sink(out);
    saveSettings(stores_, sink);
    out.close = Outcome::Close::Accepted;
    return out;
}

}  // namespace trondavel
