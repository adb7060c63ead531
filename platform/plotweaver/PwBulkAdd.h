#pragma once
// While one lives, elements added to a document go into shared blocks of its store instead of
// a cell each, and the document signals a change once, at the end, instead of per element.
// For imports that add a whole drawing through the document's own members.
class PwDocument;

namespace pw {

class BulkAdd {
public:
    explicit BulkAdd(PwDocument& doc);
    ~BulkAdd();
    BulkAdd(const BulkAdd&) = delete;
    BulkAdd& operator=(const BulkAdd&) = delete;

private:
    PwDocument& doc_;
};

} // namespace pw
