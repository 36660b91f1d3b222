/*
 * Puts all allocation on malloc and free: the plain function returns null when memory runs out,
 * operator new throws std::bad_alloc.
 */
#include <tovan/base/Base_Allocator.hxx>

#include <cstdlib>

void* tovan_malloc(std::size_t size)
{
    return std::malloc(size);
}

void tovan_free(void* memory)
{
    std::free(memory);
}

namespace tovan {

void* Base_Allocated::operator new(std::size_t size)
{
    if (void* memory = tovan_malloc(size))
        return memory;
    throw std::bad_alloc();
}

} // namespace tovan
