#pragma once

namespace tovan::internal {

//! A visitor over a family of classes, with a Visit and a Leave for each of \a Kinds.
//! Visit answers whether the walk goes on below the object; Leave follows in any case.
template <typename... Kinds>
class CATBase_Visitor;

template <typename Kind>
class CATBase_Visitor<Kind>
{
public:
    virtual ~CATBase_Visitor() = default;

    virtual bool Visit(const Kind&) = 0;
    virtual void Leave(const Kind&) {}
};

template <typename Kind, typename... Others>
class CATBase_Visitor<Kind, Others...> : public CATBase_Visitor<Others...>
{
public:
    using CATBase_Visitor<Others...>::Visit;
    using CATBase_Visitor<Others...>::Leave;

    virtual bool Visit(const Kind&) = 0;
    virtual void Leave(const Kind&) {}
};

//! A \a Visitor whose Visit of each of \a Kinds answers \a Descend unless it is overridden.
template <typename Visitor, bool Descend, typename... Kinds>
class CATBase_VoidVisitor : public Visitor
{};

template <typename Visitor, bool Descend, typename Kind, typename... Others>
class CATBase_VoidVisitor<Visitor, Descend, Kind, Others...> : public CATBase_VoidVisitor<Visitor, Descend, Others...>
{
public:
    using CATBase_VoidVisitor<Visitor, Descend, Others...>::Visit;

    bool Visit(const Kind&) override { return Descend; }
};

} // namespace tovan::internal
