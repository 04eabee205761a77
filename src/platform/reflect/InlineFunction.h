#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// A small callable held in place, for the registry's tables (field readers and writers, methods,
// factories). The game registers about a thousand fields, and std::function's machinery, instantiated
// anew for each of them, took most of the build's time (libc++'s above all, as in the web build): this
// keeps each callable's bytes and one plain function to call it. Only small callables that copy as
// plain bytes fit (member pointers, a type and an index); a null one must not be called.
template <class Signature>
class InlineFunction;

template <class R, class... Args>
class InlineFunction<R(Args...)> {
public:
    InlineFunction() = default;

    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, InlineFunction>>>
    InlineFunction(F callable) : invoke_(&Invoke<F>)
    {
        static_assert(sizeof(F) <= kCapacity && alignof(F) <= alignof(void*), "the callable captures too much to fit");
        static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
            "the callable must copy as plain bytes");
        ::new (static_cast<void*>(storage_)) F(callable);
    }

    R operator()(Args... args) const { return invoke_(storage_, std::forward<Args>(args)...); }
    explicit operator bool() const { return invoke_ != nullptr; }

private:
    // Room for a member-function pointer, or a pointer and an index.
    static constexpr std::size_t kCapacity = 2 * sizeof(void*);

    template <class F>
    static R Invoke(const void* storage, Args... args)
    {
        return (*std::launder(static_cast<const F*>(storage)))(std::forward<Args>(args)...);
    }

    alignas(void*) unsigned char storage_[kCapacity] = {};
    R (*invoke_)(const void*, Args...) = nullptr;
};

}
