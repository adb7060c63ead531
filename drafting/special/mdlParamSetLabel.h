#pragma once
// Label wording of special elements: the two label vocabularies (upper line 0, lower line 1)
// that the label composer fills from the district's ParamSet.ini, and the services that
// rewrite a label line or a label text by them.
#include <QString>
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

// Replaces the one-line label text nElmNo by its pieces split at the vocabulary's words, each
// a text of its own size, with "○" over circled words, all in the text's group. A leader
// stays with the piece on the anchor's side. False, the text untouched, when the element is
// no one-line text or the vocabulary finds nothing to change.
bool RelayoutLabelText(int vocabulary, int nElmNo, PwDocument* doc);

} // namespace mdlParamSetLabel
