// How operations say that they failed, and why.
#pragma once

#include <QString>

#include <optional>
#include <utility>

/// The numbers are shown in error messages, so they never change.
enum class [[nodiscard]] Result{
    Failed = -1,
    Ok = 0,
    NotConfirmed = 3,

    AccessDenied = 102,
    NotFound = 104,
    NoDatabase = 105,
    AlreadyExists = 106,
    WriteFailed = 108,
    OutOfMemory = 111,
    NotADatabase = 113,
    FileNotFound = 120,
    ReadFailed = 121,
    DiskFull = 122,
    ReadOnly = 123,
    Damaged = 124,
    NewerVersion = 125,
    FolderGone = 126,

    Cancelled = 201,
    DatabaseInUse = 202,
    EntryInUse = 203,
    InvalidArgument = 206,
    OutOfRange = 207,
    NotShown = 208,
    TooManyColumns = 213,
    OutsideFilter = 215,
    TooLong = 216,
    Overflow = 217,
    UnsupportedPrinter = 222,
    LoginRefused = 227,
    NoDatabaseRights = 229,
    Busy = 240,
    Reserved = 241,
    WrongPassword = 242,
    PasswordNeeded = 243,

    TableFull = 10000,
    NameExists = 10001,
};

/// A sentence that tells the user what went wrong.
QString DescribeResult(Result result);

/// Returns from the calling function when `call` gives anything but Result::Ok.
#define KV_TRY(call)                                                                                                   \
    do {                                                                                                               \
        if (const Result triedResult = (call); triedResult != Result::Ok)                                              \
            return triedResult;                                                                                        \
    } while (false)

/// A value, or the reason why there is none.
template <typename T>
class [[nodiscard]] Fallible {
public:
    Fallible(T value)
        : m_value(std::move(value))
    {
    }

    Fallible(Result failure)
        : m_status(failure)
    {
        Q_ASSERT(failure != Result::Ok);
    }

    explicit operator bool() const { return m_value.has_value(); }
    Result Status() const { return m_status; }

    T& operator*() { return *m_value; }
    const T& operator*() const { return *m_value; }
    T* operator->() { return &*m_value; }
    const T* operator->() const { return &*m_value; }
    T ValueOr(T fallback) const { return m_value.value_or(std::move(fallback)); }

private:
    std::optional<T> m_value;
    Result m_status = Result::Ok;
};
