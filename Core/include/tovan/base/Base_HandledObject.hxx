#pragma once

#include <tovan/base/Base_Allocator.hxx>

#include <boost/intrusive_ptr.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>

namespace tovan {

//! Base of the objects that count their own references.
class TOVAN_CORE_API Base_HandledObject : public Base_Allocated
{
public:
    Base_HandledObject() = default;
    Base_HandledObject(const Base_HandledObject&) = delete;
    Base_HandledObject& operator=(const Base_HandledObject&) = delete;
    virtual ~Base_HandledObject();

private:
    //! Disposes of the object when its last handle is gone.
    void Delete() const;

    friend void intrusive_ptr_add_ref(const Base_HandledObject* object)
    {
        object->myReferenceCount.fetch_add(1, std::memory_order_relaxed);
    }

    friend void intrusive_ptr_release(const Base_HandledObject* object)
    {
        if (object->myReferenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
            object->Delete();
    }

    mutable std::atomic<std::uint32_t> myReferenceCount = 0;
};

using Base_Handle = boost::intrusive_ptr<Base_HandledObject>;

struct Base_HandleHash
{
    std::size_t operator()(const Base_Handle& handle) const { return std::hash<const void*>()(handle.get()); }
};

template <typename T, typename... Arguments>
boost::intrusive_ptr<T> Base_MakeHandle(Arguments&&... arguments)
{
    return new T(std::forward<Arguments>(arguments)...);
}

} // namespace tovan
