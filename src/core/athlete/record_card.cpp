/*
 * Ties the nineteen boxes of the athlete record card to the athlete's fields and keeps the text
 * each box shows. The Box numbers follow the order of recordCardBoxes, and textField, wholeField
 * and numberField each cover a separate set of boxes (14 text, 3 whole-number, 2 number), so
 * exactly one of them names the field of any box. edit stores the text and writes it through to
 * that field; a whole number outside int16 is only flagged in overflow_. leave then checks the
 * five checked boxes against their ranges and resets refused ones through edit. The constructor
 * fills every box through the same path, so the defaults it puts in also reach the athlete.
 */
#include "athlete/record_card.h"

#include <cmath>
#include <limits>

#include "units/number_text.h"

namespace trondavel {

namespace {

// Box n is entry n-1 of recordCardBoxes, texts_ and overflow_, so these values must keep that
// order.
enum Box {
    kFirstName = 1,
    kSurnames,
    kAddress,
    kPostalCode,
    kTown,
    kProvince,
    kCountry,
    kPhone,
    kAge,
    kEmail,
    kClub,
    kMemberNumber,
    kJoinDate,
    kClubPhones,
    kClubTown,
    kMaxHeartRate,
    kRestHeartRate,
    kWeight,
    kHeight,
};

// edit tries this first, then wholeField, then numberField; null means the box is not of this
// kind.
QString* textField(Athlete& a, int box) {
    switch (box) {
    case kFirstName: return &a.FirstName;
    case kSurnames: return &a.Surnames;
    case kAddress: return &a.Address;
    case kPostalCode: return &a.PostalCode;
    case kTown: return &a.Town;
    case kProvince: return &a.Province;
    case kCountry: return &a.Country;
    case kPhone: return &a.Phone;
    case kEmail: return &a.Email;
    case kClub: return &a.Club;
    case kMemberNumber: return &a.MemberNumber;
    case kJoinDate: return &a.JoinDateText;
    case kClubPhones: return &a.ClubPhones;
    case kClubTown: return &a.ClubTown;
    default: return nullptr;
    }
}

int16* wholeField(Athlete& a, int box) {
    switch (box) {
    case kAge: return &a.Age;
    case kMaxHeartRate: return &a.MaxHeartRate;
    case kRestHeartRate: return &a.RestHeartRate;
    default: return nullptr;
    }
}

float* numberField(Athlete& a, int box) {
    switch (box) {
    case kWeight: return &a.Weight;
    case kHeight: return &a.Height;
    default: return nullptr;
    }
}

struct Check {
    double low;
    double high;
    const char* message;
};

// Only these five boxes are checked on leave; every other box returns at once.
std::optional<Check> checkOf(int box) {
    switch (box) {
    case kMaxHeartRate: return Check{150, 230, "Pulsaciones máximas muy altas o bajas"};
    case kRestHeartRate: return Check{30, 120, "Pulsaciones mínimas muy altas o bajas"};
    case kWeight: return Check{20, 150, "Peso muy alto o bajo"};
    case kHeight: return Check{100, 260, "Altura muy alta o baja"};
    // The age has no range of its own; only a number the file cannot hold is refused.
    case kAge: return Check{std::numeric_limits<int16>::min(), std::numeric_limits<int16>::max(), "Edad muy alta o baja"};
    default: return std::nullopt;
    }
}

}  // namespace

const std::array<CardBox, kCardBoxes>& recordCardBoxes() {
    static const std::array<CardBox, kCardBoxes> boxes{{
        {"TextNombre", "DATOS PERSONALES DEL ATLETA", "Nombre:", CardBoxKind::Text},
        {"TextApellidos", "DATOS PERSONALES DEL ATLETA", "Apellidos:", CardBoxKind::Text},
        {"TextDirección", "DATOS PERSONALES DEL ATLETA", "Dirección:", CardBoxKind::Text},
        {"TextCPostal", "DATOS PERSONALES DEL ATLETA", "C. postal:", CardBoxKind::Text},
        {"TextPoblación", "DATOS PERSONALES DEL ATLETA", "Población:", CardBoxKind::Text},
        {"TextProvincia", "DATOS PERSONALES DEL ATLETA", "Provincia:", CardBoxKind::Text},
        {"TextPaís", "DATOS PERSONALES DEL ATLETA", "País:", CardBoxKind::Text},
        {"TextTeléfono", "DATOS PERSONALES DEL ATLETA", "Teléfono:", CardBoxKind::Text},
        {"TextEdad", "DATOS PERSONALES DEL ATLETA", "Edad:", CardBoxKind::WholeNumber},
        {"TextEmail", "DATOS PERSONALES DEL ATLETA", "e-mail:", CardBoxKind::Text},
        {"TextClub", "CLUB DE ATLETISMO", "Club atletismo:", CardBoxKind::Text},
        {"TextSocio", "CLUB DE ATLETISMO", "Nº Socio:", CardBoxKind::Text},
        {"TextFechaIngreso", "CLUB DE ATLETISMO", "Fecha ingreso:", CardBoxKind::Text},
        {"TextTeléfonosClub", "CLUB DE ATLETISMO", "Teléfonos:", CardBoxKind::Text},
        {"TextPoblaciónClub", "CLUB DE ATLETISMO", "Población:", CardBoxKind::Text},
        {"TextRcMáximas", "MEDIDAS DEL ATLETA", "Rc Máximas:", CardBoxKind::WholeNumber},
        {"TextRcMínimas", "MEDIDAS DEL ATLETA", "Rc Mínimas:", CardBoxKind::WholeNumber},
        {"TextPeso", "MEDIDAS DEL ATLETA", "Peso:", CardBoxKind::Number},
        {"TextAltura", "MEDIDAS DEL ATLETA", "Altura (cm):", CardBoxKind::Number},
    }};
    return boxes;
}

// Linear search; the result is 1-based and 0 when no box has that name.
int RecordCard::boxOf(const QString& objectName) {
    const auto& boxes = recordCardBoxes();
    for (int i = 0; i < kCardBoxes; ++i)
        if (objectName == QString::fromUtf8(boxes[static_cast<std::size_t>(i)].objectName)) return i + 1;
    return 0;
}

RecordCard::RecordCard(Stores& stores) : stores_(stores) {
    Athlete& a = stores_.athlete;
    for (int box : {kFirstName, kSurnames, kAddress, kPostalCode, kTown, kProvince, kCountry, kPhone})
        fill(box, *textField(a, box));
    fill(kAge, QString::number(a.Age));
    // An age of 0, or a text that does not start with a number other than 0, becomes "30", and
    // edit writes that age into the athlete too.
    if (readLeadingNumber(text(kAge)) == 0) fill(kAge, QStringLiteral("30"));
    fill(kEmail, a.Email);
    for (int box : {kClub, kMemberNumber, kJoinDate, kClubPhones, kClubTown}) fill(box, *textField(a, box));
    condition_ = kMediumCondition;
    // Exact float comparison with the four factors. With no match "Mediano" is selected, but the
    // athlete's factor itself is left unchanged.
    for (int i = 0; i < 4; ++i)
        if (a.ConditionFactor == kConditionFactors[static_cast<std::size_t>(i)]) condition_ = i;
    // This uses the age already written by the fills above, so a stored age of 0 gives 220 - 30 =
    // 190.
    fill(kMaxHeartRate, QString::number(a.MaxHeartRate == 0 ? 220 - a.Age : a.MaxHeartRate));
    fill(kRestHeartRate, QString::number(a.RestHeartRate == 0 ? 55 : a.RestHeartRate));
    fill(kWeight, a.Weight == 0 ? QStringLiteral("70") : singleText(a.Weight));
    fill(kHeight, a.Height == 0 ? QStringLiteral("175") : singleText(a.Height));
    stores_.AthleteModified = true;
}

void RecordCard::fill(int box, const QString& text) { edit(box, text); }

void RecordCard::edit(int box, const QString& text) {
    // Box numbers outside 1..19 are ignored.
    if (box < 1 || box > kCardBoxes) return;
    const auto k = static_cast<std::size_t>(box - 1);
    texts_[k] = text;
    // The flag is cleared on every edit, so a later text that fits takes back the refusal.
    overflow_[k] = false;
    Athlete& a = stores_.athlete;
    if (QString* field = textField(a, box)) {
        *field = text;
    } else if (int16* whole = wholeField(a, box)) {
        // Rounded to the nearest whole number: "172.6" stores 173, while "40000" sets the flag and
        // the field keeps its previous value.
        const double v = std::nearbyint(readLeadingNumber(text));
        if (v < std::numeric_limits<int16>::min() || v > std::numeric_limits<int16>::max())
            overflow_[k] = true;  // not wrapped: refused when the box is left
        else
            *whole = static_cast<int16>(v);
    } else if (float* number = numberField(a, box)) {
        *number = static_cast<float>(readLeadingNumber(text));
    }
    stores_.AthleteModified = true;
}

Outcome RecordCard::leave(int box) {
    Outcome out;
    const auto check = checkOf(box);
    if (!check) return out;
    Athlete& a = stores_.athlete;
    double value = 0;
    // The range check reads the field, not the text. For an overflowed box that is the old value,
    // which is why the flag is tested separately.
    if (const int16* whole = wholeField(a, box))
        value = *whole;
    else if (const float* number = numberField(a, box))
        value = *number;
    // For example, a maximum heart rate of 240 is above 230, so it is refused and reset to 220 -
    // age.
    const bool refused = overflow_[static_cast<std::size_t>(box - 1)] || value < check->low || value > check->high;
    if (!refused) return out;
    out.error(QString::fromUtf8(check->message));
    QString reset;
    switch (box) {
    case kMaxHeartRate: reset = QString::number(220 - a.Age); break;
    case kRestHeartRate: reset = QStringLiteral("55"); break;
    case kWeight: reset = QStringLiteral("70"); break;
    case kHeight: reset = QStringLiteral("175"); break;
    // Only the age reaches this case, since checkOf returns a check for no other box.
    default: reset = QStringLiteral("30"); break;
    }
    // The reset goes through edit, so the text, the field and the overflow flag agree again.
    edit(box, reset);
    out.focus = QString::fromUtf8(recordCardBoxes()[static_cast<std::size_t>(box - 1)].objectName);
    return out;
}

void RecordCard::chooseCondition(int option) {
    // Options outside 0..3 are ignored.
    if (option < 0 || option > 3) return;
    condition_ = option;
    stores_.athlete.ConditionFactor = kConditionFactors[static_cast<std::size_t>(option)];
    stores_.AthleteModified = true;
}

void RecordCard::setPhoto(const QString& path) {
    stores_.athlete.PhotoPath = path;
    stores_.AthleteModified = true;
}

void RecordCard::removePhoto() {
    stores_.athlete.PhotoPath.clear();
    stores_.AthleteModified = true;
}

// Any value other than 1 becomes 0. Unlike the other setters, this does not set AthleteModified.
void RecordCard::close(bool manTicked) { stores_.athlete.Sex = manTicked ? 1 : 0; }

}  // namespace trondavel
