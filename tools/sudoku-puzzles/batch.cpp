// batch.cpp: the lines are read first, then cut into chunks that the worker threads take
// in turn; the calling thread writes the chunks out in order as they are finished, and
// draws the progress bar while it waits.
#include "batch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "sudoku/puzzle_lines.h"
#include "sudoku/solver.h"

namespace batch {

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kChunk = 256;  // lines per task: enough to make the hand-over cheap

// The values index Chunk::counts and the totals in Write, so both need five entries. A new outcome
// has to enlarge them and the loop that adds them up.
enum Outcome { Solved, None, Several, Bad, Skipped };

// A worker fills a Chunk of its own without the lock and then moves it into chunks_ with done
// already set, so Write sees a chunk either untouched or complete.
struct Chunk {
    std::string text;    // the output lines
    std::string errors;  // the messages about bad lines
    int counts[5] = {};  // per outcome
    bool done = false;
};

// Work may run on several threads at once, while one thread calls Write. The lines and options are
// held by reference and must outlive the Run and its workers.
class Run {
public:
    // The division rounds up: 257 lines give (257 + 255) / 256 = 2 chunks, and no lines give none,
    // in which case Work and Write have nothing to do.
    Run(const std::vector<std::string>& lines, const Options& options)
        : lines_(lines), options_(options), chunks_((lines.size() + kChunk - 1) / kChunk) {}

    void Work() {
        // The atomic increment hands each index to exactly one thread. A worker stops when it
        // draws an index past the last chunk.
        for (size_t c; (c = next_++) < chunks_.size();) {
            Chunk chunk;
            // The last chunk may be short: of 600 lines, chunk 2 covers the indices 512 to 599.
            const size_t end = std::min(lines_.size(), (c + 1) * kChunk);
            for (size_t n = c * kChunk; n < end; ++n) ++chunk.counts[SolveLine(n, chunk)];
            chunk.done = true;
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                chunks_[c] = std::move(chunk);
            }
            // Write is the only waiter, so waking one thread is enough.
            finished_.notify_one();
        }
    }

    // Writes the chunks in order; returns the counts per outcome.
    std::vector<int> Write(std::ostream& out, std::ostream& err) {
        std::vector<int> counts(5);
        const Clock::time_point start = Clock::now();
        for (Chunk& chunk : chunks_) {
            std::unique_lock<std::mutex> lock(mutex_);
            // A wake-up may be spurious or concern a later chunk, so done is tested again each
            // time. The timeout of 200 ms keeps the bar moving while no chunk finishes.
            while (!chunk.done) {
                if (options_.progress) DrawBar(err, Done(counts), start);
                finished_.wait_for(lock, std::chrono::milliseconds(200));
            }
            // No worker touches a finished chunk again, so it can be written without the lock, and
            // slow output does not keep the workers from storing their results.
            lock.unlock();
            out << chunk.text;
            err << chunk.errors;
            for (int o = 0; o < 5; ++o) counts[o] += chunk.counts[o];
            // Swapping with an empty string releases the memory, whereas clear would keep the
            // capacity.
            std::string().swap(chunk.text);  // written: free it
        }
        // Goes back to the start of the line and erases it, so that the summary does not follow
        // remains of the bar.
        if (options_.progress) err << "\r\033[K";
        return counts;
    }

private:
    // Adds one output line to chunk.text for each outcome but Skipped, which keeps the output in
    // step with the puzzle lines. It changes nothing but the chunk it is given, so it needs no
    // lock.
    Outcome SolveLine(size_t n, Chunk& chunk) const {
        sudoku::Grid puzzle{}, solution{};
        std::string why;
        switch (sudoku::ParsePuzzleLine(lines_[n], puzzle, why)) {
            case sudoku::LineKind::Skip:
                return Skipped;
            case sudoku::LineKind::Bad:
                chunk.text += "bad\n";
                chunk.errors +=
                    options_.name + ": line " + std::to_string(n + 1) + ": " + why + '\n';
                return Bad;
            case sudoku::LineKind::Puzzle:
                break;
        }
        // A limit of 2 is enough to tell one solution from several.
        const int found = sudoku::CountSolutions(puzzle, 2, &solution);
        if (found != 1) {
            chunk.text += found == 0 ? "none\n" : "several\n";
            return found == 0 ? None : Several;
        }
        for (uint8_t digit : solution) chunk.text += static_cast<char>('0' + digit);
        chunk.text += '\n';
        return Solved;
    }

    static int Done(const std::vector<int>& counts) {
        return counts[Solved] + counts[None] + counts[Several] + counts[Bad];
    }

    void DrawBar(std::ostream& err, int done, Clock::time_point start) const {
        constexpr int kWidth = 30;
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // The division rounds down: 256 of 600 lines fill 30 * 256 / 600 = 12 places. done cannot
        // exceed the number of lines, so the count of dots never turns negative, and the lower
        // bound of 1 avoids a division by zero.
        const int filled = static_cast<int>(kWidth * done / std::max<size_t>(lines_.size(), 1));
        char line[128];
        std::snprintf(line, sizeof line, "\r[%s%s] %d puzzles, %.0f/s",
                      std::string(filled, '#').c_str(), std::string(kWidth - filled, '.').c_str(),
                      done, seconds > 0 ? done / seconds : 0.0);
        err << line << std::flush;
    }

    const std::vector<std::string>& lines_;
    const Options& options_;
    std::vector<Chunk> chunks_;
    std::atomic<size_t> next_{0};
    std::mutex mutex_;
    std::condition_variable finished_;
};

}  // namespace

bool SolveLines(std::istream& in, std::ostream& out, std::ostream& err, const Options& options) {
    const Clock::time_point start = Clock::now();
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
    Run run(lines, options);
    std::vector<std::thread> workers;
    // A job count below 1 still starts one worker. Without one, Write would wait forever for the
    // first chunk.
    for (int j = 0; j < std::max(options.jobs, 1); ++j)
        workers.emplace_back([&run] { run.Work(); });
    const std::vector<int> counts = run.Write(out, err);
    // Write has returned, so every chunk is stored and the workers are about to leave. They must
    // be joined before run and lines are destroyed, and a thread object destroyed unjoined would
    // end the program.
    for (std::thread& worker : workers) worker.join();
    out.flush();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Bad lines are left out of the rate, since they never reach the solver.
    const int puzzles = counts[Solved] + counts[None] + counts[Several];
    char summary[200];
    std::snprintf(summary, sizeof summary,
                  "%d solved, %d none, %d several, %d bad lines; %.2f s, %.0f puzzles/s, %d "
                  "jobs\n",
                  counts[Solved], counts[None], counts[Several], counts[Bad], seconds,
                  seconds > 0 ? puzzles / seconds : 0.0, std::max(options.jobs, 1));
    err << summary;
    return counts[Bad] == 0;
}

}  // namespace batch
