// Styled text into a QTextDocument and back: the help window's view holds its text as a
// QTextDocument, the file holds it as RTF, and TFormatText sits between them.
#pragma once

#include "platform/rtf_text.h"

class QTextDocument;

namespace dachvis {

// Replaces the document's content: a block per paragraph, a fragment per run, line breaks
// as the toolkit's line separator. Unset attributes are left unset, so they show in the
// document's default font.
void FormatTextInDokument(const TFormatText& text, QTextDocument& dokument);

// The document's content: one paragraph per block (also the empty last one), the toolkit's
// line separators as '\n'. Embedded objects such as pictures are left out.
TFormatText FormatTextAusDokument(const QTextDocument& dokument);

} // namespace dachvis
