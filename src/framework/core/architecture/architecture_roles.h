#pragma once

#include <utility>

#include "framework/core/architecture/architecture.h"

namespace yx {

/// Something that knows its architecture. Each rule below grants one of the architecture's operations.
class IBelongToArchitecture {
 public:
  virtual ~IBelongToArchitecture() = default;
  virtual IArchitecture* GetArchitecture() const = 0;
};

/// Something that is told its architecture.
class ICanSetArchitecture {
 public:
  virtual ~ICanSetArchitecture() = default;
  virtual void SetArchitecture(IArchitecture* architecture) = 0;
};

/// May look up models.
class ICanGetModel : public virtual IBelongToArchitecture {
 public:
  template <class T>
  T* GetModel() const {
    return GetArchitecture()->GetModel<T>();
  }
};

/// May look up systems.
class ICanGetSystem : public virtual IBelongToArchitecture {
 public:
  template <class T>
  T* GetSystem() const {
    return GetArchitecture()->GetSystem<T>();
  }
};

/// May look up utilities.
class ICanGetUtility : public virtual IBelongToArchitecture {
 public:
  template <class T>
  T* GetUtility() const {
    return GetArchitecture()->GetUtility<T>();
  }
};

/// May listen to events.
class ICanRegisterEvent : public virtual IBelongToArchitecture {
 public:
  template <class T>
  UnregisterHandle RegisterEvent(Action<const T&> onEvent) {
    return GetArchitecture()->RegisterEvent<T>(std::move(onEvent));
  }
  template <class T>
  void UnregisterEvent(const Action<const T&>& onEvent) {
    GetArchitecture()->UnregisterEvent<T>(onEvent);
  }
};

/// May send commands.
class ICanSendCommand : public virtual IBelongToArchitecture {
 public:
  template <class T>
  void SendCommand(T&& command = T()) {
    GetArchitecture()->SendCommand(command);
  }
};

/// May send events.
class ICanSendEvent : public virtual IBelongToArchitecture {
 public:
  template <class T>
  void SendEvent() {
    GetArchitecture()->SendEvent<T>();
  }
  template <class T>
  void SendEvent(const T& e) {
    GetArchitecture()->SendEvent(e);
  }
};

/// May send queries.
class ICanSendQuery : public virtual IBelongToArchitecture {
 public:
  template <class TQuery>
  auto SendQuery(TQuery&& query) {
    return GetArchitecture()->SendQuery(query);
  }
};

/// Changes the application.
class ICommand : public ICanSetArchitecture,
                 public ICanGetSystem,
                 public ICanGetModel,
                 public ICanGetUtility,
                 public ICanSendEvent,
                 public ICanSendCommand,
                 public ICanSendQuery {
 public:
  virtual void Execute() = 0;
};

/// Holds data.
class IModel : public ICanSetArchitecture, public ICanGetUtility, public ICanSendEvent {
 public:
  virtual void Init() = 0;
};

/// Holds rules that several controllers share.
class ISystem : public ICanSetArchitecture,
                public ICanGetModel,
                public ICanGetUtility,
                public ICanRegisterEvent,
                public ICanSendEvent,
                public ICanGetSystem {
 public:
  virtual void Init() = 0;
};

/// Answers a question without changing anything.
template <class T>
class IQuery : public ICanSetArchitecture, public ICanGetModel, public ICanGetSystem, public ICanSendQuery {
 public:
  virtual T Execute() = 0;
};

/// Connects a screen to the architecture.
class IController : public ICanGetSystem,
                    public ICanGetModel,
                    public ICanSendCommand,
                    public ICanRegisterEvent,
                    public ICanSendQuery {};

/// Marks a service that knows nothing of the architecture.
class IUtility {
 public:
  virtual ~IUtility() = default;
};

/// A role that remembers the architecture that it was given last.
template <class Role>
class BoundToArchitecture : public Role {
 public:
  void SetArchitecture(IArchitecture* architecture) override { _architecture = architecture; }
  IArchitecture* GetArchitecture() const override { return _architecture; }

 private:
  IArchitecture* _architecture = nullptr;
};

/// Base of a command.
class AbstractCommand : public BoundToArchitecture<ICommand> {
 public:
  void Execute() override { OnExecute(); }

 protected:
  virtual void OnExecute() = 0;
};

/// Base of a model.
class AbstractModel : public BoundToArchitecture<IModel> {
 public:
  void Init() override { OnInit(); }

 protected:
  virtual void OnInit() = 0;
};

/// Base of a system.
class AbstractSystem : public BoundToArchitecture<ISystem> {
 public:
  void Init() override { OnInit(); }

 protected:
  virtual void OnInit() = 0;
};

/// Base of a query.
template <class T>
class AbstractQuery : public BoundToArchitecture<IQuery<T>> {
 public:
  T Execute() override { return OnExecute(); }

 protected:
  virtual T OnExecute() = 0;
};

}  // namespace yx
