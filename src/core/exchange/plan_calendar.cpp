/*
 * Converts between dates and plan days counted from a campaign's first Monday, picks a default
 * first Monday, and keeps chosen Mondays per campaign key in a JSON object under "primerLunes" in
 * the data folder's calendar file. storeStartMonday reads the whole file, replaces one key and
 * writes it all back, so other keys and other top-level entries survive. startMondayFor prefers
 * the stored Monday and otherwise falls back to the default.
 */
#include "exchange/plan_calendar.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "storage/file_io.h"

namespace trondavel {

namespace {
const QString kCalendarFile = QStringLiteral("Calendario.json");
const QString kStartsKey = QStringLiteral("primerLunes");

QJsonObject readCalendar(const QString& dataFolder) {
    const auto data = readWholeFile(calendarFilePath(dataFolder));
    // A missing, unreadable or non-object file reads as an empty object, so the first store
    // creates the file from scratch.
    if (!data) return {};
    const QJsonDocument doc = QJsonDocument::fromJson(*data);
    return doc.isObject() ? doc.object() : QJsonObject();
}
}  // namespace

// dayOfWeek runs from 1 (Monday) to 7 (Sunday), so a Wednesday (3) steps back 2 days and a Monday
// stays put.
QDate mondayOnOrBefore(const QDate& date) { return date.addDays(-(date.dayOfWeek() - 1)); }

QDate defaultStartMonday(const QString& campaignName, const QDate& today) {
    static const QRegularExpression year(QStringLiteral("^\\d{4}$"));
    const QString name = campaignName.trimmed();
    // The campaign year starts in September: a day from September on takes the current year, a day
    // before it the previous one.
    int y = today.month() >= 9 ? today.year() : today.year() - 1;
    // Only a name of exactly four digits that is 1900 or more overrides the year taken from today.
    if (year.match(name).hasMatch() && name.toInt() >= 1900) y = name.toInt();
    return mondayOnOrBefore(QDate(y, 9, 1));
}

std::optional<PlanDay> planDayOf(const QDate& startMonday, const QDate& date) {
    if (!startMonday.isValid() || !date.isValid()) return std::nullopt;
    const qint64 days = startMonday.daysTo(date);
    // Valid offsets are 0..363; anything before the Monday or past the 52nd week gives nullopt.
    if (days < 0 || days >= kPlanDays) return std::nullopt;
    const int d = static_cast<int>(days);
    const int weekIndex = d / 7;  // 0..51
    // With four weeks per mesocycle, offset 17 gives weekIndex 2, so mesocycle 1, week 3, day 4
    // (Thursday).
    return PlanDay{weekIndex / kWeeksPerMesocycle + 1, weekIndex % kWeeksPerMesocycle + 1, d % 7 + 1};
}

QDate dateOfPlanDay(const QDate& startMonday, const PlanDay& day) {
    const int weekIndex = (day.mesocycle - 1) * kWeeksPerMesocycle + (day.week - 1);
    // The inverse of planDayOf, with no range check on the day's fields.
    return startMonday.addDays(weekIndex * 7 + (day.day - 1));
}

QDate lastPlanDate(const QDate& startMonday) { return startMonday.addDays(kPlanDays - 1); }

QString campaignKey(const QString& athleteFileName, const QString& campaignName) {
    const auto name = campaignFileName(athleteFileName, campaignName);
    // chopped(4) drops the four-character extension; names that form no file name give an empty
    // key, which the store and read functions refuse.
    return name ? name->chopped(4) : QString();
}

QString campaignKey(const Stores& stores) {
    return campaignKey(stores.settings.AthleteFileName, currentCampaignName(stores));
}

QString calendarFilePath(const QString& dataFolder) { return joinPath(dataFolder, kCalendarFile); }

std::optional<QDate> storedStartMonday(const QString& dataFolder, const QString& key) {
    if (key.isEmpty()) return std::nullopt;
    const QString text = readCalendar(dataFolder).value(kStartsKey).toObject().value(key).toString();
    const QDate date = QDate::fromString(text, Qt::ISODate);
    // A stored text that is not an ISO date or not a Monday is ignored, so the default Monday
    // applies.
    if (!date.isValid() || date.dayOfWeek() != 1) return std::nullopt;
    return date;
}

bool storeStartMonday(const QString& dataFolder, const QString& key, const QDate& monday) {
    if (key.isEmpty() || !monday.isValid()) return false;
    QJsonObject calendar = readCalendar(dataFolder);
    QJsonObject starts = calendar.value(kStartsKey).toObject();
    // Whatever date is passed, the Monday on or before it is what gets stored.
    starts.insert(key, mondayOnOrBefore(monday).toString(Qt::ISODate));
    calendar.insert(kStartsKey, starts);
    return saveWholeFile(calendarFilePath(dataFolder), QJsonDocument(calendar).toJson(QJsonDocument::Indented));
}

QDate startMondayFor(const QString& dataFolder, const QString& key, const QString& campaignName, const QDate& today) {
    if (const auto stored = storedStartMonday(dataFolder, key)) return *stored;
    return defaultStartMonday(campaignName, today);
}

QString storesDataFolder(const Stores& stores) {
    const QString folder = normalizeStoredPath(stores.settings.DataFolder);
    // An empty stored data folder falls back to the program folder.
    return folder.isEmpty() ? stores.ProgramFolder : folder;
}

QString dayName(int day) {
    static const char* const names[] = {"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"};
    // Numbers outside 1..7 give an empty string.
    return day >= 1 && day <= 7 ? QString::fromUtf8(names[day - 1]) : QString();
}

QString dayAndDateText(const QDate& date) {
    return dayName(date.dayOfWeek()) + QLatin1Char(' ') + date.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace trondavel
