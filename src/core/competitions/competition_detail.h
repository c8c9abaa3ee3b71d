#pragma once
// The detail dialog of one competition: what its boxes show, how each box is taken
// over into the record (with its checks and messages), and the pace and progress
// index that follow every change.
#include <QDate>
#include <QString>

#include "competitions/competition_register.h"
#include "competitions/race_time.h"
#include "units/unit_editor.h"

namespace trondavel {

class CompetitionDetail {
public:
    // Opens the register's current competition; today fills the date of a new one.
    CompetitionDetail(CompetitionRegister& reg, const QDate& today);

    // The competition being typed; once it is gone (a cancelled new one), a
    // scratch record that late events may still touch.
    Competition& record();
    const Competition& record() const;
    int index() const { return index_; }

    // ---- what the dialog shows
    QString heading() const;  // "COMPETITION Nº 3"
    QString dateText() const { return date_; }
    QString distanceText() const { return distance_; }
    QString timeText() const { return time_; }
    QString heartRateText() const { return heartRate_; }
    QString difficultyText() const { return difficulty_; }
    QString paceLabel() const { return pace_; }
    QString indexLabel() const { return indexLabel_; }
    // Where the time box starts walking (from the distance taken over).
    int timeStart() const { return raceTimeStart(record().DistanceMetres); }

    // ---- typing
    // Name, place, description, positions, trophy and remarks go into the record
    // at every change.
    void setName(const QString& text) { record().CompetitionName = text; }
    void setPlace(const QString& text) { record().Place = text; }
    void setDescription(const QString& text) { record().CircuitDescription = text; }
    void setOverallPosition(const QString& text) { record().OverallPosition = text; }
    void setCategoryPosition(const QString& text) { record().CategoryPosition = text; }
    void setTrophy(const QString& text) { record().Trophy = text; }
    void setRemarks(const QString& text) { record().Remarks = text; }
    // Date, distance, heart rate and difficulty wait in their boxes until taken over.
    void setDateText(const QString& text) { date_ = text; }
    void setDistanceText(const QString& text) { distance_ = text; }
    void setHeartRateText(const QString& text);
    void setDifficultyText(const QString& text);
    // A change the time mask let stand: it is the record's time at once.
    void timeEdited(const QString& text);

    // ---- taking a box over: on Enter (enter = true) or when the box is left.
    // On Enter the outcome's focus names the next box, or the box itself when its
    // text is refused.
    Outcome takeDate(bool enter);
    Outcome takeDistance(bool enter);
    Outcome takeTime(bool enter);
    Outcome takeHeartRate(bool enter);
    Outcome takeDifficulty(bool enter);
    // The control after a box in the Enter order (the last box leads to "Aceptar").
    static QString nextInEnterOrder(const QString& box);

    // "Aceptar" or closing the window: what is still in the boxes and valid is
    // taken over too, then the register hears of it.
    void accept();
    // "Cancelar": a new competition is dropped; changes already taken stay.
    void cancel();

private:
    void recomputePace();
    void recomputeIndex();
    Outcome moveOn(const QString& box, bool enter) const;

    CompetitionRegister& reg_;
    int index_;
    QString date_;
    QString distance_;
    QString time_;
    QString heartRate_;
    QString difficulty_;
    QString pace_;
    QString indexLabel_;
    bool heartRateTyped_ = false;
    bool difficultyTyped_ = false;
    bool closed_ = false;
    Competition scratch_;
};

// The dialog's messages.
inline QString heartRateRefusedText() { return QStringLiteral("Pulsaciones mas bajas o altas de lo normal"); }
inline QString difficultyRefusedText() { return QStringLiteral("El valor debe ser entre 1 y 3"); }

}  // namespace trondavel
