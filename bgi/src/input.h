// input.h: the mouse and key queues between the thread that produces input (the SDL
// window thread, a headless script, or a test) and the program's thread that polls them,
// and the rule that tells when the program is waiting for input. Depends on the STL only.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace bgi {

// What the queues ask of the backend while the program polls, on the program's thread.
class WaitHook {
public:
    virtual ~WaitHook() = default;
    // True when an idle poll should sleep briefly on the queues (a window can deliver at
    // any moment); false when the next input can only come from on_wait. Called with the
    // queue lock held: it must not use the queues.
    virtual bool idle_blocks() = 0;
    // The program waits for input (see "The wait rule" in graphics.h). Called without
    // the lock; may push input or end the program.
    virtual void on_wait() = 0;
    // A quiet point: an answer found its queue empty (its answer stays so), a clear found
    // nothing to drop, getch found no key, or a delay begins; points is their number since
    // the program last took input.
    // Called without the lock; may push input (seen from the next answer on) or end the
    // program. A recording counts these points, and its replay delivers at them; the
    // window does nothing there.
    virtual void on_quiet(long /*points*/) {}
    // A held release was queued on the program's thread (its press taken or dropped, or
    // the program waited without reading presses): its handler is due where releases are
    // produced, which run_due_handlers runs. Called without the lock, from inside the
    // program's input call: it must not use the queues.
    virtual void on_release_queued() {}
};

// Mouse kinds 512, 513, 514 each have a queue (switched off until setmousequeuestatus),
// keys have one. Each holds at most kQueueCap events; beyond that the oldest is dropped,
// so a program that never reads cannot grow memory without end.
class InputQueues {
public:
    static constexpr std::size_t kQueueCap = 65536;
    // A wait: this many answers in a row that found the asked queue empty, with nothing
    // taken between them. Far more than any poll that is about to return a click makes.
    static constexpr int kWaitAnswers = 200;
    // A held release goes out at this many quiet points of the program's since it arrived:
    // a program that reads presses takes its press first, at the next press check of its
    // poll (a few quiet points at most), so one that has not by then reads no presses.
    static constexpr long kHoldQuietPoints = 16;

    // Back to the state of a new window: queues empty and off, no handlers, no hook.
    void reset(WaitHook* hook);

    // Producer side (any thread). The kind's handler runs after the event is queued.
    void push_mouse(int kind, int x, int y);
    void push_key(int key);

    // The window's guard for quick clicks (window thread). A release that comes while a
    // press is queued is held back and queued the moment that press is taken or dropped:
    // a poller that checks presses, then releases, then takes the click whole, instead of
    // finding its release alone (when both arrive between its two checks) and dropping
    // the press as stale afterwards. Only the program's own input calls let it go, never
    // the clock, so a stalled or busy program cannot lose the click: a program that reads
    // no presses gets it after kHoldQuietPoints quiet points, and the next press or
    // release pushed queues it first. The release's handler still runs on the window
    // thread: queued by the program's thread, it is due there (on_release_queued tells),
    // and run_due_handlers runs it.
    void push_release_held(int x, int y);
    void run_due_handlers();

    // Program side.
    void set_status(int kind, bool on);
    void set_handler(int kind, void (*handler)(int, int));
    bool has_mouse(int kind);
    bool take_mouse(int kind, int& x, int& y);  // false and (-1, -1) when none
    void drop_mouse(int kind);
    int last_x();
    int last_y();
    bool has_key();
    int take_key();      // waits for a key; 0 when none can come (no window)
    void delay_point();  // a delay begins: a quiet point

private:
    struct Kind {
        bool on = false;
        void (*handler)(int, int) = nullptr;
        std::deque<std::pair<int, int>> events;
    };
    Kind* kind_of(int kind);
    // The program takes or drops the front event of k (not empty). Returns unlocked.
    void pop_front(std::unique_lock<std::mutex>& lock, int kind, Kind& k);
    template <class Queue, class Event>
    static void append(Queue& q, Event e);
    // An answer found the asked queue empty: maybe sleep until something arrives, count
    // it, and tell the hook when the count makes a wait. Returns the answer (true when
    // the queue is no longer empty), with the lock held.
    template <class Ready>
    bool idle_answer(std::unique_lock<std::mutex>& lock, Ready ready);
    // Counts a quiet point and tells the recording and the hook. Returns with the lock held.
    void quiet_point(std::unique_lock<std::mutex>& lock);
    void reset_idle_counts();  // something was taken: the program is not idle
    bool queue_held();         // with the lock held; true when it queued one
    // queue_held on the program's thread: the hook to tell once the lock is let go, if any.
    WaitHook* queue_held_by_program();

    std::mutex mutex_;
    std::condition_variable arrived_;
    Kind kinds_[3];
    std::deque<int> keys_;
    int last_x_ = 0;
    int last_y_ = 0;
    unsigned long pushes_ = 0;  // bumped by every push, so a sleeper sees any arrival
    int empty_answers_ = 0;     // towards the next wait
    int idle_answers_ = 0;      // since the last take, up to kLongIdleAnswers
    long quiet_points_ = 0;     // since the last take
    WaitHook* hook_ = nullptr;
    struct Held {
        bool on = false;
        int x = 0, y = 0;
        long quiet_points = 0;  // the program's, since the release arrived
    } held_;
    std::vector<std::pair<int, int>> due_;  // queued held releases whose handler is due
};

// The open window's queues; only while one is open (context.h).
InputQueues& input();

}  // namespace bgi
