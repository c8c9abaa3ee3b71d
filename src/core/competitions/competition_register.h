#pragma once
// The competition register: the races of the open campaign in a table, the one
// selected race (highlighted row, name line, photo) and the commands on it. The
// window binds this presenter; everything it decides is here.
#include <QDate>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

#include "model/messages.h"
#include "model/model.h"
#include "units/unit_editor.h"

namespace trondavel {

// Places of the register: rows of its table and points of its chart.
constexpr int kRegisterPlaces = 50;
constexpr int kRegisterColumns = 15;

// Colours (0xRRGGBB) of a row that lost the highlight.
constexpr unsigned kVisitedRowColour = 0xFFFF80;

// Twips of the table and of the photo frame.
constexpr int kRegisterHeaderHeight = 350;
constexpr int kRegisterRowHeight = 250;
constexpr int kRegisterNumberWidth = 320;
constexpr int kRegisterDateWidth = 1140;
constexpr int kPhotoFrameWidth = 5175;
constexpr int kPhotoFrameHeight = 3880;

// "Nº|>  FECHA  |<NOMBRE CARRERA|..." (15 columns).
const QString& registerGridFormat();

// How numbers are written in the windows: the decimal point and the thousands
// separator of the regional settings.
struct NumberStyle {
    QChar decimalPoint = QLatin1Char('.');
    QChar groupSeparator = QLatin1Char(',');
};

// A date as the short date text "dd/MM/yyyy"; empty for the zero date.
QString shortDateText(double date);
// A typed day/month/year date ("/", "-" or "." between; a two-digit year is
// 1930..2029); nullopt when it is not a date.
std::optional<QDate> readDateText(const QString& text);
// Whole metres with the thousands grouped ("10,000"); minDigits pads with zeros.
QString groupedMetres(double metres, QChar groupSeparator, int minDigits = 1);

// The 15 cells of the row of competition `number`.
QStringList competitionRowTexts(const Competition& competition, int number, const NumberStyle& style = {});
// "Nº3: Media maratón".
QString competitionNameLine(int number, const Competition& competition);

// Size at which a photo of `natural` pixels is shown in a frame of `frame` pixels:
// as it is when it fits, otherwise stretched to the frame (its shape not kept).
QSize photoDisplaySize(const QSize& natural, const QSize& frame);

// The register's state and commands. Row numbers are 1-based table rows; a row
// "holds" a competition when it is 1..count.
class CompetitionRegister {
public:
    // A move of the highlight: the row that lost it (0 = none) and the row that has it.
    struct Highlight {
        int from = 0;
        int to = 0;
    };

    explicit CompetitionRegister(Stores& stores);

    Stores& stores() { return stores_; }
    int count() const { return static_cast<int>(stores_.campaign.competitions.size()); }
    // The table has a row for every competition and never fewer than its 50 places.
    int rowCount() const { return std::max(kRegisterPlaces, count()); }
    int current() const { return current_; }
    int highlightedRow() const { return highlighted_; }
    // The competition shown in the name line and the photo frame (0 = none).
    int shown() const { return shown_; }
    bool newCompetitionPending() const { return pending_; }
    bool editFromButton() const { return editFromButton_; }
    bool prunedOnExit() const { return pruned_; }
    bool holdsCompetition(int row) const { return row >= 1 && row <= count(); }
    bool currentHoldsCompetition() const { return holdsCompetition(current_); }
    Competition& competition(int index) { return stores_.campaign.competitions.at(static_cast<std::size_t>(index - 1)); }
    const Competition& competition(int index) const {
        return stores_.campaign.competitions.at(static_cast<std::size_t>(index - 1));
    }

    QString nameLine() const;
    QString photoPath() const;

    // Opening: the last competition becomes current.
    Highlight open();
    // Activation: saves the campaign when it carries the change mark.
    void activate(MessageSink& sink);
    // A table row chosen by click or arrow key.
    Highlight select(int row);
    Highlight first();
    Highlight previous();
    Highlight next();
    Highlight last();

    // "Añadir competición": saves first when marked, then appends an empty
    // competition that becomes current. Refused (with its message) when every
    // place is taken. The dialog opens when the outcome carries no message.
    Outcome add(MessageSink& sink);
    // "Modificar competición" and the double click: true when the dialog opens.
    bool modify();
    bool doubleClick();
    // After the confirmation: the current competition goes, the later ones move up.
    // Returns the row that must be cleared (the old last row), 0 when nothing went.
    int removeCurrent();
    // The photo of the current competition.
    bool setPhoto(const QString& path);
    bool removePhoto();
    // The detail dialog closed: accepted or cancelled.
    void detailAccepted();
    void detailCancelled();
    // Leaving the window: trailing competitions without time and distance go
    // (once per opening); the campaign is marked when it held any.
    void exit();

private:
    Highlight moveTo(int row);

    Stores& stores_;
    int current_ = 0;
    int highlighted_ = 0;
    int shown_ = 0;
    int shownBeforeAdd_ = 0;
    bool pending_ = false;
    bool editFromButton_ = false;
    bool pruned_ = false;
};

// The texts of the register's commands.
QString registerFullText();
inline QString removeCompetitionQuestion() {
    return QStringLiteral("Confirmación de borrado, ¿Desea borrar los datos de esta competición?");
}
inline QString photoDialogTitle() { return QStringLiteral("Abrir Archivo de dibujo"); }
inline QString photoDialogFilter() { return QStringLiteral("Archivos de Imágenes (*.Bmp *.Ico *.Wmf *.Jpg *.Gif)"); }

}  // namespace trondavel
