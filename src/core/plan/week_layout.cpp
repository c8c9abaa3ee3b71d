#include "plan/week_layout.h"

#include <algorithm>
#include <cmath>

namespace trondavel {

WeekLayout weekLayout(const WeekLayoutInput& in) {
    WeekLayout out;
    const int W = in.windowWidth;
    const int H = in.windowHeight;
    const int gridWidth = std::max(61, W - 1030);
    const int gridHeight = std::max(61, H / 2 - in.chartHeight / 2 - 1200);
    if (gridWidth > 6000) out.loadColumnWidth = static_cast<int>(std::lround((gridWidth - 2400) / 5.0));

    out.grid[0] = {600, 600, gridWidth, gridHeight};
    out.programmedTitle = {gridWidth / 2 - in.programmedTitleWidth / 2 + 600, 330, in.programmedTitleWidth,
                           in.textHeight};
    out.campaignTitle = {gridWidth / 2 - in.campaignTitleWidth / 2 + 400, 60, in.campaignTitleWidth, in.textHeight};
    // The week texts share the top line with the campaign name, left and right of
    // it, so that the centred grid title below has its line to itself.
    out.weekIndex = {gridWidth / 2 - gridWidth / 4 - in.weekIndexWidth / 2 + 1200, 60, in.weekIndexWidth,
                     in.textHeight};
    out.weekTitle = {gridWidth / 2 + gridWidth / 4 - in.weekTitleWidth / 2, 60, in.weekTitleWidth, in.textHeight};

    const int chartTop = H / 2 - in.chartHeight / 2 - 460;
    out.chart[0] = {W / 2 - in.chartWidth - 230, chartTop, in.chartWidth, in.chartHeight};
    out.chart[1] = {W / 2 + 260, chartTop, in.chartWidth, in.chartHeight};
    for (int i = 0; i < 2; ++i) {
        const int w = in.chartCaptionWidth[i];
        // The caption starts just above the chart and runs over its top margin.
        out.caption[i] = {out.chart[i].left + (in.chartWidth - w) / 2, chartTop - 60, w, in.textHeight};
    }

    const int chartBottom = chartTop + in.chartHeight;
    out.grid[1] = {600, chartBottom + 260, gridWidth, gridHeight};
    out.realizedTitle = {gridWidth / 2 - in.realizedTitleWidth / 2 + 600, chartBottom, in.realizedTitleWidth,
                         in.textHeight};

    out.notesUnderGrids = in.maximized || H > kNotesMinimumHeight;
    const TwipRect* titles[2] = {&out.programmedTitle, &out.realizedTitle};
    for (int i = 0; i < 2; ++i) {
        if (out.notesUnderGrids) {
            // The note takes the bottom of the grid's area, so it never runs into
            // the charts or the buttons below.
            const int noteHeight = std::min(in.noteHeight, std::max(0, out.grid[i].height - 61));
            out.grid[i].height -= noteHeight;
            out.note[i] = {out.grid[i].left + 100, out.grid[i].bottom(), gridWidth - 100, noteHeight};
        } else {
            // Smaller windows need all of the grid's area for its rows: the note
            // takes the free part of the title line, left of the title.
            const int left = out.grid[i].left + 100;
            out.note[i] = {left, titles[i]->top, std::max(0, titles[i]->left - 300 - left), in.textHeight};
        }
    }

    // The boxes keep 3130 twips from the right edge unless their captions need more.
    const int checkLeft = std::min(W - 3130, W - in.checkWidth - 90);
    // The first box moves up when the boxes are too tall to fit 260 twips apart.
    out.check[0] = {checkLeft, std::min(H - 1200, H - 940 - in.checkHeight), in.checkWidth, in.checkHeight};
    out.check[1] = {checkLeft, H - 940, in.checkWidth, in.checkHeight};
    int left = checkLeft - in.buttonWidth - 160;
    for (int b = kButtonSalir; b >= kButtonCargas; --b) {
        out.buttons[static_cast<std::size_t>(b)] = {left, H - 1200, in.buttonWidth, in.buttonHeight};
        left -= in.buttonWidth;
    }
    return out;
}

}  // namespace trondavel
