#pragma once
// Formatted text into a QTextDocument for showing and printing.
#include <QFont>

#include "printing/rich_text.h"

class QTextDocument;

namespace trondavel {

// Replaces the document's content; runs without a face or size take the base font's.
void fillTextDocument(QTextDocument& target, const RichDocument& source, const QFont& base);

}  // namespace trondavel
