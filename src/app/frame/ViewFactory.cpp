#include "app/frame/ViewFactory.h"

#include "views/addresses/OXPeopleView.h"
#include "views/daily/OXDailyView.h"
#include "views/expenses/OXExpenseView.h"
#include "views/globallist/OXGlobalView.h"
#include "views/messages/OXEMailView.h"
#include "views/monthly/OXMonthlyView.h"
#include "views/notebook/OXNotesView.h"
#include "views/phonelog/OXPhoneLogView.h"
#include "views/tasks/OXTaskView.h"
#include "views/teamboard/OXOpentimeView.h"
#include "views/timeline/OXTimelineView.h"
#include "views/weekly/OXWeeklyView.h"

#include <map>

namespace {

using Maker = std::unique_ptr<View> (*)();

template <typename ConcreteView>
std::unique_ptr<View> Make()
{
    return std::make_unique<ConcreteView>();
}

const std::map<ViewType, Maker> Makers = {
    {ViewType::MonthlyPlanner, Make<OXMonthlyView>}, {ViewType::DailyPlanner, Make<OXDailyView>},
    {ViewType::WeeklyPlanner, Make<OXWeeklyView>},   {ViewType::Timeline, Make<OXTimelineView>},
    {ViewType::TaskList, Make<OXTaskView>},          {ViewType::AddressList, Make<OXPeopleView>},
    {ViewType::PhoneLog, Make<OXPhoneLogView>},      {ViewType::Notebook, Make<OXNotesView>},
    {ViewType::ExpenseBoard, Make<OXExpenseView>},   {ViewType::Messages, Make<OXEMailView>},
    {ViewType::GlobalList, Make<OXGlobalView>},      {ViewType::DailyPlanner, Make<OXDailyView>},
    {ViewType::WeeklyPlanner, Make<OXWeeklyView>},   {ViewType::TeamBoard, Make<OXOpentimeView>},
    {ViewType::Timeline, Make<OXTimelineView>},      {ViewType::TaskList, Make<OXTaskView>},
    {ViewType::AddressList, Make<OXPeopleView>},     {ViewType::PhoneLog, Make<OXPhoneLogView>},
    {ViewType::Notebook, Make<OXNotesView>},         {ViewType::ExpenseBoard, Make<OXExpenseView>},
    {ViewType::Messages, Make<OXEMailView>},         {ViewType::GlobalList, Make<OXGlobalView>},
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
