#pragma once
// The athlete record card ("Datos del atleta"): personal and club data, body
// measures, the condition and the photo of the open athlete. Every box writes
// through to its athlete field at each change and marks the athlete changed;
// only the sex waits for the card to close.
#include <QString>
#include <array>
#include <optional>

#include "model/model.h"
#include "units/unit_editor.h"

namespace trondavel {

enum class CardBoxKind { Text, WholeNumber, Number };

struct CardBox {
    const char* objectName;
    const char* section;
    const char* label;
    CardBoxKind kind;
};

constexpr int kCardBoxes = 19;
// The boxes in the order Enter moves through them (box 1..19).
const std::array<CardBox, kCardBoxes>& recordCardBoxes();

// Section headings, top to bottom.
inline QString personalSection() { return QStringLiteral("DATOS PERSONALES DEL ATLETA"); }
inline QString clubSection() { return QStringLiteral("CLUB DE ATLETISMO"); }
inline QString measuresSection() { return QStringLiteral("MEDIDAS DEL ATLETA"); }
inline QString conditionSection() { return QStringLiteral("CONDICIÓN DEL ATLETA"); }

// The four conditions: "Principiante" 1.1, "Mediano" 1.0, "Bueno" 0.9, "Excelente" 0.8.
constexpr std::array<float, 4> kConditionFactors{1.1f, 1.0f, 0.9f, 0.8f};
constexpr int kMediumCondition = 1;

class RecordCard {
public:
    // Opening: fills every box from the athlete, putting defaults where the athlete
    // has 0 (age 30, maximum heart rate 220 - age, minimum 55, 70 kg, 175 cm);
    // filling writes through, so the athlete is marked changed.
    explicit RecordCard(Stores& stores);

    // ---- what the window shows (box 1..19)
    QString text(int box) const { return texts_[static_cast<std::size_t>(box - 1)]; }
    // Option (0..3) selected: the one whose factor equals the athlete's, else "Mediano".
    int condition() const { return condition_; }
    // Sex boxes as they start: 1 ticks "Hombre", 0 ticks "Mujer", anything else neither.
    bool manTicked() const { return stores_.athlete.Sex == 1; }
    bool womanTicked() const { return stores_.athlete.Sex == 0; }
    QString photoPath() const { return stores_.athlete.PhotoPath; }
    // Box that Enter in `box` moves to (19 goes back to 1).
    static int nextBox(int box) { return box % kCardBoxes + 1; }
    // Box (1..19) of a control name, 0 when none.
    static int boxOf(const QString& objectName);

    // ---- what the user does
    // A change of a box's text: the field takes it and the athlete is marked changed.
    void edit(int box, const QString& text);
    // Leaving a box: the measures are checked against their ranges, and the whole
    // numbers against what the file can hold; a refused value gives way to its
    // reset value (the box shows it) and the focus goes back.
    Outcome leave(int box);
    void chooseCondition(int option);
    // The photo: a chosen file, or none.
    void setPhoto(const QString& path);
    void removePhoto();
    // Closing: the sex from the "Hombre" box (0 when it is not ticked).
    void close(bool manTicked);

private:
    void fill(int box, const QString& text);

    Stores& stores_;
    std::array<QString, kCardBoxes> texts_{};
    // Whole-number boxes whose text does not fit the field (nothing written).
    std::array<bool, kCardBoxes> overflow_{};
    int condition_ = kMediumCondition;
};

}  // namespace trondavel
