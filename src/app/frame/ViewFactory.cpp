/*
 * Turns a view type into a new view by way of one table of maker functions. CanCreateView and
 * CreateView consult the same table, so a type that is reported as possible can also be made.
 */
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

// Gives all view classes one function signature, so that plain pointers fit in the table. The
// class must derive from View and have a default constructor.
template <typename ConcreteView>
std::unique_ptr<View> Make()
{
    return std::make_unique<ConcreteView>();
}

const std::map<ViewType, Maker> Makers = {
    {ViewType::TaskList, Make<OXTaskView>},        {ViewType::Notebook, Make<OXNotesView>},
    {ViewType::AddressList, Make<OXPeopleView>},   {ViewType::Messages, Make<OXEMailView>},
    {ViewType::GlobalList, Make<OXGlobalView>},    {ViewType::DailyPlanner, Make<OXDailyView>},
    {ViewType::WeeklyPlanner, Make<OXWeeklyView>}, {ViewType::MonthlyPlanner, Make<OXMonthlyView>},
    {ViewType::TeamBoard, Make<OXOpentimeView>},   {ViewType::Timeline, Make<OXTimelineView>},
    {ViewType::PhoneLog, Make<OXPhoneLogView>},    {ViewType::ExpenseBoard, Make<OXExpenseView>},
};

} // namespace

bool CanCreateView(ViewType type)
{
    return Makers.contains(type);
}

// Returns null for a type outside the table. The check comes first because at() would throw for
// such a type. The caller owns the view.
std::unique_ptr<View> CreateView(ViewType type)
{
    return CanCreateView(type) ? Makers.at(type)() : nullptr;
}
