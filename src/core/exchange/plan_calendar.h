#pragma once
// Calendar dates of the plan: the Monday that begins mesocycle 1, week 1 of a
// campaign, day by day through its 52 weeks, and where that Monday is kept (a
// small file of the program's own beside the campaign files, "Calendario.json";
// the binary files do not change).
#include <QDate>
#include <QString>
#include <optional>

#include "model/model.h"

namespace trondavel {

struct PlanDay {
    int mesocycle = 1;  // 1..13
    int week = 1;       // 1..4
    int day = 1;        // 1..7, Monday first
    bool operator==(const PlanDay&) const = default;
};

constexpr int kPlanDays = kWeeks * 7;  // 364

// The Monday on or before the date.
QDate mondayOnOrBefore(const QDate& date);
// Default first Monday: the Monday on or before 1 September of the campaign's year
// when its name is a year ("2015"), else of the campaign year that contains today
// (which starts in September).
QDate defaultStartMonday(const QString& campaignName, const QDate& today);
// Day of the plan that a date falls on; nothing before the first Monday or after
// the 364th day.
std::optional<PlanDay> planDayOf(const QDate& startMonday, const QDate& date);
// Date of a day of the plan.
QDate dateOfPlanDay(const QDate& startMonday, const PlanDay& day);
// Last day of the campaign (the Sunday of mesocycle 13, week 4).
QDate lastPlanDate(const QDate& startMonday);

// The name that identifies a campaign beside its file: the campaign file's name
// without ".Cmp" ("Atleta 2015"). Empty when the names cannot form a file name.
QString campaignKey(const QString& athleteFileName, const QString& campaignName);
QString campaignKey(const Stores& stores);

// The file that keeps the first Monday of each campaign of a data folder.
QString calendarFilePath(const QString& dataFolder);
std::optional<QDate> storedStartMonday(const QString& dataFolder, const QString& key);
// Keeps the Monday for the campaign (the other campaigns' entries stay). False when
// the file cannot be written.
bool storeStartMonday(const QString& dataFolder, const QString& key, const QDate& monday);
// The stored Monday, or the default one.
QDate startMondayFor(const QString& dataFolder, const QString& key, const QString& campaignName, const QDate& today);

// The data folder of the open stores (the program folder when none is set).
QString storesDataFolder(const Stores& stores);

// "lunes" .. "domingo".
QString dayName(int day);
// "martes 02/09/2025".
QString dayAndDateText(const QDate& date);

}  // namespace trondavel
