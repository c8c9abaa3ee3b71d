#pragma once
// Where the week editor's controls go when the window is resized. Everything is in
// twips (1/1440 inch), measured from the top-left corner of the window's client area.
#include <array>

namespace trondavel {

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const TwipRect&) const = default;
};

struct WeekLayoutInput {
    int windowWidth = 0;
    int windowHeight = 0;
    bool maximized = false;
    int chartWidth = 0;
    int chartHeight = 0;
    int buttonWidth = 0;
    int buttonHeight = 0;
    int checkWidth = 0;
    int checkHeight = 0;
    int textHeight = 0;  // height of one line of the title and caption texts
    int noteHeight = 0;  // height of a note text
    // Widths of the texts that are centred by their own width.
    int programmedTitleWidth = 0;
    int realizedTitleWidth = 0;
    int campaignTitleWidth = 0;
    int weekIndexWidth = 0;
    int weekTitleWidth = 0;
    int chartCaptionWidth[2] = {0, 0};
};

// Order of the buttons from left to right.
enum WeekButton {
    kButtonCargas,
    kButtonGraficoGrande,
    kButtonAbrirLista,
    kButtonNota,
    kButtonImprimir,
    kButtonSugerencia,
    kButtonAyuda,
    kButtonSalir,
    kWeekButtons
};

struct WeekLayout {
    TwipRect grid[2];
    int loadColumnWidth = 0;  // 0: keep the designed width
    TwipRect programmedTitle, realizedTitle, campaignTitle, weekIndex, weekTitle;
    TwipRect chart[2];    // distance chart, TRIMPS chart
    TwipRect caption[2];  // their captions
    // The week notes always show: under their grids when the window has room for
    // them, otherwise on one line beside their grid's title.
    bool notesUnderGrids = false;
    TwipRect note[2];
    TwipRect check[2];
    std::array<TwipRect, kWeekButtons> buttons;
};

// The layout for a window of the given size. A grid never gets less than 61 twips;
// notes under the grids take the lower part of their grid's area.
WeekLayout weekLayout(const WeekLayoutInput& in);

// A window this tall (or a maximized one) shows the week notes under the grids.
constexpr int kNotesMinimumHeight = 13000;

}  // namespace trondavel
