// Parsed elements of the descriptor language: single words (with an optional value joined by
// '=') and nested lists.
#pragma once

#include <vector>

#include "framework/util/Common.h"

namespace Kova {

class DataElement {
public:
    DataElement()
        : mIsList(false)
    {
    }
    virtual ~DataElement() {}
    // A deep copy, owned by the caller.
    virtual DataElement* Duplicate() const = 0;

    bool mIsList;
};

class SingleDataElement : public DataElement {
public:
    SingleDataElement()
        : mValue(nullptr)
    {
    }
    explicit SingleDataElement(const KovaString& text)
        : mString(text)
        , mValue(nullptr)
    {
    }
    SingleDataElement(const SingleDataElement&) = delete;
    SingleDataElement& operator=(const SingleDataElement&) = delete;
    ~SingleDataElement() override;
    DataElement* Duplicate() const override;

    KovaString mString;  // as written, quotes and backslashes included
    DataElement* mValue; // owned; the value after '=', or null
};

class ListDataElement : public DataElement {
public:
    ListDataElement() { mIsList = true; }
    ListDataElement(const ListDataElement& other);
    ListDataElement& operator=(const ListDataElement& other);
    ~ListDataElement() override;
    DataElement* Duplicate() const override;

    std::vector<DataElement*> mElementVector; // each owned
};

} // namespace Kova
