// input.cpp: the input queues and the BGI mouse and key functions over the open window's.
// Depends on input.h, and on context.h for the open window; the backend reaches in
// through WaitHook.
//
// Sections: the queue class (producer side, program side, the idle answer), then the
// public functions of graphics.h.
#include "input.h"

#include <chrono>

#include <spritecanvas/graphics.h>
#include "context.h"
#include "recorder.h"

namespace bgi {

namespace {
// How long an idle poll sleeps when nothing is queued: about a millisecond, and ten
// once the program has been idle for a second or so. A push wakes it at once, so this
// bounds the cost of polling (a thousand wakeups a second cost about 2% of a core), not
// the delay before an event is seen.
constexpr auto kIdleSleep = std::chrono::milliseconds(1);
constexpr auto kLongIdleSleep = std::chrono::milliseconds(10);
constexpr int kLongIdleAnswers = 1000;
// getch sleeps longer between checks: nothing but a key can end its wait.
constexpr auto kKeySleep = std::chrono::milliseconds(50);
}  // namespace

void InputQueues::reset(WaitHook* hook) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Kind& k : kinds_) k = Kind{};
    keys_.clear();
    held_ = Held{};
    due_.clear();
    last_x_ = last_y_ = 0;
    empty_answers_ = idle_answers_ = 0;
    quiet_points_ = 0;
    hook_ = hook;
}

InputQueues::Kind* InputQueues::kind_of(int kind) {
    if (kind < WM_MOUSEMOVE || kind > WM_LBUTTONUP) return nullptr;
    return &kinds_[kind - WM_MOUSEMOVE];
}

template <class Queue, class Event>
void InputQueues::append(Queue& q, Event e) {
    if (q.size() >= kQueueCap) q.pop_front();
    q.push_back(e);
}

// ---- Producer side ---------------------------------------------------------------------

void InputQueues::push_mouse(int kind, int x, int y) {
    void (*handler)(int, int) = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Kind* k = kind_of(kind);
        if (!k) return;
        if (kind != WM_MOUSEMOVE) queue_held();  // a held release stays before later clicks
        last_x_ = x;
        last_y_ = y;
        if (k->on) append(k->events, std::make_pair(x, y));
        handler = k->handler;
        ++pushes_;
    }
    arrived_.notify_all();
    run_due_handlers();
    // Outside the lock, so a handler may use the queues itself.
    if (handler) handler(x, y);
}

void InputQueues::push_key(int key) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        append(keys_, key);
        ++pushes_;
    }
    arrived_.notify_all();
}

void InputQueues::push_release_held(int x, int y) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_held();
        last_x_ = x;
        last_y_ = y;
        held_ = {true, x, y, 0};
        if (kinds_[WM_LBUTTONDOWN - WM_MOUSEMOVE].events.empty()) queue_held();
    }
    run_due_handlers();
}

bool InputQueues::queue_held() {
    if (!held_.on) return false;
    held_.on = false;
    Kind& up = kinds_[WM_LBUTTONUP - WM_MOUSEMOVE];
    if (up.on) append(up.events, std::make_pair(held_.x, held_.y));
    due_.emplace_back(held_.x, held_.y);
    ++pushes_;
    return true;
}

WaitHook* InputQueues::queue_held_by_program() { return queue_held() ? hook_ : nullptr; }

void InputQueues::run_due_handlers() {
    std::vector<std::pair<int, int>> due;
    void (*handler)(int, int);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        due.swap(due_);
        handler = kinds_[WM_LBUTTONUP - WM_MOUSEMOVE].handler;
    }
    if (due.empty()) return;
    arrived_.notify_all();
    if (handler)
        for (const auto& p : due) handler(p.first, p.second);
}

// ---- Program side ----------------------------------------------------------------------

void InputQueues::set_status(int kind, bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Kind* k = kind_of(kind)) k->on = on;
}

void InputQueues::set_handler(int kind, void (*handler)(int, int)) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Kind* k = kind_of(kind)) k->handler = handler;
}

bool InputQueues::has_mouse(int kind) {
    std::unique_lock<std::mutex> lock(mutex_);
    Kind* k = kind_of(kind);
    if (!k) return false;
    return !k->events.empty() || idle_answer(lock, [k] { return !k->events.empty(); });
}

bool InputQueues::take_mouse(int kind, int& x, int& y) {
    std::unique_lock<std::mutex> lock(mutex_);
    x = y = -1;
    Kind* k = kind_of(kind);
    if (!k) return false;
    if (k->events.empty() && !idle_answer(lock, [k] { return !k->events.empty(); })) return false;
    x = k->events.front().first;
    y = k->events.front().second;
    pop_front(lock, kind, *k);
    return true;
}

// A clear that finds nothing looked at the queue as an empty answer does: a quiet point,
// so that what arrives after it is placed after it in a recording. Else an event that
// came between this clear and the next look of the same queue would be recorded at the
// quiet point before the clear, and a replay, delivering it there, would have the clear
// drop it instead.
void InputQueues::drop_mouse(int kind) {
    std::unique_lock<std::mutex> lock(mutex_);
    Kind* k = kind_of(kind);
    if (!k) return;
    if (!k->events.empty())
        pop_front(lock, kind, *k);
    else if (hook_)
        quiet_point(lock);
}

// Taken or dropped, the event was the program's: it is recorded, and a press lets the
// release it held back go.
void InputQueues::pop_front(std::unique_lock<std::mutex>& lock, int kind, Kind& k) {
    record_mouse(kind, k.events.front().first, k.events.front().second);
    k.events.pop_front();
    WaitHook* tell = kind == WM_LBUTTONDOWN ? queue_held_by_program() : nullptr;
    reset_idle_counts();
    lock.unlock();
    if (tell) tell->on_release_queued();
}

int InputQueues::last_x() {
    std::lock_guard<std::mutex> lock(mutex_);
    return last_x_;
}

int InputQueues::last_y() {
    std::lock_guard<std::mutex> lock(mutex_);
    return last_y_;
}

bool InputQueues::has_key() {
    std::unique_lock<std::mutex> lock(mutex_);
    return !keys_.empty() || idle_answer(lock, [this] { return !keys_.empty(); });
}

int InputQueues::take_key() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (keys_.empty()) {
        if (!hook_) return 0;
        if (hook_->idle_blocks() &&
            arrived_.wait_for(lock, kKeySleep, [this] { return !keys_.empty(); }))
            break;
        WaitHook* hook = hook_;
        lock.unlock();
        hook->on_wait();
        lock.lock();
        if (keys_.empty()) quiet_point(lock);
    }
    int key = keys_.front();
    keys_.pop_front();
    record_key(key);
    reset_idle_counts();
    return key;
}

// ---- The idle answer -------------------------------------------------------------------

void InputQueues::reset_idle_counts() {
    empty_answers_ = idle_answers_ = 0;
    quiet_points_ = 0;
}

void InputQueues::quiet_point(std::unique_lock<std::mutex>& lock) {
    const long points = ++quiet_points_;
    record_quiet();
    // Queued here, a held release is for the program's next answer, as input the hook
    // brings at this point is.
    const bool let_go = held_.on && ++held_.quiet_points >= kHoldQuietPoints;
    WaitHook* tell = let_go ? queue_held_by_program() : nullptr;
    WaitHook* hook = hook_;
    lock.unlock();
    if (tell) tell->on_release_queued();
    hook->on_quiet(points);
    lock.lock();
}

void InputQueues::delay_point() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (hook_) quiet_point(lock);
}

// The first empty answer after a take does not sleep: a poll that has just taken a click
// finds the key queue empty and should return the click at once. Later ones sleep until
// any event arrives or the idle sleep passes, so a program polling in a tight loop costs
// almost nothing. Every empty answer counts towards a wait; a take resets the count.

template <class Ready>
bool InputQueues::idle_answer(std::unique_lock<std::mutex>& lock, Ready ready) {
    if (!hook_) return false;
    if (empty_answers_ > 0 && hook_->idle_blocks()) {
        const unsigned long seen = pushes_;
        const auto sleep = idle_answers_ < kLongIdleAnswers ? kIdleSleep : kLongIdleSleep;
        arrived_.wait_for(lock, sleep, [&] { return pushes_ != seen; });
        if (ready()) return true;
    }
    if (idle_answers_ < kLongIdleAnswers) ++idle_answers_;
    if (++empty_answers_ >= kWaitAnswers) {
        empty_answers_ = 0;
        WaitHook* hook = hook_;
        lock.unlock();
        hook->on_wait();
        lock.lock();
        if (ready()) return true;
    }
    // Empty it stays: what arrives at the quiet point is for the next answer.
    quiet_point(lock);
    return false;
}

}  // namespace bgi

// ---- graphics.h: mouse and keyboard -----------------------------------------------------
// With no window open there are no queues: input calls do nothing and find nothing.

namespace {
bgi::InputQueues* queues() {
    bgi::Context* c = bgi::context();
    return c ? &c->input : nullptr;
}
}  // namespace

void setmousequeuestatus(int kind, bool status) {
    if (bgi::InputQueues* q = queues()) q->set_status(kind, status);
}
bool ismouseclick(int kind) {
    bgi::InputQueues* q = queues();
    return q && q->has_mouse(kind);
}
void getmouseclick(int kind, int& x, int& y) {
    x = y = -1;
    if (bgi::InputQueues* q = queues()) q->take_mouse(kind, x, y);
}
void clearmouseclick(int kind) {
    if (bgi::InputQueues* q = queues()) q->drop_mouse(kind);
}
void registermousehandler(int kind, void (*h)(int, int)) {
    if (bgi::InputQueues* q = queues()) q->set_handler(kind, h);
}
int mousex() {
    bgi::InputQueues* q = queues();
    return q ? q->last_x() : 0;
}
int mousey() {
    bgi::InputQueues* q = queues();
    return q ? q->last_y() : 0;
}
int kbhit() {
    bgi::InputQueues* q = queues();
    return q && q->has_key() ? 1 : 0;
}
int getch() {
    bgi::InputQueues* q = queues();
    return q ? q->take_key() : 0;
}
void bgi_inject_mouse(int kind, int x, int y) {
    if (bgi::InputQueues* q = queues()) q->push_mouse(kind, x, y);
}
void bgi_inject_key(int key) {
    if (bgi::InputQueues* q = queues()) q->push_key(key);
}
