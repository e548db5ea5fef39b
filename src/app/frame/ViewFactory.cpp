#include "app/frame/ViewFactory.h"

#include "views/globallist/OXGlobalView.h"

#include <map>

namespace {

using Maker = std::unique_ptr<View> (*)();

template <typename ConcreteView>
std::unique_ptr<View> Make()
{
    return std::make_unique<ConcreteView>();
}

const std::map<ViewType, Maker> Makers = {
    {ViewType::GlobalList, Make<OXGlobalView>},
};

} // namespace

bool CanCreateView(ViewType type)
{
    return Makers.contains(type);
}

std::unique_ptr<View> CreateView(ViewType type)
{
    return CanCreateView(type) ? Makers.at(type)() : nullptr;
}
