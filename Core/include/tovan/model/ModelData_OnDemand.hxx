#pragma once

#include <tovan/base/Base_HandledObject.hxx>

#include <memory>
#include <utility>
#include <vector>

namespace tovan {

//! Base of the things in a model whose content is made when it is first asked for, on the thread that asks.
//! \tparam Content the derived class
//! \tparam Arguments what its providers are given besides it
template <typename Content, typename... Arguments>
class ModelData_OnDemand : public Base_HandledObject
{
public:
    class Provider
    {
    public:
        virtual ~Provider() = default;
        virtual void Provide(Content& target, Arguments... arguments) = 0;
    };

    void AddProvider(std::shared_ptr<Provider> provider) { myProviders.push_back(std::move(provider)); }

protected:
    //! Runs the providers that have not run yet, and lets go of them.
    void Feed(Arguments... arguments)
    {
        for (const auto& provider : std::exchange(myProviders, {}))
            provider->Provide(static_cast<Content&>(*this), arguments...);
    }

private:
    std::vector<std::shared_ptr<Provider>> myProviders;
};

} // namespace tovan
