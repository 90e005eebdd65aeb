#pragma once

#include <any>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace yx {

/// A class's name without its namespaces and template arguments.
std::string SimpleTypeName(const std::type_info& type);

/// What the registry knows of one class.
struct TypeInfo {
  std::string fullName;
  std::string module;
  const std::type_info* type = nullptr;
  const std::type_info* base = nullptr;  ///< Null for a root class.
  bool isAbstract = false;
  bool isVisible = true;
  bool isObsolete = false;
  std::vector<std::any> attributes;
  std::shared_ptr<void> (*create)() = nullptr;  ///< Null when there is no public constructor without parameters.
  void* (*toBase)(void*) = nullptr;

  TypeInfo& With(std::any attribute) {
    attributes.push_back(std::move(attribute));
    return *this;
  }
};

/// The classes that can be found and made by name. Each feature fills it from a function, once per launch:
///
///   TypeRegistry::Register<UIMainView, UIView>("UIMainView");
///   std::shared_ptr<UIView> view = TypeRegistry::Create<UIView>("UIMainView");
class TypeRegistry {
 public:
  static constexpr std::string_view kGameModule = "Yunxiu";

  /// Registering a class again replaces its entry. A base between the class and the one asked for needs an entry too.
  template <class T, class Base = void>
  static TypeInfo& Register(std::string fullName = SimpleTypeName(typeid(T)), std::string_view module = kGameModule) {
    TypeInfo& info = Add(typeid(T), std::move(fullName), module);
    info.isAbstract = std::is_abstract_v<T>;
    if constexpr (std::is_default_constructible_v<T>) {
      info.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
    if constexpr (!std::is_void_v<Base>) {
      info.base = &typeid(Base);
      info.toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
    }
    return info;
  }

  /// In the order of registration.
  static const std::deque<TypeInfo>& All();
  static const TypeInfo* Find(std::string_view fullName);
  static const TypeInfo* Find(const std::type_info& type);

  /// Null when the class is unknown, cannot be made or is no `Base`.
  template <class Base>
  static std::shared_ptr<Base> Create(const TypeInfo* info) {
    return std::static_pointer_cast<Base>(CreateAs(info, typeid(Base)));
  }
  template <class Base>
  static std::shared_ptr<Base> Create(std::string_view fullName) {
    return Create<Base>(Find(fullName));
  }

 private:
  static TypeInfo& Add(const std::type_info& type, std::string fullName, std::string_view module);
  static std::shared_ptr<void> CreateAs(const TypeInfo* info, const std::type_info& wanted);
};

/// Questions about the registered classes. A class template is named by any of its instances.
class TypeExtension {
 public:
  using Types = std::vector<const TypeInfo*>;

  template <class T>
  static const T* GetAttribute(const TypeInfo* self) {
    if (!self) return nullptr;
    for (const std::any& attribute : self->attributes) {
      if (const T* found = std::any_cast<T>(&attribute)) return found;
    }
    return nullptr;
  }
  /// For an object, pass `typeid(object)`.
  template <class T>
  static const T* GetAttribute(const std::type_info& self) {
    return GetAttribute<T>(TypeRegistry::Find(self));
  }

  static Types GetSubTypesInAssemblies(const std::type_info& self);
  template <class T>
  static Types GetSubTypesWithClassAttributeInAssemblies(const std::type_info& self) {
    return Carrying<T>(GetSubTypesInAssemblies(self));
  }
  template <class T>
  static Types GetTypesWithClassAttributeInAssemblies() {
    return Carrying<T>(AllTypes());
  }
  static const TypeInfo* GetType(std::string_view assemblyFullname, std::string_view typeFullname);
  static bool IsSubclassOfGeneric(const std::type_info& self, const std::type_info& generic);
  static Types GetAllChildClasses(const std::type_info& self, bool allowAbstract, bool ignoreObsolete);

 private:
  static Types AllTypes();
  template <class T>
  static Types Carrying(Types types) {
    std::erase_if(types, [](const TypeInfo* type) { return !GetAttribute<T>(type); });
    return types;
  }
};

}  // namespace yx
