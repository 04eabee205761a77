/*
 * Calls listeners in the order they were added. Removal only empties the callback; the entry is
 * erased once no raise is running, which keeps the indexes of running raises valid.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

using ListenerId = std::uint64_t;

// A list of code callbacks raised with the same arguments; listeners may come and go while it is raised.
template <class... Args>
class Notification {
public:
    using Callback = std::function<void(Args...)>;

    ListenerId Add(Callback callback) { return Insert(std::move(callback), nullptr); }
    // The listener drops out by itself once owner is removed.
    ListenerId Add(const Object& owner, Callback callback) { return Insert(std::move(callback), owner.Token()); }
    void Remove(ListenerId id)
    {
        // Takes effect at once: a listener the current raise has not reached is skipped.
        for (Entry& entry : entries_)
            if (entry.id == id)
                entry.callback = nullptr;
        Compact();
    }
    void RemoveAll()
    {
        for (Entry& entry : entries_)
            entry.callback = nullptr;
        Compact();
    }
    // Listeners added while raising wait for the next raise.
    void Raise(Args... args)
    {
        // A depth, not a flag: after a nested raise it is still 1, so cleanup waits for the outer
        // one.
        ++raising_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!entries_[i].callback)
                continue;
            if (entries_[i].owner && !entries_[i].owner->Alive) {
                entries_[i].callback = nullptr;
                continue;
            }
            // Copied because the call may add listeners and move the entries, or remove itself
            // while running.
            Callback call = entries_[i].callback;
            call(args...);
        }
        --raising_;
        Compact();
    }
    std::size_t Count() const
    {
        std::size_t live = 0;
        // Entries whose owner has gone may await cleanup, so they are filtered here.
        for (const Entry& entry : entries_)
            if (entry.callback && (!entry.owner || entry.owner->Alive))
                ++live;
        return live;
    }

private:
    struct Entry {
        ListenerId id;
        Callback callback;
        // Shared so it can be read after the owner is gone; null means no owner.
        std::shared_ptr<AliveToken> owner;
    };

    ListenerId Insert(Callback callback, std::shared_ptr<AliveToken> owner)
    {
        entries_.push_back({++lastId_, std::move(callback), std::move(owner)});
        return lastId_;
    }
    void Compact()
    {
        if (raising_ > 0)
            return;
        std::erase_if(entries_, [](const Entry& entry) { return !entry.callback || (entry.owner && !entry.owner->Alive); });
    }

    std::vector<Entry> entries_;
    ListenerId lastId_ = 0;
    int raising_ = 0;
};

}
