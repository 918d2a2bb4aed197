#pragma once
// Multicast notifications. Handlers are compared by target object and operation, so a freshly made
// handler for the same object and member function removes the registered one. Invocation runs over a
// snapshot: handlers added or removed while it runs do not change that invocation.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vantle::Engine {

template <typename Signature>
class Delegate;

/// One handler of a `Delegate`: a callable with an identity (target object and operation).
template <typename R, typename... Args>
class Handler {
public:
    using Function = std::function<R(Args...)>;

    /// A handler calling `method` on `target`; equal to any other handler made from the same pair.
    template <typename T, typename M>
    static Handler Method(T* target, M method) {
        Handler h;
        h.target = target;
        static_assert(sizeof(M) <= sizeof(OpKey), "member function pointer too large");
        std::memcpy(h.op.data(), &method, sizeof(M));
        h.fn = [target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); };
        return h;
    }

    /// A handler for a free or static function; equal to any other handler of the same function.
    Handler(R (*function)(Args...)) : fn(function) {  // NOLINT: implicit on purpose, `d += &F`.
        std::memcpy(op.data(), &function, sizeof(function));
    }

    /// A handler for any callable (a lambda). It is equal only to copies of itself.
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Handler> &&
                                                      std::is_invocable_r_v<R, F, Args...>>>
    Handler(F&& callable) : fn(std::forward<F>(callable)) {  // NOLINT: implicit on purpose.
        static std::size_t nextId = 1;
        unique = std::make_shared<std::size_t>(nextId++);
        target = unique.get();
    }

    bool operator==(const Handler& other) const { return target == other.target && op == other.op; }
    R operator()(Args... args) const { return fn(std::forward<Args>(args)...); }

private:
    using OpKey = std::array<unsigned char, 2 * sizeof(void*)>;
    Handler() = default;

    const void* target = nullptr;
    OpKey op{};
    std::shared_ptr<std::size_t> unique;
    Function fn;
};

/// A multicast delegate `Delegate<void(Args...)>`: add with `+=`, remove with `-=`, raise with `()`.
template <typename... Args>
class Delegate<void(Args...)> {
public:
    using HandlerType = Handler<void, Args...>;

    Delegate() = default;
    /// A delegate that starts with one handler (the do-nothing handler of notification fields).
    explicit Delegate(HandlerType first) { handlers->push_back(std::move(first)); }

    /// A delegate whose only handler does nothing, so that it is raised without a test for absence.
    static Delegate DoNothing() { return Delegate(HandlerType(&Ignore)); }

    Delegate& operator+=(HandlerType h) {
        Detach();
        handlers->push_back(std::move(h));
        return *this;
    }
    /// Removes the most recently added handler equal to `h`; does nothing when there is none.
    Delegate& operator-=(const HandlerType& h) {
        for (std::size_t i = handlers->size(); i-- > 0;) {
            if ((*handlers)[i] == h) {
                Detach();
                handlers->erase(handlers->begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        return *this;
    }

    /// Calls every handler in the order they were added, over the list as it stands now.
    void operator()(Args... args) const {
        auto snapshot = handlers;  // shared: changes during the call copy the list first
        for (const auto& h : *snapshot) h(args...);
    }

    bool Empty() const { return handlers->empty(); }
    std::size_t Count() const { return handlers->size(); }
    void Clear() { handlers = std::make_shared<std::vector<HandlerType>>(); }

private:
    static void Ignore(Args...) {}
    // Copy on write: an invocation in progress keeps its own reference to the old list.
    void Detach() {
        if (handlers.use_count() > 1) handlers = std::make_shared<std::vector<HandlerType>>(*handlers);
    }

    std::shared_ptr<std::vector<HandlerType>> handlers = std::make_shared<std::vector<HandlerType>>();
};

}  // namespace Vantle::Engine
