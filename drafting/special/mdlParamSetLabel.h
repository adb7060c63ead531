#pragma once
// Label wording of special elements: the two label vocabularies (upper line 0, lower line 1)
// that the label composer fills from the district's ParamSet.ini, and the services that
// rewrite a label line or a label text by them.
#include "mdlSelmPart.h"
#include "mdlSelmPipe.h"

#include <QString>
#include <array>
#include <vector>

class PwDocument;

namespace mdlParamSetLabel {

struct LabelWord {
    QString Word;
    double Scale = 1.0;    // height of the word's own text against the label's height
    bool Circle = false;   // a "○" is drawn over the word
};

struct LabelVocabulary {
    std::vector<LabelWord> Words;
    bool isEmpty() const { return Words.empty(); }
};

// The vocabulary of index 0 or 1; nullptr for any other index.
LabelVocabulary* Vocabulary(int index);
void ClearVocabularies();

// Width folding of the characters a label uses: ASCII, the space and katakana.
QString ToHalfWidth(const QString& text);
QString ToFullWidth(const QString& text);

// Words of the vocabulary found in the text (as listed, or in either width) become half-width
// when they have two or more characters, full-width when they have one. True when the text
// changed.
bool ConvertLabelCharacters(int vocabulary, QString& text);

// Replaces the one-line label text nElmNo by its segments split at the vocabulary's words, each
// a text of its own size, with "○" over circled words, all in the text's group. A leader
// stays with the segment on the anchor's side. False, the text untouched, when the element is
// no one-line text or holds no word with a size of its own or a circle.
bool RelayoutLabelText(int vocabulary, int nElmNo, PwDocument* doc);

// What a label of one special element is composed from.
struct LabelRequest {
    QString Group;
    short TypeCode = 0;                   // odd codes are elevation drawings
    // Table-form flags: water pipe, symbol, riser; sewer outdoor pipe, branch pipe, riser, sump, symbol.
    std::array<short, 5> TableFlags{};
    // Water: length, pipe kind, riser, kind condition, fixture, length condition.
    // Sewer: outdoor pipe, branch pipe, sump, kind condition, length condition, fixture.
    std::array<short, 6> ShowFlags{};
    std::array<double, 2> HideLength{};   // kind and length thresholds of the two conditions
    const mdlSelmPipe::PipeRecord* Pipe = nullptr;
    const mdlSelmPart::PartRecord* Part = nullptr;
    const mdlSelmPart::RiserRecord* Riser = nullptr;
    int CalcKind = 0;                     // sewer: 0 ground level, 1 above sea level
};

struct LabelLines {
    QString Lines[3];                     // upper, lower, third
    bool Leader = false;                  // a template asks for a leader
    bool Centre = false;                  // a template asks for the sump centre
    int Arrangement = -1;                 // -1 together, 0/2 upper with the leader, 1/3 lower
};

// The ParamSet.ini section and the keys (upper, lower; lower empty for a table) of a label.
QString LabelSection(short typeCode);
bool LabelKeys(const LabelRequest& request, QString& upper, QString& lower);

// Replaces the placeholders of one template by the element's values; sewer numbers follow the
// sewer notation settings. "$(0非表示[)…$(])" drops its content when a value in it is empty or
// 0; "$(管種条件非表示<)…$(>)" and "$(延長条件非表示<)…$(>)" drop theirs when the kind or length
// condition holds. Pipe-length blocks are removed: their runs come from the drawing's pipe list.
QString ExpandLabelTemplate(const QString& text, const LabelRequest& request);

// Composes the label lines from <area>/WATER or DRAINAGE/ParamSet.ini. A non-empty template
// handed in is expanded instead and written back. The literal words of the label palette that
// the upper template writes become vocabulary 0, those of the lower one vocabulary 1 (both
// emptied first). False when the element gives no text.
bool ComposeLabelTexts(const LabelRequest& request, LabelLines& out, QString* templateText = nullptr);
inline bool LoadParamSetLabels(const LabelRequest& request, LabelLines& out, QString* templateText = nullptr)
{
    return ComposeLabelTexts(request, out, templateText);
}

} // namespace mdlParamSetLabel
