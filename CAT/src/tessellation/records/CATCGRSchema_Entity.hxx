#pragma once

#include "CATBase/CATBase_CGREntityVisitor.hxx"

#include <tovan/base/Base_HandledObject.hxx>

#include <array>
#include <vector>

namespace tovan::internal {

//! Points and vectors keep the single precision in which they are stored. Lengths are in millimetres.
using CATCGRSchema_Point = std::array<float, 3>;
using CATCGRSchema_Vector = std::array<float, 3>;

//! Base of the tessellation records.
class CATCGRSchema_Entity : public Base_HandledObject
{
public:
    //! Calls the visitor's Visit(), passes the visitor to the children if that answers true, and calls its Leave().
    virtual void Accept(CATBase_CGREntityVisitor& visitor) const = 0;

protected:
    virtual void AcceptChildren(CATBase_CGREntityVisitor&) const {}

    template <typename Record>
    static void PassTo(const boost::intrusive_ptr<Record>& child, CATBase_CGREntityVisitor& visitor)
    {
        if (child)
            child->Accept(visitor);
    }

    template <typename Child>
    static void PassTo(const std::vector<Child>& children, CATBase_CGREntityVisitor& visitor)
    {
        for (const Child& child : children)
            PassTo(child, visitor);
    }
};

template <typename Record = CATCGRSchema_Entity>
using CATCGRSchema_Handle = boost::intrusive_ptr<Record>;

template <typename Record = CATCGRSchema_Entity>
using CATCGRSchema_List = std::vector<CATCGRSchema_Handle<Record>>;

//! Makes \a Record a kind of its own to visitors, also when \a Base is one.
template <typename Record, typename Base = CATCGRSchema_Entity>
class CATCGRSchema_Kind : public Base
{
public:
    void Accept(CATBase_CGREntityVisitor& visitor) const override
    {
        const auto& record = static_cast<const Record&>(*this);
        if (visitor.Visit(record))
            this->AcceptChildren(visitor);
        visitor.Leave(record);
    }
};

} // namespace tovan::internal
