/*
 * Builds deterministic benchmark data in three steps that must run in order. fullToTheBrim fills
 * every position of both sides with a unit whose type follows the position and records that
 * position's slot text. recomputeAllSessions then derives each session's km and TRIMPS from those
 * units through a Stores. fullCampaign runs both on a throwaway Stores before adding tests, races
 * and macrocycles. Every value comes from loop counters and constants alone, so two calls with the
 * same extraNote give the same data.
 */
#pragma once
// A campaign filled to the brim for the benchmarks: every one of the 3640 slots of
// both sides holds a unit (all seven types mixed), with a note and its slot text;
// with its totals, week notes, four tests, a register of 100 races and thirteen
// macrocycles (fullCampaign), about 2.5 MB on disk.
#include <QString>

#include "metrics/totals.h"
#include "model/model.h"

namespace trondavel::bench {

// The note of a unit; `extra` more characters make a campaign as large as wanted.
inline QString note(int position, PlanSide side, int extra = 0) {
    // Position and side are substituted first and the 'x' padding is appended after the formatted
    // text, so `extra` only lengthens the note and never shifts its placeholders.
    return QStringLiteral("Nota de la sesión %1 (%2): rodaje suave, sensaciones buenas, ¡ánimo!")
               .arg(position)
               .arg(side == PlanSide::Programmed ? QStringLiteral("programado") : QStringLiteral("realizado")) +
           QString(extra, QLatin1Char('x'));
}

inline Campaign fullToTheBrim(int extraNote = 0) {
    Campaign c;
    c.CurrentMesocycle = 6;
    c.CurrentWeek = 2;
    for (PlanSide side : kSides) {
        SideUnits& u = c.units[side];
        for (int p = 1; p <= kPositions; ++p) {
            const auto position = static_cast<int16>(p);
            // TRIMPS cycle with the position: p = 1 gives 21, p = 180 gives 20 and p = 200 gives
            // 40, so values stay within 20 to 199.
            const auto trimps = static_cast<int16>(20 + p % 180);
            QString text;
            // p % 7 picks the type, so every run of seven consecutive positions holds one unit of
            // each type: p = 7 gives a continuous run, p = 8 intervals and p = 13 a strength
            // circuit through the default branch.
            switch (p % 7) {
                case 0: {
                    ContinuousRunUnit x;
                    x.Position = position;
                    // Times are stored as fractions of a day, seconds over 86400; p = 1 gives 1801
                    // s, about 0.0208 of a day.
                    x.Duration = (1800.0 + p) / 86400.0;
                    // Km runs from 6 to 18 as p % 13 goes from 0 to 12, and Level from 1 to 4.
                    x.Km = 6.0f + static_cast<float>(p % 13);
                    x.Level = static_cast<byte_t>(1 + p % 4);
                    // Only the Realized side gets the route, heart rate and chart flag, so the two
                    // sides' continuous units differ in these fields.
                    if (side == PlanSide::Realized) {  // the Programmed layout has no such fields
                        x.RouteIndex = static_cast<byte_t>(p % 5);
                        x.AverageHeartRate = static_cast<int16>(130 + p % 40);
                        x.ProgressChartFlag = 1;
                    }
                    x.Trimps = trimps;
                    x.EntryMode = 1;
                    x.Note = note(p, side, extraNote);
                    u.continuous.append(x);
                    // The continuous type is the only one whose slot text carries the unit's note
                    // as well as the fixed description.
                    text = QStringLiteral("Continua 0:45:00 Aeróbico 2 ") + x.Note;
                    break;
                }
                case 1: {
                    IntervalRunUnit x;
                    x.RepDistanceMetres = 400;
                    x.RepTimeText = QStringLiteral("01:25");
                    x.RecoveryText = QStringLiteral("01:00");
                    x.Repetitions = 10;
                    x.Series = 2;
                    x.SeriesRecoveryText = QStringLiteral("03:00");
                    x.Level = 6;
                    x.Position = position;
                    x.ActiveRecoveryKm = 1.5f;
                    x.ActiveRecovery = 1;
                    x.Trimps = trimps;
                    x.Note = note(p, side, extraNote);
                    u.intervals.append(x);
                    text = QStringLiteral("Intervalos 2 x 10 x 400 m. en 01:25 rec 01:00");
                    break;
                }
                case 2: {
                    FartlekUnit x;
                    // Stage arrays are filled from index 1; stage i has a fast stretch of 60·i
                    // seconds and 0.3·i km, so stage 5 is 300 s and 1.5 km, each followed by a 90
                    // s slow stretch.
                    for (int i = 1; i <= 5; ++i) {
                        x.FastTime[i] = 60.0 * i / 86400.0;
                        x.SlowTime[i] = 90.0 / 86400.0;
                        x.FastKm[i] = 0.3f * static_cast<float>(i);
                        x.FastLevel[i] = 5;
                    }
                    x.Repetitions = 3;
                    x.Position = position;
                    x.SlowKm = 2.1f;
                    x.Trimps = trimps;
                    x.Note = note(p, side, extraNote);
                    u.fartlek.append(x);
                    text = QStringLiteral("Farklet 3(01:00*01:30 + 02:00*01:30 + 03:00*01:30)");
                    break;
                }
                case 3: {
                    ProgressiveRunUnit x;
                    for (int i = 1; i <= 5; ++i) {
                        // Each of the five stages lasts 600 s, with distance growing by 0.1 km per
                        // stage from 2.1 km and the level equal to the stage number.
                        x.StageTime[i] = 600.0 / 86400.0;
                        x.StageKm[i] = 2.0f + 0.1f * static_cast<float>(i);
                        x.StageLevel[i] = static_cast<byte_t>(i);
                    }
                    x.Position = position;
                    x.Trimps = trimps;
                    x.Note = note(p, side, extraNote);
                    u.progressive.append(x);
                    text = QStringLiteral("Progresivo 5 x 10:00");
                    break;
                }
                case 4: {
                    ModularIntervalUnit x;
                    for (int i = 1; i <= 8; ++i) {
                        // Block i covers 0.2·i km with an effort of 40·i seconds, so block 8 is
                        // 1.6 km in 320 s, each followed by 60 s of recovery.
                        x.DistanceKm[i] = 0.2f * static_cast<float>(i);
                        x.EffortTime[i] = 40.0 * i / 86400.0;
                        x.RecoveryTime[i] = 60.0 / 86400.0;
                        x.BlockLevel[i] = 6;
                    }
                    x.Series = 2;
                    x.SeriesRecoveryTime = 180.0 / 86400.0;
                    x.Position = position;
                    x.TotalKm = 14.4f;
                    x.Trimps = trimps;
                    x.Note = note(p, side, extraNote);
                    u.modular.append(x);
                    text = QStringLiteral("Modulares 2 ( 200 m. rec 01:00 + 400 m. rec 01:00 )  rec 03:00)");
                    break;
                }
                case 5: {
                    HillIntervalUnit x;
                    x.TotalMinutes = 24;
                    x.EffortTimeText = QStringLiteral("00:45");
                    x.RecoveryText = QStringLiteral("01:30");
                    x.Repetitions = 8;
                    x.Series = 2;
                    x.SeriesRecoveryText = QStringLiteral("04:00");
                    x.Level = 5;
                    x.Position = position;
                    x.Trimps = trimps;
                    x.Note = note(p, side, extraNote);
                    u.hills.append(x);
                    text = QStringLiteral("Cuestas 2 x 8 x 00:45 rec 01:30");
                    break;
                }
                default: {
                    StrengthCircuitUnit x;
                    x.TotalMinutes = 30;
                    x.CircuitName = QStringLiteral("Circuito general de fuerza");
                    x.Level = 2;
                    x.Position = position;
                    x.Repetitions = 3;
                    x.Trimps = trimps;
                    x.Note = note(p, side, extraNote);
                    u.strength.append(x);
                    text = QStringLiteral("Circuito general de fuerza x 3");
                    break;
                }
            }
            // The text is written after the switch, once per position, so each slot's text matches
            // the type of the unit placed there.
            c.slotText(side, p) = text;
        }
        // Week notes are numbered per side for weeks 1 to kWeeks, giving both sides identical
        // text.
        for (int w = 1; w <= kWeeks; ++w) c.WeekNote[side][w] = QStringLiteral("Semana %1 de la campaña").arg(w);
    }
    return c;
}

// Every session's km and TRIMPS worked out from its units, as the editors do.
inline void recomputeAllSessions(Stores& s) {
    // Both totals are recomputed for each side, mesocycle, week and each of the 14 session indices
    // of a week, the km of a session before its TRIMPS.
    for (PlanSide side : kSides)
        for (int m = 1; m <= kMesocycles; ++m)
            for (int w = 1; w <= kWeeksPerMesocycle; ++w)
                for (int r = 1; r <= 14; ++r) {
                    RecomputeSessionKm(s, side, m, w, r);
                    RecomputeSessionTrimps(s, side, m, w, r);
                }
}

// fullToTheBrim with the totals of every session, four tests, a register of 100
// races and thirteen macrocycles.
inline Campaign fullCampaign(int extraNote = 0) {
    // The recompute calls take a Stores, so the campaign is built inside one, edited in place
    // through the reference below and returned as a Campaign.
    Stores s;
    s.campaign = fullToTheBrim(extraNote);
    recomputeAllSessions(s);
    Campaign& c = s.campaign;
    c.Vo2Max = 61.5f;
    c.TestCount = kMaxTests;
    for (int t = 1; t <= kMaxTests; ++t) {
        ProgressiveTest& test = c.tests[t];
        for (int l = 1; l <= kLevels; ++l) {
            // For test t and level l the percent is 60 + 5·l + t and the pace 360 − 25·l − t
            // seconds as a day fraction: t = 1, l = 1 gives 66 and 334 s.
            test.LevelPercent[l] = static_cast<int16>(60 + 5 * l + t);
            test.LevelPace[l] = (360.0 - 25.0 * l - t) / 86400.0;
        }
        test.StartPaceText = QStringLiteral("0:05:00");
        test.StepSeconds = static_cast<byte_t>(10 + t);
        // Test dates are 30 days apart and race dates below 3 days apart, both as day counts.
        test.TestDate = 42100 + 30 * t;
        for (int g = 1; g <= kTestStages; ++g) test.StageHeartRate[g] = static_cast<int16>(120 + 3 * g + t);
    }
    for (int i = 1; i <= 100; ++i) {
        Competition k;
        k.CompetitionDate = 42000 + 3 * i;
        k.CompetitionName = QStringLiteral("Carrera popular número %1").arg(i);
        k.Place = QStringLiteral("Sevilla");
        k.CircuitDescription = QStringLiteral("Circuito urbano, llano, dos vueltas");
        k.Difficulty = 1.5f;
        k.DistanceMetres = 10000;
        k.TimeText = QStringLiteral("0:35:12");
        k.AverageHeartRate = 172;
        // 211.2 s per km over 60 is the same 3.52 minutes per km stored in MinutesPerKm.
        k.PacePerKm = 211.2 / 86400.0;
        k.MinutesPerKm = 3.52f;
        k.ProgressIndex = 0.01f * static_cast<float>(i);
        k.OverallPosition = QString::number(10 + i);
        k.CategoryPosition = QString::number(1 + i % 9);
        k.Trophy = QStringLiteral("Medalla");
        k.Remarks = QStringLiteral("Buenas sensaciones, ritmo constante");
        c.competitions.push_back(k);
    }
    // One macrocycle per mesocycle index m, named with m and given m in both of its byte fields.
    for (int m = 1; m <= kMesocycles; ++m)
        c.macrocycles.push_back({QStringLiteral("Macrociclo %1").arg(m), static_cast<byte_t>(m), static_cast<byte_t>(m), 1});
    return c;
}

}  // namespace trondavel::bench
