/*
 * Stores one entry per registered class and answers questions about them by linear search. Each
 * entry points to the type of its base, so ancestry is followed by looking up entry after entry,
 * and a chain ends at a class that has none. CreateAs uses the same chain to turn a new object
 * into the base asked for. The queries in TypeExtension filter a list of pointers to the entries.
 */
#include "framework/core/type_registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/global.h"

namespace yx {
namespace {

// A deque keeps its elements in place when one is added at the end, so pointers and references to
// entries stay valid as more classes register.
std::deque<TypeInfo>& Entries() { return Global<std::deque<TypeInfo>>(); }

std::string QualifiedName(const std::type_info& type) {
  // The demangler allocates the name with malloc, hence free as the deleter. On failure it gives
  // null and the raw name is used.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

/// The same for every instance of one class template.
std::string DefinitionName(const std::type_info& type) {
  const std::string name = QualifiedName(type);
  // "yx::Pool<int>" becomes "yx::Pool"; a name without "<" stays whole.
  return name.substr(0, name.find('<'));
}

const std::type_info* BaseOf(const std::type_info& type) {
  const TypeInfo* info = TypeRegistry::Find(type);
  return info ? info->base : nullptr;
}

bool DerivesFrom(const TypeInfo& info, const std::type_info& ancestor) {
  // Starts at the base, so a class does not derive from itself. A base is compared before its
  // entry is looked up, so an unregistered one still matches, but nothing above it does.
  for (const std::type_info* base = info.base; base; base = BaseOf(*base)) {
    if (*base == ancestor) return true;
  }
  return false;
}

}  // namespace

std::string SimpleTypeName(const std::type_info& type) {
  const std::string name = DefinitionName(type);
  // Without a colon rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

const std::deque<TypeInfo>& TypeRegistry::All() { return Entries(); }

const TypeInfo* TypeRegistry::Find(std::string_view fullName) {
  const auto found = std::ranges::find(All(), fullName, &TypeInfo::fullName);
  return found == All().end() ? nullptr : &*found;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) {
  const auto found = std::ranges::find_if(All(), [&type](const TypeInfo& info) { return *info.type == type; });
  return found == All().end() ? nullptr : &*found;
}

TypeInfo& TypeRegistry::Add(const std::type_info& type, std::string fullName, std::string_view module) {
  const auto known = std::ranges::find_if(Entries(), [&type](const TypeInfo& info) { return *info.type == type; });
  TypeInfo& info = known == Entries().end() ? Entries().emplace_back() : *known;
  // Assigning a fresh value resets the old base, factory and attributes, while a known class keeps
  // its address and its place in the order.
  return info = {.fullName = std::move(fullName), .module = std::string(module), .type = &type};
}

std::shared_ptr<void> TypeRegistry::CreateAs(const TypeInfo* info, const std::type_info& wanted) {
  if (!info || !info->create || (*info->type != wanted && !DerivesFrom(*info, wanted))) return nullptr;
  const std::shared_ptr<void> object = info->create();
  void* part = object.get();
  // A base part may lie at another address than the whole object, so the pointer is converted one
  // level at a time. If the wanted base has no entry, info turns null just after the step that
  // reached it.
  for (; info && *info->type != wanted; info = Find(*info->base)) part = info->toBase(part);
  // Points at the base part but shares ownership of the whole object.
  return {object, part};
}

TypeExtension::Types TypeExtension::AllTypes() {
  Types types;
  for (const TypeInfo& info : Entries()) types.push_back(&info);
  return types;
}

TypeExtension::Types TypeExtension::GetSubTypesInAssemblies(const std::type_info& self) {
  Types types = AllTypes();
  std::erase_if(types, [&self](const TypeInfo* info) { return !DerivesFrom(*info, self); });
  return types;
}

const TypeInfo* TypeExtension::GetType(std::string_view assemblyFullname, std::string_view typeFullname) {
  for (const TypeInfo& info : Entries()) {
    if (info.module == assemblyFullname && info.fullName == typeFullname) return &info;
  }
  return nullptr;
}

bool TypeExtension::IsSubclassOfGeneric(const std::type_info& self, const std::type_info& generic) {
  const std::string definition = DefinitionName(generic);
  // Unlike DerivesFrom, this begins with the class itself, so an instance of the template counts
  // too.
  for (const std::type_info* type = &self; type; type = BaseOf(*type)) {
    if (DefinitionName(*type) == definition) return true;
  }
  return false;
}

TypeExtension::Types TypeExtension::GetAllChildClasses(const std::type_info& self, bool allowAbstract,
                                                       bool ignoreObsolete) {
  const bool generic = QualifiedName(self).ends_with('>');
  Types types = AllTypes();
  std::erase_if(types, [&](const TypeInfo* info) {
    if (!info->isVisible || (info->isAbstract && !allowAbstract) || (info->isObsolete && ignoreObsolete)) return true;
    return !(generic ? IsSubclassOfGeneric(*info->type, self) : DerivesFrom(*info, self));
  });
  // Groups the classes by module, in the order in which the modules first appear. For entries of
  // modules X, Y, X the keys are 0, 1, 0, and the stable sort keeps registration order within X.
  std::ranges::stable_sort(types, {}, [](const TypeInfo* info) {
    return std::ranges::find(Entries(), info->module, &TypeInfo::module) - Entries().begin();
  });
  return types;
}

}  // namespace yx
