#pragma once

#include <memory>
#include <vector>

#include "engine/core/global.h"
#include "framework/core/architecture/ioc_container.h"
#include "framework/core/events/type_event_system.h"

namespace yx {

class ICommand;
class IModel;
class ISystem;
template <class T>
class IQuery;

/// Holds an application's models, systems and utilities, runs its commands and queries, and has an event bus of its
/// own. The roles themselves are in architecture_roles.h. Getters give null for a type that was never registered.
class IArchitecture {
 public:
  virtual ~IArchitecture() = default;

  template <class TSystem>
  void RegisterSystem(std::shared_ptr<TSystem> system) {
    _container.Register<TSystem>(system);
    AdoptSystem(std::move(system));
  }
  template <class TModel>
  void RegisterModel(std::shared_ptr<TModel> model) {
    _container.Register<TModel>(model);
    AdoptModel(std::move(model));
  }
  template <class TUtility>
  void RegisterUtility(std::type_identity_t<std::shared_ptr<TUtility>> utility) {
    _container.Register<TUtility>(std::move(utility));
  }
  /// For a utility that is owned elsewhere.
  template <class TUtility>
  void RegisterUtility(TUtility* utility) {
    _container.Register<TUtility>(utility);
  }

  template <class TSystem>
  TSystem* GetSystem() const {
    return _container.Get<TSystem>();
  }
  template <class TModel>
  TModel* GetModel() const {
    return _container.Get<TModel>();
  }
  template <class TUtility>
  TUtility* GetUtility() const {
    return _container.Get<TUtility>();
  }

  template <class TCommand>
  void SendCommand(TCommand&& command = TCommand()) {
    ExecuteCommand(command);
  }
  template <class TQuery>
  auto SendQuery(TQuery&& query) {
    return ExecuteQuery(query);
  }

  template <class TEvent>
  void SendEvent() {
    _eventSystem.Send<TEvent>();
  }
  template <class TEvent>
  void SendEvent(const TEvent& e) {
    _eventSystem.Send(e);
  }
  template <class TEvent>
  UnregisterHandle RegisterEvent(Action<const TEvent&> onEvent) {
    return _eventSystem.Register<TEvent>(std::move(onEvent));
  }
  template <class TEvent>
  void UnregisterEvent(const Action<const TEvent&>& onEvent) {
    _eventSystem.Unregister<TEvent>(onEvent);
  }

 protected:
  /// Makes the registrations.
  virtual void Init() = 0;
  virtual void ExecuteCommand(ICommand& command);
  template <class TResult>
  TResult ExecuteQuery(IQuery<TResult>& query) {
    query.SetArchitecture(this);
    return query.Execute();
  }

  /// Runs `Init` and `patch`, then initialises the models and after them the systems.
  void Build(const Action<>& patch);

 private:
  void AdoptSystem(std::shared_ptr<ISystem> system);
  void AdoptModel(std::shared_ptr<IModel> model);

  bool _hasInit = false;
  std::vector<std::shared_ptr<IModel>> _models;
  std::vector<std::shared_ptr<ISystem>> _systems;
  IOCContainer _container;
  TypeEventSystem _eventSystem;
};

/// Base of an architecture `T` of which each launch has one.
template <class T>
class Architecture : public IArchitecture {
 public:
  /// Builds the architecture on first use. A build that fails is not tried again.
  static IArchitecture& Interface() {
    Statics& statics = Global<Statics>();
    if (!statics._architecture) {
      statics._architecture = std::make_unique<T>();
      statics._architecture->Build([&statics] { statics.onRegisterPatch(*statics._architecture); });
    }
    return *statics._architecture;
  }

  /// Runs once after `Init`, for registrations from outside.
  static Action<T&>& OnRegisterPatch() { return Global<Statics>().onRegisterPatch; }

 protected:
  static bool IsBuilt() { return Global<Statics>()._architecture != nullptr; }

 private:
  struct Statics {
    Action<T&> onRegisterPatch;
    std::unique_ptr<T> _architecture;
  };
};

}  // namespace yx
