/*
 * For one training type and one plan side, shows which campaign days hold such loads as a coloured
 * day map, and the effort time per level and week of one mesocycle in a second table. Every user
 * choice goes to the LoadsByDay state object, which keeps the selections and produces the map and
 * the table; the window only repaints from it. A change of type or side redraws both grids, while
 * choosing or stepping a mesocycle refills only the table. The constructor builds both grids at
 * fixed twip sizes and paints them once at the end.
 */
#include "charts/loads_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "charts/chart_window_parts.h"
#include "plan/plan_grid.h"
#include "plan/plan_icons.h"
#include "printing/snapshot_name.h"
#include "shell/app_context.h"

namespace trondavel {

namespace {

// These are sizes in twips. The map's first column is wider than the day columns, which all share
// kDayMapColumnTwips.
constexpr int kMapRowTwips = 255;
constexpr int kMapFirstColumnTwips = 520;
constexpr int kMicroRowTwips = 255;
// There is one width for each column of the level-by-week table. The constructor reads it for
// columns 0 to 6, so it must match the column count that levelWeekFormat() sets up.
constexpr std::array<int, 7> kMicroColumnTwips{300, 1300, 1000, 1000, 1000, 1000, 1200};

// Makes a bold label with an object name. It is used for the three headings and for the mesocycle
// caption.
QLabel* title(QWidget* parent, const QString& objectName, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

}  // namespace

LoadsWindow::LoadsWindow(AppContext& app, QWidget* parent) : QWidget(parent, Qt::Window), app_(app) {
    setObjectName(QStringLiteral("FormCargas"));
    setWindowTitle(QStringLiteral("Cargas"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The state reads the campaign store. Every later choice passes through it, and the grids only
    // mirror its map() and table().
    state_ = std::make_unique<LoadsByDay>(app.stores.campaign);

    // The campaign day map.
    grid_ = new PlanGrid(QStringLiteral("Grid"), this);
    grid_->setAccessibleName(QStringLiteral("Cargas existentes por día en la campaña"));
    // The row count includes the header row 0, hence the +1. The loop below therefore sets heights
    // for rows 0 to kDayMapRows.
    grid_->applyFormat(dayMapFormat(), kDayMapRows + 1);
    grid_->setColumnWidthTwips(0, kMapFirstColumnTwips);
    for (int c = 1; c <= kDayMapColumns; ++c) grid_->setColumnWidthTwips(c, kDayMapColumnTwips);
    for (int r = 0; r <= kDayMapRows; ++r) grid_->setRowHeightTwips(r, kMapRowTwips);
    // Fitting runs only after all widths and heights are set, so the grid ends up exactly as large
    // as its cells.
    fitGridToCells(grid_);

    // The level-by-week table.
    gridMicro_ = new PlanGrid(QStringLiteral("GridMicro"), this);
    gridMicro_->setAccessibleName(QStringLiteral("Tiempo de esfuerzo por carga en la categoría"));
    gridMicro_->applyFormat(levelWeekFormat(), kLevelWeekRows + 1);
    for (int c = 0; c < 7; ++c) gridMicro_->setColumnWidthTwips(c, kMicroColumnTwips[static_cast<std::size_t>(c)]);
    for (int r = 0; r <= kLevelWeekRows; ++r) gridMicro_->setRowHeightTwips(r, kMicroRowTwips);
    // Row r takes category r-1 in column 1. Rows up to kLevels also get their level colour there,
    // and rows past kLevels keep the default background.
    for (int r = 1; r <= kLevelWeekRows; ++r) {
        gridMicro_->setCellText(r, 1, levelWeekCategories().at(r - 1));
        if (r <= kLevels) {
            const unsigned colour = levelWeekCategoryColour(r);
            gridMicro_->setCellColour(r, 1, colour);
            // Dark level colours carry white text.
            if (colour == 0x0000FF || colour == 0x404000 || colour == 0xFF0000)
                gridMicro_->item(r, 1)->setForeground(Qt::white);
        }
        // Columns 2 to 6 hold the figures. Cells that isLevelWeekTotalCell marks get the total
        // colour and the rest are white. fillTable later writes only text, so these colours stay
        // for the life of the window.
        for (int c = 2; c <= 6; ++c)
            gridMicro_->setCellColour(r, c, isLevelWeekTotalCell(r, c) ? kLevelWeekTotalColour : 0xFFFFFF);
    }
    fitGridToCells(gridMicro_);

    const SideOptions sides = makeSideOptions(this);
    programmed_ = sides.programmed;
    realized_ = sides.realized;

    auto* typeBox = new QVBoxLayout;
    typeBox->addWidget(title(this, QStringLiteral("Text1"), QStringLiteral("ELIGE UN TIPO DE CARGA")));
    // One checkbox is made per entry of loadTypeChoices(), in order. Capturing index i lets
    // typeClicked find both the box and its type. The loop runs types_.size() times, so
    // loadTypeChoices() needs at least seven entries.
    for (std::size_t i = 0; i < types_.size(); ++i) {
        const LoadTypeChoice& choice = loadTypeChoices()[i];
        auto* box = new QCheckBox(choice.caption, this);
        box->setObjectName(choice.objectName);
        types_[i] = box;
        typeBox->addWidget(box);
        connect(box, &QCheckBox::clicked, this, [this, i](bool checked) { typeClicked(static_cast<int>(i), checked); });
    }
    // setChecked emits no clicked signal, so typeClicked does not run here. The first map comes
    // from the drawMap call at the end of the constructor.
    types_[0]->setChecked(true);

    atras_ = planButton(this, QStringLiteral("Atrás"), QStringLiteral("Mesociclo anterior"),
                        style()->standardIcon(QStyle::SP_ArrowLeft));
    adelante_ = planButton(this, QStringLiteral("Adelante"), QStringLiteral("Mesociclo siguiente"),
                           style()->standardIcon(QStyle::SP_ArrowRight));
    labelMes_ = title(this, QStringLiteral("LabelMes"), QString());
    // The minimum width is the width of the text "Mesociclo 13" plus 12 pixels. Captions no wider
    // than that leave the arrow buttons where they are.
    labelMes_->setMinimumWidth(labelMes_->fontMetrics().horizontalAdvance(QStringLiteral("Mesociclo 13")) + 12);
    labelMes_->setAlignment(Qt::AlignCenter);
    auto* imprimir = makeSnapshotButton(this, snapshot_stem::cargas());
    auto* salir = makeExitButton(this);

    // Layout: the map across the top; under it the choices on the left and the
    // table with its mesocycle arrows on the right.
    auto* sideBox = new QHBoxLayout;
    sideBox->addWidget(programmed_);
    sideBox->addWidget(realized_);
    sideBox->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(sideBox);
    left->addSpacing(6);
    left->addLayout(typeBox);
    left->addStretch();

    auto* arrows = new QHBoxLayout;
    arrows->addStretch();
    arrows->addWidget(atras_);
    arrows->addWidget(labelMes_);
    arrows->addWidget(adelante_);
    arrows->addStretch();
    arrows->addWidget(imprimir);
    arrows->addWidget(salir);
    auto* right = new QVBoxLayout;
    right->addWidget(title(this, QStringLiteral("Text2"), QStringLiteral("TIEMPO DE ESFUERZO POR CARGA EN LA CATEGORÍA")));
    right->addWidget(gridMicro_);
    right->addLayout(arrows);
    right->addStretch();

    auto* lower = new QHBoxLayout;
    lower->addLayout(left);
    lower->addSpacing(24);
    lower->addLayout(right);
    lower->addStretch();

    auto* main = new QVBoxLayout(this);
    main->addWidget(title(this, QStringLiteral("TextCampaña"), QStringLiteral("CARGAS EXISTENTES POR DIA EN LA CAMPAÑA")));
    main->addWidget(grid_);
    main->addSpacing(6);
    main->addLayout(lower);
    // SetFixedSize gives the window its layout's size hint and stops it from being resized, so the
    // fixed-size grids decide how large it is.
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(programmed_, &QRadioButton::clicked, this, [this] { sideChosen(PlanSide::Programmed); });
    connect(realized_, &QRadioButton::clicked, this, [this] { sideChosen(PlanSide::Realized); });
    // The map row that was clicked is passed on as the mesocycle number; the column is ignored.
    connect(grid_, &PlanGrid::cellSelected, this, [this](int row, int) { mesocycleChosen(row); });
    connect(atras_, &QToolButton::clicked, this, [this] { step(-1); });
    connect(adelante_, &QToolButton::clicked, this, [this] { step(+1); });

    // The first paint uses the state's starting choices. adjustSize then fits the window before it
    // is centred.
    drawMap();
    fillTable();
    adjustSize();
    centreOnScreen(this, parent);
}

LoadsWindow::~LoadsWindow() = default;

// Makes the boxes behave as a group in which at most one is checked but all may be cleared. A
// newly checked box unchecks the others before the state changes type.
void LoadsWindow::typeClicked(int index, bool checked) {
    if (!checked) {  // clearing the checked box leaves both grids as they are
        state_->clearType();
        return;
    }
    for (int i = 0; i < static_cast<int>(types_.size()); ++i)
        if (i != index) types_[static_cast<std::size_t>(i)]->setChecked(false);
    state_->chooseType(loadTypeChoices()[static_cast<std::size_t>(index)].type);
    drawMap();
    fillTable();
}

void LoadsWindow::sideChosen(PlanSide side) {
    state_->chooseSide(side);
    drawMap();
    fillTable();
}

// Only the table depends on the mesocycle. The map covers the whole campaign, so it stays as
// drawn.
void LoadsWindow::mesocycleChosen(int mesocycle) {
    state_->chooseMesocycle(mesocycle);
    fillTable();
}

// The delta is -1 or +1 from the arrow buttons. No bounds check is made here; the value goes to
// the state as it is.
void LoadsWindow::step(int delta) {
    state_->stepMesocycle(delta);
    fillTable();
}

void LoadsWindow::drawMap() {
    // Updates stay off while every cell is recoloured, so the grid repaints once, when they are
    // turned back on.
    grid_->setUpdatesEnabled(false);
    const DayMap& map = state_->map();
    // Grid cell (r, c) shows map entry (r-1, c-1), because row 0 and column 0 are headings. A true
    // entry is painted with the load colour, any other with the free colour.
    for (int r = 1; r <= kDayMapRows; ++r)
        for (int c = 1; c <= kDayMapColumns; ++c)
            grid_->setCellColour(r, c,
                                 map[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] ? kDayLoadColour
                                                                                                        : kDayFreeColour);
    grid_->setUpdatesEnabled(true);
}

void LoadsWindow::fillTable() {
    // Only the text of columns 2 to 6 is rewritten. Table cells are read with the same row and
    // column numbers as the grid.
    labelMes_->setText(state_->mesocycleText());
    const LevelWeekTable& t = state_->table();
    for (int r = 1; r <= kLevelWeekRows; ++r)
        for (int c = 2; c <= 6; ++c) gridMicro_->setCellText(r, c, t.at(r, c));
}

}  // namespace trondavel
