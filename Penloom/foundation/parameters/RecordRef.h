#pragma once

#include <concepts>
#include <type_traits>
#include <typeinfo>

namespace penloom {

namespace detail {

/// The address of the whole object, which for a polymorphic record is that of its most derived type.
template <typename Record>
[[nodiscard]] auto* mostDerived(Record& record) noexcept {
    using Pointer = std::conditional_t<std::is_const_v<Record>, const void*, void*>;
    if constexpr (std::is_polymorphic_v<Record>)
        return dynamic_cast<Pointer>(&record);
    else
        return static_cast<Pointer>(&record);
}

}  // namespace detail

/// A record that a form row reads, seen as its exact type. A configuration is seen as its concrete class even when
/// it is passed as a `PatternConfig`. Asking for any other type throws `std::bad_cast`.
class RecordView {
public:
    template <typename Record>
    requires(!std::same_as<std::remove_cv_t<Record>, RecordView>) RecordView(const Record& record)
    noexcept : type_(&typeid(record)), object_(detail::mostDerived(record)) {}

    template <typename Record>
    [[nodiscard]] const Record& as() const {
        if (typeid(Record) != *type_)
            throw std::bad_cast();
        return *static_cast<const Record*>(object_);
    }

    [[nodiscard]] const std::type_info& type() const noexcept { return *type_; }

private:
    friend class RecordRef;
    RecordView(const std::type_info* type, const void* object) noexcept : type_(type), object_(object) {}

    const std::type_info* type_;
    const void* object_;
};

/// A record that a form row writes, seen as its exact type; see `RecordView`.
class RecordRef {
public:
    template <typename Record>
    requires(!std::is_const_v<Record> && !std::same_as<Record, RecordRef>) RecordRef(Record& record)
    noexcept : type_(&typeid(record)), object_(detail::mostDerived(record)) {}

    template <typename Record>
    [[nodiscard]] Record& as() const {
        if (typeid(Record) != *type_)
            throw std::bad_cast();
        return *static_cast<Record*>(object_);
    }

    operator RecordView() const noexcept { return {type_, object_}; }

private:
    const std::type_info* type_;
    void* object_;
};

}  // namespace penloom
