#pragma once

#include <string>

#include "engine/core/format.h"
#include "framework/core/events/unregister.h"

namespace yx {

/// A value that can be read and watched.
template <class T>
class IReadonlyBindableProperty : public Object {
 public:
  virtual T Value() const = 0;
  /// Calls the listener with the present value first.
  virtual UnregisterHandle RegisterWithInitValue(Action<const T&> listener) = 0;
  virtual UnregisterHandle Register(Action<const T&> listener) = 0;
  virtual void Unregister(const Action<const T&>& listener) = 0;
};

/// A value that can also be set.
template <class T>
class IBindableProperty : public IReadonlyBindableProperty<T> {
 public:
  /// Tells the listeners, unless the value is equal to the present one.
  virtual void Assign(T newValue) = 0;
  virtual void SetValueWithoutEvent(T newValue) = 0;
};

/// Takes one listener off a property, which may be gone by then.
template <class T>
class BindablePropertyUnregister : public IUnregister {
 public:
  void Unregister() override {
    if (BindableProperty) BindableProperty->Unregister(OnValueChanged);
    BindableProperty = nullptr;
    OnValueChanged = nullptr;
  }

  Ref<IReadonlyBindableProperty<T>> BindableProperty;
  Action<const T&> OnValueChanged;
};

/// An observable value. A subclass may keep it elsewhere by overriding `GetValue` and `SetValue`.
template <class T>
class BindableProperty : public IBindableProperty<T> {
 public:
  explicit BindableProperty(T defaultValue = T()) : _value(std::move(defaultValue)) {}

  T Value() const override { return GetValue(); }
  operator T() const { return Value(); }
  std::string ToString() const { return Format("{0}", Value()); }

  void Assign(T newValue) override {
    if (newValue == GetValue()) return;
    SetValue(newValue);
    _onValueChanged.Invoke(newValue);
  }
  void SetValueWithoutEvent(T newValue) override { SetValue(std::move(newValue)); }

  UnregisterHandle RegisterWithInitValue(Action<const T&> listener) override {
    listener(Value());
    return Register(std::move(listener));
  }
  UnregisterHandle Register(Action<const T&> listener) override {
    _onValueChanged.AddListener(listener);
    auto handle = std::make_shared<BindablePropertyUnregister<T>>();
    handle->BindableProperty = this;
    handle->OnValueChanged = std::move(listener);
    return handle;
  }
  void Unregister(const Action<const T&>& listener) override { _onValueChanged.RemoveListener(listener); }

 protected:
  virtual void SetValue(T newValue) { _value = std::move(newValue); }
  virtual T GetValue() const { return _value; }

 private:
  T _value;
  Event<const T&> _onValueChanged;
};

}  // namespace yx
