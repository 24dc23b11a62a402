// Copying and freeing of descriptor-language elements.
#include "framework/text/DataElement.h"

namespace Kova {

// Gives elements deep ownership: deleting one deletes everything beneath it, and Duplicate works
// down through values and nested lists, so a copy shares no element with its source.
SingleDataElement::~SingleDataElement() { delete mValue; }

DataElement* SingleDataElement::Duplicate() const
{
    SingleDataElement* copy = new SingleDataElement(mString);
    if (mValue)
        copy->mValue = mValue->Duplicate();
    return copy;
}

ListDataElement::ListDataElement(const ListDataElement& other)
    : DataElement()
{
    // The base constructor leaves the flag false, so the copy has to set it again.
    mIsList = true;
    for (const DataElement* e : other.mElementVector)
        mElementVector.push_back(e->Duplicate());
}

ListDataElement& ListDataElement::operator=(const ListDataElement& other)
{
    // Without this test, self-assignment would delete the elements it is about to copy.
    if (this == &other)
        return *this;
    for (DataElement* e : mElementVector)
        delete e;
    mElementVector.clear();
    for (const DataElement* e : other.mElementVector)
        mElementVector.push_back(e->Duplicate());
    return *this;
}

ListDataElement::~ListDataElement()
{
    for (DataElement* e : mElementVector)
        delete e;
}

DataElement* ListDataElement::Duplicate() const { return new ListDataElement(*this); }

} // namespace Kova
