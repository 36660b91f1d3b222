#include "schema/CATSchema_SpecValue.hxx"

#include <algorithm>

namespace tovan::internal {

CATSchema_SharedString::CATSchema_SharedString(std::string_view text)
{
    *this = CATSchema_SharedStringPool(text.size()).Keep(text);
}

CATSchema_SharedString CATSchema_SharedStringPool::Keep(std::string_view text)
{
    // An empty text still takes a byte, so that it is not mistaken for an absent one.
    const std::size_t size = std::max<std::size_t>(text.size(), 1);
    if (myCapacity - myUsed < size) {
        myCapacity = std::max(myBlockSize, size);
        myBlock = std::make_shared_for_overwrite<char[]>(myCapacity);
        myUsed = 0;
    }
    char* const start = myBlock.get() + myUsed;
    text.copy(start, text.size());
    myUsed += size;
    return {myBlock, {start, text.size()}};
}

} // namespace tovan::internal
