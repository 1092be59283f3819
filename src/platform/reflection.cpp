/*
 * Keeps the descriptions of component types and finds them by name or C++ type. The registry owns
 * each description, while both indexes hold plain pointers to it.
 */
#include "platform/reflection.hpp"

#include "platform/log.hpp"

namespace velkaro {

const FieldInfo* TypeInfo::find_field(const std::string& field) const {
    for (auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::find_operation(const std::string& operation) const {
    for (auto& o : operations)
        if (o.name == operation) return &o;
    return nullptr;
}

TypeRegistry& TypeRegistry::instance() {
    // Built on the first call, so static initialisers elsewhere can already register types.
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::add(std::unique_ptr<TypeInfo> type) {
    // The first description stays; the repeated one is destroyed on return.
    if (by_name_.count(type->name)) {
        log_line("component type " + type->name + " is described twice");
        return;
    }
    // The indexes are filled before the move empties `type`; the description itself keeps its
    // address.
    by_name_[type->name] = type.get();
    by_cpp_[type->cpp_type] = type.get();
    types_.push_back(std::move(type));
}

const TypeInfo* TypeRegistry::find(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index cpp_type) const {
    auto it = by_cpp_.find(cpp_type);
    return it == by_cpp_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> out;
    for (auto& t : types_) out.push_back(t.get());
    return out;
}

}  // namespace velkaro
