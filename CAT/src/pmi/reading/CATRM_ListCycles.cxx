#include "pmi/reading/CATRM_PMIReaders.hxx"

#include <tovan/base/Base_Logger.hxx>

namespace tovan::internal {
namespace {

//! How deep views and captures may list one another: a walk through them goes one call deeper for each level.
constexpr std::size_t MaxListNesting = 64;

std::vector<CATPMISchema_Handle>* ListOf(CATPMISchema_Entity* entity)
{
    if (auto* view = dynamic_cast<CATPMISchema_View*>(entity))
        return &view->myLinkedEntities;
    if (auto* capture = dynamic_cast<CATPMISchema_Capture*>(entity))
        return &capture->myLinkedEntities;
    return nullptr;
}

//! A walk over the lists of views and captures, depth first and without recursion, that cuts the links which
//! would close a cycle or nest the lists too deep.
class ListWalk
{
public:
    //! Walks the lists below \a entity, unless an earlier walk did.
    void Walk(CATPMISchema_Entity* entity)
    {
        if (!ListOf(entity) || myStates.contains(entity))
            return;
        Open(entity);
        while (!myPath.empty()) {
            Step& step = myPath.back();
            if (step.myNext == step.myList->size()) {
                Close();
                continue;
            }
            CATPMISchema_Handle& link = (*step.myList)[step.myNext++];
            if (!ListOf(link.get()))
                continue;
            const auto state = myStates.find(link.get());
            if (state == myStates.end())
                Open(link.get());
            else if (!state->second.myIsDone)
                Cut(link);
            else
                Join(step, link, state->second.myHeight);
        }
    }

    std::size_t myCutCount = 0;

private:
    struct State
    {
        bool myIsDone = false;
        std::size_t myHeight = 0; //!< The most levels of lists below, once done.
    };

    struct Step
    {
        CATPMISchema_Entity* myEntity;
        std::vector<CATPMISchema_Handle>* myList;
        std::size_t myNext = 0;
    };

    void Open(CATPMISchema_Entity* entity)
    {
        myStates.emplace(entity, State());
        myPath.push_back({entity, ListOf(entity)});
    }

    //! Ends the walk below the last entity of the path, and links it to the one before.
    void Close()
    {
        State& state = myStates.at(myPath.back().myEntity);
        state.myIsDone = true;
        myPath.pop_back();
        if (!myPath.empty()) {
            Step& parent = myPath.back();
            Join(parent, (*parent.myList)[parent.myNext - 1], state.myHeight);
        }
    }

    void Join(const Step& step, CATPMISchema_Handle& link, std::size_t height)
    {
        State& state = myStates.at(step.myEntity);
        if (height + 1 > MaxListNesting)
            Cut(link);
        else
            state.myHeight = std::max(state.myHeight, height + 1);
    }

    void Cut(CATPMISchema_Handle& link)
    {
        link.reset();
        ++myCutCount;
    }

    std::unordered_map<const CATPMISchema_Entity*, State> myStates;
    std::vector<Step> myPath;
};

} // namespace

void CATRM_RefuseListCycles(CATBase_PMIData& content)
{
    ListWalk walk;
    for (const auto& view : content.myViews)
        walk.Walk(view.get());
    for (const auto& capture : content.myCaptures)
        walk.Walk(capture.get());
    for (const auto& [identifier, entity] : content.myEntities)
        walk.Walk(entity.get());
    if (walk.myCutCount > 0)
        Base_LogError("Left out " + std::to_string(walk.myCutCount) +
                      " links of views or captures that list one another in a cycle or too deep");
}

} // namespace tovan::internal
