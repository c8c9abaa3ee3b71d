/*
 * Modeless window over a RecordCard that it owns, created on the given stores. Each text box
 * forwards its edits to card_->edit by 1-based box number, and the radio buttons set the
 * condition. An event filter turns Enter into a jump to the next box. Leaving a box runs
 * card_->leave, whose Outcome goes through run(). run() shows messages, rewrites all boxes from
 * the card and moves the focus. The photo frame opens an insert/remove menu on a right click or
 * the keyboard menu key. done() finishes the card once, applying the sex tick unless abandon()
 * came first.
 */
#include "athlete/record_card_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "athlete/athlete_widgets.h"
#include "shell/app_context.h"
#include "shell/cover_support.h"
#include "shell/dialog_service.h"
#include "shell/principal.h"
#include "storage/file_io.h"
#include "units/unit_dialog.h"

namespace trondavel {

namespace {

// Pixel limit for readPhoto. The frame is kPhotoHeight high and 1.2 times that wide, 180 by 150.
constexpr qint64 kMaxPhotoPixels = 40'000'000;
constexpr int kPhotoHeight = 150;

// Index 0 to 3 is both the button-group id and the condition value passed to and read from the
// card.
const char* const kConditionNames[4] = {"Principiante", "Mediano", "Bueno", "Excelente"};

}  // namespace

QImage readPhoto(const QString& path) {
    if (path.isEmpty()) return {};
    // The stored path is normalised first. Format detection uses the file's content, not its
    // extension.
    QImageReader reader(normalizeStoredPath(path));
    reader.setDecideFormatFromContent(true);
    // size() comes from the image header without decoding. The product is taken in qint64 so large
    // sides cannot overflow int. For example, 8000 × 6000 is 48 million, which is over the limit
    // and refused. When the size is invalid, the check is skipped and read() decides.
    const QSize size = reader.size();
    // A damaged or enormous picture is refused before it is decoded.
    if (size.isValid() && static_cast<qint64>(size.width()) * size.height() > kMaxPhotoPixels) return {};
    QImage image;
    // A failed decode gives a null image, which callers treat as "cannot show".
    if (!reader.read(&image)) return {};
    return image;
}

RecordCardWindow::RecordCardWindow(Stores& stores, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      card_(std::make_unique<RecordCard>(stores)),
      stores_(stores),
      athleteFile_(stores.settings.AthleteFileName) {
    setObjectName(QStringLiteral("FrmFicha"));
    setWindowTitle(QStringLiteral("Datos del atleta"));
    setModal(false);

    const auto& defs = recordCardBoxes();
    // Widget index i holds card box i + 1. The cursor is set to 0 so that long texts show their
    // start. Each box is filtered for Enter and focus-out.
    for (int i = 0; i < kCardBoxes; ++i) {
        QLineEdit* box = namedLineEdit(QString::fromUtf8(defs[static_cast<std::size_t>(i)].objectName), this);
        box->setText(card_->text(i + 1));
        box->setCursorPosition(0);
        box->installEventFilter(this);
        const int number = i + 1;
        connect(box, &QLineEdit::textEdited, this, [this, number](const QString& t) { card_->edit(number, t); });
        boxes_[static_cast<std::size_t>(i)] = box;
    }
    // Builds a form over an inclusive, 1-based box range. For example, formOf(16, 19) lays out
    // boxes 16 to 19 with their labels.
    auto formOf = [this, &defs](int first, int last) {
        auto* form = new QFormLayout;
        for (int b = first; b <= last; ++b) {
            QLineEdit* box = boxes_[static_cast<std::size_t>(b - 1)];
            form->addRow(labelFor(box, QString::fromUtf8(defs[static_cast<std::size_t>(b - 1)].label)), box);
        }
        return form;
    };

    auto* grid = new QGridLayout(this);
    // Personal data and sex.
    auto* personal = new QVBoxLayout;
    personal->addWidget(sectionHeading(QStringLiteral("LabelDatosPersonales"), personalSection(), this));
    personal->addLayout(formOf(1, 10));
    auto* sexRow = new QHBoxLayout;
    man_ = new QCheckBox(QStringLiteral("Hombre"), this);
    man_->setObjectName(QStringLiteral("CheckHombre"));
    woman_ = new QCheckBox(QStringLiteral("Mujer"), this);
    woman_->setObjectName(QStringLiteral("CheckMujer"));
    man_->setChecked(card_->manTicked());
    woman_->setChecked(card_->womanTicked());
    man_->installEventFilter(this);
    // The check boxes are filtered so that focusing one unticks the other.
    woman_->installEventFilter(this);
    sexRow->addWidget(namedLabel(QStringLiteral("LabelSexo"), QStringLiteral("Sexo:"), this));
    sexRow->addWidget(man_);
    sexRow->addWidget(woman_);
    sexRow->addStretch();
    personal->addLayout(sexRow);
    personal->addStretch();
    grid->addLayout(personal, 0, 0);

    // Club and measures.
    auto* club = new QVBoxLayout;
    club->addWidget(sectionHeading(QStringLiteral("LabelClub"), clubSection(), this));
    club->addLayout(formOf(11, 15));
    club->addWidget(sectionHeading(QStringLiteral("LabelMedidas"), measuresSection(), this));
    club->addLayout(formOf(16, 19));
    club->addStretch();
    grid->addLayout(club, 0, 1);

    // Condition, photo and the way out.
    auto* right = new QVBoxLayout;
    right->addWidget(sectionHeading(QStringLiteral("LabelCondición"), conditionSection(), this));
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(kConditionNames[i]), this);
        o->setObjectName(QStringLiteral("Option") + QString::fromUtf8(kConditionNames[i]));
        group->addButton(o, i);
        right->addWidget(o);
        conditions_[static_cast<std::size_t>(i)] = o;
        connect(o, &QRadioButton::clicked, this, [this, i] { card_->chooseCondition(i); });
    }
    // card_->condition() indexes the array directly, so it must be in 0..3.
    conditions_[static_cast<std::size_t>(card_->condition())]->setChecked(true);
    photo_ = namedLabel(QStringLiteral("Foto"), QString(), this);
    // Scaled contents stretch any picture to fill the 180 by 150 frame.
    photo_->setFixedSize(static_cast<int>(kPhotoHeight * 1.2), kPhotoHeight);
    photo_->setFrameShape(QFrame::Box);
    photo_->setAlignment(Qt::AlignCenter);
    photo_->setWordWrap(true);
    photo_->setScaledContents(true);
    // Strong focus lets the keyboard reach the frame and open its menu with the menu key.
    photo_->setFocusPolicy(Qt::StrongFocus);
    photo_->setAccessibleName(QStringLiteral("Foto"));
    photo_->setToolTip(QStringLiteral("Utilizar el botón derecho del ratón para insertar o eliminar imagen. Nota: "
                                      "relación resolución horizontal/vertical = 1,20"));
    photo_->installEventFilter(this);
    right->addSpacing(8);
    right->addWidget(photo_, 0, Qt::AlignHCenter);
    right->addStretch();
    auto* exit = namedButton(QStringLiteral("Salir"), QStringLiteral("&Salir"), this);
    right->addWidget(exit, 0, Qt::AlignRight);
    grid->addLayout(right, 0, 2);
    // "Salir" accepts, and done() does the closing work.
    connect(exit, &QPushButton::clicked, this, [this] { accept(); });

    // At opening, a missing or unreadable photo only shows text in the frame, never a message box.
    showPhoto(false);
    adjustSize();
    // The size is fixed after adjustSize, so the window cannot be resized.
    setFixedSize(size());
    centreOnScreen(this);
    boxes_[0]->setFocus();
}

RecordCardWindow::~RecordCardWindow() = default;

void RecordCardWindow::showPhoto(bool reportFailure) {
    const QString path = card_->photoPath();
    // Cleared first, so an empty path leaves a blank frame.
    photo_->clear();
    if (path.isEmpty()) return;
    const QImage image = readPhoto(path);
    if (!image.isNull()) {
        photo_->setPixmap(QPixmap::fromImage(image));
        return;
    }
    photo_->setText(QStringLiteral("No se puede mostrar la foto"));
    // A warning box appears only when asked for, as after an insertion. At opening and after
    // removal, the frame text alone shows the failure.
    if (reportFailure)
        dialogs().message(MessageIcon::Warning, kWarningTitle,
                          QStringLiteral("No se puede mostrar la imagen ") + QFileInfo(path).fileName());
}

void RecordCardWindow::insertPhoto() {
    // Browsing starts in the data folder when there is no photo, otherwise in the current photo's
    // folder.
    const QString start = card_->photoPath().isEmpty() ? stores_.settings.DataFolder
                                                         : QFileInfo(normalizeStoredPath(card_->photoPath())).absolutePath();
    const auto path = dialogs().openFile(
        QStringLiteral("Abrir Archivo de dibujo"), start,
        QStringLiteral("Archivos de Imágenes (*.Bmp *.Ico *.Wmf *.Jpg *.Gif *.bmp *.ico *.wmf *.jpg *.jpeg *.gif *.png)"));
    // A cancelled dialog or a path that no longer exists leaves the photo unchanged.
    if (!path || !QFileInfo::exists(*path)) return;
    // The photo is stored as an absolute path.
    card_->setPhoto(QFileInfo(*path).absoluteFilePath());
    showPhoto(true);
}

void RecordCardWindow::removePhoto() {
    card_->removePhoto();
    showPhoto(false);
}

void RecordCardWindow::showPhotoMenu(const QPoint& globalPos) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("MenúFoto"));
    QAction* insert = menu.addAction(QStringLiteral("Insertar imagen"));
    QAction* remove = menu.addAction(QStringLiteral("Eliminar Imagen"));
    // exec blocks until a choice is made. It returns null when the menu is dismissed, and then
    // nothing is done.
    QAction* chosen = menu.exec(globalPos);
    if (chosen == insert)
        insertPhoto();
    else if (chosen == remove)
        removePhoto();
}

void RecordCardWindow::run(const Outcome& outcome) {
    // Messages come first. Then every box, not only the one left, is rewritten from the card. The
    // focus moves to the widget whose object name the outcome gives, when one is found.
    for (const EditorMessage& m : outcome.messages) dialogs().message(m.icon, m.title, m.text);
    for (int b = 1; b <= kCardBoxes; ++b) setTextQuietly(boxes_[static_cast<std::size_t>(b - 1)], card_->text(b));
    if (!outcome.focus.isEmpty())
        if (auto* w = findChild<QWidget*>(outcome.focus)) w->setFocus(Qt::OtherFocusReason);
}

bool RecordCardWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == photo_) {
        // A right-button press is consumed so the label itself never handles it.
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            showPhotoMenu(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        }
        if (event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
            // A keyboard-triggered menu has no mouse position, so it opens at the frame's centre.
            showPhotoMenu(photo_->mapToGlobal(photo_->rect().center()));
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusIn && (watched == man_ || watched == woman_)) {
        (watched == man_ ? woman_ : man_)->setChecked(false);
        return false;
    }
    const int box = RecordCard::boxOf(watched->objectName());
    // boxOf gives 0 for anything that is not a card box. Once closed, no box is handled any more,
    // so focus moves during closing run no checks.
    if (box == 0 || closed_) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter jumps to the box the card names as next, with a Tab reason, and the key is
            // consumed.
            boxes_[static_cast<std::size_t>(RecordCard::nextBox(box) - 1)]->setFocus(Qt::TabFocusReason);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Losing focus to another window or to a pop-up does not count as leaving the box, so
        // switching windows runs no check.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) run(card_->leave(box));
    }
    return QDialog::eventFilter(watched, event);
}

void RecordCardWindow::abandon() {
    // The flag is set before close() so that done() skips the focus check and card_->close.
    abandoned_ = true;
    close();
}

void RecordCardWindow::done(int result) {
    // closed_ makes the closing work run only on the first done() call. Later calls go straight to
    // QDialog::done.
    if (!closed_) {
        // Closed by the close box or Esc while a measure box still has the focus:
        // the box is checked as when it is left, so that no out-of-range value
        // stays behind ("Salir" takes the focus, which runs the same check).
        if (!abandoned_)
            if (const QWidget* f = focusWidget())
                if (const int box = RecordCard::boxOf(f->objectName())) run(card_->leave(box));
        // Set after the focus check, so that check still runs, and before card_->close.
        closed_ = true;
        if (!abandoned_) {
            // The man tick is read at closing time and handed to the card.
            card_->close(man_->isChecked());
            // The caption refreshes only when the main window is a Principal.
            if (auto* main = qobject_cast<Principal*>(app().mainWindow)) main->refreshCaption();
        }
    }
    // The base done() is called on every call, abandoned or not.
    QDialog::done(result);
}

}  // namespace trondavel
