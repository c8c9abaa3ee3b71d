#pragma once
// FrmFicha ("Datos del atleta"): the athlete's record card, modeless, written
// through to the athlete as the user types (rules in athlete/record_card.h).
#include <QDialog>
#include <QImage>
#include <array>
#include <memory>

#include "athlete/record_card.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace trondavel {

// The picture at a path for the photo frame, refusing what cannot be read or
// would be too large to decode (more than 40 million pixels). Empty on failure.
QImage readPhoto(const QString& path);

class RecordCardWindow : public QDialog {
    Q_OBJECT
public:
    explicit RecordCardWindow(Stores& stores, QWidget* parent = nullptr);
    ~RecordCardWindow() override;

    RecordCard& card() { return *card_; }
    QLabel* photo() const { return photo_; }
    // The athlete file the card was opened for.
    QString athleteFile() const { return athleteFile_; }
    // Closes without applying anything (another athlete was opened meanwhile).
    void abandon();
    // The photo commands of the pop-up menu.
    void insertPhoto();
    void removePhoto();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPhoto(bool reportFailure);
    void showPhotoMenu(const QPoint& globalPos);
    void run(const Outcome& outcome);

    std::unique_ptr<RecordCard> card_;
    Stores& stores_;
    QString athleteFile_;
    std::array<QLineEdit*, kCardBoxes> boxes_{};
    std::array<QRadioButton*, 4> conditions_{};
    QCheckBox* man_ = nullptr;
    QCheckBox* woman_ = nullptr;
    QLabel* photo_ = nullptr;
    bool closed_ = false;
    bool abandoned_ = false;
};

}  // namespace trondavel
