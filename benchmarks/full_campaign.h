#pragma once
// A campaign filled to the brim for the benchmarks: every one of the 3640 slots of
// both sides holds a unit (all seven types mixed), with a note and its slot text.
#include <QString>

#include "model/model.h"

namespace trondavel::bench {

inline QString note(int position, PlanSide side) {
    return QStringLiteral("Nota de la sesión %1 (%2): rodaje suave, sensaciones buenas, ¡ánimo!")
        .arg(position)
        .arg(side == PlanSide::Programmed ? QStringLiteral("programado") : QStringLiteral("realizado"));
}

inline Campaign fullToTheBrim() {
    Campaign c;
    c.CurrentMesocycle = 6;
    c.CurrentWeek = 2;
    for (PlanSide side : kSides) {
        SideUnits& u = c.units[side];
        for (int p = 1; p <= kPositions; ++p) {
            const auto position = static_cast<int16>(p);
            const auto trimps = static_cast<int16>(20 + p % 180);
            QString text;
            switch (p % 7) {
                case 0: {
                    ContinuousRunUnit x;
                    x.Position = position;
                    x.Duration = (1800.0 + p) / 86400.0;
                    x.Km = 6.0f + static_cast<float>(p % 13);
                    x.Level = static_cast<byte_t>(1 + p % 4);
                    if (side == PlanSide::Realized) {  // the Programmed layout has no such fields
                        x.RouteIndex = static_cast<byte_t>(p % 5);
                        x.AverageHeartRate = static_cast<int16>(130 + p % 40);
                        x.ProgressChartFlag = 1;
                    }
                    x.Trimps = trimps;
                    x.EntryMode = 1;
                    x.Note = note(p, side);
                    u.continuous.append(x);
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
                    x.Note = note(p, side);
                    u.intervals.append(x);
                    text = QStringLiteral("Intervalos 2 x 10 x 400 m. en 01:25 rec 01:00");
                    break;
                }
                case 2: {
                    FartlekUnit x;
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
                    x.Note = note(p, side);
                    u.fartlek.append(x);
                    text = QStringLiteral("Farklet 3(01:00*01:30 + 02:00*01:30 + 03:00*01:30)");
                    break;
                }
                case 3: {
                    ProgressiveRunUnit x;
                    for (int i = 1; i <= 5; ++i) {
                        x.StageTime[i] = 600.0 / 86400.0;
                        x.StageKm[i] = 2.0f + 0.1f * static_cast<float>(i);
                        x.StageLevel[i] = static_cast<byte_t>(i);
                    }
                    x.Position = position;
                    x.Trimps = trimps;
                    x.Note = note(p, side);
                    u.progressive.append(x);
                    text = QStringLiteral("Progresivo 5 x 10:00");
                    break;
                }
                case 4: {
                    ModularIntervalUnit x;
                    for (int i = 1; i <= 8; ++i) {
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
                    x.Note = note(p, side);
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
                    x.Note = note(p, side);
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
                    x.Note = note(p, side);
                    u.strength.append(x);
                    text = QStringLiteral("Circuito general de fuerza x 3");
                    break;
                }
            }
            c.slotText(side, p) = text;
        }
        for (int w = 1; w <= kWeeks; ++w) c.WeekNote[side][w] = QStringLiteral("Semana %1 de la campaña").arg(w);
    }
    return c;
}

}  // namespace trondavel::bench
