#pragma once
// The help pages are written as plain text with a little markup and turned into
// the RTF files the viewer reads:
//
//   # Title                 centred title of the page
//   ## Heading              heading of a section
//   - item                  a bulleted item (following indented lines continue it)
//   text                    a paragraph; its lines are joined with one space
//   **words**               bold words inside a paragraph or item
//
// Blank lines separate paragraphs; lines that start with "//" are comments.
#include <QString>

#include "printing/rich_text.h"

namespace trondavel {

RichDocument helpPageFromMarkup(const QString& source);

// Colours of the help pages (0xRRGGBB).
constexpr unsigned kHelpTitleColour = 0x008080;
constexpr unsigned kHelpHeadingColour = 0x000080;

// Name of the text source of a help topic's page: the page's file name without
// its folder, accents or extension ("Graficos" for "Ayuda/Gráficos.rtf").
QString helpSourceStem(int topic);

}  // namespace trondavel
