#pragma once

#include <tovan/base/Base_Export.hxx>

#include <cstddef>
#include <new>

//! Memory from the core's heap, which any library of the SDK may free. Null when there is none.
extern "C" TOVAN_CORE_API void* tovan_malloc(std::size_t size);
extern "C" TOVAN_CORE_API void tovan_free(void* memory);

namespace tovan {

//! Base of the classes whose objects live on the core's heap, because one library makes them and another frees them.
struct TOVAN_CORE_API Base_Allocated
{
    static void* operator new(std::size_t size);
    static void operator delete(void* memory) { tovan_free(memory); }
};

//! The core's heap as a standard allocator.
template <typename T>
struct Base_Allocator
{
    using value_type = T;

    Base_Allocator() = default;

    template <typename Other>
    Base_Allocator(const Base_Allocator<Other>&)
    {}

    T* allocate(std::size_t count) { return static_cast<T*>(Base_Allocated::operator new(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t) { tovan_free(memory); }

    bool operator==(const Base_Allocator&) const = default;
};

} // namespace tovan
