// A view that the test sees every call to.
#pragma once

#include "shell/ChangedEntries.h"
#include "shell/View.h"

#include <gmock/gmock.h>

// Turns the view's methods into gmock methods, so that a test sets expectations with EXPECT_CALL
// and answers with ON_CALL. Window and Query return references, for which gmock has no built-in
// default, so a test must give them an action such as ReturnRef before anything calls them.
// Methods that return bool answer false until told otherwise, and a call that no expectation
// covers brings a warning and not a failure, unless the mock is wrapped in StrictMock.
struct MockView : View {
    MOCK_METHOD(QWidget&, Window, (), (override));
    MOCK_METHOD(ViewType, GetViewType, (), (const, override));
    MOCK_METHOD(PackedDateTime, ViewDate, (), (const, override));
    MOCK_METHOD(void, ShowDate, (PackedDateTime), (override));
    MOCK_METHOD(void, OnEntryChanged, (const ChangedEntries&), (override));
    MOCK_METHOD(void, UpdateIfDirty, (bool), (override));
    MOCK_METHOD(void, ReloadFonts, (), (override));
    MOCK_METHOD(void, RunViewCommand, (Command), (override));
    MOCK_METHOD(Command, Mode, (), (const, override));
    MOCK_METHOD(void, CommitEditorText, (), (override));
    MOCK_METHOD(KVViewQuery&, Query, (), (override));
    MOCK_METHOD(bool, RunSearch, (SearchKind), (override));
    MOCK_METHOD(void, ShowSearchResult, (), (override));
    MOCK_METHOD(void, UpdateRibbonSearch, (bool), (override));
    MOCK_METHOD(bool, IsListView, (), (const, override));
    MOCK_METHOD(bool, HasDueDates, (), (const, override));
    MOCK_METHOD(bool, IsGroupedByCategory, (), (const, override));
    MOCK_METHOD(bool, IsGroupedByAssignee, (), (const, override));
    MOCK_METHOD(void, SetGroupByCategory, (bool), (override));
    MOCK_METHOD(void, SetGroupByAssignee, (bool), (override));
    MOCK_METHOD(Result, SaveViewSettings, (const QString&, bool), (override));
    MOCK_METHOD(Result, LoadViewSettings, (const QString&), (override));
};
